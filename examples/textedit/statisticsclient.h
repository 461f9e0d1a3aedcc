#ifndef STATISTICSCLIENT_H
#define STATISTICSCLIENT_H

#include <OrnelClient>

#include <QObject>
#include <QPointer>

class QDockWidget;
class QLabel;
class QPlainTextEdit;

// A component of its own: a dock widget with counts of the document, plus
// a menu and a toolbar that merge into the window while it is switched on.
class StatisticsClient : public QObject, public OrnelClient
{
    Q_OBJECT

public:
    explicit StatisticsClient(QPlainTextEdit *editor, QObject *parent = nullptr);
    ~StatisticsClient() override;

    QDockWidget *dock() const;
    QString summary() const;

private:
    void recount();

    QPointer<QPlainTextEdit> m_editor;
    QDockWidget *m_dock = nullptr;
    QLabel *m_label = nullptr;
};

#endif
