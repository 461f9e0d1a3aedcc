#ifndef TST_ORNELMERGE_HELPERS_H
#define TST_ORNELMERGE_HELPERS_H

// Shared by the builder, merge and factory tests: clients made from inline
// documents, and a text picture of a window's menus and toolbars.

#include <OrnelBuilder>
#include <OrnelClient>
#include <OrnelFactory>
#include <VelActionCollection>
#include <VelMainWindow>
#include <VelToolBar>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStringList>
#include <QToolBar>

#include <memory>

class TestClient : public OrnelClient
{
public:
    // Every name in actions becomes an action of this client.
    TestClient(const QString &document, const QStringList &actions, OrnelClient *parent = nullptr)
    {
        if (parent) {
            parent->insertChildClient(this);
        }
        for (const QString &name : actions) {
            QAction *action = actionCollection()->addAction(name);
            action->setText(name);
        }
        setXML(document);
    }
};

// "name" for an action, "|" for a separator, "=text" for a section title, "name[...]" for a submenu; an
// invisible placeholder shows as "_".
inline QString describe(const QWidget *container)
{
    QStringList parts;
    const QList<QAction *> actions = container->actions();
    for (const QAction *action : actions) {
        if (action->isSeparator()) {
            parts << (action->text().isEmpty() ? QStringLiteral("|") : QLatin1Char('=') + action->text());
        } else if (action->menu()) {
            parts << action->objectName() + QLatin1Char('[') + describe(action->menu()) + QLatin1Char(']');
        } else if (action->objectName().isEmpty() && !action->isVisible()) {
            parts << QStringLiteral("_");
        } else {
            parts << action->objectName();
        }
    }
    return parts.join(QLatin1Char(' '));
}

// The window's menus, toolbars and the actions it holds for their shortcuts.
inline QString snapshot(QMainWindow *window)
{
    QStringList parts;
    parts << QStringLiteral("window: ") + describe(window);
    if (QMenuBar *bar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        parts << QStringLiteral("menubar: ") + describe(bar);
    }
    const QList<QToolBar *> bars = window->findChildren<QToolBar *>();
    for (const QToolBar *bar : bars) {
        parts << bar->objectName() + QStringLiteral(": ") + describe(bar);
    }
    return parts.join(QStringLiteral("\n"));
}

// A window that builds for itself, as applications use it.
struct TestWindow {
    TestWindow()
        : window(new VelMainWindow)
        , builder(new OrnelBuilder(window.get()))
        , factory(new OrnelFactory(builder.get(), nullptr))
    {
    }

    ~TestWindow()
    {
        factory.reset();
        window.reset();
    }

    QMenu *menu(const QString &name) const
    {
        return qobject_cast<QMenu *>(factory->container(name, nullptr));
    }

    QString menuText(const QString &name) const
    {
        QMenu *m = menu(name);
        return m ? describe(m) : QStringLiteral("<none>");
    }

    std::unique_ptr<VelMainWindow> window;
    std::unique_ptr<OrnelBuilder> builder;
    std::unique_ptr<OrnelFactory> factory;
};

inline QString gui(const QString &name, const QString &body)
{
    return QStringLiteral("<!DOCTYPE gui>\n<gui name=\"%1\" version=\"1\">%2</gui>").arg(name, body);
}

#endif
