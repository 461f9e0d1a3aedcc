/*
 * Builds a dialog that shows application, version and system, and on OK hands one URL to the
 * desktop. The constructor does nearly all the work: it first picks the destination from the bug
 * address, then fills the labels and the private fields together, and last derives the target URL
 * from those fields. accept() only opens that stored URL. The order matters, since the destination
 * decides the version text, the explanation, the URL and the button label, and the tracker URL is
 * made from the product name and version text.
 */
#include "velbugreport.h"

#include "velaboutdata.h"
#include "velcommunityaddresses_p.h"
#include "velguiitem.h"
#include "vellocalizedstring.h"
#include "velstandardguiitem.h"
#include "veltitlewidget.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

/*!
    \class VelBugReport
    \inmodule Ornel
    \brief The "Submit Bug Report" dialog: tells the user which application,
    version and system a report concerns and opens the place to report it.

    For the framework's own applications, whose bug address is the
    community's standard one, the dialog opens the community bug tracker's
    form, filled in with product, component and version. Any other bug
    address given in VelAboutData is opened as it is. The dialog sends
    nothing itself. VelHelpMenu opens it from "Report Bug...".
*/

class VelBugReportPrivate
{
public:
    enum BugDestination {
        BugsHalvoOrg,
        CustomUrl,
    };

    // Reads productName and versionText, so both must be set before the call.
    QUrl communityTrackerUrl() const;

    BugDestination destination = BugsHalvoOrg;
    QString versionText;
    QString productName;
    // Shown in the dialog only; it is not part of the tracker URL.
    QString osText;
    // Set once at the end of the constructor's branches and read by accept().
    QUrl targetUrl;
    QLabel *versionLabel = nullptr;
};

QUrl VelBugReportPrivate::communityTrackerUrl() const
{
    QUrl url(HalvoPrivate::communityAddress(HalvoPrivate::CommunityAddress::BugTracker));
    // the form lies below the tracker's address, which may have a path of its own
    if (!url.path().endsWith(u'/')) {
        // A relative URL replaces everything after the last slash of the base path. With a path of
        // "/bugs" the form would resolve to "/enter_bug.cgi"; with "/bugs/" it becomes
        // "/bugs/enter_bug.cgi". An empty path turns into "/".
        url.setPath(url.path() + u'/');
    }
    url = url.resolved(QUrl(QStringLiteral("enter_bug.cgi")));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("guided"));
    // The product name may carry a component after a slash: "office/writer" gives product "office"
    // and component "writer", while plain "office" gives a product alone. The split keeps empty
    // parts, so even an empty name yields one element and constFirst() has something to return.
    const QStringList parts = productName.split(u'/');
    query.addQueryItem(QStringLiteral("product"), parts.constFirst());
    // The component is added for exactly two parts; with any other number the item is left out of
    // the query.
    if (parts.size() == 2) {
        query.addQueryItem(QStringLiteral("component"), parts.at(1));
    }
    query.addQueryItem(QStringLiteral("version"), versionText);
    url.setQuery(query);
    return url;
}

/*!
    Constructs the dialog for the application \a aboutData describes, with
    the given \a parent.
*/
VelBugReport::VelBugReport(const VelAboutData &aboutData, QWidget *parent)
    : QDialog(parent)
    , d(new VelBugReportPrivate)
{
    setWindowTitle(veli18ndc("ornel6", "@title:window", "Submit Bug Report").toString());

    auto *buttons = new QDialogButtonBox(this);
    buttons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // OK goes to this class's accept(), which opens the URL before closing; Cancel goes straight
    // to QDialog::reject() and opens nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &VelBugReport::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Settled before the widgets are made, because several of them depend on the result. The
    // comparison is an exact string match, so an address that differs from the community's in even
    // one character counts as custom.
    const QString bugAddress = aboutData.bugAddress();
    // without an address of its own the report goes to the community's
    // tracker: an empty address would open nothing
    d->destination = bugAddress.isEmpty()
            || bugAddress == HalvoPrivate::communityAddress(HalvoPrivate::CommunityAddress::BugSubmission)
        ? VelBugReportPrivate::BugsHalvoOrg
        : VelBugReportPrivate::CustomUrl;

    // The button is still the box's Cancel button with its reject role, so it keeps triggering
    // rejected() although it is presented as Close.
    VelGuiItem::assign(buttons->button(QDialogButtonBox::Cancel), VelStandardGuiItem::close());

    auto *layout = new QVBoxLayout(this);
    auto *title = new VelTitleWidget(this);
    title->setText(veli18nd("ornel6", "Submit Bug Report").toString(), Qt::AlignLeft | Qt::AlignVCenter);
    title->setIconSize(QSize(32, 32));
    title->setIcon(QIcon::fromTheme(QStringLiteral("tools-report-bug")), VelTitleWidget::ImageRight);
    layout->addWidget(title);

    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    const QString applicationHelp = veli18nd("ornel6",
                                             "The application for which you wish to submit a bug report - "
                                             "if incorrect, please use the Report Bug menu item of the "
                                             "correct application")
                                        .toString();
    auto *applicationTitle = new QLabel(veli18nd("ornel6", "Application: ").toString(), this);
    applicationTitle->setWhatsThis(applicationHelp);
    grid->addWidget(applicationTitle, 0, 0);
    // Stored as well as shown, because communityTrackerUrl() splits it later.
    d->productName = aboutData.productName();
    auto *applicationLabel = new QLabel(d->productName, this);
    applicationLabel->setObjectName(QStringLiteral("applicationLabel"));
    applicationLabel->setWhatsThis(applicationHelp);
    grid->addWidget(applicationLabel, 0, 1);

    const QString versionHelp = veli18nd("ornel6",
                                         "The version of this application - please make sure that no "
                                         "newer version is available before sending a bug report")
                                    .toString();
    auto *versionTitle = new QLabel(veli18nd("ornel6", "Version:").toString(), this);
    versionTitle->setWhatsThis(versionHelp);
    grid->addWidget(versionTitle, 1, 0);
    // The fallback text keeps the version row from being blank when the about data has no version.
    d->versionText = aboutData.version().isEmpty() ? veli18nd("ornel6", "no version set (programmer error)").toString()
                                                   : aboutData.version();
    // The framework version is appended for custom addresses only, where the text is merely
    // displayed: "2.1" becomes "2.1", a space and the framework version. For the community tracker
    // the text must stay the bare version, because it is also sent as the form's version item.
    if (d->destination == VelBugReportPrivate::CustomUrl) {
        d->versionText += u' ' + QStringLiteral(ORNEL_VERSION_STRING);
    }
    d->versionLabel = new QLabel(d->versionText, this);
    d->versionLabel->setObjectName(QStringLiteral("versionLabel"));
    // Makes the text selectable, so that the user can copy it into a report.
    d->versionLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    d->versionLabel->setWhatsThis(versionHelp);
    grid->addWidget(d->versionLabel, 1, 1, 1, 2);

    grid->addWidget(new QLabel(veli18nd("ornel6", "OS:").toString(), this), 2, 0);
    const QString architecture = QSysInfo::currentCpuArchitecture();
    // QSysInfo returns the literal "unknown" when it can't determine the version; the other branch
    // then uses a pattern without a version, so that word doesn't appear in the row. Both patterns
    // are translated as a whole, which lets a translation reorder the parts.
    if (QSysInfo::productVersion() != QLatin1String("unknown")) {
        d->osText = veli18ndc("ornel6",
                              "%1 is the operating system name, e.g. 'Fedora Linux', %2 is the "
                              "operating system "
                              "version, e.g. '35', %3 is the CPU architecture, e.g. 'x86_64'",
                              "%1 %2 (%3)")
                        .subs(QSysInfo::prettyProductName())
                        .subs(QSysInfo::productVersion())
                        .subs(architecture)
                        .toString();
    } else {
        d->osText = veli18ndc("ornel6",
                              "%1 is the operating system name, e.g. 'Fedora "
                              "Linux', %2 is the CPU architecture, "
                              "e.g. 'x86_64'",
                              "%1 (%2)")
                        .subs(QSysInfo::prettyProductName())
                        .subs(architecture)
                        .toString();
    }
    auto *osLabel = new QLabel(d->osText, this);
    osLabel->setObjectName(QStringLiteral("osLabel"));
    osLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    grid->addWidget(osLabel, 2, 1, 1, 2);

    QString text;
    if (d->destination == VelBugReportPrivate::CustomUrl) {
        // The address goes into rich text twice, as link target and as visible text. Escaping
        // keeps characters such as "&", "<" or a quote from being read as markup or ending the
        // href attribute early. The URL to open is built from the unescaped address.
        const QString shown = bugAddress.toHtmlEscaped();
        text = veli18nd("ornel6",
                        "<qt>To submit a bug report, click on the button "
                        "below. This will open a web "
                        "browser window on <a href=\"%1\">%2</a>.</qt>")
                   .subs(shown)
                   .subs(shown)
                   .toString();
        d->targetUrl = QUrl(bugAddress);
    } else {
        const QString tracker = HalvoPrivate::communityAddress(HalvoPrivate::CommunityAddress::BugTracker);
        text = veli18nd("ornel6",
                        "<qt>To submit a bug report, click on the button "
                        "below. This will open a web "
                        "browser window on <a href=\"%1\">%2</a> where "
                        "you will find a form to fill in. "
                        "The information displayed above will be "
                        "transferred to that server.</qt>")
                   .subs(tracker.toHtmlEscaped())
                   .subs(tracker.toHtmlEscaped())
                   .toString();
        // Must come after productName and versionText are filled in above. The link in the text
        // leads to the tracker's own address, whereas this URL leads to the form with the values
        // filled in.
        d->targetUrl = d->communityTrackerUrl();
    }

    layout->addSpacing(10);
    auto *explanation = new QLabel(text, this);
    explanation->setObjectName(QStringLiteral("explanation"));
    // A click on the link is handled by the label itself: it opens the browser without passing
    // through accept(), so the dialog stays open.
    explanation->setOpenExternalLinks(true);
    explanation->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    layout->addSpacing(10);
    layout->addWidget(buttons);

    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // The label follows the destination: the wizard wording belongs to the tracker's guided form,
    // the plain wording to a custom address.
    ok->setText(d->destination == VelBugReportPrivate::CustomUrl
                    ? veli18ndc("ornel6", "@action:button", "&Submit Bug Report").toString()
                    : veli18ndc("ornel6", "@action:button", "&Launch Bug Report Wizard").toString());
    ok->setIcon(QIcon::fromTheme(QStringLiteral("tools-report-bug")));

    // Comes last because the size hint counts only what is already in the layout. A hint of 300
    // pixels gives a minimum height of 320.
    setMinimumHeight(sizeHint().height() + 20);
}

// Defaulted here, where VelBugReportPrivate is complete, as the unique_ptr needs for deleting it.
VelBugReport::~VelBugReport() = default;

/*!
    Opens the bug tracker's form or the application's bug address in the
    user's browser, then closes the dialog.
*/
void VelBugReport::accept()
{
    // The result code Accepted therefore means that the user asked to open the page, not that a
    // report was filed.
    QDesktopServices::openUrl(d->targetUrl);
    QDialog::accept();
}
