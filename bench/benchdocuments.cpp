/*
 * Generates, for a given size, the two rc documents the merge benchmarks feed to both sides,
 * together with the names of the actions they use. The application's document is written in blocks
 * of twenty actions, and the plug-in's document reuses the same menu names so that its entries
 * land inside those blocks. Both writers therefore have to derive blocks and top-level menus from
 * the size in the same way. The output depends on the size alone, so repeated runs measure the
 * same input.
 */
#include "benchdocuments.h"

#include <QTextStream>

#include <algorithm>

/*
    Application document, blocks of 20 actions spread over at most ten
    top-level menus:

    <MenuBar>
      <Menu name="top{t}"> <definegroup name="topgroup"/>
        <Menu name="blk{b}">  5 actions | <definegroup name="grp"/> 5 actions
                              <Merge/> <ActionList name="list{b}"/> | 5 actions
          <Menu name="sub{b}"> 5 actions </Menu>
        </Menu> ...
        <Merge/>
      </Menu> ...
    </MenuBar>
    <ToolBar name="mainToolBar">  every 20th action, separators, <Merge/>
    <ToolBar name="extraToolBar"> every 20th action, shifted by 10

    The plug-in (n/5 actions) puts half of its actions into every other block
    (at the default merge point and into group "grp"), a quarter into a menu
    of its own and a quarter onto a toolbar of its own.
*/

static constexpr int blockSize = 20;
static constexpr int maxTopMenus = 10;

static QString appAction(int i)
{
    return QStringLiteral("a%1").arg(i);
}

static QString pluginAction(int i)
{
    return QStringLiteral("p%1").arg(i);
}

// The name goes into the attribute without escaping, which suits the generated names of a letter
// and a number. Without a group the attribute is left out.
static void writeAction(QTextStream &out, const QString &name, const char *group = nullptr)
{
    out << "<Action name=\"" << name << '"';
    if (group) {
        out << " group=\"" << group << '"';
    }
    out << "/>\n";
}

static QString applicationDocument(int n, QStringList &names)
{
    // The size is rounded down to whole blocks, with at least one: 50 gives 2 blocks and 40
    // actions, 10 gives 1 block and 20 actions.
    const int blocks = std::max(1, n / blockSize);
    const int tops = std::min(maxTopMenus, blocks);
    for (int i = 0; i < blocks * blockSize; ++i) {
        names << appAction(i);
    }

    QString text;
    QTextStream out(&text);
    out << "<!DOCTYPE gui>\n<gui name=\"benchapp\" version=\"1\" translationDomain=\"benchapp\">\n<MenuBar>\n";
    for (int t = 0; t < tops; ++t) {
        out << "<Menu name=\"top" << t << "\"><text>Top " << t << "</text>\n<definegroup name=\"topgroup\"/>\n";
        // Deals the blocks out in turn: with 1000 actions there are 50 blocks and 10 menus, and
        // menu 3 holds the blocks 3, 13, 23, 33 and 43.
        for (int b = t; b < blocks; b += tops) {
            // Block 3 starts at action 60, and the four runs of five below use up 60 to 79, so
            // each action appears once in the menus.
            int a = b * blockSize;
            out << "<Menu name=\"blk" << b << "\"><text>Block " << b << "</text>\n";
            for (int k = 0; k < 5; ++k) {
                writeAction(out, appAction(a++));
            }
            out << "<Separator/>\n<definegroup name=\"grp\"/>\n";
            for (int k = 0; k < 5; ++k) {
                writeAction(out, appAction(a++));
            }
            out << "<Merge/>\n<ActionList name=\"list" << b << "\"/>\n<Separator/>\n";
            for (int k = 0; k < 5; ++k) {
                writeAction(out, appAction(a++));
            }
            out << "<Menu name=\"sub" << b << "\"><text>Sub " << b << "</text>\n";
            for (int k = 0; k < 5; ++k) {
                writeAction(out, appAction(a++));
            }
            out << "</Menu>\n</Menu>\n";
        }
        out << "<Merge/>\n</Menu>\n";
    }
    out << "</MenuBar>\n";

    const char *toolBars[] = {"mainToolBar", "extraToolBar"};
    for (int bar = 0; bar < 2; ++bar) {
        out << "<ToolBar name=\"" << toolBars[bar] << "\"><text>Tool bar " << bar << "</text>\n";
        int count = 0;
        // The first bar takes the actions 0, 20, 40 and so on, the second 10, 30, 50. These
        // actions sit in a menu as well.
        for (int i = bar * blockSize / 2; i < blocks * blockSize; i += blockSize) {
            writeAction(out, appAction(i));
            if (++count % 10 == 0) {
                out << "<Separator/>\n";
            }
        }
        out << "<Merge/>\n</ToolBar>\n";
    }
    out << "</gui>\n";
    // The stream buffers its output, so it must be flushed before the string is returned.
    out.flush();
    return text;
}

static QString pluginDocument(int n, QStringList &names)
{
    const int blocks = std::max(1, n / blockSize);
    const int tops = std::min(maxTopMenus, blocks);
    const int total = std::max(8, n / 5);
    // Half of the actions, four to a block: 1000 gives 200 plug-in actions, of which 100 fill 25
    // blocks.
    const int filled = std::min(blocks, std::max(1, total / 2 / 4));
    int p = 0;

    QString text;
    QTextStream out(&text);
    out << "<!DOCTYPE gui>\n<gui name=\"benchplugin\" version=\"1\" translationDomain=\"benchplugin\">\n<MenuBar>\n";
    for (int t = 0; t < tops; ++t) {
        bool opened = false;
        for (int k = 0; k < filled; ++k) {
            // Takes every other block. With 10 top-level menus these fall only into the even ones,
            // so a menu is opened only once a block for it turns up.
            const int b = (k * 2) % blocks;
            if (b % tops != t) {
                continue;
            }
            if (!opened) {
                out << "<Menu name=\"top" << t << "\">\n";
                opened = true;
            }
            out << "<Menu name=\"blk" << b << "\">\n";
            writeAction(out, pluginAction(p++));
            writeAction(out, pluginAction(p++));
            writeAction(out, pluginAction(p++), "grp");
            writeAction(out, pluginAction(p++));
            out << "</Menu>\n";
        }
        if (opened) {
            out << "</Menu>\n";
        }
    }

    // Splits the rest in two. With 100 left, 50 go into submenus of 20, 20 and 10, and the toolbar
    // takes the remaining 50.
    const int ownMenu = (total - p) / 2;
    out << "<Menu name=\"pluginmenu\"><text>Plug-in</text>\n";
    for (int s = 0; s < ownMenu; s += blockSize) {
        out << "<Menu name=\"psub" << s << "\"><text>Plug-in " << s << "</text>\n";
        for (int k = s; k < std::min(ownMenu, s + blockSize); ++k) {
            writeAction(out, pluginAction(p++));
        }
        out << "<Separator/>\n</Menu>\n";
    }
    out << "</Menu>\n</MenuBar>\n<ToolBar name=\"pluginToolBar\"><text>Plug-in</text>\n";
    // Writes until the total is reached, so an action left over from halving an odd rest ends up
    // here.
    while (p < total) {
        writeAction(out, pluginAction(p++));
    }
    out << "</ToolBar>\n</gui>\n";
    out.flush();

    // The counter p has numbered the actions without gaps, so the names can be listed from it
    // afterwards.
    for (int i = 0; i < p; ++i) {
        names << pluginAction(i);
    }
    return text;
}

BenchDocuments generateBenchDocuments(int n)
{
    BenchDocuments docs;
    docs.application = applicationDocument(n, docs.applicationActions);
    docs.plugin = pluginDocument(n, docs.pluginActions);
    return docs;
}
