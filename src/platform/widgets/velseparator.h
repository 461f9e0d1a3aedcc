/*
 * Draws a line with QFrame's own frame painting; setOrientation() switches the frame shape and the
 * fixed size direction together, then announces the change.
 */
#ifndef VELSEPARATOR_H
#define VELSEPARATOR_H

#include "ornel_export.h"

#include <QFrame>

#include <memory>

class VelSeparatorPrivate;

class ORNEL_EXPORT VelSeparator : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)

public:
    explicit VelSeparator(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit VelSeparator(Qt::Orientation orientation, QWidget *parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    /* Defined in the source file, since unique_ptr can delete VelSeparatorPrivate only where that
       class is complete. */
    ~VelSeparator() override;

    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);

Q_SIGNALS:
    void orientationChanged(Qt::Orientation orientation);

private:
    std::unique_ptr<VelSeparatorPrivate> const d;
};

#endif
