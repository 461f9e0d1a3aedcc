/*
 * Fills its window once, in the constructor, from the VelAboutData it is given; option bits only
 * take tabs away, and no member changes the content later.
 */
#ifndef VELABOUTAPPLICATIONDIALOG_H
#define VELABOUTAPPLICATIONDIALOG_H

#include "ornel_export.h"

#include <QDialog>
#include <QFlags>

#include <memory>

class VelAboutData;
class VelAboutApplicationDialogPrivate;

class ORNEL_EXPORT VelAboutApplicationDialog : public QDialog
{
    Q_OBJECT

public:
    enum Option {
        NoOptions = 0x0,
        HideTranslators = 0x1,
        HideLibraries = 0x2,
    };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    explicit VelAboutApplicationDialog(const VelAboutData &aboutData, QWidget *parent = nullptr);
    VelAboutApplicationDialog(const VelAboutData &aboutData, Options options, QWidget *parent = nullptr);
    ~VelAboutApplicationDialog() override;

private:
    /* The type is incomplete here, so the destructor must be defined where it is complete. */
    std::unique_ptr<VelAboutApplicationDialogPrivate> const d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VelAboutApplicationDialog::Options)

#endif
