#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "app/commandline.h"
#include "testsupport.h"

using app::CommandLine;

Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void parse_data();
  void parse();
  void savedTestFileProblem_data();
  void savedTestFileProblem();
};

void TestCommandLine::parse_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<CommandLine::Action>("action");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("savedTestFile");
  QTest::addColumn<QString>("output");  // expected in standard output
  QTest::addColumn<QString>("error");   // expected in standard error

  const auto run = CommandLine::Action::Run;
  const auto exit = CommandLine::Action::Exit;
  const QString version = QStringLiteral("roadquiz2015 (Roadquiz 2015) " RQ_VERSION "\n");
  QTest::newRow("nothing") << QStringList{"roadquiz2015"} << run << 0 << QString() << QString()
                           << QString();
  QTest::newRow("file after Qt's options")
      << QStringList{"roadquiz2015", "-platform", "offscreen", "-style=fusion", "t.rqt"} << run << 0
      << "/home/learner/t.rqt" << QString() << QString();
  QTest::newRow("Qt's option with two dashes")
      << QStringList{"roadquiz2015", "--platform", "offscreen"} << run << 0 << QString()
      << QString() << QString();
  QTest::newRow("Qt's flag takes no value")
      << QStringList{"roadquiz2015", "-reverse", "t.rqt"} << run << 0 << "/home/learner/t.rqt"
      << QString() << QString();
  QTest::newRow("a file that looks like an option, after --")
      << QStringList{"roadquiz2015", "--", "-x.rqt"} << run << 0 << "/home/learner/-x.rqt"
      << QString() << QString();
  QTest::newRow("-h") << QStringList{"roadquiz2015", "-h"} << exit << 0 << QString()
                      << "Usage: roadquiz2015 [options] [test-file]" << QString();
  QTest::newRow("--help") << QStringList{"/usr/bin/roadquiz2015", "--help"} << exit << 0
                          << QString() << "Usage: roadquiz2015 [options] [test-file]" << QString();
  QTest::newRow("-?") << QStringList{"roadquiz2015", "-?"} << exit << 0 << QString() << "--version"
                      << QString();
  QTest::newRow("help before a file is opened") << QStringList{"roadquiz2015", "t.rqt", "--help"}
                                                << exit << 0 << QString() << "Usage: " << QString();
  QTest::newRow("-v") << QStringList{"roadquiz2015", "-v"} << exit << 0 << QString() << version
                      << QString();
  QTest::newRow("--version") << QStringList{"roadquiz2015", "--version"} << exit << 0 << QString()
                             << version << QString();
  QTest::newRow("unknown option")
      << QStringList{"roadquiz2015", "--colour"} << exit << 2 << QString() << QString()
      << "roadquiz2015: Unknown option 'colour'.\nTry 'roadquiz2015 --help'";
  QTest::newRow("unknown single-dash word is not -a -b -c")
      << QStringList{"roadquiz2015", "-abc"} << exit << 2 << QString() << QString()
      << "Unknown option 'abc'.";
  QTest::newRow("Qt's option without its value")
      << QStringList{"roadquiz2015", "-platform"} << exit << 2 << QString() << QString()
      << "Missing value after '-platform'.";
  QTest::newRow("two files") << QStringList{"roadquiz2015", "a.rqt", "b.rqt"} << exit << 2
                             << QString() << QString()
                             << "only one saved test file can be opened, 2 were given.";
}

void TestCommandLine::parse() {
  QFETCH(QStringList, arguments);
  QFETCH(CommandLine::Action, action);
  QFETCH(int, exitCode);
  QFETCH(QString, savedTestFile);
  QFETCH(QString, output);
  QFETCH(QString, error);
  const CommandLine result = app::parseCommandLine(arguments, QStringLiteral("/home/learner"));
  QCOMPARE(result.action, action);
  QCOMPARE(result.exitCode, exitCode);
  QCOMPARE(result.savedTestFile, savedTestFile);
  // Each text goes to its own stream, and nothing else is printed.
  if (output.isEmpty())
    QCOMPARE(result.standardOutput, QString());
  else
    QVERIFY2(result.standardOutput.contains(output), qPrintable(result.standardOutput));
  if (error.isEmpty())
    QCOMPARE(result.standardError, QString());
  else
    QVERIFY2(result.standardError.contains(error), qPrintable(result.standardError));
}

void TestCommandLine::savedTestFileProblem_data() {
  QTest::addColumn<QString>("name");     // inside a temporary folder; empty: no file named
  QTest::addColumn<QString>("problem");  // expected in the report; empty: none
  QTest::newRow("none named") << QString() << QString();
  QTest::newRow("readable") << "mine.rqt" << QString();
  QTest::newRow("missing") << "gone.rqt"
                           << "gone.rqt: it does not exist; starting without it.";
  QTest::newRow("a folder") << "folder.rqt"
                            << "folder.rqt: it is not a file";
  QTest::newRow("unreadable") << "locked.rqt"
                              << "locked.rqt: ";
}

void TestCommandLine::savedTestFileProblem() {
  QFETCH(QString, name);
  QFETCH(QString, problem);
  testsupport::TempFolder folder;
  folder.write(QStringLiteral("mine.rqt"), "[plik]\nkategoria=B\n");
  folder.write(QStringLiteral("locked.rqt"), "[plik]\nkategoria=B\n");
  QFile::setPermissions(folder.filePath(QStringLiteral("locked.rqt")), QFileDevice::WriteOwner);
  QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.rqt")));
  if (name == QLatin1String("locked.rqt") && geteuid() == 0)
    QSKIP("root reads a file whatever its permissions");
  const QString report =
      app::savedTestFileProblem(name.isEmpty() ? QString() : folder.filePath(name));
  if (problem.isEmpty()) {
    QCOMPARE(report, QString());
  } else {
    QVERIFY2(report.startsWith(QStringLiteral("roadquiz2015: cannot open the test file ")),
             qPrintable(report));
    QVERIFY2(report.contains(problem), qPrintable(report));
    QVERIFY(report.endsWith(QLatin1Char('\n')));
  }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
