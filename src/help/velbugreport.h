/*
 * Declares the bug report dialog, which overrides accept() so that confirming it opens the
 * report's destination before the dialog closes.
 */
#ifndef VELBUGREPORT_H
#define VELBUGREPORT_H

#include "ornel_export.h"

#include <QDialog>

#include <memory>

class VelAboutData;
class VelBugReportPrivate;

class ORNEL_EXPORT VelBugReport : public QDialog
{
    Q_OBJECT

public:
    explicit VelBugReport(const VelAboutData &aboutData, QWidget *parent = nullptr);
    ~VelBugReport() override;

    void accept() override;

private:
    std::unique_ptr<VelBugReportPrivate> const d;
};

#endif
