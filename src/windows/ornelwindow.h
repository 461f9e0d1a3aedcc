/*
 * Declares a main window that is at once the builder and a client of its own GUI, on top of the
 * saved size and layout of VelMainWindow. ToolBarHandler attaches to it as a child client and
 * listens to its factory. Its private state extends the base's object, so both share one d
 * pointer.
 */
#ifndef ORNELWINDOW_H
#define ORNELWINDOW_H

#include "ornel_export.h"
#include "ornelbuilder.h"
#include "ornelclient.h"
#include "velmainwindow.h"

#include <QSize>

class OrnelFactory;
class OrnelWindowPrivate;
class VelConfigGroup;

class ORNEL_EXPORT OrnelWindow : public VelMainWindow, public OrnelBuilder, virtual public OrnelClient
{
    Q_OBJECT
    Q_PROPERTY(bool standardToolBarMenuEnabled READ isStandardToolBarMenuEnabled WRITE setStandardToolBarMenuEnabled)

public:
    // Each option is its own bit, so they combine: ToolBar | Save is 9, and Default is 31.
    enum StandardWindowOption {
        ToolBar = 1,
        Keys = 2,
        StatusBar = 4,
        Save = 8,
        Create = 16,
        Default = ToolBar | Keys | StatusBar | Save | Create,
    };
    Q_ENUM(StandardWindowOption)
    Q_DECLARE_FLAGS(StandardWindowOptions, StandardWindowOption)

    explicit OrnelWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OrnelWindow() override;

    virtual OrnelFactory *guiFactory();

    void setupGUI(StandardWindowOptions options = Default, const QString &documentFile = QString());
    void setupGUI(const QSize &initialSize, StandardWindowOptions options = Default,
                  const QString &documentFile = QString());
    void createGUI(const QString &documentFile = QString());

    void createStandardStatusBarAction();

    void setStandardToolBarMenuEnabled(bool enable);
    bool isStandardToolBarMenuEnabled() const;
    void setupToolbarMenuActions();
    QAction *toolBarMenuAction();

    void setHelpMenuEnabled(bool enabled);
    bool isHelpMenuEnabled() const;

    void setCommandBarEnabled(bool enable);
    bool isCommandBarEnabled() const;

    using OrnelBuilder::finalizeGUI;
    // Declared alone, this overload would hide the inherited finalizeGUI().
    void finalizeGUI(bool forced);

    void checkAmbiguousShortcuts();

    // The base's setAutoSaveSettings() calls this at once, so the override runs there too.
    void applyMainWindowSettings(const VelConfigGroup &cg) override;

public Q_SLOTS:
    virtual void configureToolbars();
    virtual void slotStateChanged(const QString &newstate);
    void slotStateChanged(const QString &newstate, bool reverse);

protected:
    // The base relies on Polish, child and Resize events to name the window and schedule saves.
    bool event(QEvent *event) override;

protected Q_SLOTS:
    virtual void saveNewToolbarConfig();

private:
    // The window's private object is the VelMainWindow's, made derived.
    Q_DECLARE_PRIVATE_D(VelMainWindow::d, OrnelWindow)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrnelWindow::StandardWindowOptions)

#endif
