#include "velaboutplugindialog.h"

#include "velaboutdata.h"
#include "velaboutpagebuilder_p.h"
#include "vellocalizedstring.h"
#include "velpluginmetadata.h"

#include <QGuiApplication>
#include <QTabWidget>

using namespace HalvoPrivate;

/*!
    \class VelAboutPluginDialog
    \inmodule Ornel
    \brief The "About" dialog of one plug-in, showing its VelPluginMetaData.

    It looks like VelAboutApplicationDialog, without the Components tab:

    \code
    VelAboutPluginDialog dialog(VelPluginMetaData(pluginLoader), this);
    dialog.exec();
    \endcode
*/

/*!
    \enum VelAboutPluginDialog::Option

    Which tabs the dialog leaves out.

    \value NoOptions every tab that has content
    \value HideTranslators no Translation tab
*/

/*!
    \typedef VelAboutPluginDialog::Options

    A combination of Option values.
*/

class VelAboutPluginDialogPrivate
{
public:
    explicit VelAboutPluginDialogPrivate(const VelPluginMetaData &data)
        : pluginMetaData(data)
        , license(VelAboutLicense::byKeyword(data.license()))
    {
    }

    VelPluginMetaData pluginMetaData;
    VelAboutLicense license;
};

/*!
    Constructs the dialog for \a pluginMetaData with every tab that has
    content, with the given \a parent.
*/
VelAboutPluginDialog::VelAboutPluginDialog(const VelPluginMetaData &pluginMetaData, QWidget *parent)
    : VelAboutPluginDialog(pluginMetaData, NoOptions, parent)
{
}

/*!
    Constructs the dialog for \a pluginMetaData, leaving out the tabs
    \a options names, with the given \a parent.
*/
VelAboutPluginDialog::VelAboutPluginDialog(const VelPluginMetaData &pluginMetaData, Options options, QWidget *parent)
    : QDialog(parent)
    , d(new VelAboutPluginDialogPrivate(pluginMetaData))
{
    const VelPluginMetaData &plugin = d->pluginMetaData;
    setWindowTitle(veli18ndc("ornel6", "@title:window", "About %1").subs(plugin.name()).toString());

    const QIcon icon = plugin.iconName().isEmpty() ? qApp->windowIcon() : QIcon::fromTheme(plugin.iconName());
    QWidget *title = VelAboutPageBuilder::buildTitleWidget(icon, plugin.name(), plugin.version(), this);

    QTabWidget *tabs = VelAboutPageBuilder::makeTabWidget(this);
    tabs->addTab(VelAboutPageBuilder::buildAboutPage(plugin.description(), QString(), plugin.copyrightText(),
                                                     plugin.website(), {d->license}, this),
                 veli18ndc("ornel6", "@title:tab", "About").toString());
    // no bug address: plug-ins point to the community's tracker
    VelAboutPageBuilder::addPeopleTabs(tabs, plugin.authors(), false, QString(), QString(), plugin.otherContributors(),
                                       plugin.translators(), !(options & HideTranslators));

    VelAboutPageBuilder::buildForm(title, tabs, this);
}

/*!
    Destroys the dialog; its item delegates go first.
*/
VelAboutPluginDialog::~VelAboutPluginDialog()
{
    VelAboutPageBuilder::deleteItemDelegates(this);
}
