// This file is not part of the Ornel API. It may change without notice.
#ifndef MENUPATH_P_H
#define MENUPATH_P_H

#include "ornel_export_p.h"

#include <QString>

class QAction;

namespace HalvoPrivate
{
// The titles of the menus that hold the action, outermost first and without
// accelerator markers, joined by " > ": "Edit > Find" for an entry of the
// Find submenu of Edit; empty when the action is in no menu.
ORNEL_TESTS_EXPORT QString menuPath(const QAction *action);

// What menuPath() puts between two titles.
ORNEL_TESTS_EXPORT const QString &menuPathSeparator();
}

#endif
