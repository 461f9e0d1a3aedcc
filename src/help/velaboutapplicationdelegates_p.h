// This file is not part of the Ornel API. It may change without notice.
#ifndef VELABOUTAPPLICATIONDELEGATES_P_H
#define VELABOUTAPPLICATIONDELEGATES_P_H

#include "ornel_export_p.h"
#include "velwidgetitemdelegate.h"

#include <QListView>

class QAction;
class QLabel;
class VelToolBar;

namespace HalvoPrivate
{
class VelAboutApplicationPersonModel;

// What the component and person lists share: per item a rich-text label
// and below it a small toolbar of link actions, kept hidden until the
// item has an address for them.
class ORNEL_TESTS_EXPORT VelAboutApplicationListDelegate : public VelWidgetItemDelegate
{
    Q_OBJECT

public:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    VelAboutApplicationListDelegate(QAbstractItemView *itemView, QObject *parent);

    virtual QString itemText(const QModelIndex &index) const = 0;
    // Room kept free left of the widgets (the picture column of person lists).
    virtual int leftIndent(int margin) const;

    // The label and the toolbar for one item; the toolbar holds the given
    // actions, hidden.
    QList<QWidget *> makeLabelAndToolBar(const QList<QAction *> &actions) const;
    // Places label and toolbar, fills the label; the toolbar's actions are the
    // caller's to set.
    void layoutLabelAndToolBar(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const;
    QRect widgetsRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // Shows \a action with \a toolTip, opening \a url; hides it when the url is
    // empty.
    static void setLinkAction(QAction *action, const QString &url, const QString &toolTip);

private Q_SLOTS:
    void launchUrl(QAction *action);
};

class ORNEL_TESTS_EXPORT VelAboutApplicationComponentListDelegate : public VelAboutApplicationListDelegate
{
    Q_OBJECT

public:
    explicit VelAboutApplicationComponentListDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    QList<QWidget *> makeItemWidgets(const QModelIndex &index) const override;
    void layoutItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
                           const QPersistentModelIndex &index) const override;
    QString itemText(const QModelIndex &index) const override;
};

class ORNEL_TESTS_EXPORT VelAboutApplicationPersonListDelegate : public VelAboutApplicationListDelegate
{
    Q_OBJECT

public:
    explicit VelAboutApplicationPersonListDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    QList<QWidget *> makeItemWidgets(const QModelIndex &index) const override;
    void layoutItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
                           const QPersistentModelIndex &index) const override;
    QString itemText(const QModelIndex &index) const override;
    int leftIndent(int margin) const override;

private:
    const VelAboutApplicationPersonModel *personModel() const;
    bool showsAvatars() const;
};

class ORNEL_TESTS_EXPORT VelAboutApplicationListView : public QListView
{
    Q_OBJECT

public:
    explicit VelAboutApplicationListView(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace HalvoPrivate

#endif
