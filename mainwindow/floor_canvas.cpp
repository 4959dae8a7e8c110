/*
 * Shows the drawing layer and passes Qt's pointer and tool-tip events on to the callbacks its
 * owner sets; a callback left empty makes its event do nothing. Painting copies only the exposed
 * rectangle out of the layer, and pointer positions go out in the widget's own pixels.
 */
#include "mainwindow/floor_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

FloorCanvas::FloorCanvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picCanvas"));
    // Tracking lets onMove see moves with no button held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool FloorCanvas::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !toolTipAt)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QString tip = toolTipAt(help->pos());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    return true;
}

void FloorCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The layer may hold more device pixels than window pixels: its part is taken in its own.
    const QRectF place(event->rect());
    const qreal ratio = m_layer.devicePixelRatio();
    // With a ratio of 2, an exposed rect (10, 10, 100, 50) is read from the layer's (20, 20, 200,
    // 100).
    painter.drawPixmap(place, m_layer,
                       QRectF(place.topLeft() * ratio, place.size() * ratio));
}

void FloorCanvas::mousePressEvent(QMouseEvent *event)
{
    if (onPress)
        onPress(event->button(), event->position());
}

void FloorCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (onMove)
        onMove(event->buttons(), event->position());
}

void FloorCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (onRelease)
        onRelease(event->button(), event->position());
}
