// A user's local copy of an rc document against a newer installed one:
// choosing, migrating shortcuts and toolbars, keeping damaged copies aside.
// Input: the local copy. Whatever is written in its place must parse.

#include "fuzzsupport.h"

#include "ornelclient.h"
#include "orneldocument_p.h"

#include <QDomDocument>

namespace
{
// Offers the migration something of each kind: menus with a merge point and an action list, two
// toolbars, a shortcut and a state. The version is above the signed 32-bit maximum of 2147483647
// but still fits in 32 unsigned bits.
const char s_installed[] = R"(<!DOCTYPE gui SYSTEM "brelgui.dtd">
<gui name="fuzz" version="4000000000" translationDomain="fuzz">
 <MenuBar>
  <Menu name="file"><text>&amp;File</text><Action name="file_new"/><Merge/><Action name="file_quit"/></Menu>
  <Menu name="edit"><text>&amp;Edit</text><ActionList name="edit_list"/><Action name="edit_undo"/></Menu>
 </MenuBar>
 <ToolBar name="mainToolBar"><text>Main Toolbar</text><Action name="file_new"/></ToolBar>
 <ToolBar name="extra" iconSize="22"><text>Extra</text><Action name="edit_undo"/></ToolBar>
 <ActionProperties scheme="Default">
  <Action name="file_new" shortcut="Ctrl+N"/>
 </ActionProperties>
 <State name="busy"><disable><Action name="file_quit"/></disable></State>
</gui>
)";

// Ends in the same "ornel5/fuzz/fuzzui.rc" as the installed copy; the folder and file name are
// also those given to installedDocuments() and the client below.
QString localPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/ornel5/fuzz/fuzzui.rc");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::initialize("fuzz_migration");
    // Written once for the whole run: the clean-up after an input touches only the local copy's
    // folder.
    FuzzSupport::writeFile(FuzzSupport::home() + QStringLiteral("/system/ornel5/fuzz/fuzzui.rc"), s_installed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 128 * 1024) {
        return 0;
    }
    const QByteArray input = FuzzSupport::bytes(data, size);
    const QString local = localPath();
    FuzzSupport::writeFile(local, input);

    const QStringList candidates =
        HalvoPrivate::installedDocuments(QStringLiteral("fuzz"), QStringLiteral("fuzzui.rc"));
    QString text;
    const QString chosen = HalvoPrivate::findMostRecentXMLFile(candidates, text);
    if (!chosen.isEmpty() && QFile::exists(local)) {
        const QByteArray now = FuzzSupport::readFile(local);
        QDomDocument written;
        // A local copy left untouched may hold anything, so only one that differs from the input
        // has to parse. If the file is gone, there is nothing to check.
        if (now != input && !HalvoPrivate::parseDocument(QString::fromUtf8(now), &written)) {
            FuzzSupport::fail("a migrated local copy does not parse");
        }
    }
    {
        // Loads the same document through the client, from the local copy as the steps above left
        // it.
        OrnelClient client;
        client.setComponentName(QStringLiteral("fuzz"), QStringLiteral("Fuzz"));
        client.setXMLFile(QStringLiteral("fuzzui.rc"));
    }
    const QDir folder = QFileInfo(local).absoluteDir();
    // Takes everything in the folder, hidden files too, so that copies kept aside don't reach the
    // next input.
    const QStringList leftovers = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers) {
        QFile::remove(folder.filePath(name));
    }
    return 0;
}
