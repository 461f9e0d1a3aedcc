// This file is not part of the Ornel API. It may change without notice.
#ifndef TOOLBARPLACEHOLDER_P_H
#define TOOLBARPLACEHOLDER_P_H

#include "ornel_export_p.h"

#include <QStringList>

class QMainWindow;
class QToolBar;

namespace HalvoPrivate
{
// A window's layout names toolbars that come and go with their components
// (a plug-in, a panel the user switches on). While such a toolbar is not
// there, an invisible, empty toolbar of the same name holds its place and
// visibility in the window's layout, so that saving the layout keeps them
// and the toolbar takes them again when it comes back.

// The names of the toolbars in the window's layout, placeholders included.
ORNEL_TESTS_EXPORT QStringList layoutToolBarNames(const QMainWindow *window);
// Before a layout naming these toolbars is restored: placeholders for the
// names the window has no toolbar of, and none left for those it has.
ORNEL_TESTS_EXPORT void holdToolBarPlaces(QMainWindow *window, const QStringList &names);
// Before a toolbar leaves its window while the window stays: in a window
// that saves its layout by itself, a placeholder takes its place and visibility.
ORNEL_TESTS_EXPORT void keepToolBarPlace(QToolBar *bar);
}

#endif
