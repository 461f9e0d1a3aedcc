// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNELUPCALLS_P_H
#define ORNELUPCALLS_P_H

// The one way from the composition core up into the subsystems built on it.
// The core declares here what it needs of them; each function is defined in
// the subsystem that does the work, so the core includes no header of theirs
// (the builder, which makes the widgets, is the one exception).

#include "ornel_export_p.h"

#include <QString>

class OrnelBuilder;
class OrnelClient;
class OrnelFactory;
class QDomDocument;
class QObject;
class QWidget;

namespace HalvoPrivate
{

// Menus (shortcuts) get a context menu for their entries from a handler
// that the builder owns, one per builder, installed as event filter on each
// menu the builder makes.
QObject *createMenuMenuHandler(OrnelBuilder *builder);

// Toolbars (windows) keep the clients that fill them, to find their documents
// and actions later. registerToolBarClient() returns false when the container
// is no toolbar of ours; a null client registers nothing.
bool registerToolBarClient(QWidget *container, OrnelClient *client);
void unregisterToolBarClient(QWidget *container, OrnelClient *client);
// Forgets the client in every toolbar under the window: a client that goes
// without telling the factory must not stay behind in any of them.
void unregisterToolBarClientEverywhere(QWidget *window, OrnelClient *client);

// While one is alive, toolbars put their separators right only once, when
// the last one ends: each pass looks at every action of the toolbar, so doing
// it for each action added or taken out made filling a toolbar quadratic.
class ToolBarSeparatorBatch
{
public:
    ToolBarSeparatorBatch();
    ~ToolBarSeparatorBatch();

private:
    Q_DISABLE_COPY(ToolBarSeparatorBatch)
};

// The shortcuts dialog (shortcuts) for the collections of every client of
// the factory; returns once the user has closed it.
ORNEL_TESTS_EXPORT void showShortcutsDialog(OrnelFactory *factory);
}

// Shortcut schemes (shortcuts): which scheme is in use and where its files
// are. A scheme is one file per component under "<component>/shortcuts/<scheme>"
// in the generic data locations; "Default" has no file.
namespace VelShortcutSchemes
{
ORNEL_TESTS_EXPORT QString currentShortcutSchemeName();
ORNEL_TESTS_EXPORT QString shortcutSchemeFileName(const QString &componentName, const QString &schemeName);
ORNEL_TESTS_EXPORT QString applicationShortcutSchemeFileName(const QString &schemeName);
// The file a component takes the scheme from: its own, else the
// application's; empty when there is neither.
ORNEL_TESTS_EXPORT QString shortcutSchemeFileFor(const QString &componentName, const QString &schemeName);
// False, with a warning, when the file cannot be read or is no XML document.
ORNEL_TESTS_EXPORT bool readShortcutSchemeFile(const QString &path, QDomDocument *document);
}

#endif
