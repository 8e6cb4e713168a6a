// Draws the icon with QPainter; no image file is shipped.
#include "qt/shell/icon.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

namespace pek {

QPixmap PekIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QColor navy(0, 0, 96);
    const QColor paper(255, 255, 255);
    // Rounded navy tile.
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    // The head: a slightly wobbly white circle, as if drawn by hand.
    QPen outline(paper, std::max<qreal>(1.5, s * 0.07), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    QPainterPath head;
    head.moveTo(s * 0.50, s * 0.12);
    head.cubicTo(s * 0.80, s * 0.10, s * 0.90, s * 0.36, s * 0.88, s * 0.52);
    head.cubicTo(s * 0.86, s * 0.78, s * 0.66, s * 0.90, s * 0.48, s * 0.88);
    head.cubicTo(s * 0.24, s * 0.86, s * 0.10, s * 0.68, s * 0.12, s * 0.48);
    head.cubicTo(s * 0.14, s * 0.26, s * 0.30, s * 0.13, s * 0.52, s * 0.15);
    p.drawPath(head);
    // The peke: a bold cross on the forehead.
    QPen cross(paper, std::max<qreal>(2.0, s * 0.11), Qt::SolidLine, Qt::RoundCap);
    p.setPen(cross);
    p.drawLine(QPointF(s * 0.34, s * 0.30), QPointF(s * 0.56, s * 0.52));
    p.drawLine(QPointF(s * 0.56, s * 0.30), QPointF(s * 0.34, s * 0.52));
    // Two dot eyes and a grin.
    p.setPen(outline);
    p.drawPoint(QPointF(s * 0.66, s * 0.50));
    p.drawPoint(QPointF(s * 0.76, s * 0.48));
    p.drawArc(QRectF(s * 0.52, s * 0.52, s * 0.28, s * 0.20), 200 * 16, 140 * 16);
    return pixmap;
}

QIcon PekIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(PekIconPixmap(size));
    return icon;
}

}  // namespace pek
