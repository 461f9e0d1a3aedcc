/*
 * Keeps a list of interface languages for each application in a shared INI file and lets the user
 * edit it in a dialog. While the application object is constructed, a pre-routine puts the stored
 * list into LANGUAGE; the dialog later reads the same entry to build one row per language, and its
 * buttons rewrite or remove that entry. A change therefore shows only after a restart. In the
 * private class, languageButtons holds the rows in order of preference, and languageRows leads
 * from a Remove button to the widgets that go with it.
 */
#include "velswitchlanguagedialog_p.h"

#include "ornel_debug_p.h"
#include "velguiitem.h"
#include "vellanguagebutton.h"
#include "vellocalizedstring.h"
#include "vellocalizedstring_p.h"
#include "velmessagebox.h"
#include "velstandardguiitem.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <QtCore/private/qlocale_p.h>

namespace HalvoPrivate
{

namespace
{
// The writer and the reader both take the group name from here, so they cannot drift apart.
const QString &languageGroup()
{
    static const QString group = QStringLiteral("Language");
    return group;
}

// Registered while the library loads, so that the override is in place
// before the application object translates anything.
const bool s_languagesRoutineAdded = [] {
    // The registration is the effect wanted; the returned value only gives the constant an
    // initializer to run at load time.
    qAddPreRoutine(initializeLanguages);
    return true;
}();

// Shared by slotOk() and slotDefault(). The text speaks of the next start because the running
// process keeps the languages that initializeLanguages() gave it.
void showChangedMessage(QWidget *parent, const QString &caption)
{
    VelMessageBox::information(parent,
                               veli18nd("ornel6",
                                        "The language for this application has been changed. The change "
                                        "will take effect the next time the application is started.")
                                   .toString(),
                               caption, QStringLiteral("ApplicationLanguageChangedWarning"), VelMessageBox::Notify);
}
} // namespace

QString languageOverrideFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1String("/vellanguageoverridesrc");
}

/*!
    \fn void HalvoPrivate::setApplicationSpecificLanguage(const QByteArray &languages)
    \inmodule Ornel

    Stores \a languages, language codes joined by ":" with the most
    preferred first ("de:fr"), as this application's interface languages
    from its next start on; an empty value removes them, so the desktop's
    languages apply again. All applications keep theirs in one file,
    "vellanguageoverridesrc" in the generic configuration location, under
    the group "Language" and the program's name.

    \sa initializeLanguages()
*/
void setApplicationSpecificLanguage(const QByteArray &languages)
{
    // only writing needs the folder: every application reads the file at start-up
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // The entry reaches the disk at the latest when this local object is destroyed. Other
    // QSettings objects on the same file in this process see it at once, so a following
    // applicationSpecificLanguage() call returns the new value.
    QSettings settings(languageOverrideFilePath(), QSettings::IniFormat);
    settings.beginGroup(languageGroup());
    if (languages.isEmpty()) {
        // The key is removed, not stored empty, because applicationSpecificLanguage() falls back
        // to its default only when the key is absent.
        settings.remove(qAppName());
    } else {
        settings.setValue(qAppName(), languages);
    }
}

QByteArray applicationSpecificLanguage(const QByteArray &defaultValue)
{
    QSettings settings(languageOverrideFilePath(), QSettings::IniFormat);
    settings.beginGroup(languageGroup());
    return settings.value(qAppName(), defaultValue).toByteArray();
}

/*!
    \fn void HalvoPrivate::initializeLanguages()
    \inmodule Ornel

    Puts the languages stored with setApplicationSpecificLanguage() in
    front of the LANGUAGE environment variable and has Qt read the system
    locale again. The library registers it with qAddPreRoutine() when it is
    loaded, so it runs while the application object is constructed, before
    anything is translated; applications need not call it.
*/
void initializeLanguages()
{
    // Qt's own texts follow the languages chosen here, ours too.
    const auto qtTexts = qScopeGuard([] {
        // Runs at either return, so also when no override is stored. Being declared first, the
        // guard fires last, after LANGUAGE is set and the locale has been read again.
        installQtTranslations();
    });
    const QByteArray languages = applicationSpecificLanguage();
    if (languages.isEmpty()) {
        return;
    }
    const QByteArray old = qgetenv("LANGUAGE");
    // The override goes in front and the old value stays behind it as a further fallback: "de:fr"
    // stored and "en" in the environment give "de:fr:en". Child processes inherit the result.
    qputenv("LANGUAGE", old.isEmpty() ? languages : languages + ':' + old);
    // The application object has read the system locale already; a system
    // locale made and dropped again has Qt read it afresh from the new
    // environment.
    delete new QSystemLocale;
}

// Takes the stored override if there is one, else the desktop's languages, and keeps the order of
// preference. A language with no catalog, neither for its full code nor for its base, is dropped,
// so the result can be empty; the dialog's constructor handles that case.
QStringList currentApplicationLanguages()
{
    QStringList languages;
    const QByteArray stored = applicationSpecificLanguage();
    if (!stored.isEmpty()) {
        languages = QString::fromLatin1(stored).split(u':');
    } else {
        languages = QLocale().uiLanguages();
        for (QString &language : languages) {
            // uiLanguages() separates the parts with dashes, while the lookups below expect
            // underscores: "de-AT" becomes "de_AT".
            language.replace(u'-', u'_');
        }
    }
    QStringList result;
    for (const QString &language : std::as_const(languages)) {
        if (VelLocalizedString::isApplicationTranslatedInto(language)) {
            result.append(language);
        } else if (language.contains(u'_')) {
            // Everything after the first underscore goes, script as well as territory:
            // "sr_Latn_RS" becomes "sr". With a catalog for "de" only, "de_AT" is thus listed as
            // "de".
            const QString base = language.section(u'_', 0, 0);
            if (VelLocalizedString::isApplicationTranslatedInto(base)) {
                result.append(base);
            }
        }
    }
    return result;
}

// Walks through every locale Qt knows and offers its full code if that is translated, else its
// bare language. With catalogs "pt" and "pt_BR", the Brazilian locale gives "pt_BR" and the
// Portuguese one "pt".
QStringList offeredApplicationLanguages()
{
    QStringList offered;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    const QSet<QString> translated = VelLocalizedString::availableApplicationTranslations();
    // The set is fetched once for the whole loop; isApplicationTranslatedInto() is asked only
    // about codes the set lacks.
    auto isTranslated = [&translated](const QString &code) {
        return translated.contains(code) || VelLocalizedString::isApplicationTranslatedInto(code);
    };
    for (const QLocale &locale : locales) {
        if (locale.language() == QLocale::C) {
            continue;
        }
        const QString name = locale.name();
        if (isTranslated(name)) {
            // name() leaves out the script, so locales that differ only in script give the same
            // code.
            if (!offered.contains(name)) {
                offered.append(name);
            }
            continue;
        }
        const QString base = name.section(u'_', 0, 0);
        // Many territories share a base: de_DE, de_AT and de_CH together add "de" once.
        if (isTranslated(base) && !offered.contains(base)) {
            offered.append(base);
        }
    }
    return offered;
}

// The widgets of one fallback row. The dialog owns them as their parent; a QPointer turns null if
// its widget is destroyed first.
struct LanguageRow {
    QPointer<QLabel> label;
    QPointer<VelLanguageButton> button;
    QPointer<QPushButton> removeButton;
};

// The dialog's constructor must set languagesLayout before the first addLanguageButton() call,
// which uses it unchecked.
class VelSwitchLanguageDialogPrivate
{
public:
    explicit VelSwitchLanguageDialogPrivate(VelSwitchLanguageDialog *dialog)
        : q(dialog)
    {
    }

    void addLanguageButton(const QString &languageCode, bool primaryLanguage);

    VelSwitchLanguageDialog *q;
    // Plain pointers, so a button has to leave this list before it is deleted.
    QList<VelLanguageButton *> languageButtons;
    QGridLayout *languagesLayout = nullptr;
    // Keyed by the row's Remove button. The primary row has no such button and therefore no entry.
    QHash<QPushButton *, LanguageRow> languageRows;
    QStringList offered;
    // A flag of its own, because an empty list is also a valid answer and must not trigger the
    // search again for each row.
    bool offeredKnown = false;
};

// Builds one row and appends it, so the call order is the order of preference. A primary row gets
// no Remove button, which keeps at least one language in the dialog.
void VelSwitchLanguageDialogPrivate::addLanguageButton(const QString &languageCode, bool primaryLanguage)
{
    auto *label = new QLabel(primaryLanguage ? veli18nd("ornel6", "Primary language:").toString()
                                             : veli18nd("ornel6", "Fallback language:").toString(),
                             q);
    auto *button = new VelLanguageButton(q);
    button->showLanguageCodes(true);
    if (!offeredKnown) {
        offered = offeredApplicationLanguages();
        offeredKnown = true;
    }
    for (const QString &code : std::as_const(offered)) {
        button->insertLanguage(code, QString(), -1);
    }
    button->setCurrentItem(languageCode);
    button->setToolTip(primaryLanguage ? veli18ndc("ornel6", "@info:tooltip",
                                                   "This is the main application language which will be "
                                                   "used first, before any other "
                                                   "languages.")
                                             .toString()
                                       : veli18ndc("ornel6", "@info:tooltip",
                                                   "This is the language which will be used if any previous "
                                                   "languages do not contain a proper "
                                                   "translation.")
                                             .toString());
    QObject::connect(button, &VelLanguageButton::activated, q, &VelSwitchLanguageDialog::languageOnButtonChanged);

    QPushButton *removeButton = nullptr;
    if (!primaryLanguage) {
        removeButton = new QPushButton(veli18ndc("ornel6", "@action:button", "Remove").toString(), q);
        QObject::connect(removeButton, &QPushButton::clicked, q, &VelSwitchLanguageDialog::removeButtonClicked);
    }

    // removed rows leave their grid row empty: new rows go below the last one
    // used
    const int row = languagesLayout->rowCount() + 1;
    languagesLayout->addWidget(label, row, 1, Qt::AlignLeft);
    languagesLayout->addWidget(button, row, 2, Qt::AlignLeft);
    if (removeButton) {
        languagesLayout->addWidget(removeButton, row, 3, Qt::AlignLeft);
        languageRows.insert(removeButton, {label, button, removeButton});
        removeButton->show();
    }
    languageButtons.append(button);
    // A child made while its parent is visible starts hidden, as happens for rows added by the Add
    // button. During construction the dialog is not visible yet, so the call opens nothing.
    label->show();
    button->show();
}

VelSwitchLanguageDialog::VelSwitchLanguageDialog(QWidget *parent)
    : QDialog(parent)
    , d(new VelSwitchLanguageDialogPrivate(this))
{
    setWindowTitle(veli18ndc("ornel6", "@title:window", "Configure Language").toString());

    auto *topLayout = new QVBoxLayout(this);
    auto *intro = new QLabel(veli18nd("ornel6",
                                      "Please choose the language which should "
                                      "be used for this application:")
                                 .toString(),
                             this);
    topLayout->addWidget(intro);

    auto *languagesRow = new QHBoxLayout;
    d->languagesLayout = new QGridLayout;
    languagesRow->addLayout(d->languagesLayout);
    languagesRow->addStretch();
    topLayout->addLayout(languagesRow);

    const QStringList languages = currentApplicationLanguages();
    if (languages.isEmpty()) {
        // "C" names no language; English is what its texts are
        const QString system = QLocale().name();
        d->addLanguageButton(system == QLatin1String("C") ? QStringLiteral("en_US") : system, true);
    } else {
        // Only the first language is the primary one; the others become removable fallback rows.
        for (int i = 0; i < languages.size(); ++i) {
            d->addLanguageButton(languages.at(i), i == 0);
        }
    }

    auto *addRow = new QHBoxLayout;
    auto *addButton = new QPushButton(veli18ndc("ornel6", "@action:button", "Add Fallback Language").toString(), this);
    addButton->setObjectName(QStringLiteral("addFallbackLanguage"));
    addButton->setToolTip(veli18ndc("ornel6", "@info:tooltip",
                                    "Adds one more language which will be used "
                                    "if other translations do not "
                                    "contain a proper translation.")
                              .toString());
    connect(addButton, &QPushButton::clicked, this, &VelSwitchLanguageDialog::slotAddLanguageButton);
    addRow->addWidget(addButton);
    addRow->addStretch();
    topLayout->addLayout(addRow);
    // Takes up spare height, so the rows stay together at the top when the dialog grows.
    topLayout->addStretch(10);

    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    VelGuiItem::assign(buttons->button(QDialogButtonBox::Ok), VelStandardGuiItem::ok());
    VelGuiItem::assign(buttons->button(QDialogButtonBox::Cancel), VelStandardGuiItem::cancel());
    VelGuiItem::assign(buttons->button(QDialogButtonBox::RestoreDefaults), VelStandardGuiItem::defaults());
    connect(buttons, &QDialogButtonBox::accepted, this, &VelSwitchLanguageDialog::slotOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Restore Defaults has the reset role, which triggers neither accepted() nor rejected(), so
    // its click is connected directly.
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &VelSwitchLanguageDialog::slotDefault);
    topLayout->addWidget(buttons);
}

// Defaulted here, where the private class is complete, as std::unique_ptr needs in order to delete
// it.
VelSwitchLanguageDialog::~VelSwitchLanguageDialog() = default;

// Reads the live buttons in row order, so the result shows unsaved edits too.
QStringList VelSwitchLanguageDialog::chosenLanguages() const
{
    QStringList languages;
    for (const VelLanguageButton *button : std::as_const(d->languageButtons)) {
        languages.append(button->current());
    }
    return languages;
}

void VelSwitchLanguageDialog::slotAddLanguageButton()
{
    // The constructor has already made a primary row that cannot be removed, so the new row is a
    // fallback. It starts as en_US until the user picks another language.
    d->addLanguageButton(QStringLiteral("en_US"), d->languageButtons.isEmpty());
}

void VelSwitchLanguageDialog::removeButtonClicked()
{
    // sender() is null unless a signal invoked the slot, and the clicked button is the only clue
    // to which row is meant.
    QObject *from = sender();
    if (!from) {
        qCCritical(ORNEL_LOG) << "VelSwitchLanguageDialog::removeButtonClicked() "
                                 "called directly, not using signal";
        return;
    }
    auto *button = qobject_cast<QPushButton *>(from);
    if (!button) {
        qCCritical(ORNEL_LOG) << "VelSwitchLanguageDialog::removeButtonClicked() "
                                 "called from something else than QPushButton";
        return;
    }
    const auto found = d->languageRows.constFind(button);
    if (found == d->languageRows.constEnd()) {
        qCCritical(ORNEL_LOG) << "VelSwitchLanguageDialog::removeButtonClicked "
                                 "called from unknown QPushButton";
        return;
    }
    const LanguageRow row = *found;
    // Done at once, although the widgets live on until the event loop runs again:
    // chosenLanguages() must neither report the removed row nor touch a deleted button later.
    d->languageButtons.removeAll(row.button.data());
    for (QWidget *widget : {static_cast<QWidget *>(row.label.data()), static_cast<QWidget *>(row.button.data()),
                            static_cast<QWidget *>(row.removeButton.data())}) {
        if (widget) {
            // The Remove button is still emitting clicked() here, so deleting it directly would
            // destroy the sender in the middle of its own signal.
            widget->deleteLater();
        }
    }
    d->languageRows.erase(found);
}

void VelSwitchLanguageDialog::languageOnButtonChanged(const QString &languageCode)
{
    // Nothing to store: slotOk() reads the buttons itself. Being virtual, the slot lets a subclass
    // react to each choice.
    Q_UNUSED(languageCode)
}

void VelSwitchLanguageDialog::slotOk()
{
    const QStringList languages = chosenLanguages();
    // The order counts: turning "de", "fr" into "fr", "de" is a change. An equal list writes
    // nothing and shows no message, but the dialog still closes as accepted.
    if (languages != currentApplicationLanguages()) {
        // "de" and "fr" are stored as "de:fr", the form LANGUAGE uses and
        // currentApplicationLanguages() splits again.
        setApplicationSpecificLanguage(languages.join(u':').toLatin1());
        showChangedMessage(this, veli18ndc("ornel6", "@title:window", "Application Language Changed").toString());
    }
    accept();
}

void VelSwitchLanguageDialog::slotDefault()
{
    // Must be read before the next line removes the override it may come from.
    const QStringList oldLanguages = currentApplicationLanguages();
    setApplicationSpecificLanguage(QByteArray());
    const QStringList newLanguages{QString::fromLatin1(applicationSpecificLanguage("en_US"))};
    if (oldLanguages != newLanguages) {
        showChangedMessage(this, veli18nd("ornel6", "Application Language Changed").toString());
    }
    accept();
}

} // namespace HalvoPrivate
