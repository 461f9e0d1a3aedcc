/*
 * Looks up the community's web and mail addresses, letting the configuration override built-in
 * defaults. Both lookups go through one table that ties each address to its setting key and
 * default, and the donation link is built on top of the configured site.
 */
#include "velcommunityaddresses_p.h"

#include "velconfiggroup.h"
#include "velsharedconfig.h"

#include <QUrlQuery>

namespace HalvoPrivate
{

namespace
{
struct AddressSetting {
    CommunityAddress which;
    const char *key;
    const char *defaultValue;
};

// Rows are found by their first field, so their order is free, but each enumerator needs one. The
// strings are read as Latin-1.
constexpr AddressSetting addressSettings[] = {
    {CommunityAddress::BugTracker, "BugTrackerAddress", "https://bugs.halvo.org/"},
    {CommunityAddress::BugSubmission, "BugSubmissionAddress", "submit@bugs.halvo.org"},
    {CommunityAddress::DonationSite, "DonationSiteAddress", "https://halvo.org/"},
    {CommunityAddress::HomePage, "CommunityHomePageAddress", "https://halvo.org/"},
    {CommunityAddress::GetInvolved, "GetInvolvedAddress", "https://community.halvo.org/get-involved/"},
    {CommunityAddress::FreeSoftware, "FreeSoftwareAddress", "https://www.gnu.org/philosophy/free-sw.html"},
    {CommunityAddress::DeveloperDocumentation, "DeveloperDocumentationAddress", "https://develop.halvo.org/"},
    {CommunityAddress::Association, "AssociationAddress", "https://ev.halvo.org/"},
    {CommunityAddress::Donations, "DonationsAddress", "https://halvo.org/community/donations/"},
    {CommunityAddress::FrameworksProduct, "FrameworksProductAddress", "https://develop.halvo.org/products/frameworks/"},
    {CommunityAddress::QtProject, "QtProjectAddress", "https://www.qt.io/"},
};

// The reference points into the static table and so stays valid.
const AddressSetting &settingFor(CommunityAddress which)
{
    for (const AddressSetting &setting : addressSettings) {
        if (setting.which == which) {
            return setting;
        }
    }
    // Reaching this is undefined behaviour, so a new enumerator must get its table row in the same
    // change.
    Q_UNREACHABLE();
}
} // namespace

QString communityAddressKey(CommunityAddress which)
{
    return QString::fromLatin1(settingFor(which).key);
}

QString communityAddress(CommunityAddress which)
{
    const AddressSetting &setting = settingFor(which);
    const QString value = VelSharedConfig::openConfig()
                              ->group(QStringLiteral("Ornel"))
                              .readEntry(setting.key, QString::fromLatin1(setting.defaultValue));
    // An entry written empty would leave links that go nowhere.
    return value.trimmed().isEmpty() ? QString::fromLatin1(setting.defaultValue) : value.trimmed();
}

QUrl donationUrl(const QString &componentName)
{
    QUrl url(communityAddress(CommunityAddress::DonationSite));
    QString path = url.path();
    // Trailing slashes go first so that the join has exactly one: "/" becomes "/donate", and
    // "/give//" becomes "/give/donate".
    while (path.endsWith(u'/')) {
        path.chop(1);
    }
    url.setPath(path + QLatin1String("/donate"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app"), componentName);
    // Replaces any query the configured address already had.
    url.setQuery(query);
    return url;
}

} // namespace HalvoPrivate
