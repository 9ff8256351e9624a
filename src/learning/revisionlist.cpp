#include "learning/revisionlist.h"

#include <QFile>

#include "bank/categories.h"
#include "bank/textdecode.h"
#include "platform/atomicfile.h"
#include "platform/userfolder.h"
#include "platform/userini.h"

namespace learning {

int questionNumberOf(const QString& entry, int questionCount) {
  bool ok = false;
  const int value = entry.trimmed().toInt(&ok, 10);
  return ok && value >= 1 && value <= questionCount ? value : 0;
}

QByteArray serializeRevisionList(const QStringList& entries) {
  QByteArray bytes;
  for (const QString& entry : entries)
    bytes += entry.toLatin1() + "\r\n";
  return bytes;
}

QStringList parseRevisionList(const QByteArray& bytes, int questionCount, int* skipped) {
  QStringList entries;
  int rejected = 0;
  for (const QString& line : bank::splitLines(bank::decodeText(bytes))) {
    const int number = questionNumberOf(line, questionCount);
    if (number > 0) {
      entries << QString::number(number);
    } else {
      ++rejected;
    }
  }
  if (skipped)
    *skipped = rejected;
  return entries;
}

bool readRevisionListFile(const QString& path, int questionCount, QStringList* entries,
                          int* skipped) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    entries->clear();
    if (skipped)
      *skipped = 0;
    return false;
  }
  *entries = parseRevisionList(file.readAll(), questionCount, skipped);
  return true;
}

bool writeRevisionListFile(const QString& path, const QStringList& entries, QString* error) {
  return platform::writeFileAtomically(path, serializeRevisionList(entries), error);
}

namespace {

int questionCountOf(const QString& categoryCode) {
  const bank::CategoryInfo* category = bank::categoryInfo(categoryCode);
  return category ? category->questionCount : 0;
}

}  // namespace

RevisionList::RevisionList(QObject* parent) : QObject(parent) {}

void RevisionList::load(const QString& categoryCode) {
  category_ = categoryCode;
  readRevisionListFile(filePath(), questionCountOf(categoryCode), &entries_);
  loaded_ = true;
  dirty_ = false;
  emit reset();
}

bool RevisionList::switchTo(const QString& categoryCode, QString* error) {
  const bool stored = store(error);
  load(categoryCode);
  return stored;
}

bool RevisionList::ensureLoadedFor(const QString& categoryCode, QString* error) {
  if (loaded_ && category_ == categoryCode)
    return true;
  return switchTo(categoryCode, error);
}

QString RevisionList::filePath() const {
  return platform::userFilePath(platform::revisionListFileName(category_));
}

bool RevisionList::store(QString* error) {
  if (!loaded_ || !dirty_)
    return true;
  QString reason;
  if (writeRevisionListFile(filePath(), entries_, &reason)) {
    dirty_ = false;
    return true;
  }
  if (error)
    *error = platform::UserIni::writeFailureMessage(filePath(), reason);
  return false;
}

int RevisionList::questionNumberAt(int index) const {
  return questionNumberOf(entries_.value(index), questionCountOf(category_));
}

void RevisionList::changed() {
  dirty_ = true;
  QString error;
  if (!store(&error))
    emit storeFailed(error);
}

void RevisionList::add(int number) {
  entries_.append(QString::number(number));
  emit entryAdded(count() - 1);
  changed();
}

void RevisionList::removeAt(int index) {
  if (index < 0 || index >= count())
    return;
  entries_.removeAt(index);
  emit entryRemoved(index);
  changed();
}

void RevisionList::clear() {
  replace(QStringList());
}

void RevisionList::replace(const QStringList& entries) {
  entries_ = entries;
  emit reset();
  changed();
}

bool RevisionList::collect(int number) {
  if (!collecting_ || revisionRun_)
    return false;
  add(number);
  return true;
}

}  // namespace learning
