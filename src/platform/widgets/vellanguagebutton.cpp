#include "vellanguagebutton.h"

#include "vellocalizedstring.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

/*!
    \class VelLanguageButton
    \inmodule Ornel
    \brief A button whose menu offers languages by their native names.

    Each entry is a language code ("de", "pt_BR") shown under the name the
    language has for its own speakers; with showLanguageCodes() the code
    follows in brackets. loadAllLanguages() offers English and every
    language the application has a catalog for.
*/

class VelLanguageButtonPrivate
{
public:
    QString textFor(const QString &code, const QString &name) const;
    QAction *actionFor(const QString &code) const;
    void select(QAction *action);

    QPushButton *button = nullptr;
    QMenu *menu = nullptr;
    QActionGroup *group = nullptr;
    QAction *current = nullptr;
    bool showCodes = false;
};

QString VelLanguageButtonPrivate::textFor(const QString &code, const QString &name) const
{
    const QString shown = name.isEmpty() ? VelLanguageButton::nativeName(code) : name;
    return showCodes ? shown + QLatin1String(" (") + code + u')' : shown;
}

QAction *VelLanguageButtonPrivate::actionFor(const QString &code) const
{
    const QList<QAction *> actions = group->actions();
    for (QAction *action : actions) {
        if (action->data().toString() == code) {
            return action;
        }
    }
    return nullptr;
}

void VelLanguageButtonPrivate::select(QAction *action)
{
    current = action;
    if (action) {
        action->setChecked(true);
        button->setText(action->text());
    } else {
        button->setText(QString());
    }
}

/*!
    Constructs a button without languages, with the given \a parent.
*/
VelLanguageButton::VelLanguageButton(QWidget *parent)
    : QWidget(parent)
    , d(new VelLanguageButtonPrivate)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->button = new QPushButton(this);
    d->menu = new QMenu(d->button);
    d->group = new QActionGroup(d->menu);
    d->group->setExclusive(true);
    d->button->setMenu(d->menu);
    layout->addWidget(d->button);
    setFocusProxy(d->button);
    connect(d->menu, &QMenu::triggered, this, [this](QAction *action) {
        if (!action->isCheckable()) {
            return;
        }
        d->select(action);
        Q_EMIT activated(action->data().toString());
    });
    connect(d->menu, &QMenu::hovered, this, [this](QAction *action) {
        if (action->isCheckable()) {
            Q_EMIT highlighted(action->data().toString());
        }
    });
}

VelLanguageButton::~VelLanguageButton() = default;

/*!
    Returns the native name of the language \a languageCode names, with its
    country when the code has one; the code itself when Qt does not know it.
*/
QString VelLanguageButton::nativeName(const QString &languageCode)
{
    const QLocale locale(languageCode);
    if (locale.language() == QLocale::C) {
        return languageCode;
    }
    // the language's plain name: with its country beside it, "Österreichisches
    // Deutsch (Österreich)" would say the country twice
    QString name = QLocale(locale.language(), locale.script(), QLocale::AnyTerritory).nativeLanguageName();
    if (name.isEmpty()) {
        return languageCode;
    }
    name[0] = name.at(0).toUpper();
    if (languageCode.contains(u'_') || languageCode.contains(u'-')) {
        const QString territory = locale.nativeTerritoryName();
        if (!territory.isEmpty()) {
            name += QLatin1String(" (") + territory + u')';
        }
    }
    return name;
}

/*!
    Offers American English, which the texts are written in, and every
    language the application has a catalog for, in the order of their codes.
*/
void VelLanguageButton::loadAllLanguages()
{
    QStringList codes = VelLocalizedString::availableApplicationTranslations().values();
    codes.sort();
    insertLanguage(QStringLiteral("en_US"));
    for (const QString &code : std::as_const(codes)) {
        insertLanguage(code);
    }
    if (!d->current && count() > 0) {
        d->select(d->group->actions().constFirst());
    }
}

/*!
    Offers \a languageCode under \a name, or under its native name when
    \a name is empty, at menu position \a index (-1: at the end). A code
    already offered is not offered twice.
*/
void VelLanguageButton::insertLanguage(const QString &languageCode, const QString &name, int index)
{
    if (languageCode.isEmpty() || d->actionFor(languageCode)) {
        return;
    }
    auto *action = new QAction(d->textFor(languageCode, name), d->group);
    action->setCheckable(true);
    action->setData(languageCode);
    action->setProperty("_vel_languageName", name);
    const QList<QAction *> actions = d->menu->actions();
    QAction *before = index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
    d->menu->insertAction(before, action);
    if (!d->current) {
        d->select(action);
    }
}

/*!
    Puts a separator at menu position \a index (-1: at the end).
*/
void VelLanguageButton::insertSeparator(int index)
{
    const QList<QAction *> actions = d->menu->actions();
    QAction *before = index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
    d->menu->insertSeparator(before);
}

/*!
    Shows the language codes beside the names when \a show is true.
*/
void VelLanguageButton::showLanguageCodes(bool show)
{
    if (d->showCodes == show) {
        return;
    }
    d->showCodes = show;
    const QList<QAction *> actions = d->group->actions();
    for (QAction *action : actions) {
        action->setText(d->textFor(action->data().toString(), action->property("_vel_languageName").toString()));
    }
    d->select(d->current);
}

/*!
    Removes every language.
*/
void VelLanguageButton::clear()
{
    d->menu->clear();
    qDeleteAll(d->group->actions());
    d->select(nullptr);
}

/*!
    Returns the number of languages offered.
*/
int VelLanguageButton::count() const
{
    return int(d->group->actions().size());
}

/*!
    Returns whether \a languageCode is offered.
*/
bool VelLanguageButton::contains(const QString &languageCode) const
{
    return d->actionFor(languageCode);
}

/*!
    Returns the code of the chosen language; the first one offered until
    another is chosen, empty while none is offered.
*/
QString VelLanguageButton::current() const
{
    return d->current ? d->current->data().toString() : QString();
}

/*!
    Returns the text the button shows.
*/
QString VelLanguageButton::displayText() const
{
    return d->button->text();
}

/*!
    Chooses \a languageCode. A code not offered yet is first added, so the
    button always shows what it was told; activated() is not emitted.
*/
void VelLanguageButton::setCurrentItem(const QString &languageCode)
{
    if (languageCode.isEmpty()) {
        return;
    }
    if (!d->actionFor(languageCode)) {
        insertLanguage(languageCode);
    }
    d->select(d->actionFor(languageCode));
}

/*!
    \fn void VelLanguageButton::activated(const QString &languageCode)
    Emitted when the user chooses the language \a languageCode.
*/

/*!
    \fn void VelLanguageButton::highlighted(const QString &languageCode)
    Emitted when the pointer rests on the entry of \a languageCode.
*/
