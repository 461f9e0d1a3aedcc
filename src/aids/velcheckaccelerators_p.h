// This file is not part of the Ornel API. It may change without notice.
#ifndef VELCHECKACCELERATORS_P_H
#define VELCHECKACCELERATORS_P_H

#include "ornel_export_p.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QDialog;
class QTextBrowser;

namespace HalvoPrivate
{
// Made when the application object is; once the event loop runs (and main()
// has named the application) it reads the settings and starts the checker.
class ORNEL_TESTS_EXPORT VelCheckAcceleratorsInitializer : public QObject
{
    Q_OBJECT

public:
    explicit VelCheckAcceleratorsInitializer(QObject *parent);

public Q_SLOTS:
    void initiateIfNeeded();
};

// Keeps the accelerators of the active window free of clashes and reports
// on a key what it changed.
class ORNEL_TESTS_EXPORT VelCheckAccelerators : public QObject
{
    Q_OBJECT

public:
    VelCheckAccelerators(QObject *parent, int triggerKey, bool autoCheckOn);
    ~VelCheckAccelerators() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // How many checks have run, for diagnostics.
    int checkCount() const;

private Q_SLOTS:
    void autoCheckSlot();

private:
    void checkAccelerators(bool automatic);
    void showReport(const QString &html);

    const int key;
    bool block = false;
    bool alwaysShow = false;
    const bool autoCheck;
    QTimer autoCheckTimer;
    QPointer<QDialog> reportDialog;
    QTextBrowser *reportView = nullptr;
    int checks = 0;
};
}

#endif
