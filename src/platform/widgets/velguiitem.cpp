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

/*!
    \fn void VelGuiItem::swap(VelGuiItem &other)

    Swaps this item with \a other; this is very fast and never fails.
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

/*!
    Creates an empty, enabled item.
*/
VelGuiItem::VelGuiItem()
    : d(new VelGuiItemPrivate)
{
}

/*!
    Creates an item with \a text (which may carry an accelerator marker), the
    theme icon \a iconName, a \a toolTip and a \a whatsThis text.
*/
VelGuiItem::VelGuiItem(const QString &text, const QString &iconName, const QString &toolTip,
                       const QString &whatsThis)
    : d(new VelGuiItemPrivate)
{
    d->text = text;
    d->iconName = iconName;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
}

/*!
    \overload

    The item shows \a icon.
*/
VelGuiItem::VelGuiItem(const QString &text, const QIcon &icon, const QString &toolTip,
                       const QString &whatsThis)
    : d(new VelGuiItemPrivate)
{
    d->text = text;
    d->icon = icon;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
}

/*!
    Creates a copy of \a other.
*/
VelGuiItem::VelGuiItem(const VelGuiItem &other) = default;
/*!
    Makes this item a copy of \a other.
*/
VelGuiItem &VelGuiItem::operator=(const VelGuiItem &other) = default;
/*!
    Destroys the item.
*/
VelGuiItem::~VelGuiItem() = default;

/*!
    Returns the text, accelerator marker included.
*/
QString VelGuiItem::text() const
{
    return d->text;
}

/*!
    Returns the text without its accelerator marker.
*/
QString VelGuiItem::plainText() const
{
    return VelLocalizedString::removeAcceleratorMarker(d->text);
}

/*!
    Sets the text to \a text.
*/
void VelGuiItem::setText(const QString &text)
{
    d->text = text;
}

/*!
    Returns the icon: the one set, else the theme icon named, else a null
    icon.
*/
QIcon VelGuiItem::icon() const
{
    if (!d->icon.isNull()) {
        return d->icon;
    }
    return d->iconName.isEmpty() ? QIcon() : QIcon::fromTheme(d->iconName);
}

/*!
    Returns whether the item has an icon or an icon name.
*/
bool VelGuiItem::hasIcon() const
{
    return !d->icon.isNull() || !d->iconName.isEmpty();
}

/*!
    Returns the theme name of the icon, or an empty string.
*/
QString VelGuiItem::iconName() const
{
    return d->iconName;
}

/*!
    Sets the icon to \a icon; the icon name is cleared.
*/
void VelGuiItem::setIcon(const QIcon &icon)
{
    d->icon = icon;
    d->iconName.clear();
}

/*!
    Sets the icon to the theme icon \a iconName.
*/
void VelGuiItem::setIconName(const QString &iconName)
{
    d->iconName = iconName;
    d->icon = QIcon();
}

/*!
    Returns the tooltip.
*/
QString VelGuiItem::toolTip() const
{
    return d->toolTip;
}

/*!
    Sets the tooltip to \a toolTip.
*/
void VelGuiItem::setToolTip(const QString &toolTip)
{
    d->toolTip = toolTip;
}

/*!
    Returns the What's This text.
*/
QString VelGuiItem::whatsThis() const
{
    return d->whatsThis;
}

/*!
    Sets the What's This text to \a whatsThis.
*/
void VelGuiItem::setWhatsThis(const QString &whatsThis)
{
    d->whatsThis = whatsThis;
}

/*!
    Returns whether a button dressed with the item is enabled; true by
    default.
*/
bool VelGuiItem::isEnabled() const
{
    return d->enabled;
}

/*!
    Sets whether a button dressed with the item is enabled to \a enabled.
*/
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
