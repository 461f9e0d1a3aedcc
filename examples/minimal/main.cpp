#include <QApplication>
#include <QTextEdit>

#include <OrnelWindow>
#include <VelActionCollection>
#include <VelStandardAction>

class Editor : public OrnelWindow
{
public:
    Editor()
    {
        auto *edit = new QTextEdit(this);
        setCentralWidget(edit);

        // Standard actions carry their names, texts, icons and shortcuts.
        VelStandardAction::create(VelStandardAction::Quit, qApp, &QApplication::quit, actionCollection());
        VelStandardAction::create(VelStandardAction::Undo, edit, &QTextEdit::undo, actionCollection());

        // An action of the application's own, placed by editorui.rc.
        QAction *clear = actionCollection()->addAction(QStringLiteral("clear_text"));
        clear->setText(QStringLiteral("C&lear"));
        actionCollection()->setDefaultShortcut(clear, QKeySequence(Qt::CTRL | Qt::Key_L));
        connect(clear, &QAction::triggered, edit, &QTextEdit::clear);

        // Menus, toolbars, status bar, the Settings entries and auto-saved layout.
        setupGUI(Default, QStringLiteral("editorui.rc"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Names the configuration and the folder of the GUI description below.
    app.setApplicationName(QStringLiteral("editor"));

    // A main window deletes itself when it is closed: always create it with new.
    auto *window = new Editor;
    window->show();
    return app.exec();
}
