// Configuration files: whatever the file holds, reading it never crashes,
// and a write that reports success keeps every entry that was read (a file
// the store judged damaged is kept aside whole instead).

#include "fuzzsupport.h"

#include "velconfig.h"
#include "velconfiggroup.h"

#include <QMap>
#include <QPoint>
#include <QSize>

namespace
{
using Snapshot = QMap<QString, QString>;

void collect(const VelConfigGroup &group, const QString &path, int depth, Snapshot &into)
{
    const QStringList keys = group.keyList();
    for (const QString &key : keys) {
        into.insert(path + QLatin1String(" :: ") + key, group.readEntry(key, QString()));
        // The typed readers parse what people write by hand.
        (void)group.readEntry(key, 0);
        (void)group.readEntry(key, false);
        (void)group.readEntry(key, QSize());
        (void)group.readEntry(key, QPoint());
        (void)group.readEntry(key, QList<int>());
        (void)group.readEntry(key, QStringList());
        (void)group.readEntry(key, QByteArray());
    }
    if (depth > 8) {
        return;
    }
    const QStringList groups = group.groupList();
    for (const QString &name : groups) {
        collect(group.group(name), path + QLatin1Char('/') + name, depth + 1, into);
    }
}

Snapshot snapshot(const VelConfig &config)
{
    Snapshot result;
    const QStringList groups = config.groupList();
    for (const QString &name : groups) {
        collect(config.group(name), name, 0, result);
    }
    return result;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::initialize("fuzz_config");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024) {
        return 0;
    }
    // A new name each time: QSettings answers a file it has seen with the
    // same size and time stamp from its cache.
    static int run = 0;
    const QString folder = FuzzSupport::home() + QStringLiteral("/config");
    const QString path = folder + QStringLiteral("/fuzz%1rc").arg(++run);
    FuzzSupport::writeFile(path, FuzzSupport::bytes(data, size));

    Snapshot before;
    bool synced = false;
    {
        VelConfig config(path, VelConfig::SimpleConfig);
        before = snapshot(config);
        VelConfigGroup group = config.group(QStringLiteral("Fuzz written"));
        group.writeEntry("text", QStringLiteral("value, \"quoted\"; =[x]"));
        group.writeEntry("number", 42);
        synced = config.sync();
    }
    const bool keptAside = QFile::exists(path + QStringLiteral(".corrupt"));
    if (synced && !keptAside) {
        const VelConfig reread(path, VelConfig::SimpleConfig);
        const Snapshot after = snapshot(reread);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key()) || after.value(it.key()) != it.value()) {
                std::fprintf(stderr, "entry %s: %s before, %s after\n", qPrintable(it.key()), qPrintable(it.value()),
                             after.contains(it.key()) ? qPrintable(after.value(it.key())) : "(none)");
                FuzzSupport::fail("an entry read before a successful write is gone or changed");
            }
        }
        if (reread.group(QStringLiteral("Fuzz written")).readEntry("number", 0) != 42) {
            FuzzSupport::fail("the written entry did not reach the file");
        }
    }
    QDir(folder).removeRecursively();
    return 0;
}
