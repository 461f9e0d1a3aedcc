// Recording a shortcut on a VelKeySequenceWidget in a test, as a user does.
#ifndef KEYRECORDINGSUPPORT_H
#define KEYRECORDINGSUPPORT_H

#include "velkeysequencewidget.h"

#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QWindow>

// Clicks the editor's key button and types the chords into its window; no
// chord at all is Escape. The recording ends at once after the fourth chord,
// else after the recorder's pause: returns whether it ended.
inline bool recordKeys(VelKeySequenceWidget *editor, const QKeySequence &chords)
{
    auto *button = editor->findChild<QPushButton *>();
    QWindow *window = editor->window()->windowHandle();
    QTest::mouseClick(button, Qt::LeftButton);
    for (int i = 0; i < chords.count(); ++i) {
        QTest::keyClick(window, chords[i].key(), chords[i].keyboardModifiers());
    }
    if (chords.isEmpty()) {
        QTest::keyClick(window, Qt::Key_Escape);
    }
    return QTest::qWaitFor(
        [button] {
            return !button->text().endsWith(QLatin1String(" ... "));
        },
        5000);
}

#endif
