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

}

Q_DECLARE_METATYPE(HalvoPrivate::VelAboutApplicationComponentProfile)
Q_DECLARE_METATYPE(HalvoPrivate::VelAboutApplicationPersonProfile)

namespace HalvoPrivate
{

// A bad index is logged and gives no data.
ORNEL_TESTS_EXPORT bool isUsableProfileIndex(const QModelIndex &index, qsizetype count);

// What both lists share: one profile per row, handed out whole for the
// display role.
template<typename Profile>
class VelAboutApplicationProfileModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_profiles.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!isUsableProfileIndex(index, m_profiles.size()) || role != Qt::DisplayRole) {
            return QVariant();
        }
        return QVariant::fromValue(m_profiles.at(index.row()));
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

protected:
    QList<Profile> m_profiles;
};

// The components of an about page, one row each.
class ORNEL_TESTS_EXPORT VelAboutApplicationComponentModel
    : public VelAboutApplicationProfileModel<VelAboutApplicationComponentProfile>
{
    Q_OBJECT

public:
    explicit VelAboutApplicationComponentModel(const QList<VelAboutComponent> &components, QObject *parent = nullptr);
};

// The people of an about page, one row each; fetches their pictures while
// showRemoteAvatars is on.
class ORNEL_TESTS_EXPORT VelAboutApplicationPersonModel
    : public VelAboutApplicationProfileModel<VelAboutApplicationPersonProfile>
{
    Q_OBJECT
    Q_PROPERTY(bool hasAnyAvatars READ hasAnyAvatars NOTIFY hasAnyAvatarsChanged)
    Q_PROPERTY(bool showRemoteAvatars READ showRemoteAvatars WRITE setShowRemoteAvatars NOTIFY showRemoteAvatarsChanged)

public:
    explicit VelAboutApplicationPersonModel(const QList<VelAboutPerson> &people, QObject *parent = nullptr);
    ~VelAboutApplicationPersonModel() override;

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

    QList<QNetworkReply *> m_runningReplies;
    QNetworkAccessManager *m_manager = nullptr;
    bool m_hasAnyAvatars = false;
    bool m_showRemoteAvatars = false;
    bool m_hasAvatarPixmaps = false;
};

} // namespace HalvoPrivate

#endif
