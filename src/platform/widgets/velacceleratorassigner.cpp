/*
 * Hands out distinct accelerator letters within a list of texts and rewrites their '&' markers to
 * match. Texts whose own letter is free are settled first; the rest have their letters ranked by
 * weight and are served greedily, best weight first. Those left empty-handed then try to push
 * earlier winners onto other letters. Letters are compared in lower case throughout, and positions
 * refer to the text with its markers already stripped, which is why stripping comes before ranking
 * and again before the new marker is inserted.
 */
#include "velacceleratorassigner_p.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace
{
// Index of the character after the first single '&', or -1. The part after
// a tab is the shortcut a menu shows and carries no accelerator.
int markerPosition(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\t') {
            return -1;
        }
        if (c == u'&') {
            if (i + 1 >= text.size() || text.at(i + 1) == u'\t') {
                return -1;
            }
            // "&&" is a literal ampersand; both characters are skipped so that the second is not
            // taken for a marker, and the search goes on.
            if (text.at(i + 1) == u'&') {
                ++i;
                continue;
            }
            return i + 1;
        }
    }
    return -1;
}

// Letters a keyboard can type with Alt: cased letters and ASCII digits.
// Scripts without case (CJK, Arabic, ...) are left without.
bool canBeAccelerator(QChar c)
{
    // isDigit() also accepts the digits of other scripts, hence the ASCII limit.
    if (c.unicode() < 128 && c.isDigit()) {
        return true;
    }
    return c.isLetter() && c.toLower() != c.toUpper();
}

// A word begins after a blank or a mark, but not inside "news.txt" or "don't".
bool startsWord(QChar previous)
{
    return !previous.isLetterOrNumber() && previous != u'.' && previous != u'\'';
}

struct Candidate {
    QChar letter;
    int position = 0;
    int weight = 0;
};

// The best place of every letter of a text without markers, best first.
QList<Candidate> candidatesOf(const QString &text)
{
    QHash<QChar, Candidate> best;
    int words = 0;
    // Letters after the tab belong to the shortcut and must not be offered.
    const int end = [&text] {
        const int tab = text.indexOf(u'\t');
        return tab < 0 ? int(text.size()) : tab;
    }();
    for (int i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        const bool wordStart = c.isLetterOrNumber() && (i == 0 || startsWord(text.at(i - 1)));
        if (wordStart) {
            ++words;
        }
        if (!canBeAccelerator(c)) {
            continue;
        }
        // Word starts weigh 1000 for the first word, then 580, 560 and so on down to 300 from the
        // sixteenth. Inner letters lose their index, capped at 90: capitals get 110 to 199, small
        // letters 10 to 99. So a word start beats any inner letter, even after the deduction for
        // digits, and an inner capital beats any inner small letter.
        int weight;
        if (wordStart) {
            weight = words == 1 ? 1000 : std::max(300, 620 - 20 * words);
        } else {
            weight = (c.isUpper() ? 200 : 100) - std::min(i, 90);
        }
        if (c.isDigit()) {
            weight -= 50;
        }
        const QChar letter = c.toLower();
        const auto it = best.constFind(letter);
        // The strict comparison keeps the earlier place on equal weight. In "Save As" the letter a
        // first gets 99 at index 1, then 580 at index 5, which replaces it.
        if (it == best.cend() || it->weight < weight) {
            best.insert(letter, Candidate{letter, i, weight});
        }
    }
    QList<Candidate> list = best.values();
    // The hash yields its values in no fixed order; comparing positions on equal weight makes the
    // result repeatable.
    std::sort(list.begin(), list.end(), [](const Candidate &a, const Candidate &b) {
        return a.weight != b.weight ? a.weight > b.weight : a.position < b.position;
    });
    return list;
}
}

QChar HalvoPrivate::acceleratorOf(const QString &text)
{
    const int position = markerPosition(text);
    return position < 0 ? QChar() : text.at(position).toLower();
}

QString HalvoPrivate::withoutAccelerator(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The shortcut part is copied verbatim.
        if (c == u'\t') {
            out += QStringView(text).mid(i);
            break;
        }
        if (c == u'&') {
            // A pair survives while every lone '&' before the tab is dropped: "&Save && Quit"
            // becomes "Save && Quit".
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                out += QLatin1String("&&");
                ++i;
            }
            continue;
        }
        out += c;
    }
    return out;
}

QString HalvoPrivate::acceleratorHtml(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A '&' at the very end has no letter to underline and is escaped like any other
        // character.
        if (c == u'&' && i + 1 < text.size()) {
            ++i;
            if (text.at(i) == u'&') {
                out += QLatin1String("&amp;");
            } else {
                out += QLatin1String("<u>") + QString(text.at(i)).toHtmlEscaped() + QLatin1String("</u>");
            }
            continue;
        }
        out += QString(c).toHtmlEscaped();
    }
    return out;
}

QList<HalvoPrivate::AcceleratorResult> HalvoPrivate::assignAccelerators(const QStringList &texts,
                                                                        const QSet<QChar> &taken)
{
    QList<AcceleratorResult> results(texts.size());
    QSet<QChar> used = taken;
    QList<int> pending;
    for (int i = 0; i < texts.size(); ++i) {
        results[i].text = texts.at(i);
        const QChar own = acceleratorOf(texts.at(i));
        // Going in list order lets the first of several clashing texts keep its letter. Letters
        // kept here enter used but not owner, so later steps cannot move them.
        if (!own.isNull() && !used.contains(own)) {
            used.insert(own);
        } else {
            pending.append(i);
        }
    }

    // The letters of the texts to be given one, and who holds which.
    QHash<int, QList<Candidate>> candidates;
    QHash<int, Candidate> assigned;
    QHash<QChar, int> owner;
    const auto assign = [&](int item, const Candidate &candidate) {
        const auto previous = assigned.constFind(item);
        // Only the ownership of the old letter is dropped; it stays in used because the text that
        // forced the move takes it right afterwards.
        if (previous != assigned.cend()) {
            owner.remove(previous->letter);
        }
        assigned.insert(item, candidate);
        owner.insert(candidate.letter, item);
        used.insert(candidate.letter);
    };

    struct Choice {
        int item;
        Candidate candidate;
    };
    QList<Choice> choices;
    for (int item : std::as_const(pending)) {
        const QList<Candidate> list = candidatesOf(withoutAccelerator(texts.at(item)));
        candidates.insert(item, list);
        for (const Candidate &candidate : list) {
            choices.append({item, candidate});
        }
    }
    // Best places first: every text's first letter before anyone's later ones.
    std::stable_sort(choices.begin(), choices.end(), [](const Choice &a, const Choice &b) {
        return a.candidate.weight > b.candidate.weight;
    });
    // The sort is stable, so equal weights favour the earlier text: of "Cut" and "Copy", "Cut"
    // gets c and "Copy" falls back to o.
    for (const Choice &choice : std::as_const(choices)) {
        if (!assigned.contains(choice.item) && !used.contains(choice.candidate.letter)) {
            assign(choice.item, choice.candidate);
        }
    }

    // Texts left over may still fit when others move to another of their
    // letters (augmenting paths of a bipartite matching).
    QSet<QChar> visited;
    // Finds a letter for item, if need be by moving its holder elsewhere first. With "Ab" and "A",
    // "Ab" wins a greedily; placing "A" sends "Ab" to b and frees a, giving "A&b" and "&A". Each
    // letter is tried once per search, which ends the recursion, and a failed search changes no
    // assignment.
    const std::function<bool(int)> place = [&](int item) {
        for (const Candidate &candidate : candidates.value(item)) {
            if (visited.contains(candidate.letter)) {
                continue;
            }
            visited.insert(candidate.letter);
            if (!used.contains(candidate.letter)) {
                assign(item, candidate);
                return true;
            }
            const auto holder = owner.constFind(candidate.letter);
            // A used letter without an owner is taken by an enclosing scope or kept by its text,
            // so it cannot be freed.
            if (holder != owner.cend() && place(holder.value())) {
                assign(item, candidate);
                return true;
            }
        }
        return false;
    };
    for (int item : std::as_const(pending)) {
        if (!assigned.contains(item)) {
            // Letters tried for an earlier text must be open again for this one.
            visited.clear();
            place(item);
        }
    }

    for (int item : std::as_const(pending)) {
        const bool hadOne = !acceleratorOf(texts.at(item)).isNull();
        const QString plain = withoutAccelerator(texts.at(item));
        const auto it = assigned.constFind(item);
        if (it != assigned.cend()) {
            // The position was measured on this same stripped text, so the marker lands before the
            // chosen letter: "Cut\tCtrl+X" becomes "&Cut\tCtrl+X".
            results[item].text = plain.left(it->position) + u'&' + plain.mid(it->position);
            // A pending text's own letter was already in use, so a replacement is always a
            // different letter.
            results[item].change = hadOne ? AcceleratorResult::Changed : AcceleratorResult::Added;
        } else if (hadOne) {
            results[item].text = plain;
            results[item].change = AcceleratorResult::Removed;
        }
    }
    return results;
}
