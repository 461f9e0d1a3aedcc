/*
 * Lets the user pick a theme icon or an image file, answering with a name, an absolute path, or an
 * empty string on cancel; setup() refills the list and drops any earlier answer.
 */
#ifndef VELICONDIALOG_H
#define VELICONDIALOG_H

#include "ornel_export.h"
#include "veliconloader.h"

#include <QDialog>

#include <memory>

class VelIconDialogPrivate;

class ORNEL_EXPORT VelIconDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VelIconDialog(QWidget *parent = nullptr);
    /* Defined where VelIconDialogPrivate is complete, since unique_ptr cannot delete an incomplete
       type. */
    ~VelIconDialog() override;

    /* NoGroup with iconSize 0 has size 0, so the Desktop size is used. */
    void setup(VelIconLoader::Group group, VelIconLoader::Context context = VelIconLoader::Application,
               bool strictIconSize = false, int iconSize = 0);

    int iconSize() const;
    QStringList iconNames() const;
    QString selectedIcon() const;
    QString openDialog();

    static QString getIcon(VelIconLoader::Group group = VelIconLoader::Desktop,
                           VelIconLoader::Context context = VelIconLoader::Application, bool strictIconSize = false,
                           int iconSize = 0, QWidget *parent = nullptr, const QString &caption = QString());

Q_SIGNALS:
    /* Emitted before the dialog is accepted, when selectedIcon() already returns name. */
    void newIconName(const QString &name);

private:
    std::unique_ptr<VelIconDialogPrivate> const d;
};

#endif
