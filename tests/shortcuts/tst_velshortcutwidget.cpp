// The main and alternate shortcut editors and the list they report.

#include "keyrecordingsupport.h"
#include "testconfigfiles.h"
#include "unwritablecopysupport.h"

#include <VelActionCollection>
#include <VelKeySequenceWidget>
#include <VelMessageBox>
#include <VelShortcutWidget>

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>

using Shortcuts = QList<QKeySequence>;

// Drives a shown shortcut widget through its public calls and through keys recorded in its two
// child editors, then compares the list it returns with the list its change signal carries. The
// two can differ: the returned list keeps an empty slot for an unset editor, while the signal may
// leave it out. A new widget is built before each test and destroyed after it, so no shortcut or
// setting carries over. Conflict prompts are answered by a hook that a test installs and the
// cleanup step removes.
class tst_VelShortcutWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void freshWidgetHoldsTwoEmptyShortcuts();
    void alternateRecordedAloneIsReportedFirst();
    void recordingTheMainReplacesTheFirst();
    void setShortcutEmitsOnceAndOnlyOnChange();
    void setShortcutReportsTheListGiven();
    void clearShortcutEmptiesBothEditors();
    void checksAndStealsGoThroughBothEditors();
    void stealsOfBothEditorsThatCannotBeSavedAreToldOnce();
    void settingsReachBothEditors();

private:
    VelKeySequenceWidget *editor(const char *name) const;
    void record(const char *editorName, QKeyCombination chord);

    std::unique_ptr<VelShortcutWidget> m_widget;
};

void tst_VelShortcutWidget::initTestCase()
{
    // Test mode redirects the standard writable locations, so it has to be on before anything
    // reads or writes configuration; otherwise the user's own settings would be in reach.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tst_velshortcutwidget"));
}

void tst_VelShortcutWidget::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
}

void tst_VelShortcutWidget::init()
{
    m_widget = std::make_unique<VelShortcutWidget>();
    m_widget->show();
    m_widget->activateWindow();
    // Key input goes to the active window, so recording depends on this wait. If it fails, QtTest
    // skips the test function.
    QVERIFY(QTest::qWaitForWindowActive(m_widget.get()));
}

void tst_VelShortcutWidget::cleanup()
{
    // The hooks capture locals of the test function by reference, so none may stay installed once
    // that function has returned.
    VelMessageBox::setAnswerHook(VelMessageBox::AnswerHook());
    // The widget is itself a top-level window and must go before the check below, which polls with
    // events running so that deferred deletions can finish.
    m_widget.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

VelKeySequenceWidget *tst_VelShortcutWidget::editor(const char *name) const
{
    // Looks up by object name and gives null when no such child exists;
    // freshWidgetHoldsTwoEmptyShortcuts() checks both names in use.
    return m_widget->findChild<VelKeySequenceWidget *>(QLatin1String(name));
}

void tst_VelShortcutWidget::record(const char *editorName, QKeyCombination chord)
{
    // A failed QVERIFY returns from this helper only: the calling test runs on, already marked as
    // failed.
    QVERIFY(recordKeys(editor(editorName), QKeySequence(chord)));
}

void tst_VelShortcutWidget::freshWidgetHoldsTwoEmptyShortcuts()
{
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(m_widget->shortcut(), (Shortcuts{QKeySequence(), QKeySequence()}));
    QCOMPARE(m_widget->objectName(), QStringLiteral("VelShortcutWidget"));
    QCOMPARE(m_widget->findChild<QLabel *>(QStringLiteral("priLabel"))->text(), QStringLiteral("Main:"));
    QCOMPARE(m_widget->findChild<QLabel *>(QStringLiteral("altLabel"))->text(), QStringLiteral("Alternate:"));
    QVERIFY(editor("priEditor"));
    QVERIFY(editor("altEditor"));
}

void tst_VelShortcutWidget::alternateRecordedAloneIsReportedFirst()
{
    QSignalSpy changed(m_widget.get(), &VelShortcutWidget::shortcutChanged);
    record("altEditor", QKeyCombination(Qt::ControlModifier, Qt::Key_B));
    QCOMPARE(changed.count(), 1);
    // With the main editor empty, the signal carries one entry, Ctrl+B, while shortcut() still
    // returns two, the first of them empty. Position in the signalled list therefore doesn't tell
    // which editor an entry came from.
    QCOMPARE(changed.at(0).at(0).value<Shortcuts>(), Shortcuts{QKeySequence(Qt::CTRL | Qt::Key_B)});
    QCOMPARE(m_widget->shortcut(), (Shortcuts{QKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_B)}));
}

void tst_VelShortcutWidget::recordingTheMainReplacesTheFirst()
{
    // Set before the spy exists, so this change isn't counted below.
    m_widget->setShortcut({QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_F3)});
    QSignalSpy changed(m_widget.get(), &VelShortcutWidget::shortcutChanged);
    record("priEditor", QKeyCombination(Qt::ControlModifier, Qt::Key_P));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Shortcuts>(),
             (Shortcuts{QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_F3)}));
}

void tst_VelShortcutWidget::setShortcutEmitsOnceAndOnlyOnChange()
{
    QSignalSpy changed(m_widget.get(), &VelShortcutWidget::shortcutChanged);
    const Shortcuts pair{QKeySequence(Qt::CTRL | Qt::Key_M), QKeySequence(Qt::Key_F6)};
    m_widget->setShortcut(pair);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Shortcuts>(), pair);
    QCOMPARE(m_widget->shortcut(), pair);

    // An equal list must not emit, so the count stays at 1; the next call changes only F6 to F7
    // and brings it to 2.
    m_widget->setShortcut(pair);
    QCOMPARE(changed.count(), 1);

    m_widget->setShortcut({QKeySequence(Qt::CTRL | Qt::Key_M), QKeySequence(Qt::Key_F7)});
    QCOMPARE(changed.count(), 2);
}

// Only the alternate changes in the editors here, yet the list reported must
// keep the empty main shortcut in its place.
void tst_VelShortcutWidget::setShortcutReportsTheListGiven()
{
    QSignalSpy changed(m_widget.get(), &VelShortcutWidget::shortcutChanged);
    const Shortcuts alternateOnly{QKeySequence(), QKeySequence(Qt::Key_F8)};
    m_widget->setShortcut(alternateOnly);
    QCOMPARE(changed.count(), 1);
    // Unlike a recording in the alternate editor alone, setShortcut() signals the empty first
    // entry too.
    QCOMPARE(changed.at(0).at(0).value<Shortcuts>(), alternateOnly);
    QCOMPARE(m_widget->shortcut(), alternateOnly);
}

void tst_VelShortcutWidget::clearShortcutEmptiesBothEditors()
{
    m_widget->setShortcut({QKeySequence(Qt::CTRL | Qt::Key_M), QKeySequence(Qt::Key_F6)});
    QSignalSpy changed(m_widget.get(), &VelShortcutWidget::shortcutChanged);
    m_widget->clearShortcut();
    QCOMPARE(m_widget->shortcut(), (Shortcuts{QKeySequence(), QKeySequence()}));
    QCOMPARE(changed.count(), 1);
    // The signal carries a list with no entries, although shortcut() returns two empty ones.
    QCOMPARE(changed.at(0).at(0).value<Shortcuts>(), Shortcuts());
}

void tst_VelShortcutWidget::checksAndStealsGoThroughBothEditors()
{
    VelActionCollection collection(nullptr, QStringLiteral("tst_velshortcutwidget"));
    QAction *main = collection.addAction(QStringLiteral("main"));
    QAction *other = collection.addAction(QStringLiteral("other"));
    VelActionCollection::setDefaultShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_1));
    VelActionCollection::setDefaultShortcut(other, QKeySequence(Qt::CTRL | Qt::Key_2));
    m_widget->setCheckActionCollections({&collection});
    int asked = 0;
    VelMessageBox::setAnswerHook([&asked](const VelMessageBox::Request &) {
        ++asked;
        return VelMessageBox::Continue;
    });

    record("priEditor", QKeyCombination(Qt::ControlModifier, Qt::Key_1));
    record("altEditor", QKeyCombination(Qt::ControlModifier, Qt::Key_2));
    QCOMPARE(asked, 2);
    // Recording and agreeing to the prompt leave the action's shortcut in place; it is taken only
    // by applyStealShortcut().
    QCOMPARE(main->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
    m_widget->applyStealShortcut();
    QVERIFY(main->shortcuts().isEmpty());
    QVERIFY(other->shortcuts().isEmpty());
}

void tst_VelShortcutWidget::stealsOfBothEditorsThatCannotBeSavedAreToldOnce()
{
    UnwritableCopyClient client(QStringLiteral("tst_velshortcutwidget_unsaved"));
    QVERIFY(client.isValid());
    QAction *main = client.addAction(QStringLiteral("main"), QKeySequence(Qt::CTRL | Qt::Key_1));
    QAction *other = client.addAction(QStringLiteral("other"), QKeySequence(Qt::CTRL | Qt::Key_2));
    m_widget->setCheckActionCollections({client.actionCollection()});
    QList<VelMessageBox::DialogType> asked;
    VelMessageBox::setAnswerHook([&asked](const VelMessageBox::Request &request) {
        asked << request.type;
        return VelMessageBox::Continue;
    });
    record("priEditor", QKeyCombination(Qt::ControlModifier, Qt::Key_1));
    record("altEditor", QKeyCombination(Qt::ControlModifier, Qt::Key_2));
    // Drops the prompts raised while recording, so that the list holds only what
    // applyStealShortcut() shows.
    asked.clear();

    // each editor saves the collection it took a shortcut from
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
    // One call covers one message, and an expected message that never arrives fails the test, so
    // the pair demands exactly two failed saves.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
    m_widget->applyStealShortcut();
    // Comparing the whole list checks the number as well as the type: two failed saves, one error
    // box.
    QCOMPARE(asked, QList<VelMessageBox::DialogType>{VelMessageBox::Error});
    // The actions lose their shortcuts in memory even though the change couldn't be written.
    QVERIFY(main->shortcuts().isEmpty());
    QVERIFY(other->shortcuts().isEmpty());
}

void tst_VelShortcutWidget::settingsReachBothEditors()
{
    QVERIFY(!m_widget->isModifierlessAllowed());
    m_widget->setModifierlessAllowed(true);
    QVERIFY(editor("priEditor")->isModifierlessAllowed());
    QVERIFY(editor("altEditor")->isModifierlessAllowed());
    // Reads through the meta-object, where an unknown property name would give an invalid variant
    // and so false.
    QVERIFY(m_widget->property("modifierlessAllowed").toBool());

    m_widget->setClearButtonsShown(false);
    const QList<QToolButton *> clearButtons = m_widget->findChildren<QToolButton *>();
    // Without this count the loop would pass on an empty list.
    QCOMPARE(clearButtons.count(), 2);
    for (const QToolButton *button : clearButtons) {
        // The parent window is shown, so a false result comes from hiding within it and not from
        // the window itself.
        QVERIFY(!button->isVisible());
    }
}

QTEST_MAIN(tst_VelShortcutWidget)
#include "tst_velshortcutwidget.moc"
