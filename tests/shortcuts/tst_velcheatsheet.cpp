/*
 * Tests VelCheatSheet, which writes the shortcuts of a window's clients as an HTML or PDF sheet
 * grouped by menu. Window and PlugIn supply a small menu tree through setXML(), and once added to
 * the window's factory they are what the sheet is made from. The tests check the HTML text in
 * detail, the PDF only by its header and size, and then the export button of VelShortcutsDialog
 * with a file dialog answered by saveAs(). Clients are removed from the factory again before they
 * are destroyed.
 */
#include "modaltestsupport.h"
#include "testconfigfiles.h"

#include <OrnelFactory>
#include <OrnelWindow>
#include <VelActionCollection>
#include <VelCheatSheet>
#include <VelConfig>
#include <VelLocalizedString>
#include <VelMessageBox>
#include <VelShortcutsDialog>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Names the file as a user would: types it, after the folder was read (the
// dialog selects its suggestion once it has read the folder).
void saveAs(QFileDialog *files, const QString &path)
{
    // The filter is chosen to match the suffix, so for sheet.pdf the one containing *.pdf is
    // selected.
    const QStringList filters = files->nameFilters();
    for (const QString &filter : filters) {
        if (filter.contains(QStringLiteral("*.") + QFileInfo(path).suffix())) {
            files->selectNameFilter(filter);
        }
    }
    QTest::qWait(100);
    // The name field is a child widget only in Qt's own file dialog; a native one has no such
    // child.
    auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    // The cast reaches the public function of the base class; as it is virtual, the version of
    // QFileDialog still runs.
    static_cast<QDialog *>(files)->accept(); // QFileDialog hides it
}

QAction *addNamedAction(OrnelClient *client, const QString &name, const QString &text, const QString &shortcuts)
{
    // The name is the key that the Action elements in the XML refer to, so both must be spelled
    // the same.
    QAction *action = client->actionCollection()->addAction(name);
    action->setText(text);
    // One string can hold several sequences: "Ctrl+F; F3" gives Ctrl+F as the main shortcut and F3
    // as the alternate one.
    VelActionCollection::setDefaultShortcuts(action,
                                             QKeySequence::listFromString(shortcuts, QKeySequence::PortableText));
    return action;
}

// A plug-in with a Tools menu of its own.
class PlugIn : public QObject, public OrnelClient
{
public:
    PlugIn()
    {
        setComponentName(QStringLiteral("counter"), QStringLiteral("Counter"));
        addNamedAction(this, QStringLiteral("tools_count"), QStringLiteral("&Count Words"),
                       QStringLiteral("Ctrl+Shift+C"));
        // Tools is a menu that Window does not have. It comes in where Window has its Merge
        // element, that is after Edit.
        setXML(QStringLiteral("<!DOCTYPE gui><gui name=\"counter\" version=\"1\"><MenuBar><Menu name=\"tools\">"
                              "<text>&amp;Tools</text><Action name=\"tools_count\"/></Menu></MenuBar></gui>"));
    }
};

// File: Open, Recent > Clear List; Edit: Find, a locked entry; an action in
// no menu.
class Window : public OrnelWindow
{
public:
    Window()
    {
        setComponentName(QStringLiteral("sheeted"), QStringLiteral("Sheeted"));
        open = addNamedAction(this, QStringLiteral("file_open_thing"), QStringLiteral("&Open Thing…"),
                              QStringLiteral("Ctrl+O"));
        clear = addNamedAction(this, QStringLiteral("file_clear_recent"), QStringLiteral("C&lear List"), QString());
        find = addNamedAction(this, QStringLiteral("edit_find_thing"), QStringLiteral("&Find <Thing>"),
                              QStringLiteral("Ctrl+F; F3"));
        locked = addNamedAction(this, QStringLiteral("edit_locked"), QStringLiteral("Locked"), QStringLiteral("F9"));
        // It sits in the Edit menu and has F9, yet the sheet has to leave it out because the user
        // cannot change it.
        VelActionCollection::setShortcutsConfigurable(locked, false);
        // Not named in the XML below, so the sheet lists it under "Other Actions".
        loose =
            addNamedAction(this, QStringLiteral("loose_one"), QStringLiteral("Loose One"), QStringLiteral("Ctrl+J"));
        setXML(QStringLiteral(
            "<!DOCTYPE gui><gui name=\"sheeted\" version=\"1\"><MenuBar>"
            "<Menu name=\"file\"><text>&amp;File</text><Action name=\"file_open_thing\"/>"
            "<Menu name=\"recent\"><text>&amp;Recent</text><Action name=\"file_clear_recent\"/></Menu></Menu>"
            "<Menu name=\"edit\"><text>&amp;Edit</text><Action name=\"edit_find_thing\"/>"
            "<Action name=\"edit_locked\"/></Menu><Merge/></MenuBar></gui>"));
    }

    // Kept so that the tests can change shortcuts without looking the actions up by name.
    QAction *open = nullptr;
    QAction *clear = nullptr;
    QAction *find = nullptr;
    QAction *locked = nullptr;
    QAction *loose = nullptr;
};
}

class tst_VelCheatSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void htmlListsEachActionOnceUnderItsMenuWithItsShortcuts();
    void pdfIsWrittenHeadless();
    void unwritableFileIsReported();
    void dialogExportsWhatItShows();
};

void tst_VelCheatSheet::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Clears files that an interrupted run may have left, so stored settings cannot change the
    // results.
    QVERIFY(removeTestConfigFiles());
}

void tst_VelCheatSheet::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
    // The shortcuts dialog keeps its size in the settings all applications
    // share, the file dialog the folder it showed last.
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Test mode is still on, so this path lies in the test location and not among the user's
    // settings.
    QFile::remove(configDir + QLatin1Char('/') + VelConfig::globalsConfigName());
    QFile::remove(configDir + QStringLiteral("/QtProject.conf"));
}

void tst_VelCheatSheet::cleanup()
{
    // The export test installs a hook that refers to a local list, so it must be gone before the
    // next test.
    VelMessageBox::setAnswerHook(VelMessageBox::AnswerHook());
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_VelCheatSheet::htmlListsEachActionOnceUnderItsMenuWithItsShortcuts()
{
    Window window;
    window.guiFactory()->addClient(&window);
    PlugIn plugIn;
    // Added second, so the sheet has to cover the clients of the factory and not just the window.
    window.guiFactory()->addClient(&plugIn);
    // the user's own shortcut is what the sheet shows
    window.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+O")));

    const QString html = VelCheatSheet::toHtml(window.guiFactory());
    const auto at = [&html](const QString &text) {
        return html.indexOf(text);
    };
    // In the order the sheet must have them: a submenu follows its parent with its full path, the
    // plug-in's menu comes after Edit, and actions without a menu come last.
    const QStringList headings{QStringLiteral("<h2>File</h2>"), QStringLiteral("<h2>File &gt; Recent</h2>"),
                               QStringLiteral("<h2>Edit</h2>"), QStringLiteral("<h2>Tools</h2>"),
                               QStringLiteral("<h2>Other Actions</h2>")};
    for (int i = 0; i < headings.size(); ++i) {
        // Checked before the positions, because indexOf() gives -1 for missing text and -1 would
        // pass as coming first.
        QCOMPARE(html.count(headings.at(i)), 1);
        if (i > 0) {
            QVERIFY2(at(headings.at(i - 1)) < at(headings.at(i)), qPrintable(headings.at(i)));
        }
    }
    struct Row {
        QString row;
        QString heading;
    };
    // Row i belongs to heading i. The cells are name, main shortcut and alternate one, and stay
    // empty where there is none. Open Thing shows Ctrl+Shift+O and not its default Ctrl+O; the
    // last two rows leave out the alternate cell.
    const QList<Row> rows{
        {QStringLiteral("<tr><td>Open Thing…</td><td class=\"keys\">Ctrl+Shift+O</td><td class=\"keys\"></td></tr>"),
         headings.at(0)},
        {QStringLiteral("<tr><td>Clear List</td><td class=\"keys\"></td><td class=\"keys\"></td></tr>"),
         headings.at(1)},
        {QStringLiteral("<tr><td>Find &lt;Thing&gt;</td><td class=\"keys\">Ctrl+F</td><td class=\"keys\">F3</td></tr>"),
         headings.at(2)},
        {QStringLiteral("<tr><td>Count Words</td><td class=\"keys\">Ctrl+Shift+C</td>"), headings.at(3)},
        {QStringLiteral("<tr><td>Loose One</td><td class=\"keys\">Ctrl+J</td>"), headings.at(4)},
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        QCOMPARE(html.count(row.row), 1);
        // under its own heading, before the next one
        QVERIFY2(at(row.heading) < at(row.row), qPrintable(row.row));
        if (i + 1 < rows.size()) {
            // Together with the check above this pins row i between heading i and heading i + 1.
            // The last row has no heading after it.
            QVERIFY2(at(row.row) < at(rows.at(i + 1).heading), qPrintable(row.row));
        }
    }
    // every configurable action once, the locked one not at all
    const QList<QAction *> actions = window.actionCollection()->actions() + plugIn.actionCollection()->actions();
    for (QAction *action : actions) {
        // Builds the name cell as the sheet does: "&Find <Thing>" loses its marker and then
        // becomes "Find &lt;Thing&gt;".
        const QString cell = QStringLiteral("<tr><td>")
            + VelLocalizedString::removeAcceleratorMarker(action->text()).toHtmlEscaped() + QStringLiteral("</td>");
        // Gives 0 for the locked action and 1 for the other five.
        QCOMPARE(html.count(cell), VelActionCollection::isShortcutsConfigurable(action) ? 1 : 0);
    }

    // The plug-in came last and leaves first, while both clients still exist.
    window.guiFactory()->removeClient(&plugIn);
    window.guiFactory()->removeClient(&window);
}

// The window is never shown, so writing the PDF must not depend on anything being on screen.
void tst_VelCheatSheet::pdfIsWrittenHeadless()
{
    Window window;
    window.guiFactory()->addClient(&window);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(VelCheatSheet::writePdf(window.guiFactory(), pdf));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes.
    QVERIFY(file.read(5) == "%PDF-");
    // A lower bound that tells a written page from a bare header.
    QVERIFY(file.size() > 1000);
    window.guiFactory()->removeClient(&window);
}

void tst_VelCheatSheet::unwritableFileIsReported()
{
    Window window;
    QTemporaryDir dir;
    // The folders in this path do not exist, so the file cannot be created, and the writers must
    // not create them.
    const QString nowhere = dir.filePath(QStringLiteral("missing/folder/sheet"));
    // Failure is reported by the return value alone; the message to the user is tested with the
    // dialog below.
    QVERIFY(!VelCheatSheet::writePdf(window.guiFactory(), nowhere + QStringLiteral(".pdf")));
    QVERIFY(!VelCheatSheet::writeHtml(window.guiFactory(), nowhere + QStringLiteral(".html")));
    QVERIFY(!QFile::exists(nowhere + QStringLiteral(".pdf")));
}

void tst_VelCheatSheet::dialogExportsWhatItShows()
{
    Window window;
    window.guiFactory()->addClient(&window);
    QTemporaryDir dir;
    // It has no parent, so the test has to delete it.
    auto *dialog = new VelShortcutsDialog;
    dialog->addCollection(window.actionCollection());
    dialog->show();
    // The sheet is made from the shortcuts the actions have now, so this one must appear in the
    // export.
    window.find->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+F"))); // an edit not saved yet
    auto *button = dialog->findChild<QPushButton *>(QStringLiteral("exportCheatSheet"));
    QVERIFY(button);

    for (const QString &name : {QStringLiteral("sheet.html"), QStringLiteral("sheet.pdf")}) {
        const QString path = dir.filePath(name);
        // Set up before the click, because the click opens a modal dialog and returns only when
        // that is closed.
        const auto answered = ModalTest::whenModal<QFileDialog>([path](QFileDialog *files) {
            saveAs(files, path);
        });
        button->click();
        // Shows that a file dialog really came up and was answered.
        QVERIFY(*answered);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray contents = file.readAll();
        // The PDF is checked by its header only; the edited shortcut is looked for in the HTML,
        // where it is plain text.
        if (name.endsWith(QLatin1String(".pdf"))) {
            QVERIFY(contents.startsWith("%PDF-"));
        } else {
            QVERIFY(contents.contains("<td class=\"keys\">Ctrl+Alt+F</td>"));
        }
    }

    // a file that cannot be written is reported
    QList<VelMessageBox::Request> asked;
    // Set after the two good exports, so the list holds only what the failing one reports.
    VelMessageBox::setAnswerHook([&asked](const VelMessageBox::Request &request) {
        asked << request;
        return VelMessageBox::Ok;
    });
    // The folder is missing, so the file dialog gives a path that cannot be written.
    const QString nowhere = dir.filePath(QStringLiteral("missing/sheet.html"));
    const auto answered = ModalTest::whenModal<QFileDialog>([nowhere](QFileDialog *files) {
        saveAs(files, nowhere);
    });
    button->click();
    QVERIFY(*answered);
    // One failure, one message, and its text names the file.
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.contains(QStringLiteral("sheet.html")));

    // Goes before the client, whose action collection it shows. cleanup() also waits for all
    // top-level widgets to be gone.
    delete dialog;
    window.guiFactory()->removeClient(&window);
}

QTEST_MAIN(tst_VelCheatSheet)
#include "tst_velcheatsheet.moc"
