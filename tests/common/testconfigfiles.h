#ifndef TESTCONFIGFILES_H
#define TESTCONFIGFILES_H

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStringList>

// Removes the configuration files this test process wrote in the test-mode
// locations; they are named after the application.
inline bool removeTestConfigFiles()
{
    const QString prefix = QCoreApplication::applicationName();
    bool ok = true;
    for (auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation}) {
        QDir dir(QStandardPaths::writableLocation(location));
        const QStringList files = dir.entryList({prefix + QStringLiteral("*")}, QDir::Files);
        for (const QString &file : files) {
            ok = dir.remove(file) && ok;
        }
    }
    return ok;
}

#endif
