// Shared by the window tests: a clean configuration for every test.
#ifndef WINDOWTESTSUPPORT_H
#define WINDOWTESTSUPPORT_H

#include "velconfig.h"
#include "velsharedconfig.h"
#include "veltoolbar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace WindowTest
{
// Removes the application's main and state configuration files and drops
// what the shared configurations still hold in memory.
inline void removeConfigFiles()
{
    const VelSharedConfig::Ptr configs[] = {VelSharedConfig::openConfig(), VelSharedConfig::openStateConfig()};
    for (const VelSharedConfig::Ptr &config : configs) {
        config->markAsClean();
        QFile::remove(config->filePath());
        config->reparseConfiguration();
    }
}

// Every test starts unlocked, not editable and with fresh configuration files.
inline void resetProcessState()
{
    VelToolBar::setToolBarsLocked(false);
    VelToolBar::setToolBarsEditable(false);
    removeConfigFiles();
}
}

#endif
