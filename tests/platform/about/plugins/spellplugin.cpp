// A plug-in that embeds its metadata.
#include <QObject>

class SpellPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.ornel.tests.SpellPlugin" FILE "spellplugin.json")
};

#include "spellplugin.moc"
