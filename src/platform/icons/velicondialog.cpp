#include "velicondialog.h"

#include "velicontheme.h"
#include "vellistwidgetsearchline.h"
#include "vellocalizedstring.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

/*!
    \class VelIconDialog
    \inmodule Ornel
    \brief Lets the user pick an icon of the current icon theme, or an
    image file.

    The dialog lists, by name, every icon the current theme offers for a
    context, including those it inherits from other themes. Typing in the
    search line narrows the list to the names that contain the text.
    "Browse…" picks an image file instead; its absolute path is then the
    answer, which VelIconLoader::loadIcon() loads like a theme name.

    \code
    const QString name = VelIconDialog::getIcon(VelIconLoader::Toolbar, VelIconLoader::Action);
    if (!name.isEmpty()) {
        action->setIcon(VelIconLoader::global()->loadIcon(name, VelIconLoader::Toolbar));
    }
    \endcode
*/

namespace
{
constexpr int nameRole = Qt::UserRole;
}

class VelIconDialogPrivate
{
public:
    void fill();
    void browse();
    void finish(const QString &answer);

    VelIconDialog *q = nullptr;
    QListWidget *list = nullptr;
    VelListWidgetSearchLine *search = nullptr;
    QDialogButtonBox *buttons = nullptr;
    VelIconLoader::Group group = VelIconLoader::Desktop;
    VelIconLoader::Context context = VelIconLoader::Application;
    bool strictIconSize = false;
    int iconSize = 0;
    QString answer;
};

void VelIconDialogPrivate::fill()
{
    list->clear();
    list->setIconSize(QSize(iconSize, iconSize));
    const QMap<QString, QString> icons = VelIconTheme().queryIcons(iconSize, context, strictIconSize);
    for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
        auto *item = new QListWidgetItem(QIcon(it.value()), it.key(), list);
        item->setData(nameRole, it.key());
        item->setToolTip(it.key());
    }
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void VelIconDialogPrivate::browse()
{
    QStringList patterns;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats) {
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    }
    // a dialog of our own, not the platform's: its answer must be the file's path
    QFileDialog dialog(q, veli18ndc("ornel6", "@title:window", "Open Icon").toString());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(veli18ndc("ornel6", "@item:inlistbox", "Icons (%1)").subs(patterns.join(u' ')).toString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    finish(QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath());
}

void VelIconDialogPrivate::finish(const QString &chosen)
{
    answer = chosen;
    Q_EMIT q->newIconName(answer);
    q->QDialog::accept();
}

/*!
    Constructs an icon dialog with the given \a parent, set up for desktop
    icons of applications; call setup() to choose others.
*/
VelIconDialog::VelIconDialog(QWidget *parent)
    : QDialog(parent)
    , d(new VelIconDialogPrivate)
{
    d->q = this;
    setWindowTitle(veli18ndc("ornel6", "@title:window", "Select Icon").toString());
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    d->search = new VelListWidgetSearchLine(this);
    d->search->setPlaceholderText(veli18ndc("ornel6", "@info:placeholder", "Search Icons…").toString());
    layout->addWidget(d->search);

    d->list = new QListWidget(this);
    d->list->setViewMode(QListView::IconMode);
    d->list->setResizeMode(QListView::Adjust);
    d->list->setMovement(QListView::Static);
    d->list->setWordWrap(true);
    d->list->setUniformItemSizes(true);
    d->list->setMinimumSize(400, 300);
    d->search->setListWidget(d->list);
    layout->addWidget(d->list);

    d->buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *browse = d->buttons->addButton(veli18ndc("ornel6", "@action:button", "&Browse…").toString(),
                                                QDialogButtonBox::ActionRole);
    browse->setIcon(QIcon::fromTheme(QStringLiteral("document-open-folder")));
    layout->addWidget(d->buttons);

    connect(browse, &QPushButton::clicked, this, [this] {
        d->browse();
    });
    connect(d->buttons, &QDialogButtonBox::accepted, this, [this] {
        if (QListWidgetItem *item = d->list->currentItem(); item && !item->isHidden()) {
            d->finish(item->data(nameRole).toString());
        }
    });
    connect(d->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(d->list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *current) {
        d->buttons->button(QDialogButtonBox::Ok)->setEnabled(current != nullptr);
    });
    connect(d->list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        d->finish(item->data(nameRole).toString());
    });

    setup(VelIconLoader::Desktop);
    d->search->setFocus();
}

/*!
    Destroys the dialog.
*/
VelIconDialog::~VelIconDialog() = default;

/*!
    Lists the icons of the current theme for \a context at the size of
    \a group (VelIconLoader::currentSize()), or at \a iconSize when it is
    greater than 0. With \a strictIconSize only icons made for exactly that
    size are offered; otherwise every icon of the context is, drawn from its
    file closest to the size.
*/
void VelIconDialog::setup(VelIconLoader::Group group, VelIconLoader::Context context, bool strictIconSize, int iconSize)
{
    d->group = group;
    d->context = context;
    d->strictIconSize = strictIconSize;
    d->iconSize = iconSize > 0 ? iconSize : VelIconLoader::global()->currentSize(group);
    if (d->iconSize <= 0) {
        d->iconSize = VelIconLoader::global()->currentSize(VelIconLoader::Desktop);
    }
    d->answer.clear();
    d->fill();
}

/*!
    Returns the pixel size the icons are listed at.
*/
int VelIconDialog::iconSize() const
{
    return d->iconSize;
}

/*!
    Returns the names of the icons offered, sorted, whether the search line
    hides them or not.
*/
QStringList VelIconDialog::iconNames() const
{
    QStringList names;
    for (int row = 0; row < d->list->count(); ++row) {
        names.append(d->list->item(row)->data(nameRole).toString());
    }
    return names;
}

/*!
    Returns the answer of the last accepted run: an icon name, or the
    absolute path of an image file; empty when the dialog was cancelled or
    has not run yet.
*/
QString VelIconDialog::selectedIcon() const
{
    return d->answer;
}

/*!
    Runs the dialog modally and returns selectedIcon(): the chosen name or
    file, or an empty string when the user cancelled.
*/
QString VelIconDialog::openDialog()
{
    d->answer.clear();
    d->search->clear();
    if (exec() != QDialog::Accepted) {
        d->answer.clear();
    }
    return d->answer;
}

/*!
    Asks the user for an icon of \a context for \a group (see setup() for
    \a strictIconSize and \a iconSize) in a modal dialog with the given
    \a parent and window title \a caption (a standard title when empty).
    Returns the chosen icon name or image path, or an empty string when the
    user cancelled.
*/
QString VelIconDialog::getIcon(VelIconLoader::Group group, VelIconLoader::Context context, bool strictIconSize,
                               int iconSize, QWidget *parent, const QString &caption)
{
    VelIconDialog dialog(parent);
    dialog.setup(group, context, strictIconSize, iconSize);
    if (!caption.isEmpty()) {
        dialog.setWindowTitle(caption);
    }
    return dialog.openDialog();
}

/*!
    \fn void VelIconDialog::newIconName(const QString &name)
    Emitted when the user has chosen \a name: an icon name or the absolute
    path of an image file.
*/
