#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QWidget;
class WindowDriver;

// Where a mark stands beside the control it points at.
enum class Side
{
    Left,
    Right,
    Above,
    Below,
    On, // over the control's middle
};

// A picture of the home window with numbered marks: each mark is a circle with its number
// beside a control, placed where that control stands when the picture is taken, so that
// the marks move with the controls when the window's layout changes. The picture is cut
// to an area (which always takes in its marks) and may be scaled down.
class MarkedPicture final
{
public:
    MarkedPicture(const WindowDriver &driver, QImage shot);

    // A mark beside a control; with a `reach` it stands that many pixels further off,
    // joined to the control by a line (where the space right beside it is taken).
    void mark(int number, const QWidget *control, Side side = Side::Left, int reach = 0);
    // A mark beside a place of the home window, for what is drawn rather than a control
    // (a place found from controls around it).
    void markPlace(int number, QRect onHome, Side side = Side::Left, int reach = 0);
    // A mark standing at `centre`, joined by a line to the side of the place that faces it
    // (for several marks lined up in free space).
    void markFrom(int number, QRect onHome, QPoint centre);

    // The area of the home window the picture shows; it grows to take in its marks,
    // unless `exactly`, where what lies outside it would show what the area leaves out.
    void cropTo(QRect onHome, bool exactly = false);
    // The area around these controls, `margin` pixels wider on every side.
    void cropAround(std::initializer_list<const QWidget *> controls, int margin = 12);
    void scaleBy(double factor) { m_scale = factor; }

    // Writes the picture as PNG; throws StepFailed when it cannot.
    void save(const QString &path) const;

private:
    struct Mark
    {
        int number;
        QPoint centre; // on the home window
        QPoint leaderEnd; // where its line meets the control; the centre when it has none
    };

    const WindowDriver &m_driver;
    QImage m_shot;
    QRect m_area;
    bool m_exactly = false;
    double m_scale = 1.0;
    std::vector<Mark> m_marks;
};
