// The revision list: parsing a list file or an import, and the serialize/parse round
// trip of what was kept.
#include "fuzzsupport.h"
#include "learning/revisionlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  for (const int count : {827, 960, 1031, 974}) {
    int skipped = -1;
    const QStringList entries = learning::parseRevisionList(bytes, count, &skipped);
    FUZZ_CHECK(skipped >= 0);
    for (const QString& entry : entries) {
      const int number = learning::questionNumberOf(entry, count);
      FUZZ_CHECK(number >= 1 && number <= count);
      FUZZ_CHECK(entry == QString::number(number));
    }
    int skippedAgain = -1;
    FUZZ_CHECK(learning::parseRevisionList(learning::serializeRevisionList(entries), count,
                                           &skippedAgain) == entries);
    FUZZ_CHECK(skippedAgain == 0);
  }
  return 0;
}
