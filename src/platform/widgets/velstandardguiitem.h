/*
 * Builds a new button description on each call, in the language then in force; guiItem() picks the
 * builder by enum value, and assign() applies its result to a button.
 */
#ifndef VELSTANDARDGUIITEM_H
#define VELSTANDARDGUIITEM_H

#include "ornel_export.h"
#include "velguiitem.h"

class QPushButton;

// The buttons every dialog shares, with their translated texts and icons.
namespace VelStandardGuiItem
{
enum StandardItem {
    // Starting at 1 leaves zero unmatched, so guiItem() returns a default-constructed item for it.
    Ok = 1,
    Cancel,
    Apply,
    Defaults,
    Close,
    Save,
    Discard,
    Del,
    Print,
    Cont,
    Reset,
    Help,
    Find,
    Clear,
    Overwrite,
    Quit,
};

ORNEL_EXPORT VelGuiItem guiItem(StandardItem item);
ORNEL_EXPORT void assign(QPushButton *button, StandardItem item);

ORNEL_EXPORT VelGuiItem ok();
ORNEL_EXPORT VelGuiItem cancel();
ORNEL_EXPORT VelGuiItem apply();
ORNEL_EXPORT VelGuiItem defaults();
ORNEL_EXPORT VelGuiItem close();
ORNEL_EXPORT VelGuiItem save();
ORNEL_EXPORT VelGuiItem discard();
ORNEL_EXPORT VelGuiItem del();
ORNEL_EXPORT VelGuiItem print();
ORNEL_EXPORT VelGuiItem cont();
ORNEL_EXPORT VelGuiItem reset();
ORNEL_EXPORT VelGuiItem help();
ORNEL_EXPORT VelGuiItem find();
// Marks L as its accelerator, while cancel() and close() mark C.
ORNEL_EXPORT VelGuiItem clear();
ORNEL_EXPORT VelGuiItem overwrite();
ORNEL_EXPORT VelGuiItem quit();
}

#endif
