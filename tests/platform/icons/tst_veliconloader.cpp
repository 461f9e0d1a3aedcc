/*
 * Checks the icon sizes that a loader takes from the shared configuration and the sizes that an
 * icon theme offers for a group. The loader and the configuration are shared by the tests, so
 * cleanup() resets both after each one. The themes are fixtures from the test data directory,
 * which initTestCase() makes the icon search path before any test looks one up.
 */
#include "velconfiggroup.h"
#include "veliconloader.h"
#include "velicontheme.h"
#include "velsharedconfig.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class tst_VelIconLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void sizesComeFromTheConfiguration();
    void themeSizesDependOnTheGroup_data();
    void themeSizesDependOnTheGroup();
    void currentThemeIsTheFallbackWithoutATheme();
};

void tst_VelIconLoader::initTestCase()
{
    // QStandardPaths then returns test locations instead of the user's own, so this has to come
    // before a test opens the configuration.
    QStandardPaths::setTestModeEnabled(true);
    QIcon::setThemeSearchPaths({QStringLiteral(ORNEL_TEST_DATA_DIR "/icons")});
}

void tst_VelIconLoader::cleanup()
{
    VelSharedConfig::Ptr config = VelSharedConfig::openConfig();
    // The order matters: pending entries are dropped first, then the file goes, then the
    // configuration is read again without it, and last the loader takes its sizes from the result.
    config->markAsClean();
    QFile::remove(config->filePath());
    config->reparseConfiguration();
    VelIconLoader::global()->newIconLoader();
}

void tst_VelIconLoader::sizesComeFromTheConfiguration()
{
    VelIconLoader *loader = VelIconLoader::global();
    QCOMPARE(loader->currentSize(VelIconLoader::Toolbar), 22);
    QCOMPARE(loader->currentSize(VelIconLoader::MainToolbar), 22);
    QCOMPARE(loader->currentSize(VelIconLoader::Small), 16);
    // NoGroup and LastGroup name no configurable group, and their size is 0.
    QCOMPARE(loader->currentSize(VelIconLoader::NoGroup), 0);
    QCOMPARE(loader->currentSize(VelIconLoader::LastGroup), 0);

    VelSharedConfig::Ptr config = VelSharedConfig::openConfig();
    config->group(QStringLiteral("Toolbar Icons")).writeEntry(QStringLiteral("Size"), 48);
    // This is not a number, so Small must stay at its default of 16 after the reload below.
    config->group(QStringLiteral("Small Icons")).writeEntry(QStringLiteral("Size"), QStringLiteral("tiny"));
    QSignalSpy changed(loader, &VelIconLoader::iconLoaderSettingsChanged);
    // Writing the entry is not enough: the loader keeps the size it has already read until
    // newIconLoader() is called.
    QCOMPARE(loader->currentSize(VelIconLoader::Toolbar), 22);
    loader->newIconLoader();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(loader->currentSize(VelIconLoader::Toolbar), 48);
    // The main toolbar is a group of its own and does not follow the 48 written for Toolbar.
    QCOMPARE(loader->currentSize(VelIconLoader::MainToolbar), 22);
    QCOMPARE(loader->currentSize(VelIconLoader::Small), 16);
}

void tst_VelIconLoader::themeSizesDependOnTheGroup_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<VelIconLoader::Group>("group");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("toolbar") << QStringLiteral("threesizes") << VelIconLoader::Toolbar << QList<int>{16, 22, 32};
    QTest::newRow("desktop") << QStringLiteral("threesizes") << VelIconLoader::Desktop << QList<int>{48};
    QTest::newRow("inherited") << QStringLiteral("inheriting") << VelIconLoader::MainToolbar << QList<int>{16, 22, 32};
    // Sizes of a theme's own win over inherited ones: the parent would give 48 here, as the
    // "desktop" row shows.
    QTest::newRow("own before inherited") << QStringLiteral("inheriting") << VelIconLoader::Desktop << QList<int>{64};
    QTest::newRow("missing theme") << QStringLiteral("nosuchtheme") << VelIconLoader::Toolbar << QList<int>();
    QTest::newRow("no group") << QStringLiteral("threesizes") << VelIconLoader::NoGroup << QList<int>();
}

void tst_VelIconLoader::themeSizesDependOnTheGroup()
{
    QFETCH(QString, theme);
    QFETCH(VelIconLoader::Group, group);
    QFETCH(QList<int>, sizes);
    const VelIconTheme iconTheme(theme);
    // A theme that cannot be found still keeps the name it was asked for; it shows in isValid()
    // and in the empty size list.
    QCOMPARE(iconTheme.internalName(), theme);
    QCOMPARE(iconTheme.isValid(), theme != QLatin1String("nosuchtheme"));
    QCOMPARE(iconTheme.querySizes(group), sizes);
}

void tst_VelIconLoader::currentThemeIsTheFallbackWithoutATheme()
{
    const QString oldName = QIcon::themeName();
    const QString oldFallback = QIcon::fallbackThemeName();
    // A failing QCOMPARE returns from the function at once, so a guard puts the application-wide
    // theme names back on that path too.
    auto restore = qScopeGuard([&] {
        QIcon::setThemeName(oldName);
        QIcon::setFallbackThemeName(oldFallback);
    });
    QIcon::setThemeName(QString());
    QIcon::setFallbackThemeName(QStringLiteral("threesizes"));
    QCOMPARE(VelIconTheme::current(), QStringLiteral("threesizes"));
    QCOMPARE(VelIconTheme().querySizes(VelIconLoader::Small), (QList<int>{16, 22, 32}));
    // A theme name that is set wins over the fallback, and a theme object made afterwards picks it
    // up.
    QIcon::setThemeName(QStringLiteral("manysizes"));
    QCOMPARE(VelIconTheme().querySizes(VelIconLoader::Toolbar).size(), 12);
}

QTEST_MAIN(tst_VelIconLoader)
#include "tst_veliconloader.moc"
