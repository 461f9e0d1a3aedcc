#include "ornel_files_p.h"

#include <QByteArray>
#include <QSaveFile>

bool HalvoPrivate::writeTextFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // A write cut short by a full disk or a size limit is not reported as
    // an error when some of it went through: the file's size tells.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
