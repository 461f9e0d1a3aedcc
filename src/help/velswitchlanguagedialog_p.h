// This file is not part of the Ornel API. It may change without notice.
#ifndef VELSWITCHLANGUAGEDIALOG_P_H
#define VELSWITCHLANGUAGEDIALOG_P_H

#include "ornel_export_p.h"
#include "velapplicationlanguage.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace HalvoPrivate
{
class VelSwitchLanguageDialogPrivate;

// The stored override, or \a defaultValue when there is none.
ORNEL_TESTS_EXPORT QByteArray applicationSpecificLanguage(const QByteArray &defaultValue = QByteArray());
// The file the overrides of all applications are kept in.
ORNEL_TESTS_EXPORT QString languageOverrideFilePath();
// The languages the dialog starts with: the override or the desktop's,
// each cut to a language the application has a catalog for.
ORNEL_TESTS_EXPORT QStringList currentApplicationLanguages();
// The codes every language button offers.
ORNEL_TESTS_EXPORT QStringList offeredApplicationLanguages();

// Lets the user choose this application's languages, primary first; they
// apply from the next start.
class ORNEL_TESTS_EXPORT VelSwitchLanguageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VelSwitchLanguageDialog(QWidget *parent = nullptr);
    ~VelSwitchLanguageDialog() override;

    // The codes of the language rows, primary first.
    QStringList chosenLanguages() const;

protected Q_SLOTS:
    virtual void slotOk();
    virtual void languageOnButtonChanged(const QString &languageCode);
    virtual void slotAddLanguageButton();
    virtual void removeButtonClicked();
    void slotDefault();

private:
    friend class VelSwitchLanguageDialogPrivate; // builds the rows
    std::unique_ptr<VelSwitchLanguageDialogPrivate> const d;
};

} // namespace HalvoPrivate

#endif
