#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>
#include <csignal>

#include "platform/userfolder.h"

namespace testsupport {

TempUserFolder::TempUserFolder() {
  hadPrevious_ = qEnvironmentVariableIsSet("APPDATA");
  previous_ = qgetenv("APPDATA");
  qputenv("APPDATA", dir_.path().toUtf8());
}

TempUserFolder::~TempUserFolder() {
  if (hadPrevious_) {
    qputenv("APPDATA", previous_);
  } else {
    qunsetenv("APPDATA");
  }
}

QString TempUserFolder::userFolder() const {
  return platform::userFolder();
}

void TempUserFolder::install() const {
  platform::ensureUserFolder();
}

QByteArray TempUserFolder::readFile(const QString& fileName) const {
  QFile file(userFolder() + fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TempUserFolder::writeFile(const QString& fileName, const QByteArray& content) const {
  const QString path = userFolder() + fileName;
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(content);
}

void TempFolder::write(const QString& name, const QByteArray& content) const {
  const QString path = dir_.filePath(name);
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(content);
}

QString builtProgramFolder() {
  return QStringLiteral(RQ_TEST_PROGRAM_DIR);
}

FileSizeLimit::FileSizeLimit(qint64 bytes) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
    return;
  previous_ = limit.rlim_cur;
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0) {
    limit.rlim_cur = static_cast<rlim_t>(previous_);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  std::signal(SIGXFSZ, previousHandler_ ? previousHandler_ : SIG_DFL);
}

}  // namespace testsupport
