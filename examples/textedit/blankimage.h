#ifndef BLANKIMAGE_H
#define BLANKIMAGE_H

#include <QImage>
#include <QSet>

// A picture of a window holds text, icons and frames: many colours. A
// failed grab is one flat colour, or nothing at all.
inline bool isBlankImage(const QImage &image)
{
    if (image.isNull() || image.width() < 50 || image.height() < 50) {
        return true;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < rgb.height(); y += 2) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); x += 2) {
            colours.insert(line[x]);
            if (colours.size() > 16) {
                return false;
            }
        }
    }
    return true;
}

#endif
