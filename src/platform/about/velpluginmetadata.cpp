#include "velpluginmetadata.h"

#include "ornel_debug_p.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QPluginLoader>
#include <QSharedData>

/*!
    \class VelPluginMetaData
    \inmodule Ornel
    \brief What a plug-in tells about itself: name, version, licence, people.

    The data is the JSON object Qt embeds in a plug-in built with
    \c Q_PLUGIN_METADATA(IID ... FILE "plugin.json"), or, for a plug-in that
    embeds none, the JSON file of the same base name beside it (\c foo.so
    and \c foo.json). The plug-in is never loaded to read it. The object's
    fields sit under the key "VelPlugin":

    \code
    { "VelPlugin": {
        "Id": "spellcheck", "Name": "Spell Checker", "Name[de]":
   "Rechtschreibprüfung", "Description": "...", "Icon": "tools-check-spelling",
   "Version": "1.0", "License": "LGPL-2.1-or-later", "Copyright": "(c) 2026
   ...", "Website": "https://...", "BugReportUrl": "https://...", "Authors": [ {
   "Name": "...", "Task": "...", "Email": "...", "Website": "...", "AvatarUrl":
   "..." } ], "OtherContributors": [ ... ], "Translators": [ ... ] } } \endcode

    Texts may carry translations under "Key[language]"; the first of the
    user's interface languages that has one wins. Without an "Id" the
    plug-in's file base name is its id.

    \sa VelAboutPluginDialog
*/

/*!
    \fn void VelPluginMetaData::swap(VelPluginMetaData &other)

    Swaps this metadata with \a other; this is very fast and never fails.
*/

/*!
    \fn bool VelPluginMetaData::operator!=(const VelPluginMetaData &other) const

    Returns whether this metadata differs from \a other.

    \sa operator==()
*/

class VelPluginMetaDataPrivate : public QSharedData
{
public:
    QJsonObject raw;
    QString fileName;

    QJsonObject fields() const { return raw.value(QLatin1String("VelPlugin")).toObject(); }
    QString text(const char *key) const;
    QList<VelAboutPerson> people(const char *key) const;
};

namespace
{
// Qt puts what Q_PLUGIN_METADATA's file holds under "MetaData".
QJsonObject embeddedMetaData(const QPluginLoader &loader)
{
    return loader.metaData().value(QLatin1String("MetaData")).toObject();
}

QString jsonFileBeside(const QString &pluginFile)
{
    const QFileInfo info(pluginFile);
    // "libfoo.so.1" and "foo.dll" both look for foo's JSON by its first base
    // name.
    return info.absolutePath() + u'/' + info.baseName() + QLatin1String(".json");
}

QJsonObject readJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QJsonObject();
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(ORNEL_LOG) << "The plug-in metadata in" << path << "is no JSON object:" << error.errorString();
        return QJsonObject();
    }
    return document.object();
}
} // namespace

QString VelPluginMetaDataPrivate::text(const char *key) const
{
    const QJsonObject object = fields();
    const QString plainKey = QString::fromLatin1(key);
    const QStringList languages = QLocale().uiLanguages();
    for (QString language : languages) {
        language.replace(u'-', u'_');
        for (const QString &code : {language, language.section(u'_', 0, 0)}) {
            const QJsonValue value = object.value(plainKey + u'[' + code + u']');
            if (value.isString()) {
                return value.toString();
            }
        }
    }
    return object.value(plainKey).toString();
}

QList<VelAboutPerson> VelPluginMetaDataPrivate::people(const char *key) const
{
    QList<VelAboutPerson> result;
    const QJsonValue value = fields().value(QLatin1String(key));
    // One person may stand alone instead of in a list.
    const QJsonArray list = value.isObject() ? QJsonArray{value} : value.toArray();
    for (const QJsonValue &entry : list) {
        const QJsonObject person = entry.toObject();
        const QString name = person.value(QLatin1String("Name")).toString();
        if (name.isEmpty()) {
            continue;
        }
        result.append(VelAboutPerson(name, person.value(QLatin1String("Task")).toString(),
                                     person.value(QLatin1String("Email")).toString(),
                                     person.value(QLatin1String("Website")).toString(),
                                     QUrl(person.value(QLatin1String("AvatarUrl")).toString())));
    }
    return result;
}

/*!
    Constructs invalid metadata.
*/
VelPluginMetaData::VelPluginMetaData()
    : d(new VelPluginMetaDataPrivate)
{
}

/*!
    Reads the metadata of the plug-in \a loader names, without loading it.
*/
VelPluginMetaData::VelPluginMetaData(const QPluginLoader &loader)
    : d(new VelPluginMetaDataPrivate)
{
    d->fileName = loader.fileName();
    d->raw = embeddedMetaData(loader);
    if (d->raw.isEmpty() && !d->fileName.isEmpty()) {
        d->raw = readJsonFile(jsonFileBeside(d->fileName));
    }
}

/*!
    Reads the metadata of the plug-in in \a pluginFile: what it embeds, or
    else the JSON file beside it.
*/
VelPluginMetaData::VelPluginMetaData(const QString &pluginFile)
    : VelPluginMetaData(QPluginLoader(pluginFile))
{
    if (d->fileName.isEmpty()) {
        // QPluginLoader keeps no name for a file it cannot read as a plug-in.
        d->fileName = pluginFile;
        d->raw = readJsonFile(jsonFileBeside(pluginFile));
    }
}

/*!
    Takes \a metaData as the plug-in's JSON object, for the plug-in in \a
   fileName.
*/
VelPluginMetaData::VelPluginMetaData(const QJsonObject &metaData, const QString &fileName)
    : d(new VelPluginMetaDataPrivate)
{
    d->raw = metaData;
    d->fileName = fileName;
}

/*!
    Creates a copy of \a other.
*/
VelPluginMetaData::VelPluginMetaData(const VelPluginMetaData &other) = default;

/*!
    Makes this metadata a copy of \a other.
*/
VelPluginMetaData &VelPluginMetaData::operator=(const VelPluginMetaData &other) = default;
VelPluginMetaData::~VelPluginMetaData() = default;

/*!
    Reads the metadata from the JSON file \a jsonFile alone; the plug-in is
    taken to be the file of the same base name beside it.
*/
VelPluginMetaData VelPluginMetaData::fromJsonFile(const QString &jsonFile)
{
    const QFileInfo info(jsonFile);
    return VelPluginMetaData(readJsonFile(jsonFile), info.absolutePath() + u'/' + info.completeBaseName());
}

/*!
    Returns whether the metadata has the "VelPlugin" object.
*/
bool VelPluginMetaData::isValid() const
{
    return d->raw.value(QLatin1String("VelPlugin")).isObject();
}

/*! Returns the plug-in's file name. */
QString VelPluginMetaData::fileName() const
{
    return d->fileName;
}
/*! Returns the whole JSON object the data was read from. */
QJsonObject VelPluginMetaData::rawData() const
{
    return d->raw;
}

/*!
    Returns the plug-in's id: its "Id", else its file's base name.
*/
QString VelPluginMetaData::pluginId() const
{
    const QString id = d->fields().value(QLatin1String("Id")).toString();
    return id.isEmpty() ? QFileInfo(d->fileName).baseName() : id;
}

/*! Returns the plug-in's name in the user's language when it has one. */
QString VelPluginMetaData::name() const
{
    return d->text("Name");
}
/*! Returns the plug-in's description in the user's language when it has one. */
QString VelPluginMetaData::description() const
{
    return d->text("Description");
}
/*! Returns the theme name of the plug-in's icon. */
QString VelPluginMetaData::iconName() const
{
    return d->text("Icon");
}
/*! Returns the plug-in's version. */
QString VelPluginMetaData::version() const
{
    return d->text("Version");
}
/*! Returns the licence keyword, for VelAboutLicense::byKeyword(). */
QString VelPluginMetaData::license() const
{
    return d->text("License");
}
/*! Returns the copyright statement. */
QString VelPluginMetaData::copyrightText() const
{
    return d->text("Copyright");
}
/*! Returns the plug-in's home page. */
QString VelPluginMetaData::website() const
{
    return d->text("Website");
}
/*! Returns where bugs in the plug-in are reported. */
QString VelPluginMetaData::bugReportUrl() const
{
    return d->text("BugReportUrl");
}
/*! Returns the plug-in's authors; entries without a name are left out. */
QList<VelAboutPerson> VelPluginMetaData::authors() const
{
    return d->people("Authors");
}
/*! Returns the people thanked. */
QList<VelAboutPerson> VelPluginMetaData::otherContributors() const
{
    return d->people("OtherContributors");
}
/*! Returns the plug-in's translators. */
QList<VelAboutPerson> VelPluginMetaData::translators() const
{
    return d->people("Translators");
}

/*!
    Returns whether both describe the same file with the same data.
*/
bool VelPluginMetaData::operator==(const VelPluginMetaData &other) const
{
    return d->fileName == other.d->fileName && d->raw == other.d->raw;
}
