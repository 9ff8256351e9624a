// rq_icongen: writes the program's icon into a share folder, in the layout of the
// hicolor icon theme: a PNG for each size the desktop asks for, painted at that size,
// and the scalable SVG.
//
//   rq_icongen <sharedir> <icon name>
//
// Run it with QT_QPA_PLATFORM=offscreen on machines without a display.

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

#include "logo.h"
#include "paintkit.h"

int main(int argc, char* argv[]) {
  // The letters are outlines of a font, which needs a GUI application.
  QGuiApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: rq_icongen <sharedir> <icon name>\n");
    return 2;
  }
  const QDir hicolor(QDir(arguments.at(1)).absoluteFilePath(QStringLiteral("icons/hicolor")));
  const QString name = arguments.at(2);
  QString error;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    QImage image = samplegen::newImage(QSize(size, size), true);
    QPainter painter(&image);
    samplegen::preparePainter(painter);
    samplegen::drawLogo(painter, QRectF(0, 0, size, size));
    painter.end();
    const QString path = hicolor.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
    if (!samplegen::savePicture(image, path, &error)) {
      std::fprintf(stderr, "rq_icongen: %s\n", qPrintable(error));
      return 1;
    }
  }
  const QString svgFolder = hicolor.filePath(QStringLiteral("scalable/apps"));
  QSaveFile svg(svgFolder + QStringLiteral("/%1.svg").arg(name));
  if (!QDir().mkpath(svgFolder) || !svg.open(QIODevice::WriteOnly) ||
      svg.write(samplegen::logoSvg(256)) < 0 || !svg.commit()) {
    std::fprintf(stderr, "rq_icongen: cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  return 0;
}
