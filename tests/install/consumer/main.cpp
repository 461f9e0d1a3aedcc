// Built against an installed Ornel: only public, installed headers are used.
#include <QApplication>
#include <QFile>
#include <QStandardPaths>

#include <VelConfigGroup>
#include <VelSharedConfig>

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // The standard containers document comes with the library's resources.
    if (!QFile::exists(QStringLiteral(":/ornel5/ui_standards.rc")))
        return 1;

    QString path;
    {
        VelSharedConfig::Ptr config = VelSharedConfig::openConfig();
        VelConfigGroup group(config, "Consumer");
        group.writeEntry("Answer", 42);
        if (!config->sync())
            return 2;
        path = config->filePath();
    }
    int answer = 0;
    {
        const VelConfigGroup group(VelSharedConfig::openConfig(), "Consumer");
        answer = group.readEntry("Answer", 0);
    }
    QFile::remove(path);
    return answer == 42 ? 0 : 3;
}
