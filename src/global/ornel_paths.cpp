#include "ornel_paths_p.h"

#include "ornel_debug_p.h"

#include <QFile>
#include <QFileInfo>

bool HalvoPrivate::isSafePathPart(QStringView relative)
{
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.startsWith(u":/"))
        return false;
    if (relative.contains(QChar(0)))
        return false;
    // Each step must stay where it is: "a/./b" is fine, "a/../../b" is not,
    // and neither is "a/.." which names the folder above the part.
    for (const QStringView step : relative.tokenize(QLatin1Char('/'))) {
        if (step == u"..")
            return false;
    }
    return true;
}

QString HalvoPrivate::pathInside(const QString &folder, QStringView relative, const char *what)
{
    if (!isSafePathPart(relative)) {
        qCWarning(ORNEL_LOG) << "Refusing the" << what << relative.toString()
                             << "- names that become paths must stay inside" << folder;
        return QString();
    }
    return folder + QLatin1Char('/') + relative;
}

static QString freeAsideName(const QString &path)
{
    QString aside = path + QLatin1String(".corrupt");
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QLatin1String(".corrupt") + QString::number(n);
    return aside;
}

QString HalvoPrivate::keepAside(const QString &path)
{
    const QString aside = freeAsideName(path);
    return QFile::rename(path, aside) ? aside : QString();
}

QString HalvoPrivate::keepCopyAside(const QString &path)
{
    const QString aside = freeAsideName(path);
    return QFile::copy(path, aside) ? aside : QString();
}
