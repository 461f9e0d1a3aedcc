// This file is not part of the Ornel API. It may change without notice.
#ifndef VELABOUTAPPLICATIONMODELS_P_H
#define VELABOUTAPPLICATIONMODELS_P_H

#include "ornel_export_p.h"
#include "velaboutdata.h"

#include <QAbstractListModel>
#include <QPixmap>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace HalvoPrivate
{

struct VelAboutApplicationComponentProfile {
    QString name;
    QString description;
    QString version;
    QString webAddress;
    VelAboutLicense license;
};

struct VelAboutApplicationPersonProfile {
    QString name;
    QString task;
    QString email;
    QUrl avatarUrl;
    QUrl homepage;
    QPixmap avatar; // null until fetched
};

// The components of an about page, one row each.
class ORNEL_TESTS_EXPORT VelAboutApplicationComponentModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit VelAboutApplicationComponentModel(const QList<VelAboutComponent> &components, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<VelAboutApplicationComponentProfile> m_profiles;
};

// The people of an about page, one row each; fetches their pictures while
// showRemoteAvatars is on.
class ORNEL_TESTS_EXPORT VelAboutApplicationPersonModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool hasAnyAvatars READ hasAnyAvatars NOTIFY hasAnyAvatarsChanged)
    Q_PROPERTY(bool showRemoteAvatars READ showRemoteAvatars WRITE setShowRemoteAvatars NOTIFY showRemoteAvatarsChanged)

public:
    explicit VelAboutApplicationPersonModel(const QList<VelAboutPerson> &people, QObject *parent = nullptr);
    ~VelAboutApplicationPersonModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool hasAnyAvatars() const { return m_hasAnyAvatars; }
    bool showRemoteAvatars() const { return m_showRemoteAvatars; }
    void setShowRemoteAvatars(bool show);
    // At least one fetched picture decoded.
    bool hasAvatarPixmaps() const { return m_hasAvatarPixmaps; }
    int runningRequests() const { return int(m_runningReplies.size()); }
    QNetworkAccessManager *networkAccessManager() const { return m_manager; }

Q_SIGNALS:
    void hasAnyAvatarsChanged();
    void showRemoteAvatarsChanged();

private Q_SLOTS:
    void onAvatarJobFinished();

private:
    void fetchOrAbortAvatars();

    QList<VelAboutPerson> m_people;
    QList<VelAboutApplicationPersonProfile> m_profiles;
    QList<QNetworkReply *> m_runningReplies;
    QNetworkAccessManager *m_manager = nullptr;
    bool m_hasAnyAvatars = false;
    bool m_showRemoteAvatars = false;
    bool m_hasAvatarPixmaps = false;
};

} // namespace HalvoPrivate

Q_DECLARE_METATYPE(HalvoPrivate::VelAboutApplicationComponentProfile)
Q_DECLARE_METATYPE(HalvoPrivate::VelAboutApplicationPersonProfile)

#endif
