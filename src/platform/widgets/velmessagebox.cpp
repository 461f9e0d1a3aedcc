#include "velmessagebox.h"

#include "ornel_debug_p.h"
#include "velconfiggroup.h"
#include "vellocalizedstring.h"
#include "velsharedconfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

/*!
    \namespace VelMessageBox
    \brief Information, error, question and warning boxes with remembered answers.

    A box given a "don't show again" name offers a check box; once the user
    ticks it the answer is kept in the group "Notification Messages" of the
    application's main configuration and the box is not shown again: the
    remembered answer is returned at once.

    Tests install an answer hook with setAnswerHook(): every box that would
    be shown is handed to the hook as a Request and the hook's Answer is
    taken as the user's. Remembered answers still apply first, so a box that
    is not to be shown never reaches the hook.

    \code
    VelMessageBox::setAnswerHook([](const VelMessageBox::Request &) {
        return VelMessageBox::Continue;
    });
    \endcode
*/

namespace
{
VelMessageBox::AnswerHook &answerHook()
{
    static VelMessageBox::AnswerHook hook;
    return hook;
}

VelConfigGroup notificationGroup()
{
    return VelSharedConfig::openConfig()->group(QStringLiteral("Notification Messages"));
}

const QString &primaryValue()
{
    static const QString value = QStringLiteral("PrimaryAction");
    return value;
}

const QString &secondaryValue()
{
    static const QString value = QStringLiteral("SecondaryAction");
    return value;
}

struct Buttons {
    VelGuiItem primary;
    VelGuiItem secondary;
    VelGuiItem cancel;
    bool hasSecondary = false;
    bool hasCancel = false;
};

Buttons okOnly()
{
    return {VelStandardGuiItem::ok(), VelGuiItem(), VelGuiItem(), false, false};
}

QString defaultTitle(VelMessageBox::DialogType type)
{
    switch (type) {
    case VelMessageBox::Information:
        return veli18ndc("ornel6", "@title:window", "Information").toString();
    case VelMessageBox::Error:
        return veli18ndc("ornel6", "@title:window", "Error").toString();
    case VelMessageBox::QuestionTwoActions:
    case VelMessageBox::QuestionTwoActionsCancel:
        return veli18ndc("ornel6", "@title:window", "Question").toString();
    case VelMessageBox::WarningTwoActions:
    case VelMessageBox::WarningTwoActionsCancel:
    case VelMessageBox::WarningContinueCancel:
        return veli18ndc("ornel6", "@title:window", "Warning").toString();
    }
    return QString();
}

QMessageBox::Icon iconFor(VelMessageBox::DialogType type)
{
    switch (type) {
    case VelMessageBox::Information:
        return QMessageBox::Information;
    case VelMessageBox::Error:
        return QMessageBox::Critical;
    case VelMessageBox::QuestionTwoActions:
    case VelMessageBox::QuestionTwoActionsCancel:
        return QMessageBox::Question;
    case VelMessageBox::WarningTwoActions:
    case VelMessageBox::WarningTwoActionsCancel:
    case VelMessageBox::WarningContinueCancel:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// Questions are "asked", notices are "shown".
QString checkBoxText(VelMessageBox::DialogType type)
{
    if (type == VelMessageBox::Information || type == VelMessageBox::Error) {
        return veli18ndc("ornel6", "@option:check", "Do not show this message again").toString();
    }
    return veli18ndc("ornel6", "@option:check", "Do not ask again").toString();
}

QPushButton *addButton(QMessageBox *box, const VelGuiItem &item, QMessageBox::ButtonRole role)
{
    auto *button = new QPushButton(box);
    VelGuiItem::assign(button, item);
    box->addButton(button, role);
    return button;
}

// The primary button answers the first code of a box, the secondary button
// the second, the cancel button Cancel; closing the box counts as the
// escape button.
VelMessageBox::Answer ask(VelMessageBox::DialogType type, QWidget *parent, const QString &text,
                          const QString &title, const Buttons &buttons, const QString &dontShowAgainName,
                          VelMessageBox::Options options, VelMessageBox::ButtonCode primaryCode,
                          VelMessageBox::ButtonCode secondaryCode)
{
    const QString caption = title.isEmpty() ? defaultTitle(type) : title;
    if (const VelMessageBox::AnswerHook &hook = answerHook()) {
        VelMessageBox::Request request{type,
                                       parent,
                                       text,
                                       caption,
                                       dontShowAgainName,
                                       options,
                                       buttons.primary.text(),
                                       buttons.hasSecondary ? buttons.secondary.text() : QString(),
                                       buttons.hasCancel ? buttons.cancel.text() : QString()};
        return hook(request);
    }

    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setWindowTitle(caption);
    box->setIcon(iconFor(type));
    box->setText(text);
    if (options & VelMessageBox::AllowLink) {
        box->setTextInteractionFlags(Qt::TextBrowserInteraction);
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            label->setOpenExternalLinks(true);
        }
    }
    if (options & VelMessageBox::WindowModal) {
        box->setWindowModality(Qt::WindowModal);
    }
    if (!dontShowAgainName.isEmpty()) {
        box->setCheckBox(new QCheckBox(checkBoxText(type), box));
    }

    QPushButton *primary = addButton(box, buttons.primary, QMessageBox::AcceptRole);
    QPushButton *secondary = buttons.hasSecondary ? addButton(box, buttons.secondary, QMessageBox::RejectRole) : nullptr;
    QPushButton *cancel = buttons.hasCancel ? addButton(box, buttons.cancel, QMessageBox::RejectRole) : nullptr;
    if (secondary && cancel) {
        // only one button may take the reject role for Escape
        box->removeButton(secondary);
        box->addButton(secondary, QMessageBox::NoRole);
    }
    QPushButton *escape = cancel ? cancel : (secondary ? secondary : primary);
    box->setEscapeButton(escape);
    const bool dangerous = options & VelMessageBox::Dangerous;
    box->setDefaultButton(dangerous && escape != primary ? escape : primary);

    if (options & VelMessageBox::Notify) {
        QApplication::alert(parent ? parent->window() : box.data());
    }
    box->exec();
    if (!box) {
        // the parent went away while the box was open
        return VelMessageBox::Answer(VelMessageBox::Cancel);
    }

    QAbstractButton *clicked = box->clickedButton();
    if (!clicked) {
        clicked = escape;
    }
    VelMessageBox::ButtonCode code = VelMessageBox::Cancel;
    if (clicked == primary) {
        code = primaryCode;
    } else if (clicked == secondary) {
        code = secondaryCode;
    }
    const bool ticked = box->checkBox() && box->checkBox()->isChecked();
    delete box;
    return VelMessageBox::Answer(code, ticked);
}

VelMessageBox::ButtonCode twoActions(VelMessageBox::DialogType type, QWidget *parent, const QString &text,
                                     const QString &title, const Buttons &buttons,
                                     const QString &dontAskAgainName, VelMessageBox::Options options)
{
    VelMessageBox::ButtonCode remembered = VelMessageBox::Cancel;
    if (!VelMessageBox::shouldBeShownTwoActions(dontAskAgainName, remembered)) {
        return remembered;
    }
    const VelMessageBox::Answer answer = ask(type, parent, text, title, buttons, dontAskAgainName, options,
                                             VelMessageBox::PrimaryAction, VelMessageBox::SecondaryAction);
    if (answer.dontShowAgain && answer.button != VelMessageBox::Cancel) {
        VelMessageBox::saveDontShowAgainTwoActions(dontAskAgainName, answer.button);
    }
    return answer.button;
}
}

namespace VelMessageBox
{
void information(QWidget *parent, const QString &text, const QString &title, const QString &dontShowAgainName,
                 Options options)
{
    if (!shouldBeShownContinue(dontShowAgainName)) {
        return;
    }
    const Answer answer = ask(Information, parent, text, title, okOnly(), dontShowAgainName, options, Ok, Ok);
    if (answer.dontShowAgain) {
        saveDontShowAgainContinue(dontShowAgainName);
    }
}

void error(QWidget *parent, const QString &text, const QString &title, Options options)
{
    ask(Error, parent, text, title, okOnly(), QString(), options, Ok, Ok);
}

ButtonCode questionTwoActions(QWidget *parent, const QString &text, const QString &title,
                              const VelGuiItem &primaryAction, const VelGuiItem &secondaryAction,
                              const QString &dontAskAgainName, Options options)
{
    return twoActions(QuestionTwoActions, parent, text, title, {primaryAction, secondaryAction, VelGuiItem(), true, false},
                      dontAskAgainName, options);
}

ButtonCode questionTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                    const VelGuiItem &primaryAction, const VelGuiItem &secondaryAction,
                                    const VelGuiItem &cancelAction, const QString &dontAskAgainName,
                                    Options options)
{
    return twoActions(QuestionTwoActionsCancel, parent, text, title,
                      {primaryAction, secondaryAction, cancelAction, true, true}, dontAskAgainName, options);
}

ButtonCode warningTwoActions(QWidget *parent, const QString &text, const QString &title,
                             const VelGuiItem &primaryAction, const VelGuiItem &secondaryAction,
                             const QString &dontAskAgainName, Options options)
{
    return twoActions(WarningTwoActions, parent, text, title, {primaryAction, secondaryAction, VelGuiItem(), true, false},
                      dontAskAgainName, options);
}

ButtonCode warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                   const VelGuiItem &primaryAction, const VelGuiItem &secondaryAction,
                                   const VelGuiItem &cancelAction, const QString &dontAskAgainName,
                                   Options options)
{
    return twoActions(WarningTwoActionsCancel, parent, text, title,
                      {primaryAction, secondaryAction, cancelAction, true, true}, dontAskAgainName, options);
}

ButtonCode warningContinueCancel(QWidget *parent, const QString &text, const QString &title,
                                 const VelGuiItem &buttonContinue, const VelGuiItem &buttonCancel,
                                 const QString &dontAskAgainName, Options options)
{
    if (!shouldBeShownContinue(dontAskAgainName)) {
        return Continue;
    }
    const Answer answer = ask(WarningContinueCancel, parent, text, title,
                              {buttonContinue, VelGuiItem(), buttonCancel, false, true}, dontAskAgainName, options,
                              Continue, Cancel);
    if (answer.dontShowAgain && answer.button == Continue) {
        saveDontShowAgainContinue(dontAskAgainName);
    }
    return answer.button;
}

bool shouldBeShownTwoActions(const QString &dontShowAgainName, ButtonCode &result)
{
    if (dontShowAgainName.isEmpty()) {
        return true;
    }
    const QString value = notificationGroup().readEntry(dontShowAgainName, QString());
    if (value == primaryValue()) {
        result = PrimaryAction;
        return false;
    }
    if (value == secondaryValue()) {
        result = SecondaryAction;
        return false;
    }
    return true;
}

bool shouldBeShownContinue(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty()) {
        return true;
    }
    return notificationGroup().readEntry(dontShowAgainName, true);
}

void saveDontShowAgainTwoActions(const QString &dontShowAgainName, ButtonCode result)
{
    if (dontShowAgainName.isEmpty()) {
        return;
    }
    if (result != PrimaryAction && result != SecondaryAction) {
        qCWarning(ORNEL_LOG) << "Only the primary or the secondary action can be remembered for"
                             << dontShowAgainName;
        return;
    }
    VelConfigGroup group = notificationGroup();
    group.writeEntry(dontShowAgainName, result == PrimaryAction ? primaryValue() : secondaryValue());
    group.sync();
}

void saveDontShowAgainContinue(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty()) {
        return;
    }
    VelConfigGroup group = notificationGroup();
    group.writeEntry(dontShowAgainName, false);
    group.sync();
}

void enableMessage(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty()) {
        return;
    }
    VelConfigGroup group = notificationGroup();
    if (group.hasKey(dontShowAgainName)) {
        group.deleteEntry(dontShowAgainName);
        group.sync();
    }
}

void enableAllMessages()
{
    VelConfigGroup group = notificationGroup();
    const QStringList keys = group.keyList();
    for (const QString &key : keys) {
        group.deleteEntry(key);
    }
    group.sync();
}

void setAnswerHook(const AnswerHook &hook)
{
    answerHook() = hook;
}

bool hasAnswerHook()
{
    return bool(answerHook());
}
}
