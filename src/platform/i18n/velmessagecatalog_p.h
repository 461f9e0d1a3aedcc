// This file is not part of the Ornel API. It may change without notice.
#ifndef VELMESSAGECATALOG_P_H
#define VELMESSAGECATALOG_P_H

#include "ornel_export_p.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace HalvoPrivate
{
namespace Catalog
{

// The plural formula of a catalog's "Plural-Forms" header, a C expression
// in n. Evaluation is checked: division by zero, a formula nested too deep
// or a form outside nplurals give no index instead of a crash.
class ORNEL_TESTS_EXPORT PluralRule
{
public:
    // "n != 1" with two forms, as when a catalog names no rule.
    PluralRule();
    // Parses `plural` ("(n != 1)", "n%10==1 && n%100!=11 ? 0 : ..."); nullopt
    // when it is no formula this reader understands.
    static std::optional<PluralRule> parse(QByteArrayView formula, int forms);

    int forms() const { return m_forms; }
    std::optional<int> index(unsigned long n) const;

    // One step of a formula; defined where formulas are read.
    struct Node;

private:
    std::shared_ptr<const std::vector<Node>> m_nodes;
    int m_root = -1;
    int m_forms = 2;
};

// One compiled gettext catalog (.mo), read whole and checked before it is
// used: a regular file of sane size with the right magic, every string
// inside the file, and a plural formula that evaluates for the first few
// hundred numbers. Nothing of it is trusted after that.
class ORNEL_TESTS_EXPORT MessageCatalog
{
public:
    // nullopt, with the reason in `error`, when the file cannot be used.
    static std::optional<MessageCatalog> load(const QString &path, QString *error);
    static std::optional<MessageCatalog> parse(QByteArrayView data, QString *error);

    // The translation of key (context + '\4' + text for a message with a
    // context), form `n` chosen for a plural message; nullopt when the
    // catalog has none or it is empty.
    std::optional<QString> translate(const QByteArray &key, bool plural, unsigned long n) const;

private:
    QHash<QByteArray, QByteArray> m_messages;
    PluralRule m_rule;
    QByteArray m_charset;
};

} // namespace Catalog
} // namespace HalvoPrivate

#endif
