/*
 * Starts the text editor, either as a normal program or to save one picture of itself and quit.
 * Both ways share the setup and the window; without the screenshot option the event loop simply
 * runs until the user leaves. With it, a timer prepares the window, takes the picture and ends the
 * loop, and the exit status tells whether the file was written.
 */
#include "statisticsclient.h"
#include "texteditabout.h"
#include "texteditl10n.h"
#include "texteditwindow.h"

#include <VelAboutApplicationDialog>
#include <VelActionCollection>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>

#include <cstdio>

namespace
{
QString sampleText()
{
    return i18n("Ornel text editor\n"
                "=================\n"
                "\n"
                "Menus, toolbars and shortcuts of this window come from ornel-texteditui.rc,\n"
                "merged into the standard containers of the library.\n"
                "\n"
                "Try Ctrl+Alt+I and type a few letters of an action's name.\n"
                "Switch the statistics panel on and off with F9: its menu and toolbar\n"
                "come and go with it.\n");
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("ornel-textedit"));
    // The demo's texts, and those of its GUI description documents, come from its own catalog.
    VelLocalizedString::setApplicationDomain("ornel-textedit");
    // Translated texts are requested from here on, after the catalog has been chosen.
    app.setApplicationDisplayName(i18n("Ornel Text Editor"));
    // QCommandLineParser prints this for --version, so it has to be set before process().
    app.setApplicationVersion(QStringLiteral("1.0"));
    VelAboutData::setApplicationData(textEditAboutData());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A small text editor built with Ornel."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Show the window with a menu open, save a picture of it "
                                                 "to <file> and quit."),
                                  QStringLiteral("file"));
    QCommandLineOption menu(QStringLiteral("menu"), QStringLiteral("The menu open in the picture (default: settings)."),
                            QStringLiteral("name"), QStringLiteral("settings"));
    QCommandLineOption dialog(QStringLiteral("dialog"),
                              QStringLiteral("In the picture, show this dialog instead of a menu (about)."),
                              QStringLiteral("name"));
    parser.addOption(screenshot);
    parser.addOption(menu);
    parser.addOption(dialog);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Documents to open."), QStringLiteral("[files...]"));
    // Ends the program itself for --help, --version and unknown options, so no window is created
    // in those cases.
    parser.process(app);

    auto *window = new TextEditWindow;
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        window->setText(sampleText());
    } else {
        // Only the first document is opened, even if several are given.
        window->openFile(files.first());
    }
    window->show();

    if (!parser.isSet(screenshot)) {
        return app.exec();
    }

    const QString path = QDir::current().absoluteFilePath(parser.value(screenshot));
    // Stays 1 unless the picture is saved, so every other way out of the loop counts as failure.
    int status = 1;
    // Fires once the event loop below has run for 300 ms, giving the window time to appear.
    // Capturing by reference works because main() waits in that loop while the lambda runs. With
    // the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(300, window, [&] {
        window->setStatisticsShown(true);
        // a selection enables cut and copy
        QTextCursor cursor = window->editor()->textCursor();
        cursor.movePosition(QTextCursor::Start);
        // Extends the selection from the start to two lines further down; in the sample text that
        // covers the title and its underline.
        cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
        window->editor()->setTextCursor(cursor);
        bool saved = false;
        // Any other dialog name, like none at all, leads to the menu picture.
        if (parser.value(dialog) == QLatin1String("about")) {
            window->actionCollection()->action(QStringLiteral("help_about_app"))->trigger();
            auto *about = window->findChild<VelAboutApplicationDialog *>();
            // Without the dialog or its tabs, saved stays false and the run ends with the error
            // message.
            if (auto *tabs = about ? about->findChild<QTabWidget *>() : nullptr) {
                tabs->setCurrentIndex(2); // the authors, with their links
                about->resize(520, 480);
                // A nested loop handles events for 600 ms, so the tab change and the new size take
                // effect before the picture is taken.
                QEventLoop settle;
                QTimer::singleShot(600, &settle, &QEventLoop::quit);
                settle.exec();
                saved = about->grab().save(path);
                about->close();
            }
        } else {
            saved = window->saveScreenshot(path, parser.value(menu));
        }
        if (saved) {
            std::printf("%s\n", qPrintable(path));
            status = 0;
        } else {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        }
        // Lets close() find a document without unsaved changes.
        window->editor()->document()->setModified(false);
        window->close();
        // Ends the loop explicitly, whatever closing the window does.
        app.quit();
    });
    // Its result is not used; the lambda has put the outcome into status.
    app.exec();
    return status;
}
