// The saved-test reader, and the writer/reader round trip: a test that was read is
// written and read again unchanged.
#include "fuzzsupport.h"
#include "mocktest/testlogic.h"
#include "platform/inifile.h"

namespace {

bool sameTest(const mocktest::SavedTest& a, const mocktest::SavedTest& b) {
  if (a.category != b.category || a.language != b.language || a.points != b.points)
    return false;
  for (int k = 0; k < mocktest::kSlotCount; ++k) {
    const mocktest::TestSlot& x = a.testSlots[k];
    const mocktest::TestSlot& y = b.testSlots[k];
    if (x.questionNumber != y.questionNumber || x.correctLetters != y.correctLetters ||
        x.givenLetters != y.givenLetters)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::IniFile ini;
  if (!ini.loadData(fuzzBytes(data, size), QStringLiteral("fuzz.rqt")))
    return 0;
  mocktest::SavedTest test;
  QString error;
  if (!mocktest::parseSavedTest(ini, QStringLiteral("fuzz.rqt"), &test, &error)) {
    FUZZ_CHECK(!error.isEmpty());
    FUZZ_CHECK(error.size() < 400);  // values are quoted short, never whole
    return 0;
  }
  FUZZ_CHECK(bank::categoryInfo(test.category) != nullptr);
  FUZZ_CHECK(mocktest::isSavedTestLanguage(test.language));
  FUZZ_CHECK(mocktest::isPointsValue(test.points));
  const int percent = mocktest::percentOf(test.points);
  FUZZ_CHECK(percent >= 0 && percent <= 100);
  for (const mocktest::TestSlot& slot : test.testSlots) {
    FUZZ_CHECK(slot.questionNumber >= 1 &&
               slot.questionNumber <= bank::categoryInfo(test.category)->questionCount);
  }
  mocktest::scoreSlots(test.testSlots);
  mocktest::wronglyAnswered(test.testSlots);

  platform::IniFile written;
  FUZZ_CHECK(written.loadData(mocktest::savedTestData(test)));
  mocktest::SavedTest again;
  FUZZ_CHECK(mocktest::parseSavedTest(written, QStringLiteral("again.rqt"), &again, &error));
  FUZZ_CHECK(sameTest(test, again));
  return 0;
}
