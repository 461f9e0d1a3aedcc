// Temporary bodies so that the interface links; replaced by the real store.
#include "velauthorized.h"
#include "velconfig.h"
#include "velconfiggroup.h"
#include "velconfiggui.h"
#include "velsharedconfig.h"
#include "velwindowconfig.h"

// Keeps the constructor arguments just as they were passed. The constructor fills it by aggregate
// initialisation, so the order of these members must match the order of the values there.
class VelConfigPrivate
{
public:
    QString name;
    VelConfig::OpenFlags flags;
    QStandardPaths::StandardLocation type;
};

VelConfig::VelConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type)
    : d(new VelConfigPrivate{fileName, mode, type})
{
}
VelConfig::~VelConfig() = default;
QString VelConfig::name() const { return d->name; }
// Gives the same string as name(): a configuration constructed with "apprc" reports "apprc" here,
// with no directory looked up or added.
QString VelConfig::filePath() const { return d->name; }
VelConfig::OpenFlags VelConfig::openFlags() const { return d->flags; }
QStandardPaths::StandardLocation VelConfig::locationType() const { return d->type; }
QStringList VelConfig::groupList() const { return {}; }
bool VelConfig::hasGroup(QAnyStringView) const { return false; }
void VelConfig::deleteGroup(QAnyStringView, WriteConfigFlags) { }
// Changes are not held anywhere, so there is nothing to write and this succeeds at once; isDirty()
// answers false for the same reason.
bool VelConfig::sync() { return true; }
void VelConfig::markAsClean() { }
bool VelConfig::isDirty() const { return false; }
void VelConfig::reparseConfiguration() { }
QString VelConfig::mainConfigName() { return QString(); }
QString VelConfig::stateConfigName() { return QString(); }
QString VelConfig::globalsConfigName() { return QString(); }

VelSharedConfig::VelSharedConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type)
    : VelConfig(fileName, mode, type)
{
}
VelSharedConfig::~VelSharedConfig() = default;
// Each call constructs a new object, also for a file name that was opened before, so two callers
// share a configuration only by copying the Ptr.
VelSharedConfig::Ptr VelSharedConfig::openConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type)
{
    return Ptr(new VelSharedConfig(fileName, mode, type));
}
VelSharedConfig::Ptr VelSharedConfig::openStateConfig(const QString &fileName)
{
    return openConfig(fileName, SimpleConfig, QStandardPaths::GenericDataLocation);
}

class VelConfigGroupPrivate
{
public:
    // Not owned, and null for a default-constructed group, which is what isValid() tests. When the
    // group was made from a plain pointer, the caller has to keep the configuration alive.
    VelConfigBase *config = nullptr;
    // Set only when the group comes from a shared configuration. It then refers to the same object
    // as config and keeps it alive for this group, its copies and its subgroups.
    VelSharedConfig::Ptr shared;
    QString name;
};

VelConfigGroup::VelConfigGroup() : d(new VelConfigGroupPrivate) { }
VelConfigGroup::VelConfigGroup(VelConfigBase *master, QAnyStringView group) : d(new VelConfigGroupPrivate{master, {}, group.toString()}) { }
// The const is cast away so that one private class serves both kinds of master; constness is then
// expressed only by the const overloads of group() and config().
VelConfigGroup::VelConfigGroup(const VelConfigBase *master, QAnyStringView group) : d(new VelConfigGroupPrivate{const_cast<VelConfigBase *>(master), {}, group.toString()}) { }
VelConfigGroup::VelConfigGroup(const QExplicitlySharedDataPointer<VelSharedConfig> &master, QAnyStringView group) : d(new VelConfigGroupPrivate{master.data(), master, group.toString()}) { }
// Takes over the parent's configuration and shared reference but stores only its own name: group
// "B" inside "A" is called "B". A subgroup of an invalid group is invalid too.
VelConfigGroup::VelConfigGroup(const VelConfigGroup &parent, QAnyStringView group) : d(new VelConfigGroupPrivate{parent.d->config, parent.d->shared, group.toString()}) { }
VelConfigGroup::VelConfigGroup(const VelConfigGroup &other) : d(new VelConfigGroupPrivate(*other.d)) { }
// Copies the contents and not the pointer, so each group keeps a private object of its own. The
// reference to the previously shared configuration is released here.
VelConfigGroup &VelConfigGroup::operator=(const VelConfigGroup &other) { *d = *other.d; return *this; }
VelConfigGroup::~VelConfigGroup() = default;
// Says only that a configuration is attached; exists() still answers false for such a group.
bool VelConfigGroup::isValid() const { return d->config; }
QString VelConfigGroup::name() const { return d->name; }
bool VelConfigGroup::exists() const { return false; }
// The cast is unchecked, so the master given to the constructor must really be a VelConfig. A null
// master stays null.
VelConfig *VelConfigGroup::config() { return static_cast<VelConfig *>(d->config); }
const VelConfig *VelConfigGroup::config() const { return static_cast<VelConfig *>(d->config); }
bool VelConfigGroup::sync() { return true; }
// Passing *this, not this, selects the constructor for a parent group, which hands on the shared
// reference as well.
VelConfigGroup VelConfigGroup::group(QAnyStringView name) { return VelConfigGroup(*this, name); }
const VelConfigGroup VelConfigGroup::group(QAnyStringView name) const { return VelConfigGroup(*this, name); }
// The private class does not record a parent, so the result is an invalid group even for a
// subgroup.
VelConfigGroup VelConfigGroup::parent() const { return VelConfigGroup(); }
QStringList VelConfigGroup::groupList() const { return {}; }
bool VelConfigGroup::hasGroup(QAnyStringView) const { return false; }
void VelConfigGroup::deleteGroup(WriteConfigFlags) { }
QStringList VelConfigGroup::keyList() const { return {}; }
QMap<QString, QString> VelConfigGroup::entryMap() const { return {}; }
bool VelConfigGroup::hasKey(QAnyStringView) const { return false; }
bool VelConfigGroup::hasDefault(QAnyStringView) const { return false; }
// The key is not looked up: each readEntry() overload hands back the caller's default. This one
// decodes it as UTF-8, and a null pointer gives a null string.
QString VelConfigGroup::readEntry(QAnyStringView, const char *aDefault) const { return QString::fromUtf8(aDefault); }
QString VelConfigGroup::readEntry(QAnyStringView, const QString &aDefault) const { return aDefault; }
QStringList VelConfigGroup::readEntry(QAnyStringView, const QStringList &aDefault) const { return aDefault; }
QVariant VelConfigGroup::readEntry(QAnyStringView, const QVariant &aDefault) const { return aDefault; }
QVariantList VelConfigGroup::readEntry(QAnyStringView, const QVariantList &aDefault) const { return aDefault; }
QVariant VelConfigGroup::readConverted(QAnyStringView, const QVariant &aDefault) const { return aDefault; }
// Returns false and leaves the output list untouched, so callers must not take its contents as a
// result.
bool VelConfigGroup::readConvertedList(QAnyStringView, QMetaType, QVariantList *) const { return false; }
// The writing overloads drop their value: a readEntry() after writeEntry() still gives the
// default.
void VelConfigGroup::writeEntry(QAnyStringView, const QVariant &, WriteConfigFlags) { }
void VelConfigGroup::writeEntry(QAnyStringView, const QString &, WriteConfigFlags) { }
void VelConfigGroup::writeEntry(QAnyStringView, const char *, WriteConfigFlags) { }
void VelConfigGroup::writeEntry(QAnyStringView, const QStringList &, WriteConfigFlags) { }
void VelConfigGroup::writeEntry(QAnyStringView, const QVariantList &, WriteConfigFlags) { }
void VelConfigGroup::deleteEntry(QAnyStringView, WriteConfigFlags) { }
void VelConfigGroup::revertToDefault(QAnyStringView, WriteConfigFlags) { }
void VelConfigGroup::moveValuesTo(const QStringList &, VelConfigGroup &, WriteConfigFlags) { }

bool VelAuthorized::authorize(QAnyStringView) { return true; }
bool VelAuthorized::authorizeAction(QAnyStringView) { return true; }

void VelWindowConfig::saveWindowSize(const QWindow *, VelConfigGroup &, VelConfigGroup::WriteConfigFlags) { }
void VelWindowConfig::restoreWindowSize(QWindow *, const VelConfigGroup &) { }
void VelWindowConfig::saveWindowPosition(const QWindow *, VelConfigGroup &, VelConfigGroup::WriteConfigFlags) { }
void VelWindowConfig::restoreWindowPosition(QWindow *, const VelConfigGroup &) { }
bool VelWindowConfig::hasSavedWindowSize(const QWindow *, const VelConfigGroup &) { return false; }

// Null in agreement with hasSessionConfig(), also after setSessionConfig(), so check before
// dereferencing.
VelConfig *VelConfigGui::sessionConfig() { return nullptr; }
void VelConfigGui::setSessionConfig(const QString &, const QString &) { }
bool VelConfigGui::hasSessionConfig() { return false; }
QString VelConfigGui::sessionConfigName() { return QString(); }
