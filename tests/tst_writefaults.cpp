// Kills a writer with SIGKILL in the middle of each kind of write, a bounded number of
// times, and checks that every file it writes is whole afterwards, that the archive lists
// no stray file, and that the temporary files such a kill leaves are cleared at the next
// start. RQ_FAULT_KILLS sets the number of kills a kind (default 15).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <random>

#include "archive/archivelogic.h"
#include "learning/revisionlist.h"
#include "mocktest/testlogic.h"
#include "platform/atomicfile.h"
#include "platform/inifile.h"
#include "platform/userfolder.h"
#include "testsupport.h"

namespace {

QByteArray fileContent(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(bytes);
}

QByteArray padding(const char* section, const char* value) {
  QByteArray text = QByteArray("[") + section + "]\r\n";
  for (int k = 0; k < 60; ++k)
    text += "key" + QByteArray::number(k) + "=" + value + "\r\n";
  return text;
}

int killsPerKind() {
  bool ok = false;
  const int kills = qEnvironmentVariableIntValue("RQ_FAULT_KILLS", &ok);
  return ok && kills > 0 ? kills : 15;
}

// Why the file of that kind is not whole, or an empty string when it is.
QString wholeness(const QString& kind, const QString& folder, int* counter) {
  if (kind == "settings" || kind == "counter") {
    const QString path = folder + (kind == "settings" ? "settingsuk.ini" : "statsb2015uk.ini");
    platform::IniFile ini;
    if (!ini.load(path))
      return ini.errorString();
    if (ini.keys("pad").size() != 60)
      return QStringLiteral("%1 padding keys instead of 60").arg(ini.keys("pad").size());
    if (kind == "settings")
      return ini.value("jezyk", "lang") == "pl" ? QString() : QStringLiteral("lang lost");
    if (ini.value("last", "pytanie") != "5")
      return QStringLiteral("pytanie lost");
    bool ok = false;
    const int value = ini.value("nauka", "poprawne").toInt(&ok);
    if (!ok || value < *counter)
      return QStringLiteral("counter %1 after %2")
          .arg(ini.value("nauka", "poprawne"))
          .arg(*counter);
    *counter = value;
    return QString();
  }
  if (kind == "revision") {
    const QByteArray bytes = fileContent(folder + "repeat-b2015uk.txt");
    const QStringList entries = learning::parseRevisionList(bytes, 960);
    QStringList expected;
    for (int n = 1; n <= entries.size(); ++n)
      expected << QString::number(n);
    if (entries.size() < 200 || entries != expected ||
        bytes != learning::serializeRevisionList(entries))
      return QStringLiteral("a list of %1 entries, %2 bytes").arg(entries.size()).arg(bytes.size());
    return QString();
  }
  if (kind == "saved" || kind == "archive") {
    const QStringList paths = kind == "saved" ? QStringList{folder + "mine.rqt"} : [] {
      QStringList all;
      const QString archive = platform::archiveFolder("B");
      for (const QString& name : archive::listArchive(archive))
        all << archive + name;
      return all;
    }();
    for (const QString& path : paths) {
      mocktest::SavedTest test;
      QString error;
      if (!mocktest::readSavedTest(path, &test, &error))
        return error;
      if (!test.testSlots[49].givenLetters.size())
        return QStringLiteral("%1 ends early").arg(path);
    }
    return QString();
  }
  if (kind == "copy") {
    const QByteArray copy = fileContent(folder + "copy.rqt");
    return copy == fileContent(folder + "source.rqt") || copy == "older copy"
               ? QString()
               : QStringLiteral("a copy of %1 bytes").arg(copy.size());
  }
  if (kind == "pdf") {
    const QByteArray pdf = fileContent(folder + "export.pdf");
    return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF")
               ? QString()
               : QStringLiteral("a PDF of %1 bytes").arg(pdf.size());
  }
  if (kind == "html") {
    const QByteArray html = fileContent(folder + "export.html");
    const QByteArray png = fileContent(folder + "export_files/Picture1.png");
    if (!html.endsWith("</html>\n"))
      return QStringLiteral("an HTML page of %1 bytes").arg(html.size());
    return png.startsWith("\x89PNG") && png.endsWith(QByteArray("IEND\xAE\x42\x60\x82", 8))
               ? QString()
               : QStringLiteral("a picture of %1 bytes").arg(png.size());
  }
  const QByteArray jpeg = fileContent(folder + "export.jpg");
  return jpeg.startsWith("\xFF\xD8") && jpeg.endsWith("\xFF\xD9")
             ? QString()
             : QStringLiteral("a JPEG of %1 bytes").arg(jpeg.size());
}

}  // namespace

class TestWriteFaults : public QObject {
  Q_OBJECT

 private slots:
  void killDuringWrite_data();
  void killDuringWrite();
};

void TestWriteFaults::killDuringWrite_data() {
  QTest::addColumn<QString>("kind");
  for (const char* kind :
       {"settings", "counter", "revision", "saved", "archive", "copy", "pdf", "html", "jpeg"})
    QTest::newRow(kind) << QString(kind);
}

void TestWriteFaults::killDuringWrite() {
  QFETCH(QString, kind);
  testsupport::TempUserFolder user;
  user.install();
  const QString folder = user.userFolder();
  writeBytes(folder + "settingsuk.ini", "[jezyk]\r\nlang=pl\r\n" + padding("pad", "value 0"));
  writeBytes(folder + "statsb2015uk.ini",
             "[last]\r\npytanie=5\r\n[nauka]\r\npoprawne=100\r\n" + padding("pad", "x"));
  QStringList list;
  for (int n = 1; n <= 200; ++n)
    list << QString::number(n);
  writeBytes(folder + "repeat-b2015uk.txt", learning::serializeRevisionList(list));
  mocktest::TestSlots testSlots{};
  for (auto& slot : testSlots) {
    slot.questionNumber = 7;
    slot.givenLetters = "A";
  }
  QVERIFY(mocktest::writeSavedTest(folder + "source.rqt", "B", 40, "en", testSlots));
  writeBytes(folder + "copy.rqt", "older copy");

  std::mt19937 random(19);
  std::uniform_int_distribution<int> delay(0, 40);
  int counter = 100;
  int killed = 0;
  const int kills = killsPerKind();
  for (int round = 0; round < kills; ++round) {
    QProcess child;
    child.start(QStringLiteral(RQ_WRITEFAULT_CHILD), {kind, testsupport::builtProgramFolder()});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    while (!child.canReadLine() && child.state() == QProcess::Running)
      child.waitForReadyRead(5000);
    QVERIFY2(
        child.readLine().startsWith("ready"),
        qPrintable(QString("the writer stopped: %1").arg(QString(child.readAllStandardError()))));
    QThread::msleep(static_cast<unsigned long>(delay(random)));
    if (child.state() == QProcess::Running) {
      child.kill();  // SIGKILL: no chance to clean up
      ++killed;
    }
    child.waitForFinished(5000);
    const QString problem = wholeness(kind, folder, &counter);
    QVERIFY2(problem.isEmpty(),
             qPrintable(QString("after kill %1: %2").arg(round + 1).arg(problem)));
  }
  QCOMPARE(killed, kills);

  // The archive lists only whole tests, never a temporary file.
  for (const QString& name : archive::listArchive(platform::archiveFolder("B")))
    QVERIFY2(mocktest::isArchiveFileName(name), qPrintable(name));

  // What the kills left is ours and goes at the next start.
  const QStringList folders{folder, platform::archiveFolder("B"), folder + "export_files"};
  const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
  for (const QString& place : folders) {
    for (const QString& name : QDir(place).entryList(QDir::Files | QDir::Hidden)) {
      if (!platform::isTemporaryFileName(name))
        continue;
      QFile stray(place + "/" + name);
      QVERIFY(stray.open(QIODevice::ReadWrite));
      stray.setFileTime(hourAgo, QFileDevice::FileModificationTime);
    }
  }
  QVERIFY(platform::ensureUserFolder());
  for (const QString& place : folders.mid(0, 2)) {
    const QStringList left = QDir(place).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : left)
      QVERIFY2(!platform::isTemporaryFileName(name), qPrintable(place + name));
  }
}

QTEST_GUILESS_MAIN(TestWriteFaults)
#include "tst_writefaults.moc"
