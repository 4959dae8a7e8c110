#pragma once

#include <QGraphicsView>
#include <QTimer>

#include <functional>

class QGraphicsProxyWidget;

// The top-level window around a window of fixed logical size. It shows that window as one
// picture scaled to the room it has (proportions kept, centred), so that the window's
// code, places and pointer positions all stay in the window's own pixels: a press at a
// control's scaled place reaches the control at its logical place. Text is drawn at the
// scaled size and, once a new scale settles, the pictures are rendered again at the
// device's pixels.
class ScaledHost final : public QGraphicsView
{
    Q_OBJECT

public:
    // Takes `content`, a window of fixed size without a parent, into the host.
    explicit ScaledHost(QWidget *content);

    QWidget *content() const { return m_content; }
    // Screen pixels (of the desktop's units) per pixel of the content.
    qreal scale() const { return m_scale; }
    // Where `at`, in the pixels of `control` on the content, is shown on the viewport.
    QPoint viewportPlace(const QWidget *control, QPointF at) const;
    // The rectangle of `control` on the viewport.
    QRect viewportRect(const QWidget *control) const;

    // Shows the host on its screen: at the content's own size where that fits the
    // screen's work area, otherwise maximised, the content scaled to fit.
    void showFitted();

    // Called after the pictures were rendered again for a new scale, for pictures the
    // content composes itself (the floor plan's drawing layer).
    std::function<void()> onPicturesSharpened;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &exposed) override;

private:
    // A modal window shown on the picture (the route path editor) takes the pointer alone,
    // as it would as a window of its own: true where `at` lies beside it.
    bool besideModalWindow(QPointF at) const;
    void fitContent();
    void sharpenPictures();

    QWidget *m_content;
    QGraphicsProxyWidget *m_proxy;
    qreal m_scale = 1;
    QTimer m_sharpenLater;
};

// The top-level window the user sees `widget` on: the host of the scaled window it lies on,
// or its own window where it is not hosted. A dialog made a child of it comes up centred over
// what the user sees; the title bar's look is asked of it.
QWidget *shownWindowOf(QWidget *widget);
