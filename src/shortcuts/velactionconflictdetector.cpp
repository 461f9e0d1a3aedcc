/*
 * Catches shortcut events that Qt marks as ambiguous before they reach their action, and names the
 * key sequence to the user in a message. The startup function at the end installs one filter on
 * the application object, so no other code needs to call it.
 */
#include "velactionconflictdetector_p.h"

#include "vellocalizedstring.h"
#include "velmessagebox.h"

#include <QAction>
#include <QCoreApplication>
#include <QShortcutEvent>

namespace HalvoPrivate
{
VelActionConflictDetector::VelActionConflictDetector(QObject *parent)
    : QObject(parent)
{
}

bool VelActionConflictDetector::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees the events of all objects in its thread, so the
    // cheap type test comes first. Ambiguous shortcuts of objects other than a QAction pass
    // through.
    if (event->type() == QEvent::Shortcut && qobject_cast<QAction *>(watched)) {
        auto *shortcutEvent = static_cast<QShortcutEvent *>(event);
        if (shortcutEvent->isAmbiguous()) {
            VelMessageBox::information(
                nullptr,
                veli18nd("ornel6",
                         "The key sequence '%1' is ambiguous. Use 'Configure Keyboard Shortcuts'\n"
                         "from the 'Settings' menu to solve the ambiguity.\nNo action will be triggered.")
                    .subs(shortcutEvent->key().toString(QKeySequence::NativeText))
                    .toString(),
                veli18ndc("ornel6", "@title:window", "Ambiguous shortcut detected").toString(), QString(),
                VelMessageBox::Notify);
            // Stops the event here, so the action does not receive it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
}

namespace
{
void installActionConflictDetector()
{
    QCoreApplication *app = QCoreApplication::instance();
    // The application is also the parent and deletes the filter.
    app->installEventFilter(new HalvoPrivate::VelActionConflictDetector(app));
}
}

// Runs when the application object is made, or at once when the library is
// loaded into a running application.
Q_COREAPP_STARTUP_FUNCTION(installActionConflictDetector)
