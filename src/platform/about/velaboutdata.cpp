#include "velaboutdata.h"

#include "vellocalizedstring.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSharedData>

/*!
    \class VelAboutPerson
    \brief A person named in an application's about data: author, credit or translator.
*/

class VelAboutPersonPrivate : public QSharedData
{
public:
    QString name;
    QString task;
    QString emailAddress;
    QString webAddress;
    QUrl avatarUrl;
};

VelAboutPerson::VelAboutPerson(const QString &name, const QString &task, const QString &emailAddress,
                               const QString &webAddress, const QUrl &avatarUrl)
    : d(new VelAboutPersonPrivate)
{
    d->name = name;
    d->task = task;
    d->emailAddress = emailAddress;
    d->webAddress = webAddress;
    d->avatarUrl = avatarUrl;
}

VelAboutPerson::VelAboutPerson(const VelAboutPerson &other) = default;
VelAboutPerson &VelAboutPerson::operator=(const VelAboutPerson &other) = default;
VelAboutPerson::~VelAboutPerson() = default;

QString VelAboutPerson::name() const { return d->name; }
QString VelAboutPerson::task() const { return d->task; }
QString VelAboutPerson::emailAddress() const { return d->emailAddress; }
QString VelAboutPerson::webAddress() const { return d->webAddress; }
QUrl VelAboutPerson::avatarUrl() const { return d->avatarUrl; }

/*!
    \class VelAboutLicense
    \brief The licence an application or component is distributed under.

    Known licences carry their names and a short statement pointing to the
    full text; custom licences carry the text the application gives.
*/

namespace
{
struct LicenseInfo {
    VelAboutLicense::LicenseKey key;
    const char *spdx;
    const char *shortName;
    const char *fullName;
    const char *url; // where the full text is published
};

// The short names double as keywords, next to the SPDX identifiers.
// clang-format off
constexpr LicenseInfo licenseTable[] = {
    {VelAboutLicense::GPL_V2, "GPL-2.0", "GPL v2", "GNU General Public License Version 2",
     "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html"},
    {VelAboutLicense::LGPL_V2, "LGPL-2.0", "LGPL v2", "GNU Lesser General Public License Version 2",
     "https://www.gnu.org/licenses/old-licenses/lgpl-2.0.html"},
    {VelAboutLicense::BSD_2_Clause, "BSD-2-Clause", "BSD License", "BSD License",
     "https://opensource.org/licenses/BSD-2-Clause"},
    {VelAboutLicense::Artistic, "Artistic-1.0", "Artistic License", "Artistic License",
     "https://opensource.org/licenses/Artistic-1.0"},
    {VelAboutLicense::GPL_V3, "GPL-3.0", "GPL v3", "GNU General Public License Version 3",
     "https://www.gnu.org/licenses/gpl-3.0.html"},
    {VelAboutLicense::LGPL_V3, "LGPL-3.0", "LGPL v3", "GNU Lesser General Public License Version 3",
     "https://www.gnu.org/licenses/lgpl-3.0.html"},
    {VelAboutLicense::LGPL_V2_1, "LGPL-2.1", "LGPL v2.1", "GNU Lesser General Public License Version 2.1",
     "https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html"},
    {VelAboutLicense::MIT, "MIT", "MIT License", "MIT License",
     "https://opensource.org/licenses/MIT"},
    {VelAboutLicense::BSD_3_Clause, "BSD-3-Clause", "BSD License", "BSD 3-Clause License",
     "https://opensource.org/licenses/BSD-3-Clause"},
};
// clang-format on

const LicenseInfo *infoFor(VelAboutLicense::LicenseKey key)
{
    for (const LicenseInfo &info : licenseTable) {
        if (info.key == key) {
            return &info;
        }
    }
    return nullptr;
}
}

class VelAboutLicensePrivate : public QSharedData
{
public:
    VelAboutLicense::LicenseKey key = VelAboutLicense::Unknown;
    QString text; // custom text, or the path of the licence file
};

VelAboutLicense::VelAboutLicense()
    : d(new VelAboutLicensePrivate)
{
}

VelAboutLicense::VelAboutLicense(LicenseKey key)
    : d(new VelAboutLicensePrivate)
{
    d->key = key;
}

VelAboutLicense::VelAboutLicense(const VelAboutLicense &other) = default;
VelAboutLicense &VelAboutLicense::operator=(const VelAboutLicense &other) = default;
VelAboutLicense::~VelAboutLicense() = default;

VelAboutLicense VelAboutLicense::custom(const QString &text)
{
    VelAboutLicense license(Custom);
    license.d->text = text;
    return license;
}

VelAboutLicense VelAboutLicense::fromFile(const QString &path)
{
    VelAboutLicense license(File);
    license.d->text = path;
    return license;
}

VelAboutLicense::LicenseKey VelAboutLicense::key() const
{
    return d->key;
}

QString VelAboutLicense::spdx() const
{
    const LicenseInfo *info = infoFor(d->key);
    return info ? QString::fromLatin1(info->spdx) : QString();
}

QString VelAboutLicense::name(NameFormat format) const
{
    if (const LicenseInfo *info = infoFor(d->key)) {
        return QString::fromLatin1(format == ShortName ? info->shortName : info->fullName);
    }
    if (d->key == Custom || d->key == File) {
        return veli18ndc("ornel6", "@item license", "Custom").toString();
    }
    return veli18ndc("ornel6", "@item license", "Not specified").toString();
}

QString VelAboutLicense::text() const
{
    switch (d->key) {
    case Custom:
        return d->text;
    case File: {
        QFile file(d->text);
        if (file.open(QIODevice::ReadOnly)) {
            return QString::fromUtf8(file.readAll());
        }
        return veli18ndc("ornel6", "@info", "The license file %1 could not be read.").subs(d->text).toString();
    }
    case Unknown:
        return veli18ndc("ornel6", "@info", "No licensing terms for this program have been specified.\n"
                                            "Please check the documentation or the source for any\n"
                                            "licensing terms.\n").toString();
    default:
        return veli18ndc("ornel6", "@info",
                         "This program is distributed under the terms of the %1.\n\n"
                         "The full text of the licence is published at %2.")
            .subs(name(FullName))
            .subs(url())
            .toString();
    }
}

/*!
    Returns the address where the full text of a known licence is
    published; empty for custom and unknown licences.
*/
QString VelAboutLicense::url() const
{
    const LicenseInfo *info = infoFor(d->key);
    return info ? QString::fromLatin1(info->url) : QString();
}

VelAboutLicense VelAboutLicense::byKeyword(const QString &keyword)
{
    auto simplified = [](QString text) {
        text = text.toLower();
        text.remove(u' ');
        text.remove(u'-');
        text.remove(u'_');
        text.remove(u'.');
        return text;
    };
    QString wanted = simplified(keyword);
    // "GPLv2+" and "GPL-2.0-or-later" name the same terms as their base version here.
    if (wanted.endsWith(u'+')) {
        wanted.chop(1);
    }
    if (wanted.endsWith(QLatin1String("orlater"))) {
        wanted.chop(7);
    } else if (wanted.endsWith(QLatin1String("only"))) {
        wanted.chop(4);
    }
    static const struct {
        const char *alias;
        LicenseKey key;
    } aliases[] = {
        {"gpl", GPL},     {"gplv2", GPL_V2},       {"gplv3", GPL_V3},   {"lgpl", LGPL},
        {"lgplv2", LGPL_V2}, {"lgplv21", LGPL_V2_1}, {"lgplv3", LGPL_V3}, {"bsd", BSD_2_Clause},
        {"artistic", Artistic},
    };
    for (const auto &alias : aliases) {
        if (wanted == QLatin1String(alias.alias)) {
            return VelAboutLicense(alias.key);
        }
    }
    for (const LicenseInfo &info : licenseTable) {
        if (wanted == simplified(QString::fromLatin1(info.spdx))) {
            return VelAboutLicense(info.key);
        }
    }
    return VelAboutLicense(Unknown);
}

/*!
    \class VelAboutComponent
    \brief A software component an application names in its about data.
*/

class VelAboutComponentPrivate : public QSharedData
{
public:
    QString name;
    QString description;
    QString version;
    QString webAddress;
    VelAboutLicense license;
};

VelAboutComponent::VelAboutComponent(const QString &name, const QString &description, const QString &version,
                                     const QString &webAddress, VelAboutLicense::LicenseKey licenseType)
    : VelAboutComponent(name, description, version, webAddress, VelAboutLicense(licenseType))
{
}

VelAboutComponent::VelAboutComponent(const QString &name, const QString &description, const QString &version,
                                     const QString &webAddress, const VelAboutLicense &license)
    : d(new VelAboutComponentPrivate)
{
    d->name = name;
    d->description = description;
    d->version = version;
    d->webAddress = webAddress;
    d->license = license;
}

VelAboutComponent::VelAboutComponent(const VelAboutComponent &other) = default;
VelAboutComponent &VelAboutComponent::operator=(const VelAboutComponent &other) = default;
VelAboutComponent::~VelAboutComponent() = default;

QString VelAboutComponent::name() const { return d->name; }
QString VelAboutComponent::description() const { return d->description; }
QString VelAboutComponent::version() const { return d->version; }
QString VelAboutComponent::webAddress() const { return d->webAddress; }
VelAboutLicense VelAboutComponent::license() const { return d->license; }

/*!
    \class VelAboutData
    \brief What an application tells about itself: names, version, people, licences.

    A value class; the process keeps one copy as the application's about data
    (applicationData(), setApplicationData()).
*/

class VelAboutDataPrivate : public QSharedData
{
public:
    QString componentName;
    QString displayName;
    QString productName;
    QString version;
    QString shortDescription;
    QString otherText;
    QString copyrightStatement;
    QString homepage;
    QString bugAddress;
    QString organizationDomain;
    QString desktopFileName;
    QVariant programLogo;
    QList<VelAboutPerson> authors;
    QList<VelAboutPerson> credits;
    QList<VelAboutPerson> translators;
    QList<VelAboutComponent> components;
    QList<VelAboutLicense> licenses;
    QString customAuthorPlainText;
    QString customAuthorRichText;
    bool customAuthorTextEnabled = false;
};

namespace
{
struct ApplicationAboutData {
    bool set = false;
    VelAboutData data;
};

ApplicationAboutData &applicationAboutData()
{
    static ApplicationAboutData holder;
    return holder;
}
}

VelAboutData::VelAboutData()
    : d(new VelAboutDataPrivate)
{
}

VelAboutData::VelAboutData(const QString &componentName, const QString &displayName, const QString &version,
                           const QString &shortDescription, VelAboutLicense::LicenseKey licenseType,
                           const QString &copyrightStatement, const QString &otherText,
                           const QString &homePageAddress, const QString &bugAddress)
    : d(new VelAboutDataPrivate)
{
    d->componentName = componentName;
    d->displayName = displayName;
    d->version = version;
    d->shortDescription = shortDescription;
    d->copyrightStatement = copyrightStatement;
    d->otherText = otherText;
    d->homepage = homePageAddress;
    d->bugAddress = bugAddress;
    if (licenseType != VelAboutLicense::Unknown) {
        d->licenses.append(VelAboutLicense(licenseType));
    }
}

VelAboutData::VelAboutData(const VelAboutData &other) = default;
VelAboutData &VelAboutData::operator=(const VelAboutData &other) = default;
VelAboutData::~VelAboutData() = default;

VelAboutData VelAboutData::applicationData()
{
    ApplicationAboutData &holder = applicationAboutData();
    if (holder.set) {
        return holder.data;
    }
    VelAboutData data(QCoreApplication::applicationName(), QString(), QCoreApplication::applicationVersion());
    data.setOrganizationDomain(QCoreApplication::organizationDomain());
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        data.setDisplayName(QGuiApplication::applicationDisplayName());
        data.setDesktopFileName(QGuiApplication::desktopFileName());
    }
    return data;
}

void VelAboutData::setApplicationData(const VelAboutData &aboutData)
{
    ApplicationAboutData &holder = applicationAboutData();
    holder.data = aboutData;
    holder.set = true;

    if (QCoreApplication::instance()) {
        if (!aboutData.componentName().isEmpty()) {
            QCoreApplication::setApplicationName(aboutData.componentName());
        }
        QCoreApplication::setApplicationVersion(aboutData.version());
        if (!aboutData.organizationDomain().isEmpty()) {
            QCoreApplication::setOrganizationDomain(aboutData.organizationDomain());
        }
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setApplicationDisplayName(aboutData.displayName());
            if (!aboutData.desktopFileName().isEmpty()) {
                QGuiApplication::setDesktopFileName(aboutData.desktopFileName());
            }
        }
    }
}

QString VelAboutData::aboutTranslationTeam()
{
    return veli18ndc("ornel6", "@info:credit",
                     "<p>Halvo is translated into many languages thanks to the work of the translation "
                     "teams all over the world.</p>")
        .toString();
}

VelAboutData &VelAboutData::addAuthor(const QString &name, const QString &task, const QString &emailAddress,
                                      const QString &webAddress, const QUrl &avatarUrl)
{
    return addAuthor(VelAboutPerson(name, task, emailAddress, webAddress, avatarUrl));
}

VelAboutData &VelAboutData::addAuthor(const VelAboutPerson &person)
{
    d->authors.append(person);
    return *this;
}

VelAboutData &VelAboutData::addCredit(const QString &name, const QString &task, const QString &emailAddress,
                                      const QString &webAddress, const QUrl &avatarUrl)
{
    return addCredit(VelAboutPerson(name, task, emailAddress, webAddress, avatarUrl));
}

VelAboutData &VelAboutData::addCredit(const VelAboutPerson &person)
{
    d->credits.append(person);
    return *this;
}

VelAboutData &VelAboutData::setTranslator(const QString &names, const QString &emailAddresses)
{
    d->translators.clear();
    // The untranslated placeholders of a catalog that credits nobody.
    if (names.trimmed().isEmpty() || names == QLatin1String("Your names")) {
        return *this;
    }
    const QStringList nameList = names.split(u',');
    QStringList emailList;
    if (emailAddresses != QLatin1String("Your emails")) {
        emailList = emailAddresses.split(u',');
    }
    for (int i = 0; i < nameList.size(); ++i) {
        const QString email = i < emailList.size() ? emailList.at(i).trimmed() : QString();
        d->translators.append(VelAboutPerson(nameList.at(i).trimmed(), QString(), email));
    }
    return *this;
}

VelAboutData &VelAboutData::addComponent(const VelAboutComponent &component)
{
    d->components.append(component);
    return *this;
}

VelAboutData &VelAboutData::addComponent(const QString &name, const QString &description, const QString &version,
                                         const QString &webAddress, VelAboutLicense::LicenseKey licenseKey)
{
    return addComponent(VelAboutComponent(name, description, version, webAddress, licenseKey));
}

VelAboutData &VelAboutData::setLicense(VelAboutLicense::LicenseKey licenseKey)
{
    return setLicense(VelAboutLicense(licenseKey));
}

VelAboutData &VelAboutData::setLicense(const VelAboutLicense &license)
{
    d->licenses = {license};
    return *this;
}

VelAboutData &VelAboutData::addLicense(VelAboutLicense::LicenseKey licenseKey)
{
    return addLicense(VelAboutLicense(licenseKey));
}

VelAboutData &VelAboutData::addLicense(const VelAboutLicense &license)
{
    // An unknown licence only stands in for "nothing said yet".
    if (d->licenses.size() == 1 && d->licenses.constFirst().key() == VelAboutLicense::Unknown) {
        d->licenses.clear();
    }
    d->licenses.append(license);
    return *this;
}

VelAboutData &VelAboutData::setLicenseText(const QString &text)
{
    return setLicense(VelAboutLicense::custom(text));
}

#define VEL_ABOUT_SETTER(setter, member, type)                                                                 \
    VelAboutData &VelAboutData::setter(const type &value)                                                    \
    {                                                                                                          \
        d->member = value;                                                                                     \
        return *this;                                                                                          \
    }

VEL_ABOUT_SETTER(setComponentName, componentName, QString)
VEL_ABOUT_SETTER(setDisplayName, displayName, QString)
VEL_ABOUT_SETTER(setProductName, productName, QString)
VEL_ABOUT_SETTER(setVersion, version, QString)
VEL_ABOUT_SETTER(setShortDescription, shortDescription, QString)
VEL_ABOUT_SETTER(setOtherText, otherText, QString)
VEL_ABOUT_SETTER(setCopyrightStatement, copyrightStatement, QString)
VEL_ABOUT_SETTER(setHomepage, homepage, QString)
VEL_ABOUT_SETTER(setBugAddress, bugAddress, QString)
VEL_ABOUT_SETTER(setOrganizationDomain, organizationDomain, QString)
VEL_ABOUT_SETTER(setDesktopFileName, desktopFileName, QString)
VEL_ABOUT_SETTER(setProgramLogo, programLogo, QVariant)
#undef VEL_ABOUT_SETTER

VelAboutData &VelAboutData::setCustomAuthorText(const QString &plainText, const QString &richText)
{
    d->customAuthorPlainText = plainText;
    d->customAuthorRichText = richText;
    d->customAuthorTextEnabled = true;
    return *this;
}

VelAboutData &VelAboutData::unsetCustomAuthorText()
{
    d->customAuthorPlainText.clear();
    d->customAuthorRichText.clear();
    d->customAuthorTextEnabled = false;
    return *this;
}

QString VelAboutData::componentName() const { return d->componentName; }
QString VelAboutData::displayName() const { return d->displayName.isEmpty() ? d->componentName : d->displayName; }
QString VelAboutData::productName() const { return d->productName.isEmpty() ? d->componentName : d->productName; }
QString VelAboutData::version() const { return d->version; }
QString VelAboutData::shortDescription() const { return d->shortDescription; }
QString VelAboutData::otherText() const { return d->otherText; }
QString VelAboutData::copyrightStatement() const { return d->copyrightStatement; }
QString VelAboutData::homepage() const { return d->homepage; }
QString VelAboutData::bugAddress() const { return d->bugAddress; }
QString VelAboutData::organizationDomain() const { return d->organizationDomain; }
QString VelAboutData::desktopFileName() const { return d->desktopFileName; }
QVariant VelAboutData::programLogo() const { return d->programLogo; }
QList<VelAboutPerson> VelAboutData::authors() const { return d->authors; }
QList<VelAboutPerson> VelAboutData::credits() const { return d->credits; }
QList<VelAboutPerson> VelAboutData::translators() const { return d->translators; }
QList<VelAboutComponent> VelAboutData::components() const { return d->components; }
QList<VelAboutLicense> VelAboutData::licenses() const
{
    return d->licenses.isEmpty() ? QList<VelAboutLicense>{VelAboutLicense()} : d->licenses;
}
bool VelAboutData::customAuthorTextEnabled() const { return d->customAuthorTextEnabled; }
QString VelAboutData::customAuthorPlainText() const { return d->customAuthorPlainText; }
QString VelAboutData::customAuthorRichText() const { return d->customAuthorRichText; }
