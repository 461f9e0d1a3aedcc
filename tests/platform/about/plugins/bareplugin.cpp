// A plug-in that embeds no metadata: it lies in a JSON file beside it.
#include <QObject>

class BarePlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.ornel.tests.BarePlugin")
};

#include "bareplugin.moc"
