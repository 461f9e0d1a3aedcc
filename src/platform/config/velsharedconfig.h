/*
 * Gives out reference-counted configurations: with a private constructor and no copying, outside
 * code obtains one through the static open functions and holds it by Ptr.
 */
#ifndef VELSHAREDCONFIG_H
#define VELSHAREDCONFIG_H

#include "ornel_export.h"
#include "velconfig.h"

#include <QExplicitlySharedDataPointer>
#include <QSharedData>

class ORNEL_EXPORT VelSharedConfig : public VelConfig, public QSharedData
{
public:
    using Ptr = QExplicitlySharedDataPointer<VelSharedConfig>;

    static Ptr openConfig(const QString &fileName = QString(), OpenFlags mode = FullConfig,
                          QStandardPaths::StandardLocation type = QStandardPaths::GenericConfigLocation);
    static Ptr openStateConfig(const QString &fileName = QString());

    /* Public because Ptr deletes the object when its last reference goes. */
    ~VelSharedConfig() override;

private:
    VelSharedConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type);
    Q_DISABLE_COPY(VelSharedConfig)
};

using VelSharedConfigPtr = VelSharedConfig::Ptr;

#endif
