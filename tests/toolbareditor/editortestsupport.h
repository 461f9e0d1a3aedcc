// Shared by the toolbar editor's tests: a window built from a small
// document, its actions, and clean-up of the user's local documents.
#ifndef EDITORTESTSUPPORT_H
#define EDITORTESTSUPPORT_H

#include "ornelfactory.h"
#include "ornelwindow.h"
#include "toolbarlistwidget_p.h"
#include "velactioncollection.h"
#include "veltoolbar.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStandardPaths>

namespace EditorTest
{
// Only file_open has an icon text of its own, and only file_open and print have tooltips, so a
// label or help text taken from the wrong source shows up as a wrong string.
class Window : public OrnelWindow
{
public:
    Window()
    {
        // The same name as the default folder in localDocument(), so both lead to one copy.
        setComponentName(QStringLiteral("editortest"), QStringLiteral("Editor Test"));
        VelActionCollection *ac = actionCollection();
        QAction *open = ac->addAction(QStringLiteral("file_open"));
        open->setText(QStringLiteral("&Open File"));
        open->setIconText(QStringLiteral("Open"));
        open->setToolTip(QStringLiteral("Opens a file"));
        ac->addAction(QStringLiteral("edit_copy"))->setText(QStringLiteral("&Copy"));
        ac->addAction(QStringLiteral("zoom"))->setText(QStringLiteral("Zoom"));
        QAction *print = ac->addAction(QStringLiteral("print"));
        print->setText(QStringLiteral("&Print"));
        print->setToolTip(QStringLiteral("Prints the document"));
        setupGUI(ToolBar | Create, QStringLiteral("editorui.rc"));
    }
};

// The user's own copy of the window's document.
inline QString localDocument(const QString &component = QStringLiteral("editortest"),
                             const QString &file = QStringLiteral("editorui.rc"))
{
    // With the default arguments the path ends in /ornel5/editortest/editorui.rc. The base is the
    // test folder only once the caller has turned on QStandardPaths test mode.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ornel5/")
        + component + u'/' + file;
}

inline bool removeLocalDocuments()
{
    // Takes away the folders of all components, not just editortest. Test mode must be on by then,
    // or the user's real data goes. A missing folder counts as success.
    QDir dir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ornel5"));
    return !dir.exists() || dir.removeRecursively();
}

// A file that cannot be opened gives a null document, which callers can tell with isNull().
inline QDomDocument readDocument(const QString &path)
{
    QDomDocument doc;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        doc.setContent(&file);
    }
    return doc;
}

// Searches at any depth and returns the first match, or a null element if there is none.
inline QDomElement toolBarElement(const QDomDocument &doc, const QString &name)
{
    const QDomNodeList toolBars = doc.elementsByTagName(QStringLiteral("ToolBar"));
    for (int i = 0; i < toolBars.count(); ++i) {
        const QDomElement element = toolBars.item(i).toElement();
        if (element.attribute(QStringLiteral("name")) == name) {
            return element;
        }
    }
    return QDomElement();
}

// The names of a toolbar element's entries, in order.
inline QStringList entryNames(const QDomElement &toolBar)
{
    QStringList names;
    for (QDomElement e = toolBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The text child is the toolbar's title, not an entry. An entry without a name keeps its
        // colon, as in "Merge:".
        if (e.tagName() != QLatin1String("text")) {
            names << e.tagName() + u':' + e.attribute(QStringLiteral("name"));
        }
    }
    return names;
}

// What a toolbar widget shows: action names, "|" for separators.
inline QStringList shownActions(VelToolBar *toolBar)
{
    QStringList names;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            names << QStringLiteral("|");
        } else if (!action->objectName().isEmpty()) {
            names << action->objectName();
        }
    }
    return names;
}

// Positions in the result are rows of the list, so indexOf() on it gives a row to select.
inline QStringList listNames(const HalvoPrivate::ToolBarListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row) {
        names << list->itemAt(row)->elementName();
    }
    return names;
}
}

#endif
