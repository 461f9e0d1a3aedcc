/*
 * Takes a QUndoStack's own actions, adds standard icons and shortcuts, and registers them in the
 * collection that parents them.
 */
#ifndef VELUNDOACTIONS_H
#define VELUNDOACTIONS_H

#include "ornel_export.h"

#include <QString>

class QAction;
class QUndoStack;
class VelActionCollection;

namespace VelUndoActions
{
/* The icon text stays a fixed "Undo" while the text follows the stack. */
ORNEL_EXPORT QAction *createUndoAction(QUndoStack *undoStack, VelActionCollection *actionCollection,
                                       const QString &actionName = QString());
ORNEL_EXPORT QAction *createRedoAction(QUndoStack *undoStack, VelActionCollection *actionCollection,
                                       const QString &actionName = QString());
}

#endif
