#include "platform/inifile.h"

#include <SimpleIni.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "bank/textdecode.h"
#include "platform/atomicfile.h"

namespace platform {

struct IniFile::Data {
  // Every entry of a key is kept, so that the first one can win, as with the profile
  // functions; a written key replaces them all.
  CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/true, /*multiLine=*/false};
  mutable QString error;
};

namespace {

// Stored names and values are UTF-8 of our own making; a byte-order mark at their start
// is text like any other, not a signature to drop.
QString fromStored(const char* text) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(text));
}

bool isLineBreak(QChar c) {
  return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Names lose blanks and tabs around them when a file is read, nothing else: a name is
// trimmed the same way when it is written, so it reads back as it was.
QString trimmedName(const QString& name) {
  int first = 0;
  int last = name.size();
  auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
  while (first < last && blank(name.at(first)))
    ++first;
  while (last > first && blank(name.at(last - 1)))
    --last;
  return name.mid(first, last - first);
}

// The library takes a "[name" line without "]" as the start of a section whose name runs
// on over the following lines. The profile functions skip such a line as malformed, and
// so do we: it is left out before the text is parsed.
QString withoutUnterminatedSections(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  const int length = text.size();
  int start = 0;
  while (start < length) {
    int end = start;
    while (end < length && !isLineBreak(text.at(end)))
      ++end;
    const QStringView line = QStringView(text).mid(start, end - start);
    int first = 0;
    while (first < line.size() &&
           (line.at(first) == QLatin1Char(' ') || line.at(first) == QLatin1Char('\t')))
      ++first;
    const bool unterminated = first < line.size() && line.at(first) == QLatin1Char('[') &&
                              !line.contains(QLatin1Char(']'));
    if (!unterminated)
      kept += line;
    kept += QLatin1Char('\n');
    if (end + 1 < length && text.at(end) == QLatin1Char('\r') &&
        text.at(end + 1) == QLatin1Char('\n'))
      ++end;
    start = end + 1;
  }
  return kept;
}

// Whether the bytes can go to the library as they are: UTF-8 (the only form we write)
// without a NUL and without a "[" line that lacks its "]". That is every file of ours,
// read without copying it into text and back.
bool isPlainUtf8(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0') ||
      !QUtf8StringView(bytes).isValidUtf8())
    return false;
  const char* data = bytes.constData();
  const qsizetype size = bytes.size();
  qsizetype pos = 0;
  while (pos < size) {
    qsizetype first = pos;
    while (first < size && (data[first] == ' ' || data[first] == '\t'))
      ++first;
    qsizetype end = first;
    bool closed = false;
    while (end < size && data[end] != '\n' && data[end] != '\r') {
      closed = closed || data[end] == ']';
      ++end;
    }
    if (first < size && data[first] == '[' && !closed)
      return false;
    pos = end + 1;
  }
  return true;
}

}  // namespace

IniFile::IniFile() : data_(std::make_unique<Data>()) {
  data_->ini.SetSpaces(false);
  data_->ini.SetQuotes(false);
}

IniFile::~IniFile() = default;

bool IniFile::load(const QString& path) {
  data_->ini.Reset();
  data_->error.clear();
  // Opened straight away: only a file that cannot be opened costs a second look, to tell
  // a missing file (an empty one) from one that cannot be read.
  QFile file(path);
  const QString name = QDir::toNativeSeparators(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (!QFileInfo::exists(path))
      return true;
    data_->error = QStringLiteral("The file %1 cannot be read: %2.").arg(name, file.errorString());
    return false;
  }
  if (file.size() > kMaxFileSize) {
    data_->error =
        QStringLiteral("The file %1 is damaged: it is far too large for a settings file.")
            .arg(name);
    return false;
  }
  return loadData(file.readAll(), path);
}

bool IniFile::loadData(const QByteArray& bytes, const QString& name) {
  data_->ini.Reset();
  data_->error.clear();
  const QString shownName = QDir::toNativeSeparators(name);
  auto damaged = [&](const QString& problem) {
    data_->error = QStringLiteral("The file %1 is damaged: %2.").arg(shownName, problem);
    return false;
  };
  if (bytes.size() > kMaxFileSize)
    return damaged(QStringLiteral("it is far too large for a settings file"));
  if (isPlainUtf8(bytes)) {
    if (data_->ini.LoadData(bytes.constData(), static_cast<size_t>(bytes.size())) < 0) {
      data_->ini.Reset();
      return damaged(QStringLiteral("it cannot be parsed"));
    }
    return true;
  }
  const QString text = bank::decodeText(bytes);
  // The library stops reading at a NUL, so everything after it would silently be lost
  // (and lost again at the next write): such a file is not read at all.
  if (text.contains(QChar(0)))
    return damaged(QStringLiteral("it contains a NUL character"));
  const QByteArray utf8 = withoutUnterminatedSections(text).toUtf8();
  if (data_->ini.LoadData(utf8.constData(), static_cast<size_t>(utf8.size())) < 0) {
    data_->ini.Reset();
    return damaged(QStringLiteral("it cannot be parsed"));
  }
  return true;
}

namespace {

bool serialize(const CSimpleIniA& ini, QByteArray* bytes) {
  std::string text;
  if (ini.Save(text) < 0)
    return false;
  *bytes = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
  // A key before any section that begins with a byte-order mark would open the file, and
  // reading takes a mark there for the file's signature: an empty line first keeps it
  // part of the key.
  if (bytes->startsWith("\xEF\xBB\xBF"))
    bytes->prepend('\n');
  return true;
}

}  // namespace

QByteArray IniFile::data() const {
  QByteArray bytes;
  serialize(data_->ini, &bytes);
  return bytes;
}

bool IniFile::save(const QString& path) const {
  data_->error.clear();
  QByteArray bytes;
  if (!serialize(data_->ini, &bytes)) {
    data_->error = cannotWriteMessage(path, QStringLiteral("out of memory"));
    return false;
  }
  return writeFileAtomically(path, bytes, &data_->error);
}

QString IniFile::errorString() const {
  return data_->error;
}

namespace {

// The first entry of a key in the file, nullptr when there is none.
const char* firstValue(const CSimpleIniA& ini, const QByteArray& section, const QByteArray& key) {
  CSimpleIniA::TNamesDepend values;
  if (!ini.GetAllValues(section.constData(), key.constData(), values) || values.empty())
    return nullptr;
  values.sort(CSimpleIniA::Entry::LoadOrder());
  return values.front().pItem;
}

bool isQuoted(const QString& text) {
  return text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'));
}

}  // namespace

QString IniFile::value(const QString& section, const QString& key,
                       const QString& defaultValue) const {
  const char* found = firstValue(data_->ini, section.toUtf8(), key.toUtf8());
  if (!found)
    return defaultValue;
  // One pair of surrounding quotes is not part of the value, as with the profile
  // functions: lang = "pl" is pl.
  const QString text = fromStored(found).trimmed();
  return isQuoted(text) ? text.mid(1, text.size() - 2) : text;
}

bool IniFile::contains(const QString& section, const QString& key) const {
  const QByteArray s = section.toUtf8();
  const QByteArray k = key.toUtf8();
  return firstValue(data_->ini, s, k) != nullptr;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  const QChar nul(0);
  // A NUL would cut the entry short and a line break would make it read as other lines;
  // rather than write what cannot be read back, write nothing.
  if (section.contains(nul) || key.contains(nul) || value.contains(nul))
    return false;
  for (const QChar c : section + key) {
    if (isLineBreak(c))
      return false;
  }
  const QString trimmedKey = trimmedName(key);
  if (section.contains(QLatin1Char(']')) || trimmedKey.isEmpty() ||
      trimmedKey.contains(QLatin1Char('=')) || trimmedKey.startsWith(QLatin1Char('[')) ||
      trimmedKey.startsWith(QLatin1Char(';')) || trimmedKey.startsWith(QLatin1Char('#')))
    return false;
  // Line breaks would start a new entry in the file; a profile value is one line.
  QString oneLine = value;
  oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QByteArray s = trimmedName(section).toUtf8();
  const QByteArray k = trimmedKey.toUtf8();
  // A value in quotes of its own keeps them by one more pair, as reading takes one away.
  QString stored = oneLine.trimmed();
  if (isQuoted(stored))
    stored = QLatin1Char('"') + stored + QLatin1Char('"');
  const QByteArray v = stored.toUtf8();
  return data_->ini.SetValue(s.constData(), k.constData(), v.constData(), nullptr,
                             /*a_bForceReplace=*/true) >= 0;
}

QStringList IniFile::sections() const {
  CSimpleIniA::TNamesDepend names;
  data_->ini.GetAllSections(names);
  names.sort(CSimpleIniA::Entry::LoadOrder());
  QStringList result;
  for (const auto& entry : names)
    result << fromStored(entry.pItem);
  return result;
}

QStringList IniFile::keys(const QString& section) const {
  CSimpleIniA::TNamesDepend names;
  const QByteArray s = section.toUtf8();
  data_->ini.GetAllKeys(s.constData(), names);
  names.sort(CSimpleIniA::Entry::LoadOrder());
  QStringList result;
  for (const auto& entry : names)
    result << fromStored(entry.pItem);
  return result;
}

QString IniFile::read(const QString& path, const QString& section, const QString& key,
                      const QString& defaultValue) {
  IniFile ini;
  if (!ini.load(path))
    return defaultValue;
  return ini.value(section, key, defaultValue);
}

bool IniFile::write(const QString& path, const QString& section, const QString& key,
                    const QString& value, QString* error) {
  IniFile ini;
  auto fail = [&](const QString& reason) {
    if (error)
      *error = reason;
    return false;
  };
  if (!QFileInfo(path).dir().exists()) {
    return fail(cannotWriteMessage(
        path, QStringLiteral("the folder %1 does not exist")
                  .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()))));
  }
  // A damaged file is not written over: what it still holds may be worth saving.
  if (!ini.load(path))
    return fail(ini.errorString());
  if (!ini.setValue(section, key, value)) {
    return fail(cannotWriteMessage(
        path, QStringLiteral("the value for %1 cannot be stored in it").arg(key)));
  }
  if (!ini.save(path))
    return fail(ini.errorString());
  return true;
}

}  // namespace platform
