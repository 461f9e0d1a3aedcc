// The library's own icon theme "quarl": on a machine without an icon theme
// every standard action and every icon the library asks for has a fitting
// picture, while an installed theme keeps its own icons.
#include "velguiitem.h"
#include "veliconloader.h"
#include "velicontheme.h"
#include "velmainwindow.h"
#include "velstandardaction.h"
#include "velstandardguiitem.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>

namespace
{
// Looks straight into the built-in resources, past the icon lookup, so a picture of the same name
// from another theme cannot stand in for a missing one.
bool quarlHas(const QString &name)
{
    return QFile::exists(QLatin1String(":/icons/quarl/scalable/actions/") + name + QLatin1String(".svg"));
}

// Drawn, not blank: some pixels are opaque.
bool isDrawn(const QIcon &icon)
{
    // One pixel that is more than half opaque is enough. An icon that was not found gives an empty
    // image, the loops do not run and the answer is false.
    const QImage image = icon.pixmap(22).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128) {
                return true;
            }
        }
    }
    return false;
}
}

class tst_Quarl : public QObject
{
    Q_OBJECT

    QString m_platformTheme;
    // Kept from before the test changes anything, because platformThemeFallsBackToQuarl() has to
    // return to what the platform itself chose.
    QStringList m_platformPaths;

private Q_SLOTS:
    void initTestCase()
    {
        // Both values must be read first: the search paths are extended further down, and init()
        // replaces the theme name before each test.
        m_platformTheme = QIcon::themeName();
        m_platformPaths = QIcon::themeSearchPaths();
        // The style looks up icons of its own before any window exists (the
        // demo's about data takes one): Qt keeps the themes it read then.
        QApplication::style()->standardIcon(QStyle::SP_FileIcon);
        // Before any window: the application object made quarl the fallback.
        QCOMPARE(QIcon::fallbackThemeName(), QStringLiteral("quarl"));
        QStandardPaths::setTestModeEnabled(true);
        // The test themes are put in front and the platform's paths kept behind them. Those
        // include the resource path ":/icons", through which quarl is found.
        QIcon::setThemeSearchPaths(QStringList{QStringLiteral(ORNEL_TEST_DATA_DIR "/icons")} + m_platformPaths);
    }

    // Runs before each test and each data row, so tests may change the theme or the fallback
    // without undoing it. The search paths are not reset here, and a test that changes them must
    // restore them itself.
    void init()
    {
        // A bare machine: the desktop names no theme that exists.
        QIcon::setThemeName(QStringLiteral("nosuchtheme"));
        QIcon::setFallbackThemeName(QStringLiteral("quarl"));
    }

    // An empty fallback and Qt's "hicolor" count as no choice and are replaced, while a name the
    // application has set must survive.
    void mainWindowFallsBackToQuarl_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("no fallback") << QString() << QStringLiteral("quarl");
        QTest::newRow("Qt's own default") << QStringLiteral("hicolor") << QStringLiteral("quarl");
        QTest::newRow("the application's choice") << QStringLiteral("threesizes") << QStringLiteral("threesizes");
    }

    void mainWindowFallsBackToQuarl()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Constructing the window is what sets the fallback, and it need not be shown. The result
        // is compared after the window is gone, so the setting has to outlive it.
        QIcon::setFallbackThemeName(before);
        {
            VelMainWindow window;
        }
        QCOMPARE(QIcon::fallbackThemeName(), after);
    }

    void everyStandardActionHasAnIcon()
    {
        QObject parent;
        int withIcons = 0;
        // Walks the enum by number from its first to its last tested value, both included. An
        // action added behind ConfigureHighscores is not covered until this bound moves. The
        // actions belong to the local parent and are deleted with it.
        for (int kind = VelStandardAction::New; kind <= VelStandardAction::ConfigureHighscores; ++kind) {
            QAction *action = VelStandardAction::create(static_cast<VelStandardAction::StandardAction>(kind), nullptr,
                                                        nullptr, &parent);
            if (!action || action->icon().name().isEmpty()) {
                continue;
            }
            ++withIcons;
            const QString name = action->icon().name();
            QVERIFY2(quarlHas(name), qPrintable(action->objectName() + QLatin1String(": ") + name));
            QVERIFY2(isDrawn(action->icon()), qPrintable(name));
        }
        // Since actions without an icon are skipped, the loop would also pass if none had one.
        // This lower bound makes sure that a good number was really checked.
        QVERIFY(withIcons > 60);
    }

    void everyIconTheLibraryAsksForIsThere_data()
    {
        QTest::addColumn<QString>("name");
        // Named in the library's code beside the standard actions.
        const char *names[] = {"configure-toolbars",
                               "system-lock-screen",
                               "search",
                               "edit-clear-locationbar-ltr",
                               "edit-clear-locationbar-rtl",
                               "document-open-folder",
                               "preferences-desktop-icons",
                               "internet-services",
                               "user",
                               "halvo",
                               "accessories-text-editor",
                               "arrow-right",
                               "go-down",
                               "go-up",
                               "dialog-ok",
                               "dialog-cancel",
                               "dialog-ok-apply",
                               "preferences-desktop-locale",
                               "preferences-desktop-notification",
                               "view-statistics"};
        for (const char *name : names) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
        // The icons of the standard buttons are asked from the items themselves, so a changed icon
        // name is tested without touching this list. Items without an icon give no row, and the
        // prefix tells these rows from those above.
        for (int item = VelStandardGuiItem::Ok; item <= VelStandardGuiItem::Quit; ++item) {
            const QString name =
                VelStandardGuiItem::guiItem(static_cast<VelStandardGuiItem::StandardItem>(item)).iconName();
            if (!name.isEmpty()) {
                QTest::newRow(qPrintable(QLatin1String("button ") + name)) << name;
            }
        }
    }

    void everyIconTheLibraryAsksForIsThere()
    {
        QFETCH(QString, name);
        QVERIFY(quarlHas(name));
        // A file being there does not prove it can be drawn. This goes the way an application
        // does: the theme "nosuchtheme" has nothing, so the lookup ends at the fallback quarl.
        QVERIFY(isDrawn(QIcon::fromTheme(name)));
    }

    void platformThemeFallsBackToQuarl()
    {
        // On X11 without a desktop, Qt names "hicolor", which has no action icons.
        const QStringList testPaths = QIcon::themeSearchPaths();
        // A failing QVERIFY leaves the function at once, and init() does not reset the search
        // paths, so the guard is what brings them back for the tests that follow.
        auto restore = qScopeGuard([testPaths] {
            QIcon::setThemeSearchPaths(testPaths);
        });
        QIcon::setThemeSearchPaths(m_platformPaths);
        QIcon::setThemeName(m_platformTheme);
        QVERIFY(!m_platformTheme.isEmpty());
        QVERIFY(isDrawn(QIcon::fromTheme(QStringLiteral("document-new"))));
        QVERIFY(isDrawn(QIcon::fromTheme(QStringLiteral("edit-paste"))));
    }

    void installedThemeStillWins()
    {
        // The theme "pickable" is found through the test folder that initTestCase() put into the
        // search paths.
        QIcon::setThemeName(QStringLiteral("pickable"));
        const QImage own(QStringLiteral(ORNEL_TEST_DATA_DIR "/icons/pickable/22x22/actions/document-save.png"));
        // Without this check a missing file would go unnoticed if the lookup found nothing either,
        // since two null images compare equal.
        QVERIFY(!own.isNull());
        const QImage shown = QIcon::fromTheme(QStringLiteral("document-save")).pixmap(22).toImage();
        // A picture that went through a pixmap may come back in another pixel format, and images
        // of different formats do not compare equal, so both are converted to the same one first.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), own.convertToFormat(QImage::Format_ARGB32));
        // What the theme lacks comes from quarl.
        QVERIFY(isDrawn(QIcon::fromTheme(QStringLiteral("document-new"))));
    }

    void scalableThemeOffersTheUsualSizes()
    {
        // The pictures are SVG files in one scalable folder, yet a list of pixel sizes to choose
        // from is expected, compared in full and in ascending order.
        QCOMPARE(VelIconTheme(QStringLiteral("quarl")).querySizes(VelIconLoader::Toolbar),
                 (QList<int>{16, 22, 32, 48, 64}));
    }
};

QTEST_MAIN(tst_Quarl)
#include "tst_quarl.moc"
