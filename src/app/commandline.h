#pragma once

#include <QString>
#include <QStringList>

namespace app {

struct CommandLine {
  // What the program does with its arguments: start the window, or print a text and
  // exit straight away with exitCode.
  enum class Action { Run, Exit };
  Action action = Action::Run;
  int exitCode = 0;
  QString standardOutput;  // help or version text
  QString standardError;   // a usage error, with a pointer to --help
  QString savedTestFile;   // absolute path, or empty; may name no existing file
};

// The arguments as the program received them, decoded the way QCoreApplication decodes
// them, for parsing before any application object exists.
QStringList argumentList(int argc, char* argv[]);

// Parses the arguments without printing or exiting, so it runs before the display is
// opened: --help and --version then work on a machine without one. Qt's own options
// (-platform, -style, ...) are accepted and left for QApplication to take. A relative
// saved-test path is made absolute against workingFolder, the folder the user started
// the program in, before the program changes its working directory.
CommandLine parseCommandLine(const QStringList& arguments, const QString& workingFolder);

// Why the saved test file named on the command line cannot be opened, as a line for
// standard error, or empty when it can be read.
QString savedTestFileProblem(const QString& path);

}  // namespace app
