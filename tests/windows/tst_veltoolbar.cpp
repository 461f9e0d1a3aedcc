/*
 * Exercises VelToolBar inside real main windows: how its icon size and button style are chosen,
 * how its state passes through XML elements and config groups, and how its context menu reads and
 * changes it. The settings come in levels, where the user's choice wins over the document's value
 * and that one over the desktop default, and a user choice equal to what lies below it is not
 * saved. Most tests change one level, then compare the toolbar, the saved keys or the menu
 * entries. Config files, icon theme and toolbar lock are shared by the whole process, so init(),
 * cleanup() and scope guards put them back between tests.
 */
#include "ornelclient.h"
#include "ornelfactory.h"
#include "toolbartestsupport.h"
#include "unwritablecopysupport.h"
#include "velactioncollection.h"
#include "veliconloader.h"
#include "velmainwindow.h"
#include "velsharedconfig.h"
#include "velstandardaction.h"
#include "veltoolbar.h"
#include "veltoolbar_p.h"
#include "veltoolbarpopupaction.h"
#include "windowtestsupport.h"

#include <QDir>
#include <QDomDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace
{
// Builds a one-toolbar document around the given attributes and returns its ToolBar element:
// iconSize="32" gives a ToolBar named mainToolBar with that size. The document belongs to the
// caller, who must keep it alive as long as the element is used. Anything it held before is
// replaced.
QDomElement toolBarElement(QDomDocument &document, const QString &attributes)
{
    document.setContent(QStringLiteral("<gui name=\"test\"><ToolBar name=\"mainToolBar\" %1/></gui>").arg(attributes));
    return document.documentElement().firstChildElement();
}

// Switches the process-wide icon theme for one scope. The old search paths and name are read in
// the initializer list, before the body overwrites them, and the destructor puts them back.
// Declare it ahead of the window, so that the theme is in force while the toolbar is built and
// until it is gone.
struct IconThemeScope {
    explicit IconThemeScope(const QString &name)
        : oldPaths(QIcon::themeSearchPaths())
        , oldName(QIcon::themeName())
    {
        QIcon::setThemeSearchPaths({QStringLiteral(ORNEL_TEST_DATA_DIR "/../../platform/icons/data/icons")});
        QIcon::setThemeName(name);
    }
    ~IconThemeScope()
    {
        QIcon::setThemeSearchPaths(oldPaths);
        QIcon::setThemeName(oldName);
    }
    QStringList oldPaths;
    QString oldName;
};

// A main window whose toolbar shows a low-priority "Save" with text beside
// the icons: the button the toolbar menu's "Show Text" entry is for.
struct LowPrioritySaveBar {
    // The members are built in the order they are declared, so the window exists before bar is
    // taken from it and the collection before save is added to it. Destruction runs the other way:
    // the collection deletes save, its child, while the toolbar still stands, and QAction takes
    // itself off the widgets showing it.
    LowPrioritySaveBar()
    {
        save->setPriority(QAction::LowPriority);
        bar->addAction(save);
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    // The cast gives the null pointer the type QObject, which settles the constructor overload.
    // The collection thus has no parent and is freed as a member.
    VelActionCollection collection{static_cast<QObject *>(nullptr)};
    QAction *save = collection.addAction(QStringLiteral("file_save"), new QAction(QStringLiteral("Save"), &collection));
};
}

class tst_VelToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the private slots as tests, apart from the reserved names. init() and
    // cleanup() enclose each data row, not just each function, and a slot ending in _data feeds
    // the test of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void buttonStyleNamesAreRead_data();
    void buttonStyleNamesAreRead();
    void userChoiceEqualToDocumentIsNotSaved();
    void userChoiceDifferentFromDocumentIsSaved();
    void unusableStoredSizesKeepTheIcons();
    void defaultsComeFromTheDesktopSettings();
    void stateElementRoundTripKeepsTheLevels();
    void positionAttributeChoosesTheArea_data();
    void positionAttributeChoosesTheArea();
    void newlineAndHiddenAttributesAreRead();
    void toolBarTitleComesFromTheElement_data();
    void toolBarTitleComesFromTheElement();
    void stateIsIgnoredOutsideAMainWindow();
    void appearanceChangeMarksTheWindowDirty();

    void lockingStopsMovingInEveryWindow();
    void separatorsShowOnlyBetweenButtons_data();
    void separatorsShowOnlyBetweenButtons();
    void separatorFollowsHiddenButtons();

    void iconSizeEntriesComeFromTheTheme_data();
    void iconSizeEntriesComeFromTheTheme();
    void menuEntriesFollowTheToolbar();
    void menuEntriesChangeTheToolbar();
    void lockedToolbarsHideTheOrientationMenu();
    void unmovableToolbarStaysUnmovableAfterUnlocking();
    void clientsConfigureActionIsOfferedWhileTheMenuIsOpen();
    void showTextEntryChangesTheButtonAndIsRecorded();
    void showTextSettingIsNeverRecordedIntoACopyThatDoesNotParse();
    void showTextSettingThatCannotBeSavedIsToldOnce_data();
    void showTextSettingThatCannotBeSavedIsToldOnce();
    void popupButtonMenuLeadsTheContextMenu();
    void disabledButtonStillOffersTheContextMenu();
    void contextMenuOutsideAMainWindowIsTheWidgets();

private:
    QString localDocumentDir() const;
};

void tst_VelToolBar::initTestCase()
{
    // Keeps the files written by these tests out of the real configuration and data directories.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelToolBar::init()
{
    WindowTest::resetProcessState();
}

void tst_VelToolBar::cleanup()
{
    // The windows have to be gone before the files are removed, so that none is left to write its
    // settings back afterwards.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    WindowTest::removeConfigFiles();
    QDir(localDocumentDir()).removeRecursively();
}

QString tst_VelToolBar::localDocumentDir() const
{
    // The tests' local copies of documents lie below this directory. cleanup() removes the whole
    // tree, so a copy recorded by one test is not read by the next.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/ornel5");
}

void tst_VelToolBar::buttonStyleNamesAreRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Qt::ToolButtonStyle>("style");
    // The rows mix upper and lower case on purpose, because the names are compared without regard
    // to case. Two spellings lead to the same style: icontextbottom and TextUnderIcon both put the
    // text under the icon. A name that is not known gives icons only.
    QTest::newRow("icontextbottom") << QStringLiteral("icontextbottom") << Qt::ToolButtonTextUnderIcon;
    QTest::newRow("TextUnderIcon") << QStringLiteral("TextUnderIcon") << Qt::ToolButtonTextUnderIcon;
    QTest::newRow("IconTextRight") << QStringLiteral("IconTextRight") << Qt::ToolButtonTextBesideIcon;
    QTest::newRow("textbesideicon") << QStringLiteral("textbesideicon") << Qt::ToolButtonTextBesideIcon;
    QTest::newRow("TEXTONLY") << QStringLiteral("TEXTONLY") << Qt::ToolButtonTextOnly;
    QTest::newRow("ICONONLY") << QStringLiteral("ICONONLY") << Qt::ToolButtonIconOnly;
    QTest::newRow("unknown") << QStringLiteral("sideways") << Qt::ToolButtonIconOnly;
}

void tst_VelToolBar::buttonStyleNamesAreRead()
{
    QFETCH(QString, stored);
    QFETCH(Qt::ToolButtonStyle, style);
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QStringLiteral("Styles"));
    cg.writeEntry(QStringLiteral("ToolButtonStyle"), stored);
    bar->applySettings(cg);
    QCOMPARE(bar->toolButtonStyle(), style);
}

void tst_VelToolBar::userChoiceEqualToDocumentIsNotSaved()
{
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    QDomDocument document;
    // Without tempXml the attributes count as the document's own values, so 32 and TextOnly land
    // at document level, not at user level.
    bar->loadState(toolBarElement(document, QStringLiteral("iconSize=\"32\" iconText=\"TextOnly\"")));
    QCOMPARE(bar->iconSize(), QSize(32, 32));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextOnly);

    // A user choice of 32 on top of a document value of 32 changes nothing that would need saving.
    bar->setIconDimensions(32);
    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QStringLiteral("Equal"));
    // A key left from earlier shows that saveSettings() deletes an entry that is no longer needed.
    // Merely skipping the write would leave 16 behind, and it would win over the document the next
    // time settings are read.
    cg.writeEntry(QStringLiteral("IconSize"), 16);
    bar->saveSettings(cg);
    QVERIFY(!cg.hasKey(QStringLiteral("IconSize")));
    QVERIFY(!cg.hasKey(QStringLiteral("ToolButtonStyle")));

    // With the user level unset again, a new document size takes over.
    QDomDocument newer;
    bar->loadState(toolBarElement(newer, QStringLiteral("iconSize=\"48\"")));
    QCOMPARE(bar->iconSize(), QSize(48, 48));
}

void tst_VelToolBar::userChoiceDifferentFromDocumentIsSaved()
{
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    QDomDocument document;
    bar->loadState(toolBarElement(document, QStringLiteral("iconSize=\"32\"")));
    bar->setIconDimensions(16);
    // The toolbar is given a style that follows the platform, which has to be stored as IconOnly.
    bar->setToolButtonStyle(Qt::ToolButtonFollowStyle);
    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QStringLiteral("Different"));
    bar->saveSettings(cg);
    // The fallback of 0 differs from the expected 16, so a missing key cannot pass for a saved
    // one.
    QCOMPARE(cg.readEntry(QStringLiteral("IconSize"), 0), 16);
    QCOMPARE(cg.readEntry(QStringLiteral("ToolButtonStyle"), QString()), QStringLiteral("IconOnly"));

    // The user level wins over a later document value.
    QDomDocument newer;
    bar->loadState(toolBarElement(newer, QStringLiteral("iconSize=\"48\"")));
    QCOMPARE(bar->iconSize(), QSize(16, 16));
}

void tst_VelToolBar::unusableStoredSizesKeepTheIcons()
{
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    // Taken before anything is loaded. The unusable values below have to leave the icons at this
    // size rather than at zero or at some partly read number.
    const QSize standard(bar->iconSizeDefault(), bar->iconSizeDefault());
    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QStringLiteral("Broken"));
    // Text where a number belongs: the entry is there, but no size can be read from it.
    cg.writeEntry(QStringLiteral("IconSize"), QStringLiteral("large"));
    bar->applySettings(cg);
    QCOMPARE(bar->iconSize(), standard);

    QDomDocument document;
    // The same for a saved state, where tempXml makes iconSizeDefault the document level and
    // iconSize the user level. Neither "big" nor 0 is a usable size, so both levels stay unset.
    bar->loadState(toolBarElement(document, QStringLiteral("tempXml=\"true\" iconSizeDefault=\"big\" iconSize=\"0\"")));
    QCOMPARE(bar->iconSize(), standard);

    // The standard size shown in their place is no choice of the user.
    VelConfigGroup saved = VelSharedConfig::openConfig()->group(QStringLiteral("BrokenSaved"));
    bar->saveSettings(saved);
    QVERIFY(!saved.hasKey(QStringLiteral("IconSize")));
    QDomDocument state;
    QDomElement element = toolBarElement(state, QString());
    bar->saveState(element);
    QVERIFY(!element.hasAttribute(QStringLiteral("iconSize")));
}

void tst_VelToolBar::defaultsComeFromTheDesktopSettings()
{
    VelSharedConfig::Ptr config = VelSharedConfig::openConfig();
    // The toolbar named mainToolBar reads ToolButtonStyle, while other toolbars read
    // ToolButtonStyleOtherToolbars. The icon sizes are split in the same way between the groups
    // "MainToolbar Icons" and "Toolbar Icons".
    VelConfigGroup style = config->group(QStringLiteral("Toolbar style"));
    style.writeEntry(QStringLiteral("ToolButtonStyle"), QStringLiteral("TextOnly"));
    style.writeEntry(QStringLiteral("ToolButtonStyleOtherToolbars"), QStringLiteral("IconOnly"));
    config->group(QStringLiteral("MainToolbar Icons")).writeEntry(QStringLiteral("Size"), 32);
    // Declared before the window, so it runs after the window is gone. The files go first and the
    // icon loader is renewed second, otherwise it would pick up the sizes of this test again.
    auto restore = qScopeGuard([&] {
        WindowTest::removeConfigFiles();
        VelIconLoader::global()->newIconLoader();
    });

    // The loader is global and may already hold sizes read by earlier tests. It has to reread the
    // configuration before the toolbars ask it for their defaults.
    VelIconLoader::global()->newIconLoader();
    VelMainWindow window;
    VelToolBar *main = window.toolBar();
    VelToolBar *other = window.toolBar(QStringLiteral("other"));
    QCOMPARE(main->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QCOMPARE(other->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(main->iconSize(), QSize(32, 32));
    QCOMPARE(main->iconSizeDefault(), 32);
    // No size has been written for the other toolbars yet, so this one shows the built-in 22.
    QCOMPARE(other->iconSize(), QSize(22, 22));

    // Existing toolbars follow when the desktop settings change.
    style.writeEntry(QStringLiteral("ToolButtonStyle"), QStringLiteral("TextUnderIcon"));
    // Writing the entry alone does not reach a living toolbar. The change arrives when the icon
    // loader is renewed below, and it then brings the new style along with the new size.
    QCOMPARE(main->toolButtonStyle(), Qt::ToolButtonTextOnly);
    config->group(QStringLiteral("Toolbar Icons")).writeEntry(QStringLiteral("Size"), 16);
    VelIconLoader::global()->newIconLoader();
    QCOMPARE(main->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(other->iconSize(), QSize(16, 16));
}

void tst_VelToolBar::stateElementRoundTripKeepsTheLevels()
{
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    QDomDocument document;
    // Puts 22 and IconOnly at document level. The next line adds 32 at user level, so the two
    // sizes can be told apart in the saved element, while the style has no user level at all.
    bar->loadState(toolBarElement(document, QStringLiteral("iconSize=\"22\" iconText=\"IconOnly\"")));
    bar->setIconDimensions(32);
    window.addToolBar(Qt::LeftToolBarArea, bar);

    QDomDocument saved;
    // The target element starts with a style attribute of its own. As the user chose no style,
    // saveState() must take the attribute away, not just leave it as it found it.
    QDomElement element = toolBarElement(saved, QStringLiteral("iconText=\"TextOnly\""));
    bar->saveState(element);
    // Marks the element as saved state. loadState() relies on this mark to read iconSizeDefault
    // and toolButtonStyleDefault as document level and the plain attributes as user level.
    QCOMPARE(element.attribute(QStringLiteral("tempXml")), QStringLiteral("true"));
    QCOMPARE(element.attribute(QStringLiteral("noMerge")), QStringLiteral("1"));
    QCOMPARE(element.attribute(QStringLiteral("position")), QStringLiteral("left"));
    QCOMPARE(element.attribute(QStringLiteral("hidden")), QStringLiteral("false"));
    QCOMPARE(element.attribute(QStringLiteral("iconSize")), QStringLiteral("32"));
    QVERIFY2(!element.hasAttribute(QStringLiteral("iconText")), "a style equal to the document's is removed");
    QCOMPARE(element.attribute(QStringLiteral("iconSizeDefault")), QStringLiteral("22"));
    QCOMPARE(element.attribute(QStringLiteral("toolButtonStyleDefault")), QStringLiteral("IconOnly"));

    VelMainWindow next;
    VelToolBar *restored = next.toolBar();
    // A toolbar in a fresh window gets both levels back: 32 is shown because the user level wins,
    // and IconOnly comes from the stored document default.
    restored->loadState(element);
    QCOMPARE(restored->iconSize(), QSize(32, 32));
    QCOMPARE(restored->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(next.toolBarArea(restored), Qt::LeftToolBarArea);

    // 32 sits at user level and 22 at document level: going back to 22 saves nothing.
    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QStringLiteral("RoundTrip"));
    restored->saveSettings(cg);
    QCOMPARE(cg.readEntry(QStringLiteral("IconSize"), 0), 32);
    // The key was written as 32 just above. Choosing 22 makes the user level equal to the document
    // level, so the second save has to remove the key.
    restored->setIconDimensions(22);
    restored->saveSettings(cg);
    QVERIFY(!cg.hasKey(QStringLiteral("IconSize")));
}

void tst_VelToolBar::positionAttributeChoosesTheArea_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<Qt::ToolBarArea>("area");
    // None, in any case, and an empty value leave the toolbar where it is, which is the left area
    // set by the test. An unknown word such as floating sends it to the top instead. The remaining
    // rows name an area directly.
    QTest::newRow("None") << QStringLiteral("None") << Qt::LeftToolBarArea;
    QTest::newRow("NONE") << QStringLiteral("NONE") << Qt::LeftToolBarArea;
    QTest::newRow("empty") << QString() << Qt::LeftToolBarArea;
    QTest::newRow("floating") << QStringLiteral("floating") << Qt::TopToolBarArea;
    QTest::newRow("Bottom") << QStringLiteral("Bottom") << Qt::BottomToolBarArea;
    QTest::newRow("right") << QStringLiteral("right") << Qt::RightToolBarArea;
}

void tst_VelToolBar::positionAttributeChoosesTheArea()
{
    QFETCH(QString, position);
    QFETCH(Qt::ToolBarArea, area);
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    // Moved away from the top first. Had it stayed there, keeping the area and falling back to the
    // top would look the same.
    window.addToolBar(Qt::LeftToolBarArea, bar);
    QDomDocument document;
    bar->loadState(toolBarElement(document, QStringLiteral("position=\"%1\"").arg(position)));
    QCOMPARE(window.toolBarArea(bar), area);
}

void tst_VelToolBar::newlineAndHiddenAttributesAreRead()
{
    VelMainWindow window;
    VelToolBar *first = window.toolBar(QStringLiteral("first"));
    VelToolBar *second = window.toolBar(QStringLiteral("second"));
    VelToolBar *third = window.toolBar(QStringLiteral("third"));
    QDomDocument document;
    // The break goes in front of the toolbar that carries the attribute, so second starts a new
    // line and first does not. The odd case of the values checks that TRUE and True are read as
    // true.
    second->loadState(toolBarElement(document, QStringLiteral("newline=\"TRUE\" hidden=\"True\"")));
    QVERIFY(window.toolBarBreak(second));
    QVERIFY(second->isHidden());
    QVERIFY(!window.toolBarBreak(first));

    QDomDocument saved;
    third->loadState(toolBarElement(saved, QStringLiteral("tempXml=\"true\" newline=\"true\" hidden=\"false\"")));
    QVERIFY2(!window.toolBarBreak(third), "a saved state carries no line break");
    QVERIFY(!third->isHidden());
}

void tst_VelToolBar::toolBarTitleComesFromTheElement_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("title");
    // A text child gives the title and the name is the fallback. The lower-case text wins over
    // Text even when it comes later, and an empty text child gives an empty title, not the name.
    QTest::newRow("name only") << QStringLiteral("<ToolBar name=\"extra\"/>") << QStringLiteral("extra");
    QTest::newRow("text child") << QStringLiteral("<ToolBar name=\"extra\"><text>Extra Tools</text></ToolBar>")
                                << QStringLiteral("Extra Tools");
    QTest::newRow("Text child") << QStringLiteral("<ToolBar name=\"extra\"><Text context=\"@title\">Extra</Text></ToolBar>")
                                << QStringLiteral("Extra");
    QTest::newRow("text before Text")
        << QStringLiteral("<ToolBar name=\"extra\"><Text>Upper</Text><text>Lower</text></ToolBar>") << QStringLiteral("Lower");
    QTest::newRow("empty text") << QStringLiteral("<ToolBar name=\"extra\"><text/></ToolBar>") << QString();
}

void tst_VelToolBar::toolBarTitleComesFromTheElement()
{
    QFETCH(QString, xml);
    QFETCH(QString, title);
    QDomDocument document;
    // The document names a translation domain for which there is no catalog, so the titles come
    // back as they are written.
    QVERIFY(document.setContent(QStringLiteral("<gui name=\"t\" translationDomain=\"nosuchdomain\">%1</gui>").arg(xml)));
    const QDomElement element = document.documentElement().firstChildElement();
    QCOMPARE(HalvoPrivate::toolBarTitle(element), title);

    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    bar->setWindowTitle(QStringLiteral("Before"));
    bar->loadState(element);
    // An empty title is not applied: the toolbar keeps "Before", where any other row replaces it.
    QCOMPARE(bar->windowTitle(), title.isEmpty() ? QStringLiteral("Before") : title);
}

void tst_VelToolBar::stateIsIgnoredOutsideAMainWindow()
{
    QWidget plain;
    // The parent is a plain widget, so mainWindow() finds nothing to take the state from. The bar
    // is declared after its parent and is therefore destroyed first, which keeps the parent from
    // deleting an object on the stack.
    VelToolBar bar(QStringLiteral("mainToolBar"), &plain);
    QVERIFY(!bar.mainWindow());
    QDomDocument document;
    bar.loadState(toolBarElement(document, QStringLiteral("hidden=\"true\" iconSize=\"48\"")));
    QVERIFY(!bar.isHidden());
    QVERIFY(bar.iconSize() != QSize(48, 48));
    QDomDocument saved;
    QDomElement element = toolBarElement(saved, QString());
    // Saving still works without a main window. With no toolbar area to name, the position is
    // written as none.
    bar.saveState(element);
    QCOMPARE(element.attribute(QStringLiteral("position")), QStringLiteral("none"));
}

void tst_VelToolBar::appearanceChangeMarksTheWindowDirty()
{
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    // Applying a group without entries gives a clean starting point, so the flag seen after the
    // size change belongs to that change.
    window.applyMainWindowSettings(VelSharedConfig::openConfig()->group(QStringLiteral("Nothing")));
    QVERIFY(!window.settingsDirty());
    bar->setIconSize(QSize(40, 40));
    QVERIFY(window.settingsDirty());

    // Turning on auto-save clears the flag that the size change set. From here a change goes
    // straight into the config group instead of marking the window.
    window.setAutoSaveSettings(QStringLiteral("MainWindow"), false);
    QVERIFY(!window.settingsDirty());
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QVERIFY2(!window.settingsDirty(), "under auto-save the change is saved at once");
    // The settings of a toolbar lie in a subgroup of the window's group, named "Toolbar " followed
    // by the toolbar's object name.
    QCOMPARE(window.autoSaveConfigGroup().group(QStringLiteral("Toolbar mainToolBar")).readEntry(QStringLiteral("ToolButtonStyle"), QString()),
             QStringLiteral("TextOnly"));
}

void tst_VelToolBar::lockingStopsMovingInEveryWindow()
{
    VelMainWindow first;
    VelMainWindow second;
    VelToolBar *a = first.toolBar();
    VelToolBar *b = second.toolBar();
    QVERIFY(a->isMovable());
    // The lock is a static setting, so it reaches the toolbars of both windows at once, and also
    // those created while it holds.
    VelToolBar::setToolBarsLocked(true);
    QVERIFY(!a->isMovable());
    QVERIFY(!b->isMovable());
    VelToolBar *created = first.toolBar(QStringLiteral("later"));
    QVERIFY2(!created->isMovable(), "toolbars made while locked start locked");
    // Unlocking also has to free the toolbar that was born locked, which has never been movable
    // before.
    VelToolBar::setToolBarsLocked(false);
    QVERIFY(a->isMovable());
    QVERIFY(b->isMovable());
    QVERIFY(created->isMovable());
}

void tst_VelToolBar::separatorsShowOnlyBetweenButtons_data()
{
    // a: visible button, h: hidden button, |: separator; expected: shown separators as 1/0.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("shown");
    // Of the three separators, the first has no button before it and the last none after it, so
    // just the middle one shows: 010.
    QTest::newRow("leading and trailing") << QStringLiteral("|a|a|") << QStringLiteral("010");
    QTest::newRow("repeated") << QStringLiteral("a||a") << QStringLiteral("10");
    // The hidden h does not count as a button. The first separator stands between the two visible
    // buttons and shows, and the second would follow it directly, so it stays hidden: 10.
    QTest::newRow("only hidden between") << QStringLiteral("a|h|a") << QStringLiteral("10");
    QTest::newRow("hidden at the end") << QStringLiteral("a|h") << QStringLiteral("0");
    QTest::newRow("plain") << QStringLiteral("a|a|a") << QStringLiteral("11");
}

void tst_VelToolBar::separatorsShowOnlyBetweenButtons()
{
    QFETCH(QString, layout);
    QFETCH(QString, shown);
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    QList<QAction *> separators;
    for (QChar c : std::as_const(layout)) {
        if (c == u'|') {
            separators << bar->addSeparator();
        } else {
            QAction *action = bar->addAction(QString(c));
            // The visibility is set after the button has been added, so the separators placed so
            // far have to be worked out again and cannot settle their state once when they are
            // inserted.
            action->setVisible(c == u'a');
        }
    }
    QString actual;
    for (QAction *separator : std::as_const(separators)) {
        actual += separator->isVisible() ? u'1' : u'0';
    }
    QCOMPARE(actual, shown);
}

void tst_VelToolBar::separatorFollowsHiddenButtons()
{
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    bar->addAction(QStringLiteral("a"));
    QAction *separator = bar->addSeparator();
    QAction *b = bar->addAction(QStringLiteral("b"));
    QVERIFY(separator->isVisible());
    // With b hidden nothing visible follows the separator. Removing b for good, further down, must
    // have the same effect as hiding it.
    b->setVisible(false);
    QVERIFY(!separator->isVisible());
    b->setVisible(true);
    QVERIFY(separator->isVisible());
    bar->removeAction(b);
    QVERIFY(!separator->isVisible());
}

void tst_VelToolBar::iconSizeEntriesComeFromTheTheme_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("three sizes") << QStringLiteral("threesizes")
                                 << QStringList{QStringLiteral("Default"), QStringLiteral("Small (16x16)"),
                                                QStringLiteral("Medium (22x22)"), QStringLiteral("Large (32x32)")};
    // This theme gets its sizes through the theme it inherits from, and the menu must offer the
    // same entries as for that row above.
    QTest::newRow("inherited sizes") << QStringLiteral("inheriting")
                                     << QStringList{QStringLiteral("Default"), QStringLiteral("Small (16x16)"),
                                                    QStringLiteral("Medium (22x22)"), QStringLiteral("Large (32x32)")};
    // Each size once, each with a name of its own.
    QTest::newRow("twelve sizes, one per step") << QStringLiteral("manysizes")
                                                << QStringList{QStringLiteral("Default"),
                                                               QStringLiteral("Small (16x16)"),
                                                               QStringLiteral("Medium (22x22)"),
                                                               QStringLiteral("Large (32x32)"),
                                                               QStringLiteral("Extra Large (48x48)"),
                                                               QStringLiteral("Huge (64x64)"),
                                                               QStringLiteral("Enormous (128x128)"),
                                                               QStringLiteral("Colossal (256x256)")};
    // Without a theme there are no sizes to list, which leaves the Default entry alone.
    QTest::newRow("no theme") << QStringLiteral("nosuchtheme") << QStringList{QStringLiteral("Default")};
}

void tst_VelToolBar::iconSizeEntriesComeFromTheTheme()
{
    QFETCH(QString, theme);
    QFETCH(QStringList, entries);
    IconThemeScope scope(theme);
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList actual;
    // The lambda runs while the menu is open. If the submenu is missing, actual stays empty and
    // the comparison below fails, since every row expects at least Default.
    QVERIFY(ToolBarTest::withContextMenu(bar, QPoint(2, 2), [&](QMenu *menu) {
        if (QMenu *sizes = ToolBarTest::subMenu(menu, QStringLiteral("Icon Size"))) {
            actual = ToolBarTest::entryTexts(sizes);
        }
    }));
    QCOMPARE(actual, entries);
}

void tst_VelToolBar::menuEntriesFollowTheToolbar()
{
    IconThemeScope scope(QStringLiteral("threesizes"));
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconDimensions(32);
    window.addToolBar(Qt::BottomToolBarArea, bar);
    // Lets the move to the bottom area and the new layout take effect before the menu is opened at
    // a point inside the toolbar.
    QCoreApplication::processEvents();

    QStringList checked;
    QStringList topLevel;
    QVERIFY(ToolBarTest::withContextMenu(bar, QPoint(2, 2), [&](QMenu *menu) {
        topLevel = ToolBarTest::entryTexts(menu);
        // The submenus are visited in this order, and one checked entry is expected from each. The
        // list compared below therefore also fails when a submenu has two checked entries or none.
        for (const QString &title : {QStringLiteral("Text Position"), QStringLiteral("Icon Size"), QStringLiteral("Orientation")}) {
            const QList<QAction *> entries = ToolBarTest::subMenu(menu, title)->actions();
            for (QAction *entry : entries) {
                if (entry->isChecked()) {
                    checked << entry->text();
                }
            }
        }
    }));
    QCOMPARE(checked, (QStringList{QStringLiteral("Text Under Icons"), QStringLiteral("Large (32x32)"), QStringLiteral("Bottom")}));
    // The bar has no button under the point, so the entry below Show Text, which otherwise carries
    // the button's text, has no text here.
    QCOMPARE(topLevel,
             (QStringList{QStringLiteral("Show Text"), QString(), QStringLiteral("Toolbar Settings"), QStringLiteral("Text Position"),
                          QStringLiteral("Icon Size"), QStringLiteral("Orientation"), QStringLiteral("-"),
                          QStringLiteral("Lock Toolbar Positions")}));
}

void tst_VelToolBar::menuEntriesChangeTheToolbar()
{
    IconThemeScope scope(QStringLiteral("threesizes"));
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Opens the context menu anew for each choice, since the menu is closed again after the
    // lambda. If the entry is not found nothing is triggered, and the check of the toolbar after
    // the call reports it.
    auto choose = [&](const QString &submenu, const QString &text) {
        return ToolBarTest::withContextMenu(bar, QPoint(2, 2), [&](QMenu *menu) {
            if (QAction *entry = EntryMenu::find(ToolBarTest::subMenu(menu, submenu), text)) {
                entry->trigger();
            }
        });
    };
    QVERIFY(choose(QStringLiteral("Text Position"), QStringLiteral("Text Only")));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QVERIFY(choose(QStringLiteral("Text Position"), QStringLiteral("Text Alongside Icons")));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(choose(QStringLiteral("Icon Size"), QStringLiteral("Small (16x16)")));
    QCOMPARE(bar->iconSize(), QSize(16, 16));
    QVERIFY(choose(QStringLiteral("Orientation"), QStringLiteral("Right")));
    QCOMPARE(window.toolBarArea(bar), Qt::RightToolBarArea);
    QVERIFY(choose(QStringLiteral("Orientation"), QStringLiteral("Left")));
    QCOMPARE(window.toolBarArea(bar), Qt::LeftToolBarArea);

    // The choices sit at user level: they are saved although they match nothing else.
    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QStringLiteral("Chosen"));
    bar->saveSettings(cg);
    // The size was chosen last as 16 and differs from the default, so it is written. The style
    // went from Text Only back to the default, which leaves nothing to save.
    QCOMPARE(cg.readEntry(QStringLiteral("IconSize"), 0), 16);
    QVERIFY2(!cg.hasKey(QStringLiteral("ToolButtonStyle")), "Text Alongside Icons is the default style");

    // Default drops the user's choice of 16 and returns to the size the toolbar would have had
    // without it.
    QVERIFY(choose(QStringLiteral("Icon Size"), QStringLiteral("Default")));
    QCOMPARE(bar->iconSize(), QSize(bar->iconSizeDefault(), bar->iconSizeDefault()));
}

void tst_VelToolBar::lockedToolbarsHideTheOrientationMenu()
{
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Starts as true, so that the false expected below can come only from the menu itself.
    bool orientationVisible = true;
    QAction *lock = nullptr;
    VelToolBar::setToolBarsLocked(true);
    QVERIFY(ToolBarTest::withContextMenu(bar, QPoint(2, 2), [&](QMenu *menu) {
        orientationVisible = ToolBarTest::subMenu(menu, QStringLiteral("Orientation"))->menuAction()->isVisible();
        lock = EntryMenu::find(menu, QStringLiteral("Lock Toolbar Positions"));
        // A failed QVERIFY in here returns from the lambda, not from the test function, but it is
        // still recorded as a failure and it keeps the null pointer from being triggered.
        QVERIFY(lock && lock->isChecked());
        // The entry is checked while the toolbars are locked, so triggering it unlocks them. The
        // second menu below is opened in the unlocked state.
        lock->trigger();
    }));
    QVERIFY(!orientationVisible);
    QVERIFY2(!VelToolBar::toolBarsLocked(), "the lock entry unlocks");
    QVERIFY(bar->isMovable());

    QMenu *shown = nullptr;
    QVERIFY(ToolBarTest::withContextMenu(bar, QPoint(2, 2), [&](QMenu *menu) {
        orientationVisible = ToolBarTest::subMenu(menu, QStringLiteral("Orientation"))->menuAction()->isVisible();
        shown = menu;
    }));
    QVERIFY(orientationVisible);
    // Looks into the menu after it has closed, which relies on the toolbar keeping the menu
    // object. The lock entry is put in for the time the menu is open and taken out afterwards.
    QVERIFY2(!EntryMenu::find(shown, QStringLiteral("Lock Toolbar Positions")), "the lock entry leaves with the menu");
}

void tst_VelToolBar::unmovableToolbarStaysUnmovableAfterUnlocking()
{
    VelMainWindow window;
    VelToolBar *fixed = window.toolBar(QStringLiteral("fixed"));
    VelToolBar *free = window.toolBar(QStringLiteral("free"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // This is the toolbar's own setting, apart from the lock. Locking and unlocking must bring it
    // back, where simply making every toolbar movable would lose it.
    fixed->setMovable(false);
    // The lambda is empty because opening and closing the menu is the whole step: the menu must
    // not overwrite the setting either.
    QVERIFY(ToolBarTest::withContextMenu(fixed, QPoint(2, 2), [](QMenu *) {}));
    VelToolBar::setToolBarsLocked(true);
    VelToolBar::setToolBarsLocked(false);
    QVERIFY(!fixed->isMovable());
    QVERIFY(free->isMovable());
}

void tst_VelToolBar::clientsConfigureActionIsOfferedWhileTheMenuIsOpen()
{
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    OrnelClient client;
    auto *configure = new QAction(QStringLiteral("Configure Toolbars"), client.actionCollection());
    // The action is registered under the standard name for configuring toolbars. The menu finds it
    // through the toolbar's clients by that name, not by its text.
    client.actionCollection()->addAction(VelStandardAction::name(VelStandardAction::ConfigureToolbars), configure);
    bar->addOrnelClient(&client);

    QStringList entries;
    QMenu *shown = nullptr;
    QVERIFY(ToolBarTest::withContextMenu(bar, QPoint(2, 2), [&](QMenu *menu) {
        entries = ToolBarTest::entryTexts(menu);
        shown = menu;
    }));
    // Compares the last two entries: the client's action is put right in front of the lock entry.
    QCOMPARE(entries.mid(entries.size() - 2),
             (QStringList{QStringLiteral("Configure Toolbars"), QStringLiteral("Lock Toolbar Positions")}));
    // The action belongs to the client, so the menu must let go of it on closing. Otherwise it
    // would still be listed after the client has been removed.
    QVERIFY(!shown->actions().contains(configure));

    bar->removeOrnelClient(&client);
    QVERIFY(ToolBarTest::withContextMenu(bar, QPoint(2, 2), [&](QMenu *menu) {
        entries = ToolBarTest::entryTexts(menu);
    }));
    QVERIFY(!entries.contains(QStringLiteral("Configure Toolbars")));
}

void tst_VelToolBar::showTextEntryChangesTheButtonAndIsRecorded()
{
    LowPrioritySaveBar fixture;
    VelToolBar *bar = fixture.bar;
    QAction *save = fixture.save;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    // The geometry of the button is relative to the toolbar, which is also what the context menu
    // helper expects for its point.
    const QPoint onButton = bar->widgetForAction(save)->geometry().center();
    const QString documentName = QCoreApplication::applicationName() + QLatin1String("ui.rc");
    QDomDocument original;
    original.setContent(QStringLiteral("<gui name=\"app\" version=\"1\"><ToolBar name=\"mainToolBar\"/></gui>"));
    // Stores a well-formed document for the application first, so there is a copy into which the
    // changed priority can be recorded.
    QVERIFY(OrnelFactory::saveConfigFile(original, documentName, QString()));

    bool sectionVisible = false;
    // Both flags start with the opposite of what is expected, so neither check can pass unless the
    // lambda has run.
    bool wasChecked = true;
    QVERIFY(ToolBarTest::withContextMenu(bar, onButton, [&](QMenu *menu) {
        QAction *showText = EntryMenu::find(menu, QStringLiteral("Save"));
        QVERIFY(showText);
        // The section title and the entry below it have to be visible together. The entry carries
        // the text of the button under the pointer, here Save.
        sectionVisible = EntryMenu::find(menu, QStringLiteral("Show Text"))->isVisible() && showText->isVisible();
        wasChecked = showText->isChecked();
        // Checking the entry raises the action from low to normal priority, and with that its text
        // appears beside the icon.
        showText->trigger();
    }));
    QVERIFY(sectionVisible);
    QVERIFY(!wasChecked);
    QCOMPARE(save->priority(), QAction::NormalPriority);

    QDomDocument document;
    document.setContent(OrnelFactory::readConfigFile(documentName));
    QDomElement properties = OrnelFactory::actionPropertiesElement(document);
    // If nothing was recorded this is a null element, whose attribute is empty and so differs from
    // 128, the numeric value of QAction::NormalPriority.
    const QDomElement recorded = OrnelFactory::findActionByName(properties, QStringLiteral("file_save"), false);
    QCOMPARE(recorded.attribute(QStringLiteral("priority")), QStringLiteral("128"));

    // Without text beside the icons there is nothing to switch.
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QVERIFY(ToolBarTest::withContextMenu(bar, onButton, [&](QMenu *menu) {
        sectionVisible = EntryMenu::find(menu, QStringLiteral("Show Text"))->isVisible();
    }));
    QVERIFY(!sectionVisible);
}

void tst_VelToolBar::showTextSettingIsNeverRecordedIntoACopyThatDoesNotParse()
{
    LowPrioritySaveBar fixture;
    VelToolBar *bar = fixture.bar;
    QAction *save = fixture.save;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    // The user's copy, cut short: Qt would still hand back the part it read.
    const QString local = localDocumentDir() + QLatin1Char('/') + QCoreApplication::applicationName() + QLatin1Char('/')
        + QCoreApplication::applicationName() + QLatin1String("ui.rc");
    // Ends after the first action, with Menu, MenuBar and gui left open, so it is no well-formed
    // document although its beginning can be read.
    const QByteArray truncated =
        "<gui name=\"app\" version=\"1\"><MenuBar><Menu name=\"file\"><Action name=\"file_save\"/>";
    QDir().mkpath(QFileInfo(local).absolutePath());
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(truncated);
    file.close();

    // Must be announced before the message is sent. It also makes the warning a requirement, as
    // the test fails if it does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not parse .* kept it as")));
    QVERIFY(ToolBarTest::withContextMenu(bar, bar->widgetForAction(save)->geometry().center(), [&](QMenu *menu) {
        EntryMenu::find(menu, QStringLiteral("Save"))->trigger();
    }));
    // The choice still applies to the running program, even though there was no usable copy to
    // record it in.
    QCOMPARE(save->priority(), QAction::NormalPriority);
    // Kept whole aside; no partial tree was written in its place.
    QVERIFY(!QFile::exists(local));
    // The broken copy is moved to its own name with .corrupt added, and the comparison byte for
    // byte shows that nothing of it was lost.
    QFile aside(local + QLatin1String(".corrupt"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), truncated);
}

void tst_VelToolBar::showTextSettingThatCannotBeSavedIsToldOnce_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("saved") << true;
    QTest::newRow("copy unwritable") << false;
}

void tst_VelToolBar::showTextSettingThatCannotBeSavedIsToldOnce()
{
    QFETCH(bool, writable);
    // A client whose copy is not under its document's name: the setting goes where it is read from.
    UnwritableCopyClient client(QStringLiteral("tst_veltoolbar_unsaved"));
    QVERIFY(client.isValid());
    // The client starts with its copy blocked. One row lifts the block to serve as the
    // counterpart, so the same steps must then save without any message.
    if (writable) {
        client.unblock();
    } else {
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
    }
    QAction *save = client.addAction(QStringLiteral("file_save"), QKeySequence());
    save->setText(QStringLiteral("Save"));
    save->setPriority(QAction::LowPriority);
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    // Adding the client ties the toolbar to it, so the setting goes to this client's copy and not
    // to a document named after the application.
    bar->addOrnelClient(&client);
    bar->addAction(save);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<VelMessageBox::Request> errors;
    // Answers the message boxes in place of the user, so none of them waits for a click, and keeps
    // the requests for the checks below.
    VelMessageBox::setAnswerHook([&errors](const VelMessageBox::Request &request) {
        errors << request;
        return VelMessageBox::Ok;
    });
    // The hook holds a reference to errors, so it has to be gone before that list is. Being
    // declared later, the guard runs first, on an early return as well.
    const auto unhook = qScopeGuard([] {
        VelMessageBox::setAnswerHook(VelMessageBox::AnswerHook());
    });
    QVERIFY(ToolBarTest::withContextMenu(bar, bar->widgetForAction(save)->geometry().center(), [](QMenu *menu) {
        EntryMenu::find(menu, QStringLiteral("Save"))->trigger();
    }));
    // In effect either way, for this session at least.
    QCOMPARE(save->priority(), QAction::NormalPriority);
    QCOMPARE(errors.size(), writable ? 0 : 1);
    if (!writable) {
        QCOMPARE(errors.at(0).type, VelMessageBox::Error);
        // The message belongs to the window that holds the toolbar. The cast brings both sides to
        // the same pointer type, which QCOMPARE requires.
        QCOMPARE(errors.at(0).parent, static_cast<QWidget *>(&window));
        QVERIFY(errors.at(0).text.contains(QDir::toNativeSeparators(client.localCopy())));
        // With the copy unwritable there is nothing recorded to read back, so this row ends here.
        return;
    }
    QDomDocument document;
    document.setContent(OrnelFactory::readConfigFile(client.localCopy()));
    QDomElement properties = OrnelFactory::actionPropertiesElement(document);
    const QDomElement recorded = OrnelFactory::findActionByName(properties, QStringLiteral("file_save"), false);
    QCOMPARE(recorded.attribute(QStringLiteral("priority")), QStringLiteral("128"));
}

void tst_VelToolBar::popupButtonMenuLeadsTheContextMenu()
{
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    VelToolBarPopupAction popup(QIcon(), QStringLiteral("Back"), nullptr);
    popup.popupMenu()->addAction(QStringLiteral("Page 1"));
    popup.popupMenu()->addAction(QStringLiteral("Page 2"));
    bar->addAction(&popup);
    // A popup action whose menu is empty, for the contrast with the first button: there is nothing
    // here that could lead the context menu.
    VelToolBarPopupAction empty(QIcon(), QStringLiteral("Forward"), nullptr);
    bar->addAction(&empty);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(&popup));
    QVERIFY(button);
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);

    QStringList entries;
    QVERIFY(ToolBarTest::withContextMenu(bar, button->geometry().center(), [&](QMenu *menu) {
        entries = ToolBarTest::entryTexts(menu);
    }));
    // The button's own entries come first, then a separator, and the toolbar's menu is reduced to
    // a single submenu at the end.
    QCOMPARE(entries, (QStringList{QStringLiteral("Page 1"), QStringLiteral("Page 2"), QStringLiteral("-"),
                                   QStringLiteral("Toolbar Settings")}));

    QVERIFY(ToolBarTest::withContextMenu(bar, bar->widgetForAction(&empty)->geometry().center(), [&](QMenu *menu) {
        entries = ToolBarTest::entryTexts(menu);
    }));
    QVERIFY2(entries.contains(QStringLiteral("Icon Size")), "an empty popup gives the toolbar menu itself");
    // Takes the two actions off the toolbar while they still exist. They live on the stack and are
    // declared after the window, so they are destroyed before it.
    bar->clear();
}

void tst_VelToolBar::disabledButtonStillOffersTheContextMenu()
{
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    QAction *disabled = bar->addAction(QStringLiteral("Print"));
    // Qt does not deliver mouse events to a disabled widget in the usual way, so the toolbar has
    // to see to the right click over this button itself.
    disabled->setEnabled(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *button = bar->widgetForAction(disabled);

    bool opened = false;
    QString underMenu;
    QTimer poll;
    // The open menu may run an event loop of its own inside the mouse press, and code after the
    // press would then have to wait. The timer is therefore started beforehand and looks for the
    // popup every 10 ms, reads what it needs and closes it.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            poll.stop();
            opened = true;
            if (QAction *showText = EntryMenu::find(menu, QStringLiteral("Print"))) {
                underMenu = showText->text();
            }
            menu->close();
        }
    });
    poll.start(10);
    QTest::mousePress(button, Qt::RightButton, Qt::NoModifier, button->rect().center());
    // Covers the other case too, in which the menu opens after the press has returned and the
    // event loop must run first.
    QTRY_VERIFY(opened);
    QCOMPARE(underMenu, QStringLiteral("Print"));
    // Completes the click, so that no pressed button is carried over into the next test.
    QTest::mouseRelease(button, Qt::RightButton, Qt::NoModifier, button->rect().center());
}

void tst_VelToolBar::contextMenuOutsideAMainWindowIsTheWidgets()
{
    QWidget plain;
    VelToolBar bar(QStringLiteral("mainToolBar"), &plain);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), bar.mapToGlobal(QPoint(2, 2)));
    // Set to accepted first, so that the ignored state checked below must come from the handling
    // of the event and not from how it was created.
    event.accept();
    // Outside a main window the toolbar builds no menu and leaves the event to the default of
    // QWidget, which ignores it. That lets a parent widget offer a menu of its own.
    QCoreApplication::sendEvent(&bar, &event);
    QVERIFY(!event.isAccepted());
    QVERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(tst_VelToolBar)
#include "tst_veltoolbar.moc"
