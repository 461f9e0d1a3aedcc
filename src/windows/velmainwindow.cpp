#include "velmainwindow.h"
#include "layoutstate_p.h"
#include "toolbarplaceholder_p.h"
#include "velmainwindow_p.h"

#include "ornel_debug_p.h"
#include "quarlfallback_p.h"
#include "velaboutdata.h"
#include "veldockresizelistener_p.h"
#include "velhelpmenu.h"
#include "vellocalizedstring.h"
#include "velmwsessionmanager_p.h"
#include "velsharedconfig.h"
#include "velstandardshortcut.h"
#include "veltoolbar.h"
#include "veltooltiphelper.h"
#include "velwindowconfig.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

/*!
    \class VelMainWindow
    \brief A main window that keeps its size, layout and bars between runs.

    The window stores its size and position, the dock and toolbar layout, the
    visibility of menu bar and status bar and each toolbar's appearance in
    configuration groups. With setAutoSaveSettings() it applies the stored
    settings at once and saves them again whenever they change:

    \code
    toolbar moved ──► DockResizeListener ──► settings timer (500 ms, restarted)
    toolbar style ──► setSettingsDirty() ──────────────► saveAutoSaveSettings()
    window resized ─► size timer (500 ms, restarted) ──► size into state config
    close ──────────► pending saves run at once
    \endcode

    Size, position and the dock layout ("State") go to the state
    configuration, the rest to the group given. Windows name themselves
    uniquely when first polished and take part in session management.
*/

/*!
    \variable VelMainWindow::d
    \brief the window's private object.

    Derived windows pass a derived private object to the protected
    constructor and reach it with Q_DECLARE_PRIVATE_D(VelMainWindow::d, Derived).
*/

/*!
    \property VelMainWindow::autoSaveGroup
    \brief the name of the group the window saves its settings in; empty
    while it does not save them by itself.

    \sa autoSaveConfigGroup()
*/

/*!
    \property VelMainWindow::autoSaveSettings
    \brief whether the window saves its settings by itself whenever they
    change.

    \sa setAutoSaveSettings(), resetAutoSaveSettings()
*/

/*!
    \property VelMainWindow::hasMenuBar
    \brief whether the window has a menu bar of its own.
*/

namespace
{
QList<VelMainWindow *> &windowList()
{
    static QList<VelMainWindow *> list;
    return list;
}

const QString enabledText()
{
    return QStringLiteral("Enabled");
}

const QString disabledText()
{
    return QStringLiteral("Disabled");
}

QStatusBar *directStatusBar(const QMainWindow *window)
{
    return window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
}

QMenuBar *directMenuBar(const QMainWindow *window)
{
    QMenuBar *bar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    return bar && !bar->isNativeMenuBar() ? bar : nullptr;
}

// A bar that is hidden, or whose entry has a system default, is written; a
// visible one otherwise leaves no entry.
void saveBarVisibility(QWidget *bar, VelConfigGroup &cg, const char *key)
{
    const QString name = QLatin1String(key);
    if (bar->isHidden() || cg.hasDefault(name)) {
        cg.writeEntry(name, bar->isHidden() ? disabledText() : enabledText(), VelConfigGroup::Persistent);
    } else {
        cg.revertToDefault(name, VelConfigGroup::WriteConfigFlags());
    }
}

QString toolBarGroupName(const VelToolBar *toolBar, int number)
{
    if (toolBar->objectName().isEmpty()) {
        return QStringLiteral("Toolbar%1").arg(number);
    }
    return QLatin1String("Toolbar ") + toolBar->objectName();
}
}

QString HalvoPrivate::uniqueWindowName(const QString &name, const QWidget *window)
{
    QString base;
    QString candidate;
    bool reuseNumber = false;
    const int hash = name.lastIndexOf(u'#');
    if (name.isEmpty()) {
        base = QStringLiteral("MainWindow#");
        candidate = base + u'1';
    } else if (name.endsWith(u'#')) {
        base = name;
        candidate = name + u'1';
    } else if (hash > 0 && hash < name.size() - 1
               && std::all_of(name.cbegin() + hash + 1, name.cend(), [](QChar c) { return c.isDigit(); })) {
        candidate = name;
        reuseNumber = true;
    } else {
        base = name;
        candidate = name;
    }

    const QList<QWidget *> topLevels = QApplication::topLevelWidgets();
    auto taken = [&](const QString &wanted) {
        return std::any_of(topLevels.cbegin(), topLevels.cend(), [&](const QWidget *widget) {
            return widget != window && widget->objectName() == wanted;
        });
    };
    int counter = 1;
    while (taken(candidate)) {
        if (reuseNumber) {
            // Viewer#2 taken: count again from Viewer#1.
            base = name.left(name.size() - 1);
            counter = 0;
            reuseNumber = false;
        }
        ++counter;
        candidate = base + QString::number(counter);
    }
    return candidate;
}

QString HalvoPrivate::windowDbusName(const QString &applicationName, const QString &objectName)
{
    QString path = u'/' + applicationName + u'/' + QString(objectName).replace(u'/', u'_');
    for (QChar &c : path) {
        const char low = char(c.unicode() & 0xff);
        const bool allowed = (low >= 'a' && low <= 'z') || (low >= 'A' && low <= 'Z') || (low >= '0' && low <= '9')
            || low == '/' || low == '_';
        if (!allowed) {
            c = u'_';
        }
    }
    return path;
}

VelMainWindowPrivate::VelMainWindowPrivate() = default;

VelMainWindowPrivate::~VelMainWindowPrivate() = default;

QString VelMainWindowPrivate::settingsTimerName()
{
    return QStringLiteral("_vel_settingsSaveTimer");
}

QString VelMainWindowPrivate::sizeTimerName()
{
    return QStringLiteral("_vel_sizeSaveTimer");
}

void VelMainWindowPrivate::init(VelMainWindow *window)
{
    q = window;
    q->setAnimated(q->style()->styleHint(QStyle::SH_Widget_Animate, nullptr, q) != 0);
    q->setAttribute(Qt::WA_DeleteOnClose);

    HalvoPrivate::VelMWSessionManager::ensureInstance();
    windowList().append(q);

    HalvoPrivate::useQuarlAsFallbackIcons();

    VelAboutData aboutData = VelAboutData::applicationData();
    if (aboutData.translators().isEmpty()) {
        // From the application's own catalog: it names who translated the application.
        aboutData.setTranslator(veli18ndc(nullptr, "NAME OF TRANSLATORS", "Your names").toString(),
                                veli18ndc(nullptr, "EMAIL OF TRANSLATORS", "Your emails").toString());
        VelAboutData::setApplicationData(aboutData);
    }

    resizeListener = new HalvoPrivate::DockResizeListener(q);
    // Qt keeps an event filter installed once, however many windows ask.
    QCoreApplication::instance()->installEventFilter(VelToolTipHelper::instance());
}

void VelMainWindowPrivate::polish()
{
    const QString name = HalvoPrivate::uniqueWindowName(q->objectName(), q);
    q->setObjectName(name);
    if (q->isWindow()) {
        q->winId();
        q->setWindowRole(name);
    }
    dbusName = HalvoPrivate::windowDbusName(QCoreApplication::applicationName(), name);
}

// Both saves wait for 500 ms without further changes, so a burst of changes
// is written once.
template<typename Slot>
static QTimer *coalescingSaveTimer(QTimer *&timer, VelMainWindow *window, const QString &name, Slot slot)
{
    if (!timer) {
        timer = new QTimer(window);
        timer->setObjectName(name);
        timer->setInterval(500);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, window, slot);
    }
    return timer;
}

QTimer *VelMainWindowPrivate::settingsTimer()
{
    return coalescingSaveTimer(settingsSaveTimer, q, settingsTimerName(), &VelMainWindow::saveAutoSaveSettings);
}

QTimer *VelMainWindowPrivate::sizeTimer()
{
    return coalescingSaveTimer(sizeSaveTimer, q, sizeTimerName(), &VelMainWindow::_vel_slotSaveAutoSaveSize);
}

bool VelMainWindowPrivate::flushPendingSaves()
{
    if (settingsSaveTimer && settingsSaveTimer->isActive()) {
        settingsSaveTimer->stop();
        q->saveAutoSaveSettings();
    }
    if (sizeSaveTimer && sizeSaveTimer->isActive()) {
        sizeSaveTimer->stop();
        q->_vel_slotSaveAutoSaveSize();
        return true;
    }
    return false;
}

VelConfigGroup &VelMainWindowPrivate::ensureStateGroup()
{
    if (!stateConfigGroup.isValid()) {
        stateConfigGroup = VelSharedConfig::openStateConfig()->group(QStringLiteral("MainWindow"));
    }
    return stateConfigGroup;
}

void VelMainWindowPrivate::setSettingsDirty(CallCompression compression)
{
    if (!dirtyTrackingOn) {
        return;
    }
    settingsDirty = true;
    if (!autoSaveSettings) {
        return;
    }
    if (compression == CompressCalls) {
        settingsTimer()->start();
    } else {
        q->saveAutoSaveSettings();
    }
}

void VelMainWindowPrivate::watchChild(QObject *child)
{
    if (auto *dock = qobject_cast<QDockWidget *>(child)) {
        if (!dockConnections.contains(dock)) {
            dockConnections.insert(dock,
                                   {QObject::connect(dock, &QDockWidget::dockLocationChanged, q,
                                                     &VelMainWindow::setSettingsDirty),
                                    QObject::connect(dock, &QDockWidget::topLevelChanged, q,
                                                     &VelMainWindow::setSettingsDirty)});
        }
    } else if (!qobject_cast<VelToolBar *>(child) && !qobject_cast<QMenuBar *>(child)) {
        return;
    }
    if (resizeListener) {
        child->installEventFilter(resizeListener);
    }
}

void VelMainWindowPrivate::unwatchChild(QObject *child)
{
    // The child may be half destroyed already: only its QObject part is used.
    const QList<QMetaObject::Connection> connections = dockConnections.take(child);
    for (const QMetaObject::Connection &connection : connections) {
        QObject::disconnect(connection);
    }
    if (resizeListener) {
        child->removeEventFilter(resizeListener);
    }
}

HalvoPrivate::DockResizeListener::DockResizeListener(VelMainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

HalvoPrivate::DockResizeListener::~DockResizeListener() = default;

bool HalvoPrivate::DockResizeListener::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        m_window->d->setSettingsDirty(VelMainWindowPrivate::CompressCalls);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

/*!
    Creates a main window with the \a parent and window \a flags of
    QMainWindow. The window deletes itself when closed, lists itself in
    memberList() and takes part in session management.
*/
VelMainWindow::VelMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : VelMainWindow(*new VelMainWindowPrivate, parent, flags)
{
}

/*!
    Creates the window with the private object \a dd of a derived window,
    which it owns; \a parent and \a flags as for QMainWindow.
*/
VelMainWindow::VelMainWindow(VelMainWindowPrivate &dd, QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , d(&dd)
{
    d->init(this);
}

/*!
    Destroys the window. Saves still waiting on their timers are made first.
*/
VelMainWindow::~VelMainWindow()
{
    // A window deleted without being closed still keeps what it was about to save.
    if (d->flushPendingSaves()) {
        d->ensureStateGroup().sync();
    }
    windowList().removeOne(this);
    delete d->resizeListener;
    // Children outlive this part of the window: their signals must not reach it.
    const QList<QObject *> descendants = findChildren<QObject *>();
    for (QObject *descendant : descendants) {
        disconnect(descendant, nullptr, this, nullptr);
    }
}

/*!
    Returns every main window of the application, oldest first.
*/
QList<VelMainWindow *> VelMainWindow::memberList()
{
    return windowList();
}

/*!
    Returns whether the window has a menu bar of its own.
*/
bool VelMainWindow::hasMenuBar() const
{
    return findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

/*!
    Returns the window's toolbar named \a name ("mainToolBar" when empty),
    creating it when there is none yet.
*/
VelToolBar *VelMainWindow::toolBar(const QString &name)
{
    const QString childName = name.isEmpty() ? QStringLiteral("mainToolBar") : name;
    if (VelToolBar *existing = findChild<VelToolBar *>(childName)) {
        return existing;
    }
    return new VelToolBar(childName, this, true);
}

/*!
    Returns the window's toolbars in the order they were made.
*/
QList<VelToolBar *> VelMainWindow::toolBars() const
{
    QList<VelToolBar *> bars;
    const QObjectList &kids = children();
    for (QObject *child : kids) {
        if (auto *bar = qobject_cast<VelToolBar *>(child)) {
            bars.append(bar);
        }
    }
    return bars;
}

/*!
    Makes the window apply its stored settings from the group
    \a configGroupName of the application's configuration now, and save them
    there by itself whenever they change. With \a withWindowSize, the window's
    size and position are kept as well.

    \sa resetAutoSaveSettings(), applyMainWindowSettings()
*/
void VelMainWindow::setAutoSaveSettings(const QString &configGroupName, bool withWindowSize)
{
    setAutoSaveSettings(VelSharedConfig::openConfig(QString(), VelConfig::FullConfig,
                                                    QStandardPaths::GenericConfigLocation)
                            ->group(configGroupName),
                        withWindowSize);
}

/*!
    \overload

    Applies and from now on saves the settings in \a group; \a withWindowSize
    as above.
*/
void VelMainWindow::setAutoSaveSettings(const VelConfigGroup &group, bool withWindowSize)
{
    d->autoSaveSettings = true;
    d->autoSaveGroup = group;
    d->autoSaveSize = withWindowSize;
    if (!withWindowSize && d->sizeSaveTimer) {
        d->sizeSaveTimer->stop();
    }
    applyMainWindowSettings(d->autoSaveGroup);
}

/*!
    Stops saving the settings by itself; a save already waiting is dropped.
*/
void VelMainWindow::resetAutoSaveSettings()
{
    d->autoSaveSettings = false;
    if (d->settingsSaveTimer) {
        d->settingsSaveTimer->stop();
    }
}

/*!
    Returns whether the window saves its settings by itself.
*/
bool VelMainWindow::autoSaveSettings() const
{
    return d->autoSaveSettings;
}

/*!
    Returns the name of the group the window saves its settings in, or an
    empty string.
*/
QString VelMainWindow::autoSaveGroup() const
{
    return d->autoSaveSettings ? d->autoSaveGroup.name() : QString();
}

/*!
    Returns the group the window saves its settings in, or an invalid group
    while it does not save them by itself.
*/
VelConfigGroup VelMainWindow::autoSaveConfigGroup() const
{
    return d->autoSaveSettings ? d->autoSaveGroup : VelConfigGroup();
}

/*!
    Makes the group \a stateGroupName of the application's state
    configuration the one that keeps the window's size, position and layout.
*/
void VelMainWindow::setStateConfigGroup(const QString &stateGroupName)
{
    d->stateConfigGroup = VelSharedConfig::openStateConfig()->group(stateGroupName);
}

/*!
    Returns the group that keeps the window's size, position and layout.
*/
VelConfigGroup VelMainWindow::stateConfigGroup() const
{
    return d->ensureStateGroup();
}

/*!
    Writes the window's settings: the visibility of menu bar and status bar,
    whether toolbars are locked and each toolbar's appearance into \a cg; the
    size, position and the layout of docks and toolbars into the state group.

    \sa applyMainWindowSettings()
*/
void VelMainWindow::saveMainWindowSettings(VelConfigGroup &cg)
{
    VelConfigGroup &state = d->ensureStateGroup();
    if (d->autoSaveSize) {
        if (isWindow()) {
            winId();
        }
        if (const QWindow *window = windowHandle()) {
            VelWindowConfig::saveWindowSize(window, state, VelConfigGroup::Persistent);
            VelWindowConfig::saveWindowPosition(window, state, VelConfigGroup::Persistent);
        }
    }

    HalvoPrivate::writeLayoutState(state, saveState(0));
    state.writeEntry(QStringLiteral("ToolBarsInState"), HalvoPrivate::layoutToolBarNames(this),
                     VelConfigGroup::Persistent);

    if (QStatusBar *bar = directStatusBar(this)) {
        saveBarVisibility(bar, cg, "StatusBar");
    }
    if (QMenuBar *bar = directMenuBar(this)) {
        saveBarVisibility(bar, cg, "MenuBar");
    }

    if (!d->autoSaveSettings || cg.name() == d->autoSaveGroup.name()) {
        // Locked is the default: an unlocked layout must be written to survive the next start.
        const QString key = QStringLiteral("ToolBarsMovable");
        if (cg.hasDefault(key) || !VelToolBar::toolBarsLocked()) {
            cg.writeEntry(key, VelToolBar::toolBarsLocked() ? disabledText() : enabledText(),
                          VelConfigGroup::Persistent);
        } else {
            cg.revertToDefault(key, VelConfigGroup::WriteConfigFlags());
        }
    }

    int number = 1;
    const QList<VelToolBar *> bars = toolBars();
    for (VelToolBar *bar : bars) {
        VelConfigGroup toolBarGroup = cg.group(toolBarGroupName(bar, number));
        bar->saveSettings(toolBarGroup);
        ++number;
    }
}

/*!
    Applies the settings saveMainWindowSettings() wrote to \a configGroup and
    the state group: size, position, layout, bars and toolbars. Applying them
    does not mark the settings dirty. The layout an older version kept in
    \a configGroup moves to the state group on the way.
*/
void VelMainWindow::applyMainWindowSettings(const VelConfigGroup &configGroup)
{
    VelConfigGroup cg = configGroup;
    if (cg.hasKey(QStringLiteral("State"))) {
        // Older configurations kept the layout with the other settings. The
        // state group is made for it now: left behind, the old layout would
        // overwrite the current one at a later apply.
        cg.moveValuesTo(HalvoPrivate::layoutStateKeys(), d->ensureStateGroup(), VelConfigGroup::Persistent);
    }

    const QPointer<QWidget> focusedWidget = QApplication::focusWidget();
    const bool oldDirtyTracking = d->dirtyTrackingOn;
    d->dirtyTrackingOn = false;

    VelConfigGroup &state = d->ensureStateGroup();

    if (!d->storedSizeApplied && isWindow()) {
        winId();
        QWindow *window = windowHandle();
        window->setWidth(width());
        window->setHeight(height());
        VelWindowConfig::restoreWindowSize(window, state);
        // A default size chosen for a larger screen, or a lower scale factor, must still fit.
        QSize size = window->size();
        if (const QScreen *screen = window->screen()) {
            size = size.boundedTo(screen->availableSize());
        }
        resize(size);
        d->storedSizeApplied = true;

        const VelConfigGroup general = VelSharedConfig::openConfig()->group(QStringLiteral("General"));
        const QString restoreKey = QStringLiteral("RestorePositionForNextInstance");
        if (general.readEntry(QStringLiteral("AllowHalvoAppsToRememberWindowPositions"), true)
            && state.readEntry(restoreKey, true)) {
            VelWindowConfig::restoreWindowPosition(window, state);
            // Another instance opened while this one runs must not land on the same spot.
            state.writeEntry(restoreKey, false, VelConfigGroup::Persistent);
            state.sync();
        }
    }

    if (QStatusBar *bar = directStatusBar(this)) {
        bar->setVisible(cg.readEntry(QStringLiteral("StatusBar"), enabledText()) != disabledText());
    }
    if (QMenuBar *bar = directMenuBar(this)) {
        bar->setVisible(cg.readEntry(QStringLiteral("MenuBar"), enabledText()) != disabledText());
    }

    if (!d->autoSaveSettings || cg.name() == d->autoSaveGroup.name()) {
        VelToolBar::setToolBarsLocked(cg.readEntry(QStringLiteral("ToolBarsMovable"), disabledText()) == disabledText());
    }

    int number = 1;
    const QList<VelToolBar *> bars = toolBars();
    for (VelToolBar *bar : bars) {
        bar->applySettings(cg.group(toolBarGroupName(bar, number)));
        ++number;
    }

    const QByteArray layout =
        state.hasKey(QStringLiteral("State")) ? HalvoPrivate::storedLayoutState(state) : QByteArray();
    if (!layout.isEmpty()) {
        // Toolbars of components not plugged yet keep their place for when they are.
        HalvoPrivate::holdToolBarPlaces(this, state.readEntry(QStringLiteral("ToolBarsInState"), QStringList()));
        const HalvoPrivate::LayoutRestoreMark mark(state, layout);
        restoreState(layout, 0);
    }

    if (focusedWidget) {
        focusedWidget->setFocus(Qt::OtherFocusReason);
    }

    d->settingsDirty = false;
    d->dirtyTrackingOn = oldDirtyTracking;
}

/*!
    Saves the settings into the auto-save group now and clears the dirty mark.

    \sa setSettingsDirty()
*/
void VelMainWindow::saveAutoSaveSettings()
{
    if (!d->autoSaveGroup.isValid()) {
        return;
    }
    qCDebug(ORNEL_LOG) << "Saving the settings of" << objectName() << "into the group" << d->autoSaveGroup.name();
    saveMainWindowSettings(d->autoSaveGroup);
    d->autoSaveGroup.sync();
    d->ensureStateGroup().sync();
    d->settingsDirty = false;
}

void VelMainWindow::_vel_slotSettingsChanged(int)
{
    setAnimated(style()->styleHint(QStyle::SH_Widget_Animate, nullptr, this) != 0);
}

void VelMainWindow::_vel_slotSaveAutoSaveSize()
{
    if (!d->autoSaveGroup.isValid()) {
        return;
    }
    if (const QWindow *window = windowHandle()) {
        VelWindowConfig::saveWindowSize(window, d->ensureStateGroup(), VelConfigGroup::Persistent);
    }
}

void VelMainWindow::_vel_slotSaveAutoSavePosition()
{
    if (!d->autoSaveGroup.isValid()) {
        return;
    }
    if (const QWindow *window = windowHandle()) {
        VelWindowConfig::saveWindowPosition(window, d->ensureStateGroup(), VelConfigGroup::Persistent);
    }
}

/*!
    Returns the window's object path: "/" + application name + "/" + the
    window's object name, reduced to the characters an object path allows.
*/
QString VelMainWindow::dbusName() const
{
    return d->dbusName;
}

/*!
    Returns whether settings changed since they were last saved.
*/
bool VelMainWindow::settingsDirty() const
{
    return d->settingsDirty;
}

/*!
    Marks the settings as changed. A window that saves by itself saves them
    500 ms after the last such mark.
*/
void VelMainWindow::setSettingsDirty()
{
    d->setSettingsDirty(VelMainWindowPrivate::NoCompressCalls);
}

/*!
    Sets the window title to \a caption.
*/
void VelMainWindow::setCaption(const QString &caption)
{
    setPlainCaption(caption);
}

/*!
    \overload

    Sets the window title to \a caption with the " [*]" placeholder that shows
    whether the document is \a modified, unless the caption has one already.
*/
void VelMainWindow::setCaption(const QString &caption, bool modified)
{
    QString title = caption;
    if (!title.contains(QLatin1String("[*]")) && !title.isEmpty()) {
        title += QLatin1String(" [*]");
    }
    setPlainCaption(title);
    setWindowModified(modified);
}

/*!
    Sets the window title to \a caption exactly as given.
*/
void VelMainWindow::setPlainCaption(const QString &caption)
{
    setWindowTitle(caption);
}

/*!
    Opens the application's handbook, as the Help key does.
*/
void VelMainWindow::appHelpActivated()
{
    if (!d->windowHelpMenu) {
        d->windowHelpMenu = new VelHelpMenu(this, QString(), true);
    }
    d->windowHelpMenu->appHelpActivated();
}

/*!
    \reimp

    Names the window when it is polished, follows its docks and toolbars and
    its size to save them, and handles \a event as QMainWindow does.
*/
bool VelMainWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        d->polish();
        break;
    case QEvent::ChildPolished:
        d->watchChild(static_cast<QChildEvent *>(event)->child());
        break;
    case QEvent::ChildRemoved:
        d->unwatchChild(static_cast<QChildEvent *>(event)->child());
        break;
    case QEvent::Resize:
        if (d->autoSaveSize) {
            d->sizeTimer()->start();
        }
        break;
    case QEvent::StyleChange:
        _vel_slotSettingsChanged(0);
        break;
    default:
        break;
    }
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::WindowTitleChange:
    case QEvent::ModifiedChange:
    case QEvent::Show:
        // An unmodified window drops the " [*]" of its caption but keeps
        // the blank, and the window system puts its own " — " after it.
        if (QWindow *window = windowHandle()) {
            const QString shown = window->title();
            if (shown != shown.trimmed()) {
                window->setTitle(shown.trimmed());
            }
        }
        break;
    default:
        break;
    }
    return handled;
}

/*!
    \reimp

    The standard context-menu key opens the context menu of the focus widget;
    any other key in \a event goes to QMainWindow.
*/
void VelMainWindow::keyPressEvent(QKeyEvent *event)
{
    const QKeySequence pressed(event->keyCombination());
    if (VelStandardShortcut::openContextMenu().contains(pressed)) {
        if (QWidget *widget = QApplication::focusWidget()) {
            const QPoint centre(widget->width() / 2, widget->height() / 2);
            QCoreApplication::postEvent(widget,
                                        new QContextMenuEvent(QContextMenuEvent::Keyboard, centre,
                                                              widget->mapToGlobal(centre)));
            return;
        }
        if (QObject *object = QGuiApplication::focusObject()) {
            const QPoint cursor = QCursor::pos();
            QCoreApplication::postEvent(object,
                                        new QContextMenuEvent(QContextMenuEvent::Keyboard, mapFromGlobal(cursor), cursor));
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

/*!
    \reimp

    Saves what is waiting and the window's position, then accepts \a event
    only when queryClose() agrees.
*/
void VelMainWindow::closeEvent(QCloseEvent *event)
{
    if (d->closeAcceptedAtOnce) {
        event->accept();
        return;
    }

    d->flushPendingSaves();
    if (d->autoSaveGroup.isValid()) {
        d->ensureStateGroup().deleteEntry(QStringLiteral("RestorePositionForNextInstance"), VelConfigGroup::Persistent);
    }
    _vel_slotSaveAutoSavePosition();
    if (d->autoSaveGroup.isValid()) {
        // What close just wrote must reach the disk even if the process ends abruptly.
        d->ensureStateGroup().sync();
    }

    if (!queryClose()) {
        event->ignore();
        return;
    }
    d->dirtyTrackingOn = false;
    d->autoSaveSettings = false;
    event->accept();
    if (qGuiApp->isSavingSession()) {
        d->closeAcceptedAtOnce = true;
    }
}

/*!
    Asks whether the window may close; reimplement it to offer saving a
    modified document. Returns true.
*/
bool VelMainWindow::queryClose()
{
    return true;
}
