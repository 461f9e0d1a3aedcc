#include "velseparator.h"

/*!
    \class VelSeparator
    \inmodule Ornel
    \brief A thin sunken line that separates groups of widgets in a layout.

    A horizontal separator stretches across its row and keeps the height of
    its line; a vertical one stretches down its column.
*/

class VelSeparatorPrivate
{
public:
    Qt::Orientation orientation = Qt::Horizontal;
};

/*!
    Constructs a horizontal separator with the given \a parent and window
    \a flags.
*/
VelSeparator::VelSeparator(QWidget *parent, Qt::WindowFlags flags)
    : VelSeparator(Qt::Horizontal, parent, flags)
{
}

/*!
    Constructs a separator of the given \a orientation with the given
    \a parent and window \a flags.
*/
VelSeparator::VelSeparator(Qt::Orientation orientation, QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
    , d(new VelSeparatorPrivate)
{
    setLineWidth(1);
    setMidLineWidth(0);
    d->orientation = orientation == Qt::Vertical ? Qt::Horizontal : Qt::Vertical; // forces the first set-up
    setOrientation(orientation);
}

/*!
    Destroys the separator.
*/
VelSeparator::~VelSeparator() = default;

/*!
    \property VelSeparator::orientation
    \brief the direction of the line; Qt::Horizontal by default.
    \sa orientationChanged()
*/
Qt::Orientation VelSeparator::orientation() const
{
    return d->orientation;
}

void VelSeparator::setOrientation(Qt::Orientation orientation)
{
    if (orientation == d->orientation) {
        return;
    }
    d->orientation = orientation;
    if (orientation == Qt::Vertical) {
        setFrameShape(QFrame::VLine);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    } else {
        setFrameShape(QFrame::HLine);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    setFrameShadow(QFrame::Sunken);
    updateGeometry();
    Q_EMIT orientationChanged(orientation);
}

/*!
    \fn void VelSeparator::orientationChanged(Qt::Orientation orientation)
    Emitted when the separator's \a orientation changes.
*/
