#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>
#include <array>

#include "bank/bankfile.h"
#include "platform/random.h"

namespace platform {
class IniFile;
}

namespace mocktest {

constexpr int kSlotCount = 50;
// A test is passed with this many right answers or more.
constexpr int kPassMark = 43;

inline bool isPassed(int points) {
  return points >= kPassMark;
}
// Points a test can have: 0 to 50. Anything else read from a file is no score.
inline bool isPointsValue(int points) {
  return points >= 0 && points <= kSlotCount;
}
// The score in percent; with 50 questions it is always a whole number. Points outside 0
// to 50 never get here (the readers refuse them), but are kept in range all the same so
// that no value can overflow.
inline int percentOf(int points) {
  return (points < 0 ? 0 : points > kSlotCount ? kSlotCount : points) * 100 / kSlotCount;
}
// The language codes a saved test may hold.
inline bool isSavedTestLanguage(const QString& code) {
  return code == QLatin1String("en") || code == QLatin1String("pl") || code == QLatin1String("de");
}

// One position of a test.
struct TestSlot {
  int questionNumber = 0;
  QString questionText;
  QString picturePath;
  QString correctLetters;
  QString givenLetters;  // A..F in order; empty when not answered
};

using TestSlots = std::array<TestSlot, kSlotCount>;

struct DrawRange {
  int first;
  int last;
};

// The 50 ranges a category's test questions are drawn from; empty for an unknown code.
QVector<DrawRange> drawRanges(const QString& categoryCode);

// One number from each range, in slot order: always 50 distinct increasing numbers.
QVector<int> drawQuestions(const QString& categoryCode, platform::Random& random);

// Fills question text, picture path and correct letters of every slot from the bank
// file. The whole file is checked first: on failure nothing in testSlots is changed.
bool loadSlotRecords(const QString& bankPath, const QString& programFolder,
                     const QString& categoryCode, TestSlots& testSlots, bank::BankError* error);

// Scoring: a slot is right when its given letters are not empty and equal the correct
// letters exactly.
bool slotIsRight(const TestSlot& slot);
int scoreSlots(const TestSlots& testSlots);
// The question numbers a finished test adds to the revision list: answered, but wrong.
QVector<int> wronglyAnswered(const TestSlots& testSlots);

// The archive name of a test finished at that moment: yyyy-mm-dd-h-hh--nn--ss, the
// same on every locale.
QString archiveFileName(const QDateTime& moment);
// Whether a file name has that form (digits where the moment goes).
bool isArchiveFileName(const QString& name);

// A time stamp for proposed file names, the same on every machine:
// dd-MM-yyyy-h-HH.mm.ss.
QString fileNameTimeStamp(const QDateTime& moment);

// The test clock: 56:59 counting down one second a tick.
class TestClock {
 public:
  void start() {
    minutes_ = 56;
    seconds_ = 59;
  }
  // One second; returns true when the time has run out.
  bool tick();
  int minutes() const { return minutes_; }
  int seconds() const { return seconds_; }
  static QString twoDigits(int value);

 private:
  int minutes_ = 0;
  int seconds_ = 0;
};

// A saved test file, checked as a whole before any of it is used.
struct SavedTest {
  QString category;
  QString language;
  int points = 0;
  TestSlots testSlots;
};

// Writes the 153 entries of section plik; entries of an existing file are replaced in
// place. The file is replaced as a whole: on failure (missing folder, full disk, damaged
// existing file) it stays as it was, false is returned and error names the file and the
// reason.
bool writeSavedTest(const QString& path, const QString& category, int points,
                    const QString& language, const TestSlots& testSlots, QString* error = nullptr);
// The file a writer makes of a test, as bytes.
QByteArray savedTestData(const SavedTest& test);

// Reads and checks a saved test: the category must be A to D, the language en, pl or de,
// punktow a whole number from 0 to 50, every pnr a whole number and a question of the
// category. A missing pnr is question 1, a missing odp not answered, a missing lang "en".
// On failure error names the file and the problem and nothing is filled.
bool readSavedTest(const QString& path, SavedTest* test, QString* error);
// The same check on a file already loaded; path is what the message names.
bool parseSavedTest(const platform::IniFile& ini, const QString& path, SavedTest* test,
                    QString* error);

}  // namespace mocktest
