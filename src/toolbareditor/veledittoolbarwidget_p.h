// This file is not part of the Ornel API. It may change without notice.
#ifndef VELEDITTOOLBARWIDGET_P_H
#define VELEDITTOOLBARWIDGET_P_H

#include "ornel_export_p.h"
#include "ornelclient.h"

#include <QDomDocument>
#include <QDomElement>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class OrnelFactory;
class VelActionCollection;
class VelListWidgetSearchLine;
class VelSeparator;

namespace HalvoPrivate
{
class ToolBarItem;
class ToolBarListWidget;

enum EditedDocumentKind {
    MainClient = 0, // the first client of a factory: the main window's
    PartClient = 1, // any later client of a factory
    FileDocument = 2, // a document named by its file, edited without a factory
    MergedDocument = 3, // the editor's own merged document in file mode: listed nowhere, never saved
};

// One document taking part in the edit. All edits happen on a deep copy,
// so nothing reaches the clients before it has been saved.
class ORNEL_TESTS_EXPORT EditedDocument
{
public:
    EditedDocument(EditedDocumentKind kind, const QString &fileName, const QDomDocument &document,
                   VelActionCollection *collection);

    // The editable ToolBar elements from first on, in document order:
    // everything but the menu bar is searched, toolbars marked
    // noEdit="true" are left out.
    static QList<QDomElement> collectToolBars(const QDomElement &first);

    // Writes the copy to fileName, each menu marked noMerge="1" so that it is
    // taken as it is when documents are merged. Does nothing unless modified.
    bool save();

    bool modified = false;
    QList<QDomElement> toolBarElements;
    QString fileName;
    QDomDocument document;
    EditedDocumentKind kind;
    QPointer<VelActionCollection> collection;
};

class VelEditToolBarWidgetPrivate;

// The body of the Configure Toolbars dialog: the toolbar selector, the lists
// of available and current entries, and the document model behind them.
// It is a client itself, so that in file mode it holds the merged document,
// and in factory mode the document of the toolbar being edited.
class ORNEL_TESTS_EXPORT VelEditToolBarWidget : public QWidget, public OrnelClient
{
    Q_OBJECT

public:
    // File mode: the documents' Action elements name actions of collection.
    VelEditToolBarWidget(VelActionCollection *collection, QWidget *parent);
    // Factory mode: each client brings its own collection.
    explicit VelEditToolBarWidget(QWidget *parent);
    ~VelEditToolBarWidget() override;

    VelActionCollection *actionCollection() const override;

    // Each widget loads once; later calls do nothing.
    void load(const QString &file, bool global = true, const QString &preselect = QString());
    void load(OrnelFactory *factory, const QString &preselect = QString());

    // Writes every modified document, then has the factory's clients read
    // them again. Returns the files that could not be written.
    QStringList save();
    void rebuildClients();
    // Deletes the user's copies of the documents being edited; with a
    // factory its clients are rebuilt from the installed ones. A fresh widget
    // loads the result.
    void resetToDefaults();

    OrnelFactory *editedFactory() const;
    const QList<EditedDocument> &documents() const;

    QComboBox *toolBarCombo() const;
    ToolBarListWidget *availableList() const;
    ToolBarListWidget *currentList() const;
    VelListWidgetSearchLine *availableFilter() const;
    VelListWidgetSearchLine *currentFilter() const;
    QToolButton *upButton() const;
    QToolButton *downButton() const;
    QToolButton *insertButton() const;
    QToolButton *removeButton() const;
    QPushButton *changeIconButton() const;
    QPushButton *changeTextButton() const;
    QLabel *helpLabel() const;

    // The entry operations behind the buttons, double clicks and drops.
    void selectToolBar(int index);
    void fillLists(const QDomElement &toolBar);
    QDomElement elementOfEntry(const ToolBarItem *item) const;
    void insertEntry(const ToolBarItem *item, const ToolBarItem *before, bool atFront = false);
    void removeEntry(const ToolBarItem *item);
    void moveEntry(ToolBarItem *item, ToolBarItem *before);
    void propagateToolBar(const QDomElement &toolBar);
    void pickIcon();
    void editIconText();

    void insertCurrent();
    void removeCurrent();
    void moveCurrentUp();
    void moveCurrentDown();
    void handleDrop(ToolBarListWidget *list, int index, ToolBarItem *item, bool sourceIsActiveList);

Q_SIGNALS:
    void enableOk(bool enable);

private:
    std::unique_ptr<VelEditToolBarWidgetPrivate> const d;
};

class VelEditToolBarWidgetPrivate
{
public:
    explicit VelEditToolBarWidgetPrivate(VelEditToolBarWidget *widget, VelActionCollection *collection);

    void setupLayout();
    void fillToolBarCombo(const QString &preselect);
    void updateAvailableSelection();
    void updateCurrentSelection();
    void showHelp(const ToolBarItem *item);
    void reloadLists();
    void setArrowsEnabled(bool enabled);
    EditedDocument *currentDocument();
    QIcon iconOf(const QAction *action) const;
    QDomElement currentActionElement();

    VelEditToolBarWidget *const q;
    QPointer<VelActionCollection> collection;
    QPointer<OrnelFactory> factory;
    QList<EditedDocument> documents;
    int currentDocumentIndex = -1;
    QDomElement currentToolBar;
    QString fileName; // file mode: the document being edited, for the reset
    QIcon emptyIcon;
    bool loaded = false;

    QLabel *comboLabel = nullptr;
    QComboBox *toolBarCombo = nullptr;
    VelSeparator *comboSeparator = nullptr;
    ToolBarListWidget *availableList = nullptr;
    ToolBarListWidget *currentList = nullptr;
    VelListWidgetSearchLine *availableFilter = nullptr;
    VelListWidgetSearchLine *currentFilter = nullptr;
    QToolButton *upButton = nullptr;
    QToolButton *downButton = nullptr;
    QToolButton *insertButton = nullptr;
    QToolButton *removeButton = nullptr;
    QPushButton *changeIconButton = nullptr;
    QPushButton *changeTextButton = nullptr;
    QLabel *helpLabel = nullptr;
};
}

#endif
