// Linked into the README's program by tst_readme; the program's own sources
// stay as printed. Once the window is up it checks that the window merged
// its document, then ends the program as ORNEL_README_DRIVE says: "quit"
// triggers the Quit action, "close" closes the window.
#include <OrnelWindow>
#include <VelActionCollection>
#include <VelStandardAction>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <cstdio>

namespace
{
OrnelWindow *mainWindow()
{
    const QList<QWidget *> widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *window = qobject_cast<OrnelWindow *>(widget)) {
            return window;
        }
    }
    return nullptr;
}

bool inAMenu(const QAction *action)
{
    const QList<QObject *> objects = action ? action->associatedObjects() : QList<QObject *>();
    return std::any_of(objects.cbegin(), objects.cend(), [](QObject *o) {
        return qobject_cast<QMenu *>(o);
    });
}

void drive()
{
    const QByteArray how = qgetenv("ORNEL_README_DRIVE");
    if (how.isEmpty()) {
        return;
    }
    QTimer::singleShot(0, qApp, [how] {
        OrnelWindow *window = mainWindow();
        if (!window || !window->isVisible()) {
            std::fprintf(stderr, "drive: no main window shown\n");
            QCoreApplication::exit(2);
            return;
        }
        if (!inAMenu(window->actionCollection()->action(QStringLiteral("clear_text")))) {
            std::fprintf(stderr, "drive: the window did not merge editorui.rc\n");
        }
        if (how == "quit") {
            QAction *quit = window->actionCollection()->action(VelStandardAction::name(VelStandardAction::Quit));
            if (!quit) {
                std::fprintf(stderr, "drive: no Quit action\n");
                QCoreApplication::exit(2);
                return;
            }
            quit->trigger();
        } else {
            window->close();
        }
    });
}
}

Q_COREAPP_STARTUP_FUNCTION(drive)
