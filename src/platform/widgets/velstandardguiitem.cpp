#include "velstandardguiitem.h"

#include "vellocalizedstring.h"

/*!
    \namespace VelStandardGuiItem
    \brief The standard buttons (OK, Cancel, Apply, ...) as VelGuiItem values.

    Each call builds a fresh item, so the text follows the language in force
    at the time of the call.
*/

/*!
    \enum VelStandardGuiItem::StandardItem

    The standard items, for guiItem() and assign().

    \value Ok The item ok() returns.
    \value Cancel The item cancel() returns.
    \value Apply The item apply() returns.
    \value Defaults The item defaults() returns.
    \value Close The item close() returns.
    \value Save The item save() returns.
    \value Discard The item discard() returns.
    \value Del The item del() returns.
    \value Print The item print() returns.
    \value Cont The item cont() returns.
    \value Reset The item reset() returns.
    \value Help The item help() returns.
    \value Find The item find() returns.
    \value Clear The item clear() returns.
    \value Overwrite The item overwrite() returns.
    \value Quit The item quit() returns.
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
/*! Returns the standard "OK" button item. */
VelGuiItem ok()
{
    return make(veli18ndc("ornel6", "@action:button", "&OK"), "dialog-ok");
}

/*! Returns the standard "Cancel" button item. */
VelGuiItem cancel()
{
    return make(veli18ndc("ornel6", "@action:button", "&Cancel"), "dialog-cancel",
                veli18ndc("ornel6", "@info:tooltip", "Cancel operation"));
}

/*! Returns the standard "Apply" button item. */
VelGuiItem apply()
{
    return make(veli18ndc("ornel6", "@action:button", "&Apply"), "dialog-ok-apply",
                veli18ndc("ornel6", "@info:tooltip", "Apply changes"),
                veli18ndc("ornel6", "@info:whatsthis", "When you click <b>Apply</b>, the settings will be "
                          "handed over to the program, but the dialog will not "
                          "be closed."));
}

/*! Returns the standard "Defaults" button item. */
VelGuiItem defaults()
{
    return make(veli18ndc("ornel6", "@action:button", "&Defaults"), "document-revert",
                veli18ndc("ornel6", "@info:tooltip", "Reset all items to their default values"));
}

/*! Returns the standard "Close" button item. */
VelGuiItem close()
{
    return make(veli18ndc("ornel6", "@action:button", "&Close"), "window-close",
                veli18ndc("ornel6", "@info:tooltip", "Close the current window or document"));
}

/*! Returns the standard "Save" button item. */
VelGuiItem save()
{
    return make(veli18ndc("ornel6", "@action:button", "&Save"), "document-save",
                veli18ndc("ornel6", "@info:tooltip", "Save data"));
}

/*! Returns the standard "Discard" button item. */
VelGuiItem discard()
{
    return make(veli18ndc("ornel6", "@action:button", "&Discard"), "edit-delete",
                veli18ndc("ornel6", "@info:tooltip", "Discard changes"));
}

/*! Returns the standard "Delete" button item. */
VelGuiItem del()
{
    return make(veli18ndc("ornel6", "@action:button", "&Delete"), "edit-delete",
                veli18ndc("ornel6", "@info:tooltip", "Delete item(s)"));
}

/*! Returns the standard "Print…" button item. */
VelGuiItem print()
{
    return make(veli18ndc("ornel6", "@action:button", "&Print…"), "document-print",
                veli18ndc("ornel6", "@info:tooltip", "Opens the print dialog to print the current document"));
}

/*! Returns the standard "Continue" button item. */
VelGuiItem cont()
{
    return make(veli18ndc("ornel6", "@action:button", "C&ontinue"), "arrow-right",
                veli18ndc("ornel6", "@info:tooltip", "Continue operation"));
}

/*! Returns the standard "Reset" button item. */
VelGuiItem reset()
{
    return make(veli18ndc("ornel6", "@action:button", "&Reset"), "edit-undo",
                veli18ndc("ornel6", "@info:tooltip", "Reset configuration"));
}

/*! Returns the standard "Help" button item. */
VelGuiItem help()
{
    return make(veli18ndc("ornel6", "@action:button", "&Help"), "help-contents",
                veli18ndc("ornel6", "@info:tooltip", "Show help"));
}

/*! Returns the standard "Find" button item. */
VelGuiItem find()
{
    return make(veli18ndc("ornel6", "@action:button", "&Find"), "edit-find");
}

/*! Returns the standard "Clear" button item. */
VelGuiItem clear()
{
    return make(veli18ndc("ornel6", "@action:button", "C&lear"), "edit-clear",
                veli18ndc("ornel6", "@info:tooltip", "Clear input"));
}

/*! Returns the standard "Overwrite" button item. */
VelGuiItem overwrite()
{
    return make(veli18ndc("ornel6", "@action:button", "&Overwrite"), "document-save-as",
                veli18ndc("ornel6", "@info:tooltip", "Overwrite the existing item"));
}

/*! Returns the standard "Quit" button item. */
VelGuiItem quit()
{
    return make(veli18ndc("ornel6", "@action:button", "&Quit"), "application-exit",
                veli18ndc("ornel6", "@info:tooltip", "Quit application"));
}

/*!
    Returns the standard item \a item; an empty item for an unknown one.
*/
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

/*!
    Gives \a button the text, icon and help of the standard item \a item.
*/
void assign(QPushButton *button, StandardItem item)
{
    VelGuiItem::assign(button, guiItem(item));
}
}
