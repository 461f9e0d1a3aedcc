/*
 * Turns shortcut scheme names into file paths, and reads and writes the XML files found there, one
 * per component and scheme. A scheme name has to pass schemeNameError() before it becomes part of
 * a path; a refused one yields an empty path or false. Lookups search all generic data folders,
 * while saving goes to the user's writable one. saveShortcutScheme() groups the collections by
 * component, builds a document for each and hands it to writeShortcutSchemeFile().
 */
#include "velshortcutschemes_p.h"

#include "ornel_debug_p.h"
#include "ornel_files_p.h"
#include "ornel_paths_p.h"
#include "ornel_xml_p.h"
#include "ornelclient.h"
#include "velactioncollection.h"
#include "velconfiggroup.h"
#include "vellocalizedstring.h"
#include "velsharedconfig.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QStandardPaths>

namespace VelShortcutSchemes
{

// The scheme name is the whole file name, with no extension added: "editor" and "Emacs" give
// "editor/shortcuts/Emacs".
static QString relativeSchemePath(const QString &componentName, const QString &schemeName)
{
    return componentName + QLatin1String("/shortcuts/") + schemeName;
}

QString schemeNameError(const QString &schemeName)
{
    // Trimming serves the empty test and the message. The checks below look at the name as given,
    // so " Emacs " passes and keeps its spaces in the file name.
    const QString trimmed = schemeName.trimmed();
    if (trimmed.isEmpty()) {
        return veli18ndc("ornel6", "@info", "Please give the scheme a name.").toString();
    }
    // Format characters are invisible, such as a zero-width joiner; with them two different
    // schemes could look the same in a list.
    const bool control = std::any_of(schemeName.cbegin(), schemeName.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
    // These tests keep the name a single path part below the shortcuts folder. ".." is refused
    // anywhere in it: "v1.2" passes, "v1..2" does not.
    if (control || schemeName.contains(QLatin1Char('/')) || schemeName.contains(QLatin1Char('\\'))
        || schemeName.contains(QLatin1String("..")) || schemeName.startsWith(QLatin1Char('.'))) {
        return veli18ndc("ornel6", "@info",
                         "The name \"%1\" cannot be used for a scheme: a scheme name must not start with a dot, "
                         "nor hold \"/\", \"\\\", \"..\" or control characters.")
            .subs(trimmed)
            .toString();
    }
    return QString();
}

static bool isUsableName(const QString &schemeName)
{
    if (schemeNameError(schemeName).isEmpty()) {
        return true;
    }
    qCWarning(ORNEL_LOG) << "Refusing shortcut scheme name" << schemeName;
    return false;
}

QString currentShortcutSchemeName()
{
    // The stored name is returned unchecked; the path functions below check it when it is used.
    return VelSharedConfig::openConfig()
        ->group(QStringLiteral("Shortcut Schemes"))
        .readEntry("Current Scheme", QStringLiteral("Default"));
}

QString shortcutSchemeFileName(const QString &componentName, const QString &schemeName)
{
    // The component name comes from the application or a plug-in; it must
    // not lead the lookup out of the data folders either.
    if (!isUsableName(schemeName)) {
        return QString();
    }
    // An empty component name is let through and gives a path that starts with "/shortcuts/".
    if (!componentName.isEmpty() && !HalvoPrivate::isSafePathPart(componentName)) {
        qCWarning(ORNEL_LOG) << "Refusing the component name" << componentName << "for a shortcut scheme lookup";
        return QString();
    }
    // The writable folder is searched first, so a scheme the user saved hides an installed one of
    // the same name. The result is also empty when no such file exists.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativeSchemePath(componentName, schemeName));
}

QString applicationShortcutSchemeFileName(const QString &schemeName)
{
    return shortcutSchemeFileName(QCoreApplication::applicationName(), schemeName);
}

QString shortcutSchemeFileFor(const QString &componentName, const QString &schemeName)
{
    // The application's scheme stands in whenever the component yields no path, whether its file
    // is missing or its name was refused.
    const QString own = shortcutSchemeFileName(componentName, schemeName);
    return own.isEmpty() ? applicationShortcutSchemeFileName(schemeName) : own;
}

// If the file cannot be opened, the document keeps what it held; if the text does not parse or has
// no root element, the document is emptied.
bool readShortcutSchemeFile(const QString &path, QDomDocument *document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(ORNEL_LOG) << "Cannot read shortcut scheme file" << path << "-" << file.errorString();
        return false;
    }
    QString error;
    int line = 0;
    if (!HalvoPrivate::parseDocument(file.readAll(), document, &error, &line) || document->documentElement().isNull()) {
        qCWarning(ORNEL_LOG) << "Shortcut scheme file" << path << "is no XML document:" << error << "at line" << line;
        *document = QDomDocument();
        return false;
    }
    return true;
}

QString writableShortcutSchemeFileName(const QString &componentName, const QString &schemeName)
{
    if (!isUsableName(schemeName)) {
        return QString();
    }
    // This only builds the path; neither the folder nor the file needs to exist yet.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
        + relativeSchemePath(componentName, schemeName);
}

QString writableApplicationShortcutSchemeFileName(const QString &schemeName)
{
    return writableShortcutSchemeFileName(QCoreApplication::applicationName(), schemeName);
}

bool writeShortcutSchemeFile(const QString &path, const QDomDocument &document, int indent)
{
    // An empty path is what the path functions return for a refused name.
    if (path.isEmpty()) {
        return false;
    }
    // The result of mkpath() is not checked; success is judged by the write that follows.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!HalvoPrivate::writeTextFile(path, document.toString(indent))) {
        qCWarning(ORNEL_LOG) << "Couldn't write to" << path;
        return false;
    }
    return true;
}

bool saveShortcutScheme(const QList<VelActionCollection *> &collections, const QString &schemeName)
{
    // The check comes before any file is touched, since a component without shortcuts goes
    // straight to removing its file.
    if (!isUsableName(schemeName)) {
        return false;
    }
    // Several collections may belong to one component; each component gets
    // one file. Components are kept in the order they come.
    QStringList components;
    QHash<QString, QList<VelActionCollection *>> byComponent;
    for (VelActionCollection *collection : collections) {
        // The component name comes from the client, so a collection without one has no file to go
        // to and is skipped.
        const OrnelClient *client = collection ? collection->parentGUIClient() : nullptr;
        if (!client) {
            continue;
        }
        const QString component = client->componentName();
        // This test has to come before operator[] below, which creates the missing entry; after it
        // the component would never be listed.
        if (!byComponent.contains(component)) {
            components.append(component);
        }
        byComponent[component].append(collection);
    }

    for (const QString &component : std::as_const(components)) {
        qCDebug(ORNEL_LOG) << "Considering component" << component;
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("gui"));
        root.setAttribute(QStringLiteral("version"), QStringLiteral("1"));
        root.setAttribute(QStringLiteral("name"), component);
        document.appendChild(root);
        QDomElement properties = document.createElement(QStringLiteral("ActionProperties"));
        root.appendChild(properties);

        const QList<VelActionCollection *> &componentCollections = byComponent[component];
        for (VelActionCollection *collection : componentCollections) {
            const QList<QAction *> actions = collection->actions();
            qCDebug(ORNEL_LOG) << "Saving shortcut scheme for action collection with" << actions.size() << "actions";
            for (QAction *action : actions) {
                if (!action) {
                    continue;
                }
                // Portable text does not depend on the user's language, so the file reads the same
                // everywhere. Several sequences share one attribute: Ctrl+S and F2 become "Ctrl+S;
                // F2".
                const QString shortcuts = QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText);
                // An action without shortcuts gets no element, so the file says nothing about it.
                if (shortcuts.isEmpty()) {
                    continue;
                }
                QDomElement element = document.createElement(QStringLiteral("Action"));
                element.setAttribute(QStringLiteral("name"), action->objectName());
                element.setAttribute(QStringLiteral("shortcut"), shortcuts);
                properties.appendChild(element);
            }
        }

        const QString path = writableShortcutSchemeFileName(component, schemeName);
        // Removing the file keeps shortcuts from an earlier save from coming back. The result is
        // ignored, as there may be no file.
        if (!properties.hasChildNodes()) {
            QFile::remove(path);
            continue;
        }
        qCDebug(ORNEL_LOG) << "saving to" << path;
        // The first failure ends the save without undoing anything: if the second of three
        // components fails, the first has its new file and the third is left as it was.
        if (!writeShortcutSchemeFile(path, document, 2)) {
            qCWarning(ORNEL_LOG) << "COULD NOT WRITE" << path;
            return false;
        }
    }
    return true;
}
}
