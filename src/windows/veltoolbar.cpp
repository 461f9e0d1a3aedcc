#include "veltoolbar.h"
#include "veltoolbar_p.h"

#include "ornelupcalls_p.h"

#include "velauthorized.h"
#include "veldocumenttext_p.h"
#include "veliconloader.h"
#include "velmainwindow.h"
#include "velsharedconfig.h"
#include "veltoggleaction.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QDomElement>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <vector>

/*!
    \class VelToolBar
    \brief The library's toolbar: layered appearance, saved settings, context menu and button dragging.

    Icon size and button style each come from three levels; the highest level
    that is set wins:

    \code
    user        (2)  the user's choice, saved as "IconSize" / "ToolButtonStyle"
    document    (1)  the ToolBar element of the GUI description
    default     (0)  the desktop-wide setting
    \endcode

    Only what differs from the document-or-default value is saved, so a change
    of the desktop default or of the document still reaches users who never
    touched the toolbar.
*/

bool VelToolBarPrivate::s_toolBarsLocked = false;
bool VelToolBarPrivate::s_toolBarsEditable = false;

namespace
{
struct StyleName {
    const char *text;
    Qt::ToolButtonStyle style;
};

// Lower-case texts accepted when reading; the first of each style is also written.
constexpr StyleName styleNames[] = {
    {"textonly", Qt::ToolButtonTextOnly},
    {"textbesideicon", Qt::ToolButtonTextBesideIcon},
    {"icontextright", Qt::ToolButtonTextBesideIcon},
    {"textundericon", Qt::ToolButtonTextUnderIcon},
    {"icontextbottom", Qt::ToolButtonTextUnderIcon},
};

Qt::ToolBarArea areaFromString(const QString &text)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("left")) {
        return Qt::LeftToolBarArea;
    }
    if (lower == QLatin1String("right")) {
        return Qt::RightToolBarArea;
    }
    if (lower == QLatin1String("bottom")) {
        return Qt::BottomToolBarArea;
    }
    return Qt::TopToolBarArea;
}

QString areaToString(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::LeftToolBarArea:
        return QStringLiteral("left");
    case Qt::RightToolBarArea:
        return QStringLiteral("right");
    case Qt::BottomToolBarArea:
        return QStringLiteral("bottom");
    default:
        return QStringLiteral("top");
    }
}

void setFilterOnWidgetTree(QWidget *widget, QObject *filter, bool install)
{
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget);
    for (QWidget *w : std::as_const(widgets)) {
        if (install) {
            w->installEventFilter(filter);
        } else {
            w->removeEventFilter(filter);
        }
    }
}
}

Qt::ToolButtonStyle HalvoPrivate::toolButtonStyleFromString(const QString &text)
{
    const QString lower = text.toLower();
    for (const StyleName &name : styleNames) {
        if (lower == QLatin1String(name.text)) {
            return name.style;
        }
    }
    return Qt::ToolButtonIconOnly;
}

QString HalvoPrivate::toolButtonStyleToString(int style)
{
    switch (style) {
    case Qt::ToolButtonTextOnly:
        return QStringLiteral("TextOnly");
    case Qt::ToolButtonTextBesideIcon:
        return QStringLiteral("TextBesideIcon");
    case Qt::ToolButtonTextUnderIcon:
        return QStringLiteral("TextUnderIcon");
    default:
        return QStringLiteral("IconOnly");
    }
}

QString HalvoPrivate::toolBarTitle(const QDomElement &element)
{
    QDomElement textElement = element.firstChildElement(QStringLiteral("text"));
    if (textElement.isNull()) {
        textElement = element.firstChildElement(QStringLiteral("Text"));
    }
    if (textElement.isNull()) {
        return element.attribute(QStringLiteral("name"));
    }
    return HalvoPrivate::translatedDocumentText(textElement);
}

VelToolBarPrivate::VelToolBarPrivate(VelToolBar *toolBar)
    : q(toolBar)
{
}

void VelToolBarPrivate::init(bool applyStoredConfig, bool isMainToolBar)
{
    isMain = isMainToolBar;
    readDefaults();

    if (applyStoredConfig) {
        q->applySettings(VelSharedConfig::openConfig()->group(QString()));
    }

    if (VelMainWindow *window = q->mainWindow()) {
        QObject::connect(q, &QToolBar::allowedAreasChanged, window, &VelMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::iconSizeChanged, window, &VelMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::toolButtonStyleChanged, window, &VelMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::movableChanged, window, &VelMainWindow::setSettingsDirty);
        QObject::connect(q, &QToolBar::orientationChanged, window, &VelMainWindow::setSettingsDirty);
    }

    q->setMovable(!s_toolBarsLocked && VelAuthorized::authorize("movable_toolbars"));
    q->toggleViewAction()->setEnabled(VelAuthorized::authorizeAction("options_show_toolbar"));
    QObject::connect(q, &QToolBar::movableChanged, q, &VelToolBar::slotMovableChanged);
    q->setAcceptDrops(true);
    QObject::connect(VelIconLoader::global(), &VelIconLoader::iconLoaderSettingsChanged, q,
                     &VelToolBar::slotAppearanceChanged);
}

void VelToolBarPrivate::readDefaults()
{
    iconSizeLevels[DefaultLevel] = q->iconSizeDefault();
    const VelConfigGroup group = VelSharedConfig::openConfig()->group(QStringLiteral("Toolbar style"));
    const QString key = isMain ? QStringLiteral("ToolButtonStyle") : QStringLiteral("ToolButtonStyleOtherToolbars");
    buttonStyleLevels[DefaultLevel] =
        HalvoPrivate::toolButtonStyleFromString(group.readEntry(key, QStringLiteral("TextBesideIcon")));
}

int VelToolBarPrivate::effectiveIconSize() const
{
    // A stored size of zero or less would make every icon vanish: such a level counts as unset.
    for (int level = UserLevel; level >= DefaultLevel; --level) {
        if (iconSizeLevels[level] > 0) {
            return iconSizeLevels[level];
        }
    }
    return iconSizeLevels[DefaultLevel];
}

Qt::ToolButtonStyle VelToolBarPrivate::effectiveStyle() const
{
    for (int level = UserLevel; level >= DefaultLevel; --level) {
        if (buttonStyleLevels[level] != -1) {
            return Qt::ToolButtonStyle(buttonStyleLevels[level]);
        }
    }
    return Qt::ToolButtonTextBesideIcon;
}

int VelToolBarPrivate::referenceIconSize() const
{
    // Unusable document sizes count as unset here too, or the standard size would be saved as the user's.
    return iconSizeLevels[DocumentLevel] > 0 ? iconSizeLevels[DocumentLevel] : iconSizeLevels[DefaultLevel];
}

int VelToolBarPrivate::referenceStyle() const
{
    return buttonStyleLevels[DocumentLevel] != -1 ? buttonStyleLevels[DocumentLevel] : buttonStyleLevels[DefaultLevel];
}

void VelToolBarPrivate::applyCurrentSettings()
{
    const int size = effectiveIconSize();
    q->setIconSize(QSize(size, size));
    q->setToolButtonStyle(effectiveStyle());
    if (VelMainWindow *window = q->mainWindow()) {
        window->setSettingsDirty();
    }
}

void VelToolBarPrivate::setIconSizeAtLevel(int size, Level level)
{
    iconSizeLevels[level] = size;
}

void VelToolBarPrivate::setStyleAtLevel(Qt::ToolButtonStyle style, Level level)
{
    buttonStyleLevels[level] = style;
}

namespace
{
int s_separatorBatches = 0;

struct PendingSeparators {
    QPointer<VelToolBar> bar;
    VelToolBarPrivate *d;
};

std::vector<PendingSeparators> &pendingSeparators()
{
    static std::vector<PendingSeparators> pending;
    return pending;
}
}

bool HalvoPrivate::registerToolBarClient(QWidget *container, OrnelClient *client)
{
    auto *bar = qobject_cast<VelToolBar *>(container);
    if (bar && client) {
        bar->addOrnelClient(client);
    }
    return bar;
}

void HalvoPrivate::unregisterToolBarClient(QWidget *container, OrnelClient *client)
{
    if (auto *bar = qobject_cast<VelToolBar *>(container)) {
        bar->removeOrnelClient(client);
    }
}

void HalvoPrivate::unregisterToolBarClientEverywhere(QWidget *window, OrnelClient *client)
{
    const QList<VelToolBar *> bars = window->findChildren<VelToolBar *>();
    for (VelToolBar *bar : bars) {
        bar->removeOrnelClient(client);
    }
}

HalvoPrivate::ToolBarSeparatorBatch::ToolBarSeparatorBatch()
{
    ++s_separatorBatches;
}

HalvoPrivate::ToolBarSeparatorBatch::~ToolBarSeparatorBatch()
{
    if (--s_separatorBatches > 0) {
        return;
    }
    // A toolbar's private part lives as long as the toolbar itself.
    const std::vector<PendingSeparators> pending = std::move(pendingSeparators());
    pendingSeparators().clear();
    for (const PendingSeparators &entry : pending) {
        if (entry.bar) {
            entry.d->updateSeparatorVisibility();
        }
    }
}

void VelToolBarPrivate::updateSeparatorVisibility()
{
    if (updatingSeparators) {
        return;
    }
    if (s_separatorBatches > 0) {
        std::vector<PendingSeparators> &pending = pendingSeparators();
        const bool listed = std::any_of(pending.cbegin(), pending.cend(), [this](const PendingSeparators &entry) {
            return entry.d == this && entry.bar;
        });
        if (!listed) {
            pending.push_back({q, this});
        }
        return;
    }
    updatingSeparators = true;
    QAction *pendingSeparator = nullptr;
    bool visibleBefore = false;
    const QList<QAction *> actions = q->actions();
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            if (visibleBefore && !pendingSeparator) {
                pendingSeparator = action;
            } else {
                action->setVisible(false);
            }
        } else if (action->isVisible()) {
            if (pendingSeparator) {
                pendingSeparator->setVisible(true);
                pendingSeparator = nullptr;
            }
            visibleBefore = true;
        }
    }
    if (pendingSeparator) {
        pendingSeparator->setVisible(false);
    }
    updatingSeparators = false;
}

void VelToolBarPrivate::watchActionWidget(QWidget *widget)
{
    setFilterOnWidgetTree(widget, q, true);
    const bool grows = widget->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag;
    const bool verticalTextBeside =
        q->orientation() == Qt::Vertical && q->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
    if (!grows && !verticalTextBeside && q->layout()) {
        const int index = q->layout()->indexOf(widget);
        if (QLayoutItem *item = index >= 0 ? q->layout()->itemAt(index) : nullptr) {
            item->setAlignment(Qt::AlignJustify);
        }
    }
}

void VelToolBarPrivate::unwatchActionWidget(QWidget *widget)
{
    setFilterOnWidgetTree(widget, q, false);
}

/*!
    Creates a toolbar in \a parent (added to it when it is a QMainWindow).
    \a isMainToolBar makes it take the main toolbar's default icon size;
    with \a applyStoredConfig it applies the appearance stored in the
    application's configuration at once.
*/
VelToolBar::VelToolBar(QWidget *parent, bool isMainToolBar, bool applyStoredConfig)
    : QToolBar(parent)
    , d(new VelToolBarPrivate(this))
{
    d->init(applyStoredConfig, isMainToolBar);
    if (auto *window = qobject_cast<QMainWindow *>(parent)) {
        window->addToolBar(this);
    }
}

/*!
    \overload

    Creates a toolbar named \a objectName in \a parent; the one named
    "mainToolBar" is the main toolbar. \a applyStoredConfig as above.
*/
VelToolBar::VelToolBar(const QString &objectName, QWidget *parent, bool applyStoredConfig)
    : QToolBar(parent)
    , d(new VelToolBarPrivate(this))
{
    setObjectName(objectName);
    d->init(applyStoredConfig, objectName == QLatin1String("mainToolBar"));
    if (auto *window = qobject_cast<QMainWindow *>(parent)) {
        window->addToolBar(this);
    }
}

/*!
    \overload

    Creates a toolbar named \a objectName and adds it to \a parent in
    \a area, with line breaks before and after it when \a lineBreaks is true.
    \a isMainToolBar and \a applyStoredConfig as above.
*/
VelToolBar::VelToolBar(const QString &objectName, QMainWindow *parent, Qt::ToolBarArea area, bool lineBreaks,
                       bool isMainToolBar, bool applyStoredConfig)
    : QToolBar(parent)
    , d(new VelToolBarPrivate(this))
{
    setObjectName(objectName);
    d->init(applyStoredConfig, isMainToolBar);
    if (parent) {
        if (lineBreaks) {
            parent->addToolBarBreak(area);
        }
        parent->addToolBar(area, this);
        if (lineBreaks) {
            parent->addToolBarBreak(area);
        }
    }
}

/*!
    Destroys the toolbar.
*/
VelToolBar::~VelToolBar()
{
    delete d->lockAction;
}

/*!
    Returns the main window the toolbar belongs to, or \nullptr.
*/
VelMainWindow *VelToolBar::mainWindow() const
{
    return qobject_cast<VelMainWindow *>(parentWidget());
}

/*!
    Sets the icon size to \a size pixels square, as the user's choice.
*/
void VelToolBar::setIconDimensions(int size)
{
    QToolBar::setIconSize(QSize(size, size));
    d->setIconSizeAtLevel(size, VelToolBarPrivate::UserLevel);
}

/*!
    Returns the desktop's default icon size for this kind of toolbar (main or
    other).
*/
int VelToolBar::iconSizeDefault() const
{
    return VelIconLoader::global()->currentSize(d->isMain ? VelIconLoader::MainToolbar : VelIconLoader::Toolbar);
}

/*!
    Applies the user's icon size and button style stored in \a cg.

    \sa saveSettings()
*/
void VelToolBar::applySettings(const VelConfigGroup &cg)
{
    if (cg.hasKey(QStringLiteral("IconSize"))) {
        d->setIconSizeAtLevel(cg.readEntry(QStringLiteral("IconSize"), 0), VelToolBarPrivate::UserLevel);
    }
    if (cg.hasKey(QStringLiteral("ToolButtonStyle"))) {
        d->setStyleAtLevel(HalvoPrivate::toolButtonStyleFromString(cg.readEntry(QStringLiteral("ToolButtonStyle"), QString())),
                           VelToolBarPrivate::UserLevel);
    }
    d->applyCurrentSettings();
}

/*!
    Writes the icon size and button style into \a cg when they differ from
    the document's or the desktop's value, and removes them otherwise, so that
    a later change of the default still applies.
*/
void VelToolBar::saveSettings(VelConfigGroup &cg)
{
    const QString sizeKey = QStringLiteral("IconSize");
    const int currentSize = iconSize().width();
    if (cg.hasDefault(sizeKey) || currentSize != d->referenceIconSize()) {
        cg.writeEntry(sizeKey, currentSize, VelConfigGroup::Persistent);
        d->setIconSizeAtLevel(currentSize, VelToolBarPrivate::UserLevel);
    } else {
        cg.revertToDefault(sizeKey, VelConfigGroup::WriteConfigFlags());
        d->setIconSizeAtLevel(-1, VelToolBarPrivate::UserLevel);
    }

    const QString styleKey = QStringLiteral("ToolButtonStyle");
    const Qt::ToolButtonStyle currentStyle = toolButtonStyle();
    if (cg.hasDefault(styleKey) || currentStyle != d->referenceStyle()) {
        cg.writeEntry(styleKey, HalvoPrivate::toolButtonStyleToString(currentStyle), VelConfigGroup::Persistent);
        d->setStyleAtLevel(currentStyle, VelToolBarPrivate::UserLevel);
    } else {
        cg.revertToDefault(styleKey, VelConfigGroup::WriteConfigFlags());
        d->buttonStyleLevels[VelToolBarPrivate::UserLevel] = -1;
    }
}

/*!
    Records that \a client put actions into the toolbar; the toolbar's context
    menu and the toolbar editor find the client's document through it.
*/
void VelToolBar::addOrnelClient(OrnelClient *client)
{
    d->guiClients.insert(client);
}

/*!
    Forgets \a client.
*/
void VelToolBar::removeOrnelClient(OrnelClient *client)
{
    d->guiClients.remove(client);
}

/*!
    Takes the title, icon size, button style, position, line break and
    visibility from the ToolBar \a element of a GUI description document. A
    state written by saveState() ("tempXml") counts as the user's, a plain
    document's as the document's level.
*/
void VelToolBar::loadState(const QDomElement &element)
{
    VelMainWindow *window = mainWindow();
    if (!window) {
        return;
    }

    const QString title = HalvoPrivate::toolBarTitle(element);
    if (!title.isEmpty()) {
        setWindowTitle(title);
    }

    VelToolBarPrivate::Level level = VelToolBarPrivate::DocumentLevel;
    if (element.hasAttribute(QStringLiteral("tempXml"))) {
        const QString sizeDefault = element.attribute(QStringLiteral("iconSizeDefault"));
        if (!sizeDefault.isEmpty()) {
            d->setIconSizeAtLevel(sizeDefault.toInt(), VelToolBarPrivate::DocumentLevel);
        }
        const QString styleDefault = element.attribute(QStringLiteral("toolButtonStyleDefault"));
        if (!styleDefault.isEmpty()) {
            d->setStyleAtLevel(HalvoPrivate::toolButtonStyleFromString(styleDefault), VelToolBarPrivate::DocumentLevel);
        }
        level = VelToolBarPrivate::UserLevel;
    } else if (element.attribute(QStringLiteral("newline")).toLower() == QLatin1String("true")) {
        window->insertToolBarBreak(this);
    }

    if (element.hasAttribute(QStringLiteral("iconSize"))) {
        bool ok = false;
        const int size = element.attribute(QStringLiteral("iconSize")).trimmed().toInt(&ok);
        if (ok && size != -1) {
            d->setIconSizeAtLevel(size, level);
        }
    }

    const QString iconText = element.attribute(QStringLiteral("iconText"));
    if (!iconText.isEmpty()) {
        d->setStyleAtLevel(HalvoPrivate::toolButtonStyleFromString(iconText), level);
    }

    const bool hidden = element.attribute(QStringLiteral("hidden")).toLower() == QLatin1String("true");
    const QString position = element.attribute(QStringLiteral("position")).toLower();
    if (!position.isEmpty() && position != QLatin1String("none")) {
        window->addToolBar(areaFromString(position), this);
    }

    setVisible(!hidden);
    d->applyCurrentSettings();
}

/*!
    Writes the toolbar's position, visibility and the icon size and button
    style that differ from the reference into \a element, marked as a saved
    state, for the next build.
*/
void VelToolBar::saveState(QDomElement &element) const
{
    element.setAttribute(QStringLiteral("tempXml"), QStringLiteral("true"));
    element.setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));
    const VelMainWindow *window = mainWindow();
    element.setAttribute(QStringLiteral("position"),
                         window ? areaToString(window->toolBarArea(this)) : QStringLiteral("none"));
    element.setAttribute(QStringLiteral("hidden"), isHidden() ? QStringLiteral("true") : QStringLiteral("false"));

    const int currentSize = iconSize().width();
    if (currentSize == d->referenceIconSize()) {
        element.removeAttribute(QStringLiteral("iconSize"));
    } else {
        element.setAttribute(QStringLiteral("iconSize"), currentSize);
    }
    if (toolButtonStyle() == d->referenceStyle()) {
        element.removeAttribute(QStringLiteral("iconText"));
    } else {
        element.setAttribute(QStringLiteral("iconText"), HalvoPrivate::toolButtonStyleToString(toolButtonStyle()));
    }

    if (d->iconSizeLevels[VelToolBarPrivate::DocumentLevel] != -1) {
        element.setAttribute(QStringLiteral("iconSizeDefault"), d->iconSizeLevels[VelToolBarPrivate::DocumentLevel]);
    }
    if (d->buttonStyleLevels[VelToolBarPrivate::DocumentLevel] != -1) {
        element.setAttribute(QStringLiteral("toolButtonStyleDefault"),
                             HalvoPrivate::toolButtonStyleToString(d->buttonStyleLevels[VelToolBarPrivate::DocumentLevel]));
    }
}

/*!
    Returns whether toolbar buttons may be dragged between and onto toolbars
    in all windows.
*/
bool VelToolBar::toolBarsEditable()
{
    return VelToolBarPrivate::s_toolBarsEditable;
}

/*!
    Sets whether toolbar buttons may be dragged, in all windows, to
    \a editable; the toolbar editor turns it on while it is open.
*/
void VelToolBar::setToolBarsEditable(bool editable)
{
    VelToolBarPrivate::s_toolBarsEditable = editable;
}

/*!
    Returns whether the toolbars of all windows are locked in place.
*/
bool VelToolBar::toolBarsLocked()
{
    return VelToolBarPrivate::s_toolBarsLocked;
}

/*!
    Locks (\a locked true) or unlocks the toolbars of all windows in place.
*/
void VelToolBar::setToolBarsLocked(bool locked)
{
    if (VelToolBarPrivate::s_toolBarsLocked == locked) {
        return;
    }
    VelToolBarPrivate::s_toolBarsLocked = locked;
    const QList<VelMainWindow *> windows = VelMainWindow::memberList();
    for (VelMainWindow *window : windows) {
        const QList<VelToolBar *> bars = window->findChildren<VelToolBar *>();
        for (VelToolBar *bar : bars) {
            if (bar->d->movableWhenUnlocked) {
                bar->setMovable(!locked);
            }
        }
    }
}

/*!
    Kept for compatibility; does nothing: toolbars follow desktop changes of
    their own accord.
*/
void VelToolBar::emitToolbarStyleChanged()
{
}

/*!
    Keeps the toolbar fixed when it becomes \a movable but the administrator
    forbids moving toolbars ("movable_toolbars").
*/
void VelToolBar::slotMovableChanged(bool movable)
{
    if (movable && !VelAuthorized::authorize("movable_toolbars")) {
        setMovable(false);
    }
}

void VelToolBar::slotAppearanceChanged()
{
    d->readDefaults();
    d->applyCurrentSettings();
}

/*!
    \reimp

    Follows the widgets of added and removed actions (\a event) and keeps the
    separators right.
*/
void VelToolBar::actionEvent(QActionEvent *event)
{
    if (event->type() == QEvent::ActionRemoved) {
        if (QWidget *widget = widgetForAction(event->action())) {
            d->unwatchActionWidget(widget);
        }
    }

    QToolBar::actionEvent(event);

    if (event->type() == QEvent::ActionAdded) {
        if (QWidget *widget = widgetForAction(event->action())) {
            d->watchActionWidget(widget);
        }
    }
    d->updateSeparatorVisibility();
}

/*!
    \reimp

    Watches the toolbar's buttons (\a watched): a right click on a disabled
    button opens the context menu, and buttons can be dragged while toolbars
    are editable. \a event goes on to QToolBar otherwise.
*/
bool VelToolBar::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget) {
        return QToolBar::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ParentChange:
        if (!isAncestorOf(widget)) {
            setFilterOnWidgetTree(widget, this, false);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonPress && (mouse->buttons() & Qt::RightButton) && !widget->isEnabled()
            && widget->parentWidget() == this) {
            // Disabled buttons get no context menu events of their own.
            QCoreApplication::postEvent(this, new QContextMenuEvent(QContextMenuEvent::Mouse,
                                                                    widget->mapTo(this, mouse->position().toPoint()),
                                                                    mouse->globalPosition().toPoint()));
            break;
        }
        if (!VelToolBarPrivate::s_toolBarsEditable || !isAncestorOf(widget)) {
            break;
        }
        QMouseEvent mapped(event->type(), widget->mapTo(this, mouse->position()), mouse->scenePosition(),
                           mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                           mouse->pointingDevice());
        if (event->type() == QEvent::MouseButtonPress) {
            mousePressEvent(&mapped);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            mouseReleaseEvent(&mapped);
        } else {
            mouseMoveEvent(&mapped);
        }
        return true;
    }
    default:
        break;
    }
    return QToolBar::eventFilter(watched, event);
}
