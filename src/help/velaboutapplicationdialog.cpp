#include "velaboutapplicationdialog.h"

#include "velaboutdata.h"
#include "velaboutpagebuilder_p.h"
#include "vellocalizedstring.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTabWidget>

using namespace HalvoPrivate;

/*!
    \class VelAboutApplicationDialog
    \inmodule Ornel
    \brief The "About" dialog of an application, showing its VelAboutData.

    A title with the program's logo, name and version sits above tabs for
    the description and licences, the software components, the authors,
    the people thanked and the translators; tabs without content are left
    out. The lists of people can fetch each person's photo from their
    avatar address when the user ticks "Show author photos".

    \code
    auto *dialog = new VelAboutApplicationDialog(VelAboutData::applicationData(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    \endcode

    VelHelpMenu opens it from its "About" entry.
*/

/*!
    \enum VelAboutApplicationDialog::Option

    Which tabs the dialog leaves out.

    \value NoOptions every tab that has content
    \value HideTranslators no Translation tab
    \value HideLibraries no Components tab
*/

/*!
    \typedef VelAboutApplicationDialog::Options

    A combination of Option values.
*/

class VelAboutApplicationDialogPrivate
{
public:
    explicit VelAboutApplicationDialogPrivate(const VelAboutData &data)
        : aboutData(data)
    {
    }

    VelAboutData aboutData;
};

namespace
{
QIcon logoOf(const VelAboutData &aboutData)
{
    const QVariant logo = aboutData.programLogo();
    if (logo.canConvert<QPixmap>()) {
        const QPixmap pixmap = logo.value<QPixmap>();
        if (!pixmap.isNull()) {
            return QIcon(pixmap);
        }
    }
    if (logo.canConvert<QImage>()) {
        const QImage image = logo.value<QImage>();
        if (!image.isNull()) {
            return QIcon(QPixmap::fromImage(image));
        }
    }
    if (logo.canConvert<QIcon>()) {
        const QIcon icon = logo.value<QIcon>();
        if (!icon.isNull()) {
            return icon;
        }
    }
    return qApp->windowIcon();
}
} // namespace

/*!
    Constructs the dialog for \a aboutData with every tab that has content,
    with the given \a parent.
*/
VelAboutApplicationDialog::VelAboutApplicationDialog(const VelAboutData &aboutData, QWidget *parent)
    : VelAboutApplicationDialog(aboutData, NoOptions, parent)
{
}

/*!
    Constructs the dialog for \a aboutData, leaving out the tabs \a options
    names, with the given \a parent.
*/
VelAboutApplicationDialog::VelAboutApplicationDialog(const VelAboutData &aboutData, Options options, QWidget *parent)
    : QDialog(parent)
    , d(new VelAboutApplicationDialogPrivate(aboutData))
{
    setWindowTitle(veli18ndc("ornel6", "@title:window", "About %1").subs(aboutData.displayName()).toString());

    QWidget *title =
        VelAboutPageBuilder::buildTitleWidget(logoOf(aboutData), aboutData.displayName(), aboutData.version(), this);

    QTabWidget *tabs = VelAboutPageBuilder::makeTabWidget(this);
    tabs->addTab(VelAboutPageBuilder::buildAboutPage(aboutData.shortDescription(), aboutData.otherText(),
                                                     aboutData.copyrightStatement(), aboutData.homepage(),
                                                     aboutData.licenses(), this),
                 veli18ndc("ornel6", "@title:tab", "About").toString());
    if (!(options & HideLibraries)) {
        tabs->addTab(VelAboutPageBuilder::buildComponentPage(aboutData.components(), this),
                     veli18ndc("ornel6", "@title:tab", "Components").toString());
    }
    VelAboutPageBuilder::addPeopleTabs(tabs, aboutData.authors(), aboutData.customAuthorTextEnabled(),
                                       aboutData.customAuthorRichText(), aboutData.bugAddress(), aboutData.credits(),
                                       aboutData.translators(), !(options & HideTranslators));

    VelAboutPageBuilder::buildForm(title, tabs, this);
}

/*!
    Destroys the dialog; its item delegates go first, while the views and
    models they watch still exist.
*/
VelAboutApplicationDialog::~VelAboutApplicationDialog()
{
    VelAboutPageBuilder::deleteItemDelegates(this);
}
