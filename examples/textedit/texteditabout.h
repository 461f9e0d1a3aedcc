#ifndef TEXTEDITABOUT_H
#define TEXTEDITABOUT_H

#include <VelAboutData>

// What the editor's Help menu tells about it.
VelAboutData textEditAboutData();

#endif
