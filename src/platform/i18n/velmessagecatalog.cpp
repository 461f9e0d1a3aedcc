/*
 * Reads a compiled gettext catalog into a hash of messages and looks translations up in it,
 * choosing the plural form by the catalog's own formula. Loading checks the file and hands its
 * bytes to the parser, which copies out the messages and then takes the plural rule and the
 * charset from the header, the message with the empty key. FormulaParser turns the formula into an
 * array of nodes, and evaluate walks that array for each number. Failures travel upwards as -1
 * inside the formula parser and as nullopt elsewhere. A loaded catalog is only read: translate is
 * const and works on the copied strings.
 */
#include "velmessagecatalog_p.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>

namespace HalvoPrivate
{
namespace Catalog
{

// Formula nodes live in one array; children are indices into it.
struct PluralRule::Node {
    // The kind decides which fields count: Number uses value, Not uses a, Binary uses op, a and b,
    // and Choice uses a as the condition, b as the yes branch and c as the no branch. A default
    // node is the number 0.
    enum Kind { Number, Variable, Not, Binary, Choice } kind = Number;
    // Two characters at most, so the last byte stays NUL and evaluate can read the operator as a
    // string.
    char op[3] = {0, 0, 0};
    unsigned long value = 0;
    int a = -1;
    int b = -1;
    int c = -1;
};

namespace
{
// Deeper formulas are no plural rule anyone writes; the limit also bounds
// the recursion of parsing and evaluating.
constexpr int maxFormulaDepth = 64;
// PluralRule::parse tries a formula with the numbers 0 to 299 before accepting it.
constexpr int checkedNumbers = 300;
constexpr int maxForms = 32;
// 64 MiB. The limit bounds both the read and the memory the messages are copied into.
constexpr qint64 maxCatalogSize = 64 * 1024 * 1024;

// A recursive descent parser with one method for each precedence level, from choice (loosest) down
// to unary. Each level returns the index of its subtree's root, or -1 on failure. Children are
// added before their parent, so "n==1 ? 0 : 1" gives n at 0, 1 at 1, == at 2, the two results at 3
// and 4, and the choice, the root, at 5.
class FormulaParser
{
public:
    FormulaParser(QByteArrayView text, std::vector<PluralRule::Node> &nodes)
        : m_text(text)
        , m_nodes(nodes)
    {
    }

    int parseAll()
    {
        // Text left over after a valid start makes the whole formula fail: "n = 1" parses n and
        // stops at the single "=", so the result is -1.
        const int root = choice(0);
        skipSpace();
        return m_pos == m_text.size() ? root : -1;
    }

private:
    void skipSpace()
    {
        while (m_pos < m_text.size()
               && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n' || m_text[m_pos] == '\r')) {
            ++m_pos;
        }
    }
    // Consumes the token if it comes next. On a mismatch only white space has been skipped, so the
    // caller can go on to try another token at the same place.
    bool take(const char *token)
    {
        skipSpace();
        const qsizetype length = qsizetype(std::strlen(token));
        if (m_text.sliced(m_pos).startsWith(QByteArrayView(token, length))) {
            // "<" must not take the first half of "<=", nor "=" be taken alone.
            if (length == 1 && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '='
                && (token[0] == '<' || token[0] == '>' || token[0] == '!' || token[0] == '=')) {
                return false;
            }
            if (length == 1 && (token[0] == '&' || token[0] == '|')) {
                return false;
            }
            m_pos += length;
            return true;
        }
        return false;
    }
    // Returns an index rather than a pointer because push_back may move the nodes already stored.
    int add(PluralRule::Node node)
    {
        m_nodes.push_back(node);
        return int(m_nodes.size()) - 1;
    }
    // Accepts the results of both operand parsers unchecked: a -1 on either side comes back as -1,
    // which also ends the loop of the calling level.
    int binary(const char *op, int a, int b)
    {
        if (a < 0 || b < 0) {
            return -1;
        }
        PluralRule::Node node;
        node.kind = PluralRule::Node::Binary;
        node.op[0] = op[0];
        // For a one-character operator this copies the token's terminating NUL.
        node.op[1] = op[1];
        node.a = a;
        node.b = b;
        return add(node);
    }

    // Depth grows by two for each pair of parentheses, once on the way to logicalOr and once in
    // unary. A number inside 31 nested pairs is reached at depth 63 and parses; with 32 pairs it
    // would be at 65 and is refused.
    int choice(int depth)
    {
        if (depth > maxFormulaDepth) {
            return -1;
        }
        const int condition = logicalOr(depth + 1);
        // Without a "?" this is no choice at all, and the condition, or its failure, is the
        // result.
        if (condition < 0 || !take("?")) {
            return condition;
        }
        const int yes = choice(depth + 1);
        if (yes < 0 || !take(":")) {
            return -1;
        }
        // Recursing here makes the operator group to the right, as in C: "a ? 0 : b ? 1 : 2" is
        // read as "a ? 0 : (b ? 1 : 2)". Rules with three or more forms are commonly written that
        // way.
        const int no = choice(depth + 1);
        if (no < 0) {
            return -1;
        }
        PluralRule::Node node;
        node.kind = PluralRule::Node::Choice;
        node.a = condition;
        node.b = yes;
        node.c = no;
        return add(node);
    }
    int logicalOr(int depth)
    {
        int left = logicalAnd(depth);
        while (left >= 0 && take("||")) {
            left = binary("||", left, logicalAnd(depth));
        }
        return left;
    }
    int logicalAnd(int depth)
    {
        int left = equality(depth);
        while (left >= 0 && take("&&")) {
            left = binary("&&", left, equality(depth));
        }
        return left;
    }
    int equality(int depth)
    {
        int left = relation(depth);
        while (left >= 0) {
            if (take("==")) {
                left = binary("==", left, relation(depth));
            } else if (take("!=")) {
                left = binary("!=", left, relation(depth));
            } else {
                break;
            }
        }
        return left;
    }
    int relation(int depth)
    {
        int left = sum(depth);
        while (left >= 0) {
            if (take("<=")) {
                left = binary("<=", left, sum(depth));
            } else if (take(">=")) {
                left = binary(">=", left, sum(depth));
            } else if (take("<")) {
                left = binary("<", left, sum(depth));
            } else if (take(">")) {
                left = binary(">", left, sum(depth));
            } else {
                break;
            }
        }
        return left;
    }
    int sum(int depth)
    {
        int left = product(depth);
        while (left >= 0) {
            if (take("+")) {
                left = binary("+", left, product(depth));
            } else if (take("-")) {
                left = binary("-", left, product(depth));
            } else {
                break;
            }
        }
        return left;
    }
    // The loop makes operators of equal rank group to the left: "8/4/2" becomes (8/4)/2, which is
    // 1. The other binary levels work the same way.
    int product(int depth)
    {
        int left = unary(depth);
        while (left >= 0) {
            if (take("*")) {
                left = binary("*", left, unary(depth));
            } else if (take("/")) {
                left = binary("/", left, unary(depth));
            } else if (take("%")) {
                left = binary("%", left, unary(depth));
            } else {
                break;
            }
        }
        return left;
    }
    // Reads an operand: a negation, a parenthesised formula, n or a decimal number. There is no
    // unary minus, so "-1" fails.
    int unary(int depth)
    {
        // Checked here as well as in choice, because a run of "!" recurses without passing through
        // choice.
        if (depth > maxFormulaDepth) {
            return -1;
        }
        if (take("!")) {
            const int operand = unary(depth + 1);
            if (operand < 0) {
                return -1;
            }
            PluralRule::Node node;
            node.kind = PluralRule::Node::Not;
            node.a = operand;
            return add(node);
        }
        skipSpace();
        if (take("(")) {
            const int inner = choice(depth + 1);
            return inner >= 0 && take(")") ? inner : -1;
        }
        if (m_pos < m_text.size() && m_text[m_pos] == 'n') {
            ++m_pos;
            PluralRule::Node node;
            node.kind = PluralRule::Node::Variable;
            return add(node);
        }
        if (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
            unsigned long value = 0;
            while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
                const unsigned long digit = static_cast<unsigned long>(m_text[m_pos] - '0');
                // Tests for overflow before it happens. With a 32-bit unsigned long, 4294967295
                // passes, but for 4294967296 the last step compares 429496729 with (4294967295 -
                // 6) / 10 = 429496728 and fails.
                if (value > (~0UL - digit) / 10) {
                    return -1;
                }
                value = value * 10 + digit;
                ++m_pos;
            }
            PluralRule::Node node;
            node.value = value;
            return add(node);
        }
        return -1;
    }

    // A view, not a copy: the formula's bytes must outlive the parser.
    QByteArrayView m_text;
    qsizetype m_pos = 0;
    std::vector<PluralRule::Node> &m_nodes;
};

// Computes the subtree at index for the number n. Arithmetic is in unsigned long, so it wraps
// instead of going negative: with n = 1, "n-2" is the largest value of the type.
std::optional<unsigned long> evaluate(const std::vector<PluralRule::Node> &nodes, int index, unsigned long n, int depth)
{
    // The parser's depth limit does not cover operator chains: "n+n+n+..." is parsed in a loop,
    // yet its tree gets one level deeper with each operator. This limit bounds the recursion for
    // those, and such a formula is refused when PluralRule::parse tries it out.
    if (index < 0 || size_t(index) >= nodes.size() || depth > 3 * maxFormulaDepth) {
        return std::nullopt;
    }
    const PluralRule::Node &node = nodes[size_t(index)];
    switch (node.kind) {
    case PluralRule::Node::Number:
        return node.value;
    case PluralRule::Node::Variable:
        return n;
    case PluralRule::Node::Not: {
        const auto operand = evaluate(nodes, node.a, n, depth + 1);
        return operand ? std::optional<unsigned long>(*operand == 0) : std::nullopt;
    }
    case PluralRule::Node::Choice: {
        const auto condition = evaluate(nodes, node.a, n, depth + 1);
        if (!condition) {
            return std::nullopt;
        }
        // Only the chosen branch is evaluated, so "n ? 10/n : 0" has a value for n = 0.
        return evaluate(nodes, *condition ? node.b : node.c, n, depth + 1);
    }
    case PluralRule::Node::Binary:
        break;
    }
    const auto a = evaluate(nodes, node.a, n, depth + 1);
    if (!a) {
        return std::nullopt;
    }
    const QByteArrayView op(node.op);
    // Short-circuit, as in C: "n != 0 && 10 / n > 1" is well defined.
    if (op == "&&" && !*a) {
        return 0UL;
    }
    if (op == "||" && *a) {
        return 1UL;
    }
    const auto b = evaluate(nodes, node.b, n, depth + 1);
    if (!b) {
        return std::nullopt;
    }
    // The left side did not settle the result above, so the right side alone decides it.
    if (op == "&&" || op == "||") {
        return static_cast<unsigned long>(*b != 0);
    }
    if (op == "==") {
        return static_cast<unsigned long>(*a == *b);
    }
    if (op == "!=") {
        return static_cast<unsigned long>(*a != *b);
    }
    if (op == "<") {
        return static_cast<unsigned long>(*a < *b);
    }
    if (op == ">") {
        return static_cast<unsigned long>(*a > *b);
    }
    if (op == "<=") {
        return static_cast<unsigned long>(*a <= *b);
    }
    if (op == ">=") {
        return static_cast<unsigned long>(*a >= *b);
    }
    if (op == "+") {
        return *a + *b;
    }
    if (op == "-") {
        return *a - *b;
    }
    if (op == "*") {
        return *a * *b;
    }
    // Only "/" and "%" get this far, and both need a divisor other than zero.
    if (*b == 0) {
        return std::nullopt; // division by zero
    }
    return op == "/" ? *a / *b : *a % *b;
}

// "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n<5 ? 1 : 2);"
std::optional<PluralRule> ruleFromHeader(QByteArrayView header, QString *error)
{
    const qsizetype start = header.indexOf(QByteArrayView("Plural-Forms:"));
    if (start < 0) {
        // A header without the field, or a catalog without a header, gets the default rule and is
        // no error.
        return PluralRule();
    }
    qsizetype end = header.indexOf('\n', start);
    if (end < 0) {
        end = header.size();
    }
    const QByteArrayView line = header.sliced(start, end - start);
    const qsizetype formsAt = line.indexOf(QByteArrayView("nplurals="));
    const qsizetype pluralAt = line.indexOf(QByteArrayView("plural="), formsAt < 0 ? 0 : formsAt + 9);
    if (formsAt < 0 || pluralAt < 0) {
        *error = QStringLiteral("its Plural-Forms header cannot be read");
        return std::nullopt;
    }
    int forms = 0;
    // Stops as soon as the count exceeds maxForms, which keeps a long run of digits from
    // overflowing the int: "1000" is read as far as 100. PluralRule::parse then refuses the value,
    // as it does the 0 left when no digit follows.
    for (qsizetype i = formsAt + 9; i < line.size() && line[i] >= '0' && line[i] <= '9' && forms <= maxForms; ++i) {
        forms = forms * 10 + (line[i] - '0');
    }
    QByteArrayView formula = line.sliced(pluralAt + 7);
    // A missing semicolon is accepted; the formula then runs to the end of the line.
    if (const qsizetype semicolon = formula.indexOf(';'); semicolon >= 0) {
        formula = formula.first(semicolon);
    }
    auto rule = PluralRule::parse(formula, forms);
    if (!rule) {
        *error = QStringLiteral("its plural formula cannot be used");
    }
    return rule;
}

// Reads 32 bits in the machine's byte order, reversed if swapped is set. The caller must make sure
// that four bytes exist at the offset. Copying them avoids an unaligned access, since the offsets
// come from the file.
quint32 word(QByteArrayView data, qint64 offset, bool swapped)
{
    quint32 value = 0;
    std::memcpy(&value, data.data() + offset, sizeof value);
    if (swapped) {
        value = ((value & 0xffu) << 24) | ((value & 0xff00u) << 8) | ((value >> 8) & 0xff00u) | (value >> 24);
    }
    return value;
}
} // namespace

PluralRule::PluralRule()
{
    auto nodes = std::make_shared<std::vector<Node>>();
    // Builds "n != 1" by hand: node 0 is n, node 1 the number 1 and node 2 compares them. It gives
    // form 0 for one item and form 1 for any other number.
    nodes->resize(3);
    (*nodes)[0].kind = Node::Variable;
    (*nodes)[1].value = 1;
    (*nodes)[2].kind = Node::Binary;
    (*nodes)[2].op[0] = '!';
    (*nodes)[2].op[1] = '=';
    (*nodes)[2].a = 0;
    (*nodes)[2].b = 1;
    m_nodes = nodes;
    m_root = 2;
}

std::optional<PluralRule> PluralRule::parse(QByteArrayView formula, int forms)
{
    if (forms < 1 || forms > maxForms) {
        return std::nullopt;
    }
    auto nodes = std::make_shared<std::vector<Node>>();
    const int root = FormulaParser(formula, *nodes).parseAll();
    if (root < 0) {
        return std::nullopt;
    }
    PluralRule rule;
    rule.m_nodes = nodes;
    rule.m_root = root;
    rule.m_forms = forms;
    // A trial run that finds formulas which parse but do not fit: "n" with two forms fails at 2,
    // and "10/n" fails at 0. Larger numbers can still have no form: "n/100" with three forms
    // passes up to 299 and gives 3 at 300, so callers of index must handle nullopt.
    for (unsigned long n = 0; n < checkedNumbers; ++n) {
        if (!rule.index(n)) {
            return std::nullopt;
        }
    }
    return rule;
}

std::optional<int> PluralRule::index(unsigned long n) const
{
    const auto value = evaluate(*m_nodes, m_root, n, 0);
    // Compared as unsigned long before narrowing, so a huge value cannot turn into a valid int.
    if (!value || *value >= static_cast<unsigned long>(m_forms)) {
        return std::nullopt;
    }
    return int(*value);
}

// The error pointer must not be null: it is written on failure without a check, here and in parse.
std::optional<MessageCatalog> MessageCatalog::load(const QString &path, QString *error)
{
    // Opening a named pipe or a device would block or read forever.
    const QFileInfo info(path);
    if (!info.isFile()) {
        *error = QStringLiteral("it is not a regular file");
        return std::nullopt;
    }
    if (info.size() > maxCatalogSize) {
        *error = QStringLiteral("it is too large");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    // Asks for one byte more than allowed, so that a file that has grown since the size check is
    // noticed rather than cut off.
    const QByteArray data = file.read(maxCatalogSize + 1);
    if (data.size() > maxCatalogSize) {
        *error = QStringLiteral("it is too large");
        return std::nullopt;
    }
    return parse(data, error);
}

std::optional<MessageCatalog> MessageCatalog::parse(QByteArrayView data, QString *error)
{
    // The layout gettext's msgfmt writes: magic, revision, count, the offsets
    // of the original and translated string tables, then the hash table
    // (not needed here). Each table entry is a length and an offset.
    const qint64 size = data.size();
    // Seven 32-bit words: the five read below and the two that describe the hash table.
    if (size < 28) {
        *error = QStringLiteral("it is too short");
        return std::nullopt;
    }
    const quint32 magic = word(data, 0, false);
    bool swapped = false;
    // The magic number with its bytes reversed: the catalog was written in the other byte order,
    // so every later word needs swapping.
    if (magic == 0xde120495u) {
        swapped = true;
    } else if (magic != 0x950412deu) {
        *error = QStringLiteral("it is no compiled catalog");
        return std::nullopt;
    }
    const quint32 revision = word(data, 4, swapped);
    // The upper half is the major revision. The minor one, in the lower half, is not checked.
    if ((revision >> 16) > 1) {
        *error = QStringLiteral("its format revision is unknown");
        return std::nullopt;
    }
    const qint64 count = word(data, 8, swapped);
    const qint64 originals = word(data, 12, swapped);
    const qint64 translations = word(data, 16, swapped);
    // A message takes 8 bytes in each of the two tables, hence 16. The values are 32 bits wide but
    // held in 64, so these sums cannot wrap. The check must come before the tables are read, as
    // word does not check its offset, and it also bounds the reserve below.
    if (count > size / 16 || originals + count * 8 > size || translations + count * 8 > size) {
        *error = QStringLiteral("its tables lie outside the file");
        return std::nullopt;
    }
    const auto string = [&](qint64 table, qint64 index) -> std::optional<QByteArrayView> {
        const qint64 length = word(data, table + index * 8, swapped);
        const qint64 offset = word(data, table + index * 8 + 4, swapped);
        // Each string is followed by a NUL inside the file.
        if (offset + length >= size || data[offset + length] != '\0') {
            return std::nullopt;
        }
        return data.sliced(offset, length);
    };

    MessageCatalog catalog;
    catalog.m_messages.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const auto original = string(originals, i);
        const auto translation = string(translations, i);
        if (!original || !translation) {
            *error = QStringLiteral("message %1 lies outside the file").arg(i);
            return std::nullopt;
        }
        // A plural message is "singular\0plural"; it is looked up by the singular.
        QByteArrayView key = *original;
        if (const qsizetype nul = key.indexOf('\0'); nul >= 0) {
            key = key.first(nul);
        }
        // Copies the strings, because the catalog outlives the data: load's buffer is gone once it
        // returns. If a key occurs twice, the later entry replaces the earlier.
        catalog.m_messages.insert(key.toByteArray(), translation->toByteArray());
    }

    // Without a header this is empty, which leads to the default plural rule and to UTF-8.
    const QByteArray header = catalog.m_messages.value(QByteArray());
    auto rule = ruleFromHeader(header, error);
    if (!rule) {
        return std::nullopt;
    }
    catalog.m_rule = *rule;
    const qsizetype charsetAt = header.indexOf("charset=");
    if (charsetAt >= 0) {
        qsizetype end = charsetAt + 8;
        while (end < header.size() && header[end] != '\n' && header[end] != ';' && header[end] != ' ') {
            ++end;
        }
        catalog.m_charset = header.mid(charsetAt + 8, end - charsetAt - 8);
    }
    return catalog;
}

std::optional<QString> MessageCatalog::translate(const QByteArray &key, bool plural, unsigned long n) const
{
    // The empty key holds the header, which must not be shown as a translation.
    if (key.isEmpty()) {
        return std::nullopt;
    }
    const auto found = m_messages.constFind(key);
    if (found == m_messages.cend() || found->isEmpty()) {
        return std::nullopt;
    }
    QByteArrayView text = *found;
    if (plural) {
        // Forms are separated by NULs; a number the rule has no form for
        // gets the first, as gettext does.
        int form = m_rule.index(n).value_or(0);
        qsizetype start = 0;
        // Skips one NUL for each form: in "Datei\0Dateien", form 1 finds the NUL at 5 and starts
        // at 6. If the message has fewer forms than the rule asks for, the first is used.
        for (; form > 0; --form) {
            const qsizetype nul = text.indexOf('\0', start);
            if (nul < 0) {
                start = 0;
                break;
            }
            start = nul + 1;
        }
        text = text.sliced(start);
    }
    // Cuts off the forms after the chosen one. A plural entry looked up without a number gives its
    // first form here.
    if (const qsizetype nul = text.indexOf('\0'); nul >= 0) {
        text = text.first(nul);
    }
    // The chosen form can be empty although the entry is not. Returning nullopt lets the caller
    // try its next language.
    if (text.isEmpty()) {
        return std::nullopt;
    }
    if (m_charset.isEmpty() || m_charset.compare("UTF-8", Qt::CaseInsensitive) == 0) {
        return QString::fromUtf8(text);
    }
    QStringDecoder decoder(m_charset.constData());
    // A charset the decoder does not know is read as UTF-8.
    return decoder.isValid() ? decoder.decode(text) : QString::fromUtf8(text);
}

} // namespace Catalog
} // namespace HalvoPrivate
