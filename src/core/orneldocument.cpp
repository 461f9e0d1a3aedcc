/*
 * Turns a component and file name into a path under the user's data folder, the system data
 * folders or the compiled-in resources, and reads, picks and rewrites the XML found there. Lookups
 * share relativeDocumentPath(), whose empty result stands for a refused name and ends the
 * operation. The central step is findMostRecentXMLFile(): it compares version numbers across the
 * candidates and, when the user's copy is older, carries that copy's action settings and toolbars
 * into the newer document. The last functions work on a parsed document in memory. Apart from the
 * one-time resource registration no state is kept, so each call looks at the disk again.
 */
#include "orneldocument_p.h"

#include "ornel_debug_p.h"
#include "ornel_paths_p.h"
#include "ornelupcalls_p.h"
#include "velconfiggroup.h"
#include "veldocumenttext_p.h"
#include "velsharedconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initOrnelResources()
{
    // The macro refers to a symbol generated for the resource file, which has to be looked up in
    // the global namespace. ensureResourcesRegistered() calls this function from inside one.
    Q_INIT_RESOURCE(ornel_resources);
    Q_INIT_RESOURCE(ornel_icon_theme);
}

namespace
{
QString componentOrApplication(const QString &componentName)
{
    return componentName.isEmpty() ? QCoreApplication::applicationName() : componentName;
}

QString writableDataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Empty when the component or file name would lead out of the documents'
// folders (a ".." step, a NUL): such a name is refused with a warning.
QString relativeDocumentPath(const QString &component, const QString &file)
{
    // An empty component puts the file straight into the shared folder; otherwise the component is
    // checked first and the file is then checked against the resulting folder. If the first check
    // refuses, the second is not tried.
    const QString folder = component.isEmpty()
        ? QStringLiteral("ornel5/")
        : HalvoPrivate::pathInside(QStringLiteral("ornel5"), component, "component name");
    return folder.isEmpty() ? QString() : HalvoPrivate::pathInside(folder, file, "GUI description file name");
}

bool isUserCopy(const QString &path)
{
    // The added slash keeps neighbouring folders apart: with a data location of /home/u/share, the
    // path /home/u/share-old/a.rc does not match, while /home/u/share/a.rc does.
    return path.startsWith(writableDataLocation() + QLatin1Char('/'));
}

// A copy of the user's that does not parse would shadow the installed
// document with nothing, and be written back from whatever part of it Qt
// read. It is kept aside instead.
void keepDamagedCopyAside(const QString &path, const QString &message)
{
    const QString aside = HalvoPrivate::keepAside(path);
    if (aside.isEmpty()) {
        qCWarning(ORNEL_LOG) << "GUI description" << path << "does not parse (" << message
                             << ") and could not be kept aside; it is not used";
    } else {
        qCWarning(ORNEL_LOG) << "GUI description" << path << "does not parse (" << message << "); kept it as" << aside
                             << "and use the installed document";
    }
}

bool isVersionDigit(QChar c)
{
    const int low = c.unicode() & 0xFF;
    return low >= '0' && low <= '9';
}

// What a user's copy holds beyond the installed document: attributes set on actions, and whole
// toolbars. extractLocalChanges() fills it and migrate() lays it over a newer document.
struct LocalChanges {
    // action name -> attribute name -> value, both in ascending order
    QMap<QString, QMap<QString, QString>> actionProperties;
    QList<QDomElement> toolBars;
    // keeps the tool bar elements alive
    QDomDocument doc;

    bool isEmpty() const
    {
        return actionProperties.isEmpty() && toolBars.isEmpty();
    }
};

// Only the action entries and the toolbars directly under the root are taken; everything else in
// the user's copy is left behind on migration. Empty text gives a null root, so both loops do
// nothing and the result is empty.
LocalChanges extractLocalChanges(const QString &text)
{
    LocalChanges changes;
    HalvoPrivate::parseDocument(text, &changes.doc);
    const QDomElement root = changes.doc.documentElement();

    const QDomElement properties = root.firstChildElement(QStringLiteral("ActionProperties"));
    for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (!HalvoPrivate::equalsIgnoringCase(e.tagName(), QLatin1String("action"))) {
            continue;
        }
        const QString name = e.attribute(QStringLiteral("name"));
        if (name.isEmpty()) {
            continue;
        }
        // The lookup creates the entry, so an action with no attribute besides its name still
        // counts as a change. When a name occurs twice, the attributes are merged and the later
        // value wins.
        QMap<QString, QString> &attributes = changes.actionProperties[name];
        const QDomNamedNodeMap attrs = e.attributes();
        for (int i = 0; i < attrs.count(); ++i) {
            const QDomAttr attr = attrs.item(i).toAttr();
            // The name is already the key of the outer map, and migrate() sets it from there.
            if (attr.name() != QLatin1String("name")) {
                attributes.insert(attr.name(), attr.value());
            }
        }
    }

    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (HalvoPrivate::equalsIgnoringCase(e.tagName(), QLatin1String("ToolBar"))) {
            changes.toolBars.append(e);
        }
    }
    return changes;
}

// An empty result when the installed text does not parse.
QString migrate(const QString &installedText, const LocalChanges &changes)
{
    QDomDocument doc;
    if (!HalvoPrivate::parseDocument(installedText, &doc)) {
        return QString();
    }
    QDomElement root = doc.documentElement();

    QDomElement properties = root.firstChildElement(QStringLiteral("ActionProperties"));
    if (properties.isNull()) {
        properties = doc.createElement(QStringLiteral("ActionProperties"));
        root.appendChild(properties);
    }
    // Installed entries for actions the user has changed are dropped whole rather than merged, so
    // an attribute that only the installed entry had is gone afterwards. Entries for other actions
    // stay.
    for (QDomElement e = properties.firstChildElement(); !e.isNull();) {
        // The sibling is fetched before the removal, because a removed element no longer leads to
        // the rest of the list.
        const QDomElement next = e.nextSiblingElement();
        if (changes.actionProperties.contains(e.attribute(QStringLiteral("name")))) {
            properties.removeChild(e);
        }
        e = next;
    }
    for (auto it = changes.actionProperties.cbegin(); it != changes.actionProperties.cend(); ++it) {
        QDomElement action = doc.createElement(QStringLiteral("Action"));
        action.setAttribute(QStringLiteral("name"), it.key());
        for (auto attr = it.value().cbegin(); attr != it.value().cend(); ++attr) {
            action.setAttribute(attr.key(), attr.value());
        }
        properties.appendChild(action);
    }

    if (!changes.toolBars.isEmpty()) {
        QStringList names;
        for (const QDomElement &toolBar : changes.toolBars) {
            // A toolbar without a name is recorded as an empty name, and so replaces installed
            // toolbars that have no name either.
            names.append(toolBar.attribute(QStringLiteral("name")));
        }
        for (QDomElement e = root.firstChildElement(); !e.isNull();) {
            const QDomElement next = e.nextSiblingElement();
            if (HalvoPrivate::equalsIgnoringCase(e.tagName(), QLatin1String("ToolBar"))
                && names.contains(e.attribute(QStringLiteral("name")))) {
                root.removeChild(e);
            }
            e = next;
        }
        for (const QDomElement &toolBar : changes.toolBars) {
            // The toolbar belongs to the document inside changes, so a deep copy owned by the new
            // document is needed before it can be inserted.
            const QDomNode imported = doc.importNode(toolBar, true);
            // Toolbars go behind the menu bar, or behind the first element when there is no menu
            // bar; an empty root simply gets them appended.
            QDomElement anchor = root.firstChildElement(QStringLiteral("MenuBar"));
            if (anchor.isNull()) {
                anchor = root.firstChildElement();
            }
            if (anchor.isNull()) {
                root.appendChild(imported);
            } else {
                root.insertAfter(imported, anchor);
            }
        }
    }
    return doc.toString(1);
}

} // namespace

namespace HalvoPrivate
{
void ensureResourcesRegistered()
{
    // The initialiser of a function-local static runs once, even with several threads calling, so
    // later calls cost next to nothing.
    static const bool registered = [] {
        initOrnelResources();
        return true;
    }();
    Q_UNUSED(registered)
}

// A relative name is looked for in the data folders, the user's own first, and then in the
// resources; an absolute or ":/" path is used as it is. Failure gives an empty string, which
// callers cannot tell from an empty file.
QString readDocumentFile(const QString &filename, const QString &componentName)
{
    const QString component = componentOrApplication(componentName);
    QString path;
    if (!filename.isEmpty()) {
        if (HalvoPrivate::isRelativeDocumentPath(filename)) {
            const QString relative = relativeDocumentPath(component, filename);
            if (!relative.isEmpty()) {
                path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
                if (path.isEmpty()) {
                    // The resource path is set without checking that it exists; a missing one
                    // fails at the open below and is reported there.
                    path = QLatin1String(":/") + relative;
                }
            }
        } else {
            path = filename;
        }
    }

    QFile file(path);
    if (path.isEmpty() || QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        qCCritical(ORNEL_LOG) << "No such XML file" << filename;
        return QString();
    }

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    // The conversion happens while the string is built, so the error state means something only
    // after that. Bad bytes lead to a warning, and the decoded text is still returned.
    if (decoder.hasError()) {
        qCWarning(ORNEL_LOG) << "XML file" << path << "is not valid UTF-8";
    }
    return text;
}

bool saveDocumentFile(const QDomDocument &doc, const QString &filename, const QString &componentName)
{
    const QString component = componentOrApplication(componentName);
    QString path = filename;
    if (!filename.isEmpty() && HalvoPrivate::isRelativeDocumentPath(filename)) {
        const QString relative = relativeDocumentPath(component, filename);
        // Saving goes only to the user's data folder, even when the document was read from a
        // system folder or a resource. A refused name leaves the path empty, which ends in the
        // failure branch below.
        path = relative.isEmpty() ? QString() : writableDataLocation() + QLatin1Char('/') + relative;
    }

    // Resources are read-only; without this check the path would be taken
    // as a relative file name.
    const bool resource = path.startsWith(QLatin1Char(':'));
    if (!path.isEmpty() && !resource) {
        // On a first save the component's folder may not exist yet, and the file could not be
        // created without it.
        QDir().mkpath(QFileInfo(path).absolutePath());
    }

    if (path.isEmpty() || resource || !writeTextFile(path, doc.toString(1))) {
        qCCritical(ORNEL_LOG) << "Could not write to" << filename;
        return false;
    }
    qCDebug(ORNEL_LOG) << "Saved the GUI description" << path;
    return true;
}

// Scans the raw text instead of parsing it, so a version can be found even in a document that does
// not parse. In <?xml version="1.0"?><gui version="12"> the search for "gui" starts after the
// first angle bracket and passes the XML declaration, so the result is "12". Without a usable
// number the result is empty.
QString findVersionNumber(const QString &text)
{
    qsizetype pos = text.indexOf(QLatin1Char('<'));
    if (pos < 0) {
        return QString();
    }
    pos = text.indexOf(QLatin1String("gui"), pos + 1, Qt::CaseInsensitive);
    if (pos < 0) {
        return QString();
    }
    qsizetype from = pos + 3;
    const qsizetype length = text.size();

    while (true) {
        pos = text.indexOf(QLatin1String("version"), from, Qt::CaseInsensitive);
        if (pos < 0) {
            return QString();
        }
        pos += 7;
        while (pos < length && text.at(pos).isSpace()) {
            ++pos;
        }
        if (pos >= length || text.at(pos) != QLatin1Char('=')) {
            return QString();
        }
        ++pos;
        while (pos < length && text.at(pos).isSpace()) {
            ++pos;
        }
        const qsizetype valueStart = pos + 1; // past the opening quote
        const qsizetype quote = text.indexOf(QLatin1Char('"'), valueStart);
        // An empty value has to be excluded here, since all_of also holds for no characters at
        // all. The same test covers a missing closing quote, where the index is -1.
        if (quote > valueStart) {
            const QString value = text.mid(valueStart, quote - valueStart);
            if (std::all_of(value.cbegin(), value.cend(), isVersionDigit)) {
                return value;
            }
        }
        // A value such as "1.0" fails the digit test, and the search goes on from inside it to the
        // next "version".
        from = valueStart + 1;
    }
}

// Returns the path of the document to use and puts its text into doc. The user's copy, if there is
// one, must come first in files, because only the first entry is tested for it. The call can
// change the disk: it may set that copy aside, rename it or rewrite it.
QString findMostRecentXMLFile(const QStringList &files, QString &doc)
{
    if (files.isEmpty()) {
        doc.clear();
        return QString();
    }
    // A single installed document has no rival, so neither its version nor its syntax is looked
    // at.
    if (files.size() == 1 && !isUserCopy(files.first())) {
        doc = readDocumentFile(files.first(), QString());
        return files.first();
    }

    QStringList candidates = files;
    QStringList texts;
    texts.reserve(files.size());
    for (const QString &file : files) {
        texts.append(readDocumentFile(file, QString()));
    }
    // The user's copy is the one that may be written back, so it has to parse.
    if (isUserCopy(candidates.first())) {
        QDomDocument parsed;
        QString message;
        // Empty text means an unreadable or empty file with no content worth keeping, so it stays
        // in the list and simply has no version.
        if (!texts.first().isEmpty() && !parseDocument(texts.first(), &parsed, &message)) {
            keepDamagedCopyAside(candidates.first(), message);
            candidates.removeFirst();
            // Both lists are indexed together below, so an entry has to leave both.
            texts.removeFirst();
            if (candidates.isEmpty()) {
                doc.clear();
                return QString();
            }
        }
    }

    qsizetype best = -1;
    uint bestVersion = 0;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        bool ok = false;
        // The conversion fails for a missing version and for one too large for uint, and such a
        // file is passed over; so is version 0. On a tie the earlier file stays: versions 3, 5, 5
        // give index 1.
        const uint version = findVersionNumber(texts.at(i)).toUInt(&ok);
        if (ok && version > bestVersion) {
            best = i;
            bestVersion = version;
        }
    }

    // With no usable version anywhere, the order of the list decides, which favours the user's
    // copy.
    if (best < 0) {
        doc = texts.first();
        return candidates.first();
    }
    // Nothing needs migrating when the user's copy is itself the newest, or when the list holds
    // installed documents only.
    if (best == 0 || !isUserCopy(candidates.first())) {
        doc = texts.at(best);
        return candidates.at(best);
    }

    // The first file is the user's copy, older than the installed one.
    const QString &localFile = candidates.first();
    const LocalChanges changes = extractLocalChanges(texts.first());
    if (changes.isEmpty()) {
        qCDebug(ORNEL_LOG) << "The user's copy" << localFile << "holds no changes and is older than"
                           << candidates.at(best) << "; it is kept aside as .backup";
        QFile::rename(localFile, localFile + QLatin1String(".backup"));
        doc = texts.at(best);
        return candidates.at(best);
    }

    const QString migrated = migrate(texts.at(best), changes);
    if (migrated.isEmpty()) {
        // Nothing to carry the user's changes into: their copy stays whole
        // for a repaired document, and the broken one is reported on loading.
        doc = texts.at(best);
        return candidates.at(best);
    }
    doc = migrated;
    qCDebug(ORNEL_LOG) << "The user's changes in" << localFile << "move into version" << bestVersion << "of"
                       << candidates.at(best);
    // The merged text has the installed version number, so on the next call the user's copy ties
    // with the installed document and wins as the earlier one.
    writeTextFile(localFile, doc);
    return localFile;
}

QStringList installedDocuments(const QString &componentName, const QString &file)
{
    if (file.isEmpty()) {
        return QStringList();
    }
    const QString relative = relativeDocumentPath(componentOrApplication(componentName), file);
    if (relative.isEmpty()) {
        return QStringList();
    }
    // The results come in order of precedence with the writable folder first, which is what
    // findMostRecentXMLFile() relies on to recognise the user's copy.
    QStringList candidates = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, relative);
    const QString resource = QLatin1String(":/") + relative;
    if (QFile::exists(resource)) {
        candidates.append(resource);
    }
    return candidates;
}

QStringList documentCandidates(const QString &componentName, const QString &file)
{
    // An absolute path is passed on without checking that it exists; reading it reports the
    // failure.
    return isRelativeDocumentPath(file) ? installedDocuments(componentName, file) : QStringList{file};
}

bool readDocumentForChange(const QStringList &candidates, const QString &localFile, QDomDocument *doc)
{
    for (const QString &candidate : candidates) {
        const QString text = readDocumentFile(candidate, QString());
        QString message;
        // A failed parse leaves a partial tree behind.
        QDomDocument parsed;
        if (parseDocument(text, &parsed, &message)) {
            *doc = parsed;
            return true;
        }
        // Only a copy of the user's is moved away. An installed document that does not parse is
        // skipped and left in place, and empty text leaves nothing to keep.
        if (!text.isEmpty() && (candidate == localFile || isUserCopy(candidate))) {
            keepDamagedCopyAside(candidate, message);
        }
    }
    return false;
}

QStringList documentSearchPaths(const QString &componentName, const QString &file)
{
    const QString relative = relativeDocumentPath(componentOrApplication(componentName), file);
    if (relative.isEmpty()) {
        return QStringList();
    }
    QStringList paths;
    const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &dir : dirs) {
        paths.append(dir + QLatin1Char('/') + relative);
    }
    paths.append(QLatin1String(":/") + relative);
    return paths;
}

QString documentResourcePrefix(const QString &componentName)
{
    return QLatin1String("/ornel5/") + componentOrApplication(componentName);
}

QString localDocumentPath(const QString &componentName, const QString &file)
{
    if (file.isEmpty() || !HalvoPrivate::isRelativeDocumentPath(file)) {
        return QString();
    }
    const QString relative = relativeDocumentPath(componentOrApplication(componentName), file);
    return relative.isEmpty() ? QString() : writableDataLocation() + QLatin1Char('/') + relative;
}

QString standardsXmlFileLocation()
{
    const QString resource = QStringLiteral(":/ornel5/ui_standards.rc");
    // In test mode the result must not depend on configuration files that happen to be on the
    // machine.
    if (QStandardPaths::isTestModeEnabled()) {
        return resource;
    }
    const QString path = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                QStringLiteral("ornel5/ui_standards.rc"));
    return path.isEmpty() ? resource : path;
}

void fillTranslationDomains(QDomDocument &doc, const QStringList &captionTags)
{
    const QString domain = QString::fromUtf8(documentTranslationDomain(doc.documentElement()));
    if (domain.isEmpty()) {
        return;
    }
    const QString attribute = QStringLiteral("translationDomain");
    // One walk over the tree: a live node list would be rebuilt after each
    // setAttribute, which made this quadratic in the document's size.
    QDomNode node = doc.firstChild();
    // Goes depth first: to the first child, else to the next sibling, else up until an ancestor
    // has a sibling. For a root holding A and C, with B inside A, the order is root, A, B, C.
    while (!node.isNull()) {
        if (node.isElement()) {
            QDomElement e = node.toElement();
            // A domain set on the element itself takes precedence. Tag names are compared with
            // their case here, unlike in the toolbar and ActionProperties lookups.
            if (captionTags.contains(e.tagName()) && !e.hasAttribute(attribute)) {
                e.setAttribute(attribute, domain);
            }
        }
        QDomNode next = node.firstChild();
        while (next.isNull() && !node.isNull()) {
            next = node.nextSibling();
            if (next.isNull()) {
                node = node.parentNode();
                if (node == doc) {
                    // Back at the document the walk is over; clearing the node ends the inner loop
                    // with next still null, which then ends the outer one.
                    node.clear();
                }
            }
        }
        node = next;
    }
}

QDomElement actionPropertiesElement(const QDomDocument &doc, const QString &scheme)
{
    const QDomElement root = doc.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // An element without a scheme attribute belongs to "Default", so a plain ActionProperties
        // element matches that scheme and no other.
        if (equalsIgnoringCase(e.tagName(), QLatin1String("ActionProperties"))
            && e.attribute(QStringLiteral("scheme"), QStringLiteral("Default")) == scheme) {
            return e;
        }
    }
    return QDomElement();
}

QDomElement actionPropertiesElement(QDomDocument &doc, bool create)
{
    const QString scheme = VelShortcutSchemes::currentShortcutSchemeName();
    const QDomElement existing = actionPropertiesElement(doc, scheme);
    if (!existing.isNull() || !create) {
        return existing;
    }
    // The document needs a root element here, since appending to a null element attaches nothing.
    QDomElement root = doc.documentElement();
    QDomElement properties = doc.createElement(QStringLiteral("ActionProperties"));
    // The scheme is written out even when it is "Default", so the next lookup finds this element
    // instead of adding another.
    properties.setAttribute(QStringLiteral("scheme"), scheme);
    root.appendChild(properties);
    return properties;
}
}
