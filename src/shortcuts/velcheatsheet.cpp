#include "velcheatsheet.h"

#include "factorycollections_p.h"
#include "menupath_p.h"
#include "ornel_debug_p.h"
#include "velactioncollection.h"
#include "vellocalizedstring.h"

#include <QAction>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <QTextDocument>

#include <functional>

/*!
    \namespace VelCheatSheet
    \inmodule Ornel
    \brief A printable list of a window's shortcuts, for the user to keep
    beside the keyboard.

    The cheat sheet lists every action whose shortcuts the user may
    configure, once each, with its shortcut and alternate as they are at
    that moment (the user's own included) and its text as the user reads it,
    translated. The actions are grouped by the menus they sit in ("File",
    "Edit > Find"), in the order of the menu bar, rather than by client;
    actions in no menu come last, under "Other Actions". The sheet is an
    HTML page, or a PDF document made without a print dialog.

    \code
    VelCheatSheet::writePdf(window->guiFactory(), QDir::home().filePath(u"shortcuts.pdf"_s));
    \endcode

    The shortcuts dialog offers the same as "Export Cheat Sheet…".

    \sa VelShortcutsDialog
*/

namespace
{
struct Group {
    QString path;
    QList<QAction *> actions;
};

// The sheet's groups in the order the user meets them in the menus.
class Sorter
{
public:
    explicit Sorter(const QList<VelActionCollection *> &collections)
    {
        for (const VelActionCollection *collection : collections) {
            if (!collection) {
                continue;
            }
            const QList<QAction *> actions = collection->actions();
            for (QAction *action : actions) {
                if (isListed(action) && !m_wanted.contains(action)) {
                    m_wanted.insert(action);
                    m_order.append(action);
                }
            }
        }
    }

    QList<Group> groups()
    {
        // the menu bars the actions appear in, in the order found
        QList<const QMenuBar *> bars;
        for (QAction *action : std::as_const(m_order)) {
            if (const QMenuBar *bar = menuBarOf(action); bar && !bars.contains(bar)) {
                bars.append(bar);
            }
        }
        for (const QMenuBar *bar : std::as_const(bars)) {
            const QList<QAction *> entries = bar->actions();
            for (QAction *entry : entries) {
                if (entry->menu()) {
                    walk(entry->menu(), title(entry->menu()), 0);
                }
            }
        }
        QList<QAction *> elsewhere;
        for (QAction *action : std::as_const(m_order)) {
            if (m_listed.contains(action)) {
                continue;
            }
            const QString path = HalvoPrivate::menuPath(action);
            if (path.isEmpty()) {
                elsewhere.append(action);
            } else {
                add(path, action);
            }
        }
        for (QAction *action : std::as_const(elsewhere)) {
            add(veli18ndc("ornel6", "@title:group actions that sit in no menu", "Other Actions").toString(), action);
        }
        return m_groups;
    }

private:
    static bool isListed(QAction *action)
    {
        return action && !action->isSeparator() && !action->text().isEmpty() && !action->objectName().isEmpty()
            && !action->objectName().startsWith(QLatin1String("unnamed-"))
            && VelActionCollection::isShortcutsConfigurable(action);
    }

    static QString title(const QMenu *menu) { return VelLocalizedString::removeAcceleratorMarker(menu->title()); }

    static const QMenuBar *menuBarOf(QAction *action)
    {
        QSet<QAction *> seen;
        QList<QAction *> todo{action};
        while (!todo.isEmpty()) {
            QAction *current = todo.takeFirst();
            if (seen.contains(current)) {
                continue;
            }
            seen.insert(current);
            const QObjectList holders = current->associatedObjects();
            for (const QObject *holder : holders) {
                if (const auto *bar = qobject_cast<const QMenuBar *>(holder)) {
                    return bar;
                }
                if (const auto *menu = qobject_cast<const QMenu *>(holder)) {
                    todo.append(menu->menuAction());
                }
            }
        }
        return nullptr;
    }

    void walk(const QMenu *menu, const QString &path, int depth)
    {
        // menus are a tree in practice; a cycle made by mistake ends here
        if (depth > 16) {
            return;
        }
        const QList<QAction *> entries = menu->actions();
        for (QAction *entry : entries) {
            if (m_wanted.contains(entry) && !m_listed.contains(entry)) {
                add(path, entry);
            }
            if (entry->menu()) {
                walk(entry->menu(), path + HalvoPrivate::menuPathSeparator() + title(entry->menu()), depth + 1);
            }
        }
    }

    void add(const QString &path, QAction *action)
    {
        m_listed.insert(action);
        auto it = m_index.constFind(path);
        if (it == m_index.cend()) {
            it = m_index.insert(path, int(m_groups.size()));
            m_groups.append({path, {}});
        }
        m_groups[*it].actions.append(action);
    }

    QList<QAction *> m_order;
    QSet<QAction *> m_wanted;
    QSet<QAction *> m_listed;
    QList<Group> m_groups;
    QHash<QString, int> m_index;
};

QString cell(const QString &text, const char *cssClass = nullptr)
{
    const QString open =
        cssClass ? QStringLiteral("<td class=\"%1\">").arg(QLatin1String(cssClass)) : QStringLiteral("<td>");
    return open + text.toHtmlEscaped() + QStringLiteral("</td>");
}

bool writeFile(const QString &fileName, const std::function<bool(QSaveFile &)> &write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit()) {
        qCWarning(ORNEL_LOG) << "The cheat sheet could not be written to" << fileName << ":" << file.errorString();
        return false;
    }
    return true;
}
}

/*!
    Returns the cheat sheet of the actions of \a collections as an HTML
    page.
*/
QString VelCheatSheet::toHtml(const QList<VelActionCollection *> &collections)
{
    const QString title = veli18ndc("ornel6", "header for an applications shortcut list", "Shortcuts for %1")
                              .subs(QGuiApplication::applicationDisplayName())
                              .toString()
                              .toHtmlEscaped();
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") + title
        + QStringLiteral("</title>\n<style>body { font-family: sans-serif; } "
                         "table { border-collapse: collapse; margin-bottom: 12px; } "
                         "th, td { text-align: left; padding: 2px 12px 2px 0; } "
                         "td.keys { font-weight: bold; }</style></head>\n<body>\n<h1>")
        + title + QStringLiteral("</h1>\n");
    const QString header = QStringLiteral("<tr><th>") + veli18nd("ornel6", "Action").toString().toHtmlEscaped()
        + QStringLiteral("</th><th>") + veli18nd("ornel6", "Shortcut").toString().toHtmlEscaped()
        + QStringLiteral("</th><th>") + veli18nd("ornel6", "Alternate").toString().toHtmlEscaped()
        + QStringLiteral("</th></tr>\n");

    const QList<Group> groups = Sorter(collections).groups();
    for (const Group &group : groups) {
        html += QStringLiteral("<h2>") + group.path.toHtmlEscaped() + QStringLiteral("</h2>\n<table>\n") + header;
        for (QAction *action : group.actions) {
            const QList<QKeySequence> shortcuts = action->shortcuts();
            QStringList alternates;
            for (qsizetype i = 1; i < shortcuts.size(); ++i) {
                alternates << shortcuts.at(i).toString(QKeySequence::NativeText);
            }
            html += QStringLiteral("<tr>") + cell(VelLocalizedString::removeAcceleratorMarker(action->text()))
                + cell(shortcuts.value(0).toString(QKeySequence::NativeText), "keys")
                + cell(alternates.join(QStringLiteral(", ")), "keys") + QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
    }
    return html + QStringLiteral("</body></html>\n");
}

/*!
    Returns the cheat sheet of every client plugged into \a factory as an
    HTML page.
*/
QString VelCheatSheet::toHtml(const OrnelFactory *factory)
{
    return toHtml(HalvoPrivate::collectionsOf(factory));
}

/*!
    Writes the cheat sheet of the actions of \a collections as an HTML page
    to \a fileName, replacing the file only once the page is complete.
    Returns false, and logs why, when the file cannot be written.
*/
bool VelCheatSheet::writeHtml(const QList<VelActionCollection *> &collections, const QString &fileName)
{
    const QByteArray page = toHtml(collections).toUtf8();
    return writeFile(fileName, [&page](QSaveFile &file) {
        return file.write(page) == page.size();
    });
}

/*!
    Writes the cheat sheet of every client plugged into \a factory as an
    HTML page to \a fileName; false when the file cannot be written.
*/
bool VelCheatSheet::writeHtml(const OrnelFactory *factory, const QString &fileName)
{
    return writeHtml(HalvoPrivate::collectionsOf(factory), fileName);
}

/*!
    Writes the cheat sheet of the actions of \a collections as a PDF
    document on A4 pages to \a fileName, without a print dialog. Returns
    false, and logs why, when the file cannot be written.
*/
bool VelCheatSheet::writePdf(const QList<VelActionCollection *> &collections, const QString &fileName)
{
    QTextDocument document;
    document.setHtml(toHtml(collections));
    return writeFile(fileName, [&document](QSaveFile &file) {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QGuiApplication::applicationDisplayName());
        document.print(&writer);
        return true;
    });
}

/*!
    Writes the cheat sheet of every client plugged into \a factory as a PDF
    document to \a fileName; false when the file cannot be written.
*/
bool VelCheatSheet::writePdf(const OrnelFactory *factory, const QString &fileName)
{
    return writePdf(HalvoPrivate::collectionsOf(factory), fileName);
}
