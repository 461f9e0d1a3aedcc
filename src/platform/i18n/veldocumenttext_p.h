// This file is not part of the Ornel API. It may change without notice.
#ifndef VELDOCUMENTTEXT_P_H
#define VELDOCUMENTTEXT_P_H

#include <QByteArray>
#include <QDomElement>
#include <QString>

// GUI description documents name the catalog of their texts in
// "translationDomain" attributes: the root's for the whole document, a text
// element's for itself. The builder, the toolbars and the documents' loader
// all translate by these rules.
namespace HalvoPrivate
{

// The domain the texts of element are translated in: its own attribute, else
// its document root's, else the application's; empty when none is named.
QByteArray documentTranslationDomain(const QDomElement &element);

enum class DocumentText {
    // Translated with the element's "context" attribute when it has one.
    Caption,
    // A menu title passes its text in the local 8-bit encoding, without context.
    MenuTitle,
};

// The translated text of a text, Text or title element; empty when the
// element holds no text.
QString translatedDocumentText(const QDomElement &textElement, DocumentText kind = DocumentText::Caption);

} // namespace HalvoPrivate

#endif
