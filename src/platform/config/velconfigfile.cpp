// Reading and writing one configuration file.
//
// QSettings parses and formats the INI text. Writing does not let QSettings
// replace the user's file directly: a short write (disk full, quota, file
// size limit) still "succeeds" in QSaveFile and would leave a truncated file
// in place of a good one. So the merged contents go to a staging file next
// to the real one, the staging file is read back and compared with what was
// meant to be written, and only then is it renamed over the real file.
//
//   user's file --read--> merged in memory <--pending changes
//                              |
//                  QSettings writes <file>.new<pid>
//                              |
//                  read back, compare --mismatch--> remove, report failure
//                              |
//                  rename over <file> (atomic)

#include "velconfig_p.h"

#include "ornel_debug_p.h"
#include "ornel_paths_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringDecoder>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

using namespace HalvoPrivate;

bool HalvoPrivate::repairLoneSurrogates(QString &text)
{
    bool repaired = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
            repaired = true;
        }
    }
    return repaired;
}

QString HalvoPrivate::encodeConfigName(QStringView name)
{
    if (name.isEmpty())
        return QStringLiteral("%00");
    // The file holds UTF-8, where a lone surrogate has no spelling; reading
    // and writing must both find the name as it is stored.
    QString repaired = name.toString();
    repairLoneSurrogates(repaired);
    QString result;
    result.reserve(name.size());
    for (const QChar c : std::as_const(repaired)) {
        if (c == QLatin1Char('%'))
            result += QLatin1String("%25");
        else if (c == QLatin1Char('/'))
            result += QLatin1String("%2F");
        else if (c == QLatin1Char('\\'))
            result += QLatin1String("%5C");
        else
            result += c;
    }
    return result;
}

QString HalvoPrivate::decodeConfigName(QStringView encoded)
{
    if (encoded == u"%00")
        return QString();
    QString result;
    result.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == QLatin1Char('%') && i + 2 < encoded.size()) {
            const QStringView code = encoded.mid(i + 1, 2);
            if (code == u"25") {
                result += QLatin1Char('%');
                i += 2;
                continue;
            }
            if (code == u"2F") {
                result += QLatin1Char('/');
                i += 2;
                continue;
            }
            if (code == u"5C") {
                result += QLatin1Char('\\');
                i += 2;
                continue;
            }
        }
        result += encoded[i];
    }
    return result;
}

std::optional<bool> HalvoPrivate::parseConfigBool(QStringView text)
{
    const QString t = text.trimmed().toString().toLower();
    if (t == u"true" || t == u"yes" || t == u"on" || t == u"1")
        return true;
    if (t == u"false" || t == u"no" || t == u"off" || t == u"0")
        return false;
    return std::nullopt;
}

namespace
{

enum class FileState { Missing, Good, Unreadable, Damaged };

// QSettings lets a quoted value run on over line ends. Nothing it writes
// does that (it escapes line breaks), so a quote still open at the end of
// a line is damage, and the lines it would swallow must not be rewritten
// away. The scan follows QSettings' own line reading: a backslash escapes
// the next character, ';' outside quotes begins a comment.
bool hasRunawayQuote(QByteArrayView text)
{
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            if (inQuotes)
                return true;
        } else if (c == '\\') {
            ++i; // an escaped line end is a continuation, not an open quote
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';' && !inQuotes) {
            while (i + 1 < text.size() && text[i + 1] != '\n' && text[i + 1] != '\r')
                ++i;
        }
    }
    return inQuotes;
}

// QSettings reads almost anything without complaint; text that is not UTF-8,
// or holds NUL bytes, is no INI file and would be mangled by a rewrite.
FileState inspect(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return FileState::Missing;
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return FileState::Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileState::Unreadable;
    if (bytes.contains('\0'))
        return FileState::Damaged;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    Q_UNUSED(text)
    if (decoder.hasError() || hasRunawayQuote(bytes))
        return FileState::Damaged;
    // QSettings reports a format error only when it parses; an unchanged file
    // is answered from its cache. Remember what it said about this version.
    struct Version {
        qint64 size;
        QDateTime modified;
    };
    // The modification time is asked only for files known to be bad: turning
    // it into local time costs more than reading a small file.
    static QHash<QString, Version> badFiles;
    const auto known = badFiles.constFind(path);
    if (known != badFiles.cend() && known->size == info.size() && known->modified == info.lastModified())
        return FileState::Damaged;
    const QSettings settings(path, QSettings::IniFormat);
    // A key with an empty step ("[A/]", "=value") is listed by QSettings but
    // cannot be read or written under its name: a rewrite would lose it.
    const QStringList keys = settings.allKeys();
    const bool unreachable = std::any_of(keys.cbegin(), keys.cend(), [](const QString &key) {
        return key.isEmpty() || key.startsWith(QLatin1Char('/')) || key.endsWith(QLatin1Char('/'))
            || key.contains(QLatin1String("//"));
    });
    if (settings.status() == QSettings::FormatError || unreachable) {
        badFiles.insert(path, Version{info.size(), info.lastModified()});
        return FileState::Damaged;
    }
    badFiles.remove(path);
    return FileState::Good;
}

QMap<QString, ConfigFile::Entries> readAll(const QSettings &settings)
{
    QMap<QString, ConfigFile::Entries> groups;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QString() : key.left(slash);
        groups[group].insert(key.mid(slash + 1), settings.value(key));
    }
    return groups;
}

// Compares a value as it was meant with the same value read back from text,
// where numbers come back as strings and one-element lists as plain values.
QVariant canonical(const QVariant &value)
{
    const int type = value.metaType().id();
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        if (list.isEmpty())
            return QVariant();
        if (list.size() == 1 && type == QMetaType::QStringList)
            return canonical(list.first());
        QVariantList result;
        for (const QVariant &item : list)
            result.append(canonical(item));
        return result;
    }
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::QChar:
        return value.toString();
    default:
        return value;
    }
}

bool sameContents(const QMap<QString, ConfigFile::Entries> &meant, const QMap<QString, ConfigFile::Entries> &found)
{
    if (meant.size() != found.size())
        return false;
    for (auto group = meant.cbegin(); group != meant.cend(); ++group) {
        const auto other = found.constFind(group.key());
        if (other == found.cend() || other->size() != group->size())
            return false;
        for (auto entry = group->cbegin(); entry != group->cend(); ++entry) {
            const auto otherEntry = other->constFind(entry.key());
            if (otherEntry == other->cend() || canonical(*otherEntry) != canonical(*entry))
                return false;
        }
    }
    return true;
}

// QSettings::remove() also takes the group of the same name below a key (and
// the key of the same name beside a group). Keep what was not meant.
void removeOnly(QSettings &settings, const QString &key, bool keepGroupBelow)
{
    QMap<QString, QVariant> keep;
    if (keepGroupBelow) {
        settings.beginGroup(key);
        const QStringList below = settings.allKeys();
        for (const QString &sub : below)
            keep.insert(key + QLatin1Char('/') + sub, settings.value(sub));
        settings.endGroup();
    } else if (settings.contains(key)) {
        keep.insert(key, settings.value(key));
    }
    settings.remove(key);
    for (auto it = keep.cbegin(); it != keep.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

bool moveAside(const QString &path)
{
    const QString aside = keepAside(path);
    if (aside.isEmpty()) {
        qCWarning(ORNEL_LOG) << "Configuration file" << path << "is damaged and could not be kept aside; not overwriting it";
        return false;
    }
    qCWarning(ORNEL_LOG) << "Configuration file" << path << "was damaged; kept it as" << aside << "and wrote a new one";
    return true;
}

} // namespace

bool HalvoPrivate::isReadableConfigFile(const QString &path)
{
    return inspect(path) == FileState::Good;
}

ConfigFile::ConfigFile(const QString &path, bool writable)
    : m_path(path)
    , m_writable(writable)
{
}

void ConfigFile::load()
{
    m_groups.clear();
    switch (inspect(m_path)) {
    case FileState::Missing:
        return;
    case FileState::Unreadable:
        qCWarning(ORNEL_LOG) << "Cannot read configuration file" << m_path << "- reading it as empty";
        return;
    case FileState::Damaged:
        qCWarning(ORNEL_LOG) << "Configuration file" << m_path << "is damaged - reading it as empty";
        return;
    case FileState::Good:
        break;
    }
    const QSettings settings(m_path, QSettings::IniFormat);
    m_groups = readAll(settings);
}

void ConfigFile::discardChanges()
{
    m_pendingKeys.clear();
    m_pendingGroupRemovals.clear();
}

const QVariant *ConfigFile::value(const QString &groupPath, const QString &encodedKey) const
{
    const auto group = m_groups.constFind(groupPath);
    if (group == m_groups.cend())
        return nullptr;
    const auto entry = group->constFind(encodedKey);
    return entry == group->cend() ? nullptr : &*entry;
}

void ConfigFile::setValue(const QString &groupPath, const QString &encodedKey, const QVariant &value)
{
    const QVariant *current = this->value(groupPath, encodedKey);
    const QString key = settingsKey(groupPath, encodedKey);
    if (current && current->metaType() == value.metaType() && *current == value
        && !m_pendingKeys.contains(key))
        return;
    m_groups[groupPath].insert(encodedKey, value);
    m_pendingKeys.insert(key, value);
}

void ConfigFile::removeValue(const QString &groupPath, const QString &encodedKey)
{
    auto group = m_groups.find(groupPath);
    if (group == m_groups.end() || !group->contains(encodedKey))
        return;
    group->remove(encodedKey);
    if (group->isEmpty())
        m_groups.erase(group);
    m_pendingKeys.insert(settingsKey(groupPath, encodedKey), std::nullopt);
}

void ConfigFile::removeGroup(const QString &groupPath)
{
    if (groupPath.isEmpty()) {
        // The unnamed group holds only its own keys; the others are not below it.
        const QStringList keys = m_groups.value(QString()).keys();
        for (const QString &key : keys)
            removeValue(QString(), key);
        return;
    }
    const QString prefix = groupPath + QLatin1Char('/');
    bool found = false;
    for (auto it = m_groups.begin(); it != m_groups.end();) {
        if (it.key() == groupPath || it.key().startsWith(prefix)) {
            it = m_groups.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    for (auto it = m_pendingKeys.begin(); it != m_pendingKeys.end();) {
        if (it.key().startsWith(prefix)) {
            it = m_pendingKeys.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    if (found && !m_pendingGroupRemovals.contains(groupPath))
        m_pendingGroupRemovals.append(groupPath);
}

// Reads a file from the disk, never from QSettings' cache. QSettings takes
// a file whose size and time stamp it has seen before as unchanged, and
// time stamps are coarse: a change of the same size made by another
// process within one tick would go unseen, and writing on top of the old
// contents would lose it. So for the reading the file gets a time stamp
// this process has never used, and then its own back.
static bool readUncached(const QString &path, QMap<QString, ConfigFile::Entries> *found)
{
    static qint64 readings = 0;
    const QDateTime modified = QFileInfo(path).lastModified();
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // Where time stamps cannot be set the reading is less certain, but still made.
    const bool moved =
        file.setFileTime(QDateTime::fromMSecsSinceEpoch(++readings, Qt::UTC), QFileDevice::FileModificationTime);
    {
        const QSettings settings(path, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError)
            return false;
        *found = readAll(settings);
    }
    if (moved)
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    return true;
}

// Writes the file as it is on disk with the pending changes applied to
// staging, and gives back what it meant to write.
bool ConfigFile::stage(const QString &target, bool mergeDisk, const QString &staging, QMap<QString, Entries> *meant) const
{
    QFile::remove(staging);
    {
        QSettings out(staging, QSettings::IniFormat);
        if (mergeDisk) {
            QMap<QString, Entries> current;
            if (!readUncached(target, &current)) {
                qCWarning(ORNEL_LOG) << "Could not write configuration file" << m_path << "- cannot read it again";
                return false;
            }
            for (auto group = current.cbegin(); group != current.cend(); ++group) {
                for (auto entry = group->cbegin(); entry != group->cend(); ++entry)
                    out.setValue(settingsKey(group.key(), entry.key()), entry.value());
            }
        }
        for (const QString &group : std::as_const(m_pendingGroupRemovals))
            removeOnly(out, group, false);
        for (auto it = m_pendingKeys.cbegin(); it != m_pendingKeys.cend(); ++it) {
            if (it.value())
                out.setValue(it.key(), *it.value());
            else
                removeOnly(out, it.key(), true);
        }
        out.sync();
        *meant = readAll(out);
        if (out.status() != QSettings::NoError) {
            qCWarning(ORNEL_LOG) << "Could not write configuration file" << m_path;
            return false;
        }
    }
    if (meant->isEmpty() && !QFileInfo::exists(staging)) {
        // Nothing left to store: QSettings writes no file for that.
        QFile empty(staging);
        if (!empty.open(QIODevice::WriteOnly)) {
            qCWarning(ORNEL_LOG) << "Could not write configuration file" << m_path << "-" << empty.errorString();
            return false;
        }
    }
    return true;
}

// QSaveFile has put the data on the disk; this does the same for the
// rename, so that a synced change survives a crash or power loss.
static void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder)
#endif
}

namespace
{

int lockWaitMs = 10000;

// QLockFile::tryLock(timeout) looks again after growing pauses (from 100 ms
// on); a writer that takes the lock again right after releasing it then
// wins every time. Short pauses of varying length give each a turn.
bool takeLock(QLockFile &lock)
{
    QDeadlineTimer deadline(lockWaitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(2 + QRandomGenerator::global()->bounded(18));
    }
    return true;
}

// Staging files are "<file>.new<pid>", and QSettings locks them with
// "<file>.new<pid>.lock". A writer killed between staging and renaming
// leaves both behind; under the file's lock nobody else is staging, so the
// leftovers of processes that are gone can go.
void removeDeadWritersLeftovers(const QString &target)
{
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QLatin1String(".new");
    QDir dir = info.absoluteDir();
    const QStringList names = dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        QStringView pidText = QStringView(name).mid(prefix.size());
        if (pidText.endsWith(u".lock"))
            pidText.chop(5);
        bool ok = false;
        const qint64 pid = pidText.toLongLong(&ok);
        if (!ok || pid <= 0 || pid == QCoreApplication::applicationPid())
            continue;
#ifdef Q_OS_UNIX
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
#endif
        dir.remove(name);
    }
}

} // namespace

void HalvoPrivate::setConfigLockWait(int milliseconds)
{
    lockWaitMs = milliseconds;
}

bool ConfigFile::write()
{
    if (!isDirty())
        return true;
    if (!m_writable)
        return false;

    // Through a link, the file it points at is replaced, as editors do; but
    // only while it is a configuration file: what the user linked to is
    // theirs, and never renamed aside.
    const QFileInfo link(m_path);
    const bool linked = link.isSymLink();
    const QString target = linked ? link.symLinkTarget() : m_path;
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath())) {
        qCWarning(ORNEL_LOG) << "Could not write configuration file" << m_path << "- cannot create its folder";
        return false;
    }
    // Renaming over it would work in a writable folder, but a file the user
    // made read-only is one they do not want changed.
    if (info.isFile() && !info.isWritable()) {
        qCWarning(ORNEL_LOG) << "Could not write configuration file" << m_path << "- it is read-only";
        return false;
    }
    // Keeps other processes that write the same file out of the window
    // between reading it and replacing it. Writing without it would lose
    // their entries, so a writer that cannot get it gives up and keeps its
    // changes for the next sync. The lock of a writer that died is taken
    // over at once (QLockFile checks whether its process still runs); the
    // stale time only covers a holder that hangs.
    QLockFile lock(target + QLatin1String(".lock"));
    lock.setStaleLockTime(qMax(30000, 3 * lockWaitMs));
    if (!takeLock(lock)) {
        qCWarning(ORNEL_LOG) << "Could not write configuration file" << m_path << "- another process holds its lock"
                             << lock.fileName();
        return false;
    }
    removeDeadWritersLeftovers(target);

    const FileState state = inspect(target);
    if (state == FileState::Unreadable) {
        // Without its contents, a new file would hold the new entries alone.
        qCWarning(ORNEL_LOG) << "Could not write configuration file" << m_path
                             << "- it exists but cannot be read; leaving it as it is";
        return false;
    }
    if (state == FileState::Damaged) {
        if (linked) {
            qCWarning(ORNEL_LOG) << "Could not write configuration file" << m_path << "- it links to" << target
                                 << "which is no configuration file; leaving it as it is";
            return false;
        }
        if (!moveAside(target))
            return false;
    }

    const QString staging = target + QLatin1String(".new") + QString::number(QCoreApplication::applicationPid());
    QMap<QString, Entries> meant;
    QMap<QString, Entries> found;
    if (!stage(target, state == FileState::Good, staging, &meant)) {
        QFile::remove(staging);
        return false;
    }
    if (!readUncached(staging, &found) || !sameContents(meant, found)) {
        qCWarning(ORNEL_LOG) << "Could not write configuration file" << m_path
                             << "- the new contents did not reach the disk completely";
        QFile::remove(staging);
        return false;
    }
    // A replaced file keeps its permissions; a new one (also in place of a
    // damaged file just kept aside) has the user's usual ones.
    if (state == FileState::Good)
        QFile::setPermissions(staging, QFile::permissions(target));
    // std::rename replaces the old file in one step, which QFile::rename does not.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(target).constData()) != 0) {
        qCWarning(ORNEL_LOG) << "Could not write configuration file" << m_path << "-" << qt_error_string(errno);
        QFile::remove(staging);
        return false;
    }
    syncFolder(info.absolutePath());
    discardChanges();
    m_groups = found;
    return true;
}
