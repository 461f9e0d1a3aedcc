// This file is not part of the Ornel API. It may change without notice.
#ifndef VELTOOLBAR_P_H
#define VELTOOLBAR_P_H

#include "ornel_export_p.h"
#include "veltoolbar.h"

#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QSet>

class QDomElement;
class QDrag;
class QMenu;
class VelToggleAction;

class VelToolBarPrivate
{
public:
    enum Level {
        DefaultLevel = 0,
        DocumentLevel = 1,
        UserLevel = 2,
        LevelCount,
    };

    explicit VelToolBarPrivate(VelToolBar *toolBar);

    void init(bool applyStoredConfig, bool isMainToolBar);
    void readDefaults();
    void applyCurrentSettings();
    int effectiveIconSize() const;
    Qt::ToolButtonStyle effectiveStyle() const;
    int referenceIconSize() const;
    int referenceStyle() const;
    void setIconSizeAtLevel(int size, Level level);
    void setStyleAtLevel(Qt::ToolButtonStyle style, Level level);
    void updateSeparatorVisibility();
    void watchActionWidget(QWidget *widget);
    void unwatchActionWidget(QWidget *widget);

    // Context menu, veltoolbarmenu.cpp.
    QMenu *contextMenu(const QPoint &globalPos);
    void buildContextMenu();
    void prepareContextMenu();
    void cleanUpContextMenu();
    void showTextOfButton();
    void moveToArea(Qt::ToolBarArea area);
    void setUserStyle(Qt::ToolButtonStyle style);
    void recordButtonPriority(QAction *action);
    QAction *configureToolBarsAction() const;
    QAction *windowToolBarMenuAction() const;

    // Dragging buttons, veltoolbardrag.cpp.
    void startDrag();
    void removeDropMarker();

    VelToolBar *const q;
    bool isMain = false;
    bool movableWhenUnlocked = true;
    bool updatingSeparators = false;
    QSet<OrnelClient *> guiClients;
    int iconSizeLevels[LevelCount] = {-1, -1, -1};
    int buttonStyleLevels[LevelCount] = {-1, -1, -1};

    QMenu *menu = nullptr;
    QAction *showTextSection = nullptr;
    QAction *showTextAction = nullptr;
    QPointer<QAction> actionUnderMenu;
    QMenu *orientationMenu = nullptr;
    QAction *orientationActions[4] = {}; // top, left, right, bottom
    QMenu *textPositionMenu = nullptr;
    QAction *textPositionActions[4] = {}; // icons only, text only, alongside, under
    QMenu *iconSizeMenu = nullptr;
    QList<QPair<QAction *, int>> iconSizeActions;
    VelToggleAction *lockAction = nullptr;
    QPointer<QAction> addedToolBarMenuAction;
    QPointer<QAction> addedConfigureAction;

    QPointer<QAction> pressedAction;
    QPoint pressPosition;
    QList<QPointer<QAction>> incomingActions;
    QPointer<QAction> dropMarkerAction;

    static bool s_toolBarsLocked;
    static bool s_toolBarsEditable;
};

namespace HalvoPrivate
{
// The title of a ToolBar element: its translated text child, else its name.
ORNEL_TESTS_EXPORT QString toolBarTitle(const QDomElement &element);

ORNEL_TESTS_EXPORT Qt::ToolButtonStyle toolButtonStyleFromString(const QString &text);
ORNEL_TESTS_EXPORT QString toolButtonStyleToString(int style);

// Runs the drag of a toolbar button and tells which object took the drop.
// Tests replace it to replay the drop where no platform drag exists.
using ToolBarDragRunner = Qt::DropAction (*)(QDrag *drag, QObject **target);
ORNEL_TESTS_EXPORT void setToolBarDragRunner(ToolBarDragRunner runner);
ORNEL_TESTS_EXPORT QString toolBarActionListMimeType();
}

#endif
