#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// An INI file read and written like the classic profile functions: section and key
// names are case-insensitive, values are trimmed, a written key is replaced in place
// or appended to its section, a new section goes to the end, every other line keeps
// its place, and entries are written as key=value. Text is UTF-8 when written; reading
// also takes a byte-order mark or the Central European code page.
//
// What is read and written again reads the same: a NUL character makes the whole file
// invalid (it cannot be written back), a "[name" line without "]" is a malformed line
// and skipped, and a byte-order mark inside a value stays part of it.
class IniFile {
 public:
  // A larger file is no settings file of ours: it is reported as damaged, not read.
  static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

  IniFile();
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // Loads the file; a missing file is an empty one. Returns false, with errorString()
  // naming the file and the problem, when an existing file cannot be read or is damaged.
  bool load(const QString& path);
  // The same from bytes already read; name is what errorString() calls them.
  bool loadData(const QByteArray& bytes, const QString& name = QString());
  // Writes the whole file atomically (temporary file, then rename), so a crash or a full
  // disk never leaves half a file. Returns false, with errorString() naming the file and
  // the reason, when it cannot be written; the old file then stays as it was.
  bool save(const QString& path) const;
  QByteArray data() const;
  QString errorString() const;

  QString value(const QString& section, const QString& key,
                const QString& defaultValue = QString()) const;
  bool contains(const QString& section, const QString& key) const;
  // Line breaks in the value become blanks (a profile value is one line). Returns false,
  // and changes nothing, for a NUL character in section, key or value, or a section or
  // key that could not be read back (line breaks, "]" in a section, "=" in a key).
  bool setValue(const QString& section, const QString& key, const QString& value);

  QStringList sections() const;
  QStringList keys(const QString& section) const;

  // One-call helpers: open, access one value, close.
  static QString read(const QString& path, const QString& section, const QString& key,
                      const QString& defaultValue);
  // error, when given, receives errorString() on failure.
  static bool write(const QString& path, const QString& section, const QString& key,
                    const QString& value, QString* error = nullptr);

 private:
  struct Data;
  std::unique_ptr<Data> data_;
};

}  // namespace platform
