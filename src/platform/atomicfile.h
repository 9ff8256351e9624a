#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace platform {

// Replaces a file as a whole or not at all. The content goes to a temporary file in the
// same folder; only when every byte reached it does a rename put it in place of the
// target. A crash, a full disk or a refused write therefore leaves the old file whole and
// at worst a temporary file, which removeStaleTemporaries() clears at the next start.
//
// Writers that need a device (PDF, pictures) write to device() and then call commit();
// whatever is not committed is discarded when the object goes.
class AtomicFile {
 public:
  explicit AtomicFile(const QString& path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file. False, with errorString() set, when the folder is missing
  // or not writable.
  bool open();
  QIODevice* device() { return &file_; }
  bool write(const QByteArray& bytes);
  // Checks that every write succeeded, closes the temporary and renames it over the
  // target. False, with the temporary removed and the target untouched, otherwise.
  bool commit();
  // Drops the temporary; the target stays as it was.
  void discard();

  QString path() const { return path_; }
  QString temporaryPath() const { return temporary_; }
  // "The file … could not be written: <reason>", naming the target.
  QString errorString() const { return error_; }

 private:
  bool fail(const QString& reason);

  QString path_;
  QString temporary_;
  QFile file_;
  QString error_;
  bool failed_ = false;
};

// Writes bytes to path through AtomicFile. On failure error says which file and why.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Copies source to target through AtomicFile, so a failed copy never costs the target.
bool copyFileAtomically(const QString& source, const QString& target, QString* error = nullptr);

// Whether a file name is one of our temporary files (or one that the Qt save file of an
// earlier version left beside a known per-user file).
bool isTemporaryFileName(const QString& fileName);

// Removes our temporary files in folder that are older than ageSeconds: what a crash
// during a write left behind. Younger ones may belong to a write still in progress in
// another copy of the program. Returns how many were removed.
int removeStaleTemporaries(const QString& folder, int ageSeconds = 60);

// The message of a write that failed: "The file … could not be written: <reason>."
QString cannotWriteMessage(const QString& path, const QString& reason);

}  // namespace platform
