/*
 * Gives read access to a plugin's metadata, built from a loader, a file name or a JSON object; the
 * whole state sits behind one copy-on-write pointer.
 */
#ifndef VELPLUGINMETADATA_H
#define VELPLUGINMETADATA_H

#include "ornel_export.h"
#include "velaboutdata.h"

#include <QJsonObject>
#include <QList>
#include <QSharedDataPointer>
#include <QString>

class QPluginLoader;
class VelPluginMetaDataPrivate;

class ORNEL_EXPORT VelPluginMetaData
{
public:
    VelPluginMetaData();
    explicit VelPluginMetaData(const QPluginLoader &loader);
    explicit VelPluginMetaData(const QString &pluginFile);
    VelPluginMetaData(const QJsonObject &metaData, const QString &fileName);
    VelPluginMetaData(const VelPluginMetaData &other);
    VelPluginMetaData &operator=(const VelPluginMetaData &other);
    /* Defined out of line, like the copy operations, because releasing the private data needs its
       complete type. */
    ~VelPluginMetaData();
    /* Exchanges only the two pointers, so no data is copied and no reference count changes. */
    void swap(VelPluginMetaData &other) noexcept { d.swap(other.d); }

    static VelPluginMetaData fromJsonFile(const QString &jsonFile);

    bool isValid() const;
    QString fileName() const;
    QJsonObject rawData() const;

    QString pluginId() const;
    QString name() const;
    QString description() const;
    QString iconName() const;
    QString version() const;
    QString license() const;
    QString copyrightText() const;
    QString website() const;
    QString bugReportUrl() const;
    QList<VelAboutPerson> authors() const;
    QList<VelAboutPerson> otherContributors() const;
    QList<VelAboutPerson> translators() const;

    bool operator==(const VelPluginMetaData &other) const;
    bool operator!=(const VelPluginMetaData &other) const { return !(*this == other); }

private:
    QSharedDataPointer<VelPluginMetaDataPrivate> d;
};

/* Lets Qt containers relocate objects bytewise; the free swap() it adds calls the member one. */
Q_DECLARE_SHARED(VelPluginMetaData)

#endif
