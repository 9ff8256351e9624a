// What must survive a full disk, a crash during a write and hostile files: every writer
// keeps the old file whole and says which file failed, and every reader turns a bad file
// into a clear refusal.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "archive/archivelogic.h"
#include "bank/bankfile.h"
#include "learning/revisionlist.h"
#include "mocktest/testlogic.h"
#include "platform/atomicfile.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "platform/programfolder.h"
#include "platform/userfolder.h"
#include "platform/userini.h"
#include "reports/reportvariables.h"
#include "stats/statsfile.h"
#include "testsupport.h"

using platform::ScriptedDialogs;

namespace {

QByteArray fileContent(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// A saved test of category B whose values are long enough that rewriting it needs more
// than the limit below allows.
mocktest::TestSlots sampleSlots() {
  mocktest::TestSlots slots_{};
  for (int k = 0; k < mocktest::kSlotCount; ++k) {
    slots_[k].questionNumber = 10 + k;
    slots_[k].correctLetters = QStringLiteral("AB");
    slots_[k].givenLetters = k % 3 ? QStringLiteral("AB") : QStringLiteral("C");
  }
  return slots_;
}

QStringList otherFilesIn(const QString& folder, const QString& except) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  names.removeAll(except);
  return names;
}

// Bigger than what the limit lets a file reach: whatever is written must fail.
constexpr qint64 kLimit = 1024;
const QByteArray kPadding = QByteArray(3000, 'x');

}  // namespace

class TestReliability : public QObject {
  Q_OBJECT

 private slots:
  // A full disk: the old file stays whole, the write reports failure.
  void fullDiskKeepsTheOldFile_data();
  void fullDiskKeepsTheOldFile();
  void fullDiskNamesTheFile();
  void copyKeepsTheTargetOnFailure();
  void replacedFileKeepsItsPermissions();

  // Numbers from files.
  void pointsOutsideTheTestAreUnreadable_data();
  void pointsOutsideTheTestAreUnreadable();
  void countersSaturate_data();
  void countersSaturate();

  // Stray temporary files.
  void archiveListsOnlyArchiveNames();
  void staleTemporariesAreRemovedAtStart();

  // Saved tests.
  void savedTestChecks_data();
  void savedTestChecks();

  // The INI layer.
  void nulMakesTheFileInvalid();
  void nulIsNeverWritten();
  void unterminatedSectionIsAMalformedLine();
  void byteOrderMarkInsideIsKept();
  void saveLoadIsStable_data();
  void saveLoadIsStable();

  // Bank files.
  void picturesStayInTheDataFolder_data();
  void picturesStayInTheDataFolder();
  void oversizedRecordIsMalformed();

  // Messages and names.
  void missingLangIniIsNamed();
  void exportNameFitsAFileName_data();
  void exportNameFitsAFileName();
};

void TestReliability::fullDiskKeepsTheOldFile_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("settings") << "settings";
  QTest::newRow("counter") << "counter";
  QTest::newRow("remembered question") << "question";
  QTest::newRow("revision list") << "revision";
  QTest::newRow("revision list export") << "export";
  QTest::newRow("saved test") << "saved";
  QTest::newRow("archive entry") << "archive";
}

void TestReliability::fullDiskKeepsTheOldFile() {
  QFETCH(QString, kind);
  testsupport::TempUserFolder user;
  user.install();
  ScriptedDialogs dialogs;
  platform::UserIni ini(dialogs);
  QString path;
  QByteArray before;
  if (kind == "settings" || kind == "counter" || kind == "question") {
    const QString name = kind == "settings" ? "settingsuk.ini" : "statsb2015uk.ini";
    path = user.userFolder() + name;
    before = "[jezyk]\r\nlang=en\r\n[nauka]\r\npoprawne=7\r\n[last]\r\npytanie=3\r\n[pad]\r\np=" +
             kPadding + "\r\n";
  } else if (kind == "revision" || kind == "export") {
    path = kind == "revision" ? user.userFolder() + "repeat-b2015uk.txt"
                              : user.userFolder() + "mine.pwt";
    before = "12\r\n40\r\n";
  } else {
    path = kind == "saved" ? user.userFolder() + "mine.rqt"
                           : platform::archiveFolder("B") + "2015-01-27-h-14--05--09";
    before = "[plik]\r\nkategoria=B\r\npunktow=44\r\nnote=" + kPadding + "\r\n";
  }
  writeBytes(path, before);

  bool written = true;
  {
    testsupport::FileSizeLimit full(kLimit);
    QVERIFY(full.active());
    if (kind == "settings") {
      written = ini.WriteUserIni("settingsuk.ini", "jezyk", "lang", "pl");
    } else if (kind == "counter") {
      stats::StatisticsFile(ini, "B").addCorrectCheck();
      written = dialogs.count(ScriptedDialogs::Kind::Error) == 0;
    } else if (kind == "question") {
      stats::StatisticsFile(ini, "B").rememberQuestion(9);
      written = dialogs.count(ScriptedDialogs::Kind::Error) == 0;
    } else if (kind == "revision" || kind == "export") {
      QStringList entries;
      for (int n = 1; n <= 400; ++n)
        entries << QString::number(n);
      written = learning::writeRevisionListFile(path, entries);
    } else {
      written = mocktest::writeSavedTest(path, "B", 44, "en", sampleSlots());
    }
  }
  QVERIFY2(!written, "a write that could not be completed was reported as done");
  QCOMPARE(fileContent(path), before);
  // Nothing was left beside it.
  QCOMPARE(otherFilesIn(QFileInfo(path).path(), QFileInfo(path).fileName())
               .filter(QRegularExpression("^\\.|\\.[A-Za-z0-9]{6}$")),
           QStringList());
}

void TestReliability::fullDiskNamesTheFile() {
  testsupport::TempUserFolder user;
  user.install();
  const QString path = user.userFolder() + "statsb2015uk.ini";
  writeBytes(path, "[nauka]\r\npoprawne=7\r\n[pad]\r\np=" + kPadding + "\r\n");
  ScriptedDialogs dialogs;
  platform::UserIni ini(dialogs);
  {
    testsupport::FileSizeLimit full(kLimit);
    stats::StatisticsFile(ini, "B").addCorrectCheck();
  }
  QCOMPARE(dialogs.count(ScriptedDialogs::Kind::Error), 1);
  QVERIFY2(dialogs.last().text.contains(QDir::toNativeSeparators(path)),
           qPrintable(dialogs.last().text));
  // The user can go on: with room again the same write works.
  stats::StatisticsFile(ini, "B").addCorrectCheck();
  QCOMPARE(stats::StatisticsFile(ini, "B").counters().correctChecks, 8);
}

void TestReliability::copyKeepsTheTargetOnFailure() {
  testsupport::TempFolder folder;
  const QString source = folder.filePath("2015-01-27-h-14--05--09");
  const QString target = folder.filePath("copy.rqt");
  folder.write("2015-01-27-h-14--05--09", "[plik]\r\npunktow=44\r\nnote=" + kPadding + "\r\n");
  folder.write("copy.rqt", "older copy");
  QString error;
  {
    testsupport::FileSizeLimit full(kLimit);
    QVERIFY(!platform::copyFileAtomically(source, target, &error));
  }
  QCOMPARE(fileContent(target), QByteArray("older copy"));
  QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
  QVERIFY(!platform::copyFileAtomically(folder.filePath("missing"), target, &error));
  QCOMPARE(fileContent(target), QByteArray("older copy"));
  QVERIFY2(error.contains("missing"), qPrintable(error));
  // With room it replaces the target.
  QVERIFY(platform::copyFileAtomically(source, target, &error));
  QCOMPARE(fileContent(target), fileContent(source));
  QCOMPARE(otherFilesIn(folder.path(), "copy.rqt"), QStringList{"2015-01-27-h-14--05--09"});
}

void TestReliability::replacedFileKeepsItsPermissions() {
  testsupport::TempFolder folder;
  const QString path = folder.filePath("settingsuk.ini");
  folder.write("settingsuk.ini", "[jezyk]\r\nlang=en\r\n");
  const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
  QVERIFY(QFile::setPermissions(path, ownerOnly));
  QString error;
  QVERIFY2(platform::IniFile::write(path, "jezyk", "lang", "pl", &error), qPrintable(error));
  QCOMPARE(platform::IniFile::read(path, "jezyk", "lang", ""), QStringLiteral("pl"));
  QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
}

void TestReliability::pointsOutsideTheTestAreUnreadable_data() {
  QTest::addColumn<QString>("points");
  QTest::addColumn<bool>("readable");
  QTest::addColumn<int>("percent");
  QTest::newRow("largest int") << "2147483647" << false << 0;
  QTest::newRow("51") << "51" << false << 0;
  QTest::newRow("negative") << "-1" << false << 0;
  QTest::newRow("0") << "0" << true << 0;
  QTest::newRow("43") << "43" << true << 86;
  QTest::newRow("50") << "50" << true << 100;
}

void TestReliability::pointsOutsideTheTestAreUnreadable() {
  QFETCH(QString, points);
  QFETCH(bool, readable);
  QFETCH(int, percent);
  testsupport::TempFolder folder;
  folder.write("t", "[plik]\r\nkategoria=B\r\npunktow=" + points.toLatin1() + "\r\n");
  const archive::StoredTest stored = archive::readStoredTest(folder.filePath("t"));
  QCOMPARE(stored.readable, readable);
  if (readable)
    QCOMPARE(stored.percent, percent);
  mocktest::SavedTest saved;
  QString error;
  QCOMPARE(mocktest::readSavedTest(folder.filePath("t"), &saved, &error), readable);
  if (!readable)
    QVERIFY2(error.contains("punktow"), qPrintable(error));
}

void TestReliability::countersSaturate_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<int>("after");
  QTest::newRow("largest int stays") << "2147483647" << 2147483647;
  QTest::newRow("beyond int counts as the largest") << "99999999999" << 2147483647;
  QTest::newRow("ordinary") << "41" << 42;
  QTest::newRow("not a number counts as 0") << "many" << 1;
}

void TestReliability::countersSaturate() {
  QFETCH(QString, stored);
  QFETCH(int, after);
  testsupport::TempUserFolder user;
  user.install();
  user.writeFile("statsc2015uk.ini", "[egzamin]\r\nzdane=" + stored.toLatin1() + "\r\n");
  ScriptedDialogs dialogs;
  platform::UserIni ini(dialogs);
  stats::StatisticsFile file(ini, "C");
  file.recordTestFinish(50);
  QCOMPARE(file.counters().passedTests, after);
  QCOMPARE(dialogs.shown().size(), 0);
}

void TestReliability::archiveListsOnlyArchiveNames() {
  testsupport::TempFolder folder;
  for (const char* name :
       {"2026-01-01-h-00--05--19", "2026-01-01-h-00--05--19.YucTHy", ".rq-4242-0.tmp", "notes.txt",
        "2015-01-27-h-14--05--09.rqt", "2015-01-27-h-14--05--09", "2015-1-27-h-14--05--09"}) {
    folder.write(name, "[plik]\r\npunktow=44\r\n");
  }
  QCOMPARE(archive::listArchive(folder.path()),
           (QStringList{"2015-01-27-h-14--05--09", "2026-01-01-h-00--05--19"}));
}

void TestReliability::staleTemporariesAreRemovedAtStart() {
  testsupport::TempUserFolder user;
  user.install();
  const QString archive = platform::archiveFolder("B");
  const QStringList stale{user.userFolder() + "settingsuk.ini.aB3xYz",
                          user.userFolder() + ".rq-4242-7.tmp",
                          archive + "2026-01-01-h-00--05--19.YucTHy", archive + ".rq-17-0.tmp"};
  const QStringList kept{user.userFolder() + "settingsuk.ini",
                         user.userFolder() + "notes.aB3xYz.txt",
                         archive + "2026-01-01-h-00--05--19", archive + "mine.rqt",
                         archive + "2026-01-01-h-00--05--19.backup"};
  const QString fresh = archive + ".rq-99-1.tmp";  // perhaps a write in progress elsewhere
  for (const QString& path : stale + kept + QStringList{fresh}) {
    writeBytes(path, "x");
  }
  const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
  for (const QString& path : stale + kept) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
  }
  QVERIFY(platform::ensureUserFolder());
  for (const QString& path : stale)
    QVERIFY2(!QFile::exists(path), qPrintable(path));
  for (const QString& path : kept + QStringList{fresh})
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

void TestReliability::savedTestChecks_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("readable");
  QTest::addColumn<QString>("problem");  // part of the message
  const QByteArray head = "[plik]\r\nkategoria=B\r\npunktow=40\r\n";
  QTest::newRow("script as language") << head + "lang=zz<script>\r\n" << false << "language";
  QTest::newRow("upper-case language") << head + "lang=PL\r\n" << false << "language";
  QTest::newRow("Polish") << head + "lang=pl\r\n" << true << "";
  QTest::newRow("no language is English") << head << true << "";
  QTest::newRow("NUL inside") << QByteArray("[plik]\r\nkategoria=B\0C\r\npunktow=40\r\n", 36)
                              << false << "NUL";
  QTest::newRow("markup category is quoted short")
      << "[plik]\r\nkategoria=<h1 style='color:red'>" + QByteArray(2000, 'X') +
             "</h1>\r\npunktow=40\r\n"
      << false << "category";
}

void TestReliability::savedTestChecks() {
  QFETCH(QByteArray, content);
  QFETCH(bool, readable);
  QFETCH(QString, problem);
  testsupport::TempFolder folder;
  folder.write("t.rqt", content);
  mocktest::SavedTest saved;
  QString error;
  QCOMPARE(mocktest::readSavedTest(folder.filePath("t.rqt"), &saved, &error), readable);
  if (readable) {
    QVERIFY(mocktest::isSavedTestLanguage(saved.language));
    return;
  }
  QVERIFY2(error.contains(problem), qPrintable(error));
  QVERIFY2(error.size() < 300, "a message quotes a short part of a value, never all of it");
}

void TestReliability::nulMakesTheFileInvalid() {
  testsupport::TempFolder folder;
  const QByteArray content("[a]\r\nx=1\0\r\ny=2\r\n", 17);
  folder.write("f.ini", content);
  platform::IniFile ini;
  QVERIFY(!ini.load(folder.filePath("f.ini")));
  QVERIFY2(ini.errorString().contains("NUL"), qPrintable(ini.errorString()));
  QVERIFY2(ini.errorString().contains(QDir::toNativeSeparators(folder.filePath("f.ini"))),
           qPrintable(ini.errorString()));
  // Not written over either: what it holds stays for the user to repair.
  QVERIFY(!platform::IniFile::write(folder.filePath("f.ini"), "a", "z", "3"));
  QCOMPARE(fileContent(folder.filePath("f.ini")), content);
}

void TestReliability::nulIsNeverWritten() {
  testsupport::TempFolder folder;
  const QString path = folder.filePath("f.ini");
  folder.write("f.ini", "[a]\r\nx=old\r\n");
  QVERIFY(!platform::IniFile::write(path, "a", "x", QString("ab") + QChar(0) + "cd"));
  QCOMPARE(platform::IniFile::read(path, "a", "x", ""), QStringLiteral("old"));
}

void TestReliability::unterminatedSectionIsAMalformedLine() {
  testsupport::TempFolder folder;
  const QString path = folder.filePath("f.ini");
  folder.write("f.ini", "[a]\r\nx=1\r\n[broken\r\ny=2\r\n[b]\r\nz=3\r\n");
  platform::IniFile ini;
  QVERIFY(ini.load(path));
  QCOMPARE(ini.sections(), (QStringList{"a", "b"}));
  QCOMPARE(ini.value("b", "z"), QStringLiteral("3"));
  QVERIFY(platform::IniFile::write(path, "b", "z", "4"));
  const QByteArray written = fileContent(path);
  QVERIFY2(!written.contains("[broken"), written.constData());
  platform::IniFile again;
  QVERIFY(again.load(path));
  QCOMPARE(again.sections(), (QStringList{"a", "b"}));
  QCOMPARE(again.value("b", "z"), QStringLiteral("4"));
}

void TestReliability::byteOrderMarkInsideIsKept() {
  testsupport::TempFolder folder;
  const QString path = folder.filePath("f.ini");
  folder.write("f.ini", "\xEF\xBB\xBF[s]\r\nk=\xEF\xBB\xBFv\r\n\xEF\xBB\xBFmark=1\r\n");
  platform::IniFile ini;
  QVERIFY(ini.load(path));
  // The first one is the file's signature; the others are part of what they stand in.
  QCOMPARE(ini.value("s", "k"), QString(QChar(0xFEFF)) + "v");
  QCOMPARE(ini.keys("s"), (QStringList{"k", QString(QChar(0xFEFF)) + "mark"}));
  QCOMPARE(ini.value("s", ini.keys("s").at(1)), QStringLiteral("1"));
}

void TestReliability::saveLoadIsStable_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("byte-order mark in a value") << QByteArray("[s]\nk=\xEF\xBB\xBFv\n");
  QTest::newRow("unterminated section") << QByteArray("[a]\nx=1\n[open\ny=2\n");
  QTest::newRow("byte-order mark opening a key before any section")
      << QByteArray("    \xEF\xBB\xBF 4=x\n[a]\nk=1\n");
  QTest::newRow("vertical tab before a key") << QByteArray("[a]\n\x0bkey=1\n");
  QTest::newRow("Windows-1250 text")
      << QByteArray("[zapamietaj]\nnazwisko=\xA3ukasz \xBF\xF3\xB3w\n");
  QTest::newRow("UTF-16") << QByteArray("\xFF\xFE[\0s\0]\0\n\0k\0=\0\x7C\x01\n\0", 18);
}

void TestReliability::saveLoadIsStable() {
  QFETCH(QByteArray, content);
  platform::IniFile first;
  QVERIFY(first.loadData(content));
  QVERIFY(!first.sections().isEmpty());
  // Every value written anew, as the program does, then read back.
  platform::IniFile rebuilt;
  for (const QString& section : first.sections()) {
    for (const QString& key : first.keys(section))
      QVERIFY(rebuilt.setValue(section, key, first.value(section, key)));
  }
  platform::IniFile again;
  QVERIFY(again.loadData(rebuilt.data()));
  for (const QString& section : first.sections()) {
    QCOMPARE(again.keys(section), first.keys(section));
    for (const QString& key : first.keys(section))
      QCOMPARE(again.value(section, key), first.value(section, key));
  }
}

void TestReliability::picturesStayInTheDataFolder_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<bool>("found");
  QTest::newRow("in the category folder") << "q7.jpg" << true;
  QTest::newRow("a placeholder in data") << "../empty.jpg" << true;
  QTest::newRow("up to the program folder") << "../../../lang.ini" << false;
  QTest::newRow("out of the program folder") << "../../../../outside.jpg" << false;
  QTest::newRow("far out") << "../../../../../../../../../../etc/hostname" << false;
}

void TestReliability::picturesStayInTheDataFolder() {
  QFETCH(QString, field);
  QFETCH(bool, found);
  testsupport::TempFolder base;
  base.write("program/data/obruk/imgsb/q7.jpg", "x");
  base.write("program/data/obruk/empty.jpg", "x");
  base.write("program/lang.ini", "x");
  base.write("outside.jpg", "x");
  const QString root = base.filePath("program");
  const bank::CategoryInfo& b = *bank::categoryInfo("B");
  const QString placeholder = bank::noPicturePlaceholderPath(root);
  const QString question = bank::questionPicturePath(root, b, field);
  if (found) {
    QCOMPARE(QFileInfo(question).canonicalFilePath(),
             QFileInfo(root + "/data/obruk/imgsb/" + field).canonicalFilePath());
  } else {
    QCOMPARE(question, placeholder);
  }
  // Answer pictures get the category's extension added.
  QString answerField = field;
  answerField.chop(4);
  QCOMPARE(bank::answerPicturePath(root, b, answerField).isEmpty(), !found);

  // A test slot's picture, which the report loads, obeys the same rule.
  QString line = "\"Q\",\"a\",\"b\",\"c\",\"d\",,,\"n\"," + field + ",A";
  QString bank;
  for (int n = 0; n <= 960; ++n)
    bank += (n == 0 ? QString("header") : line) + "\r\n";
  base.write("program/05xbeu.dll", bank.toUtf8());
  mocktest::TestSlots testSlots{};
  for (int k = 0; k < mocktest::kSlotCount; ++k)
    testSlots[k].questionNumber = k + 1;
  bank::BankError error;
  QVERIFY(mocktest::loadSlotRecords(root + "/05xbeu.dll", root, "B", testSlots, &error));
  const QString slotPicture = testSlots[0].picturePath;
  QCOMPARE(QFileInfo(slotPicture).isFile(), found);
  if (!slotPicture.isEmpty())
    QVERIFY2(QDir::cleanPath(slotPicture).startsWith(root + "/data/"), qPrintable(slotPicture));
}

void TestReliability::oversizedRecordIsMalformed() {
  testsupport::TempFolder folder;
  QByteArray bank = "header\r\n";
  bank += "\"" + QByteArray(2 * 1024 * 1024, 'w') + "\",a,b,c,d,,,n,,A\r\n";
  bank += "\"Q\",a,b,c,d,,,n,,B\r\n";
  folder.write("bank.dll", bank);
  bank::QuestionRecord record;
  bank::BankError error;
  QVERIFY(!bank::readQuestion(folder.filePath("bank.dll"), 1, &record, &error));
  QCOMPARE(error.line, 1);
  QVERIFY2(error.message().contains("long"), qPrintable(error.message()));
  // The rest of the file is still usable.
  QVERIFY(bank::readQuestion(folder.filePath("bank.dll"), 2, &record, &error));
  QCOMPARE(record.correctLetters(), QStringLiteral("B"));
}

void TestReliability::missingLangIniIsNamed() {
  testsupport::TempFolder folder;
  qunsetenv("ROADQUIZ_PROGRAM_DIR");
  QCOMPARE(platform::resolveProgramFolder(folder.filePath("bin")), QString());
  const QString message = platform::missingProgramFolderMessage(folder.filePath("bin"));
  QVERIFY2(message.contains("lang.ini"), qPrintable(message));
  QVERIFY2(message.contains(QDir::toNativeSeparators(folder.filePath("share/roadquiz2015"))),
           qPrintable(message));
  QVERIFY2(message.contains(QDir::toNativeSeparators(folder.filePath("bin"))), qPrintable(message));
}

void TestReliability::exportNameFitsAFileName_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("short") << "Anna.Nowak";
  QTest::newRow("long") << QString(300, 'n');
  QTest::newRow("long Polish") << QString(200, QChar(0x017C));  // two bytes each
  QTest::newRow("long emoji") << QString::fromUtf8("\xF0\x9F\x9A\x97").repeated(80);  // four
}

void TestReliability::exportNameFitsAFileName() {
  QFETCH(QString, name);
  const QString stamp = "27.01.2015-h-14.05.09";
  const QString proposed = reports::reportExportName(name, stamp);
  QVERIFY(proposed.startsWith("Report-"));
  QVERIFY(proposed.endsWith("-" + stamp));
  QVERIFY(proposed.toUtf8().size() <= reports::kMaxExportNameBytes);
  // Every file an export makes of it is a valid name: the HTML pictures folder, page 26.
  QVERIFY((proposed + "_files").toUtf8().size() <= 255);
  QVERIFY((proposed + "_26.jpg").toUtf8().size() <= 255);
  QCOMPARE(QString::fromUtf8(proposed.toUtf8()), proposed);  // no character cut in half
  if (name.toUtf8().size() < 150)
    QCOMPARE(proposed, "Report-" + name + "-" + stamp);
  testsupport::TempFolder folder;
  QVERIFY(platform::writeFileAtomically(folder.filePath(proposed + ".html"), "x"));
}

QTEST_GUILESS_MAIN(TestReliability)
#include "tst_reliability.moc"
