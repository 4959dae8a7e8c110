/*
 * Draws pictures with the key colour RGB(255,0,0) left out. Each source picture gets a masked
 * copy, cached by its cache key, and TransparentBlt scales its source rectangle by the picture's
 * device pixel ratio.
 */
#include "platform/transparent_copy.h"

#include <QBitmap>
#include <QHash>
#include <QPainter>

QPixmap withoutKeyColour(const QPixmap &source)
{
    static QHash<qint64, QPixmap> keyed;
    const auto found = keyed.constFind(source.cacheKey());
    if (found != keyed.constEnd())
        return *found;
    QPixmap copy = source;
    copy.setMask(source.createMaskFromColor(QColor(255, 0, 0), Qt::MaskInColor));
    keyed.insert(source.cacheKey(), copy);
    return copy;
}

void TransparentBlt(QPainter &painter, int dx, int dy, int w, int h, const QPixmap &source,
                    int sx, int sy)
{
    if (source.isNull() || w <= 0 || h <= 0)
        return;
    // Source places are in window pixels: at ratio 2, sx = 10 starts at device pixel 20.
    const qreal ratio = source.devicePixelRatio();
    painter.drawPixmap(QRectF(dx, dy, w, h), withoutKeyColour(source),
                       QRectF(sx * ratio, sy * ratio, w * ratio, h * ratio));
}
