#ifndef VELCONFIG_H
#define VELCONFIG_H

#include "ornel_export.h"
#include "velconfigbase.h"

#include <QStandardPaths>
#include <QString>

#include <memory>

class VelConfigPrivate;

class ORNEL_EXPORT VelConfig : public VelConfigBase
{
public:
    enum OpenFlag {
        SimpleConfig = 0x00,
        IncludeGlobals = 0x01,
        CascadeConfig = 0x02,
        NoCascade = IncludeGlobals,
        NoGlobals = CascadeConfig,
        FullConfig = IncludeGlobals | CascadeConfig,
    };
    Q_DECLARE_FLAGS(OpenFlags, OpenFlag)

    explicit VelConfig(const QString &fileName = QString(), OpenFlags mode = FullConfig,
                       QStandardPaths::StandardLocation type = QStandardPaths::GenericConfigLocation);
    ~VelConfig() override;

    // The file name as given, relative to locationType() unless absolute.
    QString name() const;
    // Where the user's own file lives.
    QString filePath() const;
    OpenFlags openFlags() const;
    QStandardPaths::StandardLocation locationType() const;

    QStringList groupList() const override;
    bool hasGroup(QAnyStringView name) const override;
    void deleteGroup(QAnyStringView name, WriteConfigFlags flags = Normal) override;

    bool sync() override;
    // Forgets the changes not written yet.
    void markAsClean() override;
    bool isDirty() const override;

    // Drops unsynced changes and reads the files again.
    void reparseConfiguration();

    // Application-wide file names.
    static QString mainConfigName();
    static QString stateConfigName();
    static QString globalsConfigName();

private:
    friend class VelConfigGroup; // entries live in the private object
    friend class VelConfigPrivate;
    std::unique_ptr<VelConfigPrivate> const d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VelConfig::OpenFlags)

// Groups are what a configuration is used through.
#include "velconfiggroup.h"

#endif
