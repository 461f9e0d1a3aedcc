/*
 * Checks a button that offers languages in a menu and, in the last test, a title widget with text
 * and icon. The button tests compare its public answers with the menu behind it: menuOf() reaches
 * the menu through the child push button, and entry() finds an action by the language code it
 * carries as data. Each test builds its own widget on the stack, so none depends on what another
 * left behind.
 */
#include "vellanguagebutton.h"
#include "veltitlewidget.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace
{
// Relies on the button having a QPushButton child that already has its menu; neither pointer is
// checked.
QMenu *menuOf(VelLanguageButton &button)
{
    return button.findChild<QPushButton *>()->menu();
}

// The code must match exactly. The result is null for a code not offered, and the callers use it
// unchecked, so they may ask only for codes they have inserted.
QAction *entry(VelLanguageButton &button, const QString &code)
{
    const QList<QAction *> actions = menuOf(button)->actions();
    for (QAction *action : actions) {
        if (action->data().toString() == code) {
            return action;
        }
    }
    return nullptr;
}
} // namespace

class tst_VelLanguageButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void languagesAreNamedInTheirOwnLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("language") << QStringLiteral("de") << QStringLiteral("Deutsch");
        QTest::newRow("with country") << QStringLiteral("de_AT") << QStringLiteral("Deutsch (Österreich)");
        // The locale data has this name in lower case, "français", so nativeName() has to
        // capitalise it.
        QTest::newRow("capitalised") << QStringLiteral("fr") << QStringLiteral("Français");
        // A code without a known language comes back unchanged, so an entry never ends up without
        // a name.
        QTest::newRow("unknown to Qt") << QStringLiteral("xx") << QStringLiteral("xx");
    }

    void languagesAreNamedInTheirOwnLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(VelLanguageButton::nativeName(code), name);
    }

    void codesShowWhenAsked()
    {
        VelLanguageButton button;
        button.insertLanguage(QStringLiteral("de"));
        // A name given by the caller takes the place of the native one, and the code is appended
        // to it in the same way.
        button.insertLanguage(QStringLiteral("pt_BR"), QStringLiteral("Brazilian"));
        QCOMPARE(button.displayText(), QStringLiteral("Deutsch"));
        // Applies to entries that are already in the menu, not just to later ones, and can be
        // undone.
        button.showLanguageCodes(true);
        QCOMPARE(button.displayText(), QStringLiteral("Deutsch (de)"));
        QCOMPARE(entry(button, QStringLiteral("pt_BR"))->text(), QStringLiteral("Brazilian (pt_BR)"));
        button.showLanguageCodes(false);
        QCOMPARE(entry(button, QStringLiteral("pt_BR"))->text(), QStringLiteral("Brazilian"));
    }

    void eachCodeIsOfferedOnceInTheGivenPlace()
    {
        VelLanguageButton button;
        QVERIFY(button.current().isEmpty());
        button.insertLanguage(QStringLiteral("de"));
        button.insertLanguage(QStringLiteral("fr"));
        button.insertLanguage(QStringLiteral("de"));
        // An empty name means the native one, and index 0 puts the entry on top. The second "de"
        // was dropped, so the menu is nl, de, fr.
        button.insertLanguage(QStringLiteral("nl"), QString(), 0);
        QCOMPARE(button.count(), 3);
        QCOMPARE(menuOf(button)->actions().constFirst()->data().toString(), QStringLiteral("nl"));
        // the first language offered is chosen until another is
        QCOMPARE(button.current(), QStringLiteral("de"));
        QVERIFY(button.contains(QStringLiteral("fr")));
        button.clear();
        QCOMPARE(button.count(), 0);
        QVERIFY(button.current().isEmpty());
    }

    void choosingEmitsOnlyForTheUser()
    {
        VelLanguageButton button;
        button.insertLanguage(QStringLiteral("de"));
        button.insertLanguage(QStringLiteral("fr"));
        QSignalSpy activated(&button, &VelLanguageButton::activated);
        button.setCurrentItem(QStringLiteral("fr"));
        QCOMPARE(button.current(), QStringLiteral("fr"));
        QCOMPARE(activated.count(), 0);

        // Triggering the action stands in for the user's click; setCurrentItem() above changes the
        // choice without a signal.
        entry(button, QStringLiteral("de"))->trigger();
        QCOMPARE(button.current(), QStringLiteral("de"));
        QCOMPARE(button.displayText(), QStringLiteral("Deutsch"));
        QCOMPARE(activated.count(), 1);
        // The signal carries the code, not the name shown.
        QCOMPARE(activated.constFirst().constFirst().toString(), QStringLiteral("de"));
    }

    void aCodeNotOfferedIsAddedWhenChosen()
    {
        VelLanguageButton button;
        button.insertLanguage(QStringLiteral("de"));
        // "sv" was never inserted. It is added to the menu next to "de" instead of being ignored.
        button.setCurrentItem(QStringLiteral("sv"));
        QCOMPARE(button.current(), QStringLiteral("sv"));
        QCOMPARE(button.count(), 2);
    }

    void allLanguagesStartWithEnglish()
    {
        VelLanguageButton button;
        button.loadAllLanguages();
        // No exact number is expected; what counts is that en_US comes first and is chosen.
        QVERIFY(button.count() >= 1);
        QCOMPARE(menuOf(button)->actions().constFirst()->data().toString(), QStringLiteral("en_US"));
        QCOMPARE(button.current(), QStringLiteral("en_US"));
    }

    void titleWidgetPutsItsIconOnTheChosenSide()
    {
        VelTitleWidget title;
        auto *text = title.findChild<QLabel *>(QStringLiteral("titleText"));
        auto *icon = title.findChild<QLabel *>(QStringLiteral("titleIcon"));
        QSignalSpy textChanged(&title, &VelTitleWidget::textChanged);
        title.setText(QStringLiteral("<b>Title</b>"));
        title.setText(QStringLiteral("<b>Title</b>"));
        // Setting the same text again is no change, so the two calls give one signal.
        QCOMPARE(textChanged.count(), 1);
        QCOMPARE(title.textAlignment(), Qt::AlignLeft | Qt::AlignVCenter);

        QPixmap pixmap(64, 64);
        pixmap.fill(Qt::red);
        title.setIconSize(QSize(32, 32));
        title.setIcon(QIcon(pixmap), VelTitleWidget::ImageLeft);
        auto *layout = title.layout();
        QCOMPARE(layout->indexOf(icon), 0);
        // The 64 pixel source is drawn at the icon size set before. The device independent size is
        // compared, so the check also holds on a scaled screen.
        QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
        title.setIcon(QIcon(pixmap), VelTitleWidget::ImageRight);
        QVERIFY(layout->indexOf(icon) > layout->indexOf(text));
        // A child counts as visible only when its window is shown, so this has to come before the
        // check.
        title.show();
        QVERIFY(icon->isVisible());
        // An empty icon hides the label, so no blank space is kept for it.
        title.setIcon(QIcon());
        QVERIFY(!icon->isVisible());
    }
};

QTEST_MAIN(tst_VelLanguageButton)
#include "tst_vellanguagebutton.moc"
