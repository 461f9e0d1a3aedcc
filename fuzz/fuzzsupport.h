// Set-up shared by the fuzz harnesses: a headless application in a home of
// its own with test-mode paths, message boxes answered without being shown,
// and quiet logging (the harnesses feed damaged input on purpose).
#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include "velmessagebox.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace FuzzSupport
{

inline QString &home()
{
    static QString path;
    return path;
}

inline void removeHome()
{
    if (!home().isEmpty()) {
        QDir(home()).removeRecursively();
    }
}

inline void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// Call from LLVMFuzzerInitialize. The home and XDG_DATA_DIRS (the
// "system" data folder, home()/system) are fresh for every process.
inline void initialize(const char *name)
{
    char pattern[] = "/tmp/ornel-fuzz-XXXXXX";
    const char *made = ::mkdtemp(pattern);
    if (!made) {
        std::abort();
    }
    home() = QString::fromLocal8Bit(made);
    std::atexit(removeHome);
    QDir().mkpath(home() + QStringLiteral("/system"));
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(home() + QStringLiteral("/system")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(home() + QStringLiteral("/system-config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home() + QStringLiteral("/runtime")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANGUAGE", "");
    QDir().mkpath(home() + QStringLiteral("/runtime"));
    QFile::setPermissions(home() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(quietMessages);
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(name), nullptr};
    // Never destroyed: at exit, Qt's own statics may be gone before it.
    static QApplication *app = new QApplication(argc, argv);
    Q_UNUSED(app)
    QCoreApplication::setApplicationName(QString::fromLatin1(name));
    // A modal box would stop the run for good.
    VelMessageBox::setAnswerHook([](const VelMessageBox::Request &) {
        return VelMessageBox::Answer(VelMessageBox::Cancel);
    });
}

inline QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline bool writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Several inputs in one: parts are separated by a line holding "%%".
inline QStringList parts(const QString &input, int count)
{
    QStringList result = input.split(QStringLiteral("\n%%\n"));
    while (result.size() < count) {
        result.append(QString());
    }
    return result.mid(0, count);
}

// The values of name="..." in a text, at most `limit` of them, so that the
// actions and lists a document names exist.
inline QStringList namesIn(const QString &text, int limit = 48)
{
    static const QRegularExpression pattern(QStringLiteral("name\\s*=\\s*\"([^\"<>]{1,40})\""));
    QStringList names;
    for (auto it = pattern.globalMatch(text); it.hasNext() && names.size() < limit;) {
        const QString name = it.next().captured(1);
        if (!names.contains(name)) {
            names.append(name);
        }
    }
    return names;
}

// A property the harness checks was broken: report it as a crash.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace FuzzSupport

#endif
