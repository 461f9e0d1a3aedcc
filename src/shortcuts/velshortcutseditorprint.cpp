// Printing the shortcut list of the editor.

#include "velshortcutseditor.h"
#include "velshortcutseditor_p.h"

#include "vellocalizedstring.h"
#include "velshortcutseditoritem_p.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace HalvoPrivate
{

// The size adjustment is in steps relative to the document's default font, not in points.
static QTextCharFormat boldFormat(int sizeAdjustment)
{
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontSizeAdjustment, sizeAdjustment);
    format.setFontWeight(QFont::Bold);
    return format;
}

static void setBold(QTextTableCell cell)
{
    // Changes a copy of the cell's own format, so its other properties survive.
    QTextCharFormat format = cell.format();
    format.setFontWeight(QFont::Bold);
    cell.setFormat(format);
}

// Every action row under the component row, in tree order.
static QList<VelShortcutsEditorItem *> actionRows(QTreeWidgetItem *component)
{
    QList<VelShortcutsEditorItem *> rows;
    // A list of waiting items takes the place of recursion and starts with the component row
    // itself.
    QList<QTreeWidgetItem *> pending{component};
    while (!pending.isEmpty()) {
        QTreeWidgetItem *item = pending.takeFirst();
        QList<QTreeWidgetItem *> children;
        for (int i = 0; i < item->childCount(); ++i) {
            children.append(item->child(i));
        }
        // Children go in front of the waiting siblings, which gives depth-first order. With group
        // A holding A1 and A2, followed by B, the list goes from {A, B} to {A1, A2, B}.
        pending = children + pending;
        // The type has to be tested before the cast, because group rows are plain tree items.
        if (item->type() == ActionItem) {
            rows.append(static_cast<VelShortcutsEditorItem *>(item));
        }
    }
    return rows;
}

// Writes a title, then for each top-level row of the tree a heading and a three-column table with
// one line per action. Rows are taken whether or not they are hidden in the tree, so a search
// filter does not shorten the list.
void fillShortcutsDocument(QTextDocument *document, QTreeWidget *tree)
{
    document->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    QTextCursor cursor(document);
    // Groups all insertions into one edit, so the document is not laid out again after each of
    // them; it must be closed by the endEditBlock() at the end.
    cursor.beginEditBlock();

    cursor.insertText(veli18ndc("ornel6", "header for an applications shortcut list", "Shortcuts for %1")
                          .subs(QGuiApplication::applicationDisplayName())
                          .toString(),
                      boldFormat(3));

    QTextTableFormat tableFormat;
    // A header row is repeated at the top when the table runs on to another page.
    tableFormat.setHeaderRowCount(1);
    tableFormat.setCellPadding(4.0);
    tableFormat.setCellSpacing(0);
    tableFormat.setBorderStyle(QTextTableFormat::BorderStyle_Solid);
    tableFormat.setBorder(0.5);

    const struct {
        VelLocalizedString label;
        int column;
    } shortcutColumns[] = {
        {veli18nd("ornel6", "Main:"), LocalPrimary},
        {veli18nd("ornel6", "Alternate:"), LocalAlternate},
        {veli18nd("ornel6", "Global:"), GlobalPrimary},
        {veli18nd("ornel6", "Global alternate:"), GlobalAlternate},
    };

    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *component = tree->topLevelItem(i);
        QTextBlockFormat blockFormat;
        blockFormat.setTopMargin(16);
        blockFormat.setBottomMargin(16);
        cursor.insertBlock(blockFormat);
        cursor.insertText(component->text(Name), boldFormat(2));

        // The table starts with its header row alone; action rows are appended as they come.
        // Inserting it leaves the cursor inside its first cell.
        QTextTable *table = cursor.insertTable(1, 3, tableFormat);
        table->cellAt(0, 0).firstCursorPosition().insertText(veli18nd("ornel6", "Action Name").toString());
        table->cellAt(0, 1).firstCursorPosition().insertText(veli18nd("ornel6", "Shortcuts").toString());
        table->cellAt(0, 2).firstCursorPosition().insertText(veli18nd("ornel6", "Description").toString());
        for (int column = 0; column < 3; ++column) {
            setBold(table->cellAt(0, column));
        }

        const QList<VelShortcutsEditorItem *> rows = actionRows(component);
        for (VelShortcutsEditorItem *item : rows) {
            table->appendRows(1);
            // Row 0 is the header, so the first action lands in row 1.
            const int row = table->rows() - 1;
            table->cellAt(row, 0).firstCursorPosition().insertText(item->text(Name));

            // The inner table is made at the first shortcut found, so an action without shortcuts
            // keeps an empty cell.
            QTextTable *shortcuts = nullptr;
            for (const auto &entry : shortcutColumns) {
                const QKeySequence seq = item->data(entry.column, ShortcutRole).value<QKeySequence>();
                // Skips unset positions, which include the global columns as long as the rows
                // return empty sequences for them.
                if (seq.isEmpty()) {
                    continue;
                }
                if (!shortcuts) {
                    QTextTableFormat nested = tableFormat;
                    nested.setCellSpacing(0);
                    nested.setHeaderRowCount(0);
                    nested.setBorder(0);
                    shortcuts = table->cellAt(row, 1).firstCursorPosition().insertTable(1, 2, nested);
                } else {
                    shortcuts->appendRows(1);
                }
                const int line = shortcuts->rows() - 1;
                shortcuts->cellAt(line, 0).firstCursorPosition().insertText(entry.label.toString());
                // Portable text writes the key names the same way in every language and on every
                // platform.
                shortcuts->cellAt(line, 1).firstCursorPosition().insertText(seq.toString(QKeySequence::PortableText));
            }

            QTextTableCell description = table->cellAt(row, 2);
            QTextCharFormat descriptionFormat = description.format();
            // One step smaller than the default font; set before the text goes in.
            descriptionFormat.setProperty(QTextFormat::FontSizeAdjustment, -1);
            description.setFormat(descriptionFormat);
            // What's This text may contain rich text markup, which plain insertion would print
            // literally. A row whose action is gone gives an empty string here.
            description.firstCursorPosition().insertHtml(item->data(Name, Qt::WhatsThisRole).toString());
        }
        // Takes the cursor out of the table; otherwise the next component's heading and table
        // would be nested in its first cell.
        cursor.movePosition(QTextCursor::End);
    }
    cursor.endEditBlock();
}

}

/*!
    Prints the list of shortcuts, after asking the user in a print dialog.
*/
void VelShortcutsEditor::printShortcuts() const
{
    // The document is filled before the dialog opens, so it holds the shortcuts as they stand at
    // that moment, edits not yet committed included.
    QTextDocument document;
    HalvoPrivate::fillShortcutsDocument(&document, d->list);
    QPrinter printer;
    // The dialog needs a non-const parent, though printing changes nothing in the editor.
    QPrintDialog dialog(&printer, const_cast<VelShortcutsEditor *>(this));
    if (dialog.exec() == QDialog::Accepted) {
        document.print(&printer);
    }
}
