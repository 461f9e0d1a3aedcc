/*
 * Carries a button's look and enabled state as a value. Setters detach the shared data first, so
 * other copies keep theirs, and assign() writes the values into a button once; later edits to the
 * item need another assign().
 */
#ifndef VELGUIITEM_H
#define VELGUIITEM_H

#include "ornel_export.h"

#include <QIcon>
#include <QSharedDataPointer>
#include <QString>

class QPushButton;
class VelGuiItemPrivate;

class ORNEL_EXPORT VelGuiItem
{
public:
    VelGuiItem();
    explicit VelGuiItem(const QString &text, const QString &iconName = QString(),
                        const QString &toolTip = QString(), const QString &whatsThis = QString());
    VelGuiItem(const QString &text, const QIcon &icon, const QString &toolTip = QString(),
               const QString &whatsThis = QString());
    VelGuiItem(const VelGuiItem &other);
    VelGuiItem &operator=(const VelGuiItem &other);
    ~VelGuiItem();
    void swap(VelGuiItem &other) noexcept { d.swap(other.d); }

    QString text() const;
    QString plainText() const;
    void setText(const QString &text);

    QIcon icon() const;
    // True for any non-empty icon name without asking the theme, so icon() can still return a null
    // icon.
    bool hasIcon() const;
    QString iconName() const;
    void setIcon(const QIcon &icon);
    // Drops any QIcon set before, because icon() prefers that one and would otherwise ignore the
    // new name.
    void setIconName(const QString &iconName);

    QString toolTip() const;
    void setToolTip(const QString &toolTip);

    QString whatsThis() const;
    void setWhatsThis(const QString &whatsThis);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    static void assign(QPushButton *button, const VelGuiItem &item);

private:
    // implicitly shared: items are passed around by value like QString
    QSharedDataPointer<VelGuiItemPrivate> d;
};

Q_DECLARE_SHARED(VelGuiItem)

#endif
