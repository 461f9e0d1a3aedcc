#include "ornelbuilder.h"

#include "ornel_debug_p.h"
#include "ornelclient.h"
#include "ornelcontainer_p.h"
#include "ornelupcalls_p.h"
#include "ornelwindow.h"
#include "toolbarplaceholder_p.h"
#include "velauthorized.h"
#include "veldocumenttext_p.h"
#include "vellocalizedstring.h"
#include "velmainwindow.h"
#include "veltoolbar.h"

#include <QDomElement>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

/*!
    \class OrnelBuilder
    \brief Turns the container and custom elements of GUI description
    documents into widgets.

    The factory's merge pass decides where things go; the builder only makes
    and destroys the widgets: menu bar, menus, toolbars, status bar and the
    main window itself as containers, and separators, spacers, tear-off
    handles and section titles inside them. A builder is bound to one widget,
    normally the main window. Subclasses claim further tags by extending
    containerTags() or customTags() and build them in createContainer() or
    createCustomElement(), calling the base for the standard ones.
*/

class OrnelBuilderPrivate
{
public:
    OrnelBuilderPrivate(OrnelBuilder *builder, QWidget *w)
        : q(builder)
        , widget(w)
    {
    }

    // Menus get a context menu for their entries (configure shortcut, add to
    // toolbar) from the builder's menu handler.
    void watchMenu(QMenu *menu)
    {
        if (!menuHandler) {
            menuHandler.reset(HalvoPrivate::createMenuMenuHandler(q));
        }
        menu->installEventFilter(menuHandler.get());
    }

    QString caption(const QDomElement &textElement, HalvoPrivate::DocumentText kind) const;
    QAction *placeholder(QWidget *parent, QAction *before) const;

    OrnelBuilder *const q;
    QWidget *const widget;
    std::unique_ptr<QObject> menuHandler;

    const QString tagMainWindow = QStringLiteral("mainwindow");
    const QString tagMenuBar = QStringLiteral("menubar");
    const QString tagMenu = QStringLiteral("menu");
    const QString tagToolBar = QStringLiteral("toolbar");
    const QString tagStatusBar = QStringLiteral("statusbar");

    const QString tagSeparator = QStringLiteral("separator");
    const QString tagSpacer = QStringLiteral("spacer");
    const QString tagTearOffHandle = QStringLiteral("tearoffhandle");
    const QString tagMenuTitle = QStringLiteral("title");

    const QString attrName = QStringLiteral("name");
    const QString attrText1 = QStringLiteral("text");
    const QString attrText2 = QStringLiteral("Text");
    const QString attrIcon = QStringLiteral("icon");

    OrnelClient *builderClient = nullptr;
};

// The translated text of a caption element; "No text" for an empty one.
QString OrnelBuilderPrivate::caption(const QDomElement &textElement, HalvoPrivate::DocumentText kind) const
{
    const QString text = HalvoPrivate::translatedDocumentText(textElement, kind);
    return text.isEmpty() ? veli18nd("ornel6", "No text").toString() : text;
}

// An invisible action that holds the element's place in the parent's list.
QAction *OrnelBuilderPrivate::placeholder(QWidget *parent, QAction *before) const
{
    auto *action = new QAction(parent);
    action->setVisible(false);
    parent->insertAction(before, action);
    return action;
}

/*!
    Creates a builder that makes its containers in and for \a widget,
    normally the main window.
*/
OrnelBuilder::OrnelBuilder(QWidget *widget)
    : d(new OrnelBuilderPrivate(this, widget))
{
}

/*!
    Destroys the builder; the widgets it made stay.
*/
OrnelBuilder::~OrnelBuilder() = default;

/*!
    Returns the widget the builder works for.
*/
QWidget *OrnelBuilder::widget()
{
    return d->widget;
}

/*!
    Returns the builder's own client, which carries the builder's own actions
    and document, or \nullptr.
*/
OrnelClient *OrnelBuilder::builderClient() const
{
    return d->builderClient;
}

/*!
    Makes \a client the builder's own client and the builder \a client's
    builder.
*/
void OrnelBuilder::setBuilderClient(OrnelClient *client)
{
    d->builderClient = client;
}

/*!
    Returns the lower-case tag names of the elements this builder makes
    containers for: "menu", "toolbar", "mainwindow", "menubar" and
    "statusbar". Subclasses that add tags return these as well.

    \sa createContainer()
*/
QStringList OrnelBuilder::containerTags() const
{
    return {d->tagMenu, d->tagToolBar, d->tagMainWindow, d->tagMenuBar, d->tagStatusBar};
}

/*!
    Returns the lower-case tag names of the elements this builder makes
    inside containers: "separator", "spacer", "tearoffhandle" and "title".

    \sa createCustomElement()
*/
QStringList OrnelBuilder::customTags() const
{
    return {d->tagSeparator, d->tagSpacer, d->tagTearOffHandle, d->tagMenuTitle};
}

/*!
    Makes the container that \a element describes, at position \a index of
    \a parent, and returns it; \a containerAction receives the action that
    holds its place in \a parent (a submenu's menu action), or \nullptr.

    The main window stands for itself, the menu bar and status bar are the
    window's own, menus get their translated caption and icon, and toolbars
    are VelToolBar objects that read their state from the element. An element
    marked deleted, a menu the administrator forbids and an unknown tag give
    \nullptr.

    \sa removeContainer()
*/
QWidget *OrnelBuilder::createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&containerAction)
{
    containerAction = nullptr;

    if (element.attribute(QStringLiteral("deleted")).toLower() == QLatin1String("true")) {
        return nullptr;
    }

    const QString tagName = Ornel::lowerTagName(element);
    auto *mainWindow = qobject_cast<VelMainWindow *>(d->widget);

    if (tagName == d->tagMainWindow) {
        return mainWindow;
    }

    if (tagName == d->tagMenuBar) {
        QMenuBar *bar = mainWindow ? mainWindow->menuBar() : nullptr;
        if (!bar) {
            bar = new QMenuBar(d->widget);
        }
        bar->show();
        return bar;
    }

    if (tagName == d->tagMenu) {
        QWidget *parentWidget = parent;
        if (!parentWidget && qobject_cast<QMainWindow *>(d->widget)) {
            parentWidget = d->widget;
        }

        const QString name = element.attribute(d->attrName);
        if (!VelAuthorized::authorizeAction(name)) {
            return nullptr;
        }

        auto *menu = new QMenu(parentWidget);
        menu->setObjectName(name);
        d->watchMenu(menu);

        QDomElement textElem = element.namedItem(d->attrText1).toElement();
        if (textElem.isNull()) {
            textElem = element.namedItem(d->attrText2).toElement();
        }
        const QString caption = d->caption(textElem, HalvoPrivate::DocumentText::Caption);

        const QString icon = element.attribute(d->attrIcon);
        if (parent) {
            QAction *act = menu->menuAction();
            if (!icon.isEmpty()) {
                act->setIcon(QIcon::fromTheme(icon));
            }
            act->setText(caption);
            const QList<QAction *> actions = parent->actions();
            if (index < 0 || index >= actions.count()) {
                parent->addAction(act);
            } else {
                parent->insertAction(actions.at(index), act);
            }
            act->setObjectName(name);
            containerAction = act;
        }
        return menu;
    }

    if (tagName == d->tagToolBar) {
        // Never null: findChild() takes a null name for "any toolbar".
        const QString name = element.attribute(d->attrName, QStringLiteral(""));
        VelToolBar *bar = d->widget ? d->widget->findChild<VelToolBar *>(name) : nullptr;
        if (!bar) {
            bar = new VelToolBar(name, d->widget, false);
        }
        if (mainWindow && d->builderClient && !d->builderClient->xmlFile().isEmpty()) {
            bar->addOrnelClient(d->builderClient);
        }
        if (!bar->mainWindow()) {
            bar->show();
        }
        bar->loadState(element);
        return bar;
    }

    if (tagName == d->tagStatusBar) {
        if (mainWindow) {
            mainWindow->statusBar()->show();
            return mainWindow->statusBar();
        }
        return new QStatusBar(d->widget);
    }

    return nullptr;
}

/*!
    Takes \a container, made by createContainer() for \a element, out of
    \a parent again: menus are deleted with their \a containerAction taken out
    of \a parent, a toolbar writes its state into \a element and keeps its
    place for the next build before it goes, and the window's menu bar and
    status bar are hidden.
*/
void OrnelBuilder::removeContainer(QWidget *container, QWidget *parent, QDomElement &element, QAction *containerAction)
{
    if (auto *menu = qobject_cast<QMenu *>(container)) {
        if (parent && containerAction) {
            parent->removeAction(containerAction);
        }
        delete menu;
    } else if (auto *bar = qobject_cast<VelToolBar *>(container)) {
        // Written into the client's build document, so the next build restores it.
        bar->saveState(element);
        if (bar->mainWindow()) {
            // For the next time this toolbar is built, in this run or the next one.
            HalvoPrivate::keepToolBarPlace(bar);
            delete bar;
        } else {
            bar->clear();
            bar->hide();
        }
    } else if (auto *menuBar = qobject_cast<QMenuBar *>(container)) {
        menuBar->hide();
    } else if (auto *statusBar = qobject_cast<QStatusBar *>(container)) {
        if (qobject_cast<VelMainWindow *>(d->widget)) {
            statusBar->hide();
        } else {
            delete statusBar;
        }
    } else {
        qCWarning(ORNEL_LOG) << "Unhandled container to remove :" << container->metaObject()->className();
    }
}

/*!
    Makes the separator, spacer, tear-off handle or section title that
    \a element describes at position \a index of \a parent, and returns the
    action that stands for it. Where an element has no meaning (a spacer in a
    menu, say), an invisible placeholder action keeps its place.
*/
QAction *OrnelBuilder::createCustomElement(QWidget *parent, int index, const QDomElement &element)
{
    QAction *before = nullptr;
    const QList<QAction *> parentActions = parent->actions();
    if (index >= 0 && index < parentActions.count()) {
        before = parentActions.at(index);
    }

    const QString tagName = Ornel::lowerTagName(element);

    if (tagName == d->tagSeparator) {
        if (auto *menu = qobject_cast<QMenu *>(parent)) {
            return menu->insertSeparator(before);
        }
        if (auto *bar = qobject_cast<QMenuBar *>(parent)) {
            auto *separator = new QAction(bar);
            separator->setSeparator(true);
            bar->insertAction(before, separator);
            return separator;
        }
        if (auto *bar = qobject_cast<VelToolBar *>(parent)) {
            return bar->insertSeparator(before);
        }
        return d->placeholder(parent, before);
    }

    if (tagName == d->tagSpacer) {
        if (auto *bar = qobject_cast<QToolBar *>(parent)) {
            auto *spacer = new QWidget(bar);
            spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
            return bar->insertWidget(before, spacer);
        }
        return d->placeholder(parent, before);
    }

    if (tagName == d->tagTearOffHandle) {
        if (auto *menu = qobject_cast<QMenu *>(parent)) {
            menu->setTearOffEnabled(true);
        }
        return d->placeholder(parent, before);
    }

    if (tagName == d->tagMenuTitle) {
        if (auto *menu = qobject_cast<QMenu *>(parent)) {
            const QString caption = d->caption(element, HalvoPrivate::DocumentText::MenuTitle);
            const QString icon = element.attribute(d->attrIcon);
            if (!icon.isEmpty()) {
                return menu->insertSection(before, QIcon::fromTheme(icon), caption);
            }
            return menu->insertSection(before, caption);
        }
        return d->placeholder(parent, before);
    }

    return d->placeholder(parent, before);
}

/*!
    Called by the factory when the containers of \a client are complete. For
    an OrnelWindow the stored window settings (toolbar places and sizes) are
    applied again.
*/
void OrnelBuilder::finalizeGUI(OrnelClient *client)
{
    Q_UNUSED(client)
    // A rebuilt GUI gets the window's stored settings (toolbar places, sizes) again.
    if (auto *window = qobject_cast<OrnelWindow *>(d->widget)) {
        window->finalizeGUI(false);
    }
}

/*!
    Reserved for extending the class without breaking binary compatibility;
    does nothing with \a id and \a data.
*/
void OrnelBuilder::virtual_hook(int id, void *data)
{
    Q_UNUSED(id)
    Q_UNUSED(data)
}
