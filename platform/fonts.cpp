/*
 * Builds the windows' fonts. uiFont uses the Segoe UI families where the font database lists Segoe
 * UI, and otherwise Open Sans with Light or DemiBold weights. It then converts the size so the
 * text covers the same window pixels as at 96 dots per inch.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace {

bool hasSegoe()
{
    // Computed once, on the first call, and kept for the life of the process.
    static const bool has = QFontDatabase::families().contains(QStringLiteral("Segoe UI"));
    return has;
}

// Points that make as many window pixels on this desktop as `points` make at 96 dots per inch.
double pointsAt96Dpi(double points)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // For example, 9 points on a 120-dpi desktop become 9 × 96 / 120 = 7.2 points, which is still
    // 12 window pixels; with no screen or a zero dpi the size is used as given.
    return dpi > 0 ? points * 96.0 / dpi : points;
}

} // namespace

QFont uiFont(double points, Face face, bool bold)
{
    QFont font;
    if (hasSegoe()) {
        switch (face) {
        case Face::Regular:
            font.setFamily(QStringLiteral("Segoe UI"));
            break;
        case Face::Semilight:
            font.setFamily(QStringLiteral("Segoe UI Semilight"));
            break;
        case Face::Semibold:
            font.setFamily(QStringLiteral("Segoe UI Semibold"));
            break;
        }
    } else {
        font.setFamily(QStringLiteral("Open Sans"));
        if (face == Face::Semilight)
            font.setWeight(QFont::Light);
        else if (face == Face::Semibold)
            font.setWeight(QFont::DemiBold);
    }
    font.setPointSizeF(pointsAt96Dpi(points));
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}
