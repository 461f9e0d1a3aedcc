/*
 * Shows a line of rich text and an optional icon in a horizontal layout of two labels. Each setter
 * updates the labels at once, and changes to the text or the icon size are announced by signal.
 */
#ifndef VELTITLEWIDGET_H
#define VELTITLEWIDGET_H

#include "ornel_export.h"

#include <QIcon>
#include <QWidget>

#include <memory>

class VelTitleWidgetPrivate;

class ORNEL_EXPORT VelTitleWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)

public:
    enum ImageAlignment {
        ImageLeft,
        ImageRight,
    };
    Q_ENUM(ImageAlignment)

    explicit VelTitleWidget(QWidget *parent = nullptr);
    ~VelTitleWidget() override;

    QString text() const;
    Qt::Alignment textAlignment() const;
    QIcon icon() const;
    ImageAlignment imageAlignment() const;
    QSize iconSize() const;

public Q_SLOTS:
    /* The alignment is applied even when the text stays the same, but textChanged() follows only a
       different text. */
    void setText(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    void setIcon(const QIcon &icon, VelTitleWidget::ImageAlignment alignment = ImageRight);
    void setIconSize(const QSize &size);

Q_SIGNALS:
    void textChanged(const QString &text);
    void iconSizeChanged(const QSize &size);

private:
    std::unique_ptr<VelTitleWidgetPrivate> const d;
};

#endif
