// Translation catalogs: any file in place of a compiled catalog is either
// refused or read, and every look-up in what was read stays safe.

#include "velmessagecatalog_p.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using HalvoPrivate::Catalog::MessageCatalog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1024 * 1024) {
        return 0;
    }
    QString error;
    const auto catalog =
        MessageCatalog::parse(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), &error);
    if (!catalog) {
        return 0;
    }
    for (const char *key : {"", "Open", "%1 file", "@title:menu\004File", "&Cancel"}) {
        (void)catalog->translate(QByteArray(key), false, 0);
        for (unsigned long n : {0ul, 1ul, 2ul, 5ul, 11ul, 22ul, 101ul, 1000000ul, ~0ul}) {
            (void)catalog->translate(QByteArray(key), true, n);
        }
    }
    return 0;
}
