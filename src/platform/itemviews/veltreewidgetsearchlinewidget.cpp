#include "veltreewidgetsearchlinewidget.h"

#include "veltreewidgetsearchline.h"

#include "vellocalizedstring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

/*!
    \class VelTreeWidgetSearchLineWidget
    \inmodule Ornel
    \brief A labelled VelTreeWidgetSearchLine, ready to be put above a tree.

    The search line is made on first use of searchLine(), or when the event
    loop next runs, by createSearchLine(); subclasses reimplement that to
    use a search line of their own. The widget hands its focus to the line.
*/

class VelTreeWidgetSearchLineWidgetPrivate
{
public:
    QPointer<QTreeWidget> tree;
    VelTreeWidgetSearchLine *searchLine = nullptr;
    QHBoxLayout *layout = nullptr;
};

/*!
    Constructs the widget with \a parent; its search line filters \a
    treeWidget.
*/
VelTreeWidgetSearchLineWidget::VelTreeWidgetSearchLineWidget(QWidget *parent, QTreeWidget *treeWidget)
    : QWidget(parent)
    , d(new VelTreeWidgetSearchLineWidgetPrivate)
{
    d->tree = treeWidget;
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(veli18ndc("ornel6", "@label:textbox", "S&earch:").toString(), this);
    d->layout->addWidget(label);
    // virtual: the line is made once the subclass is complete
    QMetaObject::invokeMethod(
        this,
        [this, label] {
            label->setBuddy(searchLine());
        },
        Qt::QueuedConnection);
}

/*!
    Destroys the widget and its search line.
*/
VelTreeWidgetSearchLineWidget::~VelTreeWidgetSearchLineWidget() = default;

/*!
    Returns the search line, making it first if needed.
*/
VelTreeWidgetSearchLine *VelTreeWidgetSearchLineWidget::searchLine() const
{
    if (!d->searchLine) {
        d->searchLine = createSearchLine(d->tree);
        d->searchLine->setParent(const_cast<VelTreeWidgetSearchLineWidget *>(this));
        d->layout->addWidget(d->searchLine, 1);
        d->searchLine->show();
        const_cast<VelTreeWidgetSearchLineWidget *>(this)->setFocusProxy(d->searchLine);
    }
    return d->searchLine;
}

/*!
    Returns a new search line for \a treeWidget; the widget takes it over.
*/
VelTreeWidgetSearchLine *VelTreeWidgetSearchLineWidget::createSearchLine(QTreeWidget *treeWidget) const
{
    return new VelTreeWidgetSearchLine(nullptr, treeWidget);
}
