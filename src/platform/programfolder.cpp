#include "platform/programfolder.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

QStringList candidateFolders(const QString& executableFolder) {
  QStringList candidates;
  const QString overridden = qEnvironmentVariable("ROADQUIZ_PROGRAM_DIR");
  if (!overridden.isEmpty())
    candidates << overridden;
  candidates << executableFolder + QStringLiteral("/../share/roadquiz2015") << executableFolder;
  return candidates;
}

}  // namespace

QString missingProgramFolderMessage(const QString& executableFolder) {
  QStringList folders;
  for (const QString& candidate : candidateFolders(executableFolder))
    folders << QDir::toNativeSeparators(QDir::cleanPath(QDir(candidate).absolutePath()));
  return QStringLiteral(
             "Please reinstall this software. Some files are missing.\n\n"
             "The text file lang.ini was not found in any of these folders:\n%1")
      .arg(folders.join(QLatin1Char('\n')));
}

QString resolveProgramFolder(const QString& executableFolder) {
  for (const QString& candidate : candidateFolders(executableFolder)) {
    if (QFileInfo(candidate + QStringLiteral("/lang.ini")).isFile()) {
      return QDir::cleanPath(QDir(candidate).absolutePath());
    }
  }
  return QString();
}

}  // namespace platform
