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

/*!
    \class VelMessageBox::Request
    \inmodule Ornel
    \brief What a box would have asked, handed to the answer hook instead of
    being shown.
*/

/*!
    \class VelMessageBox::Answer
    \inmodule Ornel
    \brief The answer an answer hook gives for the user.
*/

/*!
    \typedef VelMessageBox::AnswerHook

    The function that answers every box for the user while it is set.

    \sa setAnswerHook()
*/

/*!
    \variable VelMessageBox::Answer::dontShowAgain
    \brief whether the user is taken to have ticked "don't show again".
*/

/*!
    \variable VelMessageBox::Answer::button
    \brief the button the user is taken to have chosen.
*/

/*!
    \fn VelMessageBox::Answer::Answer(ButtonCode code, bool remember)

    Creates the answer \a code; with \a remember, as if the user had ticked
    "don't show again". A ButtonCode converts to an Answer.
*/

/*!
    \variable VelMessageBox::Request::cancelText
    \brief the cancel button's text; empty when there is none.
*/

/*!
    \variable VelMessageBox::Request::secondaryText
    \brief the secondary button's text; empty when there is none.
*/

/*!
    \variable VelMessageBox::Request::primaryText
    \brief the primary button's text, accelerator marker included.
*/

/*!
    \variable VelMessageBox::Request::options
    \brief the options the box was given.
*/

/*!
    \variable VelMessageBox::Request::dontShowAgainName
    \brief the name the answer would be remembered under; empty when the box
    offers no "don't show again".
*/

/*!
    \variable VelMessageBox::Request::title
    \brief the window title, the kind's default title when none was given.
*/

/*!
    \variable VelMessageBox::Request::text
    \brief the message.
*/

/*!
    \variable VelMessageBox::Request::parent
    \brief the box's parent widget.
*/

/*!
    \variable VelMessageBox::Request::type
    \brief the kind of box.
*/

/*!
    \typedef VelMessageBox::Options

    A combination of Option values.
*/

/*!
    \enum VelMessageBox::Option

    \value Notify The window system is asked to draw the user's attention to
           the box's window.
    \value AllowLink Links in the text can be followed; the text is rich text.
    \value Dangerous The default button is the safe one (Cancel or the
           secondary action), not the primary action.
    \value WindowModal The box blocks only its parent window.
*/

/*!
    \enum VelMessageBox::DialogType

    The kind of box, as a Request names it.

    \value QuestionTwoActions A question with two actions.
    \value WarningTwoActions A warning with two actions.
    \value WarningContinueCancel A warning with Continue and Cancel.
    \value WarningTwoActionsCancel A warning with two actions and Cancel.
    \value Information A piece of information.
    \value Error An error.
    \value QuestionTwoActionsCancel A question with two actions and Cancel.
*/

/*!
    \enum VelMessageBox::ButtonCode

    The answer a box gives.

    \value Ok The box was acknowledged.
    \value Cancel The user cancelled, or closed the box.
    \value PrimaryAction The user chose the primary action.
    \value SecondaryAction The user chose the secondary action.
    \value Continue The user chose to go on.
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
/*!
    Shows the information \a text in a box with \a title (a default title when
    empty) over \a parent, with the \a options given. With a
    \a dontShowAgainName the user may choose not to see it again, and a box so
    answered is not shown.
*/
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

/*!
    Shows the error \a text in a box with \a title over \a parent, with the
    \a options given.
*/
void error(QWidget *parent, const QString &text, const QString &title, Options options)
{
    ask(Error, parent, text, title, okOnly(), QString(), options, Ok, Ok);
}

/*!
    Asks the question \a text with the buttons \a primaryAction and
    \a secondaryAction, in a box with \a title over \a parent, and returns
    PrimaryAction or SecondaryAction. With \a dontAskAgainName the choice may
    be remembered and is then returned without asking. \a options as for
    information().
*/
ButtonCode questionTwoActions(QWidget *parent, const QString &text, const QString &title,
                              const VelGuiItem &primaryAction, const VelGuiItem &secondaryAction,
                              const QString &dontAskAgainName, Options options)
{
    return twoActions(QuestionTwoActions, parent, text, title, {primaryAction, secondaryAction, VelGuiItem(), true, false},
                      dontAskAgainName, options);
}

/*!
    As questionTwoActions(), with a third button \a cancelAction that gives
    Cancel; Cancel is never remembered.
*/
ButtonCode questionTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                    const VelGuiItem &primaryAction, const VelGuiItem &secondaryAction,
                                    const VelGuiItem &cancelAction, const QString &dontAskAgainName,
                                    Options options)
{
    return twoActions(QuestionTwoActionsCancel, parent, text, title,
                      {primaryAction, secondaryAction, cancelAction, true, true}, dontAskAgainName, options);
}

/*!
    Warns with \a text and the buttons \a primaryAction and
    \a secondaryAction, as questionTwoActions() asks; by default the
    secondary action is the default button (Dangerous).
*/
ButtonCode warningTwoActions(QWidget *parent, const QString &text, const QString &title,
                             const VelGuiItem &primaryAction, const VelGuiItem &secondaryAction,
                             const QString &dontAskAgainName, Options options)
{
    return twoActions(WarningTwoActions, parent, text, title, {primaryAction, secondaryAction, VelGuiItem(), true, false},
                      dontAskAgainName, options);
}

/*!
    As warningTwoActions(), with a third button \a cancelAction that gives
    Cancel.
*/
ButtonCode warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                   const VelGuiItem &primaryAction, const VelGuiItem &secondaryAction,
                                   const VelGuiItem &cancelAction, const QString &dontAskAgainName,
                                   Options options)
{
    return twoActions(WarningTwoActionsCancel, parent, text, title,
                      {primaryAction, secondaryAction, cancelAction, true, true}, dontAskAgainName, options);
}

/*!
    Warns with \a text and the buttons \a buttonContinue and \a buttonCancel,
    in a box with \a title over \a parent, and returns Continue or Cancel.
    With \a dontAskAgainName the user may choose to go on without being asked
    again. \a options as for information().
*/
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

/*!
    Returns whether the two-action box \a dontShowAgainName is to be shown;
    when it is not, \a result receives the remembered action.
*/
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

/*!
    Returns whether the box \a dontShowAgainName is to be shown; false once the
    user chose not to see it again.
*/
bool shouldBeShownContinue(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty()) {
        return true;
    }
    return notificationGroup().readEntry(dontShowAgainName, true);
}

/*!
    Remembers \a result, PrimaryAction or SecondaryAction, as the answer of
    the box \a dontShowAgainName.
*/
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

/*!
    Remembers that the box \a dontShowAgainName is not to be shown again.
*/
void saveDontShowAgainContinue(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty()) {
        return;
    }
    VelConfigGroup group = notificationGroup();
    group.writeEntry(dontShowAgainName, false);
    group.sync();
}

/*!
    Forgets the remembered answer of the box \a dontShowAgainName: it is shown
    again.
*/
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

/*!
    Forgets every remembered answer: all boxes are shown again.
*/
void enableAllMessages()
{
    VelConfigGroup group = notificationGroup();
    const QStringList keys = group.keyList();
    for (const QString &key : keys) {
        group.deleteEntry(key);
    }
    group.sync();
}

/*!
    Makes \a hook answer every box for the user, which is then not shown;
    an empty function shows boxes again. Meant for tests.
*/
void setAnswerHook(const AnswerHook &hook)
{
    answerHook() = hook;
}

/*!
    Returns whether an answer hook is set.
*/
bool hasAnswerHook()
{
    return bool(answerHook());
}
}
