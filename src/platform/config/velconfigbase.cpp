#include "velconfigbase.h"
#include "velconfiggroup.h"

/*!
    \class VelConfigBase
    \brief What every configuration offers: groups, and writing them out.

    The write flags say where an entry goes: Persistent into the
    configuration's own file, Persistent | Global into the global settings
    shared by all applications. An entry written without Persistent is only
    kept in memory.
*/

/*!
    \fn bool VelConfigBase::isDirty() const

    Returns whether there are changes not written yet.
*/

/*!
    \fn void VelConfigBase::markAsClean()

    Forgets the changes not written yet.
*/

/*!
    \fn bool VelConfigBase::sync()

    Writes the pending changes and returns whether they reached the disk.
*/

/*!
    \fn void VelConfigBase::deleteGroup(QAnyStringView name, WriteConfigFlags flags)

    Removes the top-level group \a name with its entries and subgroups from
    the file that \a flags select.
*/

/*!
    \fn bool VelConfigBase::hasGroup(QAnyStringView name) const

    Returns whether the top-level group \a name holds entries or subgroups.
*/

/*!
    \fn QStringList VelConfigBase::groupList() const

    Returns the names of the top-level groups that hold entries or subgroups.
*/

/*!
    \typedef VelConfigBase::WriteConfigFlags

    A combination of WriteConfigFlag values.
*/

/*!
    \enum VelConfigBase::WriteConfigFlag

    Where a write goes.

    \value Persistent Into the configuration's own file; without it, the entry
           is only kept in memory.
    \value Global Together with Persistent, into the global settings shared by
           all applications.
    \value Normal The same as Persistent.
*/

/*!
    Constructs the base of a configuration.
*/
VelConfigBase::VelConfigBase() = default;
/*!
    Destroys the base.
*/
VelConfigBase::~VelConfigBase() = default;

/*!
    Returns the top-level group \a name, whether it exists or not.
*/
VelConfigGroup VelConfigBase::group(QAnyStringView name)
{
    return VelConfigGroup(this, name);
}

/*!
    \overload
*/
const VelConfigGroup VelConfigBase::group(QAnyStringView name) const
{
    return VelConfigGroup(this, name);
}
