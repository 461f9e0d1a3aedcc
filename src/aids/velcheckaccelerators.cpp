#include "velcheckaccelerators_p.h"

#include "velacceleratormanager.h"
#include "velconfiggroup.h"
#include "vellocalizedstring.h"
#include "velsharedconfig.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QChildEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

// A developer aid, switched by group "Development" of the application's
// configuration:
//   "CheckAccelerators"           a key (e.g. F12) that shows what a check changed
//   "AutoCheckAccelerators"       re-check after layout changes (default true)
//   "AlwaysShowCheckAccelerators" automatic checks show the report too (default false)

namespace
{
// Set once checking is known to be off for this process.
bool skipChecking = false;

const int autoCheckDelay = 20;

VelConfigGroup developmentGroup()
{
    return VelConfigGroup(VelSharedConfig::openConfig(), "Development");
}

// Runs while the application object is being made. A library loaded into a
// running application (a plug-in, say) finds the application started up
// already and never checks: its windows are not its own.
void startAcceleratorChecking()
{
    if (skipChecking) {
        return;
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QCoreApplication::startingUp() && QAbstractEventDispatcher::instance()) {
        auto *initializer = new HalvoPrivate::VelCheckAcceleratorsInitializer(app);
        QMetaObject::invokeMethod(initializer, &HalvoPrivate::VelCheckAcceleratorsInitializer::initiateIfNeeded,
                                  Qt::QueuedConnection);
        return;
    }
    skipChecking = true;
}
}

Q_COREAPP_STARTUP_FUNCTION(startAcceleratorChecking)

namespace HalvoPrivate
{
VelCheckAcceleratorsInitializer::VelCheckAcceleratorsInitializer(QObject *parent)
    : QObject(parent)
{
}

void VelCheckAcceleratorsInitializer::initiateIfNeeded()
{
    const VelConfigGroup group = developmentGroup();
    int key = 0;
    const QString keyText = group.readEntry("CheckAccelerators", QString()).trimmed();
    if (!keyText.isEmpty()) {
        const QList<QKeySequence> sequences = QKeySequence::listFromString(keyText, QKeySequence::PortableText);
        if (!sequences.isEmpty()) {
            key = sequences.first()[0].toCombined();
        }
    }
    const bool autoCheck = group.readEntry("AutoCheckAccelerators", true);
    // Widgets need a QApplication; a console or QGuiApplication has none to check.
    if ((key != 0 || autoCheck) && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        new VelCheckAccelerators(QCoreApplication::instance(), key, autoCheck);
    }
    deleteLater();
}

VelCheckAccelerators::VelCheckAccelerators(QObject *parent, int triggerKey, bool autoCheckOn)
    : QObject(parent)
    , key(triggerKey)
    , autoCheck(autoCheckOn)
{
    setObjectName(QStringLiteral("velapp_accel_filter"));
    alwaysShow = developmentGroup().readEntry("AlwaysShowCheckAccelerators", false);
    parent->installEventFilter(this);
    autoCheckTimer.setSingleShot(true);
    connect(&autoCheckTimer, &QTimer::timeout, this, &VelCheckAccelerators::autoCheckSlot);
}

VelCheckAccelerators::~VelCheckAccelerators() = default;

int VelCheckAccelerators::checkCount() const
{
    return checks;
}

bool VelCheckAccelerators::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (block) {
        return false;
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // key() carries no modifiers: only a plain key such as F12 can match.
        if (key != 0 && static_cast<QKeyEvent *>(event)->key() == key) {
            block = true;
            checkAccelerators(false);
            block = false;
            event->accept();
            return true;
        }
        return false;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        if (!static_cast<QChildEvent *>(event)->child()->isWidgetType()) {
            return false;
        }
        [[fallthrough]];
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // A burst of layout changes gives one check once it is over.
        if (autoCheck) {
            autoCheckTimer.start(autoCheckDelay);
        }
        return false;
    default:
        return false;
    }
}

void VelCheckAccelerators::autoCheckSlot()
{
    if (block) {
        autoCheckTimer.start(autoCheckDelay);
        return;
    }
    block = true;
    checkAccelerators(!alwaysShow);
    block = false;
}

void VelCheckAccelerators::checkAccelerators(bool automatic)
{
    QWidget *window = QApplication::activeWindow();
    // The report would otherwise replace itself with a report on itself.
    if (!window || window == reportDialog) {
        return;
    }
    ++checks;
    VelAcceleratorManager::manage(window, false);
    if (automatic) {
        return;
    }
    QString added;
    QString changed;
    QString removed;
    VelAcceleratorManager::last_manage(added, changed, removed);
    if (added.isEmpty() && changed.isEmpty() && removed.isEmpty()) {
        return;
    }

    const QString oneColumn = QStringLiteral("<table border><tr><th><b>%1</b></th></tr>%2</table>");
    QString html;
    if (!changed.isEmpty()) {
        html += QLatin1String("<h2>") + veli18nd("ornel6", "Accelerators changed").toString() + QLatin1String("</h2>")
            + QStringLiteral("<table border><tr><th><b>%1</b></th><th><b>%2</b></th></tr>%3</table>")
                  .arg(veli18nd("ornel6", "Old Text").toString(), veli18nd("ornel6", "New Text").toString(), changed);
    }
    if (!removed.isEmpty()) {
        html += QLatin1String("<h2>") + veli18nd("ornel6", "Accelerators removed").toString() + QLatin1String("</h2>")
            + oneColumn.arg(veli18nd("ornel6", "Old Text").toString(), removed);
    }
    if (!added.isEmpty()) {
        html += QLatin1String("<h2>") + veli18nd("ornel6", "Accelerators added (just for your info)").toString()
            + QLatin1String("</h2>") + oneColumn.arg(veli18nd("ornel6", "New Text").toString(), added);
    }
    showReport(html);
}

void VelCheckAccelerators::showReport(const QString &html)
{
    if (!reportDialog) {
        reportDialog = new QDialog(QApplication::activeWindow());
        reportDialog->setAttribute(Qt::WA_DeleteOnClose);
        reportDialog->setObjectName(QStringLiteral("velapp_accel_check_dlg"));
        reportDialog->setWindowTitle(
            veli18ndc("ornel6", "@title:window", "Dr. Tangle' Accelerator Diagnosis").toString());
        reportDialog->resize(500, 460);
        auto *layout = new QVBoxLayout(reportDialog);
        reportView = new QTextBrowser(reportDialog);
        layout->addWidget(reportView);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, reportDialog);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::rejected, reportDialog.data(), &QDialog::close);
        reportView->setFocus(Qt::OtherFocusReason);
    }
    reportView->setHtml(html);
    reportDialog->show();
    reportDialog->raise();
}
}
