/*
 * Fills in the data for the editor's about dialog and returns it by value. main() hands it to the
 * library before it creates the window.
 */
#include "texteditabout.h"
#include "texteditl10n.h"

#include <QApplication>
#include <QStyle>

// Needs an existing QApplication for the style's icon, and the translation domain set beforehand
// for the translated texts.
VelAboutData textEditAboutData()
{
    // The component name and version repeat literals that main() sets on the application, so a
    // change here belongs there too.
    VelAboutData about(QStringLiteral("ornel-textedit"), i18n("Ornel Text Editor"), QStringLiteral("1.0"),
                       i18n("A small text editor built with Ornel."), VelAboutLicense::LGPL_V2_1,
                       QStringLiteral("© 2026 The Ornel developers"),
                       i18n("Its menus, toolbars and shortcuts come from GUI description documents."),
                       QStringLiteral("https://ornel.example.org/textedit"),
                       QStringLiteral("mailto:textedit-bugs@ornel.example.org"));
    about.addAuthor(QStringLiteral("Ada Lindqvist"), i18n("Maintainer"), QStringLiteral("ada@ornel.example.org"),
                    QStringLiteral("https://ada.ornel.example.org/"));
    about.addAuthor(QStringLiteral("Bruno Okafor"), i18n("Statistics panel"),
                    QStringLiteral("bruno@ornel.example.org"));
    // Arguments go by position, so an empty string holds the place before the link.
    about.addCredit(QStringLiteral("Chiara Russo"), i18n("Toolbar icons and testing"), QString(),
                    QStringLiteral("https://chiara.ornel.example.org/"));
    // qVersion() names the Qt library loaded at run time, which can differ from the one compiled
    // against.
    about.addComponent(QStringLiteral("Qt Print Support"), i18n("Prints the document."),
                       QString::fromLatin1(qVersion()),
                       QStringLiteral("https://doc.qt.io/qt-6/qtprintsupport-index.html"), VelAboutLicense::LGPL_V3);
    about.setProgramLogo(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    return about;
}
