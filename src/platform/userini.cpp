#include "platform/userini.h"

#include <QDir>
#include <QFileInfo>

#include "platform/inifile.h"
#include "platform/userfolder.h"

namespace platform {

const QString& UserIni::missingFilesMessage() {
  static const QString text =
      QStringLiteral("Please reinstall this software. Some files are missing");
  return text;
}

QString UserIni::ReadUserIni(const QString& fileName, const QString& section, const QString& key,
                             const QString& defaultValue) const {
  return IniFile::read(userFilePath(fileName), section, key, defaultValue);
}

QString UserIni::writeFailureMessage(const QString& path, const QString& reason) {
  // Without the per-user folder the installation is incomplete; anything else (a full
  // disk, a damaged or write-protected file) is told as it is, naming the file.
  if (!QFileInfo(path).dir().exists())
    return missingFilesMessage();
  return reason;
}

bool UserIni::WriteUserIni(const QString& fileName, const QString& section, const QString& key,
                           const QString& value) {
  const QString path = userFilePath(fileName);
  QString reason;
  if (IniFile::write(path, section, key, value, &reason))
    return true;
  const QString message = writeFailureMessage(path, reason);
  if (message == missingFilesMessage()) {
    if (missingFolderReported_)
      return false;
    missingFolderReported_ = true;
  }
  dialogs_.error(QStringLiteral("Roadquiz 2015"), message);
  return false;
}

}  // namespace platform
