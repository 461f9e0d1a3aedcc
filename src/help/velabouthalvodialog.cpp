/*
 * Builds a dialog of four fixed text pages beside a picture, with a title above and a Close button
 * below. All the work happens in the constructor: it makes the page labels, hands them to the tab
 * widget and lastly gathers the parts in layouts. The texts are translatable templates; link
 * addresses are looked up, escaped and filled in during construction, so an open dialog keeps the
 * addresses it was built with.
 */
#include "velabouthalvodialog_p.h"

#include "velcommunityaddresses_p.h"
#include "vellocalizedstring.h"
#include "veltitlewidget.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace HalvoPrivate
{

namespace
{
// Addresses are settings; whatever they hold must stay inside the link.
QString htmlAddress(CommunityAddress which)
{
    // Quotes, ampersands and angle brackets are replaced, so a value can neither end the href
    // attribute nor open a tag. The result serves as link target and as visible text alike.
    return communityAddress(which).toHtmlEscaped();
}

// The label belongs to parent until a tab widget takes it over. All four pages come from here, so
// a change to margin, wrapping or link handling reaches each of them.
QLabel *makePage(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setMargin(10);
    label->setAlignment(Qt::AlignTop);
    // Without wrapping, each paragraph would be one line and the dialog as wide as the longest.
    label->setWordWrap(true);
    // The label hands a clicked link to the desktop itself and emits no linkActivated() for it, so
    // no slot is needed.
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The text format is left on automatic: the tags at the start of the text are what make the
    // label treat it as rich text. A translation that loses them would show up as plain text.
    label->setText(text);
    return label;
}
} // namespace

VelAboutHalvoDialog::VelAboutHalvoDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(veli18ndc("ornel6", "@title:window", "About Halvo").toString());

    auto *title = new VelTitleWidget(this);
    // The markup is joined on outside the translated string, so translators handle the words
    // alone.
    title->setText(QLatin1String("<html><font size=\"5\">") + veli18nd("ornel6", "Halvo - Be Free!").toString()
                       + QLatin1String("</font></html>"),
                   Qt::AlignLeft | Qt::AlignVCenter);
    title->setIconSize(QSize(48, 48));
    // A theme without this icon gives a null icon, not an error.
    title->setIcon(QIcon::fromTheme(QStringLiteral("halvo")), VelTitleWidget::ImageLeft);

    // Looked up ahead of the texts; the second address is used on two pages, which therefore
    // agree.
    const QString homePage = htmlAddress(CommunityAddress::HomePage);
    const QString getInvolved = htmlAddress(CommunityAddress::GetInvolved);

    // Each subs() call fills the next number, so the order of the calls has to match the text.
    // There are three calls though four links' worth of places: %3 stands twice, once as target
    // and once as visible text.
    QLabel *about = makePage(veli18nd("ornel6",
                                      "<html><b>Halvo</b> is a world-wide community of "
                                      "software engineers, artists, writers, "
                                      "translators and creators who are committed to <a "
                                      "href=\"%1\">Free Software</a> "
                                      "development. Halvo produces the Halvo desktop, the "
                                      "frameworks this application is built on, "
                                      "and many applications.<br /><br />"
                                      "Halvo is a cooperative enterprise: no single entity "
                                      "controls its direction or products. "
                                      "Everyone is welcome to <a href=\"%2\">join and "
                                      "contribute</a>, including you.<br /><br />"
                                      "Visit <a href=\"%3\">%3</a> for more information "
                                      "about the Halvo community and the software "
                                      "we produce.</html>")
                                 .subs(htmlAddress(CommunityAddress::FreeSoftware))
                                 .subs(getInvolved)
                                 .subs(homePage)
                                 .toString(),
                             this);
    // The object names let findChild() reach a page regardless of tab order and translated titles.
    about->setObjectName(QStringLiteral("aboutPage"));

    // One address fills both places of %1. The menu entry and the severity are quoted as plain
    // words, so renaming either elsewhere means editing this text as well.
    QLabel *report = makePage(veli18nd("ornel6",
                                       "<html>Software can always be improved, and the Halvo team is "
                                       "ready to do so. However, you - "
                                       "the user - must tell us when something does not work as "
                                       "expected or could be done "
                                       "better.<br /><br />"
                                       "Halvo has a bug tracking system. Visit <a href=\"%1\">%1</a> "
                                       "or use the \"Report Bug...\" "
                                       "dialog from the \"Help\" menu to report bugs.<br /><br />"
                                       "If you have a suggestion for improvement then you are welcome "
                                       "to use the bug tracking system "
                                       "to register your wish. Make sure you use the severity called "
                                       "\"Wishlist\".</html>")
                                  .subs(htmlAddress(CommunityAddress::BugTracker))
                                  .toString(),
                              this);
    report->setObjectName(QStringLiteral("reportPage"));

    // Numbers count anew in each text: the address that is %2 on the first page is %1 here.
    QLabel *join = makePage(veli18nd("ornel6",
                                     "<html>You do not have to be a software developer to be a "
                                     "member of the Halvo team. You can "
                                     "join the national teams that translate program interfaces. You "
                                     "can provide graphics, themes, "
                                     "sounds, and improved documentation. You decide!<br /><br />"
                                     "Visit <a href=\"%1\">%1</a> for information on some projects "
                                     "in which you can "
                                     "participate.<br /><br />"
                                     "If you need more information or documentation, then a visit to "
                                     "<a href=\"%2\">%2</a> will "
                                     "provide you with what you need.</html>")
                                .subs(getInvolved)
                                .subs(htmlAddress(CommunityAddress::DeveloperDocumentation))
                                .toString(),
                            this);
    join->setObjectName(QStringLiteral("joinPage"));

    // The association comes first, the donations page second. Both are plain strings, so swapping
    // the calls would still compile and silently exchange the links.
    QLabel *support = makePage(veli18nd("ornel6",
                                        "<html>Halvo software is and will always be available free of "
                                        "charge, however creating it "
                                        "is not free.<br /><br />"
                                        "To support development the Halvo community has formed a "
                                        "non-profit association, legally "
                                        "registered as such. It represents the community in legal and "
                                        "financial matters; see "
                                        "<a href=\"%1\">%1</a> for information on it.<br /><br />"
                                        "Halvo benefits from many kinds of contributions, including "
                                        "financial. We use the funds to "
                                        "reimburse members and others for expenses they incur when "
                                        "contributing. Further funds are "
                                        "used for legal support and organizing conferences and "
                                        "meetings.<br /><br />"
                                        "We would like to encourage you to support our efforts with a "
                                        "financial donation, using one of "
                                        "the ways described at <a href=\"%2\">%2</a>.<br /><br />Thank "
                                        "you very much in advance for "
                                        "your support.</html>")
                                   .subs(htmlAddress(CommunityAddress::Association))
                                   .subs(htmlAddress(CommunityAddress::Donations))
                                   .toString(),
                               this);
    support->setObjectName(QStringLiteral("supportPage"));
    // The hint depends on the text, so this has to come after makePage(). A tab widget is at least
    // as large as its pages' minimum, so this one long page sets a lower bound for the whole tab
    // area, whichever tab is in front.
    support->setMinimumSize(support->sizeHint());

    auto *tabs = new QTabWidget(this);
    // Without scroll buttons the tab bar asks for the width of all its tabs, so none is hidden
    // behind arrows.
    tabs->setUsesScrollButtons(false);
    // addTab() takes the label over from the dialog, and the first tab added is the one shown at
    // first. The ampersands mark the shortcut letters, A, R, J and S here; a new tab needs a
    // letter of its own.
    tabs->addTab(about, veli18ndc("ornel6", "@title:tab About Halvo", "&About").toString());
    tabs->addTab(report, veli18ndc("ornel6", "@title:tab", "&Report Bugs or Wishes").toString());
    tabs->addTab(join, veli18ndc("ornel6", "@title:tab", "&Join Halvo").toString());
    tabs->addTab(support, veli18ndc("ornel6", "@title:tab", "&Support Halvo").toString());

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    // The size is an upper bound: the icon may give a smaller pixmap, but none larger than asked
    // for.
    picture->setPixmap(QIcon(QStringLiteral(":/ornel5/abouthalvo.svg")).pixmap(QSize(150, 250)));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Close has the reject role, so clicking it ends the dialog through reject(), as Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    // Made without a parent; addLayout() below gives it one, and its widgets with it.
    auto *row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(tabs);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

VelAboutHalvoDialog::~VelAboutHalvoDialog() = default;

} // namespace HalvoPrivate
