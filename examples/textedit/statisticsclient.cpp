/*
 * Counts words, characters, lines and paragraphs of an editor's document, shows them in a dock
 * widget and offers actions to recount and copy them. Each change of the text leads through
 * recount() to summary(), which counts the whole document afresh and keeps no totals, so the label
 * and the clipboard get the same format.
 */
#include "statisticsclient.h"

#include "texteditl10n.h"

#include <VelActionCollection>

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>

StatisticsClient::StatisticsClient(QPlainTextEdit *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    setComponentName(QStringLiteral("ornel-textedit-statistics"), i18n("Document Statistics"));

    VelActionCollection *ac = actionCollection();
    QAction *recountAction = ac->addAction(QStringLiteral("statistics_recount"), this, &StatisticsClient::recount);
    recountAction->setText(i18n("&Recount"));
    recountAction->setStatusTip(i18n("Count the words, characters, lines and paragraphs again"));
    recountAction->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    VelActionCollection::setDefaultShortcut(recountAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));

    QAction *copy = ac->addAction(QStringLiteral("statistics_copy"), this, [this] {
        // Counts at the moment of copying and does not depend on what the label shows.
        QApplication::clipboard()->setText(summary());
    });
    copy->setText(i18n("&Copy Statistics"));
    copy->setStatusTip(i18n("Copy the counts to the clipboard"));
    copy->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy")));

    setXMLFile(QStringLiteral("statisticsui.rc"));

    // Has no parent at first; the destructor deletes it, and the label goes with it as its child.
    m_dock = new QDockWidget(i18n("Document Statistics"));
    m_dock->setObjectName(QStringLiteral("statisticsDock"));
    m_label = new QLabel(m_dock);
    m_label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_label->setMargin(8);
    m_dock->setWidget(m_label);

    if (editor) {
        connect(editor, &QPlainTextEdit::textChanged, this, &StatisticsClient::recount);
    }
    // Fills the label before the first edit. It has to come after the label is created, as
    // recount() writes to it without a check.
    recount();
}

StatisticsClient::~StatisticsClient()
{
    delete m_dock;
}

QDockWidget *StatisticsClient::dock() const
{
    return m_dock;
}

QString StatisticsClient::summary() const
{
    // The QPointer turns null when the editor is destroyed, and the counts then become an empty
    // text.
    if (!m_editor) {
        return QString();
    }
    const QString text = m_editor->toPlainText();
    // Without the Unicode option, \w matches ASCII letters, digits and underscores only. An
    // apostrophe splits a word, so "don't" counts as two.
    static const QRegularExpression word(QStringLiteral("\\w+"));
    int words = 0;
    for (auto it = word.globalMatch(text); it.hasNext(); it.next()) {
        ++words;
    }
    int paragraphs = 0;
    for (QTextBlock block = m_editor->document()->begin(); block.isValid(); block = block.next()) {
        // Blocks that are empty or hold only white space count as lines but not as paragraphs.
        if (!block.text().trimmed().isEmpty()) {
            ++paragraphs;
        }
    }
    // Characters are UTF-16 units and include line breaks. "a\n\nb" gives 2 words, 4 characters, 3
    // lines and 2 paragraphs; an empty document still has 1 line.
    return i18n("Words: %1\nCharacters: %2\nLines: %3\nParagraphs: %4")
        .arg(words)
        .arg(text.size())
        .arg(m_editor->document()->blockCount())
        .arg(paragraphs);
}

void StatisticsClient::recount()
{
    m_label->setText(summary());
}
