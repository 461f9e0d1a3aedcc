#include "velcommandbar.h"

#include "velcommandbarmodel_p.h"
#include "vellocalizedstring.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTreeView>
#include <QVBoxLayout>

/*!
    \class VelCommandBar
    \inmodule Ornel
    \brief A "Find Action" popup over a window: type a few letters, press
    Enter, and the action runs.

    The bar lists the actions it is given; each row shows the action's icon,
    the menus it sits in and its text ("Edit > Find"), and its shortcut. The
    search line keeps the rows whose texts hold the letters typed, in order
    and regardless of case ("stpn" finds "Set Tab Position"); several words
    may come in any order, and a word may also name the menu. The letters
    found are shown in bold. Letters at the start of a word count for more
    than letters inside one, so "sa" puts "Save As…" before "Autosave". In a
    translated application the English text finds an action too.

    The bar learns: the actions run from it lately and often come first
    (the history, bounded in size, is kept in the application's state
    configuration, group "CommandBar"), then the better matches. Disabled
    actions are listed last and cannot be triggered. When nothing matches,
    the bar says so.

    Up and Down move through the rows, Enter or a click triggers the chosen
    action and closes the bar, Escape closes it. The bar is as wide as its
    longest row, within its window, and deletes itself when it closes, so a
    window makes a new one each time it is asked for.

    \code
    +------------------------------------------+
    | [sav                                   ] |
    | [icon] File > **Sav**e            Ctrl+S |
    | [icon] File > **Sav**e As…  Ctrl+Shift+S |
    | [icon] File > Auto**sav**e Settings      |
    +------------------------------------------+
    \endcode
*/

/*!
    \class VelCommandBar::ActionGroup
    \inmodule Ornel
    \brief A named list of actions for the bar, such as one collection's.
*/

/*!
    \variable VelCommandBar::ActionGroup::actions
    \brief the actions of the group.
*/

/*!
    \variable VelCommandBar::ActionGroup::name
    \brief the group's name, such as the collection's component: searched
    as well as the actions' texts and menus, but not shown.
*/

namespace
{
// Draws the row's text with the letters found in bold and the menu path
// dimmed.
class HighlightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() != HalvoPrivate::CommandBarModel::TextColumn) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        const QList<int> found = index.data(HalvoPrivate::CommandBarModel::MatchedLettersRole).value<QList<int>>();
        const int pathLength = int(index.data(HalvoPrivate::CommandBarModel::MenuPathRole).toString().size());
        QString html;
        if (pathLength > 0) {
            const QColor dim = item.palette.color(QPalette::PlaceholderText);
            html += QStringLiteral("<span style=\"color:%1\">").arg(dim.name());
        }
        for (int i = 0; i < text.size(); ++i) {
            const QString letter = QString(text.at(i)).toHtmlEscaped();
            html += found.contains(i) ? QStringLiteral("<b>") + letter + QStringLiteral("</b>") : letter;
            if (pathLength > 0 && i == pathLength - 1) {
                html += QStringLiteral("</span>");
            }
        }

        QTextDocument document;
        document.setDefaultFont(item.font);
        document.setDocumentMargin(0);
        document.setHtml(html);
        const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        const bool selected = item.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = item.palette;
        context.palette.setColor(QPalette::Text,
                                 item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->save();
        painter->translate(rect.left(), rect.top() + (rect.height() - document.size().height()) / 2);
        context.clip = QRectF(0, 0, rect.width(), rect.height());
        painter->setClipRect(context.clip);
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }
};
}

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
    void showRowsOrNothingFound();

    VelCommandBar *const q;
    QLineEdit *searchLine = nullptr;
    QTreeView *view = nullptr;
    QLabel *nothingFound = nullptr;
    int widestRow = 0;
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
    // icon, the gap between text and shortcut, the scroll bar, the frames
    const int around = view->iconSize().width() + 48 + view->verticalScrollBar()->sizeHint().width()
        + 2 * view->frameWidth() + 2 * q->frameWidth() + 8;
    const int width = qBound(qMin(300, area.width()), widestRow + around, qMax(300, area.width() - 20));
    const int rowHeight = qMax(view->sizeHintForRow(0), q->fontMetrics().height() + 4);
    const int rows = qBound(1, model->rowCount(), 12);
    const int listHeight = model->rowCount() > 0 ? rows * rowHeight : nothingFound->sizeHint().height();
    const int wanted = searchLine->sizeHint().height() + listHeight + 4 * q->frameWidth() + 16;
    const int height = qMin(wanted, qMax(area.height() - area.height() / 8 - 10, 80));
    const int x = area.x() + (area.width() - width) / 2;
    const int y = area.y() + area.height() / 8;
    q->setGeometry(x, y, width, height);
}

void VelCommandBarPrivate::showRowsOrNothingFound()
{
    const bool nothing = model->rowCount() == 0;
    view->setVisible(!nothing);
    nothingFound->setVisible(nothing);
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
    model->recordTriggered(action);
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
    d->view->setItemDelegate(new HighlightDelegate(d->view));
    d->view->header()->setStretchLastSection(false);
    d->view->header()->setSectionResizeMode(HalvoPrivate::CommandBarModel::TextColumn, QHeaderView::Stretch);
    d->view->header()->setSectionResizeMode(HalvoPrivate::CommandBarModel::ShortcutColumn,
                                            QHeaderView::ResizeToContents);
    // the rows in sight give the shortcut column its width; measuring the
    // first thousand at every key typed cost more than the search
    d->view->header()->setResizeContentsPrecision(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(d->searchLine);
    layout->addWidget(d->view);

    d->nothingFound = new QLabel(veli18ndc("ornel6", "@info", "No matching actions").toString(), this);
    d->nothingFound->setObjectName(QStringLiteral("nothingFound"));
    d->nothingFound->setAlignment(Qt::AlignCenter);
    d->nothingFound->setEnabled(false);
    d->nothingFound->hide();
    layout->addWidget(d->nothingFound);

    connect(d->searchLine, &QLineEdit::textChanged, this, [this](const QString &text) {
        d->model->setFilterText(text);
        d->selectFirstEnabledRow();
        d->showRowsOrNothingFound();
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
    Lists the actions of the \a actions groups in the bar, in their order
    where nothing else ranks them.
*/
void VelCommandBar::setActions(const QList<ActionGroup> &actions)
{
    d->model->setActionGroups(actions);
    d->widestRow = d->model->widestRow(d->view->fontMetrics());
    d->selectFirstEnabledRow();
    d->showRowsOrNothingFound();
}

/*!
    Places the bar over its window, near the top, as wide as its longest row
    allows within the window, shows it and gives the search line the focus.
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
