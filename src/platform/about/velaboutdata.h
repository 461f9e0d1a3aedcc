/*
 * Holds what an "about" view needs to know of a program: its people, licences, parts, names and
 * addresses. Persons, licences and components are small value classes that VelAboutData gathers
 * through its add and set methods and hands back as lists. Each class is one implicitly shared
 * pointer to a private block, so copies are cheap and a write through one copy detaches it from
 * the rest. The static applicationData() and setApplicationData() pair reads and replaces the one
 * set that describes the running process; a caller that edits the returned value must pass it back
 * for the change to count.
 */
#ifndef VELABOUTDATA_H
#define VELABOUTDATA_H

#include "ornel_export.h"

#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

// Only declared here, which keeps the data layout out of the public header. Code that copies or
// destroys a block needs the full class, so the copy operations and destructors below are declared
// without inline bodies.
class VelAboutPersonPrivate;
class VelAboutLicensePrivate;
class VelAboutComponentPrivate;
class VelAboutDataPrivate;

class ORNEL_EXPORT VelAboutPerson
{
public:
    // Being explicit, a lone string does not turn into a person by itself. All five arguments have
    // defaults, so this is also the default constructor, which QList needs for some of its
    // operations.
    explicit VelAboutPerson(const QString &name = QString(),
                            const QString &task = QString(),
                            const QString &emailAddress = QString(),
                            const QString &webAddress = QString(),
                            const QUrl &avatarUrl = QUrl());
    // Declaring the copy operations and destructor suppresses the implicit move operations. Moving
    // a person therefore copies the shared pointer, which costs a reference count but no copy of
    // the strings.
    VelAboutPerson(const VelAboutPerson &other);
    VelAboutPerson &operator=(const VelAboutPerson &other);
    ~VelAboutPerson();
    // Exchanges just the two pointers, so it touches no reference count and can stay inline while
    // the private class is incomplete.
    void swap(VelAboutPerson &other) noexcept { d.swap(other.d); }

    QString name() const;
    QString task() const;
    QString emailAddress() const;
    QString webAddress() const;
    QUrl avatarUrl() const;

private:
    QSharedDataPointer<VelAboutPersonPrivate> d;
};

// Gives the type a free swap() built on the member above and tells Qt's containers that its
// objects may be relocated bytewise, which holds because the sole member is a pointer.
Q_DECLARE_SHARED(VelAboutPerson)

class ORNEL_EXPORT VelAboutLicense
{
public:
    // Values below zero mark a licence given by its own text or file, zero an unknown one, and
    // those above zero a named licence. The numbers are written out, so inserting an entry does
    // not shift the others.
    enum LicenseKey {
        Custom = -2,
        File = -1,
        Unknown = 0,
        // The unversioned GPL and LGPL names share their numbers with the version 2 ones. The two
        // spellings compare equal, and a switch that lists both as cases does not compile.
        GPL = 1,
        GPL_V2 = 1,
        LGPL = 2,
        LGPL_V2 = 2,
        BSD_2_Clause = 3,
        Artistic = 4,
        GPL_V3 = 5,
        LGPL_V3 = 6,
        LGPL_V2_1 = 7,
        MIT = 8,
        BSD_3_Clause = 9,
    };

    enum NameFormat {
        ShortName,
        FullName,
    };

    VelAboutLicense();
    // Explicit, so a bare key is not silently converted to a licence. This keeps the overloads
    // below that take either a key or a licence apart.
    explicit VelAboutLicense(LicenseKey key);
    VelAboutLicense(const VelAboutLicense &other);
    VelAboutLicense &operator=(const VelAboutLicense &other);
    ~VelAboutLicense();
    void swap(VelAboutLicense &other) noexcept { d.swap(other.d); }

    LicenseKey key() const;
    QString name(NameFormat format) const;
    QString spdx() const;
    QString text() const;
    QString url() const;

    // A custom licence: its text, or the file holding it.
    static VelAboutLicense custom(const QString &text);
    static VelAboutLicense fromFile(const QString &path);

    // Keywords are SPDX identifiers or the usual short names ("GPL", "LGPLv2+"),
    // case-insensitive; anything else gives the unknown licence.
    static VelAboutLicense byKeyword(const QString &keyword);

private:
    QSharedDataPointer<VelAboutLicensePrivate> d;
};

Q_DECLARE_SHARED(VelAboutLicense)

class ORNEL_EXPORT VelAboutComponent
{
public:
    explicit VelAboutComponent(const QString &name = QString(),
                               const QString &description = QString(),
                               const QString &version = QString(),
                               const QString &webAddress = QString(),
                               VelAboutLicense::LicenseKey licenseType = VelAboutLicense::Unknown);
    // For a licence that a key alone cannot carry, such as one from custom() or fromFile(). It has
    // no default arguments, so a call with four strings or fewer can only mean the constructor
    // above.
    VelAboutComponent(const QString &name,
                      const QString &description,
                      const QString &version,
                      const QString &webAddress,
                      const VelAboutLicense &license);
    VelAboutComponent(const VelAboutComponent &other);
    VelAboutComponent &operator=(const VelAboutComponent &other);
    ~VelAboutComponent();
    void swap(VelAboutComponent &other) noexcept { d.swap(other.d); }

    QString name() const;
    QString description() const;
    QString version() const;
    QString webAddress() const;
    VelAboutLicense license() const;

private:
    QSharedDataPointer<VelAboutComponentPrivate> d;
};

Q_DECLARE_SHARED(VelAboutComponent)

class ORNEL_EXPORT VelAboutData
{
public:
    VelAboutData();
    VelAboutData(const QString &componentName,
                 const QString &displayName,
                 const QString &version,
                 const QString &shortDescription = QString(),
                 VelAboutLicense::LicenseKey licenseType = VelAboutLicense::Unknown,
                 const QString &copyrightStatement = QString(),
                 const QString &otherText = QString(),
                 const QString &homePageAddress = QString(),
                 const QString &bugAddress = QString());
    VelAboutData(const VelAboutData &other);
    VelAboutData &operator=(const VelAboutData &other);
    ~VelAboutData();
    void swap(VelAboutData &other) noexcept { d.swap(other.d); }

    // The process's about data. Until an application sets its own, it is made
    // from the application object's name, display name and version.
    static VelAboutData applicationData();
    // Also hands name, display name, version and domain to the application object.
    static void setApplicationData(const VelAboutData &aboutData);

    static QString aboutTranslationTeam();

    // Returns a reference to this object, as the other add and set methods do, so calls can be
    // chained on one object.
    VelAboutData &addAuthor(const QString &name, const QString &task = QString(),
                            const QString &emailAddress = QString(), const QString &webAddress = QString(),
                            const QUrl &avatarUrl = QUrl());
    VelAboutData &addAuthor(const VelAboutPerson &person);
    VelAboutData &addCredit(const QString &name, const QString &task = QString(),
                            const QString &emailAddress = QString(), const QString &webAddress = QString(),
                            const QUrl &avatarUrl = QUrl());
    VelAboutData &addCredit(const VelAboutPerson &person);
    // Comma-separated names and e-mail addresses, matched by position.
    VelAboutData &setTranslator(const QString &names, const QString &emailAddresses);
    VelAboutData &addComponent(const VelAboutComponent &component);
    VelAboutData &addComponent(const QString &name, const QString &description = QString(),
                               const QString &version = QString(), const QString &webAddress = QString(),
                               VelAboutLicense::LicenseKey licenseKey = VelAboutLicense::Unknown);

    VelAboutData &setLicense(VelAboutLicense::LicenseKey licenseKey);
    VelAboutData &setLicense(const VelAboutLicense &license);
    VelAboutData &addLicense(VelAboutLicense::LicenseKey licenseKey);
    VelAboutData &addLicense(const VelAboutLicense &license);
    VelAboutData &setLicenseText(const QString &text);

    VelAboutData &setComponentName(const QString &componentName);
    VelAboutData &setDisplayName(const QString &displayName);
    VelAboutData &setProductName(const QString &name);
    VelAboutData &setVersion(const QString &version);
    VelAboutData &setShortDescription(const QString &shortDescription);
    VelAboutData &setOtherText(const QString &otherText);
    VelAboutData &setCopyrightStatement(const QString &copyrightStatement);
    VelAboutData &setHomepage(const QString &homepage);
    VelAboutData &setBugAddress(const QString &bugAddress);
    VelAboutData &setOrganizationDomain(const QString &domain);
    VelAboutData &setDesktopFileName(const QString &desktopFileName);
    // A QVariant can carry an image without this header including an image class.
    VelAboutData &setProgramLogo(const QVariant &image);
    VelAboutData &setCustomAuthorText(const QString &plainText, const QString &richText);
    VelAboutData &unsetCustomAuthorText();

    QString componentName() const;
    QString displayName() const;
    // The name bug trackers know the program by; the component name unless set.
    QString productName() const;
    QString version() const;
    QString shortDescription() const;
    QString otherText() const;
    QString copyrightStatement() const;
    QString homepage() const;
    QString bugAddress() const;
    QString organizationDomain() const;
    QString desktopFileName() const;
    QVariant programLogo() const;
    // The lists are returned by value. Appending to a returned list leaves the about data as it
    // was; use the add methods for that.
    QList<VelAboutPerson> authors() const;
    QList<VelAboutPerson> credits() const;
    QList<VelAboutPerson> translators() const;
    QList<VelAboutComponent> components() const;
    QList<VelAboutLicense> licenses() const;
    bool customAuthorTextEnabled() const;
    QString customAuthorPlainText() const;
    QString customAuthorRichText() const;

private:
    QSharedDataPointer<VelAboutDataPrivate> d;
};

Q_DECLARE_SHARED(VelAboutData)

#endif
