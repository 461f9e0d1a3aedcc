// Compiled catalogs are checked before any of their texts is used: damaged
// files, hostile plural formulas, named pipes and language codes that are
// paths give the source texts instead of a crash, a hang or a file read
// from elsewhere.

#include "vellocalizedstring.h"
#include "vellocalizedstring_p.h"
#include "velmessagecatalog_p.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using HalvoPrivate::Catalog::MessageCatalog;
using HalvoPrivate::Catalog::PluralRule;

namespace
{
// Locale folders of this test (<dir>/share/locale): "xx" has a damaged
// catalog, "yy" a good one, and a catalog outside them stands where
// "../../outside" would lead (<dir>/outside).
QTemporaryDir &dataDir()
{
    // A static inside a function is created on first use, so the folder exists by the time the
    // initialiser below asks for its path. It is deleted when the static is destroyed at exit.
    static QTemporaryDir dir;
    return dir;
}

const bool s_environmentReady = [] {
    // The order matters: the path comes first, so if it were accepted its catalog would answer
    // before the others. The damaged "xx" comes next, and "yy" is reached when both have been
    // passed over.
    qputenv("LANGUAGE", "../../outside:xx:yy");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDir().path() + QStringLiteral("/share")));
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

constexpr const char *domain = "ornel6-cataloguetest";

// Returns the text a catalog stores as the translation of the empty message. The reader takes the
// number of forms and the plural formula from its Plural-Forms line.
QByteArray header(const QByteArray &plural)
{
    return "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: " + plural + "\n";
}

// A catalog laid out as msgfmt writes one (without the optional hash table).
QByteArray compile(QList<std::pair<QByteArray, QByteArray>> messages)
{
    // The format wants the original texts in ascending order, so that a reader can search them by
    // halving. The empty key of the header entry thereby comes first.
    std::sort(messages.begin(), messages.end());
    const quint32 count = quint32(messages.size());
    QByteArray tables;
    QByteArray strings;
    // Seven words of 4 bytes make the 28-byte head, and each message takes 8 bytes in each of the
    // two tables, 16 in all. For the four messages of goodCatalog() the strings start at 28 + 64 =
    // 92.
    const quint32 stringsStart = 28 + 16 * count;
    // Adds one table entry and its string. The offset counts from the start of the file and must
    // be computed before the string is appended. The length leaves out the closing NUL, which is
    // written all the same.
    const auto entry = [&](const QByteArray &text) {
        const quint32 words[2] = {quint32(text.size()), stringsStart + quint32(strings.size())};
        tables.append(reinterpret_cast<const char *>(words), sizeof words);
        strings.append(text).append('\0');
    };
    // Two passes keep the tables apart: the entries of all originals first, then those of all
    // translations in the same order, since entry i of one table belongs to entry i of the other.
    for (const auto &message : std::as_const(messages)) {
        entry(message.first);
    }
    for (const auto &message : std::as_const(messages)) {
        entry(message.second);
    }
    // In order: magic number, revision, message count, offset of the originals' table, offset of
    // the translations' table, size of the hash table (0 for none) and its offset. The words are
    // in the byte order of the machine running the test.
    const quint32 head[7] = {0x950412deu, 0, count, 28, 28 + 8 * count, 0, stringsStart};
    return QByteArray(reinterpret_cast<const char *>(head), sizeof head) + tables + strings;
}

QByteArray goodCatalog(
    const QByteArray &plural = "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);")
{
    // Byte \004 separates a context from its text, and NUL bytes separate the plural forms.
    // QByteArrayLiteral keeps those inner NULs, where a plain string literal turned into a
    // QByteArray would end at the first one.
    return compile({{QByteArray(), header(plural)},
                    {"Open", "Otwórz"},
                    {"@title:menu\004File", "Plik"},
                    {QByteArrayLiteral("%1 file\0%1 files"), QByteArrayLiteral("%1 plik\0%1 pliki\0%1 plików")}});
}

void writeCatalog(const QString &language, const QByteArray &contents)
{
    const QString folder =
        dataDir().path() + QStringLiteral("/share/locale/") + language + QStringLiteral("/LC_MESSAGES");
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + QLatin1String(domain) + QStringLiteral(".mo"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Overwrites one 32-bit word in place, in the same byte order as compile(). Calling data()
// detaches the array, so the good catalog it was copied from stays intact.
void setWord(QByteArray &data, int offset, quint32 value)
{
    std::memcpy(data.data() + offset, &value, sizeof value);
}
} // namespace

// Most tests parse catalogs held in memory. The last one goes through the application's own lookup
// and waits for the warning given when the damaged catalog is first read, so a test placed before
// it must not translate anything from this domain.
class tst_VelMessageCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void goodCatalogTranslates();
    void damagedCatalogIsRefused_data();
    void damagedCatalogIsRefused();
    void noByteFlipCrashesTheReader();
    void pluralFormulasAreEvaluatedSafely_data();
    void pluralFormulasAreEvaluatedSafely();
    void namedPipeIsNeverOpened();
    void applicationFallsBackToSourceTextsAndIgnoresPathsInLanguage();
};

void tst_VelMessageCatalog::initTestCase()
{
    QVERIFY(s_environmentReady);
    QVERIFY(dataDir().isValid());
}

void tst_VelMessageCatalog::goodCatalogTranslates()
{
    QString error;
    const auto catalog = MessageCatalog::parse(goodCatalog(), &error);
    QVERIFY2(catalog, qPrintable(error));
    QCOMPARE(catalog->translate("Open", false, 0), QStringLiteral("Otwórz"));
    QCOMPARE(catalog->translate("@title:menu\004File", false, 0), QStringLiteral("Plik"));
    // A message with a context is stored under context, \004 and text together, so the bare text
    // finds nothing and the result is empty.
    QVERIFY(!catalog->translate("File", false, 0));
    QCOMPARE(catalog->translate("%1 file", true, 1), QStringLiteral("%1 plik"));
    QCOMPARE(catalog->translate("%1 file", true, 3), QStringLiteral("%1 pliki"));
    QCOMPARE(catalog->translate("%1 file", true, 5), QStringLiteral("%1 plików"));
    // Worked through: 22 % 10 is 2, which lies in 2 to 4, and 22 % 100 is 22, which is at least
    // 20, so form 1 is taken. For 5 the remainder 5 is out of that range, which gives form 2.
    QCOMPARE(catalog->translate("%1 file", true, 22), QStringLiteral("%1 pliki"));
}

void tst_VelMessageCatalog::damagedCatalogIsRefused_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray good = goodCatalog();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("no magic") << QByteArray("not a catalog at all, just text").repeated(4);
    QByteArray data = good;
    // Byte 8 holds the message count. Computed in 32 bits, 28 + 16 * 0x7fffffff wraps round to 12,
    // which would look as if it fitted in the file.
    setWord(data, 8, 0x7fffffff);
    QTest::newRow("count beyond the file") << data;
    data = good;
    // Byte 16 holds the offset of the translations' table. Adding its 32 bytes for four messages
    // wraps round to 16 in 32 bits, so a bounds check on such a sum would pass.
    setWord(data, 16, 0xfffffff0u);
    QTest::newRow("table beyond the file") << data;
    data = good;
    // This is the offset of the first original, the empty header key. Its length is 0, so the
    // offset alone has to give the damage away.
    setWord(data, 28 + 4, quint32(good.size()) + 100);
    QTest::newRow("string beyond the file") << data;
    data = good;
    // This is the length of the second original. One more byte for the NUL would wrap it round to
    // 0 in 32 bits.
    setWord(data, 28 + 8, 0xffffffffu);
    QTest::newRow("length beyond the file") << data;
    data = good;
    // The last byte of the file is the NUL that closes the last translation.
    data[data.size() - 1] = 'x';
    QTest::newRow("string without its NUL") << data;
    QTest::newRow("plural divides by zero") << goodCatalog("nplurals=2; plural=n/0;");
    // Harmless up to n = 5, but from n = 6 on it computes 1 % 0, so trying the formula with just
    // the smallest numbers would not reveal it.
    QTest::newRow("plural modulo zero for some n") << goodCatalog("nplurals=2; plural=(n>5 ? 1 % (n-n) : 0);");
    // With two forms the valid indexes are 0 and 1, and n = 2 already yields 2.
    QTest::newRow("plural form out of range") << goodCatalog("nplurals=2; plural=n;");
    QTest::newRow("plural not a formula") << goodCatalog("nplurals=2; plural=n !! 1;");
    // A parser that calls itself for each parenthesis could run out of stack here, so the depth
    // has to be limited.
    QTest::newRow("plural nested too deep") << goodCatalog("nplurals=2; plural=" + QByteArray("(").repeated(5000) + "n"
                                                           + QByteArray(")").repeated(5000) + ";");
    QTest::newRow("no number of forms") << goodCatalog("plural=n != 1;");
}

void tst_VelMessageCatalog::damagedCatalogIsRefused()
{
    QFETCH(QByteArray, data);
    QString error;
    QVERIFY(!MessageCatalog::parse(data, &error));
    QVERIFY(!error.isEmpty());
}

void tst_VelMessageCatalog::noByteFlipCrashesTheReader()
{
    const QByteArray good = goodCatalog();
    // Each byte is changed in three ways: lowest bit, highest bit and all bits. A flip inside a
    // text can leave a valid catalog with another letter, so no result is compared. The test
    // passes by getting to the end, and catalogs that are still accepted are also queried to
    // exercise their plural rule.
    for (int i = 0; i < good.size(); ++i) {
        for (const char mask : {char(0x01), char(0x80), char(0xff)}) {
            QByteArray data = good;
            data[i] = char(data[i] ^ mask);
            QString error;
            if (const auto catalog = MessageCatalog::parse(data, &error)) {
                for (unsigned long n : {0ul, 1ul, 2ul, 5ul, 1000ul}) {
                    (void)catalog->translate("%1 file", true, n);
                }
                (void)catalog->translate("Open", false, 0);
            }
        }
    }
}

void tst_VelMessageCatalog::pluralFormulasAreEvaluatedSafely_data()
{
    QTest::addColumn<QByteArray>("formula");
    QTest::addColumn<int>("forms");
    QTest::addColumn<unsigned long>("n");
    QTest::addColumn<int>("index");
    QTest::newRow("germanic") << QByteArray("(n != 1)") << 2 << 1ul << 0;
    QTest::newRow("germanic, many") << QByteArray("n != 1") << 2 << 7ul << 1;
    // For n = 3, 10 / 3 is 3 and greater than 1, which gives 1. For n = 0 the left side is false
    // and the division must not be carried out.
    QTest::newRow("short circuit guards a division") << QByteArray("n != 0 && 10 / n > 1") << 2 << 3ul << 1;
    QTest::newRow("right-nested choice") << QByteArray("n==1 ? 0 : n==2 ? 1 : 2") << 3 << 2ul << 1;
    QTest::newRow("not") << QByteArray("!(n % 10)") << 2 << 20ul << 1;
    QTest::newRow("relations") << QByteArray("n >= 2 && n <= 4") << 2 << 4ul << 1;
}

void tst_VelMessageCatalog::pluralFormulasAreEvaluatedSafely()
{
    QFETCH(QByteArray, formula);
    QFETCH(int, forms);
    QFETCH(unsigned long, n);
    QFETCH(int, index);
    const auto rule = PluralRule::parse(formula, forms);
    QVERIFY(rule);
    QCOMPARE(rule->index(n), std::optional<int>(index));
    // Past the numbers checked on loading, a division by zero gives no form.
    const auto late = PluralRule::parse("n == 100000 ? 1 / (n - n) : 0", 2);
    QVERIFY(late);
    QCOMPARE(late->index(100000), std::nullopt);
}

void tst_VelMessageCatalog::namedPipeIsNeverOpened()
{
    // Opening a pipe for reading blocks until someone writes to it, so load() has to look at the
    // file type first. If it did not, this test would hang rather than fail.
    const QString path = dataDir().filePath(QStringLiteral("pipe.mo"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QString error;
    QVERIFY(!MessageCatalog::load(path, &error));
    QVERIFY(error.contains(QLatin1String("regular file")));
    QFile::remove(path);
}

void tst_VelMessageCatalog::applicationFallsBackToSourceTextsAndIgnoresPathsInLanguage()
{
    // Where "../../outside" would lead from the locale folder.
    writeCatalog(QStringLiteral("../../outside"),
                 compile({{QByteArray(), header("nplurals=2; plural=n != 1;")}, {"Open", "read from outside"}}));
    QByteArray damaged = goodCatalog();
    // The last 20 bytes include the translations of "File" and "Open", to which the tables still
    // point.
    damaged.truncate(damaged.size() - 20);
    writeCatalog(QStringLiteral("xx"), damaged);
    writeCatalog(QStringLiteral("yy"), goodCatalog());

    // ignoreMessage() also demands the message: the test fails if a warning announced here does
    // not appear. Both must be announced before the first lookup below sets them off.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Ignoring the language \"../../outside\"")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot use the translation catalog .*xx")));
    QCOMPARE(veli18nd(domain, "Open").toString(), QStringLiteral("Otwórz"));
    // Said once: the damaged catalog is not read again.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("translation catalog")));
    // The catalog has no such text under "@info", so the source texts are used, and 5 chooses the
    // second of them: "5 files".
    QCOMPARE(veli18ndcp(domain, "@info", "%1 file", "%1 files").subs(5).toString(), QStringLiteral("%1 files").arg(5));
    QCOMPARE(veli18ndp(domain, "%1 file", "%1 files").subs(5).toString(), QStringLiteral("5 plików"));
    // The path is dropped from the list, but "xx" stays although its catalog is unusable: the list
    // depends on the language codes, not on the state of their files.
    QCOMPARE(HalvoPrivate::Catalog::languages(), (QStringList{QStringLiteral("xx"), QStringLiteral("yy")}));
}

QTEST_MAIN(tst_VelMessageCatalog)

#include "tst_velmessagecatalog.moc"
