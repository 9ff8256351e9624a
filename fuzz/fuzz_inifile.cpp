// The INI layer: loading any bytes, and the save/load round trip: what is read and
// written again reads the same.
#include "fuzzsupport.h"
#include "platform/inifile.h"

namespace {

using Entries = QList<QPair<QString, QList<QPair<QString, QString>>>>;

Entries entriesOf(const platform::IniFile& ini) {
  Entries entries;
  for (const QString& section : ini.sections()) {
    QList<QPair<QString, QString>> values;
    for (const QString& key : ini.keys(section)) {
      FUZZ_CHECK(ini.contains(section, key));
      values.append({key, ini.value(section, key)});
    }
    // A section without keys holds nothing; the writer may leave it out. The keys before
    // any section header (or under "[]") are written first, without a header.
    if (values.isEmpty())
      continue;
    if (section.isEmpty())
      entries.prepend({section, values});
    else
      entries.append({section, values});
  }
  return entries;
}

void dump(const char* title, const Entries& entries) {
  std::fprintf(stderr, "%s\n", title);
  for (const auto& [section, values] : entries) {
    std::fprintf(stderr, "[%s]\n", section.toUtf8().toPercentEncoding(" []=").constData());
    for (const auto& [key, value] : values) {
      std::fprintf(stderr, "  %s = %s\n", key.toUtf8().toPercentEncoding(" []=").constData(),
                   value.toUtf8().toPercentEncoding(" []=").constData());
    }
  }
}

// Entries equal, or both lists printed before the check fails.
bool same(const Entries& a, const Entries& b) {
  if (a == b)
    return true;
  dump("first:", a);
  dump("second:", b);
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::IniFile ini;
  if (!ini.loadData(fuzzBytes(data, size), QStringLiteral("fuzz.ini"))) {
    FUZZ_CHECK(!ini.errorString().isEmpty());
    return 0;
  }
  const Entries first = entriesOf(ini);
  for (const auto& [section, values] : first) {
    FUZZ_CHECK(!section.contains(QChar(0)) && !section.contains(QLatin1Char('\n')));
    for (const auto& [key, value] : values) {
      FUZZ_CHECK(!key.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\n')));
    }
  }

  // Written and read again: the same entries.
  const QByteArray saved = ini.data();
  platform::IniFile again;
  FUZZ_CHECK(again.loadData(saved));
  FUZZ_CHECK(same(entriesOf(again), first));
  // From then on the written form itself stays the same.
  platform::IniFile once;
  FUZZ_CHECK(once.loadData(again.data()));
  FUZZ_CHECK(once.data() == again.data());

  // Every value written anew, one by one, as the program does: still the same entries.
  platform::IniFile rebuilt;
  for (const auto& [section, values] : first) {
    for (const auto& [key, value] : values)
      FUZZ_CHECK(rebuilt.setValue(section, key, value));
  }
  platform::IniFile reread;
  FUZZ_CHECK(reread.loadData(rebuilt.data()));
  FUZZ_CHECK(same(entriesOf(reread), first));

  // A value with a NUL is never written.
  FUZZ_CHECK(!rebuilt.setValue(QStringLiteral("s"), QStringLiteral("k"), QString(QChar(0))));
  return 0;
}
