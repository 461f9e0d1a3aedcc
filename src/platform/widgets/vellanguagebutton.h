#ifndef VELLANGUAGEBUTTON_H
#define VELLANGUAGEBUTTON_H

#include "ornel_export.h"

#include <QWidget>

#include <memory>

class VelLanguageButtonPrivate;

class ORNEL_EXPORT VelLanguageButton : public QWidget
{
    Q_OBJECT

public:
    explicit VelLanguageButton(QWidget *parent = nullptr);
    ~VelLanguageButton() override;

    // English and every language the application has a catalog for.
    void loadAllLanguages();
    // With an empty name the button names the language itself.
    void insertLanguage(const QString &languageCode, const QString &name = QString(), int index = -1);
    void insertSeparator(int index = -1);
    void showLanguageCodes(bool show);
    void clear();

    int count() const;
    bool contains(const QString &languageCode) const;
    QString current() const;
    QString displayText() const;
    void setCurrentItem(const QString &languageCode);

    // The native name of a language code ("de_AT" is "Deutsch (Österreich)").
    static QString nativeName(const QString &languageCode);

Q_SIGNALS:
    void activated(const QString &languageCode);
    void highlighted(const QString &languageCode);

private:
    std::unique_ptr<VelLanguageButtonPrivate> const d;
};

#endif
