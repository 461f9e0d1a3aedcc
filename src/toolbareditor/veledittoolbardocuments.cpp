/*
 * Reads the GUI documents to edit, shows one ToolBar element at a time as two lists of entries,
 * and writes the changes back. load() fills the document list once, fillToolBarCombo() numbers the
 * toolbars, and selectToolBar() turns such a number back into a document and an element for
 * fillLists(). Edits find their element through an entry's tag and name, change the tree, and call
 * propagateToolBar() to flag the document. save() writes the flagged documents and, with a
 * factory, has its clients rebuilt. The edits share currentDocumentIndex and currentToolBar, so a
 * toolbar must be selected first.
 */
#include "veledittoolbarwidget_p.h"

#include "icontexteditdialog_p.h"
#include "ornel_debug_p.h"
#include "ornelfactory.h"
#include "toolbarlistwidget_p.h"
#include "velactioncollection.h"
#include "velicondialog.h"
#include "veliconloader.h"
#include "vellocalizedstring.h"
#include "velseparator.h"
#include "veltoolbar_p.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QStandardPaths>

using namespace HalvoPrivate;

/*
    The toolbar editor's document model. The editor never touches toolbar
    widgets: it rewrites the ToolBar elements of deep copies of the clients'
    documents, saves the copies as the user's local documents and has the
    factory build the GUI from them again.
*/

namespace
{
const QString &nameAttribute()
{
    static const QString name = QStringLiteral("name");
    return name;
}

QString entryText(const QString &text)
{
    return veli18ndc("ornel6", "@item:intable Action name in toolbar editor", "%1")
        .subs(VelLocalizedString::removeAcceleratorMarker(text))
        .toString();
}

QString separatorText()
{
    return veli18nd("ornel6", "--- separator ---").toString();
}

QString spacerText()
{
    return veli18nd("ornel6", "--- expanding spacer ---").toString();
}

// Separators and spacers get names of their own (separator_0, ...) so that
// an entry always finds its element again.
ToolBarItem *separatorItem(int &counter)
{
    // The counter goes up with each entry made, so one counter kept through a fill gives
    // separator_0, separator_1 and so on. No list owns the entry until the caller adds it.
    auto *item = new ToolBarItem(nullptr, QStringLiteral("Separator"), QStringLiteral("separator_%1").arg(counter++));
    item->setSeparator(true);
    item->setText(separatorText());
    return item;
}

ToolBarItem *spacerItem(int &counter)
{
    auto *item = new ToolBarItem(nullptr, QStringLiteral("Spacer"), QStringLiteral("spacer_%1").arg(counter++));
    item->setSpacer(true);
    item->setText(spacerText());
    return item;
}
}

// cloneNode() copies deeply, so edits stay out of the source document. QDom handles share their
// nodes: the elements collected here belong to the copy, and changing one changes what save()
// writes, even after this object has itself been copied into a list.
EditedDocument::EditedDocument(EditedDocumentKind documentKind, const QString &file, const QDomDocument &source,
                               VelActionCollection *actions)
    : fileName(file)
    , document(source.cloneNode().toDocument())
    , kind(documentKind)
    , collection(actions)
{
    toolBarElements = collectToolBars(document.documentElement());
}

// Walks the siblings from first on and descends into their children, so toolbars nested in other
// elements are found in document order. MenuBar subtrees are skipped, and a ToolBar with
// noEdit="true" is left out, which keeps it from being offered for editing at all.
QList<QDomElement> EditedDocument::collectToolBars(const QDomElement &first)
{
    QList<QDomElement> toolBars;
    for (QDomElement element = first; !element.isNull(); element = element.nextSiblingElement()) {
        if (element.tagName() == QLatin1String("ToolBar")) {
            if (element.attribute(QStringLiteral("noEdit")) != QLatin1String("true")) {
                toolBars.append(element);
            }
        } else if (element.tagName() != QLatin1String("MenuBar")) {
            toolBars += collectToolBars(element.firstChildElement());
        }
    }
    return toolBars;
}

// Returns true when there is nothing to write, so false means a failed write. The modified flag
// stays set afterwards, so a document that failed is tried again by the next save.
bool EditedDocument::save()
{
    if (!modified || kind == MergedDocument) {
        return true;
    }
    // elementsByTagName() searches the whole tree, so nested menus are marked too, not just the
    // top ones.
    QDomNodeList menus = document.elementsByTagName(QStringLiteral("Menu"));
    for (int i = 0; i < menus.count(); ++i) {
        menus.item(i).toElement().setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));
    }
    return OrnelFactory::saveConfigFile(document, fileName, QString());
}

// Null until selectToolBar() has picked a toolbar. The pointer leads into the documents list, so
// it must not be kept across anything that adds to that list.
EditedDocument *VelEditToolBarWidgetPrivate::currentDocument()
{
    if (currentDocumentIndex < 0 || currentDocumentIndex >= documents.size()) {
        return nullptr;
    }
    return &documents[currentDocumentIndex];
}

QIcon VelEditToolBarWidgetPrivate::iconOf(const QAction *action) const
{
    return action->icon().isNull() ? emptyIcon : action->icon();
}

// A toolbar's row in the combo is its position counted through all documents except the merged
// one. selectToolBar() counts the same way, so both must skip the same documents and keep the same
// order.
void VelEditToolBarWidgetPrivate::fillToolBarCombo(const QString &preselect)
{
    toolBarCombo->clear();
    int preselected = -1;
    for (const EditedDocument &document : std::as_const(documents)) {
        if (document.kind == MergedDocument) {
            continue;
        }
        for (const QDomElement &toolBar : document.toolBarElements) {
            QString title = HalvoPrivate::toolBarTitle(toolBar);
            if (document.kind == MainClient || document.kind == PartClient) {
                title += QStringLiteral(" <") + document.document.documentElement().attribute(nameAttribute())
                    + QLatin1Char('>');
            }
            // The first match wins: if two clients have a toolbar of the same name, the earlier
            // client's is preselected.
            if (preselected < 0 && toolBar.attribute(nameAttribute()) == preselect) {
                preselected = toolBarCombo->count();
            }
            toolBarCombo->addItem(title);
        }
    }
    const bool choice = toolBarCombo->count() > 1;
    comboLabel->setVisible(choice);
    toolBarCombo->setVisible(choice);
    comboSeparator->setVisible(choice);
    if (toolBarCombo->count() == 0) {
        return;
    }
    // No match leaves -1, which becomes row 0. The lists are filled by the direct call below, so
    // that does not depend on the combo reporting a changed index.
    preselected = qMax(preselected, 0);
    toolBarCombo->setCurrentIndex(preselected);
    q->selectToolBar(preselected);
}

// Only the first load of a widget counts, whichever overload it is; reading again would append the
// documents a second time and drop the user's place in them. A fresh state needs a new widget.
void VelEditToolBarWidget::load(OrnelFactory *factory, const QString &preselect)
{
    if (d->loaded) {
        return;
    }
    d->loaded = true;
    d->factory = factory;
    const QList<OrnelClient *> clients = factory->clients();
    bool first = true;
    for (OrnelClient *client : clients) {
        // A client without a file has no document to edit. Skipping it leaves first set, so the
        // main client is the first one that has a file; rebuildClients() applies the same test.
        if (client->xmlFile().isEmpty()) {
            continue;
        }
        // The contents come from the client's document in memory, while the name is that of its
        // local file, which is where save() will write.
        d->documents.append(EditedDocument(first ? MainClient : PartClient, client->localXMLFile(),
                                           client->domDocument(), client->actionCollection()));
        first = false;
    }
    d->fillToolBarCombo(preselect);

    VelActionCollection *own = actionCollection();
    own->addAssociatedWidget(this);
    const QList<QAction *> actions = own->actions();
    // Limits these shortcuts to the time when the focus is in this widget or one of its children.
    for (QAction *action : actions) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
}

void VelEditToolBarWidget::load(const QString &file, bool global, const QString &preselect)
{
    if (d->loaded) {
        return;
    }
    d->loaded = true;
    d->fileName = file.isEmpty() ? componentName() + QStringLiteral("ui.rc") : file;
    // The standard containers have to be loaded before setXML(), which is told by the same flag to
    // merge the file's document into them.
    if (global) {
        loadStandardsXmlFile();
    }
    // What is saved is this tree: a user's copy that does not parse is kept
    // aside and the installed document edited instead, never a partial tree.
    QDomDocument parsed;
    if (!readDocumentForChange(componentName(), d->fileName, &parsed)) {
        qCWarning(ORNEL_LOG) << "No readable document" << d->fileName << "to edit the toolbars of";
    }
    setXML(parsed.toString(), global);
    d->documents.append(EditedDocument(FileDocument, d->fileName, parsed, d->collection));
    // Kept beside the file's own tree but never offered or written: fillToolBarCombo(),
    // selectToolBar(), propagateToolBar() and EditedDocument::save() each pass over this kind.
    d->documents.append(EditedDocument(MergedDocument, QString(), domDocument(), d->collection));
    d->fillToolBarCombo(preselect);
}

// Subtracts the toolbars of the documents passed so far. With documents of 2 and 3 toolbars, index
// 3 passes the first (3 >= 0 + 2), then falls within the second (3 < 2 + 3) and picks its element
// 3 - 2 = 1. An index past the last toolbar changes nothing.
void VelEditToolBarWidget::selectToolBar(int index)
{
    int position = 0;
    for (int i = 0; i < d->documents.size(); ++i) {
        EditedDocument &document = d->documents[i];
        if (document.kind == MergedDocument) {
            continue;
        }
        if (index >= position + document.toolBarElements.size()) {
            position += document.toolBarElements.size();
            continue;
        }
        d->currentDocumentIndex = i;
        d->currentToolBar = document.toolBarElements.at(index - position);
        if (document.kind == MainClient || document.kind == PartClient) {
            // Makes the chosen client's copy this widget's own document too. A file document does
            // not need this, since load() has already given the widget the merged one.
            setDOMDocument(document.document, false);
        }
        fillLists(d->currentToolBar);
        return;
    }
}

// Rebuilds both lists from the element, so the entries of an earlier fill are gone and pointers to
// them must not be used afterwards. Without an action collection, only separators, spacers, merge
// points and action lists appear.
void VelEditToolBarWidget::fillLists(const QDomElement &toolBar)
{
    d->availableList->clear();
    d->currentList->clear();
    d->setArrowsEnabled(false);

    const EditedDocument *document = d->currentDocument();
    VelActionCollection *actions = document ? document->collection.data() : nullptr;
    int separators = 0;
    int spacers = 0;
    QSet<QString> active;

    for (QDomElement element = toolBar.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        const QString tag = element.tagName();
        if (tag == QLatin1String("Separator") || tag == QLatin1String("Spacer")) {
            ToolBarItem *item = tag == QLatin1String("Separator") ? separatorItem(separators) : spacerItem(spacers);
            d->currentList->addItem(item);
            // Writes the entry's generated name into the tree, since elementOfEntry() compares
            // names. Numbering starts again at 0 with each fill. This alone does not flag the
            // document as modified, so looking at a toolbar causes no save.
            element.setAttribute(nameAttribute(), item->elementName());
        } else if (tag == QLatin1String("Merge")) {
            const QString name = element.attribute(nameAttribute());
            auto *item = new ToolBarItem(
                d->currentList, tag, name,
                veli18nd("ornel6", "This element will be replaced with all the elements of an embedded component.")
                    .toString());
            item->setText(name.isEmpty() ? veli18ndc("ornel6", "@item:intable", "<Merge>").toString()
                                         : veli18ndc("ornel6", "@item:intable", "<Merge %1>").subs(name).toString());
        } else if (tag == QLatin1String("ActionList")) {
            auto *item = new ToolBarItem(d->currentList, tag, element.attribute(nameAttribute()),
                                         veli18nd("ornel6",
                                                  "This is a dynamic list of actions. You can move it, but if you "
                                                  "remove it you will not be able to re-add it.")
                                             .toString());
            item->setText(veli18ndc("ornel6", "@item:intable", "ActionList: %1")
                              .subs(element.attribute(nameAttribute()))
                              .toString());
        } else if (actions) {
            const QString name = element.attribute(nameAttribute());
            // An element whose name fits no action in the collection gets no entry, but it stays
            // in the document and is saved with it.
            const QList<QAction *> all = actions->actions();
            for (QAction *action : all) {
                if (action->objectName() != name) {
                    continue;
                }
                auto *item = new ToolBarItem(d->currentList, tag, name, action->toolTip());
                item->setText(entryText(action->iconText()));
                item->setIcon(d->iconOf(action));
                item->setTextHidden(action->priority() < QAction::NormalPriority);
                active.insert(name);
                break;
            }
        }
    }

    if (actions) {
        const QList<QAction *> all = actions->actions();
        for (QAction *action : all) {
            // Only actions that got an entry above are held back here, so an action is in one list
            // or the other.
            if (active.contains(action->objectName())) {
                continue;
            }
            auto *item =
                new ToolBarItem(d->availableList, QStringLiteral("Action"), action->objectName(), action->toolTip());
            item->setText(entryText(action->text()));
            item->setIcon(d->iconOf(action));
        }
    }
    d->availableList->sortItems(Qt::AscendingOrder);
    // Added after sorting so that they stay in the two top rows. They take the next free numbers:
    // with two separators in the toolbar, named separator_0 and separator_1, this one is
    // separator_2 and does not clash with them when it is inserted.
    d->availableList->insertItem(0, separatorItem(separators));
    d->availableList->insertItem(1, spacerItem(spacers));
}

// Returns a null element when nothing fits. Both tag and name must match, because elements of
// different kinds may bear the same name; if an action occurs twice, the first occurrence is
// returned.
QDomElement VelEditToolBarWidget::elementOfEntry(const ToolBarItem *item) const
{
    for (QDomElement element = d->currentToolBar.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        if (element.attribute(nameAttribute()) == item->elementName() && element.tagName() == item->elementTag()) {
            return element;
        }
    }
    return QDomElement();
}

// The new element goes after the entry called before, not in front of it. In a toolbar A, B,
// inserting X with before = A gives A, X, B; with no before, atFront gives X, A, B, and otherwise
// A, B, X. A before that has no element also leads to the front. Only the document changes, not
// the lists.
void VelEditToolBarWidget::insertEntry(const ToolBarItem *item, const ToolBarItem *before, bool atFront)
{
    if (!item || d->currentToolBar.isNull()) {
        return;
    }
    // created in the document of the toolbar: in file mode the client's own
    // document is the merged one, which is never saved
    QDomDocument document = d->currentToolBar.ownerDocument();
    const QString tag = item->isSeparator() ? QStringLiteral("Separator")
        : item->isSpacer()                  ? QStringLiteral("Spacer")
                                            : QStringLiteral("Action");
    QDomElement element = document.createElement(tag);
    element.setAttribute(nameAttribute(), item->elementName());

    const QDomElement after = before ? elementOfEntry(before) : QDomElement();
    if (!after.isNull()) {
        d->currentToolBar.insertAfter(element, after);
    } else if (atFront || before) {
        // In an empty toolbar firstChild() is null, and insertBefore() then makes the new element
        // the first child.
        d->currentToolBar.insertBefore(element, d->currentToolBar.firstChild());
    } else {
        d->currentToolBar.appendChild(element);
    }
    d->currentToolBar.setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));
    propagateToolBar(d->currentToolBar);
}

// Takes the element out of the document only; the entry stays in its list and is not deleted.
void VelEditToolBarWidget::removeEntry(const ToolBarItem *item)
{
    if (!item) {
        return;
    }
    Q_EMIT enableOk(true);
    const QDomElement element = elementOfEntry(item);
    if (element.isNull()) {
        return;
    }
    d->currentToolBar.removeChild(element);
    d->currentToolBar.setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));
    propagateToolBar(d->currentToolBar);
}

// Places item after before, or at the front if before is null, in the list as well as in the
// document. Unlike removeEntry(), it needs a non-null item.
void VelEditToolBarWidget::moveEntry(ToolBarItem *item, ToolBarItem *before)
{
    const QDomElement element = elementOfEntry(item);
    if (element.isNull()) {
        return;
    }
    const QDomElement after = before ? elementOfEntry(before) : QDomElement();
    if (after == element) {
        return; // after itself: already there
    }
    // The entry is taken out before the target row is worked out, as its removal shifts later
    // rows. Moving A after B in A, B, C leaves B, C; B is then row 0, A goes to row 1, and the
    // result is B, A, C. The row from before the removal would put A last.
    const int row = d->currentList->row(item);
    if (row >= 0) {
        d->currentList->takeItem(row);
    }
    d->currentList->insertItem(before ? d->currentList->row(before) + 1 : 0, item);
    d->currentList->setCurrentItem(item);

    if (!after.isNull()) {
        // The element already has a parent, so inserting it moves it; no copy is left at the old
        // place.
        d->currentToolBar.insertAfter(element, after);
    } else {
        d->currentToolBar.insertBefore(element, d->currentToolBar.firstChild());
    }
    d->currentToolBar.setAttribute(QStringLiteral("noMerge"), QStringLiteral("1"));
    propagateToolBar(d->currentToolBar);
}

// Flags the document that holds the edited toolbar; without the flag save() would pass over it.
// With a factory the toolbar is already part of that document, so the flag is all that is needed,
// and the document is found by its file name.
void VelEditToolBarWidget::propagateToolBar(const QDomElement &toolBar)
{
    const EditedDocument *current = d->currentDocument();
    for (EditedDocument &document : d->documents) {
        if (document.kind == MergedDocument) {
            continue;
        }
        if (document.kind == MainClient || document.kind == PartClient) {
            if (current && document.fileName == current->fileName) {
                document.modified = true;
                return;
            }
            continue;
        }
        document.modified = true;
        if (toolBar.ownerDocument() == document.document) {
            return; // edited in place
        }
        QDomElement root = document.document.documentElement();
        // A toolbar from another tree takes the place of the one with the same tag and name, or is
        // appended to the root if there is none, so the document does not end up with two of them.
        for (const QDomElement &existing : std::as_const(document.toolBarElements)) {
            if (existing.tagName() == toolBar.tagName()
                && existing.attribute(nameAttribute()) == toolBar.attribute(nameAttribute())) {
                root.replaceChild(toolBar, existing);
                return;
            }
        }
        root.appendChild(toolBar);
        return;
    }
}

// Flags the document as modified just by being called, so call it only once a change is certain.
// What it returns lies in the document's action properties, not in the ToolBar element, and is
// null when no entry is current.
QDomElement VelEditToolBarWidgetPrivate::currentActionElement()
{
    EditedDocument *document = currentDocument();
    ToolBarItem *item = currentList->currentItem();
    if (!document || !item) {
        return QDomElement();
    }
    document->modified = true;
    QDomElement properties = OrnelFactory::actionPropertiesElement(document->document);
    return OrnelFactory::findActionByName(properties, item->elementName(), true);
}

void VelEditToolBarWidget::pickIcon()
{
    ToolBarItem *item = d->currentList->currentItem();
    if (!item) {
        return;
    }
    const QString icon = VelIconDialog::getIcon(VelIconLoader::Toolbar, VelIconLoader::Action, false, 0, this,
                                                veli18ndc("ornel6", "@title:window", "Change Icon").toString());
    // An empty name means no icon was chosen. Leaving before currentActionElement() is called
    // keeps the document unflagged.
    if (icon.isEmpty()) {
        return;
    }
    item->setIcon(VelIconLoader::global()->loadIcon(icon, VelIconLoader::Toolbar));
    d->currentActionElement().setAttribute(QStringLiteral("icon"), icon);
    Q_EMIT enableOk(true);
}

void VelEditToolBarWidget::editIconText()
{
    ToolBarItem *item = d->currentList->currentItem();
    if (!item) {
        return;
    }
    IconTextEditDialog dialog(this);
    dialog.setIconText(item->text());
    dialog.setTextAlongsideIconHidden(item->isTextHidden());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QString text = dialog.iconText();
    const bool hidden = dialog.textAlongsideIconHidden();
    // The two settings are compared separately, and only a changed one is written. Hiding the text
    // thus stores a priority but no iconText, and the action's text is not fixed in the document.
    const bool textChanged = text != item->text();
    const bool hiddenChanged = hidden != item->isTextHidden();
    if (!textChanged && !hiddenChanged) {
        return;
    }
    item->setText(text);
    item->setTextHidden(hidden);
    QDomElement action = d->currentActionElement();
    if (textChanged) {
        action.setAttribute(QStringLiteral("iconText"), text);
    }
    if (hiddenChanged) {
        // Stored as the number of the enum value: 0 for hidden text, 128 for shown text.
        // fillLists() reads hidden text back as a priority below NormalPriority.
        action.setAttribute(QStringLiteral("priority"), int(hidden ? QAction::LowPriority : QAction::NormalPriority));
    }
    Q_EMIT enableOk(true);
}

// A failed document does not stop the others from being written. Returns the names of those that
// failed, so an empty list means success. The clients are rebuilt in either case; without a
// factory, that is left to whoever uses this widget.
QStringList VelEditToolBarWidget::save()
{
    QStringList failed;
    for (EditedDocument &document : d->documents) {
        if (!document.save()) {
            failed.append(document.fileName);
        }
    }
    if (d->factory) {
        rebuildClients();
    }
    return failed;
}

// Takes all clients out of the factory, has each one with a file read it again, and adds them back
// in their old order. That order matters, as the first client with a file is treated as the main
// one here and in load().
void VelEditToolBarWidget::rebuildClients()
{
    if (!d->factory) {
        return;
    }
    // A list of its own, because removing clients changes the factory's. They leave last to first,
    // the reverse of the order in which they are added below.
    const QList<OrnelClient *> clients = d->factory->clients();
    for (auto it = clients.crbegin(); it != clients.crend(); ++it) {
        d->factory->removeClient(*it);
    }
    bool first = true;
    for (OrnelClient *client : clients) {
        const QString file = client->xmlFile();
        if (file.isEmpty()) {
            continue;
        }
        // Drops the client's earlier build document, so the GUI is not built from what was there
        // before the file is read again.
        client->setOrnelBuildDocument(QDomDocument());
        // As in load() for a file, the standard containers come first and the client's document is
        // merged into them; the other clients are read without merging.
        if (first) {
            client->loadStandardsXmlFile();
        }
        client->setXMLFile(file, first, true);
        first = false;
    }
    // Starts only when all the files have been read, and includes the clients without a file,
    // which were removed too.
    for (OrnelClient *client : clients) {
        d->factory->addClient(client);
    }
}

// Deletes the local files but leaves the documents held here as they were, so this widget must be
// replaced before the user goes on editing; otherwise a later save could write the old changes
// again. A missing file is no error, and one that cannot be deleted is logged and the rest still
// handled.
void VelEditToolBarWidget::resetToDefaults()
{
    if (d->factory) {
        const QList<OrnelClient *> clients = d->factory->clients();
        for (OrnelClient *client : clients) {
            const QString file = client->localXMLFile();
            if (!file.isEmpty() && QFile::exists(file) && !QFile::remove(file)) {
                qCWarning(ORNEL_LOG) << "Could not delete" << file;
            }
        }
        rebuildClients();
        return;
    }
    // Keeps what follows the last slash: "a/b.rc" gives index 1 and so "b.rc". Without a slash
    // lastIndexOf() returns -1, and mid(0) keeps the whole name.
    const QString name = d->fileName.mid(d->fileName.lastIndexOf(u'/') + 1);
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/ornel5/") + QCoreApplication::applicationName() + u'/' + name;
    if (QFile::exists(local) && !QFile::remove(local)) {
        qCWarning(ORNEL_LOG).noquote() << QLatin1String("Could not delete ") + local;
    }
}
