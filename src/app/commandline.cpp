#include "app/commandline.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {

namespace {

const char* const kCommandName = "roadquiz2015";

// The options QGuiApplication and QApplication take out of the arguments themselves. They
// are known to the parser only so that it does not call them unknown; Qt acts on them.
const char* const kQtOptionsWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "geometry",
                                           "qwindowtitle",
                                           "title",
                                           "qwindowicon",
                                           "icon",
                                           "session",
                                           "display",
                                           "name",
                                           "style",
                                           "stylesheet",
                                           "qmljsdebugger"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                "dograb",  "sync",        "testability"};

QString helpText(const QString& command) {
  return QStringLiteral(
             "Usage: %1 [options] [test-file]\n"
             "Roadquiz 2015: practice for the multiple-choice part of the UK driving theory "
             "test.\n"
             "\n"
             "Options:\n"
             "  -h, --help     Show this help and exit.\n"
             "  -v, --version  Show the version and exit.\n"
             "\n"
             "Arguments:\n"
             "  test-file      A saved test (.rqt) to open, finished and scored. A file that\n"
             "                 cannot be read is reported and the program starts as usual.\n"
             "\n"
             "Qt's own options, such as -platform or -style, are also accepted.\n")
      .arg(command);
}

CommandLine exitWith(int exitCode, const QString& output, const QString& error) {
  CommandLine result;
  result.action = CommandLine::Action::Exit;
  result.exitCode = exitCode;
  result.standardOutput = output;
  result.standardError = error;
  return result;
}

// A mistake in the arguments: exit status 2, as command-line programs report misuse.
CommandLine usageError(const QString& command, const QString& problem) {
  return exitWith(
      2, QString(),
      QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(command, problem));
}

}  // namespace

QStringList argumentList(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

CommandLine parseCommandLine(const QStringList& arguments, const QString& workingFolder) {
  const QString command = arguments.isEmpty() || arguments.first().isEmpty()
                              ? QString::fromLatin1(kCommandName)
                              : QFileInfo(arguments.first()).fileName();
  QCommandLineParser parser;
  // Qt's options are single-dash words (-platform), so "-abc" must not mean -a -b -c.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help", "?"});
  const QCommandLineOption version(QStringList{"v", "version"});
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  if (!parser.parse(arguments))
    return usageError(command, parser.errorText());
  if (parser.isSet(help))
    return exitWith(0, helpText(command), QString());
  if (parser.isSet(version)) {
    return exitWith(
        0, QStringLiteral("%1 (Roadquiz 2015) %2\n").arg(command, QStringLiteral(RQ_VERSION)),
        QString());
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1) {
    return usageError(command,
                      QStringLiteral("only one saved test file can be opened, %1 were given.")
                          .arg(positional.size()));
  }
  CommandLine result;
  if (!positional.isEmpty() && !positional.first().isEmpty()) {
    result.savedTestFile =
        QDir::cleanPath(QDir(workingFolder).absoluteFilePath(positional.first()));
  }
  return result;
}

QString savedTestFileProblem(const QString& path) {
  if (path.isEmpty())
    return QString();
  const QFileInfo info(path);
  QString problem;
  if (!info.exists()) {
    problem = QStringLiteral("it does not exist");
  } else if (!info.isFile()) {
    problem = QStringLiteral("it is not a file");
  } else {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
      return QString();
    problem = file.errorString();
  }
  return QStringLiteral("%1: cannot open the test file %2: %3; starting without it.\n")
      .arg(QString::fromLatin1(kCommandName), QDir::toNativeSeparators(path), problem);
}

}  // namespace app
