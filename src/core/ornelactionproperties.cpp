#include "ornelactionproperties_p.h"

#include "ornel_debug_p.h"
#include "ornel_shortcutentry_p.h"
#include "ornelclient.h"
#include "orneldocument_p.h"
#include "ornelupcalls_p.h"
#include "velactioncollection.h"
#include "velconfiggroup.h"
#include "veliconloader.h"
#include "velsharedconfig.h"

#include <QAction>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QHash>
#include <QIcon>
#include <QKeySequence>

namespace HalvoPrivate
{

static const char defaultShortcutProperty[] = "_vel_DefaultShortcut";
static const char defaultShortcutsProperty[] = "defaultShortcuts";
// The values an action had before documents set its other properties, by
// property name, so that a document without the entry can give them back.
static const char originalPropertiesProperty[] = "_vel_OriginalProperties";
// How many actions have such values; plugging looks for them only when some
// may. An action deleted with its values still counts, which only costs that
// look.
static int actionsWithOriginals = 0;

static QString defaultSchemeName()
{
    return QStringLiteral("Default");
}

// Whether the action's class declares the default shortcuts as a property of
// its own; asked once per class.
static bool declaresDefaultShortcuts(const QMetaObject *meta)
{
    static QHash<const QMetaObject *, bool> known;
    auto it = known.constFind(meta);
    if (it == known.constEnd()) {
        it = known.insert(meta, meta->indexOfProperty(defaultShortcutsProperty) >= 0);
    }
    return it.value();
}

bool keepsShortcutsInDocument(const OrnelClient *client)
{
    // An absolute document without an explicit local file has no copy to
    // write to; the configuration group keeps the shortcuts then.
    return client && !client->xmlFile().isEmpty() && !client->localXMLFile().isEmpty();
}

void applyFallbackShortcuts(OrnelClient *client, const QList<QAction *> &actions)
{
    const VelActionCollection *collection = client->actionCollection();
    if (!collection || !keepsShortcutsInDocument(client)) {
        return;
    }
    const VelConfigGroup group(VelSharedConfig::openConfig(), collection->configGroup());
    if (!group.exists()) {
        return;
    }
    for (QAction *action : actions) {
        if (!action || !group.hasKey(action->objectName())) {
            continue;
        }
        const QString entry = group.readEntry(action->objectName(), QString());
        action->setShortcuts(shortcutsFromConfigEntry(entry));
    }
}

QList<QAction *> saveDefaultProperties(const QList<QAction *> &actions)
{
    QList<QAction *> mayDiffer;
    for (QAction *action : actions) {
        if (!action) {
            continue;
        }
        // Reading a property the action does not have searches all its meta
        // properties first; most actions have neither of these yet.
        const QList<QByteArray> names = action->dynamicPropertyNames();
        if (names.contains(defaultShortcutProperty)) {
            mayDiffer.append(action);
            continue;
        }
        const bool hasDefaults = names.contains(defaultShortcutsProperty) || declaresDefaultShortcuts(action->metaObject());
        const QList<QKeySequence> defaults = hasDefaults
            ? action->property(defaultShortcutsProperty).value<QList<QKeySequence>>()
            : QList<QKeySequence>();
        const QList<QKeySequence> active = action->shortcuts();
        if (!active.isEmpty() && defaults.isEmpty()) {
            qCCritical(ORNEL_LOG) << "Shortcut for action " << action->objectName() << action->text()
                                  << "set with QAction::setShortcut()! Use VelActionCollection::setDefaultShortcut(s) instead.";
            action->setProperty(defaultShortcutProperty, QVariant::fromValue(active));
            mayDiffer.append(action);
        } else {
            action->setProperty(defaultShortcutProperty, QVariant::fromValue(defaults));
            if (active != defaults) {
                mayDiffer.append(action);
            }
        }
    }
    return mayDiffer;
}

// The value to give back later for one of the action's properties. QAction
// derives a text, icon text or tool tip nobody set from the others; such a
// property is remembered as empty, so that it follows them again once given
// back.
static QVariant originalValue(QAction *action, const QByteArray &name)
{
    const QVariant value = action->property(name.constData());
    const QMetaObject &meta = QAction::staticMetaObject;
    if (value.metaType().id() != QMetaType::QString || value.toString().isEmpty()
        || meta.indexOfProperty(name.constData()) < meta.propertyOffset()) {
        return value;
    }
    action->setProperty(name.constData(), QString());
    const bool derived = action->property(name.constData()) == value;
    action->setProperty(name.constData(), value);
    return derived ? QVariant(QString()) : value;
}

// Called before a document or scheme file sets one of the action's
// properties: notes it for this refresh, and keeps the action's own value the
// first time ever.
static void noteApplied(QAction *action, const QString &name, AppliedProperties &applied)
{
    QSet<QString> &names = applied[action];
    if (names.contains(name)) {
        return;
    }
    names.insert(name);
    QVariantHash originals = action->property(originalPropertiesProperty).toHash();
    if (!originals.contains(name)) {
        if (originals.isEmpty()) {
            ++actionsWithOriginals;
        }
        originals.insert(name, originalValue(action, name.toLatin1()));
        action->setProperty(originalPropertiesProperty, originals);
    }
}

// Gives every property that an earlier refresh set and this one did not its
// original value back; the action then shows what it shows without documents.
static void restoreUnappliedProperties(const QList<QAction *> &actions, const AppliedProperties &applied)
{
    if (actionsWithOriginals == 0) {
        return;
    }
    for (QAction *action : actions) {
        // Most actions never had a property set by a document.
        if (!action || !action->dynamicPropertyNames().contains(originalPropertiesProperty)) {
            continue;
        }
        QVariantHash originals = action->property(originalPropertiesProperty).toHash();
        const QSet<QString> names = applied.value(action);
        bool restored = false;
        for (auto it = originals.begin(); it != originals.end();) {
            if (names.contains(it.key())) {
                ++it;
                continue;
            }
            // An invalid value removes a dynamic property the document added.
            action->setProperty(it.key().toLatin1().constData(), it.value());
            it = originals.erase(it);
            restored = true;
        }
        if (!restored) {
            continue;
        }
        if (originals.isEmpty()) {
            action->setProperty(originalPropertiesProperty, QVariant());
            --actionsWithOriginals;
        } else {
            action->setProperty(originalPropertiesProperty, originals);
        }
    }
}

void refreshActionProperties(OrnelClient *client, const QList<QAction *> &actions, const QList<QAction *> &mayDiffer,
                             const QDomDocument &document)
{
    AppliedProperties applied;
    const QString scheme = VelShortcutSchemes::currentShortcutSchemeName();
    if (scheme == defaultSchemeName()) {
        for (QAction *action : mayDiffer) {
            if (!action) {
                continue;
            }
            const QVariant saved = action->property(defaultShortcutProperty);
            if (saved.isValid()) {
                const QList<QKeySequence> defaults = saved.value<QList<QKeySequence>>();
                action->setShortcuts(defaults);
                action->setProperty(defaultShortcutsProperty, QVariant::fromValue(defaults));
            } else {
                action->setShortcuts(QList<QKeySequence>());
            }
        }
    } else {
        applyShortcutScheme(scheme, client, actions, applied);
    }

    // The user's own shortcuts for this scheme; the scheme name is already at
    // hand, and reading the configuration is not free.
    const QDomElement properties = HalvoPrivate::actionPropertiesElement(document, scheme);
    if (!properties.isNull()) {
        applyActionProperties(properties, client, ShortcutOption::ActiveOnly, applied);
    }
    applyFallbackShortcuts(client, actions);
    restoreUnappliedProperties(actions, applied);
}

void applyShortcutScheme(const QString &scheme, OrnelClient *client, const QList<QAction *> &actions,
                         AppliedProperties &applied)
{
    const QString componentName = client->componentName();
    const QString fileName = VelShortcutSchemes::shortcutSchemeFileFor(componentName, scheme);
    QDomDocument document;
    if (fileName.isEmpty()) {
        qCWarning(ORNEL_LOG) << componentName << ": shortcut scheme file not found:" << scheme << "after trying"
                             << QCoreApplication::applicationName() << "and" << componentName;
    } else if (VelShortcutSchemes::readShortcutSchemeFile(fileName, &document)) {
        qCDebug(ORNEL_LOG) << componentName << ": found shortcut scheme XML" << fileName;
    } else {
        // A damaged file must not cost the user the shortcuts they have.
        return;
    }

    for (QAction *action : actions) {
        if (action) {
            action->setShortcuts(QList<QKeySequence>());
            action->setProperty(defaultShortcutsProperty, QVariant::fromValue(QList<QKeySequence>()));
        }
    }
    const QDomElement properties = document.documentElement().namedItem(QStringLiteral("ActionProperties")).toElement();
    if (!properties.isNull()) {
        applyActionProperties(properties, client, ShortcutOption::SetDefault, applied);
    }
}

// The attribute's text as a value of the property's type.
static QVariant convertedValue(const QMetaType &type, const QString &value)
{
    bool ok = false;
    switch (type.id()) {
    case QMetaType::UInt: {
        const uint number = value.toUInt(&ok);
        return ok ? number : 0u;
    }
    case QMetaType::Int: {
        const int number = value.toInt(&ok);
        return ok ? number : 0;
    }
    default:
        return value;
    }
}

void applyActionProperties(const QDomElement &properties, OrnelClient *client, ShortcutOption option,
                           AppliedProperties &applied)
{
    for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().compare(u"action", Qt::CaseInsensitive) != 0) {
            continue;
        }
        QAction *action = client->action(e);
        if (!action) {
            continue;
        }

        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            if (attribute.isNull()) {
                continue;
            }
            QString name = attribute.name();
            const QString value = attribute.value();
            if (name.compare(u"accel", Qt::CaseInsensitive) == 0) {
                name = QStringLiteral("shortcut");
            }
            if (name.compare(u"name", Qt::CaseInsensitive) == 0) {
                continue;
            }
            if (name.compare(u"icon", Qt::CaseInsensitive) == 0) {
                noteApplied(action, QStringLiteral("icon"), applied);
                action->setIcon(VelIconLoader::global()->loadIcon(value, VelIconLoader::Toolbar));
                continue;
            }

            const QByteArray propertyName = name.toLatin1();
            const QMetaType type = action->property(propertyName.constData()).metaType();
            if (type.id() == QMetaType::QKeySequence) {
                if (name != u"globalShortcut") {
                    const QList<QKeySequence> shortcuts = QKeySequence::listFromString(value, QKeySequence::PortableText);
                    action->setShortcuts(shortcuts);
                    if (option == ShortcutOption::SetDefault) {
                        action->setProperty(defaultShortcutsProperty, QVariant::fromValue(shortcuts));
                    }
                }
                continue;
            }

            noteApplied(action, name, applied);
            if (!action->setProperty(propertyName.constData(), convertedValue(type, value))) {
                qCWarning(ORNEL_LOG).noquote().nospace() << "Error: Unknown action property " << name << " will be ignored!";
            }
        }
    }
}

}
