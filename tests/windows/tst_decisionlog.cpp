// With QT_LOGGING_RULES="tam.ornel.debug=true" a developer reads why a GUI
// looks as it does: which document came from where, which copy won, what
// was merged, what was saved, which actions were skipped.
#include "ornelfactory.h"
#include "ornelwindow.h"
#include "velactioncollection.h"

#include "windowtestsupport.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTest>

namespace
{
QStringList s_messages;
QtMessageHandler s_previousHandler = nullptr;

// Sees every message once installed, but keeps only debug messages of the category tam.ornel, so
// warnings or other categories never satisfy a check. Everything is handed on to the previous
// handler, without which QTest would no longer see or print any message.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && qstrcmp(context.category, "tam.ornel") == 0) {
        s_messages.append(message);
    }
    s_previousHandler(type, context, message);
}

// True if at least one collected message contains the part; the tests leave out what varies, such
// as the path after "from ".
bool logged(const QString &part)
{
    return std::any_of(s_messages.cbegin(), s_messages.cend(), [&part](const QString &m) {
        return m.contains(part);
    });
}
}

class tst_DecisionLog : public QObject
{
    Q_OBJECT

    const QString m_file = QStringLiteral("decisionsui.rc");

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The name becomes a directory in the data path, /ornel5/tst_decisionlog, which the
        // cleanup and the expected paths below spell out again.
        QCoreApplication::setApplicationName(QStringLiteral("tst_decisionlog"));
        QLoggingCategory::setFilterRules(QStringLiteral("tam.ornel.debug=true"));
        s_previousHandler = qInstallMessageHandler(collect);
    }

    void cleanupTestCase()
    {
        // Put back first, so the cleanup that follows is no longer recorded.
        qInstallMessageHandler(s_previousHandler);
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
             + QLatin1String("/ornel5/tst_decisionlog"))
            .removeRecursively();
        WindowTest::removeConfigFiles();
    }

    // Only decision_known is created as an action, so a skip message is expected for
    // decision_unknown and none for decision_known.
    void buildingAWindowTellsWhatWasDecided()
    {
        s_messages.clear();
        auto *window = new OrnelWindow;
        window->actionCollection()->addAction(QStringLiteral("decision_known"))->setText(QStringLiteral("Known"));
        window->setupGUI(OrnelWindow::Default, m_file);
        // Gives the auto-save something to store. The checks run before the window is deleted, so
        // the save message must not depend on the destructor.
        window->setSettingsDirty();

        QVERIFY2(logged(QLatin1String("loads decisionsui.rc from ")), qPrintable(s_messages.join(u'\n')));
        QVERIFY2(logged(QLatin1String("Merging the document \"decisions\" into \"standard_containers\"")),
                 qPrintable(s_messages.join(u'\n')));
        QVERIFY2(logged(QLatin1String("Merging the client \"tst_decisionlog\"")), qPrintable(s_messages.join(u'\n')));
        QVERIFY2(logged(QLatin1String("Skipping the action \"decision_unknown\"")), qPrintable(s_messages.join(u'\n')));
        QVERIFY2(!logged(QLatin1String("Skipping the action \"decision_known\"")), qPrintable(s_messages.join(u'\n')));
        QVERIFY2(logged(QLatin1String("Saving the settings of")), qPrintable(s_messages.join(u'\n')));
        delete window;
    }

    void theUsersCopyThatWinsIsNamed()
    {
        QDomDocument doc;
        // setContent() fails on empty text, so this also catches a document that was not found.
        QVERIFY(doc.setContent(OrnelFactory::readConfigFile(m_file, QString())));
        s_messages.clear();
        QVERIFY(OrnelFactory::saveConfigFile(doc, m_file, QString()));
        QVERIFY2(logged(QLatin1String("Saved the GUI description")), qPrintable(s_messages.join(u'\n')));

        s_messages.clear();
        auto *window = new OrnelWindow;
        window->setupGUI(OrnelWindow::Default, m_file);
        const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QLatin1String("/ornel5/tst_decisionlog/") + m_file;
        // The local path is expected twice: as the copy that won and as the first candidate, ahead
        // of the one in the resources.
        QVERIFY2(logged(QLatin1String("loads decisionsui.rc from ") + local + QLatin1String(" (chosen among ") + local
                        + QLatin1String(", :/ornel5/tst_decisionlog/decisionsui.rc)")),
                 qPrintable(s_messages.join(u'\n')));
        delete window;
    }
};

QTEST_MAIN(tst_DecisionLog)
#include "tst_decisionlog.moc"
