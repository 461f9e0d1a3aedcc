/*
 * Keeps a window layout as Base64 text with a checksum and decides whether it may be used again.
 * storedLayoutState() must be called before a LayoutRestoreMark is made for the same group, since
 * it takes a mark it finds for a start that died. The mark then has to outlive the call into Qt.
 * Besides the group's three entries, the code shares a process-wide set of checksums, which spares
 * repeated restores the disk writes.
 */
#include "layoutstate_p.h"

#include "ornel_debug_p.h"
#include "ornel_paths_p.h"
#include "velconfig.h"
#include "velconfiggroup.h"

#include <QCryptographicHash>
#include <QSet>
#include <QStringList>

namespace
{
const QString s_stateKey = QStringLiteral("State");
const QString s_checksumKey = QStringLiteral("StateChecksum");
// Written before a layout goes to Qt and removed once Qt is done with it.
const QString s_restoringKey = QStringLiteral("StateBeingRestored");

QByteArray checksum(const QByteArray &layout)
{
    // The first 32 hex digits stand for 16 of the hash's 32 bytes.
    return QCryptographicHash::hash(layout, QCryptographicHash::Sha256).toHex().left(32);
}

// QMainWindow::saveState() writes a marker (0xff) and the version the
// caller gave (always 0 here), as 32-bit big-endian numbers.
bool hasLayoutHeader(const QByteArray &layout)
{
    // The length is given because the text begins with a zero byte and would otherwise be read as
    // empty.
    static const QByteArray header("\x00\x00\x00\xff\x00\x00\x00\x00", 8);
    return layout.size() > header.size() && layout.startsWith(header);
}

// Layouts this process restored without dying: they need no mark again.
QSet<QByteArray> &restoredLayouts()
{
    // Holds checksums, not the layouts themselves.
    static QSet<QByteArray> layouts;
    return layouts;
}

void dropLayoutState(VelConfigGroup &state)
{
    // The mark goes too, or the next start would drop its layout again.
    for (const QString &key : {s_stateKey, s_checksumKey, s_restoringKey}) {
        state.deleteEntry(key, VelConfigGroup::Persistent);
    }
    state.sync();
}
} // namespace

namespace HalvoPrivate
{
void writeLayoutState(VelConfigGroup &state, const QByteArray &layout)
{
    // Nothing is synced here; that is left to the caller.
    state.writeEntry(s_stateKey, QString::fromLatin1(layout.toBase64()), VelConfigGroup::Persistent);
    state.writeEntry(s_checksumKey, QString::fromLatin1(checksum(layout)), VelConfigGroup::Persistent);
}

QStringList layoutStateKeys()
{
    // The restore mark is left out: it tells about a start, not about the layout.
    return {s_stateKey, s_checksumKey};
}

QByteArray storedLayoutState(VelConfigGroup &state)
{
    if (state.hasKey(s_restoringKey)) {
        const QString file = state.config() ? state.config()->filePath() : QString();
        // The copy must come first, as dropping the entries rewrites the file.
        const QString copy = file.isEmpty() ? QString() : HalvoPrivate::keepCopyAside(file);
        const bool kept = !copy.isEmpty();
        qCWarning(ORNEL_LOG).noquote() << "The last start stopped while restoring the stored window layout;"
                                       << "starting with the default layout instead."
                                       << (kept ? QStringLiteral("The old state file is kept as \"%1\".").arg(copy)
                                                : QString());
        dropLayoutState(state);
        return QByteArray();
    }
    const QByteArray stored = state.readEntry(s_stateKey, QString()).toLatin1();
    // Decoding stops with an empty result at a bad character, and the header check then rejects
    // it.
    const QByteArray layout = QByteArray::fromBase64(stored, QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray sum = state.readEntry(s_checksumKey, QString()).toLatin1();
    // Layouts stored before the checksum existed have the header to show for themselves.
    if (!hasLayoutHeader(layout) || (!sum.isEmpty() && sum != checksum(layout))) {
        qCWarning(ORNEL_LOG) << "The stored window layout in group" << state.name()
                             << "is damaged; starting with the default layout";
        return QByteArray();
    }
    return layout;
}

LayoutRestoreMark::LayoutRestoreMark(VelConfigGroup &state, const QByteArray &layout)
    : m_state(state)
    , m_checksum(checksum(layout))
{
    if (restoredLayouts().contains(m_checksum)) {
        return;
    }
    m_state.writeEntry(s_restoringKey, true, VelConfigGroup::Persistent);
    // Written out at once, because a crash during the restore leaves no later chance.
    m_marked = m_state.sync();
}

LayoutRestoreMark::~LayoutRestoreMark()
{
    // Reached only if the process survived the restore.
    restoredLayouts().insert(m_checksum);
    if (m_marked) {
        m_state.deleteEntry(s_restoringKey, VelConfigGroup::Persistent);
        m_state.sync();
    }
}
}
