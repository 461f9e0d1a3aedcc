/*
 * Both checks answer true unless some configuration file holds a false entry.
 */
#ifndef VELAUTHORIZED_H
#define VELAUTHORIZED_H

#include "ornel_export.h"

#include <QAnyStringView>

namespace VelAuthorized
{
ORNEL_EXPORT bool authorize(QAnyStringView key);
ORNEL_EXPORT bool authorizeAction(QAnyStringView action);
}

#endif
