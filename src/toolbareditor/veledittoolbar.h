/*
 * Lets the user rearrange toolbars by editing GUI documents; the constructor settles whether these
 * come from a factory's clients or from one file named through setResourceFile().
 */
#ifndef VELEDITTOOLBAR_H
#define VELEDITTOOLBAR_H

#include "ornel_export.h"

#include <QDialog>

#include <memory>

class OrnelFactory;
class VelActionCollection;
class VelEditToolBarPrivate;

class ORNEL_EXPORT VelEditToolBar : public QDialog
{
    Q_OBJECT

public:
    explicit VelEditToolBar(VelActionCollection *collection, QWidget *parent = nullptr);
    explicit VelEditToolBar(OrnelFactory *factory, QWidget *parent = nullptr);
    ~VelEditToolBar() override;

    void setResourceFile(const QString &file, bool global = true);
    void setDefaultToolBar(const QString &toolBarName);
    static void setGlobalDefaultToolBar(const QString &toolBarName);

Q_SIGNALS:
    void newToolBarConfig();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    /* The private class is incomplete here, so the destructor must stay defined where it is
       complete. */
    std::unique_ptr<VelEditToolBarPrivate> const d;
};

#endif
