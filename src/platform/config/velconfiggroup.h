/*
 * Gives callers a cheap, copyable handle for reading, writing and deleting the entries of one
 * group in a configuration. Reads go through readConverted() or, for lists, readConvertedList(),
 * which look up the stored value and convert it to the wanted type. Writes are boxed as QVariant
 * and end in the one writeEntry() overload that hands them to the configuration. The handle holds
 * no entries itself, only the path and a link to the configuration.
 */
#ifndef VELCONFIGGROUP_H
#define VELCONFIGGROUP_H

#include "ornel_export.h"
#include "velconfigbase.h"

#include <QAnyStringView>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>
#include <QStringBuilder>
#include <QStringList>
#include <QVariant>

#include <cstddef>

class VelConfig;
class VelSharedConfig;
class VelConfigGroupPrivate;

class ORNEL_EXPORT VelConfigGroup
{
public:
    using WriteConfigFlag = VelConfigBase::WriteConfigFlag;
    using WriteConfigFlags = VelConfigBase::WriteConfigFlags;
    static constexpr WriteConfigFlag Persistent = VelConfigBase::Persistent;
    static constexpr WriteConfigFlag Global = VelConfigBase::Global;
    static constexpr WriteConfigFlag Normal = VelConfigBase::Normal;

    VelConfigGroup();
    VelConfigGroup(VelConfigBase *master, QAnyStringView group);
    // A master that is not a VelConfig leaves the group invalid, though it still keeps its name
    // and path.
    VelConfigGroup(const VelConfigBase *master, QAnyStringView group);
    VelConfigGroup(const QExplicitlySharedDataPointer<VelSharedConfig> &master, QAnyStringView group);
    // Starts from the parent's shared data, and the first change detaches it, so the parent keeps
    // its own name and path.
    VelConfigGroup(const VelConfigGroup &parent, QAnyStringView group);
    VelConfigGroup(const VelConfigGroup &other);
    VelConfigGroup &operator=(const VelConfigGroup &other);
    ~VelConfigGroup();
    void swap(VelConfigGroup &other) noexcept { d.swap(other.d); }

    bool isValid() const;
    QString name() const;
    bool exists() const;

    VelConfig *config();
    const VelConfig *config() const;
    bool sync();

    VelConfigGroup group(QAnyStringView name);
    const VelConfigGroup group(QAnyStringView name) const;
    // Cuts the path at its last slash: "A/B/C" gives path "A/B" and name "B". The result of "A" is
    // the unnamed group, and only the parent of that one is invalid.
    VelConfigGroup parent() const;
    QStringList groupList() const;
    bool hasGroup(QAnyStringView name) const;
    void deleteGroup(WriteConfigFlags flags = Normal);

    QStringList keyList() const;
    // Values are read as text, so a stored list of "a" and "b" appears as "a,b".
    QMap<QString, QString> entryMap() const;
    bool hasKey(QAnyStringView key) const;
    bool hasDefault(QAnyStringView key) const;

    QString readEntry(QAnyStringView key, const char *aDefault = nullptr) const;
    QString readEntry(QAnyStringView key, const QString &aDefault) const;
    QStringList readEntry(QAnyStringView key, const QStringList &aDefault) const;
    QVariant readEntry(QAnyStringView key, const QVariant &aDefault) const;
    QVariantList readEntry(QAnyStringView key, const QVariantList &aDefault) const;
    template<std::size_t N>
    QString readEntry(QAnyStringView key, const char16_t (&aDefault)[N]) const
    {
        // N counts the terminating zero, so u"abc" has N = 4 and passes 3 characters.
        return readEntry(key, QString::fromUtf16(aDefault, N - 1));
    }
    template<typename A, typename B>
    auto readEntry(QAnyStringView key, const QStringBuilder<A, B> &aDefault) const
    {
        using Result = typename QConcatenable<QStringBuilder<A, B>>::ConvertTo;
        return readEntry(key, Result(aDefault));
    }
    template<typename T>
    T readEntry(QAnyStringView key, const T &aDefault) const
    {
        // The boxed default supplies both the fallback and the target type: with a default of 5, a
        // stored "12" gives 12 and a stored "abc" gives 5.
        return qvariant_cast<T>(readConverted(key, QVariant::fromValue(aDefault)));
    }
    template<typename T>
    QList<T> readEntry(QAnyStringView key, const QList<T> &aDefault) const
    {
        QVariantList stored;
        // One bad item rejects the whole list, while a stored empty list succeeds and is returned
        // instead of the default.
        if (!readConvertedList(key, QMetaType::fromType<T>(), &stored))
            return aDefault;
        QList<T> result;
        result.reserve(stored.size());
        for (const QVariant &value : std::as_const(stored))
            result.append(qvariant_cast<T>(value));
        return result;
    }

    void writeEntry(QAnyStringView key, const QVariant &value, WriteConfigFlags flags = Normal);
    void writeEntry(QAnyStringView key, const QString &value, WriteConfigFlags flags = Normal);
    void writeEntry(QAnyStringView key, const char *value, WriteConfigFlags flags = Normal);
    void writeEntry(QAnyStringView key, const QStringList &value, WriteConfigFlags flags = Normal);
    void writeEntry(QAnyStringView key, const QVariantList &value, WriteConfigFlags flags = Normal);
    template<std::size_t N>
    void writeEntry(QAnyStringView key, const char16_t (&value)[N], WriteConfigFlags flags = Normal)
    {
        writeEntry(key, QString::fromUtf16(value, N - 1), flags);
    }
    template<typename A, typename B>
    void writeEntry(QAnyStringView key, const QStringBuilder<A, B> &value, WriteConfigFlags flags = Normal)
    {
        using Result = typename QConcatenable<QStringBuilder<A, B>>::ConvertTo;
        writeEntry(key, Result(value), flags);
    }
    template<typename T>
    void writeEntry(QAnyStringView key, const T &value, WriteConfigFlags flags = Normal)
    {
        // The call picks the non-template QVariant overload, which wins over this template on an
        // equal match, so it does not recurse.
        writeEntry(key, QVariant::fromValue(value), flags);
    }
    template<typename T>
    void writeEntry(QAnyStringView key, const QList<T> &value, WriteConfigFlags flags = Normal)
    {
        // Items are boxed singly because isList() recognises only QStringList and QVariantList
        // when the value is read back.
        QVariantList list;
        list.reserve(value.size());
        for (const T &item : value)
            list.append(QVariant::fromValue(item));
        writeEntry(key, list, flags);
    }

    void deleteEntry(QAnyStringView key, WriteConfigFlags flags = Normal);
    void revertToDefault(QAnyStringView key, WriteConfigFlags flags = Normal);
    // Entries of keys that are present move to other; absent ones are left alone there.
    void moveValuesTo(const QStringList &keys, VelConfigGroup &other, WriteConfigFlags flags = Normal);

private:
    QVariant readConverted(QAnyStringView key, const QVariant &aDefault) const;
    // On false, result may hold the items converted before the failure, so callers must discard
    // it. An invalid type leaves the items as stored.
    bool readConvertedList(QAnyStringView key, QMetaType type, QVariantList *result) const;

    // The private type is incomplete here, so the copy operations and destructor are defined in
    // the source file.
    QSharedDataPointer<VelConfigGroupPrivate> d;
};

Q_DECLARE_SHARED(VelConfigGroup)

// Most callers want to open a configuration as well.
#include "velsharedconfig.h"

#endif
