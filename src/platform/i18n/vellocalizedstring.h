/*
 * Carries a message from source code to translated text: the veli18n functions store the source
 * strings, subs() adds arguments to copies, and toString() looks up the catalog and fills the
 * placeholders. As the lookup waits for toString(), a message naming no domain uses the
 * application domain set by then, not the one at its creation.
 */
#ifndef VELLOCALIZEDSTRING_H
#define VELLOCALIZEDSTRING_H

#include "ornel_export.h"

#include <QByteArray>
#include <QChar>
#include <QSet>
#include <QSharedDataPointer>
#include <QString>

class VelLocalizedString;
class VelLocalizedStringPrivate;

// A null domain stands for the application's own catalog.
ORNEL_EXPORT VelLocalizedString veli18nd(const char *domain, const char *text);
ORNEL_EXPORT VelLocalizedString veli18ndc(const char *domain, const char *context, const char *text);
ORNEL_EXPORT VelLocalizedString veli18ndp(const char *domain, const char *singular, const char *plural);
// The other veli18n functions call this with null for what they lack; a null or empty plural makes
// a message without plural form.
ORNEL_EXPORT VelLocalizedString veli18ndcp(const char *domain, const char *context,
                                           const char *singular, const char *plural);

// The same in the application's own catalog.
ORNEL_EXPORT VelLocalizedString veli18n(const char *text);
ORNEL_EXPORT VelLocalizedString veli18nc(const char *context, const char *text);
ORNEL_EXPORT VelLocalizedString veli18np(const char *singular, const char *plural);
ORNEL_EXPORT VelLocalizedString veli18ncp(const char *context, const char *singular, const char *plural);

class ORNEL_EXPORT VelLocalizedString
{
public:
    VelLocalizedString();
    VelLocalizedString(const VelLocalizedString &other);
    // Shares other's data instead of taking it, so d stays non-null and a moved-from message can
    // still be used.
    VelLocalizedString(VelLocalizedString &&other) noexcept;
    VelLocalizedString &operator=(const VelLocalizedString &other);
    VelLocalizedString &operator=(VelLocalizedString &&other) noexcept;
    ~VelLocalizedString();
    void swap(VelLocalizedString &other) noexcept { d.swap(other.d); }

    bool isEmpty() const;

    QString toString() const;
    QString untranslatedText() const;

    QByteArray domain() const;
    QByteArray context() const;
    QByteArray text() const;
    QByteArray pluralText() const;
    bool isPlural() const;

    VelLocalizedString withDomain(const char *domain) const;

    // The plural form follows the magnitude: for "%1 file" and "%1 files", subs(-1) counts as 1
    // and, untranslated, gives "-1 file". Later integers do not change the choice.
    VelLocalizedString subs(int a, int fieldWidth = 0, int base = 10, QChar fillChar = u' ') const;
    VelLocalizedString subs(uint a, int fieldWidth = 0, int base = 10, QChar fillChar = u' ') const;
    VelLocalizedString subs(long a, int fieldWidth = 0, int base = 10, QChar fillChar = u' ') const;
    VelLocalizedString subs(ulong a, int fieldWidth = 0, int base = 10, QChar fillChar = u' ') const;
    VelLocalizedString subs(qlonglong a, int fieldWidth = 0, int base = 10, QChar fillChar = u' ') const;
    VelLocalizedString subs(qulonglong a, int fieldWidth = 0, int base = 10, QChar fillChar = u' ') const;
    // No field width here: it would make subs(n, width, base, fillChar) ambiguous.
    VelLocalizedString subs(double a, char format = 'g', int precision = -1) const;
    VelLocalizedString subs(QChar a, int fieldWidth = 0, QChar fillChar = u' ') const;
    VelLocalizedString subs(const QString &a, int fieldWidth = 0, QChar fillChar = u' ') const;
    // Keeps the message itself, so it is translated with its own domain and context, not the outer
    // message's.
    VelLocalizedString subs(const VelLocalizedString &a, int fieldWidth = 0, QChar fillChar = u' ') const;

    // For example, "&Open" becomes "Open" and "Save && Quit" becomes "Save & Quit".
    static QString removeAcceleratorMarker(const QString &label);

    static QByteArray applicationDomain();
    // Even an empty domain counts as set and ends the fallback to the application name.
    static void setApplicationDomain(const QByteArray &domain);

    static bool isApplicationTranslatedInto(const QString &language);
    static QSet<QString> availableApplicationTranslations();
    static QSet<QString> availableDomainTranslations(const QByteArray &domain);

private:
    friend class VelLocalizedStringPrivate; // builds the copies subs() returns
    // the one place messages are made
    friend VelLocalizedString veli18ndcp(const char *, const char *, const char *, const char *);

    // Non-const access detaches, so subs() and withDomain() can change their copy without touching
    // the original.
    QSharedDataPointer<VelLocalizedStringPrivate> d;
};

Q_DECLARE_SHARED(VelLocalizedString)

#endif
