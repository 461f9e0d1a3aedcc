/*
 * Checks how accelerator letters are handed out, first on plain lists of texts and then on real
 * dialogs and menus. The list tests call assignAccelerators() directly and compare the resulting
 * texts and kinds of change row by row. The widget tests run VelAcceleratorManager::manage() on a
 * window, then read the texts back from the widgets and the HTML report through lastReport().
 * Several of them share SettingsDialog and the two constants with its expected result, so a new
 * text in the dialog has to be entered in texts() and in both constants. A report describes the
 * latest managing only, so it must be fetched before the next manage() call.
 */
#include "velacceleratorassigner_p.h"
#include "velacceleratormanager.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using HalvoPrivate::AcceleratorResult;

namespace
{
// The three parts of a report as HTML table rows. Added rows have one cell with the new text;
// changed rows have two, the old text and the new one.
struct Report {
    QString added;
    QString changed;
    QString removed;
};

Report lastReport()
{
    Report report;
    // last_manage() fills its three arguments by reference.
    VelAcceleratorManager::last_manage(report.added, report.changed, report.removed);
    return report;
}

// Builds the expected one-cell table rows. The cells are inserted as they are, without escaping,
// because they already contain the underline markup.
QString rows(const QStringList &cells)
{
    QString out;
    for (const QString &cell : cells) {
        out += QLatin1String("<tr><td>") + cell + QLatin1String("</td></tr>");
    }
    return out;
}

// A dialog with the usual kinds of texts, some clashing, some left alone.
struct SettingsDialog {
    // The dialog is the only widget held by value. The others are created without a parent or
    // inside the options box, and the constructor hands them to the dialog, which deletes them.
    QDialog dialog;
    QLabel *name = new QLabel(QStringLiteral("Name:"));
    QLineEdit *nameEdit = new QLineEdit;
    // This label has no buddy, so a letter would lead nowhere, and its text is expected to stay
    // without one.
    QLabel *status = new QLabel(QStringLiteral("Status"));
    QGroupBox *options = new QGroupBox(QStringLiteral("&Options"));
    // Clashes on purpose with the radio button below, which asks for S as well. The options box
    // must be declared before both, as members are initialized in order of declaration and it is
    // their parent.
    QCheckBox *showHidden = new QCheckBox(QStringLiteral("&Show hidden files"), options);
    QRadioButton *showAll = new QRadioButton(QStringLiteral("&Show all"), options);
    QTabWidget *tabs = new QTabWidget;
    // Grid and Grid lines go on different tab pages, so they never compete with each other, only
    // with the letters of the dialog around them.
    QCheckBox *grid = new QCheckBox(QStringLiteral("Grid"));
    QCheckBox *gridLines = new QCheckBox(QStringLiteral("Grid lines"));
    QPushButton *hidden = new QPushButton(QStringLiteral("Hidden"));
    QToolButton *tool = new QToolButton;
    QPushButton *ok = new QPushButton(QStringLiteral("OK"));
    QPushButton *cancel = new QPushButton(QStringLiteral("&Cancel"));

    SettingsDialog()
    {
        // The buddy makes the letter of the label useful: pressing it moves the focus to the edit
        // field, which lettersWorkAsShortcuts() relies on.
        name->setBuddy(nameEdit);
        auto *optionsLayout = new QVBoxLayout(options);
        optionsLayout->addWidget(showHidden);
        optionsLayout->addWidget(showAll);
        auto *general = new QWidget;
        (new QVBoxLayout(general))->addWidget(grid);
        auto *advanced = new QWidget;
        (new QVBoxLayout(advanced))->addWidget(gridLines);
        tabs->addTab(general, QStringLiteral("General"));
        tabs->addTab(advanced, QStringLiteral("Advanced"));
        tool->setText(QStringLiteral("Tool"));
        // An explicit hide() differs from not being shown yet. The whole dialog is still invisible
        // when it is managed, but only this button is to be skipped.
        hidden->hide();

        auto *layout = new QVBoxLayout(&dialog);
        // The element type is spelled out because pointers to different widget classes give no
        // common type to deduce. addWidget() on the dialog's layout also makes the dialog their
        // parent.
        for (QWidget *widget :
             std::initializer_list<QWidget *>{name, nameEdit, status, options, tabs, hidden, tool, ok, cancel}) {
            layout->addWidget(widget);
        }
    }

    QStringList texts() const
    {
        // The order must match managedDialogTexts, since the two lists are compared position by
        // position.
        return {name->text(),     status->text(),   options->title(), showHidden->text(), showAll->text(),
                tabs->tabText(0), tabs->tabText(1), grid->text(),     gridLines->text(),  hidden->text(),
                tool->text(),     ok->text(),       cancel->text()};
    }
};

// Everything after the first managing of SettingsDialog.
const QStringList managedDialogTexts = {
    QStringLiteral("&Name:"),      QStringLiteral("Status"),
    QStringLiteral("&Options"),    QStringLiteral("&Show hidden files"),
    QStringLiteral("S&how all"),   QStringLiteral("&General"),
    QStringLiteral("&Advanced"),   QStringLiteral("G&rid"),
    QStringLiteral("Grid &lines"), QStringLiteral("Hidden"),
    QStringLiteral("Tool"),        QStringLiteral("O&K"),
    QStringLiteral("&Cancel"),
};

// The rows follow the scopes: the texts of the dialog itself come first, then those of the tab
// pages. G belongs to the General tab, so Grid falls back to r and Grid lines to the l of its
// second word. OK loses O to Options and takes K.
const Report managedDialogReport = {
    rows({QStringLiteral("<u>N</u>ame:"), QStringLiteral("<u>G</u>eneral"), QStringLiteral("<u>A</u>dvanced"),
          QStringLiteral("O<u>K</u>"), QStringLiteral("G<u>r</u>id"), QStringLiteral("Grid <u>l</u>ines")}),
    QStringLiteral("<tr><td><u>S</u>how all</td><td>S<u>h</u>ow all</td></tr>"),
    QString(),
};
}

class tst_VelAcceleratorManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void scopeGetsUniqueLetters_data();
    void scopeGetsUniqueLetters();
    void reportShowsTheLetterUnderlined_data();
    void reportShowsTheLetterUnderlined();

    void dialogGetsOneLetterPerTextAndTabPagesShareLetters();
    void managingAgainChangesNothing();
    void lettersWorkAsShortcuts();
    void programmersModeOnlyReports();
    void widgetsMarkedNoAccelKeepTheirTexts();
    void menuBarAndEachMenuAreScopesOfTheirOwn();
    void menuEntriesAddedLaterGetLettersWhenTheMenuShows();
};

void tst_VelAcceleratorManager::initTestCase()
{
    // Keeps the user's own settings out of the tests by using the test locations of
    // QStandardPaths.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelAcceleratorManager::cleanup()
{
    // Runs after each test and each data row. It waits until no top-level widget is left, so a
    // window from one test cannot take the focus or the shortcuts from the next.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_VelAcceleratorManager::scopeGetsUniqueLetters_data()
{
    QTest::addColumn<QStringList>("texts");
    // Each character of this string is a letter already held by an enclosing scope.
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("changes");

    const int unchanged = AcceleratorResult::Unchanged;
    const int added = AcceleratorResult::Added;
    const int changed = AcceleratorResult::Changed;
    const int removed = AcceleratorResult::Removed;

    QTest::newRow("unique letters stay") << QStringList{QStringLiteral("&Open"), QStringLiteral("Sa&ve")} << QString()
                                         << QStringList{QStringLiteral("&Open"), QStringLiteral("Sa&ve")}
                                         << QList<int>{unchanged, unchanged};
    QTest::newRow("first letters first") << QStringList{QStringLiteral("Open"), QStringLiteral("Save"),
                                                        QStringLiteral("Close")}
                                         << QString()
                                         << QStringList{QStringLiteral("&Open"), QStringLiteral("&Save"),
                                                        QStringLiteral("&Close")}
                                         << QList<int>{added, added, added};
    // Both ask for S. The earlier text keeps it, and the later one moves to the A of its second
    // word.
    QTest::newRow("clash moves the later one to its next word")
        << QStringList{QStringLiteral("&Save"), QStringLiteral("&Save As...")} << QString()
        << QStringList{QStringLiteral("&Save"), QStringLiteral("Save &As...")} << QList<int>{unchanged, changed};
    // O is taken, so Open Recent takes R, the start of a word, ahead of the p that comes sooner in
    // the text.
    QTest::newRow("a word's first letter before inner letters")
        << QStringList{QStringLiteral("Open"), QStringLiteral("Open Recent")} << QString()
        << QStringList{QStringLiteral("&Open"), QStringLiteral("Open &Recent")} << QList<int>{added, added};
    // SaveAs is a single word. With S taken, the capital A inside it wins over the small a in
    // second place.
    QTest::newRow("capital letters before small ones")
        << QStringList{QStringLiteral("Save"), QStringLiteral("SaveAs")} << QString()
        << QStringList{QStringLiteral("&Save"), QStringLiteral("Save&As")} << QList<int>{added, added};
    // Case does not matter: the small o in the taken set blocks the capital O, and the marker
    // moves to p.
    QTest::newRow("letters of enclosing scopes are avoided")
        << QStringList{QStringLiteral("&Open")} << QStringLiteral("o") << QStringList{QStringLiteral("O&pen")}
        << QList<int>{changed};
    // The text A has no other letter, so Ab gives way and takes b, although it comes first in the
    // list.
    QTest::newRow("others move so that a short text fits")
        << QStringList{QStringLiteral("Ab"), QStringLiteral("A")} << QString()
        << QStringList{QStringLiteral("A&b"), QStringLiteral("&A")} << QList<int>{added, added};
    QTest::newRow("no letter left: text stays")
        << QStringList{QStringLiteral("A"), QStringLiteral("A")} << QString()
        << QStringList{QStringLiteral("&A"), QStringLiteral("A")} << QList<int>{added, unchanged};
    // Two equal markers would make the key ambiguous, so the later text loses its marker when
    // there is nowhere to move it, and the change counts as Removed.
    QTest::newRow("no letter left: clashing marker goes")
        << QStringList{QStringLiteral("&A"), QStringLiteral("&A")} << QString()
        << QStringList{QStringLiteral("&A"), QStringLiteral("A")} << QList<int>{unchanged, removed};
    // A doubled ampersand stands for a visible one and is no marker. It stays as it is, and the
    // letter is chosen from the rest of the text.
    QTest::newRow("literal ampersands stay")
        << QStringList{QStringLiteral("Save && Quit"), QStringLiteral("&& more")} << QString()
        << QStringList{QStringLiteral("&Save && Quit"), QStringLiteral("&& &more")} << QList<int>{added, added};
    // What follows the tab is the shortcut column of a menu entry. The C, t, r, l and X there are
    // no candidates, so with O taken the text gets no letter.
    QTest::newRow("the shortcut after a tab is not used")
        << QStringList{QStringLiteral("&Open"), QStringLiteral("O\tCtrl+X")} << QString()
        << QStringList{QStringLiteral("&Open"), QStringLiteral("O\tCtrl+X")} << QList<int>{unchanged, unchanged};
    // The dot does not begin a new word. Otherwise news.txt, with n taken, would get the t of txt;
    // instead it gets e, its next letter.
    QTest::newRow("no words inside file names")
        << QStringList{QStringLiteral("notes.txt"), QStringLiteral("news.txt")} << QString()
        << QStringList{QStringLiteral("&notes.txt"), QStringLiteral("n&ews.txt")} << QList<int>{added, added};
    // A letter with an umlaut can serve as an accelerator, while the Chinese text is left unmarked
    // and counts as unchanged.
    QTest::newRow("letters of other scripts and case")
        << QStringList{QStringLiteral("Öffnen"), QStringLiteral("文件")} << QString()
        << QStringList{QStringLiteral("&Öffnen"), QStringLiteral("文件")} << QList<int>{added, unchanged};
}

void tst_VelAcceleratorManager::scopeGetsUniqueLetters()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, taken);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, changes);

    QSet<QChar> takenLetters;
    for (QChar c : std::as_const(taken)) {
        takenLetters.insert(c);
    }
    // The results come back in the order of the texts, including those left alone, so both lists
    // below can be compared by position.
    const QList<AcceleratorResult> results = HalvoPrivate::assignAccelerators(texts, takenLetters);
    QStringList resultTexts;
    QList<int> resultChanges;
    for (const AcceleratorResult &result : results) {
        resultTexts.append(result.text);
        resultChanges.append(result.change);
    }
    QCOMPARE(resultTexts, expected);
    QCOMPARE(resultChanges, changes);
}

void tst_VelAcceleratorManager::reportShowsTheLetterUnderlined_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("letter") << QStringLiteral("Save &As") << QStringLiteral("Save <u>A</u>s");
    QTest::newRow("literal ampersand") << QStringLiteral("&Save && Quit") << QStringLiteral("<u>S</u>ave &amp; Quit");
    // Angle brackets in a text must be escaped before the underline is added, so that only the
    // underline acts as markup in the report.
    QTest::newRow("markup is text") << QStringLiteral("<b>&x</b>") << QStringLiteral("&lt;b&gt;<u>x</u>&lt;/b&gt;");
}

void tst_VelAcceleratorManager::reportShowsTheLetterUnderlined()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(HalvoPrivate::acceleratorHtml(text), html);
}

void tst_VelAcceleratorManager::dialogGetsOneLetterPerTextAndTabPagesShareLetters()
{
    SettingsDialog settings;
    VelAcceleratorManager::manage(&settings.dialog);

    QCOMPARE(settings.texts(), managedDialogTexts);
    const Report report = lastReport();
    QCOMPARE(report.added, managedDialogReport.added);
    // Only "&Show all" had a marker that had to move, from S to h. The other rows are texts that
    // had none before.
    QCOMPARE(report.changed, managedDialogReport.changed);
    QCOMPARE(report.removed, managedDialogReport.removed);
}

void tst_VelAcceleratorManager::managingAgainChangesNothing()
{
    SettingsDialog settings;
    VelAcceleratorManager::manage(&settings.dialog);
    // The second run finds the letters of the first already unique and must keep them. The report
    // covers this run alone, hence the empty parts.
    VelAcceleratorManager::manage(&settings.dialog);

    QCOMPARE(settings.texts(), managedDialogTexts);
    const Report report = lastReport();
    QVERIFY(report.added.isEmpty());
    QVERIFY(report.changed.isEmpty());
    QVERIFY(report.removed.isEmpty());
}

void tst_VelAcceleratorManager::lettersWorkAsShortcuts()
{
    SettingsDialog settings;
    VelAcceleratorManager::manage(&settings.dialog);
    settings.dialog.show();
    // Shortcuts reach only the active window, so the key presses have to wait until the dialog is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&settings.dialog));

    QTest::keyClick(&settings.dialog, Qt::Key_H, Qt::AltModifier);
    // H is the letter that the radio button received in place of S. A button answers its shortcut
    // with a short animated click, so the checked state arrives a little later and has to be
    // waited for.
    QTRY_VERIFY(settings.showAll->isChecked());
    QTest::keyClick(&settings.dialog, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), settings.nameEdit);
}

void tst_VelAcceleratorManager::programmersModeOnlyReports()
{
    SettingsDialog settings;
    const QStringList before = settings.texts();
    // With true as second argument the letters are worked out and reported as in a normal run, but
    // the widgets keep their texts.
    VelAcceleratorManager::manage(&settings.dialog, true);

    QCOMPARE(settings.texts(), before);
    const Report report = lastReport();
    QCOMPARE(report.added, managedDialogReport.added);
    QCOMPARE(report.changed, managedDialogReport.changed);
}

void tst_VelAcceleratorManager::widgetsMarkedNoAccelKeepTheirTexts()
{
    SettingsDialog settings;
    // The marks have to be set before managing, as they are looked at during the run. Unmarked,
    // this button would have become "O&K".
    VelAcceleratorManager::setNoAccel(settings.ok);
    VelAcceleratorManager::setNoAccel(settings.options);
    VelAcceleratorManager::manage(&settings.dialog);

    QCOMPARE(settings.ok->text(), QStringLiteral("OK"));
    QCOMPARE(settings.options->title(), QStringLiteral("&Options"));
    // what is inside a marked widget is still managed
    QCOMPARE(settings.showAll->text(), QStringLiteral("S&how all"));
}

// Traces one run over a menu bar, two menus and a submenu. In the bar, File keeps F and Format
// moves to o, although Open inside the File menu uses O too, because a menu's entries do not
// compete with the bar's titles.
void tst_VelAcceleratorManager::menuBarAndEachMenuAreScopesOfTheirOwn()
{
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QMenu *format = window.menuBar()->addMenu(QStringLiteral("&Format"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("Help"));
    file->addAction(QStringLiteral("&New"));
    file->addAction(QStringLiteral("&Open"));
    QMenu *recent = file->addMenu(QStringLiteral("Open &Recent"));
    QAction *notes = recent->addAction(QStringLiteral("notes.txt"));
    QAction *news = recent->addAction(QStringLiteral("news.txt"));
    file->addSeparator();
    QAction *save = file->addAction(QStringLiteral("&Save"));
    QAction *saveAs = file->addAction(QStringLiteral("&Save As..."));
    QAction *secret = file->addAction(QStringLiteral("&Secret"));
    // Without this the entry would be a third text asking for S in the File menu.
    secret->setVisible(false);
    file->addAction(QStringLiteral("&Quit"));
    QAction *newStyle = format->addAction(QStringLiteral("&New Style"));
    QAction *bold = format->addAction(QStringLiteral("Bold"));

    VelAcceleratorManager::manage(&window);

    QCOMPARE(file->title(), QStringLiteral("&File"));
    QCOMPARE(format->title(), QStringLiteral("F&ormat"));
    QCOMPARE(help->title(), QStringLiteral("&Help"));
    QCOMPARE(save->text(), QStringLiteral("&Save"));
    QCOMPARE(saveAs->text(), QStringLiteral("Save &As..."));
    // hidden entries take no letter
    QCOMPARE(secret->text(), QStringLiteral("&Secret"));
    QCOMPARE(notes->text(), QStringLiteral("&notes.txt"));
    QCOMPARE(news->text(), QStringLiteral("n&ews.txt"));
    // the same letter as in the File menu: menus do not share keys
    QCOMPARE(newStyle->text(), QStringLiteral("&New Style"));
    QCOMPARE(bold->text(), QStringLiteral("&Bold"));

    const Report report = lastReport();
    // Rows appear in the order the scopes are visited: the titles in the bar first, then the
    // entries of the File menu.
    QCOMPARE(report.changed,
             QStringLiteral("<tr><td><u>F</u>ormat</td><td>F<u>o</u>rmat</td></tr>"
                            "<tr><td><u>S</u>ave As...</td><td>Save <u>A</u>s...</td></tr>"));
    // The submenu inside File is visited before the Format menu, so the two file names come ahead
    // of Bold.
    QCOMPARE(report.added,
             rows({QStringLiteral("<u>H</u>elp"), QStringLiteral("<u>n</u>otes.txt"), QStringLiteral("n<u>e</u>ws.txt"),
                   QStringLiteral("<u>B</u>old")}));
    QVERIFY(report.removed.isEmpty());
}

void tst_VelAcceleratorManager::menuEntriesAddedLaterGetLettersWhenTheMenuShows()
{
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Save"));
    QAction *secret = file->addAction(QStringLiteral("&Secret"));
    secret->setVisible(false);
    // This first run has to come before the entry is added, since it also makes the menu respond
    // to aboutToShow() later.
    VelAcceleratorManager::manage(&window);

    QAction *close = file->addAction(QStringLiteral("Close"));
    secret->setVisible(true);
    // Emitting the signal by hand stands for opening the menu, without a popup on screen. The new
    // letters are expected as soon as the emission returns.
    Q_EMIT file->aboutToShow();
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    // Once visible, Secret competes with Save for S. Save keeps the letter, and Secret moves to e.
    QCOMPARE(secret->text(), QStringLiteral("S&ecret"));
}

// Creates the application with widget support, which has to exist before the first dialog or menu
// is built.
QTEST_MAIN(tst_VelAcceleratorManager)
#include "tst_velacceleratormanager.moc"
