#include "velactioncollection.h"

#include "ornel_debug_p.h"
#include "ornel_shortcutentry_p.h"
#include "ornelactionproperties_p.h"
#include "ornelclient.h"
#include "orneldocument_p.h"
#include "ornelfactory.h"
#include "velactioncategory.h"
#include "velauthorized.h"
#include "velconfiggroup.h"
#include "velsharedconfig.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMetaMethod>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <utility>

/*!
    \class VelActionCollection
    \brief The registry of an application's or a component's named actions.

    Every action that a GUI description document places in a menu or a
    toolbar is registered here under the name the document uses. The
    collection keeps each action's default shortcuts and its
    shortcuts-configurable flag as dynamic properties on the action, stores
    the user's shortcuts (in a configuration group or, for a collection of a
    GUI client, in the client's local document), mirrors its actions onto
    associated widgets and re-broadcasts hover and trigger of any of its
    actions. All live collections are listed in allCollections().
*/

/*!
    \fn template<typename Receiver, typename Func, std::enable_if_t<!std::is_convertible_v<Func, const char *>, int> = 0> QAction *VelActionCollection::addAction(const QString &name, const Receiver *receiver, Func slot, Qt::ConnectionType type)

    \overload

    Creates a new action owned by the collection, adds it under \a name and
    connects its triggered() signal to \a slot of \a receiver (a member
    function or a functor) with the connection \a type.
*/

/*!
    \fn template<class ActionType> ActionType *VelActionCollection::add(const QString &name, const QObject *receiver, const char *member)

    Creates an action of type \a ActionType, owned by the collection, and
    adds it under \a name. When both \a receiver and \a member are given, the
    action's \c triggered(bool) signal is connected to that slot.

    \sa addAction()
*/

/*!
    \fn void VelActionCollection::actionTriggered(QAction *action)

    Emitted when \a action, any action of the collection, is triggered. The
    collection listens to its actions only once something is connected to
    this signal.
*/

/*!
    \fn void VelActionCollection::actionHovered(QAction *action)

    Emitted when the mouse hovers \a action, any action of the collection.
    The collection listens to its actions' hover only once something is
    connected to this signal.
*/

/*!
    \fn void VelActionCollection::changed()

    Emitted whenever an action is added to or taken out of the collection.
*/

/*!
    \fn void VelActionCollection::inserted(QAction *action)

    Emitted when \a action has been added to the collection.

    \sa changed()
*/

/*!
    \property VelActionCollection::configIsGlobal
    \brief whether the shortcuts are written to the global settings shared by
    all applications instead of the application's own configuration.

    \sa configGroup
*/

/*!
    \property VelActionCollection::configGroup
    \brief the configuration group readSettings() and writeSettings() use
    when they are given none; "Shortcuts" by default.

    \sa configIsGlobal
*/

namespace
{
const char s_defaultShortcutsProperty[] = "defaultShortcuts";
const char s_configurableProperty[] = "isShortcutConfigurable";

QList<VelActionCollection *> &collectionList()
{
    static QList<VelActionCollection *> collections;
    return collections;
}

bool isUnnamed(const QString &name)
{
    return name.startsWith(QLatin1String("unnamed-"));
}

QString portableText(const QList<QKeySequence> &shortcuts)
{
    return QKeySequence::listToString(shortcuts, QKeySequence::PortableText);
}

// Element by element, so that the order of primary and alternate counts.
bool sameAsDefault(QAction *action)
{
    return action->shortcuts() == VelActionCollection::defaultShortcuts(action);
}
} // namespace

class VelActionCollectionPrivate
{
public:
    explicit VelActionCollectionPrivate(VelActionCollection *qq)
        : q(qq)
        , configIsGlobal(false)
        , connectTriggered(false)
        , connectHovered(false)
    {
    }

    // Removes the action from the index, the list and the categories; true
    // when it was listed. The action pointer is only compared, so this also
    // works on an action that is being destroyed.
    bool unlistAction(QAction *action);
    // Removes the index entries of an action whose name may no longer be its key.
    void eraseIndexEntry(const QAction *action);
    void actionDestroyed(QAction *action);
    enum class DocumentWrite { NoDocument, Written, Failed };
    DocumentWrite writeToClientDocument() const;
    // Removes what a save without a readable document left in the
    // configuration group, so that it does not hide the document's entries.
    void dropFallbackEntries() const;
    VelConfigGroup defaultGroup() const;
    // The registered names with their actions, in the order of the names, so
    // that settings and documents are written in a stable order.
    QList<std::pair<QString, QAction *>> namedActionsInOrder() const;

    QString componentName;
    QString componentDisplayName;
    // Looked up on every merge; the order of registration is kept by actions.
    QHash<QString, QAction *> actionByName;
    // The name each listed action is indexed under: tells membership and
    // finds the index entry without searching.
    QHash<const QAction *, QString> nameOfAction;
    QList<QAction *> actions;
    VelActionCollection *const q;
    const OrnelClient *parentGUIClient = nullptr;
    QString configGroup = QStringLiteral("Shortcuts");
    bool configIsGlobal : 1;
    bool connectTriggered : 1;
    bool connectHovered : 1;
    QList<QWidget *> associatedWidgets;
    // Kept by the categories themselves: searching the children instead
    // would walk into objects that are being destroyed.
    QList<VelActionCategory *> categories;
};

void VelActionCollectionPrivate::eraseIndexEntry(const QAction *action)
{
    const auto name = nameOfAction.find(action);
    if (name == nameOfAction.end()) {
        return;
    }
    const auto byName = actionByName.find(name.value());
    if (byName != actionByName.end() && byName.value() == action) {
        actionByName.erase(byName);
    }
    nameOfAction.erase(name);
}

bool VelActionCollectionPrivate::unlistAction(QAction *action)
{
    const qsizetype index = actions.indexOf(action);
    if (index < 0) {
        return false;
    }
    actions.removeAt(index);

    // The object name may have changed since registration: the entry is
    // found under the name it was indexed by, so that no dangling pointer
    // stays in the index.
    eraseIndexEntry(action);

    for (VelActionCategory *category : std::as_const(categories)) {
        category->unlistAction(action);
    }
    return true;
}

void VelActionCollectionPrivate::actionDestroyed(QAction *action)
{
    if (unlistAction(action)) {
        Q_EMIT q->changed();
    }
}

QList<std::pair<QString, QAction *>> VelActionCollectionPrivate::namedActionsInOrder() const
{
    QList<std::pair<QString, QAction *>> result;
    result.reserve(actionByName.size());
    for (auto it = actionByName.cbegin(); it != actionByName.cend(); ++it) {
        result.append({it.key(), it.value()});
    }
    std::sort(result.begin(), result.end(), [](const auto &a, const auto &b) {
        return a.first < b.first;
    });
    return result;
}

VelConfigGroup VelActionCollectionPrivate::defaultGroup() const
{
    return VelConfigGroup(VelSharedConfig::openConfig(), configGroup);
}

VelActionCollectionPrivate::DocumentWrite VelActionCollectionPrivate::writeToClientDocument() const
{
    if (!HalvoPrivate::keepsShortcutsInDocument(parentGUIClient)) {
        return DocumentWrite::NoDocument;
    }
    const QString xmlFile = parentGUIClient->xmlFile();
    qCDebug(ORNEL_LOG).noquote().nospace() << "xmlFile=" << xmlFile;

    // The user's copy holds their other changes (toolbars, button texts);
    // starting from the installed file would throw those away.
    QDomDocument doc;
    if (!parentGUIClient->readDocumentForChange(&doc)) {
        // Saving would put an empty local copy in front of the installed
        // document and wipe the whole GUI on the next load.
        qCWarning(ORNEL_LOG) << "Cannot write shortcuts into" << xmlFile
                             << "as it cannot be read; using the configuration instead";
        return DocumentWrite::NoDocument;
    }

    QDomElement properties = OrnelFactory::actionPropertiesElement(doc);

    for (const auto &[name, action] : namedActionsInOrder()) {
        if (!action) {
            continue;
        }
        if (isUnnamed(name)) {
            qCCritical(ORNEL_LOG).noquote().nospace()
                << "Skipped writing shortcut for action " << name << "(" << action->text() << ")!";
            continue;
        }

        const bool same = sameAsDefault(action);
        qCDebug(ORNEL_LOG).noquote().nospace()
            << "name = " << name << " shortcut = " << portableText(action->shortcuts())
            << " def = " << portableText(VelActionCollection::defaultShortcuts(action));

        QDomElement act = OrnelFactory::findActionByName(properties, name, !same);
        if (act.isNull()) {
            continue;
        }
        if (same) {
            act.removeAttribute(QStringLiteral("shortcut"));
            if (act.attributes().count() == 1) {
                properties.removeChild(act);
            }
        } else {
            act.setAttribute(QStringLiteral("shortcut"), portableText(action->shortcuts()));
        }
    }

    if (!OrnelFactory::saveConfigFile(doc, parentGUIClient->localXMLFile(), q->componentName())) {
        return DocumentWrite::Failed;
    }
    // The next merge has to read the files again.
    const_cast<OrnelClient *>(parentGUIClient)->setOrnelBuildDocument(QDomDocument());
    return DocumentWrite::Written;
}

void VelActionCollectionPrivate::dropFallbackEntries() const
{
    VelConfigGroup group = defaultGroup();
    if (!group.exists()) {
        return;
    }
    VelConfigGroup::WriteConfigFlags flags = VelConfigGroup::Persistent;
    if (configIsGlobal) {
        flags |= VelConfigGroup::Global;
    }
    bool dropped = false;
    for (const auto &entry : namedActionsInOrder()) {
        if (group.hasKey(entry.first)) {
            group.deleteEntry(entry.first, flags);
            dropped = true;
        }
    }
    if (dropped) {
        group.sync();
    }
}

/*!
    Creates an empty collection with the QObject \a parent for the component
    \a componentName (the application's name when empty).
*/
VelActionCollection::VelActionCollection(QObject *parent, const QString &componentName)
    : QObject(parent)
    , d(new VelActionCollectionPrivate(this))
{
    qRegisterMetaType<QList<QKeySequence>>();
    collectionList().append(this);
    setComponentName(componentName);
}

VelActionCollection::VelActionCollection(const OrnelClient *parent)
    : QObject(nullptr)
    , d(new VelActionCollectionPrivate(this))
{
    qRegisterMetaType<QList<QKeySequence>>();
    collectionList().append(this);
    d->parentGUIClient = parent;
    d->componentName = parent->componentName();
}

/*!
    Destroys the collection and, with it, the actions that are its children.
*/
VelActionCollection::~VelActionCollection()
{
    collectionList().removeAll(this);
    // Our actions die after this object's connections are gone, so none of
    // their destroyed signals reaches the collection any more.
}

/*!
    Returns every collection alive in the process, oldest first.
*/
const QList<VelActionCollection *> &VelActionCollection::allCollections()
{
    return collectionList();
}

/*!
    Deletes every action of the collection.
*/
void VelActionCollection::clear()
{
    d->actionByName.clear();
    // Each deletion unlists the action through the destroyed handler, also
    // listed actions that die with it (its children), so never work on a copy.
    while (!d->actions.isEmpty()) {
        QAction *action = d->actions.first();
        delete action;
        d->actions.removeAll(action);
    }
}

/*!
    Returns the action registered under \a name, or \nullptr.
*/
QAction *VelActionCollection::action(const QString &name) const
{
    if (name.isEmpty()) {
        return nullptr;
    }
    return d->actionByName.value(name, nullptr);
}

/*!
    \overload

    Returns the action at \a index in the order of adding, or \nullptr when
    \a index is out of range.
*/
QAction *VelActionCollection::action(int index) const
{
    return d->actions.value(index, nullptr);
}

/*!
    Returns the number of actions in the collection.
*/
int VelActionCollection::count() const
{
    return int(d->actions.count());
}

/*!
    Returns whether the collection holds no action.
*/
bool VelActionCollection::isEmpty() const
{
    return d->actions.isEmpty();
}

/*!
    Sets the name of the component the actions belong to to \a componentName;
    an empty name stands for the application's name. Actions added from now on
    carry it in their "componentName" property.

    \sa componentName()
*/
void VelActionCollection::setComponentName(const QString &componentName)
{
    d->componentName = componentName.isEmpty() ? QCoreApplication::applicationName() : componentName;
}

/*!
    Returns the name of the component the actions belong to.

    \sa setComponentName()
*/
QString VelActionCollection::componentName() const
{
    return d->componentName;
}

/*!
    Sets the translated name the shortcut dialogs show for the component to
    \a displayName.

    \sa componentDisplayName()
*/
void VelActionCollection::setComponentDisplayName(const QString &displayName)
{
    d->componentDisplayName = displayName;
}

/*!
    Returns the component's display name; when none was set, the
    application's display name, else its name.

    \sa setComponentDisplayName()
*/
QString VelActionCollection::componentDisplayName() const
{
    if (!d->componentDisplayName.isEmpty()) {
        return d->componentDisplayName;
    }
    if (!QGuiApplication::applicationDisplayName().isEmpty()) {
        return QGuiApplication::applicationDisplayName();
    }
    return QCoreApplication::applicationName();
}

/*!
    Returns the GUI client that owns this collection, or \nullptr for a
    collection made on its own.
*/
const OrnelClient *VelActionCollection::parentGUIClient() const
{
    return d->parentGUIClient;
}

/*!
    Returns the actions of the collection in the order they were added.
*/
QList<QAction *> VelActionCollection::actions() const
{
    return d->actions;
}

/*!
    Returns the actions that belong to no QActionGroup.

    \sa actionGroups()
*/
const QList<QAction *> VelActionCollection::actionsWithoutGroup() const
{
    QList<QAction *> result;
    for (QAction *action : std::as_const(d->actions)) {
        if (!action->actionGroup()) {
            result.append(action);
        }
    }
    return result;
}

/*!
    Returns the action groups the collection's actions belong to, each once.

    \sa actionsWithoutGroup()
*/
const QList<QActionGroup *> VelActionCollection::actionGroups() const
{
    QSet<QActionGroup *> groups;
    for (QAction *action : std::as_const(d->actions)) {
        if (action->actionGroup()) {
            groups.insert(action->actionGroup());
        }
    }
    return groups.values();
}

/*!
    Adds \a action under \a name and returns it; \nullptr for a null action.

    The name becomes the action's object name; with an empty \a name the
    action keeps its object name, and an action without any gets a made-up
    one. An action already registered under the name is taken out first (not
    deleted). An action the administrator forbids (VelAuthorized) is disabled,
    hidden and silenced. The action is added to the associated widgets and
    gets the "componentName" and "componentDisplayName" properties.

    \sa takeAction(), removeAction()
*/
QAction *VelActionCollection::addAction(const QString &name, QAction *action)
{
    if (!action) {
        return nullptr;
    }

    QString indexName = name;
    if (!name.isEmpty()) {
        const QString objectName = action->objectName();
        if (!objectName.isEmpty() && objectName != name) {
            qCDebug(ORNEL_LOG).noquote().nospace() << "Registering action " << objectName << " under new name " << name;
        }
        action->setObjectName(name);
    } else {
        indexName = action->objectName();
    }

    if (indexName.isEmpty()) {
        indexName = QString::asprintf("unnamed-%p", static_cast<void *>(action));
        action->setObjectName(indexName);
    }

    if (d->actionByName.value(indexName, nullptr) == action) {
        return action;
    }

    if (!VelAuthorized::authorizeAction(indexName)) {
        action->setEnabled(false);
        action->setVisible(false);
        action->blockSignals(true);
    }

    if (QAction *previous = d->actionByName.value(indexName, nullptr)) {
        takeAction(previous);
    }

    if (d->nameOfAction.contains(action)) {
        d->eraseIndexEntry(action);
        d->actions.removeAll(action);
        // Connected again below; twice would re-emit every trigger twice.
        action->disconnect(this);
    }

    d->actionByName.insert(indexName, action);
    d->nameOfAction.insert(action, indexName);
    d->actions.append(action);

    for (QWidget *widget : std::as_const(d->associatedWidgets)) {
        widget->addAction(action);
    }

    connect(action, &QObject::destroyed, this, [this, action] {
        d->actionDestroyed(action);
    });

    action->setProperty("componentName", d->componentName);
    action->setProperty("componentDisplayName", d->componentDisplayName);

    if (d->connectHovered) {
        connect(action, &QAction::hovered, this, &VelActionCollection::slotActionHovered);
    }
    if (d->connectTriggered) {
        connect(action, &QAction::triggered, this, &VelActionCollection::slotActionTriggered);
    }

    Q_EMIT inserted(action);
    Q_EMIT changed();
    return action;
}

/*!
    Adds each of \a actions under its object name.
*/
void VelActionCollection::addActions(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (action) {
            addAction(action->objectName(), action);
        }
    }
}

/*!
    \overload

    Creates the standard action \a actionType under its standard name and
    adds it; its triggered() signal goes to the slot \a member of \a receiver
    when both are given.
*/
QAction *VelActionCollection::addAction(VelStandardAction::StandardAction actionType, const QObject *receiver,
                                        const char *member)
{
    // The factory registers the action here under its standard name.
    return VelStandardAction::create(actionType, receiver, member, this);
}

/*!
    \overload

    Creates the standard action \a actionType and adds it under \a name; its
    triggered() signal goes to the slot \a member of \a receiver when both are
    given. Returns \nullptr when the standard action cannot be made.
*/
QAction *VelActionCollection::addAction(VelStandardAction::StandardAction actionType, const QString &name,
                                        const QObject *receiver, const char *member)
{
    QAction *action = VelStandardAction::create(actionType, receiver, member, nullptr);
    if (!action) {
        return nullptr;
    }
    action->setParent(this);
    action->setObjectName(name);
    return addAction(name, action);
}

/*!
    \overload

    Creates a new action owned by the collection and adds it under \a name;
    its \c triggered(bool) signal goes to the slot \a member of \a receiver
    when both are given.
*/
QAction *VelActionCollection::addAction(const QString &name, const QObject *receiver, const char *member)
{
    QAction *action = new QAction(this);
    if (receiver && member) {
        connect(action, SIGNAL(triggered(bool)), receiver, member);
    }
    return addAction(name, action);
}

/*!
    Takes \a action out of the collection and deletes it.

    \sa takeAction()
*/
void VelActionCollection::removeAction(QAction *action)
{
    delete takeAction(action);
}

/*!
    Takes \a action out of the collection and its associated widgets without
    deleting it, and returns it; \nullptr when it was not in the collection.

    \sa removeAction()
*/
QAction *VelActionCollection::takeAction(QAction *action)
{
    if (!action || !d->unlistAction(action)) {
        return nullptr;
    }
    for (QWidget *widget : std::as_const(d->associatedWidgets)) {
        widget->removeAction(action);
    }
    action->disconnect(this);
    Q_EMIT changed();
    return action;
}

/*!
    Returns the first default shortcut of \a action, or an empty sequence.

    \sa defaultShortcuts()
*/
QKeySequence VelActionCollection::defaultShortcut(QAction *action)
{
    const QList<QKeySequence> shortcuts = defaultShortcuts(action);
    return shortcuts.isEmpty() ? QKeySequence() : shortcuts.first();
}

/*!
    Returns the default shortcuts of \a action, kept in its
    "defaultShortcuts" property.

    \sa setDefaultShortcuts()
*/
QList<QKeySequence> VelActionCollection::defaultShortcuts(QAction *action)
{
    return action->property(s_defaultShortcutsProperty).value<QList<QKeySequence>>();
}

/*!
    Makes \a shortcut the one default shortcut of \a action, and its current
    shortcut.

    \sa setDefaultShortcuts()
*/
void VelActionCollection::setDefaultShortcut(QAction *action, const QKeySequence &shortcut)
{
    setDefaultShortcuts(action, QList<QKeySequence>{shortcut});
}

/*!
    Makes \a shortcuts (primary first) the default shortcuts of \a action,
    and its current ones. The shortcut dialogs reset to these defaults, and
    writeSettings() stores only shortcuts that differ from them.

    \sa defaultShortcuts()
*/
void VelActionCollection::setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
{
    action->setShortcuts(shortcuts);
    action->setProperty(s_defaultShortcutsProperty, QVariant::fromValue(shortcuts));
}

/*!
    Returns whether the user may change the shortcuts of \a action; true
    unless setShortcutsConfigurable() said otherwise.
*/
bool VelActionCollection::isShortcutsConfigurable(QAction *action)
{
    const QVariant value = action->property(s_configurableProperty);
    return value.isValid() ? value.toBool() : true;
}

/*!
    Sets whether the user may change the shortcuts of \a action to
    \a configurable. Actions that are not configurable are neither shown in
    the shortcut dialogs nor read or written with the settings.
*/
void VelActionCollection::setShortcutsConfigurable(QAction *action, bool configurable)
{
    action->setProperty(s_configurableProperty, configurable);
}

QString VelActionCollection::configGroup() const
{
    return d->configGroup;
}

void VelActionCollection::setConfigGroup(const QString &group)
{
    d->configGroup = group;
}

bool VelActionCollection::configIsGlobal() const
{
    return d->configIsGlobal;
}

void VelActionCollection::setConfigGlobal(bool global)
{
    d->configIsGlobal = global;
}

/*!
    Does nothing: there is no global shortcut service. \a config is not read.
*/
void VelActionCollection::importGlobalShortcuts(VelConfigGroup *config)
{
    Q_UNUSED(config)
}

/*!
    Does nothing: there is no global shortcut service. Neither \a config nor
    \a writeDefaults is used.
*/
void VelActionCollection::exportGlobalShortcuts(VelConfigGroup *config, bool writeDefaults) const
{
    Q_UNUSED(config)
    Q_UNUSED(writeDefaults)
}

/*!
    Applies the shortcuts stored in \a config, or in the collection's
    configuration group when \a config is null, to the configurable actions.
    An action without an entry gets its default shortcuts back; "none" means
    no shortcut.

    \sa writeSettings()
*/
void VelActionCollection::readSettings(VelConfigGroup *config)
{
    VelConfigGroup fallback = d->defaultGroup();
    VelConfigGroup *group = config ? config : &fallback;
    if (!group->exists()) {
        return;
    }

    for (const auto &[name, action] : d->namedActionsInOrder()) {
        if (!action || !isShortcutsConfigurable(action)) {
            continue;
        }
        const QString entry = group->readEntry(name, QString());
        if (!entry.isEmpty()) {
            action->setShortcuts(HalvoPrivate::shortcutsFromConfigEntry(entry));
        } else {
            action->setShortcuts(defaultShortcuts(action));
        }
    }
}

/*!
    Stores the user's shortcuts and returns whether they reached the disk.

    Without \a config, the shortcuts of a collection whose GUI client has a
    document go into the client's local copy of it (a copy of the user's
    that does not parse is kept aside as "<file>.corrupt" first, and the
    installed document is used). When the local copy cannot be written,
    nothing else is written and the result is false. When no document can
    be read at all, the shortcuts go into the configuration group, from
    which the factory applies them when it next plugs the client.

    Otherwise, and for collections without a document, each configurable
    action whose shortcuts differ from its defaults (every one, with \a
    writeDefaults) gets an entry in \a config, or in the collection's
    configuration group when \a config is null; "none" stands for no
    shortcut. With \a singleAction only that action is written.

    \sa readSettings(), configGroup()
*/
bool VelActionCollection::writeSettings(VelConfigGroup *config, bool writeDefaults, QAction *singleAction) const
{
    if (!config) {
        switch (d->writeToClientDocument()) {
        case VelActionCollectionPrivate::DocumentWrite::Written:
            d->dropFallbackEntries();
            return true;
        case VelActionCollectionPrivate::DocumentWrite::Failed:
            return false;
        case VelActionCollectionPrivate::DocumentWrite::NoDocument:
            break;
        }
    }

    VelConfigGroup fallback = d->defaultGroup();
    VelConfigGroup *group = config ? config : &fallback;

    VelConfigGroup::WriteConfigFlags flags = VelConfigGroup::Persistent;
    if (d->configIsGlobal) {
        flags |= VelConfigGroup::Global;
    }

    for (const auto &[name, action] : d->namedActionsInOrder()) {
        if (!action || (singleAction && action != singleAction)) {
            continue;
        }
        if (isUnnamed(name)) {
            qCCritical(ORNEL_LOG).noquote().nospace()
                << "Skipped saving Shortcut for action without name " << action->text() << "!";
            continue;
        }
        if (!isShortcutsConfigurable(action)) {
            continue;
        }

        const bool present = !group->readEntry(name, QString()).isEmpty();
        if (writeDefaults || !sameAsDefault(action)) {
            QString value = portableText(action->shortcuts());
            if (value.isEmpty()) {
                value = QStringLiteral("none");
            }
            qCDebug(ORNEL_LOG).noquote().nospace() << "\twriting " << name << " = " << value;
            group->writeEntry(name, value, flags);
        } else if (present) {
            qCDebug(ORNEL_LOG).noquote().nospace() << "\tremoving " << name << " because == default";
            group->deleteEntry(name, flags);
        }
    }

    return group->sync();
}

void VelActionCollection::registerCategory(VelActionCategory *category)
{
    d->categories.append(category);
}

void VelActionCollection::unregisterCategory(VelActionCategory *category)
{
    d->categories.removeAll(category);
}

/*!
    Emits actionTriggered() for the action that sent the signal.
*/
void VelActionCollection::slotActionTriggered()
{
    if (QAction *action = qobject_cast<QAction *>(sender())) {
        Q_EMIT actionTriggered(action);
    }
}

void VelActionCollection::slotActionHovered()
{
    if (QAction *action = qobject_cast<QAction *>(sender())) {
        Q_EMIT actionHovered(action);
    }
}

/*!
    \reimp

    Starts listening to the actions' hover or trigger when the first
    connection to actionHovered() or actionTriggered() (\a signal) is made.
*/
void VelActionCollection::connectNotify(const QMetaMethod &signal)
{
    if (d->connectHovered && d->connectTriggered) {
        QObject::connectNotify(signal);
        return;
    }

    if (!d->connectHovered && signal == QMetaMethod::fromSignal(&VelActionCollection::actionHovered)) {
        d->connectHovered = true;
        for (QAction *action : std::as_const(d->actions)) {
            connect(action, &QAction::hovered, this, &VelActionCollection::slotActionHovered);
        }
    } else if (!d->connectTriggered && signal == QMetaMethod::fromSignal(&VelActionCollection::actionTriggered)) {
        d->connectTriggered = true;
        for (QAction *action : std::as_const(d->actions)) {
            connect(action, &QAction::triggered, this, &VelActionCollection::slotActionTriggered);
        }
    }

    QObject::connectNotify(signal);
}

/*!
    Adds the collection's current actions to \a widget, without following
    later changes.

    \sa addAssociatedWidget()
*/
void VelActionCollection::associateWidget(QWidget *widget) const
{
    if (!widget) {
        return;
    }
    for (QAction *action : std::as_const(d->actions)) {
        if (!widget->actions().contains(action)) {
            widget->addAction(action);
        }
    }
}

/*!
    Adds the collection's actions to \a widget and keeps adding and removing
    them there as the collection changes, so that their shortcuts work in that
    widget.

    \sa removeAssociatedWidget(), associatedWidgets()
*/
void VelActionCollection::addAssociatedWidget(QWidget *widget)
{
    if (!widget) {
        return;
    }
    if (d->associatedWidgets.contains(widget)) {
        return;
    }
    widget->addActions(actions());
    d->associatedWidgets.append(widget);
    connect(widget, &QObject::destroyed, this, [this, widget] {
        d->associatedWidgets.removeAll(widget);
    });
}

/*!
    Removes the collection's actions from \a widget and stops following it.
*/
void VelActionCollection::removeAssociatedWidget(QWidget *widget)
{
    if (!widget) {
        return;
    }
    for (QAction *action : std::as_const(d->actions)) {
        widget->removeAction(action);
    }
    d->associatedWidgets.removeAll(widget);
    disconnect(widget, &QObject::destroyed, this, nullptr);
}

/*!
    Returns the widgets that follow the collection's actions.

    \sa addAssociatedWidget()
*/
QList<QWidget *> VelActionCollection::associatedWidgets() const
{
    return d->associatedWidgets;
}

/*!
    Removes the collection's actions from every associated widget and forgets
    the widgets.
*/
void VelActionCollection::clearAssociatedWidgets()
{
    for (QWidget *widget : std::as_const(d->associatedWidgets)) {
        for (QAction *action : std::as_const(d->actions)) {
            widget->removeAction(action);
        }
        // A cleared widget's later destruction must not touch the list.
        disconnect(widget, &QObject::destroyed, this, nullptr);
    }
    d->associatedWidgets.clear();
}
