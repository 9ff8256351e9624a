#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

std::atomic<unsigned> temporaryCounter{0};

QString nativeName(const QString& path) {
  return QDir::toNativeSeparators(path);
}

}  // namespace

QString cannotWriteMessage(const QString& path, const QString& reason) {
  return QStringLiteral("The file %1 could not be written: %2.").arg(nativeName(path), reason);
}

AtomicFile::AtomicFile(const QString& path) : path_(path) {
  // Writing through a symbolic link replaces the file it points to, not the link.
  const QFileInfo info(path);
  if (info.isSymLink() && !info.symLinkTarget().isEmpty())
    path_ = info.symLinkTarget();
}

AtomicFile::~AtomicFile() {
  discard();
}

bool AtomicFile::fail(const QString& reason) {
  if (!failed_)
    error_ = cannotWriteMessage(path_, reason);
  failed_ = true;
  discard();
  return false;
}

bool AtomicFile::open() {
  const QFileInfo target(path_);
  const QString folder = target.absolutePath();
  if (!QFileInfo(folder).isDir())
    return fail(QStringLiteral("the folder %1 does not exist").arg(nativeName(folder)));
  if (target.isDir())
    return fail(QStringLiteral("a folder of that name is in the way"));
  // A short name of our own, whatever the target is called: a target name near the
  // longest a file system allows still gets a temporary file, and a temporary left by a
  // crash is recognised as ours.
  const QString prefix = folder + QStringLiteral("/.rq-") +
                         QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = prefix + QString::number(temporaryCounter++) + QStringLiteral(".tmp");
    file_.setFileName(temporary_);
    if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      // The new file keeps the old one's permissions. Set by name, so that a refusal
      // (the file stays as created) is not taken for a failed write.
      if (target.exists())
        QFile::setPermissions(temporary_, QFile::permissions(path_));
      return true;
    }
    if (!QFile::exists(temporary_))
      break;  // not a name clash: the folder refuses new files
  }
  const QString reason = file_.errorString();
  temporary_.clear();
  return fail(reason);
}

bool AtomicFile::write(const QByteArray& bytes) {
  if (failed_ || !file_.isOpen())
    return false;
  if (file_.write(bytes) != bytes.size())
    return fail(file_.errorString());
  return true;
}

bool AtomicFile::commit() {
  if (failed_ || !file_.isOpen())
    return fail(QStringLiteral("it was not opened"));
  // Buffered data reaches the disk only here: a full disk shows up at this flush, and
  // then the target must stay as it was.
  if (file_.error() != QFileDevice::NoError || !file_.flush())
    return fail(file_.errorString());
  file_.close();
  if (file_.error() != QFileDevice::NoError)
    return fail(file_.errorString());
  if (std::rename(QFile::encodeName(temporary_).constData(),
                  QFile::encodeName(path_).constData()) != 0) {
    return fail(qt_error_string(errno));
  }
  temporary_.clear();
  return true;
}

void AtomicFile::discard() {
  if (file_.isOpen())
    file_.close();
  if (!temporary_.isEmpty()) {
    QFile::remove(temporary_);
    temporary_.clear();
  }
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  AtomicFile file(path);
  const bool written = file.open() && file.write(bytes) && file.commit();
  if (!written && error)
    *error = file.errorString();
  return written;
}

bool copyFileAtomically(const QString& source, const QString& target, QString* error) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    if (error) {
      *error = QStringLiteral("The file %1 could not be read: %2.")
                   .arg(nativeName(source), in.errorString());
    }
    return false;
  }
  AtomicFile out(target);
  bool copied = out.open();
  while (copied && !in.atEnd()) {
    const QByteArray chunk = in.read(1 << 16);
    if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
      if (error) {
        *error = QStringLiteral("The file %1 could not be read: %2.")
                     .arg(nativeName(source), in.errorString());
      }
      return false;
    }
    copied = out.write(chunk);
  }
  copied = copied && out.commit();
  if (!copied && error)
    *error = out.errorString();
  return copied;
}

bool isTemporaryFileName(const QString& fileName) {
  static const QRegularExpression ours(QStringLiteral("^\\.rq-\\d+-\\d+\\.tmp$"));
  // Those of the Qt save file the first versions used beside the files they wrote in the
  // per-user and archive folders: the name, a dot and six random letters or digits. An
  // ending of lower-case letters only could be a name a person chose ("….backup"), so it
  // is not taken for one.
  static const QRegularExpression saveFile(QStringLiteral(
      "^(settingsuk\\.ini|stats[a-d]2015uk\\.ini|repeat-[a-d]2015uk\\.txt|"
      "\\d{4}-\\d{2}-\\d{2}-h-\\d{2}--\\d{2}--\\d{2})\\.(?=[a-z]*[A-Z0-9])[A-Za-z0-9]{6}$"));
  return ours.match(fileName).hasMatch() || saveFile.match(fileName).hasMatch();
}

int removeStaleTemporaries(const QString& folder, int ageSeconds) {
  const QDir dir(folder);
  const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-ageSeconds);
  int removed = 0;
  const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& info : entries) {
    if (!isTemporaryFileName(info.fileName()) || info.lastModified().toUTC() > before)
      continue;
    if (QFile::remove(info.absoluteFilePath()))
      ++removed;
  }
  return removed;
}

}  // namespace platform
