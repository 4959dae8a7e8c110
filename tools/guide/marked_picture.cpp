/*
 * Turns a screenshot of a window into a guide picture with numbered marks beside controls, cropped
 * and optionally scaled. Marks and crop areas are given in the coordinates the driver's placeOf
 * returns, which are also the shot's pixel coordinates. Each mark is kept as its number, its
 * centre and the end of its leader line. Marking and cropping only record values, in any order,
 * and save does all the work: it widens the area to take in the marks, cuts and scales the shot,
 * then draws leaders and discs.
 */
#include "tools/guide/marked_picture.h"

#include "tools/guide/window_driver.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

// A mark: a magenta disc, a colour the program itself never uses, with a white number
// and a white ring that keeps it apart from dark and light backgrounds alike.
constexpr int radius = 11;
constexpr double ring = radius + 2.5; // the white ring around the disc
constexpr int gap = 3;                // between a mark's ring and its control
const QColor markFill(194, 24, 91);
const QColor markEdge(90, 10, 42);

// The middle of a place's edge on that side.
QPoint edge(QRect place, Side side)
{
    // Side::On leaves the switch and falls through to the place's centre.
    switch (side) {
    case Side::Left:
        return {place.left(), place.center().y()};
    case Side::Right:
        return {place.right(), place.center().y()};
    case Side::Above:
        return {place.center().x(), place.top()};
    case Side::Below:
        return {place.center().x(), place.bottom()};
    case Side::On:
        break;
    }
    return place.center();
}

// A unit step away from the place on that side; On gives no step, so an On mark sits on the
// centre.
QPoint outwards(Side side)
{
    switch (side) {
    case Side::Left:
        return {-1, 0};
    case Side::Right:
        return {1, 0};
    case Side::Above:
        return {0, -1};
    case Side::Below:
        return {0, 1};
    case Side::On:
        break;
    }
    return {0, 0};
}

void drawMark(QPainter &painter, QPointF centre, int number)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(markEdge, 1));
    painter.setBrush(Qt::white);
    // The white ring is drawn first and the disc over it, leaving a 2.5 px white band with a thin
    // dark edge.
    painter.drawEllipse(centre, ring, ring);
    painter.setPen(Qt::NoPen);
    painter.setBrush(markFill);
    painter.drawEllipse(centre, radius, radius);
    QFont font = painter.font();
    // Two-digit numbers get a smaller font so they fit inside the 22 px disc.
    font.setPixelSize(number > 9 ? 12 : 14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.drawText(box, Qt::AlignCenter, QString::number(number));
    painter.restore();
}

} // namespace

MarkedPicture::MarkedPicture(const WindowDriver &driver, QImage shot)
    : m_driver(driver), m_shot(std::move(shot)), m_area(m_shot.rect())
{
}

void MarkedPicture::mark(int number, const QWidget *control, Side side, int reach)
{
    markPlace(number, m_driver.placeOf(control), side, reach);
}

void MarkedPicture::markPlace(int number, QRect onHome, Side side, int reach)
{
    const QPoint from = edge(onHome, side);
    // With reach 0 the centre lies int(13.5) + 1 + 3 = 17 px out from the edge's middle, just
    // clear of the control; any reach moves it further out.
    const QPoint centre = from + outwards(side) * (int(ring) + 1 + gap + reach);
    // A leader end equal to the centre means save draws no leader for this mark.
    m_marks.push_back({number, centre, reach > 0 ? from : centre});
}

void MarkedPicture::markFrom(int number, QRect onHome, QPoint centre)
{
    Side side = Side::On;
    // The vertical tests come first, so a centre both below and left of the place counts as Below.
    if (centre.y() > onHome.bottom())
        side = Side::Below;
    else if (centre.y() < onHome.top())
        side = Side::Above;
    else if (centre.x() < onHome.left())
        side = Side::Left;
    else if (centre.x() > onHome.right())
        side = Side::Right;
    m_marks.push_back({number, centre, edge(onHome, side)});
}

void MarkedPicture::cropTo(QRect onHome, bool exactly)
{
    m_area = onHome;
    // cropAround does not touch m_exactly and keeps whatever it was set to here.
    m_exactly = exactly;
}

void MarkedPicture::cropAround(std::initializer_list<const QWidget *> controls, int margin)
{
    QRect area;
    for (const QWidget *control : controls)
        area = area.united(m_driver.placeOf(control));
    m_area = area.adjusted(-margin, -margin, margin, margin);
}

void MarkedPicture::save(const QString &path) const
{
    // The area takes in every mark whole, at the size the mark has on the saved picture.
    const int reach = int(std::ceil((ring + 2) / m_scale));
    QRect area = m_area;
    for (const Mark &mark : m_marks)
        if (!m_exactly)
            area = area.united(
                QRect(mark.centre - QPoint(reach, reach), QSize(2 * reach, 2 * reach)));
    // Marks near the border would otherwise push the area outside the shot.
    area = area.intersected(m_shot.rect());

    QImage picture = m_shot.copy(area);
    if (m_scale != 1.0)
        picture = picture.scaled(picture.size() * m_scale, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // All leaders are drawn before any disc, so discs cover the leader ends.
    for (const Mark &mark : m_marks) {
        if (mark.leaderEnd == mark.centre)
            continue;
        // A 4 px white line under the 2 px magenta one outlines the leader on any background.
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        // Positions are moved to the crop's origin first, then scaled like the picture.
        const QPointF a = QPointF(mark.centre - area.topLeft()) * m_scale;
        const QPointF b = QPointF(mark.leaderEnd - area.topLeft()) * m_scale;
        painter.drawLine(a, b);
        painter.setPen(QPen(markFill, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(a, b);
    }
    for (const Mark &mark : m_marks)
        drawMark(painter, QPointF(mark.centre - area.topLeft()) * m_scale, mark.number);
    painter.end();
    if (!picture.save(path, "PNG"))
        throw StepFailed(QStringLiteral("the picture %1 could not be written").arg(path));
}
