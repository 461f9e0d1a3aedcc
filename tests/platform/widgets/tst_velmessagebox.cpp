/*
 * Tests the VelMessageBox functions in two ways. With an answer hook set, no box opens: the hook
 * gets the Request and its return value is the user's answer, with an optional tick for not asking
 * again. Without a hook a real modal box opens and a zero timer plays the user. Remembered answers
 * go to the "Notification Messages" group of the shared configuration, so hook and answers both
 * outlive a test and cleanup() has to reset them. Test mode must be on before the first access, or
 * the user's own settings would be changed.
 */
#include "velconfiggroup.h"
#include "velmessagebox.h"
#include "velsharedconfig.h"

#include "testconfigfiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace VelMessageBox;

// Covers the question, warning, information and error calls, plus the functions that read, store
// and clear remembered answers.
class tst_VelMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void hookAnswersInsteadOfTheUser();
    void hookSeesTheRequest();
    void dontAskAgainRemembersTheChosenAction_data();
    void dontAskAgainRemembersTheChosenAction();
    void cancelIsNeverRemembered();
    void continueIsRememberedOnlyWhenChosen();
    void informationNotShownAgain();
    void emptyNameIsNeverRemembered();
    void enableMessageShowsTheBoxAgain();
    void realBoxReturnsTheClickedButtonAndTheTick();
    void realBoxEscapeAnswersCancel();

private:
    // How often the hook was called in the current test. A remembered answer shows as a call that
    // does not raise it.
    int m_asked = 0;
};

// Runs once before the tests and moves the standard paths to a separate test location.
void tst_VelMessageBox::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelMessageBox::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
}

// Runs after each test, also after a failed one. The hooks capture this or local variables by
// reference, so they must not stay set once the test function has returned.
void tst_VelMessageBox::cleanup()
{
    setAnswerHook(AnswerHook());
    // Forgets the stored answers, so that a name ticked in one test is asked again in the next.
    enableAllMessages();
    m_asked = 0;
    // Boxes may be deleted late, so this waits until no top-level widget is left.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_VelMessageBox::hookAnswersInsteadOfTheUser()
{
    // A bare button code converts to an Answer, so a hook without a tick can return just the code.
    setAnswerHook([](const Request &) { return SecondaryAction; });
    QVERIFY(hasAnswerHook());
    QCOMPARE(questionTwoActions(nullptr, QStringLiteral("Keep?"), QString(), VelGuiItem(QStringLiteral("&Keep")),
                                VelGuiItem(QStringLiteral("&Drop"))),
             SecondaryAction);
    setAnswerHook([](const Request &) { return Continue; });
    QCOMPARE(warningContinueCancel(nullptr, QStringLiteral("Go on?")), Continue);
}

void tst_VelMessageBox::hookSeesTheRequest()
{
    // Overwritten by each request, so the checks must directly follow the call they belong to.
    Request seen{};
    setAnswerHook([&seen](const Request &request) {
        seen = request;
        return Ok;
    });
    QWidget parent;
    information(&parent, QStringLiteral("<a href=\"https://example.org\">link</a>"), QStringLiteral("Links"),
                QStringLiteral("LinkNotice"), Options(Notify) | AllowLink);
    QCOMPARE(seen.type, Information);
    QCOMPARE(seen.parent, &parent);
    QCOMPARE(seen.title, QStringLiteral("Links"));
    QCOMPARE(seen.dontShowAgainName, QStringLiteral("LinkNotice"));
    // Notify and AllowLink together give 3, and the call must hand over exactly these flags.
    QCOMPARE(int(seen.options), 3);

    warningContinueCancel(nullptr, QStringLiteral("Reset?"), QStringLiteral("Reset Toolbars"),
                          VelGuiItem(QStringLiteral("Reset")));
    QCOMPARE(seen.type, WarningContinueCancel);
    QCOMPARE(seen.primaryText, QStringLiteral("Reset"));
    // The call names no cancel item, so the text comes from the default argument.
    QCOMPARE(seen.cancelText, VelStandardGuiItem::cancel().text());

    error(nullptr, QStringLiteral("Broken"));
    QCOMPARE(seen.type, Error);
    QVERIFY(!seen.title.isEmpty()); // a default caption
}

void tst_VelMessageBox::dontAskAgainRemembersTheChosenAction_data()
{
    // The code travels as a plain int, which is why the comparisons below cast to int.
    QTest::addColumn<int>("answer");
    QTest::newRow("primary") << int(PrimaryAction);
    QTest::newRow("secondary") << int(SecondaryAction);
}

void tst_VelMessageBox::dontAskAgainRemembersTheChosenAction()
{
    QFETCH(int, answer);
    setAnswerHook([this, answer](const Request &) {
        // The second argument of Answer is the tick of the "don't ask again" box.
        ++m_asked;
        return Answer(ButtonCode(answer), true);
    });
    const VelGuiItem keep(QStringLiteral("Keep"));
    const VelGuiItem drop(QStringLiteral("Drop"));
    const QString name = QStringLiteral("KeepOrDrop");
    QCOMPARE(int(questionTwoActions(nullptr, QStringLiteral("?"), QString(), keep, drop, name)), answer);
    // Same name, so the answer now comes from the configuration and the hook is not called: two
    // questions, but m_asked stays at 1.
    QCOMPARE(int(questionTwoActions(nullptr, QStringLiteral("?"), QString(), keep, drop, name)), answer);
    QCOMPARE(m_asked, 1);

    // stored in the application's configuration, where another run finds it
    const VelConfigGroup group = VelSharedConfig::openConfig()->group(QStringLiteral("Notification Messages"));
    // The entry holds the name of the action as text, not its number.
    QCOMPARE(group.readEntry(name, QString()),
             answer == PrimaryAction ? QStringLiteral("PrimaryAction") : QStringLiteral("SecondaryAction"));
    // Cancel is in neither data row, so a match below proves that the call wrote the stored answer
    // into the variable.
    ButtonCode remembered = Cancel;
    QVERIFY(!shouldBeShownTwoActions(name, remembered));
    QCOMPARE(int(remembered), answer);
}

// Cancel leaves the question open, so even with the tick nothing is stored and both rounds reach
// the hook.
void tst_VelMessageBox::cancelIsNeverRemembered()
{
    setAnswerHook([this](const Request &) {
        ++m_asked;
        return Answer(Cancel, true);
    });
    const QString name = QStringLiteral("ThreeWay");
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(questionTwoActionsCancel(nullptr, QStringLiteral("?"), QString(), VelGuiItem(QStringLiteral("A")),
                                          VelGuiItem(QStringLiteral("B")), VelStandardGuiItem::cancel(), name),
                 Cancel);
    }
    QCOMPARE(m_asked, 2);
}

void tst_VelMessageBox::continueIsRememberedOnlyWhenChosen()
{
    // Captured by reference: assigning to it later changes what the installed hook answers.
    ButtonCode answer = Cancel;
    setAnswerHook([this, &answer](const Request &) {
        ++m_asked;
        return Answer(answer, true);
    });
    const QString name = QStringLiteral("GoOn");
    QCOMPARE(warningContinueCancel(nullptr, QStringLiteral("?"), QString(), VelStandardGuiItem::cont(),
                                   VelStandardGuiItem::cancel(), name),
             Cancel);
    // Ticked but cancelled, so the warning is still to be shown.
    QVERIFY(shouldBeShownContinue(name));
    answer = Continue;
    QCOMPARE(warningContinueCancel(nullptr, QStringLiteral("?"), QString(), VelStandardGuiItem::cont(),
                                   VelStandardGuiItem::cancel(), name),
             Continue);
    QVERIFY(!shouldBeShownContinue(name));
    QCOMPARE(warningContinueCancel(nullptr, QStringLiteral("?"), QString(), VelStandardGuiItem::cont(),
                                   VelStandardGuiItem::cancel(), name),
             Continue);
    // Three calls, two questions: the first was cancelled, the second stored Continue, and the
    // third was answered from that.
    QCOMPARE(m_asked, 2);
}

// There is only one possible answer here, so what is remembered is just that the message need not
// be shown; the second call is silent.
void tst_VelMessageBox::informationNotShownAgain()
{
    setAnswerHook([this](const Request &) {
        ++m_asked;
        return Answer(Ok, true);
    });
    information(nullptr, QStringLiteral("Changed"), QString(), QStringLiteral("ApplicationLanguageChangedWarning"));
    information(nullptr, QStringLiteral("Changed"), QString(), QStringLiteral("ApplicationLanguageChangedWarning"));
    QCOMPARE(m_asked, 1);
}

// Without a name there is no key to store the answer under, so the tick has no effect.
void tst_VelMessageBox::emptyNameIsNeverRemembered()
{
    setAnswerHook([this](const Request &) {
        ++m_asked;
        return Answer(PrimaryAction, true);
    });
    questionTwoActions(nullptr, QStringLiteral("?"), QString(), VelGuiItem(QStringLiteral("A")),
                       VelGuiItem(QStringLiteral("B")));
    questionTwoActions(nullptr, QStringLiteral("?"), QString(), VelGuiItem(QStringLiteral("A")),
                       VelGuiItem(QStringLiteral("B")));
    QCOMPARE(m_asked, 2);
    // Looks at the whole group, which works only because cleanup() removed the entries of the
    // earlier tests.
    QVERIFY(VelSharedConfig::openConfig()->group(QStringLiteral("Notification Messages")).keyList().isEmpty());
}

void tst_VelMessageBox::enableMessageShowsTheBoxAgain()
{
    // The save functions write the same state a ticked box leaves behind, without asking first.
    saveDontShowAgainContinue(QStringLiteral("Quiet"));
    saveDontShowAgainTwoActions(QStringLiteral("Answered"), PrimaryAction);
    QVERIFY(!shouldBeShownContinue(QStringLiteral("Quiet")));
    // Clears one name; enableAllMessages() below does the same for the whole group.
    enableMessage(QStringLiteral("Quiet"));
    QVERIFY(shouldBeShownContinue(QStringLiteral("Quiet")));
    ButtonCode code = Cancel;
    QVERIFY(!shouldBeShownTwoActions(QStringLiteral("Answered"), code));
    enableAllMessages();
    QVERIFY(shouldBeShownTwoActions(QStringLiteral("Answered"), code));
}

// Without a hook the real box runs modally; a timer plays the user.
void tst_VelMessageBox::realBoxReturnsTheClickedButtonAndTheTick()
{
    bool closed = false;
    // Must be set up before the question, because that call blocks. The timer fires inside the
    // event loop of the box, when the box is the active modal widget.
    QTimer::singleShot(0, this, [&closed] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(box->checkBox());
        box->checkBox()->setChecked(true);
        const QList<QAbstractButton *> buttons = box->buttons();
        for (QAbstractButton *button : buttons) {
            // Buttons are found by their text, with the accelerator marker as it was passed in.
            if (button->text() == QStringLiteral("&Drop")) {
                button->click();
                // Set only if the button was found and clicked, so the check after the call shows
                // that this path ended the box.
                closed = true;
            }
        }
    });
    QCOMPARE(questionTwoActions(nullptr, QStringLiteral("Keep?"), QStringLiteral("Files"),
                                VelGuiItem(QStringLiteral("&Keep")), VelGuiItem(QStringLiteral("&Drop")),
                                QStringLiteral("RealBox")),
             SecondaryAction);
    QVERIFY(closed);
    // Starts at a different value, so SecondaryAction can only come from the stored tick.
    ButtonCode code = Cancel;
    QVERIFY(!shouldBeShownTwoActions(QStringLiteral("RealBox"), code));
    QCOMPARE(code, SecondaryAction);
}

void tst_VelMessageBox::realBoxEscapeAnswersCancel()
{
    bool closed = false;
    QTimer::singleShot(0, this, [&closed] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        // The key goes to the box itself, and the dialog turns Escape into its cancel button.
        QTest::keyClick(box, Qt::Key_Escape);
        closed = true;
    });
    QCOMPARE(warningContinueCancel(nullptr, QStringLiteral("Go on?")), Cancel);
    QVERIFY(closed);
}

QTEST_MAIN(tst_VelMessageBox)
#include "tst_velmessagebox.moc"
