// Exports on a full disk, and message boxes that never render file content as markup.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "platform/qtdialogs.h"
#include "reports/engine/previewdialog.h"
#include "reports/engine/report.h"
#include "testsupport.h"

using reports::engine::ExportFormat;
using reports::engine::Report;

namespace {

QByteArray fileContent(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool prepareQuestionExport(Report& report) {
  QString error;
  if (!report.loadTemplate(QDir(testsupport::builtProgramFolder()).filePath("exportuk.fr3"),
                           &error))
    return false;
  report.setVariable("pytnr", "12");
  report.setVariable("kategor", "'B'");
  report.setVariable("pytanietresc", "'What should you do at a zebra crossing?'");
  report.setReportTime(QDateTime(QDate(2015, 1, 27), QTime(14, 5, 9)));
  return report.prepare(&error);
}

// Answers the next message box once it is up, after noting how it shows its text.
struct BoxWatcher {
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool seen = false;
  void arm() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        arm();
        return;
      }
      seen = true;
      format = box->textFormat();
      icon = box->icon();
      box->done(QMessageBox::Ok);
    });
  }
};

}  // namespace

class TestReliabilityUi : public QObject {
  Q_OBJECT

 private slots:
  void exportOnFullDiskKeepsThePreviousExport_data();
  void exportOnFullDiskKeepsThePreviousExport();
  void messageBoxesShowPlainText_data();
  void messageBoxesShowPlainText();
  void previewErrorShowsPlainText();
};

void TestReliabilityUi::exportOnFullDiskKeepsThePreviousExport_data() {
  QTest::addColumn<int>("format");
  QTest::addColumn<QString>("name");
  QTest::newRow("PDF") << int(ExportFormat::Pdf) << "q.pdf";
  QTest::newRow("HTML") << int(ExportFormat::Html) << "q.html";
  QTest::newRow("HTML picture") << int(ExportFormat::Html) << "q_files/Picture1.png";
  QTest::newRow("JPEG") << int(ExportFormat::Jpeg) << "q.jpg";
}

void TestReliabilityUi::exportOnFullDiskKeepsThePreviousExport() {
  QFETCH(int, format);
  QFETCH(QString, name);
  Report report;
  QVERIFY(prepareQuestionExport(report));
  QString picture = QDir(testsupport::builtProgramFolder()).filePath("data/obruk/empty.jpg");
  report.loadPicture("Picture1", picture);
  testsupport::TempFolder folder;
  const QString exported = folder.filePath(QString(name).replace("q_files/Picture1.png", "q.html"));
  const QString target = folder.filePath(name);
  folder.write(name, "the previous export");
  QString error;
  bool written = true;
  {
    testsupport::FileSizeLimit full(512);
    QVERIFY(full.active());
    written = report.exportTo(ExportFormat(format), exported, &error);
  }
  QVERIFY2(!written, "an export that could not be completed was reported as done");
  QCOMPARE(fileContent(target), QByteArray("the previous export"));
  QVERIFY2(!error.isEmpty(), "the failure is described");
  // With room again, the export replaces it whole.
  QVERIFY2(report.exportTo(ExportFormat(format), exported, &error), qPrintable(error));
  QVERIFY(fileContent(target) != QByteArray("the previous export"));
  const QStringList left = QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden);
  QCOMPARE(left.filter(QRegularExpression("^\\.rq-")), QStringList());
}

void TestReliabilityUi::messageBoxesShowPlainText_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("icon");
  // Boxes that only tell something carry the information icon, questions the question
  // icon.
  QTest::newRow("error") << "error" << int(QMessageBox::Information);
  QTest::newRow("information") << "information" << int(QMessageBox::Information);
  QTest::newRow("question") << "question" << int(QMessageBox::Question);
  QTest::newRow("confirmation") << "confirmation" << int(QMessageBox::Information);
}

void TestReliabilityUi::messageBoxesShowPlainText() {
  QFETCH(QString, kind);
  // What a crafted saved test's category once turned into a red headline and a picture.
  const QString text =
      "The test file x.rqt cannot be opened: its category \"<h1 style='color:red'>Virus</h1>"
      "<img src='/etc/x.png'><a href='https://example.invalid'>Fix</a>\" is not one of A, B, C "
      "and D.";
  platform::QtDialogs dialogs;
  BoxWatcher watcher;
  watcher.arm();
  if (kind == "error")
    dialogs.error("Roadquiz 2015", text);
  else if (kind == "information")
    dialogs.information("Roadquiz 2015", text);
  else if (kind == "question")
    dialogs.askYesNo("Roadquiz 2015", text);
  else
    dialogs.confirmOkCancel("Roadquiz 2015", text);
  QVERIFY(watcher.seen);
  QCOMPARE(watcher.format, Qt::PlainText);
  QFETCH(int, icon);
  QCOMPARE(int(watcher.icon), icon);
}

void TestReliabilityUi::previewErrorShowsPlainText() {
  Report report;
  QVERIFY(prepareQuestionExport(report));
  reports::engine::PreviewDialog preview(report);
  reports::engine::PreviewDialog::Callbacks callbacks;
  testsupport::TempFolder folder;
  callbacks.saveFileName = [&](QWidget*, const QString&, const QString&, const QString&) {
    return folder.filePath("<b>missing</b>/q.pdf");
  };
  preview.setCallbacks(callbacks);
  BoxWatcher watcher;
  watcher.arm();
  QVERIFY(!preview.exportReport(ExportFormat::Pdf));
  QVERIFY(watcher.seen);
  QCOMPARE(watcher.format, Qt::PlainText);
}

QTEST_MAIN(TestReliabilityUi)
#include "tst_reliability_ui.moc"
