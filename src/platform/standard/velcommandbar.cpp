#include "velcommandbar.h"

#include "velcommandbarmodel_p.h"
#include "vellocalizedstring.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTreeView>
#include <QVBoxLayout>

/*!
    \class VelCommandBar
    \brief A "Find Action" popup over a window: type a few letters, press
    Enter, and the action runs.

    The bar lists the actions it is given, in groups; each row shows the
    action's icon, its group and text, and its shortcut. The search line
    filters the rows by words typed in any order, without regard to case,
    and puts the best matches first. Up and Down move through the rows,
    Enter or a click triggers the chosen action and closes the bar, Escape
    closes it. Disabled actions are listed but cannot be triggered.

    The bar deletes itself when it closes, so a window makes a new one each
    time it is asked for.

    \code
    +------------------------------------------+
    | [search line                           ] |
    | [icon] File: Save As…       Ctrl+Shift+S |
    | [icon] File: Save                 Ctrl+S |
    +------------------------------------------+
    \endcode
*/

/*!
    \class VelCommandBar::ActionGroup
    \inmodule Ornel
    \brief A heading and the actions the bar lists under it.
*/

/*!
    \variable VelCommandBar::ActionGroup::actions
    \brief the actions listed under the heading.
*/

/*!
    \variable VelCommandBar::ActionGroup::name
    \brief the heading, shown beside each action's text.
*/

class VelCommandBarPrivate
{
public:
    explicit VelCommandBarPrivate(VelCommandBar *bar)
        : q(bar)
    {
    }

    void place();
    void selectFirstEnabledRow();
    void triggerCurrent();
    void focusChanged(QWidget *now);

    VelCommandBar *const q;
    QLineEdit *searchLine = nullptr;
    QTreeView *view = nullptr;
    HalvoPrivate::CommandBarModel *model = nullptr;
};

void VelCommandBarPrivate::place()
{
    QWidget *host = q->parentWidget();
    if (!host) {
        q->resize(q->sizeHint().expandedTo(QSize(400, 300)));
        return;
    }
    const QRect area = host->rect();
    const int width = qBound(qMin(300, area.width()), area.width() * 2 / 5, qMax(300, area.width() - 20));
    const int rowHeight = qMax(view->sizeHintForRow(0), q->fontMetrics().height() + 4);
    const int rows = qBound(1, model->rowCount(), 12);
    const int wanted = searchLine->sizeHint().height() + rows * rowHeight + 4 * q->frameWidth() + 16;
    const int height = qMin(wanted, qMax(area.height() - area.height() / 8 - 10, 80));
    const int x = area.x() + (area.width() - width) / 2;
    const int y = area.y() + area.height() / 8;
    q->setGeometry(x, y, width, height);
}

void VelCommandBarPrivate::selectFirstEnabledRow()
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (model->flags(index) & Qt::ItemIsEnabled) {
            view->setCurrentIndex(index);
            return;
        }
    }
    view->setCurrentIndex(QModelIndex());
}

void VelCommandBarPrivate::triggerCurrent()
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid()) {
        return;
    }
    QPointer<QAction> action = model->actionAt(current.row());
    if (!action || !action->isEnabled()) {
        return;
    }
    // close first, so whatever the action opens gets the focus
    q->close();
    if (action) {
        action->trigger();
    }
}

void VelCommandBarPrivate::focusChanged(QWidget *now)
{
    if (q->isVisible() && now && now != q && !q->isAncestorOf(now)) {
        q->close();
    }
}

/*!
    Creates the bar over the window \a parent, which it follows in size. The
    bar deletes itself when it closes.
*/
VelCommandBar::VelCommandBar(QWidget *parent)
    : QFrame(parent)
    , d(new VelCommandBarPrivate(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    if (!parent) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    }
    hide();

    d->searchLine = new QLineEdit(this);
    d->searchLine->setObjectName(QStringLiteral("searchLine"));
    d->searchLine->setClearButtonEnabled(true);
    d->searchLine->setPlaceholderText(veli18ndc("ornel6", "@info:placeholder", "Search…").toString());
    d->searchLine->installEventFilter(this);

    d->model = new HalvoPrivate::CommandBarModel(this);
    d->view = new QTreeView(this);
    d->view->setObjectName(QStringLiteral("actionList"));
    d->view->setModel(d->model);
    d->view->setHeaderHidden(true);
    d->view->setRootIsDecorated(false);
    d->view->setUniformRowHeights(true);
    d->view->setAllColumnsShowFocus(true);
    d->view->setSelectionMode(QAbstractItemView::SingleSelection);
    d->view->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->view->setFocusPolicy(Qt::NoFocus);
    d->view->setTextElideMode(Qt::ElideRight);
    d->view->header()->setStretchLastSection(false);
    d->view->header()->setSectionResizeMode(HalvoPrivate::CommandBarModel::TextColumn, QHeaderView::Stretch);
    d->view->header()->setSectionResizeMode(HalvoPrivate::CommandBarModel::ShortcutColumn,
                                            QHeaderView::ResizeToContents);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(d->searchLine);
    layout->addWidget(d->view);

    connect(d->searchLine, &QLineEdit::textChanged, this, [this](const QString &text) {
        d->model->setFilterText(text);
        d->selectFirstEnabledRow();
        d->place(); // as tall as the rows that are left
    });
    connect(d->view, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        d->view->setCurrentIndex(index);
        d->triggerCurrent();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        d->focusChanged(now);
    });
    if (parent) {
        parent->installEventFilter(this);
    }
}

/*!
    Destroys the bar.
*/
VelCommandBar::~VelCommandBar()
{
    // the children outlive d; nothing they do while dying may reach it
    disconnect(qApp, nullptr, this, nullptr);
    d->searchLine->removeEventFilter(this);
    if (QWidget *host = parentWidget()) {
        host->removeEventFilter(this);
    }
}

/*!
    Lists the \a actions, group by group, and selects the first enabled one.
*/
void VelCommandBar::setActions(const QList<ActionGroup> &actions)
{
    d->model->setActionGroups(actions);
    d->selectFirstEnabledRow();
}

/*!
    Places the bar over its parent window, shows it and gives the search line
    the focus.
*/
void VelCommandBar::show()
{
    d->place();
    QFrame::show();
    raise();
    d->searchLine->setFocus(Qt::PopupFocusReason);
}

/*!
    \reimp

    Gives the search line the focus when the bar is shown (\a event).
*/
void VelCommandBar::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    d->searchLine->setFocus(Qt::PopupFocusReason);
}

/*!
    \reimp

    Follows the parent window's size and moves through the list with the
    arrow and page keys typed in the search line; Enter triggers the chosen
    action, Escape closes the bar. \a watched and \a event as usual.
*/
bool VelCommandBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize && isVisible()) {
            d->place();
        }
        return false;
    }
    if (watched != d->searchLine || event->type() != QEvent::KeyPress) {
        return false;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(d->view, &copy);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        d->triggerCurrent();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}
