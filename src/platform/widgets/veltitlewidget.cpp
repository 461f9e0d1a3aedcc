#include "veltitlewidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

/*!
    \class VelTitleWidget
    \inmodule Ornel
    \brief The heading of a dialog: a line of rich text beside an icon.

    \code
    auto *title = new VelTitleWidget(this);
    title->setText(QStringLiteral("<html><font size=\"5\">Editor</font></html>"));
    title->setIcon(QIcon::fromTheme(QStringLiteral("accessories-text-editor")), VelTitleWidget::ImageLeft);
    \endcode
*/

/*!
    \enum VelTitleWidget::ImageAlignment

    Where the icon stands.

    \value ImageLeft the icon stands left of the text
    \value ImageRight the icon stands right of the text
*/

class VelTitleWidgetPrivate
{
public:
    void placeIcon();

    VelTitleWidget *q = nullptr;
    QHBoxLayout *layout = nullptr;
    QLabel *textLabel = nullptr;
    QLabel *iconLabel = nullptr;
    QIcon icon;
    QSize iconSize;
    VelTitleWidget::ImageAlignment imageAlignment = VelTitleWidget::ImageRight;
};

void VelTitleWidgetPrivate::placeIcon()
{
    iconLabel->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(iconSize));
    iconLabel->setVisible(!icon.isNull());
    layout->removeWidget(iconLabel);
    layout->insertWidget(imageAlignment == VelTitleWidget::ImageLeft ? 0 : 1, iconLabel);
}

/*!
    Constructs an empty title widget with the given \a parent.
*/
VelTitleWidget::VelTitleWidget(QWidget *parent)
    : QWidget(parent)
    , d(new VelTitleWidgetPrivate)
{
    d->q = this;
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    d->iconSize = QSize(size, size);
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->textLabel = new QLabel(this);
    d->textLabel->setObjectName(QStringLiteral("titleText"));
    d->textLabel->setTextFormat(Qt::RichText);
    d->textLabel->setWordWrap(true);
    d->textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    d->iconLabel = new QLabel(this);
    d->iconLabel->setObjectName(QStringLiteral("titleIcon"));
    d->iconLabel->hide();
    d->layout->addWidget(d->textLabel, 1);
    d->layout->addWidget(d->iconLabel);
}

VelTitleWidget::~VelTitleWidget() = default;

/*!
    \property VelTitleWidget::text
    \brief the title, as rich text.
    \sa textChanged()
*/
QString VelTitleWidget::text() const
{
    return d->textLabel->text();
}

/*!
    Shows \a text as the title, aligned by \a alignment.
*/
void VelTitleWidget::setText(const QString &text, Qt::Alignment alignment)
{
    d->textLabel->setAlignment(alignment);
    if (d->textLabel->text() == text) {
        return;
    }
    d->textLabel->setText(text);
    Q_EMIT textChanged(text);
}

/*!
    Returns how the text is aligned.
*/
Qt::Alignment VelTitleWidget::textAlignment() const
{
    return d->textLabel->alignment();
}

/*!
    Returns the icon; null when there is none.
*/
QIcon VelTitleWidget::icon() const
{
    return d->icon;
}

/*!
    Returns on which side of the text the icon stands.
*/
VelTitleWidget::ImageAlignment VelTitleWidget::imageAlignment() const
{
    return d->imageAlignment;
}

/*!
    Shows \a icon on the side of the text \a alignment names; a null icon
    hides it.
*/
void VelTitleWidget::setIcon(const QIcon &icon, ImageAlignment alignment)
{
    d->icon = icon;
    d->imageAlignment = alignment;
    d->placeIcon();
}

/*!
    \property VelTitleWidget::iconSize
    \brief the size the icon is shown at; the style's message box icon size
    until set.
    \sa iconSizeChanged()
*/
QSize VelTitleWidget::iconSize() const
{
    return d->iconSize;
}

void VelTitleWidget::setIconSize(const QSize &size)
{
    if (d->iconSize == size) {
        return;
    }
    d->iconSize = size;
    d->placeIcon();
    Q_EMIT iconSizeChanged(size);
}

/*!
    \fn void VelTitleWidget::textChanged(const QString &text)
    Emitted when the title's text changes to \a text.
*/

/*!
    \fn void VelTitleWidget::iconSizeChanged(const QSize &size)
    Emitted when the icon size changes to \a size.
*/
