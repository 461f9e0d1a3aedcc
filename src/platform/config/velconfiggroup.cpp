#include "velconfiggroup.h"
#include "velconfig_p.h"
#include "velsharedconfig.h"

#include "ornel_debug_p.h"

#include <QPoint>
#include <QRect>
#include <QSize>

using namespace HalvoPrivate;

/*!
    \class VelConfigGroup
    \brief One named group of entries in a configuration.

    A group is a light value: copy it freely. Made from a VelSharedConfig it
    keeps that configuration alive; made from a plain VelConfig it does not,
    and turns invalid once the configuration is destroyed. A default-made
    group is invalid; reading from an invalid group gives the defaults and
    writing to it does nothing but log a warning.

    Groups nest: group("Toolbar mainToolBar") of group "MainWindow" is a
    group of its own, whose entries and subgroups never show up among those
    of "MainWindow". Names may hold any characters.

    readEntry() returns the stored value converted to the type of the
    default, or the default when the entry is absent or does not convert.
    Values written by hand are understood as far as they can be: "true",
    "yes", "on" and "1" (and their opposites) for bool, comma-separated
    numbers for lists, sizes, points ("w,h", "x,y") and rectangles
    ("x,y,w,h").

    Files hold UTF-8 text, which has no spelling for a lone UTF-16
    surrogate: writeEntry() stores such a value with U+FFFD in place of the
    surrogate and logs a warning, so that one bad value never keeps the
    others from reaching the disk.

    deleteEntry() and revertToDefault() both remove the entry from the file
    that the flags select (the user's own, or with VelConfigBase::Global the
    global settings), so that a default beneath it applies again; they take
    effect on disk whatever the Persistent flag says.
*/

/*!
    \fn template<typename T> void VelConfigGroup::writeEntry(QAnyStringView key, const QList<T> &value, WriteConfigFlags flags)

    \overload

    Stores the list \a value under \a key with the write \a flags.
*/

/*!
    \fn template<typename T> void VelConfigGroup::writeEntry(QAnyStringView key, const T &value, WriteConfigFlags flags)

    \overload

    Stores \a value, of any type QVariant holds, under \a key with the write
    \a flags.
*/

/*!
    \fn template<typename A, typename B> void VelConfigGroup::writeEntry(QAnyStringView key, const QStringBuilder<A, B> &value, WriteConfigFlags flags)

    \overload

    Stores the concatenation \a value under \a key with the write \a flags.
*/

/*!
    \fn template<std::size_t N> void VelConfigGroup::writeEntry(QAnyStringView key, const char16_t (&value)[N], WriteConfigFlags flags)

    \overload

    Stores the UTF-16 literal \a value under \a key with the write \a flags.
*/

/*!
    \fn template<typename T> QList<T> VelConfigGroup::readEntry(QAnyStringView key, const QList<T> &aDefault) const

    \overload

    Returns the list stored under \a key with each item converted to \c T, or
    \a aDefault when the entry is absent or an item does not convert.
*/

/*!
    \fn template<typename T> T VelConfigGroup::readEntry(QAnyStringView key, const T &aDefault) const

    \overload

    Returns the value stored under \a key converted to \c T, or \a aDefault
    when the entry is absent or does not convert.
*/

/*!
    \fn template<typename A, typename B> auto VelConfigGroup::readEntry(QAnyStringView key, const QStringBuilder<A, B> &aDefault) const

    \overload

    Returns the value stored under \a key, or the concatenation \a aDefault.
*/

/*!
    \fn template<std::size_t N> QString VelConfigGroup::readEntry(QAnyStringView key, const char16_t (&aDefault)[N]) const

    \overload

    Returns the text stored under \a key, or the UTF-16 literal \a aDefault.
*/

/*!
    \fn void VelConfigGroup::swap(VelConfigGroup &other)

    Swaps this group with \a other; this is very fast and never fails.
*/

/*!
    \variable VelConfigGroup::Normal
    \brief VelConfigBase::Normal.
*/

/*!
    \variable VelConfigGroup::Global
    \brief VelConfigBase::Global.
*/

/*!
    \variable VelConfigGroup::Persistent
    \brief VelConfigBase::Persistent.
*/

/*!
    \typedef VelConfigGroup::WriteConfigFlags

    The same as VelConfigBase::WriteConfigFlags.
*/

/*!
    \typedef VelConfigGroup::WriteConfigFlag

    The same as VelConfigBase::WriteConfigFlag.
*/

// Writes go to the configuration, not to the group: the members that change
// the configuration read the private object through constData(), so that
// writing through a copy of a group does not copy it.
class VelConfigGroupPrivate : public QSharedData
{
public:
    std::shared_ptr<ConfigAnchor> anchor;
    VelSharedConfig::Ptr shared;
    QString path; // escaped names joined by '/'; "" is the unnamed group
    QString name;
    bool valid = false;

    VelConfigPrivate *config() const
    {
        return valid && anchor && anchor->config ? VelConfigPrivate::get(anchor->config) : nullptr;
    }
    VelConfigPrivate *writableConfig(const char *what) const
    {
        VelConfigPrivate *c = config();
        if (!c)
            qCWarning(ORNEL_LOG) << what << "on an invalid configuration group" << name;
        return c;
    }
    void attach(const VelConfigBase *master)
    {
        auto *config = dynamic_cast<VelConfig *>(const_cast<VelConfigBase *>(master));
        if (!config)
            return;
        anchor = VelConfigPrivate::get(config)->anchor;
        auto *sharedConfig = dynamic_cast<VelSharedConfig *>(config);
        // A shared configuration that is being destroyed must not be revived.
        if (sharedConfig && sharedConfig->ref.loadRelaxed() > 0)
            shared = VelSharedConfig::Ptr(sharedConfig);
        valid = true;
    }
};

/*!
    Creates an invalid group, attached to no configuration.
*/
VelConfigGroup::VelConfigGroup()
    : d(new VelConfigGroupPrivate)
{
}

/*!
    Creates the top-level group named \a group of the configuration
    \a master.
*/
VelConfigGroup::VelConfigGroup(VelConfigBase *master, QAnyStringView group)
    : VelConfigGroup(static_cast<const VelConfigBase *>(master), group)
{
}

/*!
    \overload
*/
VelConfigGroup::VelConfigGroup(const VelConfigBase *master, QAnyStringView group)
    : d(new VelConfigGroupPrivate)
{
    d->attach(master);
    d->name = group.toString();
    d->path = d->name.isEmpty() ? QString() : encodeConfigName(d->name);
}

/*!
    \overload

    The group keeps the shared configuration \a master alive.
*/
VelConfigGroup::VelConfigGroup(const QExplicitlySharedDataPointer<VelSharedConfig> &master, QAnyStringView group)
    : VelConfigGroup(static_cast<const VelConfigBase *>(master.data()), group)
{
}

/*!
    Creates the subgroup named \a group of \a parent.
*/
VelConfigGroup::VelConfigGroup(const VelConfigGroup &parent, QAnyStringView group)
    : d(parent.d)
{
    d->name = group.toString();
    d->path = settingsKey(parent.d->path, encodeConfigName(d->name));
}

/*!
    Creates a copy of \a other, naming the same group of the same
    configuration.
*/
VelConfigGroup::VelConfigGroup(const VelConfigGroup &other) = default;
/*!
    Makes this group name the same group as \a other.
*/
VelConfigGroup &VelConfigGroup::operator=(const VelConfigGroup &other) = default;
/*!
    Destroys the handle; the entries stay.
*/
VelConfigGroup::~VelConfigGroup() = default;

/*!
    Returns whether the group is attached to a configuration that is still
    alive.
*/
bool VelConfigGroup::isValid() const
{
    return d->config();
}

/*!
    Returns the group's own name, without its parents'.
*/
QString VelConfigGroup::name() const
{
    return d->name;
}

/*!
    Returns whether the group holds entries or subgroups.
*/
bool VelConfigGroup::exists() const
{
    const VelConfigPrivate *c = d->config();
    return c && c->groupExists(d->path);
}

/*!
    Returns the configuration the group belongs to, or \nullptr for an
    invalid group.
*/
VelConfig *VelConfigGroup::config()
{
    const VelConfigGroupPrivate *self = d.constData();
    return self->config() ? self->anchor->config : nullptr;
}

/*!
    \overload
*/
const VelConfig *VelConfigGroup::config() const
{
    return d->config() ? d->anchor->config : nullptr;
}

/*!
    Writes the configuration's pending changes and returns whether they
    reached the disk.
*/
bool VelConfigGroup::sync()
{
    VelConfigPrivate *c = d.constData()->writableConfig("sync");
    return c && c->sync();
}

/*!
    Returns the subgroup \a name, whether it exists or not.
*/
VelConfigGroup VelConfigGroup::group(QAnyStringView name)
{
    return VelConfigGroup(*this, name);
}

/*!
    \overload
*/
const VelConfigGroup VelConfigGroup::group(QAnyStringView name) const
{
    return VelConfigGroup(*this, name);
}

/*!
    Returns the group this one is a subgroup of; an invalid group for a
    top-level group.
*/
VelConfigGroup VelConfigGroup::parent() const
{
    VelConfigGroup result(*this);
    if (d->path.isEmpty()) {
        result.d->valid = false;
        return result;
    }
    const qsizetype slash = d->path.lastIndexOf(QLatin1Char('/'));
    result.d->path = slash < 0 ? QString() : d->path.left(slash);
    const qsizetype before = result.d->path.lastIndexOf(QLatin1Char('/'));
    result.d->name = result.d->path.isEmpty() ? QString() : decodeConfigName(QStringView(result.d->path).mid(before + 1));
    return result;
}

/*!
    Returns the names of the subgroups that hold entries or subgroups.
*/
QStringList VelConfigGroup::groupList() const
{
    const VelConfigPrivate *c = d->config();
    return c ? c->subgroups(d->path) : QStringList();
}

/*!
    Returns whether the subgroup \a name exists.
*/
bool VelConfigGroup::hasGroup(QAnyStringView name) const
{
    return group(name).exists();
}

/*!
    Removes the group's entries and subgroups from the file that \a flags
    select.
*/
void VelConfigGroup::deleteGroup(WriteConfigFlags flags)
{
    const VelConfigGroupPrivate *self = d.constData();
    if (VelConfigPrivate *c = self->writableConfig("deleteGroup"))
        c->removeGroup(self->path, flags);
}

/*!
    Returns the keys of the group's entries.
*/
QStringList VelConfigGroup::keyList() const
{
    const VelConfigPrivate *c = d->config();
    return c ? c->keys(d->path) : QStringList();
}

/*!
    Returns the group's entries as text, by key.
*/
QMap<QString, QString> VelConfigGroup::entryMap() const
{
    QMap<QString, QString> map;
    const QStringList keys = keyList();
    for (const QString &key : keys)
        map.insert(key, readEntry(key, QString()));
    return map;
}

/*!
    Returns whether the group has an entry \a key, in any of the files read.
*/
bool VelConfigGroup::hasKey(QAnyStringView key) const
{
    const VelConfigPrivate *c = d->config();
    return c && c->lookup(d->path, encodeConfigName(key.toString()));
}

/*!
    Returns whether a file beneath the user's own (a system file or the global
    settings) has an entry \a key.

    \sa revertToDefault()
*/
bool VelConfigGroup::hasDefault(QAnyStringView key) const
{
    const VelConfigPrivate *c = d->config();
    return c && c->hasDefault(d->path, encodeConfigName(key.toString()));
}

namespace
{

// Numbers of a hand-written "a,b,c" value, which QSettings hands over as a
// string list, or of a plain string.
std::optional<QList<int>> parseInts(const QVariant &value)
{
    QStringList parts;
    if (value.metaType().id() == QMetaType::QStringList || value.metaType().id() == QMetaType::QVariantList)
        parts = value.toStringList();
    else if (value.metaType().id() == QMetaType::QString)
        parts = value.toString().split(QLatin1Char(','));
    else
        return std::nullopt;
    QList<int> numbers;
    for (const QString &part : std::as_const(parts)) {
        bool ok = false;
        numbers.append(part.trimmed().toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    return numbers;
}

bool isList(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QStringList || value.metaType().id() == QMetaType::QVariantList;
}

std::optional<QVariant> convert(const QVariant &stored, QMetaType target)
{
    if (!target.isValid() || stored.metaType() == target)
        return stored;
    switch (target.id()) {
    case QMetaType::QString:
        if (isList(stored))
            return QVariant(stored.toStringList().join(QLatin1Char(',')));
        break;
    case QMetaType::Bool:
        if (stored.metaType().id() == QMetaType::QString) {
            if (const auto b = parseConfigBool(stored.toString()))
                return QVariant(*b);
            return std::nullopt;
        }
        break;
    case QMetaType::QSize:
    case QMetaType::QPoint:
    case QMetaType::QRect: {
        const auto numbers = parseInts(stored);
        if (!numbers)
            break;
        if (target.id() == QMetaType::QSize && numbers->size() == 2)
            return QVariant(QSize(numbers->at(0), numbers->at(1)));
        if (target.id() == QMetaType::QPoint && numbers->size() == 2)
            return QVariant(QPoint(numbers->at(0), numbers->at(1)));
        if (target.id() == QMetaType::QRect && numbers->size() == 4)
            return QVariant(QRect(numbers->at(0), numbers->at(1), numbers->at(2), numbers->at(3)));
        return std::nullopt;
    }
    default:
        break;
    }
    if (isList(stored) && target.id() != QMetaType::QStringList && target.id() != QMetaType::QVariantList)
        return std::nullopt;
    QVariant converted = stored;
    if (!converted.convert(target))
        return std::nullopt;
    return converted;
}

} // namespace

QVariant VelConfigGroup::readConverted(QAnyStringView key, const QVariant &aDefault) const
{
    const VelConfigPrivate *c = d->config();
    const QVariant *stored = c ? c->lookup(d->path, encodeConfigName(key.toString())) : nullptr;
    if (!stored || !stored->isValid())
        return aDefault;
    if (!aDefault.isValid())
        return *stored;
    return convert(*stored, aDefault.metaType()).value_or(aDefault);
}

bool VelConfigGroup::readConvertedList(QAnyStringView key, QMetaType type, QVariantList *result) const
{
    const VelConfigPrivate *c = d->config();
    const QVariant *stored = c ? c->lookup(d->path, encodeConfigName(key.toString())) : nullptr;
    if (!stored)
        return false;
    result->clear();
    // An empty list is stored as an invalid value, and reads back as one.
    if (!stored->isValid())
        return true;
    QVariantList items;
    if (isList(*stored))
        items = stored->toList();
    else if (stored->metaType().id() == QMetaType::QString && stored->toString().isEmpty())
        return true;
    else
        items.append(*stored);
    for (const QVariant &item : std::as_const(items)) {
        const auto converted = convert(item, type);
        if (!converted)
            return false;
        result->append(*converted);
    }
    return true;
}

/*!
    Returns the text stored under \a key, or \a aDefault (UTF-8).
*/
QString VelConfigGroup::readEntry(QAnyStringView key, const char *aDefault) const
{
    return readEntry(key, QString::fromUtf8(aDefault));
}

/*!
    \overload
*/
QString VelConfigGroup::readEntry(QAnyStringView key, const QString &aDefault) const
{
    return readConverted(key, QVariant(aDefault)).toString();
}

/*!
    \overload

    Returns the list stored under \a key, or \a aDefault.
*/
QStringList VelConfigGroup::readEntry(QAnyStringView key, const QStringList &aDefault) const
{
    QVariantList stored;
    if (!readConvertedList(key, QMetaType::fromType<QString>(), &stored))
        return aDefault;
    QStringList result;
    for (const QVariant &item : std::as_const(stored))
        result.append(item.toString());
    return result;
}

/*!
    \overload

    Returns the value stored under \a key converted to the type of
    \a aDefault, or \a aDefault; with an invalid default, the stored value as
    it is.
*/
QVariant VelConfigGroup::readEntry(QAnyStringView key, const QVariant &aDefault) const
{
    return readConverted(key, aDefault);
}

/*!
    \overload
*/
QVariantList VelConfigGroup::readEntry(QAnyStringView key, const QVariantList &aDefault) const
{
    QVariantList stored;
    if (!readConvertedList(key, QMetaType(), &stored))
        return aDefault;
    return stored;
}

namespace
{
// Text values go into the file as UTF-8; what UTF-8 cannot hold would come
// back different, and the check after writing would then refuse the whole
// file at every sync. Other values are stored in a form that keeps them.
bool repairText(QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString: {
        QString text = value.toString();
        if (!repairLoneSurrogates(text))
            return false;
        value = text;
        return true;
    }
    case QMetaType::QStringList: {
        QStringList list = value.toStringList();
        bool repaired = false;
        for (QString &text : list)
            repaired = repairLoneSurrogates(text) || repaired;
        if (repaired)
            value = list;
        return repaired;
    }
    case QMetaType::QVariantList: {
        QVariantList list = value.toList();
        bool repaired = false;
        for (QVariant &item : list)
            repaired = repairText(item) || repaired;
        if (repaired)
            value = list;
        return repaired;
    }
    default:
        return false;
    }
}
} // namespace

/*!
    Stores \a value under \a key, where the write \a flags say. A text that
    holds a lone UTF-16 surrogate, which a file cannot hold, is stored with
    U+FFFD in its place and a warning.
*/
void VelConfigGroup::writeEntry(QAnyStringView key, const QVariant &value, WriteConfigFlags flags)
{
    const VelConfigGroupPrivate *self = d.constData();
    VelConfigPrivate *c = self->writableConfig("writeEntry");
    if (!c)
        return;
    QVariant stored = value;
    if (repairText(stored))
        qCWarning(ORNEL_LOG) << "writeEntry: the value of" << key.toString() << "in group" << self->name
                             << "holds a lone UTF-16 surrogate, which a file cannot hold; stored U+FFFD in its place";
    c->write(self->path, encodeConfigName(key.toString()), stored, flags);
}

/*!
    \overload
*/
void VelConfigGroup::writeEntry(QAnyStringView key, const QString &value, WriteConfigFlags flags)
{
    writeEntry(key, QVariant(value), flags);
}

/*!
    \overload

    The text \a value is UTF-8.
*/
void VelConfigGroup::writeEntry(QAnyStringView key, const char *value, WriteConfigFlags flags)
{
    writeEntry(key, QVariant(QString::fromUtf8(value)), flags);
}

/*!
    \overload
*/
void VelConfigGroup::writeEntry(QAnyStringView key, const QStringList &value, WriteConfigFlags flags)
{
    writeEntry(key, QVariant(value), flags);
}

/*!
    \overload
*/
void VelConfigGroup::writeEntry(QAnyStringView key, const QVariantList &value, WriteConfigFlags flags)
{
    writeEntry(key, QVariant(value), flags);
}

/*!
    Removes the entry \a key from the file that \a flags select, so that a
    default beneath it applies again.
*/
void VelConfigGroup::deleteEntry(QAnyStringView key, WriteConfigFlags flags)
{
    const VelConfigGroupPrivate *self = d.constData();
    if (VelConfigPrivate *c = self->writableConfig("deleteEntry"))
        c->remove(self->path, encodeConfigName(key.toString()), flags);
}

/*!
    Drops the user's value of \a key so that the default applies again; the
    same as deleteEntry() with \a flags.
*/
void VelConfigGroup::revertToDefault(QAnyStringView key, WriteConfigFlags flags)
{
    deleteEntry(key, flags);
}

/*!
    Moves the entries of \a keys that are present into the group \a other,
    written with \a flags; keys absent here are left alone there.
*/
void VelConfigGroup::moveValuesTo(const QStringList &keys, VelConfigGroup &other, WriteConfigFlags flags)
{
    const VelConfigGroupPrivate *self = d.constData();
    VelConfigPrivate *c = self->writableConfig("moveValuesTo");
    if (!c || !other.isValid())
        return;
    const VelConfigGroupPrivate *target = other.d.constData();
    if (target->anchor == self->anchor && target->path == self->path)
        return;
    for (const QString &key : keys) {
        const QVariant *value = c->lookup(self->path, encodeConfigName(key));
        if (!value)
            continue;
        other.writeEntry(key, QVariant(*value), flags);
        deleteEntry(key, flags);
    }
}
