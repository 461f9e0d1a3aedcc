/*
 * Turns a configuration object and a group name into a new VelConfigGroup that points back at the
 * object.
 */
#include "velconfigbase.h"
#include "velconfiggroup.h"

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
