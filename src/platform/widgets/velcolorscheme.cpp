#include "velcolorscheme.h"

#include "velconfiggroup.h"

#include <QGuiApplication>
#include <QSharedData>

#include <array>

/*!
    \class VelColorScheme
    \inmodule Ornel
    \brief The colours of one colour set of the desktop's colour scheme.

    A scheme is made for one colour group (active, inactive, disabled) and one
    colour set (view, window, button, selection, tooltip, complementary,
    header). It answers with the brushes for text roles (normal, inactive,
    active, link, visited, negative, neutral, positive) and the matching
    background roles.

    Where the configuration stores a colour scheme, its colours win: group
    "Colors:" followed by the set's name ("Colors:View", "Colors:Window",
    "Colors:Button", "Colors:Selection", "Colors:Tooltip",
    "Colors:Complementary", "Colors:Header"), keys "ForegroundNormal",
    "ForegroundInactive", ..., "BackgroundNormal", "BackgroundAlternate", ...,
    each a colour as "r,g,b" or "#rrggbb". A stored scheme describes the
    active look; the disabled group dims its text towards the background.
    What the configuration does not store comes from the application's
    palette: the set's text and background colours, and for the other roles
    colours mixed from them, so that inactive text always lies between the
    text and its background.

    Copies share their colours (implicit sharing).

    \sa QPalette
*/

/*!
    \enum VelColorScheme::ColorSet

    \value View         text views, lists and entry fields (QPalette::Text on QPalette::Base)
    \value Window       window backgrounds and labels (QPalette::WindowText on QPalette::Window)
    \value Button       push buttons (QPalette::ButtonText on QPalette::Button)
    \value Selection    selected items (QPalette::HighlightedText on QPalette::Highlight)
    \value Tooltip      tooltips (QPalette::ToolTipText on QPalette::ToolTipBase)
    \value Complementary areas drawn in the inverse of the window colours
    \value Header       headers of views and windows
*/

/*!
    \enum VelColorScheme::ForegroundRole

    \value NormalText   ordinary text
    \value InactiveText text that matters less, such as hints and comments
    \value ActiveText   text of the item the user works on
    \value LinkText     links not yet visited
    \value VisitedText  visited links
    \value NegativeText errors and warnings
    \value NeutralText  notes that need attention
    \value PositiveText success
*/

/*!
    \enum VelColorScheme::BackgroundRole

    \value NormalBackground    the set's background
    \value AlternateBackground the background of every other row
    \value ActiveBackground    behind the item the user works on
    \value LinkBackground      behind links
    \value VisitedBackground   behind visited links
    \value NegativeBackground  behind errors
    \value NeutralBackground   behind notes that need attention
    \value PositiveBackground  behind success
*/

namespace
{
constexpr int roleCount = 8;

struct SetInfo {
    const char *group;
    QPalette::ColorRole text;
    QPalette::ColorRole base;
};

// Indexed by VelColorScheme::ColorSet.
constexpr std::array<SetInfo, 7> sets = {{
    {"Colors:View", QPalette::Text, QPalette::Base},
    {"Colors:Window", QPalette::WindowText, QPalette::Window},
    {"Colors:Button", QPalette::ButtonText, QPalette::Button},
    {"Colors:Selection", QPalette::HighlightedText, QPalette::Highlight},
    {"Colors:Tooltip", QPalette::ToolTipText, QPalette::ToolTipBase},
    {"Colors:Complementary", QPalette::Window, QPalette::WindowText},
    {"Colors:Header", QPalette::WindowText, QPalette::Window},
}};

// Indexed by role, the same for foreground and background.
constexpr std::array<const char *, roleCount> foregroundKeys = {
    "ForegroundNormal",  "ForegroundInactive", "ForegroundActive",  "ForegroundLink",
    "ForegroundVisited", "ForegroundNegative", "ForegroundNeutral", "ForegroundPositive",
};
constexpr std::array<const char *, roleCount> backgroundKeys = {
    "BackgroundNormal",  "BackgroundAlternate", "BackgroundActive",  "BackgroundLink",
    "BackgroundVisited", "BackgroundNegative",  "BackgroundNeutral", "BackgroundPositive",
};

// The hues of the three state roles; mixed with the set's own colours so that
// they keep their contrast on light and dark schemes alike.
const QColor negativeHue(218, 68, 83);
const QColor neutralHue(246, 116, 0);
const QColor positiveHue(39, 174, 96);

QColor mix(const QColor &from, const QColor &to, qreal amount)
{
    const auto blend = [amount](qreal a, qreal b) {
        return a + (b - a) * amount;
    };
    return QColor::fromRgbF(float(blend(from.redF(), to.redF())), float(blend(from.greenF(), to.greenF())),
                            float(blend(from.blueF(), to.blueF())), float(blend(from.alphaF(), to.alphaF())));
}

// "r,g,b" as the desktop writes its schemes, or any name QColor knows.
QColor parseColor(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() == 3 || parts.size() == 4) {
        int values[4] = {0, 0, 0, 255};
        for (int i = 0; i < parts.size(); ++i) {
            bool ok = false;
            values[i] = parts.at(i).trimmed().toInt(&ok);
            if (!ok || values[i] < 0 || values[i] > 255) {
                return QColor();
            }
        }
        return QColor(values[0], values[1], values[2], values[3]);
    }
    return QColor::fromString(text.trimmed());
}

QColor storedColor(const VelConfigGroup &group, const char *key)
{
    if (!group.isValid()) {
        return QColor();
    }
    return parseColor(group.readEntry(key, QString()));
}
}

class VelColorSchemePrivate : public QSharedData
{
public:
    VelColorSchemePrivate(QPalette::ColorGroup group, VelColorScheme::ColorSet set, const VelSharedConfigPtr &config);

    std::array<QBrush, roleCount> foreground;
    std::array<QBrush, roleCount> background;
};

VelColorSchemePrivate::VelColorSchemePrivate(QPalette::ColorGroup group, VelColorScheme::ColorSet set,
                                             const VelSharedConfigPtr &config)
{
    const SetInfo &info = sets.at(std::size_t(set) < sets.size() ? std::size_t(set) : 0);
    const VelSharedConfigPtr source = config ? config : VelSharedConfig::openConfig();
    const VelConfigGroup stored(source, info.group);
    const QPalette palette = QGuiApplication::palette();
    // QPalette::All is not a group of its own: it reads as the active one.
    const QPalette::ColorGroup paletteGroup = group == QPalette::All ? QPalette::Active : group;

    std::array<QColor, roleCount> fg;
    std::array<QColor, roleCount> bg;
    bool anyStored = false;
    for (int role = 0; role < roleCount; ++role) {
        fg[role] = storedColor(stored, foregroundKeys[role]);
        bg[role] = storedColor(stored, backgroundKeys[role]);
        anyStored = anyStored || fg[role].isValid() || bg[role].isValid();
    }

    const auto fill = [](QColor &color, const QColor &fallback) {
        if (!color.isValid()) {
            color = fallback;
        }
    };
    fill(fg[VelColorScheme::NormalText], palette.color(paletteGroup, info.text));
    fill(bg[VelColorScheme::NormalBackground], palette.color(paletteGroup, info.base));
    const QColor text = fg[VelColorScheme::NormalText];
    const QColor base = bg[VelColorScheme::NormalBackground];
    const QColor highlight = palette.color(paletteGroup, QPalette::Highlight);
    const QColor link = palette.color(paletteGroup, QPalette::Link);
    const QColor visited = palette.color(paletteGroup, QPalette::LinkVisited);

    fill(fg[VelColorScheme::InactiveText], mix(text, base, 0.45));
    fill(fg[VelColorScheme::ActiveText], mix(text, highlight, 0.7));
    fill(fg[VelColorScheme::LinkText], set == VelColorScheme::View ? link : mix(text, link, 0.8));
    fill(fg[VelColorScheme::VisitedText], set == VelColorScheme::View ? visited : mix(text, visited, 0.8));
    fill(fg[VelColorScheme::NegativeText], mix(text, negativeHue, 0.8));
    fill(fg[VelColorScheme::NeutralText], mix(text, neutralHue, 0.8));
    fill(fg[VelColorScheme::PositiveText], mix(text, positiveHue, 0.8));

    fill(bg[VelColorScheme::AlternateBackground],
         set == VelColorScheme::View ? palette.color(paletteGroup, QPalette::AlternateBase) : mix(base, text, 0.05));
    fill(bg[VelColorScheme::ActiveBackground], mix(base, highlight, 0.3));
    fill(bg[VelColorScheme::LinkBackground], mix(base, link, 0.15));
    fill(bg[VelColorScheme::VisitedBackground], mix(base, visited, 0.15));
    fill(bg[VelColorScheme::NegativeBackground], mix(base, negativeHue, 0.15));
    fill(bg[VelColorScheme::NeutralBackground], mix(base, neutralHue, 0.15));
    fill(bg[VelColorScheme::PositiveBackground], mix(base, positiveHue, 0.15));

    // The palette has disabled colours of its own; a stored scheme does not.
    const bool dim = anyStored && group == QPalette::Disabled;
    for (int role = 0; role < roleCount; ++role) {
        foreground[role] = QBrush(dim ? mix(fg[role], base, 0.5) : fg[role]);
        background[role] = QBrush(bg[role]);
    }
}

/*!
    Makes the scheme for colour \a group and colour \a set. Colours stored in
    \a config win over the palette's; without \a config the application's
    main configuration (which also sees the desktop's global settings) is
    read.
*/
VelColorScheme::VelColorScheme(QPalette::ColorGroup group, ColorSet set, const VelSharedConfigPtr &config)
    : d(new VelColorSchemePrivate(group, set, config))
{
}

/*!
    Makes a copy of \a other; both share the same colours.
*/
VelColorScheme::VelColorScheme(const VelColorScheme &other) = default;

/*!
    Makes this scheme a copy of \a other.
*/
VelColorScheme &VelColorScheme::operator=(const VelColorScheme &other) = default;

/*!
    Moves \a other into a new scheme.
*/
VelColorScheme::VelColorScheme(VelColorScheme &&other) noexcept = default;

/*!
    Moves \a other into this scheme.
*/
VelColorScheme &VelColorScheme::operator=(VelColorScheme &&other) noexcept = default;

/*!
    Destroys the scheme.
*/
VelColorScheme::~VelColorScheme() = default;

/*!
    \fn void VelColorScheme::swap(VelColorScheme &other)
    Swaps this scheme with \a other.
*/

/*!
    The brush for text of \a role on this set's backgrounds.
*/
QBrush VelColorScheme::foreground(ForegroundRole role) const
{
    return role >= 0 && role < roleCount ? d->foreground.at(role) : d->foreground.at(NormalText);
}

/*!
    The brush for the background of \a role.
*/
QBrush VelColorScheme::background(BackgroundRole role) const
{
    return role >= 0 && role < roleCount ? d->background.at(role) : d->background.at(NormalBackground);
}

/*!
    Whether this scheme and \a other give the same brushes for every role.
*/
bool VelColorScheme::operator==(const VelColorScheme &other) const
{
    return d == other.d || (d->foreground == other.d->foreground && d->background == other.d->background);
}

/*!
    \fn bool VelColorScheme::operator!=(const VelColorScheme &other) const
    Whether this scheme and \a other differ in some brush.
*/
