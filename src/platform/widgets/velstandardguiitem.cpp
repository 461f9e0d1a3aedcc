#include "velstandardguiitem.h"

#include "vellocalizedstring.h"

/*!
    \namespace VelStandardGuiItem
    \brief The standard buttons (OK, Cancel, Apply, ...) as VelGuiItem values.

    Each call builds a fresh item, so the text follows the language in force
    at the time of the call.
*/

namespace
{
VelGuiItem make(const VelLocalizedString &text, const char *iconName,
                const VelLocalizedString &toolTip = VelLocalizedString(),
                const VelLocalizedString &whatsThis = VelLocalizedString())
{
    return VelGuiItem(text.toString(), QLatin1String(iconName),
                      toolTip.isEmpty() ? QString() : toolTip.toString(),
                      whatsThis.isEmpty() ? QString() : whatsThis.toString());
}
}

namespace VelStandardGuiItem
{
VelGuiItem ok()
{
    return make(veli18ndc("ornel6", "@action:button", "&OK"), "dialog-ok");
}

VelGuiItem cancel()
{
    return make(veli18ndc("ornel6", "@action:button", "&Cancel"), "dialog-cancel",
                veli18ndc("ornel6", "@info:tooltip", "Cancel operation"));
}

VelGuiItem apply()
{
    return make(veli18ndc("ornel6", "@action:button", "&Apply"), "dialog-ok-apply",
                veli18ndc("ornel6", "@info:tooltip", "Apply changes"),
                veli18ndc("ornel6", "@info:whatsthis", "When you click <b>Apply</b>, the settings will be "
                          "handed over to the program, but the dialog will not "
                          "be closed."));
}

VelGuiItem defaults()
{
    return make(veli18ndc("ornel6", "@action:button", "&Defaults"), "document-revert",
                veli18ndc("ornel6", "@info:tooltip", "Reset all items to their default values"));
}

VelGuiItem close()
{
    return make(veli18ndc("ornel6", "@action:button", "&Close"), "window-close",
                veli18ndc("ornel6", "@info:tooltip", "Close the current window or document"));
}

VelGuiItem save()
{
    return make(veli18ndc("ornel6", "@action:button", "&Save"), "document-save",
                veli18ndc("ornel6", "@info:tooltip", "Save data"));
}

VelGuiItem discard()
{
    return make(veli18ndc("ornel6", "@action:button", "&Discard"), "edit-delete",
                veli18ndc("ornel6", "@info:tooltip", "Discard changes"));
}

VelGuiItem del()
{
    return make(veli18ndc("ornel6", "@action:button", "&Delete"), "edit-delete",
                veli18ndc("ornel6", "@info:tooltip", "Delete item(s)"));
}

VelGuiItem print()
{
    return make(veli18ndc("ornel6", "@action:button", "&Print…"), "document-print",
                veli18ndc("ornel6", "@info:tooltip", "Opens the print dialog to print the current document"));
}

VelGuiItem cont()
{
    return make(veli18ndc("ornel6", "@action:button", "C&ontinue"), "arrow-right",
                veli18ndc("ornel6", "@info:tooltip", "Continue operation"));
}

VelGuiItem reset()
{
    return make(veli18ndc("ornel6", "@action:button", "&Reset"), "edit-undo",
                veli18ndc("ornel6", "@info:tooltip", "Reset configuration"));
}

VelGuiItem help()
{
    return make(veli18ndc("ornel6", "@action:button", "&Help"), "help-contents",
                veli18ndc("ornel6", "@info:tooltip", "Show help"));
}

VelGuiItem find()
{
    return make(veli18ndc("ornel6", "@action:button", "&Find"), "edit-find");
}

VelGuiItem clear()
{
    return make(veli18ndc("ornel6", "@action:button", "C&lear"), "edit-clear",
                veli18ndc("ornel6", "@info:tooltip", "Clear input"));
}

VelGuiItem overwrite()
{
    return make(veli18ndc("ornel6", "@action:button", "&Overwrite"), "document-save-as",
                veli18ndc("ornel6", "@info:tooltip", "Overwrite the existing item"));
}

VelGuiItem quit()
{
    return make(veli18ndc("ornel6", "@action:button", "&Quit"), "application-exit",
                veli18ndc("ornel6", "@info:tooltip", "Quit application"));
}

VelGuiItem guiItem(StandardItem item)
{
    switch (item) {
    case Ok:
        return ok();
    case Cancel:
        return cancel();
    case Apply:
        return apply();
    case Defaults:
        return defaults();
    case Close:
        return close();
    case Save:
        return save();
    case Discard:
        return discard();
    case Del:
        return del();
    case Print:
        return print();
    case Cont:
        return cont();
    case Reset:
        return reset();
    case Help:
        return help();
    case Find:
        return find();
    case Clear:
        return clear();
    case Overwrite:
        return overwrite();
    case Quit:
        return quit();
    }
    return VelGuiItem();
}

void assign(QPushButton *button, StandardItem item)
{
    VelGuiItem::assign(button, guiItem(item));
}
}
