/*
 * Extends QToolBar with levels of icon size and button style, a context menu, and dragging of
 * buttons within and between toolbars. The class is a thin front: its state sits in the
 * VelToolBarPrivate object behind d, which calls back into the toolbar as a friend. Whether
 * toolbars are locked or editable is static state, so changing it through one toolbar holds for
 * the whole process.
 */
#ifndef VELTOOLBAR_H
#define VELTOOLBAR_H

#include "ornel_export.h"

#include <QToolBar>

#include <memory>

class QDomElement;
class OrnelClient;
class VelConfigGroup;
class VelMainWindow;
class VelToolBarPrivate;

class ORNEL_EXPORT VelToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit VelToolBar(QWidget *parent, bool isMainToolBar = false, bool applyStoredConfig = true);
    explicit VelToolBar(const QString &objectName, QWidget *parent, bool applyStoredConfig = true);
    VelToolBar(const QString &objectName,
               QMainWindow *parent,
               Qt::ToolBarArea area,
               bool lineBreaks = false,
               bool isMainToolBar = false,
               bool applyStoredConfig = true);
    // Must be defined where VelToolBarPrivate is complete, because unique_ptr cannot delete a type
    // that is only forward-declared.
    ~VelToolBar() override;

    VelMainWindow *mainWindow() const;

    void setIconDimensions(int size);
    int iconSizeDefault() const;

    void saveSettings(VelConfigGroup &cg);
    void applySettings(const VelConfigGroup &cg);

    void addOrnelClient(OrnelClient *client);
    void removeOrnelClient(OrnelClient *client);

    void loadState(const QDomElement &element);
    void saveState(QDomElement &element) const;

    // While true, a left press on a button may turn into a drag, and dragged actions can be
    // dropped on the toolbar.
    static bool toolBarsEditable();
    static void setToolBarsEditable(bool editable);
    static bool toolBarsLocked();
    static void setToolBarsLocked(bool locked);

    void emitToolbarStyleChanged();

protected Q_SLOTS:
    virtual void slotMovableChanged(bool movable);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void slotAppearanceChanged();
    void slotContextRight();
    void slotContextTextRight();

private:
    friend class VelToolBarPrivate; // runs the private slots and QToolBar calls
    // The pointer is const, so the toolbar keeps the same private object from construction to
    // destruction.
    std::unique_ptr<VelToolBarPrivate> const d;
};

#endif
