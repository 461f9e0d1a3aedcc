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

/*!
    \fn void VelAboutPerson::swap(VelAboutPerson &other)

    Swaps this person with \a other; this is very fast and never fails.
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

/*!
    Creates a person named \a name, with the \a task done for the
    program, an \a emailAddress, a \a webAddress and the address of a
    picture, \a avatarUrl.
*/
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

/*! Creates a copy of \a other. */
VelAboutPerson::VelAboutPerson(const VelAboutPerson &other) = default;
/*! Makes this person a copy of \a other. */
VelAboutPerson &VelAboutPerson::operator=(const VelAboutPerson &other) = default;
/*! Destroys the person. */
VelAboutPerson::~VelAboutPerson() = default;

/*! Returns the person's name. */
QString VelAboutPerson::name() const { return d->name; }
/*! Returns what the person did for the program. */
QString VelAboutPerson::task() const { return d->task; }
/*! Returns the person's e-mail address. */
QString VelAboutPerson::emailAddress() const { return d->emailAddress; }
/*! Returns the address of the person's web page. */
QString VelAboutPerson::webAddress() const { return d->webAddress; }
/*! Returns the address of the person's picture. */
QUrl VelAboutPerson::avatarUrl() const { return d->avatarUrl; }

/*!
    \class VelAboutLicense
    \brief The licence an application or component is distributed under.

    Known licences carry their names and a short statement pointing to the
    full text; custom licences carry the text the application gives.
*/

/*!
    \enum VelAboutLicense::LicenseKey

    The licences the library knows by name.

    \value Custom A licence whose text the application gives.
    \value File A licence whose text is read from a file.
    \value Unknown No licence was said.
    \value GPL The GNU General Public License, version 2.
    \value GPL_V2 The same as GPL.
    \value LGPL The GNU Lesser General Public License, version 2.
    \value LGPL_V2 The same as LGPL.
    \value BSD_2_Clause The BSD licence with two clauses.
    \value Artistic The Artistic License.
    \value GPL_V3 The GNU General Public License, version 3.
    \value LGPL_V3 The GNU Lesser General Public License, version 3.
    \value LGPL_V2_1 The GNU Lesser General Public License, version 2.1.
    \value MIT The MIT licence.
    \value BSD_3_Clause The BSD licence with three clauses.
*/

/*!
    \enum VelAboutLicense::NameFormat

    \value ShortName The short name, such as "GPL v2".
    \value FullName The full name, such as "GNU General Public License Version 2".
*/

/*!
    \fn void VelAboutLicense::swap(VelAboutLicense &other)

    Swaps this licence with \a other; this is very fast and never fails.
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

/*! Creates the unknown licence. */
VelAboutLicense::VelAboutLicense()
    : d(new VelAboutLicensePrivate)
{
}

/*! Creates the known licence \a key. */
VelAboutLicense::VelAboutLicense(LicenseKey key)
    : d(new VelAboutLicensePrivate)
{
    d->key = key;
}

/*! Creates a copy of \a other. */
VelAboutLicense::VelAboutLicense(const VelAboutLicense &other) = default;
/*! Makes this licence a copy of \a other. */
VelAboutLicense &VelAboutLicense::operator=(const VelAboutLicense &other) = default;
/*! Destroys the licence. */
VelAboutLicense::~VelAboutLicense() = default;

/*! Returns a custom licence whose text is \a text. */
VelAboutLicense VelAboutLicense::custom(const QString &text)
{
    VelAboutLicense license(Custom);
    license.d->text = text;
    return license;
}

/*! Returns a custom licence whose text is read from the file \a path. */
VelAboutLicense VelAboutLicense::fromFile(const QString &path)
{
    VelAboutLicense license(File);
    license.d->text = path;
    return license;
}

/*! Returns which licence this is. */
VelAboutLicense::LicenseKey VelAboutLicense::key() const
{
    return d->key;
}

/*!
    Returns the licence's SPDX identifier, such as "GPL-2.0"; empty for
    custom and unknown licences.
*/
QString VelAboutLicense::spdx() const
{
    const LicenseInfo *info = infoFor(d->key);
    return info ? QString::fromLatin1(info->spdx) : QString();
}

/*!
    Returns the licence's name in \a format; "Custom" or "Not specified"
    (translated) for licences without a name.
*/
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

/*!
    Returns the licence text: a custom licence's own text or file, else a
    short statement naming the licence and where its full text is published.
*/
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

/*!
    Returns the licence that \a keyword names: an SPDX identifier or a usual
    short name ("GPL", "LGPLv2+"), compared without case, spaces or dashes.
    Anything else gives the unknown licence.
*/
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

/*!
    \fn void VelAboutComponent::swap(VelAboutComponent &other)

    Swaps this component with \a other; this is very fast and never fails.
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

/*!
    Creates a component named \a name that does what \a description says,
    in \a version, with a \a webAddress and the known licence
    \a licenseType.
*/
VelAboutComponent::VelAboutComponent(const QString &name, const QString &description, const QString &version,
                                     const QString &webAddress, VelAboutLicense::LicenseKey licenseType)
    : VelAboutComponent(name, description, version, webAddress, VelAboutLicense(licenseType))
{
}

/*!
    \overload

    The component is distributed under \a license.
*/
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

/*! Creates a copy of \a other. */
VelAboutComponent::VelAboutComponent(const VelAboutComponent &other) = default;
/*! Makes this component a copy of \a other. */
VelAboutComponent &VelAboutComponent::operator=(const VelAboutComponent &other) = default;
/*! Destroys the component. */
VelAboutComponent::~VelAboutComponent() = default;

/*! Returns the component's name. */
QString VelAboutComponent::name() const { return d->name; }
/*! Returns what the component does. */
QString VelAboutComponent::description() const { return d->description; }
/*! Returns the component's version. */
QString VelAboutComponent::version() const { return d->version; }
/*! Returns the address of the component's web page. */
QString VelAboutComponent::webAddress() const { return d->webAddress; }
/*! Returns the component's licence. */
VelAboutLicense VelAboutComponent::license() const { return d->license; }

/*!
    \class VelAboutData
    \brief What an application tells about itself: names, version, people, licences.

    A value class; the process keeps one copy as the application's about data
    (applicationData(), setApplicationData()).
*/

/*!
    \fn void VelAboutData::swap(VelAboutData &other)

    Swaps this about data with \a other; this is very fast and never fails.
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

/*! Creates empty about data. */
VelAboutData::VelAboutData()
    : d(new VelAboutDataPrivate)
{
}

/*!
    Creates the about data of the component \a componentName, shown as
    \a displayName, in \a version: \a shortDescription says what it does,
    \a licenseType is its licence (none for Unknown), \a copyrightStatement
    and \a otherText are shown in the about dialog, \a homePageAddress is its
    web page and \a bugAddress where bugs are reported.
*/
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

/*! Creates a copy of \a other. */
VelAboutData::VelAboutData(const VelAboutData &other) = default;
/*! Makes this about data a copy of \a other. */
VelAboutData &VelAboutData::operator=(const VelAboutData &other) = default;
/*! Destroys the about data. */
VelAboutData::~VelAboutData() = default;

/*!
    Returns the process's about data. Until an application sets its own, it
    is made from the application object's name, display name, version,
    organization domain and desktop file name.
*/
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

/*!
    Makes \a aboutData the process's about data and hands its component
    name, display name, version, organization domain and desktop file name to
    the application object.
*/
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

/*!
    Returns the translated text that thanks the translation teams, for the
    about dialog.
*/
QString VelAboutData::aboutTranslationTeam()
{
    return veli18ndc("ornel6", "@info:credit",
                     "<p>Halvo is translated into many languages thanks to the work of the translation "
                     "teams all over the world.</p>")
        .toString();
}

/*!
    Adds the author \a name, with the \a task done, an \a emailAddress, a
    \a webAddress and the address of a picture, \a avatarUrl; returns this
    about data.
*/
VelAboutData &VelAboutData::addAuthor(const QString &name, const QString &task, const QString &emailAddress,
                                      const QString &webAddress, const QUrl &avatarUrl)
{
    return addAuthor(VelAboutPerson(name, task, emailAddress, webAddress, avatarUrl));
}

/*!
    \overload

    Adds \a person as an author.
*/
VelAboutData &VelAboutData::addAuthor(const VelAboutPerson &person)
{
    d->authors.append(person);
    return *this;
}

/*!
    Adds \a name to the people credited, with the \a task done, an
    \a emailAddress, a \a webAddress and the address of a picture,
    \a avatarUrl; returns this about data.
*/
VelAboutData &VelAboutData::addCredit(const QString &name, const QString &task, const QString &emailAddress,
                                      const QString &webAddress, const QUrl &avatarUrl)
{
    return addCredit(VelAboutPerson(name, task, emailAddress, webAddress, avatarUrl));
}

/*!
    \overload

    Credits \a person.
*/
VelAboutData &VelAboutData::addCredit(const VelAboutPerson &person)
{
    d->credits.append(person);
    return *this;
}

/*!
    Sets the translators from the comma-separated \a names and
    \a emailAddresses, matched by position. The untranslated placeholders
    "Your names" and "Your emails" of a catalog credit nobody.
*/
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

/*!
    Adds \a component to the components the program uses; returns this about
    data.
*/
VelAboutData &VelAboutData::addComponent(const VelAboutComponent &component)
{
    d->components.append(component);
    return *this;
}

/*!
    \overload

    Adds the component \a name that does what \a description says, in
    \a version, with a \a webAddress and the known licence \a licenseKey.
*/
VelAboutData &VelAboutData::addComponent(const QString &name, const QString &description, const QString &version,
                                         const QString &webAddress, VelAboutLicense::LicenseKey licenseKey)
{
    return addComponent(VelAboutComponent(name, description, version, webAddress, licenseKey));
}

/*! Makes the known licence \a licenseKey the program's only licence. */
VelAboutData &VelAboutData::setLicense(VelAboutLicense::LicenseKey licenseKey)
{
    return setLicense(VelAboutLicense(licenseKey));
}

/*!
    \overload

    Makes \a license the program's only licence.
*/
VelAboutData &VelAboutData::setLicense(const VelAboutLicense &license)
{
    d->licenses = {license};
    return *this;
}

/*! Adds the known licence \a licenseKey; it replaces an unknown licence. */
VelAboutData &VelAboutData::addLicense(VelAboutLicense::LicenseKey licenseKey)
{
    return addLicense(VelAboutLicense(licenseKey));
}

/*!
    \overload

    Adds \a license; it replaces an unknown licence.
*/
VelAboutData &VelAboutData::addLicense(const VelAboutLicense &license)
{
    // An unknown licence only stands in for "nothing said yet".
    if (d->licenses.size() == 1 && d->licenses.constFirst().key() == VelAboutLicense::Unknown) {
        d->licenses.clear();
    }
    d->licenses.append(license);
    return *this;
}

/*! Makes the custom licence with \a text the program's only licence. */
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

/*!
    \fn VelAboutData &VelAboutData::setComponentName(const QString &componentName)
    Sets the component name, which also names the program's files to \a componentName and returns this about data.
*/
VEL_ABOUT_SETTER(setComponentName, componentName, QString)
/*!
    \fn VelAboutData &VelAboutData::setDisplayName(const QString &displayName)
    Sets the translated name users see to \a displayName and returns this about data.
*/
VEL_ABOUT_SETTER(setDisplayName, displayName, QString)
/*!
    \fn VelAboutData &VelAboutData::setProductName(const QString &name)
    Sets the name bug trackers know the program by to \a name and returns this about data.
*/
VEL_ABOUT_SETTER(setProductName, productName, QString)
/*!
    \fn VelAboutData &VelAboutData::setVersion(const QString &version)
    Sets the program's version to \a version and returns this about data.
*/
VEL_ABOUT_SETTER(setVersion, version, QString)
/*!
    \fn VelAboutData &VelAboutData::setShortDescription(const QString &shortDescription)
    Sets what the program does, in a few words to \a shortDescription and returns this about data.
*/
VEL_ABOUT_SETTER(setShortDescription, shortDescription, QString)
/*!
    \fn VelAboutData &VelAboutData::setOtherText(const QString &otherText)
    Sets the further text the about dialog shows to \a otherText and returns this about data.
*/
VEL_ABOUT_SETTER(setOtherText, otherText, QString)
/*!
    \fn VelAboutData &VelAboutData::setCopyrightStatement(const QString &copyrightStatement)
    Sets the copyright statement to \a copyrightStatement and returns this about data.
*/
VEL_ABOUT_SETTER(setCopyrightStatement, copyrightStatement, QString)
/*!
    \fn VelAboutData &VelAboutData::setHomepage(const QString &homepage)
    Sets the address of the program's web page to \a homepage and returns this about data.
*/
VEL_ABOUT_SETTER(setHomepage, homepage, QString)
/*!
    \fn VelAboutData &VelAboutData::setBugAddress(const QString &bugAddress)
    Sets where bugs are reported, an e-mail or web address to \a bugAddress and returns this about data.
*/
VEL_ABOUT_SETTER(setBugAddress, bugAddress, QString)
/*!
    \fn VelAboutData &VelAboutData::setOrganizationDomain(const QString &domain)
    Sets the Internet domain of the organization that makes the program to \a domain and returns this about data.
*/
VEL_ABOUT_SETTER(setOrganizationDomain, organizationDomain, QString)
/*!
    \fn VelAboutData &VelAboutData::setDesktopFileName(const QString &desktopFileName)
    Sets the base name of the program's desktop entry to \a desktopFileName and returns this about data.
*/
VEL_ABOUT_SETTER(setDesktopFileName, desktopFileName, QString)
/*!
    \fn VelAboutData &VelAboutData::setProgramLogo(const QVariant &image)
    Sets the logo the about dialog shows (a QImage, QPixmap or QIcon) to \a image and returns this about data.
*/
VEL_ABOUT_SETTER(setProgramLogo, programLogo, QVariant)
#undef VEL_ABOUT_SETTER

/*!
    Has the about dialog show \a plainText (or \a richText where rich text is
    shown) instead of the usual text on reporting bugs to the authors.
*/
VelAboutData &VelAboutData::setCustomAuthorText(const QString &plainText, const QString &richText)
{
    d->customAuthorPlainText = plainText;
    d->customAuthorRichText = richText;
    d->customAuthorTextEnabled = true;
    return *this;
}

/*! Has the about dialog show the usual text on reporting bugs again. */
VelAboutData &VelAboutData::unsetCustomAuthorText()
{
    d->customAuthorPlainText.clear();
    d->customAuthorRichText.clear();
    d->customAuthorTextEnabled = false;
    return *this;
}

/*! Returns the component's name, which also names its files. */
QString VelAboutData::componentName() const { return d->componentName; }
/*! Returns the translated name users see; the component name when none is set. */
QString VelAboutData::displayName() const { return d->displayName.isEmpty() ? d->componentName : d->displayName; }
/*! Returns the name bug trackers know the program by; the component name unless set. */
QString VelAboutData::productName() const { return d->productName.isEmpty() ? d->componentName : d->productName; }
/*! Returns the program's version. */
QString VelAboutData::version() const { return d->version; }
/*! Returns what the program does, in a few words. */
QString VelAboutData::shortDescription() const { return d->shortDescription; }
/*! Returns the further text the about dialog shows. */
QString VelAboutData::otherText() const { return d->otherText; }
/*! Returns the copyright statement. */
QString VelAboutData::copyrightStatement() const { return d->copyrightStatement; }
/*! Returns the address of the program's web page. */
QString VelAboutData::homepage() const { return d->homepage; }
/*! Returns where bugs are reported: an e-mail or web address. */
QString VelAboutData::bugAddress() const { return d->bugAddress; }
/*! Returns the Internet domain of the organization that makes the program. */
QString VelAboutData::organizationDomain() const { return d->organizationDomain; }
/*! Returns the base name of the program's desktop entry. */
QString VelAboutData::desktopFileName() const { return d->desktopFileName; }
/*! Returns the logo the about dialog shows (a QImage, QPixmap or QIcon). */
QVariant VelAboutData::programLogo() const { return d->programLogo; }
/*! Returns the authors. */
QList<VelAboutPerson> VelAboutData::authors() const { return d->authors; }
/*! Returns the people credited. */
QList<VelAboutPerson> VelAboutData::credits() const { return d->credits; }
/*! Returns the translators. */
QList<VelAboutPerson> VelAboutData::translators() const { return d->translators; }
/*! Returns the components the program uses. */
QList<VelAboutComponent> VelAboutData::components() const { return d->components; }
/*! Returns the licences, the unknown licence when none was set. */
QList<VelAboutLicense> VelAboutData::licenses() const
{
    return d->licenses.isEmpty() ? QList<VelAboutLicense>{VelAboutLicense()} : d->licenses;
}
/*! Returns whether the custom author text replaces the usual one. */
bool VelAboutData::customAuthorTextEnabled() const { return d->customAuthorTextEnabled; }
/*! Returns the custom author text in plain text. */
QString VelAboutData::customAuthorPlainText() const { return d->customAuthorPlainText; }
/*! Returns the custom author text in rich text. */
QString VelAboutData::customAuthorRichText() const { return d->customAuthorRichText; }
