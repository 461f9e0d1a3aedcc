/*
 * Works out the brushes of one colour set once, in the constructor, and keeps them in a private
 * object that copies share. The getters only look up a role there, so an existing scheme does not
 * follow later palette or configuration changes; construct a new one for that.
 */
#ifndef VELCOLORSCHEME_H
#define VELCOLORSCHEME_H

#include "ornel_export.h"
#include "velsharedconfig.h"

#include <QBrush>
#include <QPalette>
#include <QSharedDataPointer>

class VelColorSchemePrivate;

class ORNEL_EXPORT VelColorScheme
{
public:
    // The numbers are part of the interface; never renumber.
    enum ColorSet {
        View = 0,
        Window = 1,
        Button = 2,
        Selection = 3,
        Tooltip = 4,
        Complementary = 5,
        Header = 6,
    };

    // The value indexes the brush and key arrays directly: 3 reads "ForegroundLink" here and
    // "BackgroundLink" for the background. A number outside 0 to 7 yields the normal brush.
    enum ForegroundRole {
        NormalText = 0,
        InactiveText = 1,
        ActiveText = 2,
        LinkText = 3,
        VisitedText = 4,
        NegativeText = 5,
        NeutralText = 6,
        PositiveText = 7,
    };

    enum BackgroundRole {
        NormalBackground = 0,
        AlternateBackground = 1,
        ActiveBackground = 2,
        LinkBackground = 3,
        VisitedBackground = 4,
        NegativeBackground = 5,
        NeutralBackground = 6,
        PositiveBackground = 7,
    };

    explicit VelColorScheme(QPalette::ColorGroup group = QPalette::Active, ColorSet set = View,
                            const VelSharedConfigPtr &config = VelSharedConfigPtr());
    VelColorScheme(const VelColorScheme &other);
    VelColorScheme &operator=(const VelColorScheme &other);
    // The source is left without data, so assign to it before asking it for brushes again.
    VelColorScheme(VelColorScheme &&other) noexcept;
    VelColorScheme &operator=(VelColorScheme &&other) noexcept;
    ~VelColorScheme();

    void swap(VelColorScheme &other) noexcept { d.swap(other.d); }

    QBrush foreground(ForegroundRole role = NormalText) const;
    QBrush background(BackgroundRole role = NormalBackground) const;

    bool operator==(const VelColorScheme &other) const;
    bool operator!=(const VelColorScheme &other) const { return !(*this == other); }

private:
    QSharedDataPointer<VelColorSchemePrivate> d;
};

Q_DECLARE_SHARED(VelColorScheme)

#endif
