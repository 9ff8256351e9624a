// rq_samplegen: writes the sample question banks and all pictures into a program
// folder, so that a build can be run and tested without the licensed bank files.
//
//   rq_samplegen [--summary] <programdir> <contentdir>
//
// The question texts come from the content files in contentdir. With --summary it
// prints the figures of every bank: distinct questions, category-specific questions
// and questions per syllabus topic. Run it with QT_QPA_PLATFORM=offscreen on machines
// without a display.

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "bankwriter.h"
#include "content.h"
#include "fixedpictures.h"

int main(int argc, char* argv[]) {
  // Text in the pictures needs the font machinery, which needs a GUI application.
  QGuiApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  const bool summary = arguments.removeAll(QStringLiteral("--summary")) > 0;
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: rq_samplegen [--summary] <programdir> <contentdir>\n");
    return 2;
  }
  const QString programDir = QDir(arguments.at(0)).absolutePath();
  if (!QDir().mkpath(programDir)) {
    std::fprintf(stderr, "rq_samplegen: cannot create %s\n", qPrintable(programDir));
    return 1;
  }
  QString error;
  samplegen::Content content;
  if (!samplegen::loadContent(arguments.at(1), &content, &error) ||
      !samplegen::writeFixedPictures(programDir, &error) ||
      !samplegen::writeSampleBanks(programDir, content, summary, &error)) {
    std::fprintf(stderr, "rq_samplegen: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
