// This file is not part of the Ornel API. It may change without notice.
#ifndef SHORTCUTSAVING_P_H
#define SHORTCUTSAVING_P_H

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class VelActionCollection;

namespace HalvoPrivate
{
// Writes the shortcuts of each collection where it keeps them
// (VelActionCollection::writeSettings() with its defaults) and returns
// whether all were written. Tells nobody, unless a ShortcutSaveReport is
// open: then the files that could not be written are its to tell.
bool writeShortcuts(const QList<VelActionCollection *> &collections);

// writeShortcuts(), then one error box on parent when anything could not be
// written. Returns whether everything was written.
bool saveShortcuts(const QList<VelActionCollection *> &collections, QWidget *parent);

// One user action may save shortcuts in several steps (the collections a
// shortcut was taken from, then the action's own). While a report is open,
// the failures of every step are gathered, and the first report opened
// tells the user about all of them, once, when it closes.
class ShortcutSaveReport
{
public:
    explicit ShortcutSaveReport(QWidget *parent);
    ~ShortcutSaveReport();

private:
    Q_DISABLE_COPY(ShortcutSaveReport)
    friend bool writeShortcuts(const QList<VelActionCollection *> &); // hands in the failures

    QPointer<QWidget> m_parent;
    QStringList m_unsaved;
    const bool m_outermost;
};
}

#endif
