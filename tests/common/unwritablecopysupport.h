// A GUI client whose local copy of its document cannot be written, as with a
// read-only data folder or a full disk: a regular file stands where the
// copy's folder would be. Saving its shortcuts fails until unblock().
#ifndef UNWRITABLECOPYSUPPORT_H
#define UNWRITABLECOPYSUPPORT_H

#include <OrnelClient>
#include <VelActionCollection>

#include <QFile>
#include <QKeySequence>
#include <QTemporaryDir>

class UnwritableCopyClient : public OrnelClient
{
public:
    explicit UnwritableCopyClient(const QString &component)
    {
        setComponentName(component, component);
        write(m_dir.filePath(QStringLiteral("ui.rc")),
              "<gui name=\"" + component.toUtf8() + "\" version=\"1\"><MenuBar><Menu name=\"file\"/></MenuBar></gui>");
        write(blocker(), "in the way");
        setXMLFile(m_dir.filePath(QStringLiteral("ui.rc")));
        setLocalXMLFile(localCopy());
    }

    // An action with a default shortcut, which a test may take away.
    QAction *addAction(const QString &name, const QKeySequence &shortcut)
    {
        QAction *action = actionCollection()->addAction(name);
        action->setText(name);
        VelActionCollection::setDefaultShortcut(action, shortcut);
        return action;
    }

    QString localCopy() const { return blocker() + QLatin1String("/ui.rc"); }
    bool isValid() const { return m_dir.isValid() && QFile::exists(blocker()); }
    void unblock() { QFile::remove(blocker()); }

private:
    QString blocker() const { return m_dir.filePath(QStringLiteral("blocked")); }

    static void write(const QString &path, const QByteArray &contents)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(contents);
        }
    }

    QTemporaryDir m_dir;
};

#endif
