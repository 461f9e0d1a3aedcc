#ifndef TEXTEDITWINDOW_H
#define TEXTEDITWINDOW_H

#include <OrnelWindow>

#include <QPointer>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QUndoStack;
class StatisticsClient;

// A small text editor built the Ornel way: standard actions in the
// window's collection, menus and toolbars from ornel-texteditui.rc.
class TextEditWindow : public OrnelWindow
{
    Q_OBJECT

public:
    explicit TextEditWindow(QWidget *parent = nullptr);
    ~TextEditWindow() override;

    bool openFile(const QString &path);
    void setText(const QString &text);

    // The statistics component: merged into the window while shown.
    void setStatisticsShown(bool shown);
    bool isStatisticsShown() const;
    StatisticsClient *statistics() const;

    QPlainTextEdit *editor() const;
    // The editing history behind the Undo and Redo actions.
    QUndoStack *undoStack() const;
    QStringList recentFiles() const;

    // Shows the window with a menu open and saves a picture of it.
    bool saveScreenshot(const QString &path, const QString &menuName);

protected:
    bool queryClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupActions();
    void newDocument();
    void openDocument();
    bool save();
    bool saveAs();
    bool saveTo(const QString &path);
    void print();
    void find();
    void showEditorMenu(const QPoint &pos);
    void setFullScreen(bool on);
    void updateCaption();
    void updateCursorPosition();
    void updateSelectionState();
    void addRecentFile(const QString &path);
    void plugRecentFiles();

    QPlainTextEdit *m_editor = nullptr;
    QUndoStack *m_undoStack = nullptr;
    QLabel *m_position = nullptr;
    QAction *m_statisticsToggle = nullptr;
    QMenu *m_recentMenu = nullptr;
    QList<QAction *> m_recentActions;
    QStringList m_recentFiles;
    QString m_path;
    QString m_lastSearch;
    QPointer<StatisticsClient> m_statistics;
};

#endif
