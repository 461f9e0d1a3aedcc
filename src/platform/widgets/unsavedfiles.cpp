/*
 * Shows a list of file paths in a single error box, written with native separators, joined by
 * commas and substituted into the caller's message.
 */
#include "unsavedfiles_p.h"

#include "vellocalizedstring.h"
#include "velmessagebox.h"

#include <QDir>

namespace HalvoPrivate
{
void tellUnsavedFiles(QWidget *parent, const VelLocalizedString &message, const QStringList &files,
                      const QString &title)
{
    if (files.isEmpty()) {
        return;
    }
    QStringList shown;
    shown.reserve(files.size());
    for (const QString &file : files) {
        shown << QDir::toNativeSeparators(file);
    }
    VelMessageBox::error(parent, message.subs(shown.join(QStringLiteral(", "))).toString(), title);
}
}
