// The archive: names as the listing filters, orders and shows them, and the points
// reader on any stored file.
#include "archive/archivelogic.h"
#include "fuzzsupport.h"
#include "mocktest/testlogic.h"
#include "platform/inifile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);

  // The bytes as a stored test.
  platform::IniFile ini;
  if (ini.loadData(bytes, QStringLiteral("2015-01-27-h-14--05--09"))) {
    const archive::StoredTest test =
        archive::storedTestFrom(ini.value(QStringLiteral("plik"), QStringLiteral("punktow")));
    if (test.readable) {
      FUZZ_CHECK(mocktest::isPointsValue(test.points));
      FUZZ_CHECK(test.percent >= 0 && test.percent <= 100);
      FUZZ_CHECK(test.passed == (test.points >= mocktest::kPassMark));
      FUZZ_CHECK(!archive::percentText(test.percent).isEmpty());
    }
  }

  // The bytes as file names of a folder, one a line.
  const QStringList names = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
  QStringList listed;
  for (const QString& name : names) {
    if (mocktest::isArchiveFileName(name))
      listed << name;
  }
  for (const QString& name : listed) {
    FUZZ_CHECK(name.size() == 23);
    const QString readable = archive::readableName(name, QStringLiteral(" at "));
    FUZZ_CHECK(!readable.contains(QStringLiteral("-h-")));
  }
  const QStringList newest = archive::newestFirst(listed);
  const QStringList oldest = archive::oldestFirst(listed);
  FUZZ_CHECK(newest.size() == oldest.size());
  for (int i = 1; i < oldest.size(); ++i)
    FUZZ_CHECK(oldest.at(i - 1) < oldest.at(i));
  const QString year = listed.isEmpty() ? archive::kAll : listed.first().left(4);
  for (const QString& kept :
       archive::filterNames(listed, year, archive::kAll,
                            listed.isEmpty() ? archive::kAll : listed.first().mid(8, 2)))
    FUZZ_CHECK(listed.contains(kept));
  return 0;
}
