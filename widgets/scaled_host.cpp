#include "widgets/scaled_host.h"

#include "widgets/window_scale.h"
#include "pictures/picture_store.h"
#include "platform/fonts.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include <cmath>

namespace {

// A new scale renders the pictures again once the user has stopped resizing for this long.
constexpr int kSharpenDelayMs = 120;
// The size of tool tip text at the window's own size.
constexpr double kTipPoints = 9;

window_scale::Extent extentOf(QSizeF size)
{
    return {size.width(), size.height()};
}

} // namespace

ScaledHost::ScaledHost(QWidget *content) : m_content(content)
{
    setObjectName(QStringLiteral("scaledHost"));
    setWindowTitle(content->windowTitle());
    setWindowIcon(content->windowIcon());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setBackgroundBrush(content->palette().color(QPalette::Window));
    // The window paints all of its own place; only the margins beside it are filled.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setOptimizationFlags(QGraphicsView::DontSavePainterState);

    auto *scene = new QGraphicsScene(this);
    // The window is drawn without a frame of the scene's own around it: the host is the window.
    m_proxy = scene->addWidget(content, Qt::Window | Qt::FramelessWindowHint);
    setScene(scene);
    setSceneRect(QRectF(QPointF(0, 0), QSizeF(content->size())));

    const double smallest = window_scale::smallest(extentOf(content->size()));
    setMinimumSize(int(std::ceil(content->width() * smallest)),
                   int(std::ceil(content->height() * smallest)));

    m_sharpenLater.setSingleShot(true);
    m_sharpenLater.setInterval(kSharpenDelayMs);
    connect(&m_sharpenLater, &QTimer::timeout, this, &ScaledHost::sharpenPictures);
}

QPoint ScaledHost::viewportPlace(const QWidget *control, QPointF at) const
{
    const QPointF onContent = control->mapTo(m_content, at);
    return mapFromScene(m_proxy->mapToScene(onContent));
}

QRect ScaledHost::viewportRect(const QWidget *control) const
{
    const QRectF onContent(control->mapTo(m_content, QPointF(0, 0)), QSizeF(control->size()));
    return mapFromScene(m_proxy->mapRectToScene(onContent)).boundingRect();
}

void ScaledHost::showFitted()
{
    winId(); // the window now, to follow it onto another screen
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { m_sharpenLater.start(); });
    const QRect area = screen()->availableGeometry();
    if (m_content->width() > area.width() || m_content->height() > area.height()) {
        setGeometry(area); // where no window manager maximises, the work area all the same
        showMaximized();
        return;
    }
    resize(m_content->size());
    move(area.center() - rect().center());
    show();
    // Where the frame the desktop adds makes the window too tall, maximise it after all.
    QTimer::singleShot(0, this, [this] {
        if (!screen()->availableGeometry().contains(frameGeometry()))
            showMaximized();
    });
}

void ScaledHost::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitContent();
}

void ScaledHost::drawBackground(QPainter *painter, const QRectF &exposed)
{
    const QRegion margins = QRegion(exposed.toAlignedRect()) - QRegion(sceneRect().toRect());
    for (const QRect &margin : margins)
        painter->fillRect(margin, backgroundBrush());
}

bool ScaledHost::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (besideModalWindow(static_cast<QMouseEvent *>(event)->position()))
            return true;
        break;
    case QEvent::Wheel:
        if (besideModalWindow(static_cast<QWheelEvent *>(event)->position()))
            return true;
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

bool ScaledHost::besideModalWindow(QPointF at) const
{
    const QPointF onScene = mapToScene(at.toPoint());
    for (QGraphicsItem *item : scene()->items()) {
        const auto *shown = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
        if (shown && shown != m_proxy && shown->isVisible() && shown->widget() &&
            shown->widget()->isModal())
            return !shown->sceneBoundingRect().contains(onScene);
    }
    return false;
}

void ScaledHost::fitContent()
{
    const qreal scale = window_scale::shown(extentOf(m_content->size()),
                                            extentOf(viewport()->size()));
    if (qFuzzyCompare(scale, m_scale) && !transform().isIdentity())
        return;
    m_scale = scale;
    setTransform(QTransform::fromScale(scale, scale));
    // Tool tips are windows of their own, beside the picture: their text at the window's scale.
    QToolTip::setFont(uiFont(kTipPoints * scale));
    m_sharpenLater.start();
}

void ScaledHost::sharpenPictures()
{
    PictureStore::setRenderScale(m_scale * viewport()->devicePixelRatioF());
    const PictureStore &pictures = PictureStore::instance();
    for (QLabel *label : m_content->findChildren<QLabel *>()) {
        const QPixmap picture = label->pixmap();
        if (!picture.isNull())
            label->setPixmap(pictures.sharpened(picture));
    }
    if (onPicturesSharpened)
        onPicturesSharpened();
    viewport()->update();
}

QWidget *shownWindowOf(QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *window = widget->window();
    const QGraphicsProxyWidget *proxy = window->graphicsProxyWidget();
    if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty())
        return window;
    return proxy->scene()->views().constFirst()->window();
}
