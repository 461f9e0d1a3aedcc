#ifndef BENCHTREE_H
#define BENCHTREE_H

#include <QString>

class QMainWindow;

// The menus and toolbars of a window as text, one line per entry: menus with
// their entries in order (separators as "-"), then every toolbar and its
// entries. Both sides of the benchmark must give the same text, or they did
// not build the same GUI. Hidden separators and those ending a toolbar (the
// library hides the surplus ones) count as absent.
QString widgetTree(const QMainWindow *window);

#endif
