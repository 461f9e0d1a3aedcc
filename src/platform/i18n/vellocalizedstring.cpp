#include "vellocalizedstring.h"

#include "vellocalizedstring_p.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QSharedData>

#include <memory>
#include <optional>

namespace
{

struct Argument {
    QString text;
    // A message given as argument is translated only when the whole is.
    std::shared_ptr<const VelLocalizedString> message;
    int fieldWidth = 0;
    QChar fillChar = u' ';
};

Argument formatted(const QString &text)
{
    Argument argument;
    argument.text = text;
    return argument;
}

struct ApplicationDomain {
    QMutex mutex;
    std::optional<QByteArray> domain;
};

Q_GLOBAL_STATIC(ApplicationDomain, s_applicationDomain)

// The source language: every application is "translated" into it.
constexpr QLatin1String sourceLanguage("en_US");

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Fills %1, %2, ... in one pass, so that a translation may order them as it
// likes and an argument that itself contains "%1" is never expanded again.
QString substitute(const QString &text, const QStringList &arguments)
{
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c != u'%' || i + 1 >= size || !isAsciiDigit(text.at(i + 1))) {
            result.append(c);
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < size && isAsciiDigit(text.at(end))) {
            ++end;
        }
        bool ok = false;
        const int number = QStringView(text).mid(i + 1, end - i - 1).toInt(&ok);
        if (ok && number >= 1 && number <= arguments.size()) {
            result.append(arguments.at(number - 1));
        } else {
            result.append(QStringView(text).mid(i, end - i));
        }
        i = end;
    }
    return result;
}

} // namespace

class VelLocalizedStringPrivate : public QSharedData
{
public:
    QByteArray domain;
    QByteArray context;
    QByteArray text;
    QByteArray plural;
    QList<Argument> arguments;
    // The first integer substituted chooses the plural form.
    std::optional<unsigned long> number;

    VelLocalizedString withArgument(const VelLocalizedString &self, Argument argument) const
    {
        VelLocalizedString copy(self);
        copy.d->arguments.append(std::move(argument));
        return copy;
    }

    template<typename Integer>
    VelLocalizedString withInteger(const VelLocalizedString &self, Integer a, int fieldWidth, int base,
                                   QChar fillChar) const
    {
        VelLocalizedString copy =
            withArgument(self, formatted(QStringLiteral("%1").arg(a, fieldWidth, base, fillChar)));
        if (!copy.d->number) {
            if constexpr (std::is_signed_v<Integer>) {
                copy.d->number = a < 0 ? 0UL - static_cast<unsigned long>(a) : static_cast<unsigned long>(a);
            } else {
                copy.d->number = static_cast<unsigned long>(a);
            }
        }
        return copy;
    }
};

/*!
    \class VelLocalizedString
    \brief A message waiting to be translated: domain, context, text and arguments.

    Messages are made with veli18nd(), veli18ndc(), veli18ndp() and
    veli18ndcp() (or the veli18n() family for the application's own
    catalog), given their arguments with subs() and turned into text with
    toString(). Each subs() returns a copy with the next placeholder (%1,
    then %2, ...) filled; the original is left as it was.

    Translations come from GNU gettext catalogs (\c LANG/LC_MESSAGES/DOMAIN.mo)
    found under "locale" in the generic data directories or in the library's
    install prefix. The languages are those of the LANGUAGE environment
    variable (codes separated by ":", most preferred first) as it stands when
    the first message of the process is translated; without LANGUAGE, the
    messages locale decides. A message the catalogs do not translate comes
    out as its source text with its placeholders filled.
*/

/*!
    \fn void VelLocalizedString::swap(VelLocalizedString &other)

    Swaps this message with \a other; this is very fast and never fails.
*/

/*!
    Creates an empty message; toString() gives an empty string.
*/
VelLocalizedString::VelLocalizedString()
    : d(new VelLocalizedStringPrivate)
{
}

/*!
    Creates a copy of \a other.
*/
VelLocalizedString::VelLocalizedString(const VelLocalizedString &other) = default;

/*!
    Creates a copy of \a other, which stays usable.
*/
// Leaves other as it was, so that a moved-from message stays usable; a copy
// costs no more than a move here.
VelLocalizedString::VelLocalizedString(VelLocalizedString &&other) noexcept
    : d(other.d)
{
}

/*!
    Makes this message a copy of \a other.
*/
VelLocalizedString &VelLocalizedString::operator=(const VelLocalizedString &other) = default;

/*!
    Makes this message \a other's, which gets this one's.
*/
VelLocalizedString &VelLocalizedString::operator=(VelLocalizedString &&other) noexcept
{
    swap(other);
    return *this;
}

/*!
    Destroys the message.
*/
VelLocalizedString::~VelLocalizedString() = default;

/*!
    Returns whether the message has no text.
*/
bool VelLocalizedString::isEmpty() const
{
    return d->text.isEmpty();
}

/*!
    Returns the message translated into the user's language with all given
    arguments filled in; the source text (singular or plural as the first
    integer argument asks) when no catalog translates it. Placeholders
    without an argument stay as they are.
*/
QString VelLocalizedString::toString() const
{
    if (d->text.isEmpty()) {
        return QString();
    }
    const QByteArray domain = d->domain.isEmpty() ? applicationDomain() : d->domain;
    const bool plural = !d->plural.isEmpty();
    // Without any number, the plural form reads best for English.
    const unsigned long number = d->number.value_or(plural ? 2UL : 1UL);

    QString text = HalvoPrivate::Catalog::translate(domain, d->context, d->text, d->plural, number);
    if (text.isNull()) {
        text = QString::fromUtf8(plural && number != 1 ? d->plural : d->text);
    }

    QStringList arguments;
    arguments.reserve(d->arguments.size());
    for (const Argument &argument : std::as_const(d->arguments)) {
        if (argument.message) {
            arguments.append(QStringLiteral("%1").arg(argument.message->toString(), argument.fieldWidth,
                                                      argument.fillChar));
        } else {
            arguments.append(argument.text);
        }
    }
    return substitute(text, arguments);
}

/*!
    Returns the source text (the singular of a plural message) exactly as
    given, neither translated nor with its arguments.
*/
QString VelLocalizedString::untranslatedText() const
{
    return QString::fromUtf8(d->text);
}

/*!
    Returns the message's translation domain; empty for the application's own
    catalog.
*/
QByteArray VelLocalizedString::domain() const
{
    return d->domain;
}

/*!
    Returns the message's context, or an empty array.
*/
QByteArray VelLocalizedString::context() const
{
    return d->context;
}

/*!
    Returns the source text, the singular of a plural message.
*/
QByteArray VelLocalizedString::text() const
{
    return d->text;
}

/*!
    Returns the plural source text, or an empty array.
*/
QByteArray VelLocalizedString::pluralText() const
{
    return d->plural;
}

/*!
    Returns whether the message has a plural form.
*/
bool VelLocalizedString::isPlural() const
{
    return !d->plural.isEmpty();
}

/*!
    Returns a copy looked up in \a domain instead; a null domain means the
    application's own catalog.
*/
VelLocalizedString VelLocalizedString::withDomain(const char *domain) const
{
    VelLocalizedString copy(*this);
    copy.d->domain = QByteArray(domain);
    return copy;
}

/*!
    Returns a copy with \a a as the next argument, written in \a base and
    padded to \a fieldWidth with \a fillChar (a negative width aligns it
    left). The first integer argument of a plural message chooses its form.
    The other integer overloads do the same; a character must be passed as
    QChar, as a char16_t would be taken for a number.
*/
VelLocalizedString VelLocalizedString::subs(int a, int fieldWidth, int base, QChar fillChar) const
{
    return d->withInteger(*this, a, fieldWidth, base, fillChar);
}

/*!
    \overload
*/
VelLocalizedString VelLocalizedString::subs(uint a, int fieldWidth, int base, QChar fillChar) const
{
    return d->withInteger(*this, a, fieldWidth, base, fillChar);
}

/*!
    \overload
*/
VelLocalizedString VelLocalizedString::subs(long a, int fieldWidth, int base, QChar fillChar) const
{
    return d->withInteger(*this, a, fieldWidth, base, fillChar);
}

/*!
    \overload
*/
VelLocalizedString VelLocalizedString::subs(ulong a, int fieldWidth, int base, QChar fillChar) const
{
    return d->withInteger(*this, a, fieldWidth, base, fillChar);
}

/*!
    \overload
*/
VelLocalizedString VelLocalizedString::subs(qlonglong a, int fieldWidth, int base, QChar fillChar) const
{
    return d->withInteger(*this, a, fieldWidth, base, fillChar);
}

/*!
    \overload
*/
VelLocalizedString VelLocalizedString::subs(qulonglong a, int fieldWidth, int base, QChar fillChar) const
{
    return d->withInteger(*this, a, fieldWidth, base, fillChar);
}

/*!
    \overload

    Fills the next placeholder with \a a, written in \a format with
    \a precision as QString::number() does.
*/
VelLocalizedString VelLocalizedString::subs(double a, char format, int precision) const
{
    return d->withArgument(*this, formatted(QString::number(a, format, precision)));
}

/*!
    \overload

    Fills the next placeholder with the character \a a, padded to
    \a fieldWidth with \a fillChar.
*/
VelLocalizedString VelLocalizedString::subs(QChar a, int fieldWidth, QChar fillChar) const
{
    return d->withArgument(*this, formatted(QStringLiteral("%1").arg(a, fieldWidth, fillChar)));
}

/*!
    \overload

    Fills the next placeholder with the text \a a, padded to \a fieldWidth
    with \a fillChar.
*/
VelLocalizedString VelLocalizedString::subs(const QString &a, int fieldWidth, QChar fillChar) const
{
    return d->withArgument(*this, formatted(QStringLiteral("%1").arg(a, fieldWidth, fillChar)));
}

/*!
    Returns a copy with the message \a a as the next argument, translated
    when this message is and padded to \a fieldWidth with \a fillChar.
*/
VelLocalizedString VelLocalizedString::subs(const VelLocalizedString &a, int fieldWidth, QChar fillChar) const
{
    return d->withArgument(*this, {QString(), std::make_shared<const VelLocalizedString>(a), fieldWidth, fillChar});
}

/*!
    Returns \a label without its accelerator marker: an "&" before a letter
    or digit goes, "&&" becomes a literal "&", and any other "&" stays.
    Translations into scripts without keyboard letters often carry the
    accelerator as a Latin letter in parentheses after the text ("(&F)");
    such a suffix goes as a whole, with the spaces before it.
*/
QString VelLocalizedString::removeAcceleratorMarker(const QString &label)
{
    QString result;
    result.reserve(label.size());
    const qsizetype size = label.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = label.at(i);
        if (c != u'&' || i + 1 >= size) {
            result.append(c);
            continue;
        }
        const QChar next = label.at(i + 1);
        if (next == u'&') {
            result.append(u'&');
            ++i;
            continue;
        }
        if (!next.isLetterOrNumber()) {
            result.append(c);
            continue;
        }
        // "(&F)" after a non-Latin text: drop the parenthesis and its letter.
        if (next.unicode() < 0x80 && !result.isEmpty() && result.back() == u'(' && i + 2 < size
            && label.at(i + 2) == u')') {
            qsizetype before = result.size() - 1;
            while (before > 0 && result.at(before - 1).isSpace()) {
                --before;
            }
            if (before > 0 && result.at(before - 1).unicode() >= 0x80) {
                result.truncate(before);
                i += 2;
                continue;
            }
        }
        // the marker goes, its letter stays (appended next round)
    }
    return result;
}

/*!
    Returns the application's own translation domain: the one set with
    setApplicationDomain(), else the application name in UTF-8.
*/
QByteArray VelLocalizedString::applicationDomain()
{
    ApplicationDomain &state = *s_applicationDomain;
    QMutexLocker locker(&state.mutex);
    if (state.domain) {
        return *state.domain;
    }
    return QCoreApplication::applicationName().toUtf8();
}

/*!
    Makes \a domain the application's own translation domain.

    \sa applicationDomain()
*/
void VelLocalizedString::setApplicationDomain(const QByteArray &domain)
{
    ApplicationDomain &state = *s_applicationDomain;
    QMutexLocker locker(&state.mutex);
    state.domain = domain;
}

/*!
    Returns whether the application's catalog exists for \a language (a code
    such as "de" or "pt_BR", matched exactly). The source language "en_US"
    always counts as translated.
*/
bool VelLocalizedString::isApplicationTranslatedInto(const QString &language)
{
    if (language == sourceLanguage) {
        return true;
    }
    return HalvoPrivate::Catalog::hasCatalog(applicationDomain(), language);
}

/*!
    Returns the languages of the application's catalogs, with the source
    language "en_US".
*/
QSet<QString> VelLocalizedString::availableApplicationTranslations()
{
    QSet<QString> languages = availableDomainTranslations(applicationDomain());
    languages.insert(sourceLanguage);
    return languages;
}

/*!
    Returns the languages for which a catalog of \a domain is installed.
*/
QSet<QString> VelLocalizedString::availableDomainTranslations(const QByteArray &domain)
{
    return HalvoPrivate::Catalog::availableLanguages(domain);
}

/*!
    \relates VelLocalizedString
    Makes a plural message in \a domain (the application's catalog when
    null) with \a context; the first integer given to subs() chooses
    between \a singular and \a plural, by the catalog's plural rules when it
    translates the message. All texts are UTF-8.

    veli18nd(), veli18ndc() and veli18ndp() are the same without context,
    without plural or without either; veli18n(), veli18nc(), veli18np() and
    veli18ncp() take the application's own catalog. Only the calls naming a
    domain are extracted into the library's catalog template.
*/
VelLocalizedString veli18ndcp(const char *domain, const char *context, const char *singular, const char *plural)
{
    VelLocalizedString message;
    message.d->domain = QByteArray(domain);
    message.d->context = QByteArray(context);
    message.d->text = QByteArray(singular);
    message.d->plural = QByteArray(plural);
    return message;
}

VelLocalizedString veli18nd(const char *domain, const char *text)
{
    return veli18ndcp(domain, nullptr, text, nullptr);
}

VelLocalizedString veli18ndc(const char *domain, const char *context, const char *text)
{
    return veli18ndcp(domain, context, text, nullptr);
}

VelLocalizedString veli18ndp(const char *domain, const char *singular, const char *plural)
{
    return veli18ndcp(domain, nullptr, singular, plural);
}

VelLocalizedString veli18n(const char *text)
{
    return veli18ndcp(nullptr, nullptr, text, nullptr);
}

VelLocalizedString veli18nc(const char *context, const char *text)
{
    return veli18ndcp(nullptr, context, text, nullptr);
}

VelLocalizedString veli18np(const char *singular, const char *plural)
{
    return veli18ndcp(nullptr, nullptr, singular, plural);
}

VelLocalizedString veli18ncp(const char *context, const char *singular, const char *plural)
{
    return veli18ndcp(nullptr, context, singular, plural);
}
