/*
 * Shows one licence's text unwrapped in a fixed-width font and sizes the window from that text,
 * never below the layout's own size hint.
 */
#include "vellicensedialog_p.h"

#include "vellocalizedstring.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace HalvoPrivate
{

VelLicenseDialog::VelLicenseDialog(const VelAboutLicense &license, QWidget *parent)
    : QDialog(parent)
{
    // Needs an instance made with new; a pointer kept by the caller dangles once the dialog is
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(veli18ndc("ornel6", "@title:window", "License Agreement").toString());

    auto *layout = new QVBoxLayout(this);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto *browser = new QTextBrowser(this);
    browser->setFont(fixed);
    browser->setLineWrapMode(QTextEdit::NoWrap);
    browser->setPlainText(license.text());
    layout->addWidget(browser);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The Close button has the reject role, so it arrives here.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // wide enough for the longest line, so the text reads as its authors laid it
    // out
    const QMargins margins = layout->contentsMargins();
    const int scrollBarWidth = browser->verticalScrollBar()->sizeHint().width();
    // With a text 560.4 wide, margins of 9 and 9 and a scroll bar of 15, this gives 560.4 + 18 +
    // 30 = 608.4, rounded to 608.
    const int idealWidth =
        int(std::lround(browser->document()->idealWidth() + margins.left() + margins.right() + 2 * scrollBarWidth));
    const int idealHeight = 30 * QFontMetrics(fixed).lineSpacing();
    const QSize hint = sizeHint();
    resize(qMax(hint.width(), idealWidth), qMax(hint.height(), idealHeight));
}

VelLicenseDialog::~VelLicenseDialog() = default;

} // namespace HalvoPrivate
