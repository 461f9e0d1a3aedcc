#include "ornellocalmerge_p.h"

#include "orneldocument_p.h"
#include "velactioncollection.h"
#include "velauthorized.h"

#include <QDomNamedNodeMap>

/*
    The local merge puts an application document into the standard
    containers document before anything is built:

      standard                    application              result
      <Menu name="file">          <Menu name="file">       <Menu name="file">
        <Action file_new/>          <Action my_export        <Action file_new/>
        <MergeLocal save_merge/>      append="save_merge"/>  <Action my_export/>
        <Action file_quit/>       </Menu>                    <Action file_quit/>
      </Menu>                                              </Menu>

    Entries go to the MergeLocal their "append" names (unnamed MergeLocal
    without "append"), elements that match by tag and name are merged
    recursively, and containers that end up without a known action go.
*/

namespace
{
using HalvoPrivate::equalsIgnoringCase;

const QString s_name = QStringLiteral("name");
const QString s_weakSeparator = QStringLiteral("weakSeparator");
const QString s_alreadyVisited = QStringLiteral("alreadyVisited");

bool knowsAction(const VelActionCollection *actions, const QString &name)
{
    return actions && actions->action(name);
}

QDomElement findMatchingElement(const QDomElement &element, const QDomElement &container)
{
    const QString attribute = element.tagName() == QLatin1String("ActionProperties") ? QStringLiteral("scheme") : s_name;
    const QString value = element.attribute(attribute);
    for (QDomElement e = container.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (equalsIgnoringCase(tag, QLatin1String("Action")) || equalsIgnoringCase(tag, QLatin1String("MergeLocal"))) {
            continue;
        }
        if (tag.compare(element.tagName(), Qt::CaseInsensitive) == 0 && e.attribute(attribute) == value) {
            return e;
        }
    }
    return QDomElement();
}

// Moves the additive entries that belong at this MergeLocal in front of it.
void fillMergeLocal(QDomElement &base, const QDomElement &mergeLocal, const QDomElement &additive)
{
    const QString mergeName = mergeLocal.attribute(s_name);
    for (QDomNode n = additive.firstChild(); !n.isNull();) {
        QDomElement newChild = n.toElement();
        n = n.nextSibling();
        if (newChild.isNull() || equalsIgnoringCase(newChild.tagName(), QLatin1String("text"))
            || newChild.attribute(s_alreadyVisited) == QLatin1String("1")) {
            continue;
        }
        const QString append = newChild.attribute(QStringLiteral("append"));
        const bool appendHere = (!newChild.hasAttribute(QStringLiteral("append")) && mergeName.isEmpty())
            || (newChild.hasAttribute(QStringLiteral("append")) && append == mergeName);
        if (!appendHere) {
            continue;
        }
        if (findMatchingElement(newChild, base).isNull()
            || equalsIgnoringCase(newChild.tagName(), QLatin1String("Separator"))) {
            base.insertBefore(newChild, mergeLocal);
        }
    }
}

bool isEmptyContainer(const QDomElement &base, const VelActionCollection *actions)
{
    for (QDomElement e = base.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (equalsIgnoringCase(tag, QLatin1String("Action"))) {
            if (knowsAction(actions, e.attribute(s_name))) {
                return false;
            }
        } else if (equalsIgnoringCase(tag, QLatin1String("Separator"))) {
            const QString weak = e.attribute(s_weakSeparator);
            if (weak.isEmpty() || weak.toInt() != 1) {
                return false;
            }
        } else if (!equalsIgnoringCase(tag, QLatin1String("merge")) && !equalsIgnoringCase(tag, QLatin1String("text"))) {
            return false;
        }
    }
    return true;
}
} // namespace

namespace HalvoPrivate
{
bool mergeLocalXML(QDomElement &base, QDomElement &additive, const VelActionCollection *actions)
{
    if (additive.attribute(QStringLiteral("noMerge")) == QLatin1String("1")) {
        // The caller's removals then find nothing: the net effect is a replacement.
        base.parentNode().replaceChild(additive, base);
        return true;
    }

    const QDomNamedNodeMap attributes = additive.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attr = attributes.item(i).toAttr();
        base.setAttribute(attr.name(), attr.value());
    }

    for (QDomNode n = base.firstChild(); !n.isNull();) {
        QDomElement e = n.toElement();
        n = n.nextSibling(); // e may be removed or moved below
        if (e.isNull()) {
            continue;
        }
        const QString tag = e.tagName();

        if (equalsIgnoringCase(tag, QLatin1String("Action"))) {
            const QString name = e.attribute(s_name);
            if (!knowsAction(actions, name) || !VelAuthorized::authorizeAction(name)) {
                base.removeChild(e);
            }
        } else if (equalsIgnoringCase(tag, QLatin1String("Separator"))) {
            e.setAttribute(s_weakSeparator, 1);
            // Separators at the start, after the caption and in runs go.
            const QDomElement previous = e.previousSibling().toElement();
            if (previous.isNull()
                || (equalsIgnoringCase(previous.tagName(), QLatin1String("Separator"))
                    && previous.hasAttribute(s_weakSeparator))
                || equalsIgnoringCase(previous.tagName(), QLatin1String("text"))) {
                base.removeChild(e);
            }
        } else if (equalsIgnoringCase(tag, QLatin1String("MergeLocal"))) {
            fillMergeLocal(base, e, additive);
            base.removeChild(e);
        } else if (equalsIgnoringCase(tag, QLatin1String("text")) || equalsIgnoringCase(tag, QLatin1String("Merge"))) {
            continue;
        } else {
            QDomElement matching = findMatchingElement(e, additive);
            if (!matching.isNull()) {
                matching.setAttribute(s_alreadyVisited, 1);
                if (mergeLocalXML(e, matching, actions)) {
                    base.removeChild(e);
                    additive.removeChild(matching);
                }
            } else {
                QDomElement nothing;
                if (mergeLocalXML(e, nothing, actions)) {
                    base.removeChild(e);
                }
            }
        }
    }

    // What is left of the additive element has no place in base yet.
    for (QDomNode n = additive.firstChild(); !n.isNull();) {
        QDomElement e = n.toElement();
        n = n.nextSibling();
        if (!e.isNull() && findMatchingElement(e, base).isNull()) {
            base.appendChild(e);
        }
    }

    const QDomElement last = base.lastChild().toElement();
    if (!last.isNull() && equalsIgnoringCase(last.tagName(), QLatin1String("Separator"))
        && last.hasAttribute(s_weakSeparator)) {
        base.removeChild(last);
    }

    return isEmptyContainer(base, actions);
}
}
