/*
 * Hands out groups by passing itself to VelConfigGroup, and leaves listing, deleting, dirty
 * tracking and syncing to the subclass.
 */
#ifndef VELCONFIGBASE_H
#define VELCONFIGBASE_H

#include "ornel_export.h"

#include <QAnyStringView>
#include <QStringList>
#include <QtGlobal>

/* Incomplete here, yet group() returns it by value, so callers must include velconfiggroup.h. */
class VelConfigGroup;

class ORNEL_EXPORT VelConfigBase
{
public:
    enum WriteConfigFlag {
        Persistent = 0x01,
        Global = 0x02,
        Normal = Persistent,
    };
    Q_DECLARE_FLAGS(WriteConfigFlags, WriteConfigFlag)

    virtual ~VelConfigBase();

    VelConfigGroup group(QAnyStringView name);
    const VelConfigGroup group(QAnyStringView name) const;

    virtual QStringList groupList() const = 0;
    virtual bool hasGroup(QAnyStringView name) const = 0;
    /* Default arguments follow the static type, so an override must repeat Normal to act alike
       through either class. */
    virtual void deleteGroup(QAnyStringView name, WriteConfigFlags flags = Normal) = 0;

    virtual bool sync() = 0;
    virtual void markAsClean() = 0;
    virtual bool isDirty() const = 0;

protected:
    VelConfigBase();

private:
    Q_DISABLE_COPY(VelConfigBase)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VelConfigBase::WriteConfigFlags)

#endif
