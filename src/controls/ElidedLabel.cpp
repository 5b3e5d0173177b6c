#include "controls/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QRect ElidedLabel::textRect() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidedLabel::shownText() const
{
    // One line: a line break in a value would otherwise push the rest out of sight.
    QString line = text();
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    return fontMetrics().elidedText(line, Qt::ElideRight, std::max(0, textRect().width()));
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for a letter and the ellipsis: the layout may narrow the label that far.
    const QSize full = QLabel::minimumSizeHint();
    const int least = fontMetrics().horizontalAdvance(QStringLiteral("W…")) + contentsMargins().left() +
                      contentsMargins().right() + 2 * margin() + 2 * frameWidth();
    return QSize(std::min(full.width(), least), full.height());
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    if (!pixmap().isNull() || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRect(), int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                          shownText(), foregroundRole());
}
