// rc documents through OrnelClient::setXML: a client with a child client
// and a second client are added to a window, get action lists plugged,
// leave and come back. Input: up to three documents (the client's, its
// child's, the second client's) separated by lines holding "%%".

#include "fuzzsupport.h"

#include "ornelclient.h"
#include "ornelfactory.h"
#include "ornelwindow.h"
#include "velactioncollection.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

#include <memory>

namespace
{
class FuzzClient : public OrnelClient
{
public:
    explicit FuzzClient(const QString &document)
    {
        setComponentName(QStringLiteral("fuzz"), QStringLiteral("Fuzz"));
        const QStringList names = FuzzSupport::namesIn(document);
        for (const QString &name : names) {
            actionCollection()->addAction(name)->setText(name);
        }
        setXML(document);
    }
};

void plugLists(OrnelFactory *factory, OrnelClient *client, const QStringList &names, QObject *owner)
{
    for (const QString &name : names.mid(0, 4)) {
        QList<QAction *> list;
        for (int i = 0; i < 2; ++i) {
            auto *action = new QAction(name + QString::number(i), owner);
            action->setObjectName(name + QString::number(i));
            list.append(action);
        }
        factory->plugActionList(client, name, list);
    }
}

void unplugLists(OrnelFactory *factory, OrnelClient *client, const QStringList &names)
{
    for (const QString &name : names.mid(0, 4)) {
        factory->unplugActionList(client, name);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::initialize("fuzz_rcdocument");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 128 * 1024) {
        return 0;
    }
    const QStringList documents = FuzzSupport::parts(FuzzSupport::text(data, size), 3);
    {
        OrnelWindow window;
        OrnelFactory *factory = window.guiFactory();
        QObject listActions;
        FuzzClient first(documents.at(0));
        // Not owned by its parent; going first, it leaves the parent's list.
        FuzzClient child(documents.at(1));
        first.insertChildClient(&child);
        FuzzClient second(documents.at(2));
        const QStringList firstNames = FuzzSupport::namesIn(documents.at(0));
        const QStringList secondNames = FuzzSupport::namesIn(documents.at(2));

        factory->addClient(&first);
        factory->addClient(&second);
        plugLists(factory, &first, firstNames, &listActions);
        plugLists(factory, &second, secondNames, &listActions);
        factory->removeClient(&first);
        factory->addClient(&first);
        unplugLists(factory, &first, firstNames);
        factory->removeClient(&second);
        factory->removeClient(&first);
        factory->addClient(&second);
        factory->removeClient(&second);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
