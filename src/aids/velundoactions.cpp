#include "velundoactions.h"

#include "ornel_debug_p.h"
#include "velactioncollection.h"
#include "vellocalizedstring.h"
#include "velstandardaction.h"
#include "velstandardshortcut.h"

#include <QAction>
#include <QIcon>
#include <QUndoStack>

/*!
    \namespace VelUndoActions
    \inmodule Ornel
    \brief Undo and redo actions of a QUndoStack that look and behave like
    the standard ones.

    The actions follow their stack as QUndoStack's own actions do (enabled
    state, "Undo Typing"), and carry the standard icon, icon text and
    default shortcuts. They are registered in an action collection, so that
    GUI description documents can place them and users can change their
    shortcuts.
*/

namespace
{
struct UndoKind {
    VelStandardAction::StandardAction id;
    const char *iconName;
    const QList<QKeySequence> &(*shortcuts)();
    QAction *(QUndoStack::*create)(QObject *, const QString &) const;
};

QAction *createAction(const UndoKind &kind, const VelLocalizedString &iconText, QUndoStack *undoStack,
                      VelActionCollection *actionCollection, const QString &actionName)
{
    if (!undoStack || !actionCollection) {
        qCWarning(ORNEL_LOG) << "An undo or redo action needs both an undo stack and an action collection";
        return nullptr;
    }
    QAction *action = (undoStack->*kind.create)(actionCollection, QString());
    action->setObjectName(actionName.isEmpty() ? VelStandardAction::name(kind.id) : actionName);
    action->setIcon(QIcon::fromTheme(QLatin1String(kind.iconName)));
    action->setIconText(iconText.toString());
    VelActionCollection::setDefaultShortcuts(action, kind.shortcuts());
    actionCollection->addAction(action->objectName(), action);
    return action;
}
}

/*!
    Makes the undo action of \a undoStack, a child of \a actionCollection,
    and registers it there under \a actionName, or under the standard undo
    action's name when \a actionName is empty. Its default shortcuts are the
    standard undo shortcuts; shortcuts the user saved are applied when the
    collection reads its settings. Returns null, and makes nothing, when the
    stack or the collection is missing.

    \sa createRedoAction(), VelActionCollection::readSettings()
*/
QAction *VelUndoActions::createUndoAction(QUndoStack *undoStack, VelActionCollection *actionCollection,
                                          const QString &actionName)
{
    static const UndoKind undo = {VelStandardAction::Undo, "edit-undo", &VelStandardShortcut::undo,
                                  &QUndoStack::createUndoAction};
    return createAction(undo, veli18nd("ornel6", "Undo"), undoStack, actionCollection, actionName);
}

/*!
    Makes the redo action of \a undoStack, as createUndoAction() makes the
    undo action: registered under \a actionName or the standard redo
    action's name, with the standard redo shortcuts.
*/
QAction *VelUndoActions::createRedoAction(QUndoStack *undoStack, VelActionCollection *actionCollection,
                                          const QString &actionName)
{
    static const UndoKind redo = {VelStandardAction::Redo, "edit-redo", &VelStandardShortcut::redo,
                                  &QUndoStack::createRedoAction};
    return createAction(redo, veli18nd("ornel6", "Redo"), undoStack, actionCollection, actionName);
}
