/*
 * Translates the texts of XML GUI documents: the element's text is the message, its domain is
 * searched from the element outwards, and the kind decides the encoding and whether a context is
 * used.
 */
#include "veldocumenttext_p.h"

#include "vellocalizedstring.h"

namespace HalvoPrivate
{

QByteArray documentTranslationDomain(const QDomElement &element)
{
    const QString attribute = QStringLiteral("translationDomain");
    QByteArray domain = element.attribute(attribute).toUtf8();
    // An empty attribute counts as absent, so the search goes on to the root and then the
    // application.
    if (domain.isEmpty()) {
        domain = element.ownerDocument().documentElement().attribute(attribute).toUtf8();
    }
    if (domain.isEmpty()) {
        domain = VelLocalizedString::applicationDomain();
    }
    return domain;
}

QString translatedDocumentText(const QDomElement &textElement, DocumentText kind)
{
    const QString text = textElement.text();
    if (text.isEmpty()) {
        return QString();
    }
    const QByteArray domain = documentTranslationDomain(textElement);
    // Null leaves the choice to toString(), which then asks for the application domain.
    const char *domainName = domain.isEmpty() ? nullptr : domain.constData();
    if (kind == DocumentText::MenuTitle) {
        return veli18nd(domainName, text.toLocal8Bit().constData()).toString();
    }
    const QByteArray context = textElement.attribute(QStringLiteral("context")).toUtf8();
    if (!context.isEmpty()) {
        return veli18ndc(domainName, context.constData(), text.toUtf8().constData()).toString();
    }
    return veli18nd(domainName, text.toUtf8().constData()).toString();
}

} // namespace HalvoPrivate
