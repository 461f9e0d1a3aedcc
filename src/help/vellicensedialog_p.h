// This file is not part of the Ornel API. It may change without notice.
#ifndef VELLICENSEDIALOG_P_H
#define VELLICENSEDIALOG_P_H

#include "ornel_export_p.h"
#include "velaboutdata.h"

#include <QDialog>

namespace HalvoPrivate
{

// The full text of one licence; deletes itself when closed.
class ORNEL_TESTS_EXPORT VelLicenseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VelLicenseDialog(const VelAboutLicense &license, QWidget *parent = nullptr);
    ~VelLicenseDialog() override;
};

} // namespace HalvoPrivate

#endif
