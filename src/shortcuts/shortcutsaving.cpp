#include "shortcutsaving_p.h"

#include "ornelclient.h"
#include "unsavedfiles_p.h"
#include "velactioncollection.h"
#include "velconfig.h"
#include "vellocalizedstring.h"
#include "velsharedconfig.h"

#include <QStandardPaths>

namespace HalvoPrivate
{
// The outermost open report; saving happens in the GUI thread only.
static ShortcutSaveReport *s_openReport = nullptr;

// Where writeSettings() puts the collection's shortcuts: the client's local
// copy of its document, else the configuration file.
static QString placeOf(const VelActionCollection *collection)
{
    const OrnelClient *client = collection->parentGUIClient();
    QString path;
    if (client && !client->xmlFile().isEmpty() && !client->localXMLFile().isEmpty()) {
        path = client->localXMLFile();
    } else if (collection->configIsGlobal()) {
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
            + VelConfig::globalsConfigName();
    } else {
        path = VelSharedConfig::openConfig()->filePath();
    }
    return path;
}

// Several collections may share a place, and one action may save a collection twice.
static void appendOnce(QStringList &places, const QString &place)
{
    if (!places.contains(place)) {
        places << place;
    }
}

bool writeShortcuts(const QList<VelActionCollection *> &collections)
{
    bool written = true;
    for (const VelActionCollection *collection : collections) {
        if (!collection->writeSettings()) {
            written = false;
            if (s_openReport) {
                appendOnce(s_openReport->m_unsaved, placeOf(collection));
            }
        }
    }
    return written;
}

bool saveShortcuts(const QList<VelActionCollection *> &collections, QWidget *parent)
{
    const ShortcutSaveReport report(parent);
    return writeShortcuts(collections);
}

ShortcutSaveReport::ShortcutSaveReport(QWidget *parent)
    : m_parent(parent)
    , m_outermost(!s_openReport)
{
    if (m_outermost) {
        s_openReport = this;
    }
}

ShortcutSaveReport::~ShortcutSaveReport()
{
    if (!m_outermost) {
        return;
    }
    // Closed before the box shows: a save made while it is open is told on its own.
    s_openReport = nullptr;
    tellUnsavedFiles(m_parent,
                     veli18ndc("ornel6", "@info",
                               "The shortcuts could not be saved to %1. "
                               "They stay in effect until the application quits."),
                     m_unsaved);
}
}
