// Where shortcut scheme files are looked for and written, and which scheme is
// current.

#include "testconfigfiles.h"
#include "velshortcutschemes_p.h"

#include <VelConfigGroup>
#include <VelSharedConfig>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

class TstVelShortcutSchemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void currentSchemeIsDefaultUntilSet();
    void schemeFileIsFoundOnlyWhenItExists();
    void applicationSchemeUsesTheApplicationName();

private:
    static QString touch(const QString &path);
    QStringList created;
};

void TstVelShortcutSchemes::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tst_velshortcutschemes"));
}

void TstVelShortcutSchemes::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
}

void TstVelShortcutSchemes::cleanup()
{
    for (const QString &file : std::as_const(created)) {
        QFile::remove(file);
    }
    created.clear();
    VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
    group.deleteEntry("Current Scheme", VelConfigGroup::Persistent);
    group.sync();
}

QString TstVelShortcutSchemes::touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QString();
    }
    file.write("<gui><ActionProperties/></gui>");
    return path;
}

void TstVelShortcutSchemes::currentSchemeIsDefaultUntilSet()
{
    QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Default"));
    VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
    group.writeEntry("Current Scheme", QStringLiteral("Emacs"), VelConfigGroup::Persistent);
    QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Emacs"));
}

void TstVelShortcutSchemes::schemeFileIsFoundOnlyWhenItExists()
{
    const QString writable = VelShortcutSchemes::writableShortcutSchemeFileName(QStringLiteral("comp"), QStringLiteral("Vi"));
    QCOMPARE(writable, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/comp/shortcuts/Vi"));
    QVERIFY(VelShortcutSchemes::shortcutSchemeFileName(QStringLiteral("comp"), QStringLiteral("Vi")).isEmpty());

    created << touch(writable);
    QCOMPARE(VelShortcutSchemes::shortcutSchemeFileName(QStringLiteral("comp"), QStringLiteral("Vi")), writable);
    QVERIFY(VelShortcutSchemes::shortcutSchemeFileName(QStringLiteral("other"), QStringLiteral("Vi")).isEmpty());
    QVERIFY(VelShortcutSchemes::applicationShortcutSchemeFileName(QStringLiteral("Vi")).isEmpty());
}

void TstVelShortcutSchemes::applicationSchemeUsesTheApplicationName()
{
    const QString writable = VelShortcutSchemes::writableApplicationShortcutSchemeFileName(QStringLiteral("Vi"));
    QCOMPARE(writable, VelShortcutSchemes::writableShortcutSchemeFileName(QCoreApplication::applicationName(), QStringLiteral("Vi")));
    created << touch(writable);
    QCOMPARE(VelShortcutSchemes::applicationShortcutSchemeFileName(QStringLiteral("Vi")), writable);
}

QTEST_MAIN(TstVelShortcutSchemes)
#include "tst_velshortcutschemes.moc"
