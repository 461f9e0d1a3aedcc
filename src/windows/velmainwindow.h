/*
 * Declares a top-level window that keeps its settings in configuration groups and takes part in
 * session saving and restoring. On save, the windows from memberList() are numbered from 1 in list
 * order and each goes through savePropertiesInternal(); restore() takes the same number back
 * through readPropertiesInternal(). Both call virtual hooks, so a subclass adds its own data
 * without handling the numbering.
 */
#ifndef VELMAINWINDOW_H
#define VELMAINWINDOW_H

#include "ornel_export.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class QCloseEvent;
class QEvent;
class QKeyEvent;
class VelConfig;
class VelConfigGroup;
class VelMainWindowPrivate;
class VelToolBar;

namespace HalvoPrivate
{
class DockResizeListener;
class VelMWSessionManager;
}

class ORNEL_EXPORT VelMainWindow : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(bool hasMenuBar READ hasMenuBar)
    Q_PROPERTY(bool autoSaveSettings READ autoSaveSettings)
    Q_PROPERTY(QString autoSaveGroup READ autoSaveGroup)

public:
    explicit VelMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VelMainWindow() override;

    // A session configuration without a stored window count is read as holding one window, so 1
    // passes and 2 fails; with no session configuration every number fails.
    static bool canBeRestored(int number);
    static QString classNameOfToplevel(int number);
    static QList<VelMainWindow *> memberList();

    // Returns false in every case; it is no success flag.
    bool restore(int number, bool show = true);

    bool hasMenuBar() const;

    VelToolBar *toolBar(const QString &name = QString());
    QList<VelToolBar *> toolBars() const;

    void setAutoSaveSettings(const QString &configGroupName = QStringLiteral("MainWindow"), bool withWindowSize = true);
    void setAutoSaveSettings(const VelConfigGroup &group, bool withWindowSize = true);
    void resetAutoSaveSettings();
    bool autoSaveSettings() const;
    QString autoSaveGroup() const;
    VelConfigGroup autoSaveConfigGroup() const;

    void setStateConfigGroup(const QString &stateGroupName);
    VelConfigGroup stateConfigGroup() const;

    void saveMainWindowSettings(VelConfigGroup &cg);
    virtual void applyMainWindowSettings(const VelConfigGroup &cg);

    QString dbusName() const;
    bool settingsDirty() const;

public Q_SLOTS:
    virtual void setCaption(const QString &caption);
    virtual void setCaption(const QString &caption, bool modified);
    virtual void setPlainCaption(const QString &caption);
    void appHelpActivated();
    void setSettingsDirty();

protected:
    VelMainWindow(VelMainWindowPrivate &dd, QWidget *parent, Qt::WindowFlags flags);

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // At session end the event is sent straight to each window that is not hidden; the first one
    // to ignore it stops the loop and cancels the shutdown.
    void closeEvent(QCloseEvent *event) override;

    virtual bool queryClose();
    virtual void saveInstanceProperties(VelConfigGroup &group);
    virtual void readInstanceProperties(const VelConfigGroup &group);
    virtual void saveGlobalProperties(VelConfig *sessionConfig);
    virtual void readGlobalProperties(VelConfig *sessionConfig);

    // Window 2 fills the groups "WindowProperties2" and "2", the latter for the subclass hook.
    // Size saving is switched on meanwhile, then put back.
    void savePropertiesInternal(VelConfig *config, int number);
    // Needs a non-null config, which restore() ensures through canBeRestored(). Dirty tracking
    // stays off until the hooks have run.
    bool readPropertiesInternal(VelConfig *config, int number);

protected Q_SLOTS:
    void saveAutoSaveSettings();

private Q_SLOTS:
    void _vel_slotSettingsChanged(int category);
    void _vel_slotSaveAutoSaveSize();
    void _vel_slotSaveAutoSavePosition();

protected:
    // Derived windows pass a derived private object to the protected
    // constructor and reach it with Q_DECLARE_PRIVATE_D(d, Derived).
    std::unique_ptr<VelMainWindowPrivate> const d;

private:
    friend class VelMainWindowPrivate; // calls the private slots and hooks
    friend class HalvoPrivate::DockResizeListener; // compressed dirty marking
    friend class HalvoPrivate::VelMWSessionManager; // session save and commit
};

#endif
