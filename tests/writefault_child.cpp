// Writes one kind of file over and over, as the program does, until it is killed. The
// fault test (tst_writefaults) kills it at random moments and checks what is left.
//
//   rq_writefault_child KIND
//
// APPDATA names the per-user folder (made ready by the test). After the first complete
// write the child prints "ready" on its standard output.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

#include "learning/revisionlist.h"
#include "mocktest/testlogic.h"
#include "platform/atomicfile.h"
#include "platform/dialogs.h"
#include "platform/userfolder.h"
#include "platform/userini.h"
#include "reports/engine/report.h"
#include "stats/statsfile.h"

namespace {

mocktest::TestSlots slotsFor(int generation) {
  mocktest::TestSlots testSlots{};
  for (int k = 0; k < mocktest::kSlotCount; ++k) {
    testSlots[k].questionNumber = 1 + (generation + k) % 900;
    testSlots[k].correctLetters = QStringLiteral("AC");
    testSlots[k].givenLetters = k % 2 ? QStringLiteral("AC") : QStringLiteral("B");
  }
  return testSlots;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc < 3)
    return 2;
  const QString kind = QString::fromLocal8Bit(argv[1]);
  const QString programFolder = QString::fromLocal8Bit(argv[2]);
  const QString folder = platform::userFolder();
  platform::ScriptedDialogs dialogs;
  platform::UserIni ini(dialogs);

  reports::engine::Report report;
  if (kind == QLatin1String("pdf") || kind == QLatin1String("html") ||
      kind == QLatin1String("jpeg")) {
    if (!report.loadTemplate(QDir(programFolder).filePath(QStringLiteral("exportuk.fr3"))))
      return 3;
    report.setVariable(QStringLiteral("pytnr"), QStringLiteral("12"));
    report.setVariable(QStringLiteral("kategor"), QStringLiteral("'B'"));
    report.setVariable(QStringLiteral("pytanietresc"),
                       QStringLiteral("'What should you do at a zebra crossing?'"));
    report.loadPicture(QStringLiteral("Picture1"),
                       QDir(programFolder).filePath(QStringLiteral("data/obruk/empty.jpg")));
    if (!report.prepare())
      return 3;
  }

  const QDateTime start(QDate(2015, 1, 27), QTime(14, 5, 9));
  for (int generation = 1;; ++generation) {
    bool written = false;
    if (kind == QLatin1String("settings")) {
      written = ini.WriteUserIni(QStringLiteral("settingsuk.ini"), QStringLiteral("pad"),
                                 QStringLiteral("key%1").arg(generation % 60),
                                 QStringLiteral("value %1").arg(generation));
    } else if (kind == QLatin1String("counter")) {
      stats::StatisticsFile(ini, QStringLiteral("B")).addCorrectCheck();
      written = dialogs.shown().isEmpty();
    } else if (kind == QLatin1String("revision")) {
      QStringList entries;
      for (int n = 1; n <= 200 + generation % 50; ++n)
        entries << QString::number(n);
      written = learning::writeRevisionListFile(
          folder + platform::revisionListFileName(QStringLiteral("B")), entries);
    } else if (kind == QLatin1String("saved")) {
      written =
          mocktest::writeSavedTest(folder + QStringLiteral("mine.rqt"), QStringLiteral("B"),
                                   generation % 51, QStringLiteral("en"), slotsFor(generation));
    } else if (kind == QLatin1String("archive")) {
      const QString path = platform::archiveFolder(QStringLiteral("B")) +
                           mocktest::archiveFileName(start.addSecs(generation));
      written = mocktest::writeSavedTest(path, QStringLiteral("B"), generation % 51,
                                         QStringLiteral("en"), slotsFor(generation));
    } else if (kind == QLatin1String("copy")) {
      written = platform::copyFileAtomically(folder + QStringLiteral("source.rqt"),
                                             folder + QStringLiteral("copy.rqt"));
    } else if (kind == QLatin1String("pdf")) {
      written = report.exportPdf(folder + QStringLiteral("export.pdf"));
    } else if (kind == QLatin1String("html")) {
      written = report.exportHtml(folder + QStringLiteral("export.html"));
    } else if (kind == QLatin1String("jpeg")) {
      written = report.exportJpeg(folder + QStringLiteral("export.jpg"));
    } else {
      return 2;
    }
    if (!written)
      return 4;
    if (generation == 1) {
      std::puts("ready");
      std::fflush(stdout);
    }
  }
}
