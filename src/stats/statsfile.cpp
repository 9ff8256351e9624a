#include "stats/statsfile.h"

#include <limits>

#include "mocktest/testlogic.h"

namespace stats {

namespace {
const QString kLearning = QStringLiteral("nauka");
const QString kTests = QStringLiteral("egzamin");
}  // namespace

int toWholeNumber(const QString& text, int fallback) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? value : fallback;
}

StatisticsFile::StatisticsFile(platform::UserIni& ini, const QString& categoryCode)
    : ini_(ini), file_(fileName(categoryCode)) {}

QString StatisticsFile::fileName(const QString& categoryCode) {
  return QStringLiteral("stats") + categoryCode.toLower() + QStringLiteral("2015uk.ini");
}

int counterValue(const QString& text) {
  // A count too large for an int is as many as can be counted, not "not a number".
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok, 10);
  if (!ok)
    return 0;
  const qlonglong lowest = std::numeric_limits<int>::min();
  const qlonglong highest = std::numeric_limits<int>::max();
  return int(value < lowest ? lowest : value > highest ? highest : value);
}

int incrementedCounter(int value) {
  // Saturates: a count at the top stays there instead of wrapping to a negative one.
  return value < std::numeric_limits<int>::max() ? value + 1 : value;
}

int StatisticsFile::counter(const QString& section, const QString& key) const {
  return counterValue(ini_.ReadUserIni(file_, section, key, QStringLiteral("0")));
}

void StatisticsFile::increment(const QString& section, const QString& key) {
  ini_.WriteUserIni(file_, section, key,
                    QString::number(incrementedCounter(counter(section, key))));
}

StatisticsFile::Counters StatisticsFile::counters() const {
  Counters counters;
  counters.correctChecks = counter(kLearning, QStringLiteral("poprawne"));
  counters.wrongChecks = counter(kLearning, QStringLiteral("niepoprawne"));
  counters.passedTests = counter(kTests, QStringLiteral("zdane"));
  counters.failedTests = counter(kTests, QStringLiteral("niezdane"));
  return counters;
}

void StatisticsFile::addCorrectCheck() {
  increment(kLearning, QStringLiteral("poprawne"));
}

void StatisticsFile::addWrongCheck() {
  increment(kLearning, QStringLiteral("niepoprawne"));
}

void StatisticsFile::resetCounters() {
  const QString zero = QStringLiteral("0");
  ini_.WriteUserIni(file_, kLearning, QStringLiteral("poprawne"), zero);
  ini_.WriteUserIni(file_, kLearning, QStringLiteral("niepoprawne"), zero);
  ini_.WriteUserIni(file_, kTests, QStringLiteral("zdane"), zero);
  ini_.WriteUserIni(file_, kTests, QStringLiteral("niezdane"), zero);
}

void StatisticsFile::recordTestResult(bool passed) {
  const QString previous = ini_.ReadUserIni(file_, QStringLiteral("stats"),
                                            QStringLiteral("wyniki"), QStringLiteral("000000"));
  ini_.WriteUserIni(file_, QStringLiteral("stats"), QStringLiteral("wyniki"),
                    (passed ? QStringLiteral("1") : QStringLiteral("0")) + previous.left(4));
}

QString StatisticsFile::resultsForStars() const {
  return ini_.ReadUserIni(file_, QStringLiteral("stats"), QStringLiteral("wyniki"),
                          QStringLiteral("0"));
}

void StatisticsFile::recordTestFinish(int points) {
  const bool passed = mocktest::isPassed(points);
  increment(kTests, passed ? QStringLiteral("zdane") : QStringLiteral("niezdane"));
  recordTestResult(passed);
}

void StatisticsFile::rememberQuestion(int number) {
  ini_.WriteUserIni(file_, QStringLiteral("last"), QStringLiteral("pytanie"),
                    QString::number(number));
}

int StatisticsFile::rememberedQuestion() const {
  return toWholeNumber(ini_.ReadUserIni(file_, QStringLiteral("last"), QStringLiteral("pytanie"),
                                        QStringLiteral("1")),
                       1);
}

}  // namespace stats
