#include "ornel_xml_p.h"

#include <QXmlStreamReader>

namespace HalvoPrivate
{
namespace
{
template<typename Input>
bool parseInput(const Input &input, QDomDocument *doc, QString *message, int *line, int *column)
{
    // The depth is checked on the text first, so that no deep tree is ever built.
    QXmlStreamReader reader(input);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxDocumentDepth) {
            if (message) {
                *message = QStringLiteral("the document is nested deeper than %1 levels").arg(maxDocumentDepth);
            }
            if (line) {
                *line = int(reader.lineNumber());
            }
            if (column) {
                *column = int(reader.columnNumber());
            }
            *doc = QDomDocument();
            return false;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (!doc->setContent(input, message, line, column)) {
        *doc = QDomDocument();
        return false;
    }
    return true;
}
} // namespace

bool parseDocument(const QString &text, QDomDocument *doc, QString *message, int *line, int *column)
{
    return parseInput(text, doc, message, line, column);
}

bool parseDocument(const QByteArray &data, QDomDocument *doc, QString *message, int *line, int *column)
{
    return parseInput(data, doc, message, line, column);
}

bool isNestedTooDeep(const QDomNode &node)
{
    int depth = 0;
    QDomNode current = node.firstChild();
    while (!current.isNull()) {
        if (current.isElement() && depth + 1 > maxDocumentDepth) {
            return true;
        }
        const QDomNode child = current.firstChild();
        if (!child.isNull()) {
            ++depth;
            current = child;
            continue;
        }
        while (!current.isNull() && current != node && current.nextSibling().isNull()) {
            current = current.parentNode();
            --depth;
        }
        if (current.isNull() || current == node) {
            break;
        }
        current = current.nextSibling();
    }
    return false;
}
} // namespace HalvoPrivate
