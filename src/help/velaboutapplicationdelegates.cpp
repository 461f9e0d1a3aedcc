#include "velaboutapplicationdelegates_p.h"

#include "velaboutapplicationmodels_p.h"
#include "vellicensedialog_p.h"
#include "vellocalizedstring.h"
#include "veltoolbar.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>

namespace HalvoPrivate
{

namespace
{
constexpr int avatarSize = 50;
constexpr int toolBarHeight = 32;

int halfFontHeight(const QStyleOptionViewItem &option)
{
    return option.fontMetrics.height() / 2;
}

int textHeight(const QStyleOptionViewItem &option, const QString &text, int width)
{
    return option.fontMetrics
        .boundingRect(QRect(0, 0, width, 9999), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignBottom, text)
        .height();
}

// The picture drawn for people who have none of their own, once any
// picture of the list has arrived.
QPixmap defaultAvatar()
{
    static const QPixmap pixmap = [] {
        const int side = int(avatarSize / qApp->devicePixelRatio());
        const QIcon icon = QIcon::fromTheme(QStringLiteral("user"));
        QPixmap made = icon.isNull() ? QPixmap() : icon.pixmap(icon.actualSize(QSize(side, side)));
        if (made.isNull()) {
            made = QPixmap(side, side);
            made.fill(Qt::transparent);
        }
        return made;
    }();
    return pixmap;
}
} // namespace

VelAboutApplicationListDelegate::VelAboutApplicationListDelegate(QAbstractItemView *itemView, QObject *parent)
    : VelWidgetItemDelegate(itemView, parent)
{
}

void VelAboutApplicationListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    Q_UNUSED(index)
    QStyle *style = itemView() ? itemView()->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_Widget, &option, painter, itemView());
}

int VelAboutApplicationListDelegate::leftIndent(int margin) const
{
    Q_UNUSED(margin)
    return 0;
}

QRect VelAboutApplicationListDelegate::widgetsRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int m = halfFontHeight(option);
    // sizeHint() is asked before the view has given the item a width
    const int fullWidth =
        option.rect.width() > 0 ? option.rect.width() : (itemView() ? itemView()->viewport()->width() : 0);
    const int left = option.rect.left() + m + leftIndent(m);
    const int right = option.rect.left() + fullWidth - m;
    const int width = qMax(1, right - left);
    const int t = textHeight(option, itemText(index), width - m);
    const int top = option.rect.top() + option.fontMetrics.height() / 4;
    return QRect(left, top, width, int(t + toolBarHeight + 1.5 * m));
}

QList<QWidget *> VelAboutApplicationListDelegate::makeLabelAndToolBar(const QList<QAction *> &actions) const
{
    QWidget *viewParent = itemView();
    auto *label = new QLabel(viewParent);
    auto *toolBar = new VelToolBar(viewParent, false, false);
    for (QAction *action : actions) {
        action->setParent(toolBar);
        action->setVisible(false);
        toolBar->addAction(action);
    }
    connect(toolBar, &QToolBar::actionTriggered, this, &VelAboutApplicationListDelegate::launchUrl);
    return {label, toolBar};
}

void VelAboutApplicationListDelegate::layoutLabelAndToolBar(const QList<QWidget *> &widgets,
                                                            const QStyleOptionViewItem &option,
                                                            const QModelIndex &index) const
{
    if (widgets.size() < 2) {
        return;
    }
    auto *label = static_cast<QLabel *>(widgets.at(0));
    auto *toolBar = static_cast<VelToolBar *>(widgets.at(1));
    const QRect rect = widgetsRect(option, index);
    const int m = halfFontHeight(option);
    const QString text = itemText(index);

    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->move(rect.topLeft());
    label->resize(rect.width(), m + textHeight(option, text, rect.width() - m));
    label->setWordWrap(true);
    label->setContentsMargins(0, 0, 0, 0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setForegroundRole(QPalette::WindowText);
    label->setText(text);

    toolBar->setIconSize(QSize(22, 22));
    toolBar->setContentsMargins(0, 0, 0, 0);
    toolBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toolBar->resize(toolBar->sizeHint().width(), toolBarHeight);
    toolBar->move(rect.left(), label->geometry().bottom() + 1);
}

void VelAboutApplicationListDelegate::setLinkAction(QAction *action, const QString &url, const QString &toolTip)
{
    action->setToolTip(toolTip);
    action->setData(url);
    action->setVisible(!url.isEmpty());
}

void VelAboutApplicationListDelegate::launchUrl(QAction *action)
{
    const QString url = action->data().toString();
    if (!url.isEmpty()) {
        QDesktopServices::openUrl(QUrl(url));
    }
}

VelAboutApplicationComponentListDelegate::VelAboutApplicationComponentListDelegate(QAbstractItemView *itemView,
                                                                                   QObject *parent)
    : VelAboutApplicationListDelegate(itemView, parent)
{
}

QString VelAboutApplicationComponentListDelegate::itemText(const QModelIndex &index) const
{
    const auto profile = index.data().value<VelAboutApplicationComponentProfile>();
    QString text = QLatin1String("<b>")
        + veli18ndc("ornel6", "@item Component name in about dialog.", "%1").subs(profile.name).toString()
        + QLatin1String("</b>");
    if (!profile.version.isEmpty()) {
        text += QLatin1String("\n<br><i>%1</i>").arg(veli18nd("ornel6", "Version %1").subs(profile.version).toString());
    }
    if (!profile.description.isEmpty()) {
        text += QLatin1String("\n<br>") + profile.description;
    }
    if (profile.license.key() != VelAboutLicense::Unknown) {
        text += QLatin1String("\n<br>")
            + QStringLiteral("<a href=\"#\">%2</a>")
                  .arg(veli18nd("ornel6", "License: %1")
                           .subs(profile.license.name(VelAboutLicense::FullName))
                           .toString());
    }
    return text;
}

QList<QWidget *> VelAboutApplicationComponentListDelegate::makeItemWidgets(const QModelIndex &index) const
{
    auto *homepage = new QAction(QIcon::fromTheme(QStringLiteral("internet-services")),
                                 veli18nd("ornel6", "Visit component's homepage").toString(), nullptr);
    homepage->setObjectName(QStringLiteral("homepage"));
    const QList<QWidget *> widgets = makeLabelAndToolBar({homepage});
    auto *label = static_cast<QLabel *>(widgets.at(0));
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    const QPersistentModelIndex item(index);
    QAbstractItemView *view = itemView();
    connect(label, &QLabel::linkActivated, label, [item, view] {
        if (!item.isValid()) {
            return;
        }
        const auto profile = item.data().value<VelAboutApplicationComponentProfile>();
        auto *dialog = new VelLicenseDialog(profile.license, view);
        dialog->show();
    });
    return widgets;
}

void VelAboutApplicationComponentListDelegate::layoutItemWidgets(const QList<QWidget *> &widgets,
                                                                 const QStyleOptionViewItem &option,
                                                                 const QPersistentModelIndex &index) const
{
    layoutLabelAndToolBar(widgets, option, index);
    if (widgets.size() < 2) {
        return;
    }
    const auto profile = index.data().value<VelAboutApplicationComponentProfile>();
    QAction *homepage = widgets.at(1)->actions().value(0);
    if (homepage) {
        setLinkAction(homepage, profile.webAddress,
                      veli18ndc("ornel6", "@info:tooltip", "Visit components's homepage\n%1")
                          .subs(profile.webAddress)
                          .toString());
    }
    widgets.at(1)->resize(widgets.at(1)->sizeHint().width(), toolBarHeight);
}

QSize VelAboutApplicationComponentListDelegate::sizeHint(const QStyleOptionViewItem &option,
                                                         const QModelIndex &index) const
{
    return QSize(option.fontMetrics.height() * 7, widgetsRect(option, index).height());
}

VelAboutApplicationPersonListDelegate::VelAboutApplicationPersonListDelegate(QAbstractItemView *itemView,
                                                                             QObject *parent)
    : VelAboutApplicationListDelegate(itemView, parent)
{
}

const VelAboutApplicationPersonModel *VelAboutApplicationPersonListDelegate::personModel() const
{
    return itemView() ? qobject_cast<const VelAboutApplicationPersonModel *>(itemView()->model()) : nullptr;
}

bool VelAboutApplicationPersonListDelegate::showsAvatars() const
{
    const VelAboutApplicationPersonModel *model = personModel();
    return model && model->showRemoteAvatars();
}

int VelAboutApplicationPersonListDelegate::leftIndent(int margin) const
{
    return showsAvatars() ? 3 * margin + avatarSize : 0;
}

QString VelAboutApplicationPersonListDelegate::itemText(const QModelIndex &index) const
{
    const auto profile = index.data().value<VelAboutApplicationPersonProfile>();
    QString text = QLatin1String("<b>")
        + veli18ndc("ornel6", "@item Contributor name in about dialog.", "%1").subs(profile.name).toString()
        + QLatin1String("</b>");
    if (!profile.task.isEmpty()) {
        text += QLatin1String("\n<br><i>%1</i>").arg(profile.task);
    }
    return text;
}

QList<QWidget *> VelAboutApplicationPersonListDelegate::makeItemWidgets(const QModelIndex &index) const
{
    Q_UNUSED(index)
    auto *email = new QAction(
        QIcon::fromTheme(QStringLiteral("mail-send")),
        veli18ndc("ornel6", "Action to send an email to a contributor", "Email contributor").toString(), nullptr);
    email->setObjectName(QStringLiteral("email"));
    auto *homepage = new QAction(QIcon::fromTheme(QStringLiteral("internet-services")),
                                 veli18nd("ornel6", "Visit contributor's homepage").toString(), nullptr);
    homepage->setObjectName(QStringLiteral("homepage"));
    return makeLabelAndToolBar({email, homepage});
}

void VelAboutApplicationPersonListDelegate::layoutItemWidgets(const QList<QWidget *> &widgets,
                                                              const QStyleOptionViewItem &option,
                                                              const QPersistentModelIndex &index) const
{
    layoutLabelAndToolBar(widgets, option, index);
    if (widgets.size() < 2) {
        return;
    }
    const auto profile = index.data().value<VelAboutApplicationPersonProfile>();
    const QList<QAction *> actions = widgets.at(1)->actions();
    if (actions.size() >= 2) {
        const QString mail = profile.email.isEmpty() ? QString() : QLatin1String("mailto:") + profile.email;
        setLinkAction(
            actions.at(0), mail,
            veli18ndc("ornel6", "@info:tooltip Action to send an email to a contributor", "Email contributor\n%1")
                .subs(profile.email)
                .toString());
        const QString homepage = profile.homepage.toString();
        setLinkAction(
            actions.at(1), homepage,
            veli18ndc("ornel6", "@info:tooltip", "Visit contributor's homepage\n%1").subs(homepage).toString());
    }
    widgets.at(1)->resize(widgets.at(1)->sizeHint().width(), toolBarHeight);
}

QSize VelAboutApplicationPersonListDelegate::sizeHint(const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const
{
    const int m = halfFontHeight(option);
    return QSize(option.fontMetrics.height() * 7, qMax(widgetsRect(option, index).height(), 2 * m + avatarSize));
}

void VelAboutApplicationPersonListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    VelAboutApplicationListDelegate::paint(painter, option, index);
    const VelAboutApplicationPersonModel *model = personModel();
    if (!model || !model->showRemoteAvatars() || !model->hasAvatarPixmaps()) {
        return;
    }
    const int m = halfFontHeight(option);
    const int height = qMax(widgetsRect(option, index).height(), 2 * m + avatarSize);
    const auto profile = index.data().value<VelAboutApplicationPersonProfile>();
    QPixmap picture = profile.avatar.isNull() ? defaultAvatar() : profile.avatar;
    picture.setDevicePixelRatio(itemView()->devicePixelRatioF());
    const QSize size = picture.deviceIndependentSize().toSize();
    const int x = option.rect.left() + (avatarSize - size.width()) / 2 + 5;
    const int y = option.rect.top() + (height - size.height()) / 2;
    painter->drawPixmap(x, y, picture);
    static const QImage frame(QStringLiteral(":/ornel5/thumb_frame.png"));
    painter->drawImage(QRect(x - 5, y - 5, size.width() + 10, size.height() + 10), frame);
}

VelAboutApplicationListView::VelAboutApplicationListView(QWidget *parent)
    : QListView(parent)
{
    setVerticalScrollMode(ScrollPerPixel);
    setFrameStyle(QFrame::NoFrame);
    setResizeMode(Adjust);
    QPalette pal = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QColor transparent = pal.color(group, QPalette::Base);
        transparent.setAlpha(0);
        pal.setBrush(group, QPalette::Base, transparent);
    }
    setPalette(pal);
    setBackgroundRole(QPalette::Base);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
}

void VelAboutApplicationListView::wheelEvent(QWheelEvent *event)
{
    // per-pixel scrolling would otherwise move by one pixel a notch
    verticalScrollBar()->setSingleStep(3);
    QListView::wheelEvent(event);
}

} // namespace HalvoPrivate
