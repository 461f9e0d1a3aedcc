#ifndef VELMESSAGEBOX_H
#define VELMESSAGEBOX_H

#include "ornel_export.h"
#include "velguiitem.h"
#include "velstandardguiitem.h"

#include <QFlags>
#include <QString>

#include <functional>

class QWidget;

// Modal message boxes with an optional "don't show again" answer kept in
// the application's configuration, group "Notification Messages".
namespace VelMessageBox
{
enum ButtonCode {
    Ok = 1,
    Cancel = 2,
    PrimaryAction = 3,
    SecondaryAction = 4,
    Continue = 5,
};

enum DialogType {
    QuestionTwoActions = 1,
    WarningTwoActions = 2,
    WarningContinueCancel = 3,
    WarningTwoActionsCancel = 4,
    Information = 5,
    Error = 8,
    QuestionTwoActionsCancel = 9,
};

enum Option {
    Notify = 1,
    AllowLink = 2,
    Dangerous = 4,
    WindowModal = 8,
};
Q_DECLARE_FLAGS(Options, Option)

ORNEL_EXPORT void information(QWidget *parent, const QString &text, const QString &title = QString(),
                              const QString &dontShowAgainName = QString(), Options options = Notify);

ORNEL_EXPORT void error(QWidget *parent, const QString &text, const QString &title = QString(),
                        Options options = Notify);

ORNEL_EXPORT ButtonCode questionTwoActions(QWidget *parent, const QString &text, const QString &title,
                                           const VelGuiItem &primaryAction,
                                           const VelGuiItem &secondaryAction,
                                           const QString &dontAskAgainName = QString(),
                                           Options options = Notify);

ORNEL_EXPORT ButtonCode questionTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                                 const VelGuiItem &primaryAction,
                                                 const VelGuiItem &secondaryAction,
                                                 const VelGuiItem &cancelAction = VelStandardGuiItem::cancel(),
                                                 const QString &dontAskAgainName = QString(),
                                                 Options options = Notify);

ORNEL_EXPORT ButtonCode warningTwoActions(QWidget *parent, const QString &text, const QString &title,
                                          const VelGuiItem &primaryAction,
                                          const VelGuiItem &secondaryAction,
                                          const QString &dontAskAgainName = QString(),
                                          Options options = Options(Notify) | Dangerous);

ORNEL_EXPORT ButtonCode warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                                const VelGuiItem &primaryAction,
                                                const VelGuiItem &secondaryAction,
                                                const VelGuiItem &cancelAction = VelStandardGuiItem::cancel(),
                                                const QString &dontAskAgainName = QString(),
                                                Options options = Notify);

ORNEL_EXPORT ButtonCode warningContinueCancel(QWidget *parent, const QString &text,
                                              const QString &title = QString(),
                                              const VelGuiItem &buttonContinue = VelStandardGuiItem::cont(),
                                              const VelGuiItem &buttonCancel = VelStandardGuiItem::cancel(),
                                              const QString &dontAskAgainName = QString(),
                                              Options options = Notify);

// The remembered answers. A two-action question remembers which action was
// chosen; the other boxes only remember that they are not to be shown.
ORNEL_EXPORT bool shouldBeShownTwoActions(const QString &dontShowAgainName, ButtonCode &result);
ORNEL_EXPORT bool shouldBeShownContinue(const QString &dontShowAgainName);
ORNEL_EXPORT void saveDontShowAgainTwoActions(const QString &dontShowAgainName, ButtonCode result);
ORNEL_EXPORT void saveDontShowAgainContinue(const QString &dontShowAgainName);
ORNEL_EXPORT void enableMessage(const QString &dontShowAgainName);
ORNEL_EXPORT void enableAllMessages();

// What a box would have asked, handed to the answer hook instead of being shown.
struct Request {
    DialogType type;
    QWidget *parent;
    QString text;
    QString title;
    QString dontShowAgainName;
    Options options;
    QString primaryText; // the buttons' texts, accelerator markers included
    QString secondaryText;
    QString cancelText;
};

struct Answer {
    Answer(ButtonCode code = Cancel, bool remember = false) // NOLINT: implicit on purpose
        : button(code)
        , dontShowAgain(remember)
    {
    }
    ButtonCode button;
    bool dontShowAgain; // as if the user had ticked the box
};

// While a hook is set no box is shown: the hook answers for the user.
// Meant for tests; pass an empty function to show boxes again.
using AnswerHook = std::function<Answer(const Request &)>;
ORNEL_EXPORT void setAnswerHook(const AnswerHook &hook);
ORNEL_EXPORT bool hasAnswerHook();
}

Q_DECLARE_OPERATORS_FOR_FLAGS(VelMessageBox::Options)

#endif
