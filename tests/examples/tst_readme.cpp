// The README's minimal application, taken from the README's own text: it
// must be the shipped example, build and install as printed against the
// installed library, and end cleanly however the user quits it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// The text is kept as bytes, so it can be compared with a shipped file and written to disk without
// another conversion.
struct CodeFile {
    QString name;
    QByteArray text;
};

// Every code block that the README introduces with a line naming its file
// ("`main.cpp`:"), in the order printed.
QList<CodeFile> readmeFiles()
{
    QFile readme(QStringLiteral(ORNEL_SOURCE_DIR "/README.md"));
    // An unreadable README gives an empty list and no error here; the tests notice it by the
    // missing file names or by their check for an empty list.
    if (!readme.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString text = QString::fromUtf8(readme.readAll());
    // The introducing line must start with the name in backquotes and end in a colon, followed by
    // a blank line and the opening fence. Multiline matching ties ^ and $ to single lines, and the
    // dot may cross line ends, so the lazy second capture runs to the first closing fence. It
    // keeps the final newline, as a file on disk has one.
    static const QRegularExpression block(QStringLiteral("^`([^`\\s]+)`[^\\n]*:\\n\\n```[a-z]*\\n(.*?)^```$"),
                                          QRegularExpression::MultilineOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    QList<CodeFile> files;
    QRegularExpressionMatchIterator it = block.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        files.append({match.captured(1), match.captured(2).toUtf8()});
    }
    return files;
}

// Runs a command to its end; on failure the message holds its output.
bool run(const QString &program, const QStringList &arguments, QString *message,
         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Compilers and CMake write to both channels; merging them keeps errors beside the output they
    // belong to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits up to four minutes, as a whole build may run here. The result is also false when the
    // program could not be started.
    const bool finished = process.waitForFinished(240000);
    // The exit status is checked as well, because the exit code means nothing after a crash.
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        return true;
    }
    *message = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QLatin1String(" failed:\n")
        + QString::fromLocal8Bit(process.readAll());
    return false;
}
}

class TestReadme : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    // Stays empty until the example has been built and installed. Qt Test runs slots in the order
    // of declaration, so the build has to stay declared before the test that starts the program.
    QString m_program;

    QString workPath(const QString &name) const { return m_work.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_work.isValid());
    }

    void readmeShowsTheMinimalExample()
    {
        const QList<CodeFile> files = readmeFiles();
        QStringList names;
        for (const CodeFile &file : files) {
            names << file.name;
            QFile shipped(QStringLiteral(ORNEL_SOURCE_DIR "/examples/minimal/") + file.name);
            QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(file.name));
            // Compares byte for byte, so a difference in spacing or in the last newline between
            // the README and the shipped file fails too.
            QCOMPARE(file.text, shipped.readAll());
        }
        // The loop checks just the files it found; this catches a block that is missing, added or
        // printed in another order.
        QCOMPARE(names,
                 QStringList({QStringLiteral("CMakeLists.txt"), QStringLiteral("main.cpp"),
                              QStringLiteral("editorui.rc"), QStringLiteral("editor.qrc")}));
    }

    void readmeExampleBuildsAndInstallsAsPrinted()
    {
        const QDir source(workPath(QStringLiteral("source")));
        QVERIFY(QDir().mkpath(source.path()));
        const QList<CodeFile> files = readmeFiles();
        QVERIFY(!files.isEmpty());
        for (const CodeFile &file : files) {
            QFile out(source.filePath(file.name));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file.text);
        }

        const QString cmake = QStringLiteral(ORNEL_CMAKE);
        const QString ornelPrefix = workPath(QStringLiteral("ornel"));
        const QString build = workPath(QStringLiteral("build"));
        const QString prefix = workPath(QStringLiteral("prefix"));
        QString message;
        // Installs the already built library into the temporary directory, so that the example
        // finds it as an installed package and not in its build tree.
        QVERIFY2(
            run(cmake,
                {QStringLiteral("--install"), QStringLiteral(ORNEL_BUILD_DIR), QStringLiteral("--prefix"), ornelPrefix},
                &message),
            qPrintable(message));

        // CMake includes the file named by CMAKE_PROJECT_INCLUDE at the end of project(). That is
        // the way in for the driver, with the printed sources left as they are.
        QStringList configure = {QStringLiteral("-S"),
                                 source.path(),
                                 QStringLiteral("-B"),
                                 build,
                                 QStringLiteral("-DCMAKE_PREFIX_PATH=") + ornelPrefix,
                                 QStringLiteral("-DCMAKE_CXX_COMPILER=" ORNEL_CXX_COMPILER),
                                 QStringLiteral("-DCMAKE_PROJECT_INCLUDE=" ORNEL_README_DIR "/drive.cmake"),
                                 QStringLiteral("-DORNEL_README_DRIVER=" ORNEL_README_DIR "/drive.cpp")};
#ifdef ORNEL_SANITIZE
        // When the library is built with sanitizers, the example is compiled and linked with them
        // as well, since the runtime has to be part of the program.
        configure << QStringLiteral("-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer")
                  << QStringLiteral("-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined");
#endif
        QVERIFY2(run(cmake, configure, &message), qPrintable(message));
        QVERIFY2(run(cmake, {QStringLiteral("--build"), build, QStringLiteral("-j2")}, &message), qPrintable(message));
        QVERIFY2(run(cmake, {QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefix}, &message),
                 qPrintable(message));
        QVERIFY(QFile::exists(prefix + QLatin1String("/bin/editor")));
        // The later runs use the program in the build tree; of the installed copy just the
        // existence is checked.
        m_program = build + QLatin1String("/editor");
    }

    // The values go to the driver through an environment variable. It compares with "quit" alone
    // and closes the window for any other value that is not empty.
    void readmeExampleEndsCleanly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("through the Quit action") << QStringLiteral("quit");
        QTest::newRow("by closing the window") << QStringLiteral("close");
    }

    void readmeExampleEndsCleanly()
    {
        QFETCH(QString, how);
        QVERIFY2(!m_program.isEmpty(), "the example was not built");

        // The program is no test: it writes its settings into a home of its own.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // Starts from the present environment, so that settings such as search paths stay valid,
        // and then replaces the display platform and the home and XDG directories.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkdir(runtime));
        // Qt expects the runtime directory to be open to its owner alone and prints a warning
        // otherwise.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Without this variable the driver does nothing, and the program would stay open until the
        // wait below runs out.
        environment.insert(QStringLiteral("ORNEL_README_DRIVE"), how);

        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(m_program, QStringList());
        QVERIFY(process.waitForFinished(120000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 qPrintable(QStringLiteral("exit code %1:\n%2").arg(process.exitCode()).arg(errors)));
        // The driver reports an unmerged document on the error channel but still ends the program
        // normally, so the exit code alone would not reveal it.
        QVERIFY2(!errors.contains(QLatin1String("drive:")), qPrintable(errors));
        QVERIFY2(!errors.contains(QLatin1String("cannot find")), qPrintable(errors));
        // The window saved its size and layout when it closed.
        QVERIFY(QFile::exists(home.filePath(QStringLiteral("data/editorstaterc"))));
    }
};

// The test itself handles files and child processes, so a core application is enough and no
// display is needed.
QTEST_GUILESS_MAIN(TestReadme)
#include "tst_readme.moc"
