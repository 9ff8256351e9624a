#pragma once

#include <QString>

#include "platform/dialogs.h"

namespace platform {

// The only access to per-user INI values: every call opens the file in the per-user
// folder, reads or writes one value and closes it again, so nothing goes stale.
class UserIni {
 public:
  explicit UserIni(Dialogs& dialogs) : dialogs_(dialogs) {}

  // A missing file, section or key gives the default.
  QString ReadUserIni(const QString& fileName, const QString& section, const QString& key,
                      const QString& defaultValue) const;
  // On failure tells the user and returns false; the caller goes on and the file stays as
  // it was. A missing per-user folder asks to reinstall; any other failure names the file
  // and the reason (a full disk, a damaged or write-protected file).
  bool WriteUserIni(const QString& fileName, const QString& section, const QString& key,
                    const QString& value);

  // The missing per-user folder is told once a run: every later write would fail for
  // the same reason, and the user can do nothing about it before the next start.
  void setMissingFolderReported() { missingFolderReported_ = true; }

  static const QString& missingFilesMessage();
  // What the user is told when writing path failed for reason (from IniFile).
  static QString writeFailureMessage(const QString& path, const QString& reason);

 private:
  Dialogs& dialogs_;
  bool missingFolderReported_ = false;
};

}  // namespace platform
