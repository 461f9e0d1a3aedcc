/*
 * Checks where a colour scheme gets its colours: from the application palette, from stored
 * "Colors:" groups that win over it, and from a mix of the two ends for roles that have no colour
 * of their own. init() installs a palette with a different colour for each role, so a wrong role
 * shows up as a wrong value. A test writes entries through one handle and builds the scheme on
 * another from schemeConfig(); nothing is synced in between, so both handles have to share the
 * same configuration. Palette and configurations outlive a test, which is why cleanup() puts both
 * back.
 */
#include "velcolorscheme.h"
#include "velconfiggroup.h"
#include "velsharedconfig.h"

#include "testconfigfiles.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace
{
// Every palette role the sets read gets a colour of its own.
QPalette distinctPalette()
{
    // Active and Inactive get the same colour, Disabled a lighter one: Text is (10, 0, 0) in the
    // first two and (15, 0, 0) in Disabled. Black and white don't change under lighter(), so the
    // tooltip roles are equal in all three groups.
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> colors[] = {
        {QPalette::Text, QColor(10, 0, 0)},
        {QPalette::Base, QColor(250, 0, 0)},
        {QPalette::WindowText, QColor(0, 10, 0)},
        {QPalette::Window, QColor(0, 250, 0)},
        {QPalette::ButtonText, QColor(0, 0, 10)},
        {QPalette::Button, QColor(0, 0, 250)},
        {QPalette::HighlightedText, QColor(20, 20, 0)},
        {QPalette::Highlight, QColor(240, 240, 0)},
        {QPalette::ToolTipText, QColor(0, 0, 0)},
        {QPalette::ToolTipBase, QColor(255, 255, 255)},
    };
    for (const auto &[role, color] : colors) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
        palette.setColor(QPalette::Disabled, role, color.lighter(150));
    }
    return palette;
}

bool between(const QColor &color, const QColor &a, const QColor &b)
{
    // The ends are excluded and may come in either order: for 255 and 0 the values 1 to 254 pass.
    const auto inside = [](int value, int x, int y) {
        return value > std::min(x, y) && value < std::max(x, y);
    };
    // every channel in which a and b differ lies strictly between them
    const int channels[3][3] = {
        {color.red(), a.red(), b.red()}, {color.green(), a.green(), b.green()}, {color.blue(), a.blue(), b.blue()}};
    // A channel in which a and b agree is skipped. Between red and blue, red and blue must each
    // lie in 1 to 254 while green is not looked at; if a equals b, any colour passes.
    for (const auto &channel : channels) {
        if (channel[1] != channel[2] && !inside(channel[0], channel[1], channel[2])) {
            return false;
        }
    }
    return true;
}
}

class tst_VelColorScheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void setsFollowThePalette_data();
    void setsFollowThePalette();
    void inactiveTextLiesBetweenTextAndBackground();
    void storedSchemeWinsOverThePalette();
    void unreadableStoredColoursFallBackToThePalette();
    void disabledGroupDims();
    void mainConfigurationIsReadWithoutAConfiguration();

private:
    VelSharedConfigPtr schemeConfig();
    // The palette the application started with, kept so that cleanup() can restore it after each
    // test.
    QPalette m_palette;
};

void tst_VelColorScheme::initTestCase()
{
    // Has to come before any configuration is opened, since it redirects the QStandardPaths
    // locations away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(removeTestConfigFiles());
    // Runs once before the first init(), so this is still the original palette and not the test
    // one.
    m_palette = QGuiApplication::palette();
}

void tst_VelColorScheme::init()
{
    QGuiApplication::setPalette(distinctPalette());
}

void tst_VelColorScheme::cleanup()
{
    QGuiApplication::setPalette(m_palette);
    // Covers both configurations the tests write to. The file must be gone before the reparse, or
    // its entries would be read back and a "Colors:Tooltip" group stored by one test would colour
    // the next.
    for (const VelSharedConfigPtr &config : {schemeConfig(), VelSharedConfig::openConfig()}) {
        config->markAsClean();
        QFile::remove(config->filePath());
        config->reparseConfiguration();
    }
    QVERIFY(removeTestConfigFiles());
}

VelSharedConfigPtr tst_VelColorScheme::schemeConfig()
{
    // The suffix keeps these entries apart from the main configuration, which openConfig() gives
    // without arguments. Writers and readers both come through here, so they name the same
    // configuration.
    return VelSharedConfig::openConfig(QCoreApplication::applicationName() + QStringLiteral("-colors"),
                                       VelConfig::SimpleConfig);
}

void tst_VelColorScheme::setsFollowThePalette_data()
{
    // The enums travel as int and are cast back in the test. "text" is the role expected as
    // foreground, "base" the one expected as background.
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("base");
    QTest::newRow("view") << int(VelColorScheme::View) << int(QPalette::Text) << int(QPalette::Base);
    QTest::newRow("window") << int(VelColorScheme::Window) << int(QPalette::WindowText) << int(QPalette::Window);
    QTest::newRow("button") << int(VelColorScheme::Button) << int(QPalette::ButtonText) << int(QPalette::Button);
    QTest::newRow("selection") << int(VelColorScheme::Selection) << int(QPalette::HighlightedText)
                               << int(QPalette::Highlight);
    QTest::newRow("tooltip") << int(VelColorScheme::Tooltip) << int(QPalette::ToolTipText)
                             << int(QPalette::ToolTipBase);
    // Here the roles are swapped: the foreground is the Window colour (0, 250, 0) and the
    // background the WindowText colour (0, 10, 0).
    QTest::newRow("complementary: the window inverted")
        << int(VelColorScheme::Complementary) << int(QPalette::Window) << int(QPalette::WindowText);
}

void tst_VelColorScheme::setsFollowThePalette()
{
    QFETCH(int, set);
    QFETCH(int, text);
    QFETCH(int, base);
    const QPalette palette = distinctPalette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // For Disabled the palette's own Disabled colour is expected as it stands, (15, 0, 0) for
        // the text of View. Stored colours have no such variant and are dimmed instead, see
        // disabledGroupDims().
        const VelColorScheme scheme(group, VelColorScheme::ColorSet(set), schemeConfig());
        QCOMPARE(scheme.foreground().color(), palette.color(group, QPalette::ColorRole(text)));
        QCOMPARE(scheme.background().color(), palette.color(group, QPalette::ColorRole(base)));
    }
}

void tst_VelColorScheme::inactiveTextLiesBetweenTextAndBackground()
{
    // the colour the tooltip helper writes its Shift hint in
    const VelColorScheme scheme(QPalette::Active, VelColorScheme::Tooltip, schemeConfig());
    const QColor inactive = scheme.foreground(VelColorScheme::InactiveText).color();
    QVERIFY2(between(inactive, Qt::black, Qt::white), qPrintable(inactive.name()));
    // Text and background are black and white here, so an even mix is a grey with equal channels.
    QCOMPARE(inactive.red(), inactive.blue());
}

void tst_VelColorScheme::storedSchemeWinsOverThePalette()
{
    VelConfigGroup colors(schemeConfig(), "Colors:Tooltip");
    // Stored colours may be written as a decimal triple or as #rrggbb; both forms are used here.
    colors.writeEntry("ForegroundNormal", QStringLiteral("255,0,0"));
    colors.writeEntry("BackgroundNormal", QStringLiteral("#0000ff"));
    colors.writeEntry("ForegroundLink", QStringLiteral("0,128,0"));

    const VelColorScheme tooltip(QPalette::Active, VelColorScheme::Tooltip, schemeConfig());
    QCOMPARE(tooltip.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(tooltip.background().color(), QColor(0, 0, 255));
    QCOMPARE(tooltip.foreground(VelColorScheme::LinkText).color(), QColor(0, 128, 0));
    // roles not stored are mixed from the stored colours
    QVERIFY(between(tooltip.foreground(VelColorScheme::InactiveText).color(), Qt::red, Qt::blue));
    // other sets are not touched
    const VelColorScheme view(QPalette::Active, VelColorScheme::View, schemeConfig());
    QCOMPARE(view.foreground().color(), QColor(10, 0, 0));
}

void tst_VelColorScheme::unreadableStoredColoursFallBackToThePalette()
{
    VelConfigGroup colors(schemeConfig(), "Colors:Window");
    // 300 is beyond a channel's 255 and the other string is no colour at all. Neither is clamped
    // or read as black: the palette's (0, 10, 0) and (0, 250, 0) must come out.
    colors.writeEntry("ForegroundNormal", QStringLiteral("300,0,0"));
    colors.writeEntry("BackgroundNormal", QStringLiteral("no colour"));

    const VelColorScheme scheme(QPalette::Active, VelColorScheme::Window, schemeConfig());
    QCOMPARE(scheme.foreground().color(), QColor(0, 10, 0));
    QCOMPARE(scheme.background().color(), QColor(0, 250, 0));
}

void tst_VelColorScheme::disabledGroupDims()
{
    VelConfigGroup colors(schemeConfig(), "Colors:Tooltip");
    colors.writeEntry("ForegroundNormal", QStringLiteral("255,0,0"));
    colors.writeEntry("BackgroundNormal", QStringLiteral("0,0,255"));

    const VelColorScheme active(QPalette::Active, VelColorScheme::Tooltip, schemeConfig());
    const VelColorScheme disabled(QPalette::Disabled, VelColorScheme::Tooltip, schemeConfig());
    QVERIFY(active != disabled);
    // The stored red is moved towards the stored blue background, so neither channel keeps its end
    // value, while the background itself stays (0, 0, 255).
    QVERIFY(between(disabled.foreground().color(), Qt::red, Qt::blue));
    QCOMPARE(disabled.background().color(), QColor(0, 0, 255));
    // Equality goes by content: a second scheme built from the same input is equal to the first.
    QVERIFY(active == VelColorScheme(QPalette::Active, VelColorScheme::Tooltip, schemeConfig()));
}

void tst_VelColorScheme::mainConfigurationIsReadWithoutAConfiguration()
{
    VelConfigGroup colors(VelSharedConfig::openConfig(), "Colors:View");
    colors.writeEntry("ForegroundNormal", QStringLiteral("1,2,3"));

    // No configuration is passed, so the scheme must open the main one by itself; reading only the
    // palette would give (10, 0, 0).
    QCOMPARE(VelColorScheme(QPalette::Active, VelColorScheme::View).foreground().color(), QColor(1, 2, 3));
}

QTEST_MAIN(tst_VelColorScheme)
#include "tst_velcolorscheme.moc"
