#include "logo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include "paintkit.h"

namespace samplegen {

namespace {

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QPainterPath polygon(const QPolygonF& points) {
  QPainterPath path;
  path.addPolygon(points);
  path.closeSubpath();
  return path;
}

// Text centred in a box as QPainter::drawText centres it, shrunk until it fits the width.
QPainterPath fittedText(const QRectF& box, const QString& text, qreal pixelSize) {
  QFont font = pictureFont(pixelSize, true);
  while (pixelSize > 6 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
    pixelSize -= 1;
    font = pictureFont(pixelSize, true);
  }
  const QFontMetricsF metrics(font);
  const QPointF baseline(box.left() + (box.width() - metrics.horizontalAdvance(text)) / 2,
                         box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent());
  QPainterPath path;
  path.addText(baseline, font, text);
  return path;
}

QString number(qreal value) {
  QString text = QString::number(value, 'f', 3);
  while (text.endsWith(QLatin1Char('0')))
    text.chop(1);
  if (text.endsWith(QLatin1Char('.')))
    text.chop(1);
  return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString point(const QPointF& p) {
  return number(p.x()) + QLatin1Char(' ') + number(p.y());
}

// SVG path data of a painter path; a subpath that ends where it began is closed, so an
// outline joins there instead of ending in two caps.
QString pathData(const QPainterPath& path) {
  QStringList parts;
  QPointF start;
  QPointF current;
  auto closeIfBack = [&] {
    if (!parts.isEmpty() && current == start)
      parts << QStringLiteral("Z");
  };
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    const QPointF p(e.x, e.y);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        closeIfBack();
        parts << QStringLiteral("M") + point(p);
        start = current = p;
        break;
      case QPainterPath::LineToElement:
        parts << QStringLiteral("L") + point(p);
        current = p;
        break;
      case QPainterPath::CurveToElement: {
        const QPainterPath::Element c2 = path.elementAt(i + 1);
        const QPainterPath::Element end = path.elementAt(i + 2);
        parts << QStringLiteral("C") + point(p) + QLatin1Char(' ') + point(QPointF(c2.x, c2.y)) +
                     QLatin1Char(' ') + point(QPointF(end.x, end.y));
        current = QPointF(end.x, end.y);
        i += 2;
        break;
      }
      case QPainterPath::CurveToDataElement:
        break;  // consumed with its curve
    }
  }
  closeIfBack();
  return parts.join(QLatin1Char(' '));
}

}  // namespace

QList<LogoLayer> logoLayers(LogoDetail detail) {
  QList<LogoLayer> layers;
  if (detail == LogoDetail::Small) {
    // A few pixels wide, a shadow and a thin frame only blur the edge: the tile fills the
    // square and the letters take more of it.
    layers.append({roundedRect(QRectF(0, 0, 100, 100), 16), palette::signBlue()});
    layers.append({polygon({QPointF(42, 70), QPointF(58, 70), QPointF(84, 100), QPointF(16, 100)}),
                   QColor(255, 255, 255, 70)});
    QPainterPath centreLine;
    centreLine.addRect(QRectF(43.75, 81.25, 12.5, 12.5));  // two by two pixels at 16
    layers.append({centreLine, palette::yellow()});
    layers.append({fittedText(QRectF(4, 2, 92, 66), QStringLiteral("RQ"), 60), Qt::white});
    return layers;
  }
  layers.append({roundedRect(QRectF(6, 8, 90, 90), 14), QColor(0, 0, 0, 40)});  // shadow
  layers.append({roundedRect(QRectF(4, 4, 90, 90), 14), palette::signBlue()});
  layers.append({roundedRect(QRectF(9, 9, 80, 80), 10), Qt::white, 3});
  // A road running into the letters, with its centre line.
  layers.append({polygon({QPointF(44, 62), QPointF(54, 62), QPointF(74, 89), QPointF(24, 89)}),
                 QColor(255, 255, 255, 60)});
  QPainterPath centreLine;
  centreLine.addRect(QRectF(47.8, 66, 2.4, 6));
  centreLine.addRect(QRectF(47.4, 76, 3.2, 8));
  layers.append({centreLine, palette::yellow()});
  layers.append({fittedText(QRectF(12, 16, 74, 42), QStringLiteral("RQ"), 40), Qt::white});
  return layers;
}

void drawLogo(QPainter& painter, const QRectF& area) {
  painter.save();
  painter.translate(area.topLeft());
  painter.scale(area.width() / 100.0, area.height() / 100.0);
  const LogoDetail detail =
      qMin(area.width(), area.height()) < kSmallLogoSize ? LogoDetail::Small : LogoDetail::Full;
  for (const LogoLayer& layer : logoLayers(detail)) {
    if (layer.strokeWidth > 0) {
      painter.setPen(QPen(layer.colour, layer.strokeWidth));
      painter.setBrush(Qt::NoBrush);
    } else {
      painter.setPen(Qt::NoPen);
      painter.setBrush(layer.colour);
    }
    painter.drawPath(layer.path);
  }
  painter.restore();
}

QByteArray logoSvg(int size) {
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                    "viewBox=\"0 0 100 100\">\n"
                    "  <title>Roadquiz 2015</title>\n")
                    .arg(size);
  for (const LogoLayer& layer : logoLayers(LogoDetail::Full)) {
    const QString colour = layer.colour.name(QColor::HexRgb);
    const QString opacity = number(layer.colour.alphaF());
    QString paint;
    if (layer.strokeWidth > 0) {
      paint = QStringLiteral("fill=\"none\" stroke=\"%1\" stroke-width=\"%2\"")
                  .arg(colour, number(layer.strokeWidth));
      if (layer.colour.alpha() != 255)
        paint += QStringLiteral(" stroke-opacity=\"%1\"").arg(opacity);
    } else {
      paint = QStringLiteral("fill=\"%1\"").arg(colour);
      if (layer.colour.alpha() != 255)
        paint += QStringLiteral(" fill-opacity=\"%1\"").arg(opacity);
      if (layer.path.fillRule() == Qt::OddEvenFill)
        paint += QStringLiteral(" fill-rule=\"evenodd\"");
    }
    svg += QStringLiteral("  <path %1 d=\"%2\"/>\n").arg(paint, pathData(layer.path));
  }
  svg += QStringLiteral("</svg>\n");
  return svg.toUtf8();
}

}  // namespace samplegen
