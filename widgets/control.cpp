/*
 * A QLabel subclass that shows a caption as plain text, either as given or on one elided line
 * whose full text goes into the tool tip and accessible name. It reports pointer presses and moves
 * in fine units and accepts every pointer event so none reaches its parent. Colours are kept in
 * fields and reapplied to the palette.
 */
#include "widgets/control.h"

#include <QMouseEvent>

// CR LF is replaced before the lone CR and LF, so a pair becomes one blank: "a\r\nb" gives "a b",
// not "a  b".
QString onOneLine(const QString &text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QChar::LineSeparator, QLatin1Char(' '));
    line.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    return line;
}

Control::Control(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
    // Mouse tracking is needed so that moves with no button pressed still reach onMove.
    setMouseTracking(true);
    // Captions show names and comments from the database as they are, never as markup.
    setTextFormat(Qt::PlainText);
    applyColours();
}

Control::Control(QWidget *parent, const QString &name, const QRect &place)
    : Control(parent, name)
{
    setGeometry(place);
}

void Control::setCaption(const QString &text)
{
    m_caption = text;
    // In one-line mode the tool tip and accessible name always follow the caption. Otherwise, once
    // a tip explains the caption, an empty caption clears that tip.
    if (m_oneLine) {
        setToolTip(text);
        setAccessibleName(text);
    } else if (m_tipExplainsCaption && text.isEmpty()) {
        setToolTip(QString());
    }
    showCaption();
}

void Control::setCaption(const QString &text, const QString &tip)
{
    m_tipExplainsCaption = true;
    // The tip is set only for a non-empty text, before setCaption applies the rule for empty
    // captions.
    setToolTip(text.isEmpty() ? QString() : tip);
    setCaption(text);
}

void Control::showOnOneLine()
{
    m_oneLine = true;
    setWordWrap(false);
    // Reapplies the current caption so the tool tip, accessible name and elided text take effect
    // at once.
    setCaption(m_caption);
}

void Control::showCaption()
{
    if (!m_oneLine) {
        setText(m_caption);
        return;
    }
    const QString line = onOneLine(m_caption);
    // The elision depends on the content width and the font, which is why resize and font-change
    // events call this again.
    setText(fontMetrics().elidedText(line, Qt::ElideRight, contentsRect().width()));
}

void Control::setForeground(const QColor &colour)
{
    m_foreground = colour;
    applyColours();
}

void Control::setBackground(const QColor &colour)
{
    m_background = colour;
    applyColours();
}

void Control::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Control::setPicture(const QPixmap &picture, int pictureId)
{
    setPixmap(picture);
    m_pictureId = pictureId;
}

void Control::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, m_foreground);
    // An invalid background turns off auto-fill, so the parent shows through.
    if (m_background.isValid()) {
        p.setColor(QPalette::Window, m_background);
        setAutoFillBackground(true);
    } else {
        setAutoFillBackground(false);
    }
    setPalette(p);
}

void Control::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (onPress)
        onPress(event->button(), event->position() * fineUnitsPerPixel);
}

void Control::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (onMove)
        onMove(event->buttons(), event->position() * fineUnitsPerPixel);
}

void Control::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }

void Control::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (m_oneLine)
        showCaption();
}

void Control::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (m_oneLine && event->type() == QEvent::FontChange)
        showCaption();
}
