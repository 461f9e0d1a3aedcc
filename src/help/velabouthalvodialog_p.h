// This file is not part of the Ornel API. It may change without notice.
#ifndef VELABOUTHALVODIALOG_P_H
#define VELABOUTHALVODIALOG_P_H

#include "ornel_export_p.h"

#include <QDialog>

namespace HalvoPrivate
{

// Who makes the framework, how to report bugs, join and support it.
class ORNEL_TESTS_EXPORT VelAboutHalvoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VelAboutHalvoDialog(QWidget *parent = nullptr);
    ~VelAboutHalvoDialog() override;
};

} // namespace HalvoPrivate

#endif
