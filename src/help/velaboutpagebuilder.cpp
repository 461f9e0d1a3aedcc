/*
 * Assembles the parts of an about dialog: the title, the tab pages and the form that holds them. A
 * caller makes the title and the tab widget, adds pages, and then passes both to buildForm(),
 * which installs the dialog's layout. A list page joins a model, a view and a delegate; on people
 * pages a check box also switches the model's picture fetching. Widgets belong to the parent
 * passed in and go with it, but deleteItemDelegates() has to run before that, while views and
 * models are still there.
 */
#include "velaboutpagebuilder_p.h"

#include "velaboutapplicationdelegates_p.h"
#include "velaboutapplicationmodels_p.h"
#include "velcommunityaddresses_p.h"
#include "vellicensedialog_p.h"
#include "vellocalizedstring.h"
#include "veltitlewidget.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace HalvoPrivate
{
namespace VelAboutPageBuilder
{

namespace
{
// For links that lead out of the program. The licence labels are made separately, because a label
// that opens links itself does not emit linkActivated().
QLabel *makeLinkLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

// A list of people with the picture box above it; returns the page's layout.
QVBoxLayout *addPersonList(const QList<VelAboutPerson> &people, QWidget *page, QVBoxLayout *layout)
{
    // Owned by the page, since setModel() takes no ownership. It is made first because the check
    // box needs it too.
    auto *model = new VelAboutApplicationPersonModel(people, page);
    layout->addWidget(buildAvatarCheck(page, model));
    auto *view = new VelAboutApplicationListView(page);
    view->setModel(model);
    // The view is given as parent because setItemDelegate() does not take ownership either; this
    // also puts the delegate within reach of the search in deleteItemDelegates().
    view->setItemDelegate(new VelAboutApplicationPersonListDelegate(view, view));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(view);
    return layout;
}

QVBoxLayout *pageLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    return layout;
}
} // namespace

QWidget *buildTitleWidget(const QIcon &icon, const QString &name, const QString &version, QWidget *parent)
{
    auto *title = new VelTitleWidget(parent);
    title->setIconSize(QSize(48, 48));
    title->setIcon(icon, VelTitleWidget::ImageLeft);
    // Both values go into one arg() call, which replaces them in a single pass: a name that itself
    // contains %2 is left as it is instead of receiving the version.
    title->setText(QStringLiteral("<html><font size=\"5\">%1</font><br />%2</html>")
                       .arg(name, veli18ndc("ornel6", "Version version-number", "Version %1").subs(version).toString()),
                   Qt::AlignLeft | Qt::AlignVCenter);
    return title;
}

QWidget *buildAboutPage(const QString &shortDescription, const QString &otherText, const QString &copyrightStatement,
                        const QString &homepage, const QList<VelAboutLicense> &licenses, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = pageLayout(page);

    // Each part brings its own line breaks, which leaves one blank line between parts. With
    // description A, other text B and nothing else, the string is A, two breaks, B and one break;
    // trimming drops the last, and the two left become br tags. An empty description leaves only
    // leading breaks, which are trimmed as well.
    QString text = shortDescription + u'\n';
    for (const QString &item : {otherText, copyrightStatement}) {
        if (!item.isEmpty()) {
            text += u'\n' + item + u'\n';
        }
    }
    if (!homepage.isEmpty()) {
        text += u'\n' + QStringLiteral("<a href=\"%1\">%1</a>").arg(homepage) + u'\n';
    }
    text = text.trimmed();
    text.replace(u'\n', QLatin1String("<br />"));

    layout->addStretch();
    auto *textLabel = makeLinkLabel(text, page);
    textLabel->setObjectName(QStringLiteral("aboutText"));
    textLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(textLabel);

    for (int i = 0; i < licenses.size(); ++i) {
        const VelAboutLicense &license = licenses.at(i);
        auto *licenseLabel = new QLabel(page);
        licenseLabel->setObjectName(QStringLiteral("licenseLink"));
        licenseLabel->setAlignment(Qt::AlignCenter);
        licenseLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
        // The target is just the position in the list, as a link needs some target; the handler
        // does not read it.
        licenseLabel->setText(
            QStringLiteral("<a href=\"%1\">%2</a>")
                .arg(QString::number(i),
                     veli18nd("ornel6", "License: %1").subs(license.name(VelAboutLicense::FullName)).toString()));
        // The licence is captured by value because the list may be gone by the time of the click.
        // The parent is captured as passed in: adding the page to a tab widget changes the page's
        // parent, but not the one the licence dialog gets. With the label as context, the
        // connection ends with the label.
        QObject::connect(licenseLabel, &QLabel::linkActivated, licenseLabel, [license, parent] {
            auto *dialog = new VelLicenseDialog(license, parent);
            dialog->show();
        });
        layout->addWidget(licenseLabel);
    }
    layout->addStretch();
    return page;
}

QWidget *buildComponentPage(const QList<VelAboutComponent> &components, QWidget *parent)
{
    // These three entries lead the list on every page, so the page has content even when the
    // program names no components. The Qt entry gives the version running and the one compiled
    // against, which can differ with shared libraries.
    QList<VelAboutComponent> all{
        VelAboutComponent(QStringLiteral("Halvo Frameworks"),
                          veli18nd("ornel6",
                                   "The libraries this application's windows, menus and dialogs are "
                                   "built with.")
                              .toString(),
                          QStringLiteral(ORNEL_VERSION_STRING), communityAddress(CommunityAddress::FrameworksProduct)),
        VelAboutComponent(QStringLiteral("Qt"), QString(),
                          veli18ndc("ornel6", "@item Qt version: run-time and build-time", "%1 (built against %2)")
                              .subs(QString::fromLatin1(qVersion()))
                              .subs(QStringLiteral(QT_VERSION_STR))
                              .toString(),
                          communityAddress(CommunityAddress::QtProject)),
        VelAboutComponent(
            veli18nd("ornel6", "The <em>%1</em> windowing system").subs(QGuiApplication::platformName()).toString()),
    };
    all += components;

    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    // The list fills the tab to its edges; the other pages keep the style's margins through
    // pageLayout().
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new VelAboutApplicationListView(page);
    view->setModel(new VelAboutApplicationComponentModel(all, view));
    view->setItemDelegate(new VelAboutApplicationComponentListDelegate(view, view));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(view);
    return page;
}

QWidget *buildAuthorsPage(const QList<VelAboutPerson> &authors, bool customTextEnabled, const QString &customText,
                          const QString &bugAddress, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = pageLayout(page);

    // Custom text that is enabled but empty means no label at all. If it is not enabled, one of
    // the two standard texts is used.
    if (!customTextEnabled || !customText.isEmpty()) {
        QString text;
        if (customTextEnabled) {
            text = customText;
        } else if (bugAddress.isEmpty() || bugAddress == communityAddress(CommunityAddress::BugSubmission)) {
            // An unset address and the default submission address are treated alike: readers are
            // sent to the tracker's web page.
            const QString tracker = communityAddress(CommunityAddress::BugTracker);
            text = veli18ndc("ornel6", "Reference to website", "Please use %1 to report bugs.\n")
                       .subs(QStringLiteral("<a href=\"%1\">%1</a>").arg(tracker))
                       .toString();
        } else {
            // An address without a scheme is taken as e-mail and gets mailto in front; one that
            // starts with https keeps it. Only the link target changes, as the visible text stays
            // bugAddress.
            QUrl url(bugAddress);
            if (url.scheme().isEmpty()) {
                url.setScheme(QStringLiteral("mailto"));
            }
            text = veli18ndc("ornel6", "Reference to email address", "Please report bugs to %1.\n")
                       .subs(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toString(), bugAddress))
                       .toString();
        }
        auto *label = new QLabel(text, page);
        label->setObjectName(QStringLiteral("bugText"));
        label->setContentsMargins(4, 2, 0, 4);
        label->setOpenExternalLinks(true);
        label->setTextInteractionFlags(Qt::TextBrowserInteraction);
        label->setWordWrap(true);
        // The text takes only the height it needs, or more if there is any to spare, while the
        // list below expands to fill the page.
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        layout->addWidget(label);
    }
    addPersonList(authors, page, layout);
    return page;
}

QWidget *buildCreditsPage(const QList<VelAboutPerson> &credits, QWidget *parent)
{
    auto *page = new QWidget(parent);
    addPersonList(credits, page, pageLayout(page));
    return page;
}

QWidget *buildTranslatorsPage(const QList<VelAboutPerson> &translators, QWidget *parent)
{
    auto *page = new QWidget(parent);
    QVBoxLayout *layout = addPersonList(translators, page, pageLayout(page));
    // Not tied to the translators passed in, so it is asked for separately; when it is empty, the
    // page ends with the list.
    const QString team = VelAboutData::aboutTranslationTeam();
    if (!team.isEmpty()) {
        auto *label = makeLinkLabel(team, page);
        label->setObjectName(QStringLiteral("translationTeam"));
        label->setContentsMargins(4, 2, 4, 4);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        layout->addWidget(label);
    }
    return page;
}

QCheckBox *buildAvatarCheck(QWidget *parent, VelAboutApplicationPersonModel *model)
{
    auto *check = new QCheckBox(veli18nd("ornel6", "Show author photos").toString(), parent);
    check->setObjectName(QStringLiteral("avatarCheck"));
    check->setToolTip(veli18nd("ornel6", "Enabling this will fetch images from an online location").toString());
    // hidden, not merely invisible, until the page is shown: a list without
    // pictures never offers it
    check->setVisible(model->hasAnyAvatars());
    QObject::connect(model, &VelAboutApplicationPersonModel::hasAnyAvatarsChanged, check, [check, model] {
        check->setVisible(model->hasAnyAvatars());
    });
    // A partly checked box counts as on. The model is the context object, so the connection ends
    // when either side is destroyed, and the captured pointer is not used after that.
    QObject::connect(check, &QCheckBox::stateChanged, model, [model](int state) {
        model->setShowRemoteAvatars(state == Qt::Checked || state == Qt::PartiallyChecked);
    });
    return check;
}

void buildForm(QWidget *titleWidget, QTabWidget *tabWidget, QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    // The only button is Close, which has the reject role, so the dialog ends through reject().
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Installs itself as the dialog's layout. A widget can have just one, so this is to be called
    // once per dialog, and the order of the calls below is the order from top to bottom.
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(titleWidget);
    layout->addWidget(tabWidget);
    layout->addWidget(buttons);
}

// An empty list adds no tab, so the positions of later tabs shift; code that looks for a tab
// cannot rely on a fixed index.
void addPeopleTabs(QTabWidget *tabs, const QList<VelAboutPerson> &authors, bool customTextEnabled,
                   const QString &customText, const QString &bugAddress, const QList<VelAboutPerson> &credits,
                   const QList<VelAboutPerson> &translators, bool showTranslators)
{
    if (!authors.isEmpty()) {
        // The count picks the form of the title: one author gives Author, two give Authors.
        tabs->addTab(buildAuthorsPage(authors, customTextEnabled, customText, bugAddress, tabs),
                     veli18ndcp("ornel6", "@title:tab", "Author", "Authors").subs(int(authors.size())).toString());
    }
    if (!credits.isEmpty()) {
        tabs->addTab(buildCreditsPage(credits, tabs), veli18ndc("ornel6", "@title:tab", "Thanks To").toString());
    }
    // Both conditions must hold: the flag can hide translators that exist, but cannot bring up an
    // empty page.
    if (showTranslators && !translators.isEmpty()) {
        tabs->addTab(buildTranslatorsPage(translators, tabs),
                     veli18ndc("ornel6", "@title:tab", "Translation").toString());
    }
}

QTabWidget *makeTabWidget(QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    // The tab bar then asks for room for all its tabs instead of adding arrows to scroll them.
    tabs->setUsesScrollButtons(false);
    return tabs;
}

void deleteItemDelegates(QWidget *dialog)
{
    // The search goes through all levels, since the delegates sit below the views inside the
    // pages. It returns a finished list, so deleting a delegate, which also removes it from its
    // view's children, does not disturb the loop.
    const QList<VelWidgetItemDelegate *> delegates = dialog->findChildren<VelWidgetItemDelegate *>();
    qDeleteAll(delegates);
}

} // namespace VelAboutPageBuilder
} // namespace HalvoPrivate
