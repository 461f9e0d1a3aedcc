// Built against an installed Ornel: only public, installed headers are used.
#include <QApplication>
#include <QFile>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The standard containers document comes with the library's resources.
    if (!QFile::exists(QStringLiteral(":/ornel5/ui_standards.rc")))
        return 1;
    return 0;
}
