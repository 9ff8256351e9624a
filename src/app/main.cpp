#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>

#include <cstdio>

#include "app/commandline.h"
#include "app/tform1.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "platform/qtdialogs.h"
#include "platform/random.h"
#include "platform/userfolder.h"

namespace {

// The window and taskbar show the installed hicolor icons, which sit beside the program
// folder (in the build tree too); the logo they are drawn from stands in without them.
QIcon programIcon(const QString& programFolder) {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString file =
        QStringLiteral("%1/../icons/hicolor/%2x%2/apps/com.velmora.Roadquiz2015.png")
            .arg(programFolder)
            .arg(size);
    if (QFileInfo(file).isFile())
      icon.addFile(file, QSize(size, size));
  }
  return icon.isNull() ? QIcon(programFolder + QStringLiteral("/data/logo.png")) : icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Help, the version and mistakes in the arguments are answered before anything needs
  // a display.
  const app::CommandLine commandLine =
      app::parseCommandLine(app::argumentList(argc, argv), QDir::currentPath());
  std::fputs(qPrintable(commandLine.standardOutput), stdout);
  std::fputs(qPrintable(commandLine.standardError), stderr);
  if (commandLine.action == app::CommandLine::Action::Exit)
    return commandLine.exitCode;
  QString savedTestFile = commandLine.savedTestFile;
  if (const QString problem = app::savedTestFileProblem(savedTestFile); !problem.isEmpty()) {
    std::fputs(qPrintable(problem), stderr);
    savedTestFile.clear();
  }

  // The embedded web views cannot use their sandbox when the program runs as root.
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") && geteuid() == 0) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  // The embedded web views share their rendering context with the windows.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Roadquiz 2015"));
  QApplication::setApplicationVersion(QStringLiteral(RQ_VERSION));
  QApplication::setOrganizationName(QStringLiteral("Velmora"));
  // The desktop entry's name without ".desktop": it ties the window to its menu entry.
  QApplication::setDesktopFileName(QStringLiteral("com.velmora.Roadquiz2015"));

  platform::QtDialogs dialogs;
  const QString programFolder = platform::resolveProgramFolder(QApplication::applicationDirPath());
  if (programFolder.isEmpty()) {
    dialogs.error(QStringLiteral("Roadquiz 2015"),
                  platform::missingProgramFolderMessage(QApplication::applicationDirPath()));
    return 1;
  }
  QDir::setCurrent(programFolder);

  QApplication::setWindowIcon(programIcon(programFolder));

  platform::SystemClock clock;
  platform::Random random;
  shell::Services services;
  services.dialogs = &dialogs;
  services.clock = &clock;
  services.random = &random;
  services.savedTestFile = savedTestFile;
  services.installUserFolder = true;

  TForm1 mainWindow(services);
  dialogs.setParent(&mainWindow);
  mainWindow.FormCreate();
  // Without a window manager a maximise request is ignored, so take the screen's
  // working area first.
  if (const QScreen* screen = mainWindow.screen()) {
    mainWindow.setGeometry(screen->availableGeometry());
  }
  mainWindow.showMaximized();
  return QApplication::exec();
}
