#ifndef BENCHDOCUMENTS_H
#define BENCHDOCUMENTS_H

#include <QString>
#include <QStringList>

// Generated rc documents: an application document of n actions and a plug-in
// document of n/5 actions that fills the application's menus and brings a
// menu and a toolbar of its own.
struct BenchDocuments {
    QString application;
    QString plugin;
    QStringList applicationActions;
    QStringList pluginActions;
};

BenchDocuments generateBenchDocuments(int n);

#endif
