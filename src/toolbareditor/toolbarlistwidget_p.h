// This file is not part of the Ornel API. It may change without notice.
#ifndef TOOLBARLISTWIDGET_P_H
#define TOOLBARLISTWIDGET_P_H

#include "ornel_export_p.h"

#include <QListWidget>
#include <QListWidgetItem>

class QDataStream;

namespace HalvoPrivate
{
// One entry of the toolbar editor's lists: an element of a ToolBar element
// (an action, a separator, a spacer, a merge point or an action list), or an
// action that could be added.
class ORNEL_TESTS_EXPORT ToolBarItem : public QListWidgetItem
{
public:
    explicit ToolBarItem(QListWidget *parent, const QString &tag = QString(), const QString &name = QString(),
                         const QString &helpText = QString());

    QString elementTag() const { return m_tag; }
    void setElementTag(const QString &tag) { m_tag = tag; }
    QString elementName() const { return m_name; }
    void setElementName(const QString &name) { m_name = name; }
    QString helpText() const { return m_helpText; }
    void setHelpText(const QString &text) { m_helpText = text; }

    bool isSeparator() const { return m_separator; }
    void setSeparator(bool separator) { m_separator = separator; }
    bool isSpacer() const { return m_spacer; }
    void setSpacer(bool spacer) { m_spacer = spacer; }
    bool isTextHidden() const { return m_textHidden; }
    void setTextHidden(bool hidden) { m_textHidden = hidden; }

private:
    QString m_tag;
    QString m_name;
    QString m_helpText;
    bool m_separator = false;
    bool m_spacer = false;
    bool m_textHidden = false;
};

// The drag payload: tag, name, help text and the three flags, in that order.
ORNEL_TESTS_EXPORT QDataStream &operator<<(QDataStream &stream, const ToolBarItem &item);
ORNEL_TESTS_EXPORT QDataStream &operator>>(QDataStream &stream, ToolBarItem &item);

// Either list of the editor. Entries move between and within the lists only
// by drag and drop, and every drop is handed to the editor through
// dropped(): the editor changes the document and fills both lists again.
class ORNEL_TESTS_EXPORT ToolBarListWidget : public QListWidget
{
    Q_OBJECT

public:
    static QString actionListMimeType();
    static QString sourceMimeType();

    explicit ToolBarListWidget(QWidget *parent = nullptr);

    bool isActiveList() const { return m_activeList; }
    void setActiveList(bool active) { m_activeList = active; }

    ToolBarItem *currentItem() const;
    ToolBarItem *itemAt(int row) const;
    ToolBarItem *findItemByName(const QString &name) const;

    // Public so that the editor's tests can build and deliver the payload
    // the way a drag does.
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
    bool dropMimeData(int index, const QMimeData *payload, Qt::DropAction action) override;
    Qt::DropActions supportedDropActions() const override;

Q_SIGNALS:
    void dropped(HalvoPrivate::ToolBarListWidget *list, int index, HalvoPrivate::ToolBarItem *item,
                 bool sourceIsActiveList);

protected:
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    bool m_activeList = false;
};
}

#endif
