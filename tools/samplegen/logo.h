#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace samplegen {

// One shape of the program's logo on its 100 by 100 grid: filled, or outlined when
// strokeWidth is above 0.
struct LogoLayer {
  QPainterPath path;
  QColor colour;
  qreal strokeWidth = 0;
};

// Small copies, a few pixels wide, are drawn with less detail so they stay sharp.
enum class LogoDetail { Full, Small };
constexpr qreal kSmallLogoSize = 24;

// The logo, back to front. Its letters are outlines, so every copy looks the same
// without the font. The logo picture of the program folder, the window icon and the
// desktop's icons, bitmap and scalable, are all made from these layers.
QList<LogoLayer> logoLayers(LogoDetail detail);

// Paints the logo into area, with less detail when area is smaller than kSmallLogoSize.
void drawLogo(QPainter& painter, const QRectF& area);

// The logo as a scalable SVG document, drawn size by size pixels by default.
QByteArray logoSvg(int size);

}  // namespace samplegen
