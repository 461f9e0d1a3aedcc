// This file is not part of the Ornel API. It may change without notice.
#ifndef VELACCELERATORASSIGNER_P_H
#define VELACCELERATORASSIGNER_P_H

#include "ornel_export_p.h"

#include <QList>
#include <QSet>
#include <QString>

namespace HalvoPrivate
{
// The accelerator of a text: the letter after its single '&' ("&&" is a
// literal ampersand), lower case; a null QChar when it has none.
ORNEL_TESTS_EXPORT QChar acceleratorOf(const QString &text);

// The text without its accelerator marker; "&&" stays as it is.
ORNEL_TESTS_EXPORT QString withoutAccelerator(const QString &text);

// The text as an HTML table cell's content, its accelerator underlined.
ORNEL_TESTS_EXPORT QString acceleratorHtml(const QString &text);

// The outcome for one text of a scope.
struct AcceleratorResult {
    enum Change { Unchanged, Added, Changed, Removed };
    QString text;
    Change change = Unchanged;
};

// Gives the texts of one scope (entries of one menu, the widgets of one
// window or tab page) different accelerators, none of them in taken (the
// letters of the enclosing scopes, lower case). A text keeps a letter of its
// own that no other text and no enclosing scope uses; of texts sharing a
// letter the first keeps it. The others, and texts without a letter, get the
// best free letter: the first letter of the text, then of its other words,
// then the rest, earlier and capital letters first. When letters run short
// the free letters are shared out so that as many texts as possible get one;
// a text that still finds none loses its clashing marker.
ORNEL_TESTS_EXPORT QList<AcceleratorResult> assignAccelerators(const QStringList &texts,
                                                               const QSet<QChar> &taken = QSet<QChar>());
}

#endif
