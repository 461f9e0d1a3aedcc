#include "velguiitem.h"

#include "vellocalizedstring.h"

#include <QPushButton>
#include <QSharedData>

/*!
    \class VelGuiItem
    \brief The text, icon, tooltip and What's This help of one button, kept together.

    Dialogs dress their buttons with items so that the same command looks
    the same everywhere; VelStandardGuiItem supplies the common ones.
*/

class VelGuiItemPrivate : public QSharedData
{
public:
    QString text;
    QString iconName;
    QIcon icon;
    QString toolTip;
    QString whatsThis;
    bool enabled = true;
};

VelGuiItem::VelGuiItem()
    : d(new VelGuiItemPrivate)
{
}

VelGuiItem::VelGuiItem(const QString &text, const QString &iconName, const QString &toolTip,
                       const QString &whatsThis)
    : d(new VelGuiItemPrivate)
{
    d->text = text;
    d->iconName = iconName;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
}

VelGuiItem::VelGuiItem(const QString &text, const QIcon &icon, const QString &toolTip,
                       const QString &whatsThis)
    : d(new VelGuiItemPrivate)
{
    d->text = text;
    d->icon = icon;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
}

VelGuiItem::VelGuiItem(const VelGuiItem &other) = default;
VelGuiItem &VelGuiItem::operator=(const VelGuiItem &other) = default;
VelGuiItem::~VelGuiItem() = default;

QString VelGuiItem::text() const
{
    return d->text;
}

QString VelGuiItem::plainText() const
{
    return VelLocalizedString::removeAcceleratorMarker(d->text);
}

void VelGuiItem::setText(const QString &text)
{
    d->text = text;
}

QIcon VelGuiItem::icon() const
{
    if (!d->icon.isNull()) {
        return d->icon;
    }
    return d->iconName.isEmpty() ? QIcon() : QIcon::fromTheme(d->iconName);
}

bool VelGuiItem::hasIcon() const
{
    return !d->icon.isNull() || !d->iconName.isEmpty();
}

QString VelGuiItem::iconName() const
{
    return d->iconName;
}

void VelGuiItem::setIcon(const QIcon &icon)
{
    d->icon = icon;
    d->iconName.clear();
}

void VelGuiItem::setIconName(const QString &iconName)
{
    d->iconName = iconName;
    d->icon = QIcon();
}

QString VelGuiItem::toolTip() const
{
    return d->toolTip;
}

void VelGuiItem::setToolTip(const QString &toolTip)
{
    d->toolTip = toolTip;
}

QString VelGuiItem::whatsThis() const
{
    return d->whatsThis;
}

void VelGuiItem::setWhatsThis(const QString &whatsThis)
{
    d->whatsThis = whatsThis;
}

bool VelGuiItem::isEnabled() const
{
    return d->enabled;
}

void VelGuiItem::setEnabled(bool enabled)
{
    d->enabled = enabled;
}

/*!
    Gives \a button the text, icon, tooltip, What's This text and enabled
    state of \a item. Nothing happens for a null button.
*/
void VelGuiItem::assign(QPushButton *button, const VelGuiItem &item)
{
    if (!button) {
        return;
    }
    button->setText(item.text());
    button->setIcon(item.icon());
    button->setToolTip(item.toolTip());
    button->setWhatsThis(item.whatsThis());
    button->setEnabled(item.isEnabled());
}
