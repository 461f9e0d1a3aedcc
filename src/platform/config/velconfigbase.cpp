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

VelConfigBase::VelConfigBase() = default;
VelConfigBase::~VelConfigBase() = default;

VelConfigGroup VelConfigBase::group(QAnyStringView name)
{
    return VelConfigGroup(this, name);
}

const VelConfigGroup VelConfigBase::group(QAnyStringView name) const
{
    return VelConfigGroup(this, name);
}
