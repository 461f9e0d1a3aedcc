// A GUI client whose local copy of its document cannot be written, as with a
// read-only data folder or a full disk: a regular file stands where the
// copy's folder would be. Saving its shortcuts fails until unblock().
#ifndef UNWRITABLECOPYSUPPORT_H
#define UNWRITABLECOPYSUPPORT_H

#include <OrnelClient>
#include <VelActionCollection>
#include <VelMessageBox>

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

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
    bool isValid() const { return m_dir.isValid() && QFile::exists(m_dir.filePath(QStringLiteral("ui.rc"))); }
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

// Two clients, of which the first `unwritable` cannot write their copies.
class UnwritableCopyPair
{
public:
    UnwritableCopyPair(const QString &prefix, int unwritable)
        : first(prefix + QLatin1String("first"))
        , second(prefix + QLatin1String("second"))
        , m_unwritable(unwritable)
    {
        for (UnwritableCopyClient *client : clients().mid(unwritable)) {
            client->unblock();
        }
    }

    QList<UnwritableCopyClient *> clients() { return {&first, &second}; }
    bool isValid() const { return first.isValid() && second.isValid(); }

    // The library's own line for each copy that cannot be written.
    void expectFailedWrites() const
    {
        for (int i = 0; i < m_unwritable; ++i) {
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
        }
    }

    // The copies that could be written are; of the others the user was told
    // in one error box on parent, nothing when all were written.
    void verifyToldOnce(const QList<VelMessageBox::Request> &asked, QWidget *parent)
    {
        QCOMPARE(asked.size(), m_unwritable ? 1 : 0);
        const QList<UnwritableCopyClient *> all = clients();
        for (qsizetype i = 0; i < all.size(); ++i) {
            const bool failed = i < m_unwritable;
            QCOMPARE(QFile::exists(all.at(i)->localCopy()), !failed);
            if (failed) {
                QCOMPARE(asked.at(0).type, VelMessageBox::Error);
                QCOMPARE(asked.at(0).parent, parent);
                QVERIFY(asked.at(0).text.contains(QDir::toNativeSeparators(all.at(i)->localCopy())));
            }
        }
    }

    UnwritableCopyClient first;
    UnwritableCopyClient second;

private:
    const int m_unwritable;
};

inline void addUnwritableCopyRows()
{
    QTest::addColumn<int>("unwritable");
    QTest::newRow("both written") << 0;
    QTest::newRow("one copy unwritable") << 1;
    QTest::newRow("both copies unwritable") << 2;
}

#endif
