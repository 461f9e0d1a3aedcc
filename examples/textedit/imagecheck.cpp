// Checks that a screenshot was written and shows something: exit status 0
// when the PNG exists and has more than a few colours.
#include "blankimage.h"

#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: missing or not a picture\n", argv[1]);
        return 1;
    }
    if (isBlankImage(image)) {
        std::fprintf(stderr, "%s: blank picture\n", argv[1]);
        return 1;
    }
    std::printf("%s: %dx%d, not blank\n", argv[1], image.width(), image.height());
    return 0;
}
