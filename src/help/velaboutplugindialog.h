/*
 * Declares a modeless-capable QDialog about one plug-in, whose two constructors differ only in
 * whether the caller passes options; the state sits behind a private pointer.
 */
#ifndef VELABOUTPLUGINDIALOG_H
#define VELABOUTPLUGINDIALOG_H

#include "ornel_export.h"

#include <QDialog>
#include <QFlags>

#include <memory>

class VelPluginMetaData;
class VelAboutPluginDialogPrivate;

class ORNEL_EXPORT VelAboutPluginDialog : public QDialog
{
    Q_OBJECT

public:
    enum Option {
        NoOptions = 0x0,
        HideTranslators = 0x1,
    };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    explicit VelAboutPluginDialog(const VelPluginMetaData &pluginMetaData, QWidget *parent = nullptr);
    VelAboutPluginDialog(const VelPluginMetaData &pluginMetaData, Options options, QWidget *parent = nullptr);
    /* Defined in the source file, because the unique_ptr can only delete the private class where
       that is complete. */
    ~VelAboutPluginDialog() override;

private:
    std::unique_ptr<VelAboutPluginDialogPrivate> const d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VelAboutPluginDialog::Options)

#endif
