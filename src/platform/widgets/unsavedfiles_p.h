// This file is not part of the Ornel API. It may change without notice.
#ifndef UNSAVEDFILES_P_H
#define UNSAVEDFILES_P_H

#include <QString>
#include <QStringList>

class QWidget;
class VelLocalizedString;

namespace HalvoPrivate
{
// Tells the user in one error box on parent that a change of theirs could
// not be written to files. The message names the files with %1 and says
// what becomes of the change, so that the user knows whether it is lost.
// Shows nothing when files is empty.
void tellUnsavedFiles(QWidget *parent, const VelLocalizedString &message, const QStringList &files,
                      const QString &title = QString());
}

#endif
