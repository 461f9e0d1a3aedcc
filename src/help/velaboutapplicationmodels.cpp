/*
 * Turns the components and people of an about page into list rows and fetches the people's
 * pictures on demand. Both constructors copy their input into m_profiles, and the rows stay fixed
 * from then on. For people, setShowRemoteAvatars() emits a signal that leads to
 * fetchOrAbortAvatars(), which starts one request per missing picture or drops those running. Each
 * finished request ends in onAvatarJobFinished(), which stores the picture in its row and tells
 * the views.
 */
#include "velaboutapplicationmodels_p.h"

#include "ornel_debug_p.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace HalvoPrivate
{

bool isUsableProfileIndex(const QModelIndex &index, qsizetype count)
{
    if (!index.isValid()) {
        qCWarning(ORNEL_LOG) << "ERROR: invalid index";
        return false;
    }
    // A valid index has no negative row, so the upper bound is enough: with a count of 3, rows 0
    // to 2 pass and row 3 is refused.
    if (index.row() >= count) {
        qCWarning(ORNEL_LOG) << "ERROR: index out of bounds";
        return false;
    }
    return true;
}

namespace
{
// Enough to tell a reply that left data behind from one that never will.
constexpr int avatarReadWaitMs = 1000;
} // namespace

VelAboutApplicationComponentModel::VelAboutApplicationComponentModel(const QList<VelAboutComponent> &components,
                                                                     QObject *parent)
    : VelAboutApplicationProfileModel<VelAboutApplicationComponentProfile>(parent)
{
    for (const VelAboutComponent &component : components) {
        m_profiles.append({component.name(), component.description(), component.version(), component.webAddress(),
                           component.license()});
    }
}

VelAboutApplicationPersonModel::VelAboutApplicationPersonModel(const QList<VelAboutPerson> &people, QObject *parent)
    : VelAboutApplicationProfileModel<VelAboutApplicationPersonProfile>(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    // Redirects are followed, except from https down to http.
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const VelAboutPerson &person : people) {
        m_profiles.append({person.name(), person.task(), person.emailAddress(), person.avatarUrl(),
                           QUrl(person.webAddress()), QPixmap()});
        if (!person.avatarUrl().isEmpty()) {
            m_hasAnyAvatars = true;
        }
    }
    // The setter only flips the flag and emits; this connection is what makes it start or stop
    // requests.
    connect(this, &VelAboutApplicationPersonModel::showRemoteAvatarsChanged, this,
            &VelAboutApplicationPersonModel::fetchOrAbortAvatars);
}

VelAboutApplicationPersonModel::~VelAboutApplicationPersonModel()
{
    // the replies are the manager's children; their finished() must not reach us
    // half destroyed
    const QList<QNetworkReply *> running = std::exchange(m_runningReplies, {});
    for (QNetworkReply *reply : running) {
        reply->disconnect(this);
        reply->abort();
    }
}

void VelAboutApplicationPersonModel::setShowRemoteAvatars(bool show)
{
    if (m_showRemoteAvatars == show) {
        return;
    }
    m_showRemoteAvatars = show;
    Q_EMIT showRemoteAvatarsChanged();
}

void VelAboutApplicationPersonModel::fetchOrAbortAvatars()
{
    if (!m_showRemoteAvatars) {
        // The list is emptied before the first abort, so runningRequests() already gives 0 while
        // the replies are being stopped.
        const QList<QNetworkReply *> running = std::exchange(m_runningReplies, {});
        for (QNetworkReply *reply : running) {
            // abort() emits finished() at once; the reply is no longer ours to read
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
        // An empty list has no first or last row to name. Pictures already fetched stay in their
        // profiles; the signal only makes the views ask again.
        if (!m_profiles.isEmpty()) {
            Q_EMIT dataChanged(index(0), index(int(m_profiles.size()) - 1));
        }
        return;
    }
    for (int row = 0; row < m_profiles.size(); ++row) {
        const VelAboutApplicationPersonProfile &profile = m_profiles.at(row);
        if (profile.avatarUrl.isEmpty()) {
            continue;
        }
        // Kept from an earlier fetch, so switching off and on again costs a request only for rows
        // still without a picture.
        if (!profile.avatar.isNull()) {
            Q_EMIT dataChanged(index(row), index(row));
            continue;
        }
        QNetworkRequest request(profile.avatarUrl);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        QNetworkReply *reply = m_manager->get(request);
        // The reply carries its row number, which stays right because rows are neither inserted
        // nor removed after construction.
        reply->setProperty("personProfile", row);
        connect(reply, &QNetworkReply::finished, this, &VelAboutApplicationPersonModel::onAvatarJobFinished);
        m_runningReplies.append(reply);
    }
}

void VelAboutApplicationPersonModel::onAvatarJobFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        return;
    }
    // Comes before the error check, so a failed request stops counting as running too.
    m_runningReplies.removeOne(reply);
    if (reply->error() != QNetworkReply::NoError || !reply->manager()) {
        // Deleted later, because this slot runs inside the reply's own finished() signal.
        reply->deleteLater();
        return;
    }

    const int row = reply->property("personProfile").toInt();
    reply->waitForReadyRead(avatarReadWaitMs);
    QPixmap pixmap;
    pixmap.loadFromData(reply->readAll());

    VelAboutApplicationPersonProfile profile =
        row >= 0 && row < m_profiles.size() ? m_profiles.at(row) : VelAboutApplicationPersonProfile();
    if (!pixmap.isNull()) {
        profile.avatar = pixmap;
        // The first decoded picture changes hasAvatarPixmaps() for the whole model, so every row
        // is announced once; later pictures announce only their own row.
        if (!m_hasAvatarPixmaps) {
            m_hasAvatarPixmaps = true;
            Q_EMIT dataChanged(index(0), index(int(m_profiles.size()) - 1));
        }
    }
    if (row >= 0 && row < m_profiles.size()) {
        m_profiles[row] = profile;
        Q_EMIT dataChanged(index(row), index(row));
    }
    reply->deleteLater();
}

} // namespace HalvoPrivate
