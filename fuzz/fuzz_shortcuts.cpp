// Shortcut scheme files and ".shortcuts" export files. Input: a scheme file
// (XML) and a shortcuts file (configuration format), separated by a line
// holding "%%". The scheme is the current one while a client is plugged;
// the shortcuts file is read into the client's collection.

#include "fuzzsupport.h"

#include "ornelclient.h"
#include "ornelfactory.h"
#include "ornelwindow.h"
#include "velactioncollection.h"
#include "velconfig.h"
#include "velconfiggroup.h"
#include "velsharedconfig.h"
#include "velshortcutschemes_p.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QEvent>

namespace
{
// The scheme name matches the current scheme set at start, so the document's own shortcut for
// file_open meets the one in the scheme file.
const char s_document[] = R"(<gui name="fuzz" version="1">
 <MenuBar><Menu name="file"><text>File</text><Action name="file_new"/><Action name="file_open"/>
  <Action name="file_save"/></Menu></MenuBar>
 <ActionProperties scheme="Fuzz"><Action name="file_open" shortcut="Ctrl+Shift+O"/></ActionProperties>
</gui>)";
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::initialize("fuzz_shortcuts");
    // Set before the first client exists, and kept for the whole run.
    VelSharedConfig::openConfig()
        ->group(QStringLiteral("Shortcut Schemes"))
        .writeEntry("Current Scheme", QStringLiteral("Fuzz"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024) {
        return 0;
    }
    const QStringList inputs = FuzzSupport::parts(FuzzSupport::text(data, size), 2);
    // Asks for the file of component "fuzz" and scheme "Fuzz"; the client's component name and the
    // "Current Scheme" entry have to match these, or the input would not be the scheme in use.
    const QString scheme =
        VelShortcutSchemes::writableShortcutSchemeFileName(QStringLiteral("fuzz"), QStringLiteral("Fuzz"));
    FuzzSupport::writeFile(scheme, inputs.at(0).toUtf8());
    static int run = 0;
    // The counter gives each input a new file name, so that no cached contents of an earlier file
    // are read.
    const QString shortcuts = FuzzSupport::home() + QStringLiteral("/export/fuzz%1.shortcuts").arg(++run);
    FuzzSupport::writeFile(shortcuts, inputs.at(1).toUtf8());

    QDomDocument parsed;
    // Reads the scheme file directly first; the result isn't used, only the reading matters.
    VelShortcutSchemes::readShortcutSchemeFile(scheme, &parsed);
    {
        OrnelWindow window;
        OrnelClient client;
        client.setComponentName(QStringLiteral("fuzz"), QStringLiteral("Fuzz"));
        // Actions are made for the names found in both inputs, so that their entries have
        // something to apply to. The three names of s_document are added, and duplicates go, as an
        // input may name file_new itself.
        QStringList names = FuzzSupport::namesIn(inputs.at(0) + inputs.at(1));
        names << QStringLiteral("file_new") << QStringLiteral("file_open") << QStringLiteral("file_save");
        names.removeDuplicates();
        for (const QString &name : std::as_const(names)) {
            // All actions share one default, so the shortcuts start out in conflict.
            VelActionCollection::setDefaultShortcut(client.actionCollection()->addAction(name),
                                                    QKeySequence(QStringLiteral("Ctrl+K")));
        }
        client.setXML(QString::fromUtf8(s_document));
        window.guiFactory()->addClient(&client);
        {
            VelConfig file(shortcuts, VelConfig::SimpleConfig);
            VelConfigGroup group = file.group(QStringLiteral("Shortcuts"));
            // Read while the client is plugged into the window, so the changes reach actions
            // already in its menus.
            client.actionCollection()->readSettings(&group);
            const VelConfigGroup global = file.group(QStringLiteral("Global Shortcuts"));
            const QStringList keys = global.keyList();
            for (const QString &key : keys) {
                (void)QKeySequence::listFromString(global.readEntry(key, QString()), QKeySequence::PortableText);
            }
            file.markAsClean();
        }
        // Comes after the settings are read, so the scheme is applied again on top of changed
        // shortcuts.
        window.guiFactory()->refreshActionProperties();
        window.guiFactory()->removeClient(&client);
    }
    // No event loop runs here, so objects given to deleteLater() would pile up from input to input
    // without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(scheme);
    QDir(FuzzSupport::home() + QStringLiteral("/export")).removeRecursively();
    return 0;
}
