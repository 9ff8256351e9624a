#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace learning {

// The entry as a question number of a category with questionCount questions, or 0
// when it is none (not a whole number, or outside 1..questionCount).
int questionNumberOf(const QString& entry, int questionCount);

// The list file format: one entry a line, every line ended by CR LF.
QByteArray serializeRevisionList(const QStringList& entries);

// Reads list lines; keeps only question numbers of the category and counts the rest.
QStringList parseRevisionList(const QByteArray& bytes, int questionCount, int* skipped = nullptr);

// Reads a list file; a missing file gives an empty list and false.
bool readRevisionListFile(const QString& path, int questionCount, QStringList* entries,
                          int* skipped = nullptr);
// Writes a list file atomically: on failure (missing folder, full disk) the file stays as
// it was, false is returned and error names the file and the reason.
bool writeRevisionListFile(const QString& path, const QStringList& entries,
                           QString* error = nullptr);

// The revision list of the current category: the question numbers answered wrongly,
// in the order they were collected, duplicates allowed. The learning page shows it,
// learning checks and finished tests feed it. Every change is stored at once, so a
// crash loses nothing. It also holds whether wrong answers are collected and whether a
// revision run works through the list.
class RevisionList : public QObject {
  Q_OBJECT

 public:
  explicit RevisionList(QObject* parent = nullptr);

  // Makes the list that of a category, read from its file in the per-user folder; a
  // missing file gives an empty list.
  void load(const QString& categoryCode);
  bool isLoaded() const { return loaded_; }
  // Stores the list loaded so far and loads that of the category.
  bool switchTo(const QString& categoryCode, QString* error = nullptr);
  // Loads the category's list unless it is the one loaded already.
  bool ensureLoadedFor(const QString& categoryCode, QString* error = nullptr);
  QString category() const { return category_; }
  // The file of the category the list was loaded for.
  QString filePath() const;
  // Writes the list to its file when it changed since it was last written (also when it
  // became empty, so deleted entries do not come back); a list never loaded is never
  // written over the stored one. False when the file cannot be written, with error
  // telling the user which file and why.
  bool store(QString* error = nullptr);

  const QStringList& entries() const { return entries_; }
  int count() const { return static_cast<int>(entries_.size()); }
  QString entry(int index) const { return entries_.value(index); }
  // The question number of an entry, 0 for a bad index.
  int questionNumberAt(int index) const;

  void add(int number);
  void removeAt(int index);
  void clear();
  // The list as a whole, for example from an import.
  void replace(const QStringList& entries);

  bool collecting() const { return collecting_; }
  void setCollecting(bool on) { collecting_ = on; }
  bool revisionRun() const { return revisionRun_; }
  void setRevisionRun(bool on) { revisionRun_ = on; }
  // A wrongly answered question joins the list while wrong answers are collected and
  // no revision run is on; true when it was added.
  bool collect(int number);

 signals:
  // The entries were replaced as a whole (load, import, clean).
  void reset();
  void entryAdded(int index);
  void entryRemoved(int index);
  // A change could not be stored; the message names the file. The list keeps the change
  // and tries again at the next one.
  void storeFailed(const QString& message);

 private:
  QString category_;
  bool loaded_ = false;
  bool dirty_ = false;  // changed since it was last written
  QStringList entries_;
  bool collecting_ = true;
  bool revisionRun_ = false;

  void changed();
};

}  // namespace learning
