#include "toolbarplaceholder_p.h"

#include "velmainwindow.h"

#include <QMainWindow>
#include <QToolBar>

namespace
{
// Its size is zero, so a shown placeholder takes no room; shown or hidden,
// it is what the layout saves for the missing toolbar.
class ToolBarPlaceholder : public QToolBar
{
    Q_OBJECT

public:
    explicit ToolBarPlaceholder(const QString &name)
    {
        setObjectName(name);
        setFixedSize(0, 0);
        // Never offered among the window's toolbars to show or hide.
        toggleViewAction()->setVisible(false);
    }
};

QList<QToolBar *> windowToolBars(const QMainWindow *window)
{
    return window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
}
}

namespace HalvoPrivate
{
QStringList layoutToolBarNames(const QMainWindow *window)
{
    QStringList names;
    const QList<QToolBar *> bars = windowToolBars(window);
    for (const QToolBar *bar : bars) {
        if (!bar->objectName().isEmpty() && !names.contains(bar->objectName())) {
            names.append(bar->objectName());
        }
    }
    return names;
}

void holdToolBarPlaces(QMainWindow *window, const QStringList &names)
{
    QStringList present;
    QList<QToolBar *> placeholders;
    const QList<QToolBar *> bars = windowToolBars(window);
    for (QToolBar *bar : bars) {
        if (qobject_cast<ToolBarPlaceholder *>(bar)) {
            placeholders.append(bar);
        } else {
            present.append(bar->objectName());
        }
    }
    for (QToolBar *placeholder : std::as_const(placeholders)) {
        if (present.contains(placeholder->objectName()) || !names.contains(placeholder->objectName())) {
            window->removeToolBar(placeholder);
            delete placeholder;
        } else {
            present.append(placeholder->objectName());
        }
    }
    for (const QString &name : names) {
        if (!name.isEmpty() && !present.contains(name)) {
            window->addToolBar(new ToolBarPlaceholder(name));
            present.append(name);
        }
    }
}

void keepToolBarPlace(QToolBar *bar)
{
    // Only a layout that is saved by itself needs the place kept.
    auto *window = qobject_cast<VelMainWindow *>(bar->parentWidget());
    if (!window || !window->autoSaveSettings() || bar->objectName().isEmpty()
        || qobject_cast<ToolBarPlaceholder *>(bar)) {
        return;
    }
    auto *placeholder = new ToolBarPlaceholder(bar->objectName());
    window->insertToolBar(bar, placeholder);
    placeholder->setVisible(!bar->isHidden());
}
}

#include "toolbarplaceholder.moc"
