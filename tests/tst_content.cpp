// Checks of the sample banks the build installs: what the program needs of every
// record, enough distinct questions per category, no question twice in one mock test,
// and the three languages saying the same thing record by record.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QtTest>

#include "bank/categories.h"
#include "bank/splitrecord.h"
#include "mocktest/testlogic.h"
#include "testsupport.h"

namespace {

constexpr int kMinimumDistinctQuestions = 250;
const char* const kLanguages[] = {"en", "pl", "de"};

// A bank file read the way the sample banks are written: UTF-8 with a byte-order mark,
// CR LF after every line. Empty when the file is missing or not laid out like that.
struct BankText {
  QStringList lines;  // line 0 is the header
  QString problem;
};

BankText readBank(const bank::CategoryInfo& category, const QString& language) {
  BankText result;
  const QString path =
      QDir(testsupport::builtProgramFolder()).filePath(bank::bankFileName(category, language));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.problem = path + QStringLiteral(": cannot be read");
    return result;
  }
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith("\xEF\xBB\xBF")) {
    result.problem = path + QStringLiteral(": no UTF-8 byte-order mark");
    return result;
  }
  QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
  if (lines.isEmpty() || !lines.last().isEmpty()) {
    result.problem = path + QStringLiteral(": the last line does not end in CR LF");
    return result;
  }
  lines.removeLast();
  result.lines = lines;
  return result;
}

// What makes a question distinct: its text and its picture, not the order of its answers.
QString identity(const QStringList& fields) {
  return fields.value(0) + QLatin1Char('\n') + fields.value(8);
}

int answerCount(const QStringList& fields) {
  int count = 0;
  while (count < 6 && !fields.value(1 + count).isEmpty())
    ++count;
  return count;
}

bool hasPictureAnswers(const QStringList& fields) {
  return fields.value(1).startsWith(QLatin1String("img"));
}

// Polish and German texts quote with their own marks; a straight double quote is only
// the inch mark after a digit.
bool quotesWithStraightMarks(const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('"') && (i == 0 || !text[i - 1].isDigit()))
      return true;
  }
  return false;
}

QString samplePrefix(const QString& language) {
  if (language == QLatin1String("pl"))
    return QStringLiteral("[Przykład] ");
  if (language == QLatin1String("de"))
    return QStringLiteral("[Beispiel] ");
  return QStringLiteral("[Sample] ");
}

}  // namespace

class TestContent : public QObject {
  Q_OBJECT

 private slots:
  void records_data();
  void records();
  void distinctQuestions_data();
  void distinctQuestions();
  void oneDrawRangePerQuestion_data();
  void oneDrawRangePerQuestion();
  void languagesAligned_data();
  void languagesAligned();
  void recordKinds_data();
  void recordKinds();
};

static void categoryLanguageRows() {
  QTest::addColumn<QString>("category");
  QTest::addColumn<QString>("language");
  for (const bank::CategoryInfo& category : bank::categoryTable()) {
    for (const char* language : kLanguages) {
      QTest::newRow(qPrintable(category.code + QLatin1Char(' ') + QLatin1String(language)))
          << category.code << QString::fromLatin1(language);
    }
  }
}

static void categoryRows() {
  QTest::addColumn<QString>("category");
  for (const bank::CategoryInfo& category : bank::categoryTable())
    QTest::newRow(qPrintable(category.code)) << category.code;
}

void TestContent::records_data() {
  categoryLanguageRows();
}

// Every question splits into ten fields the program can show and score: four to six
// answers without gaps, correct letters in order naming existing answers, a note, the
// sample marker, and pictures that exist.
void TestContent::records() {
  QFETCH(QString, category);
  QFETCH(QString, language);
  const bank::CategoryInfo& info = *bank::categoryInfo(category);
  const BankText bankText = readBank(info, language);
  QVERIFY2(bankText.problem.isEmpty(), qPrintable(bankText.problem));
  QCOMPARE(bankText.lines.size(), info.questionCount + 1);
  const QDir program(testsupport::builtProgramFolder());
  for (int number = 1; number <= info.questionCount; ++number) {
    const QStringList fields = bank::SplitRecord(bankText.lines[number]);
    const QString where = QStringLiteral("%1 %2 #%3: ").arg(category, language).arg(number);
    QVERIFY2(fields.size() == 10,
             qPrintable(where + QStringLiteral("%1 fields").arg(fields.size())));
    QVERIFY2(fields[0].startsWith(samplePrefix(language)),
             qPrintable(where + QStringLiteral("no sample marker")));
    const int answers = answerCount(fields);
    QVERIFY2(answers >= 4, qPrintable(where + QStringLiteral("fewer than four answers")));
    for (int i = answers; i < 6; ++i)
      QVERIFY2(fields[1 + i].isEmpty(), qPrintable(where + QStringLiteral("a gap in the answers")));
    const QString letters = fields[9];
    QVERIFY2(!letters.isEmpty(), qPrintable(where + QStringLiteral("no correct letters")));
    for (int i = 0; i < letters.size(); ++i) {
      const int index = letters[i].unicode() - 'A';
      QVERIFY2(index >= 0 && index < answers,
               qPrintable(where + QStringLiteral("letter %1 names no answer").arg(letters[i])));
      QVERIFY2(i == 0 || letters[i] > letters[i - 1],
               qPrintable(where + QStringLiteral("letters out of order: ") + letters));
    }
    QVERIFY2(!fields[7].isEmpty(), qPrintable(where + QStringLiteral("no knowledge-bank note")));
    if (!fields[8].isEmpty()) {
      QVERIFY2(QFile::exists(program.filePath(info.pictureFolder + fields[8])),
               qPrintable(where + QStringLiteral("missing picture ") + fields[8]));
    }
    if (hasPictureAnswers(fields)) {
      for (int i = 0; i < answers; ++i) {
        const QString file = info.pictureFolder + fields[1 + i] + info.answerExtension;
        QVERIFY2(QFile::exists(program.filePath(file)),
                 qPrintable(where + QStringLiteral("missing answer picture ") + file));
      }
    }
    if (language != QLatin1String("en")) {
      for (const QString& text : fields) {
        QVERIFY2(!quotesWithStraightMarks(text),
                 qPrintable(where + QStringLiteral("straight quotation marks in: ") + text));
      }
    }
  }
}

void TestContent::distinctQuestions_data() {
  categoryLanguageRows();
}

// A question counts once however many variants of it the bank holds.
void TestContent::distinctQuestions() {
  QFETCH(QString, category);
  QFETCH(QString, language);
  const bank::CategoryInfo& info = *bank::categoryInfo(category);
  const BankText bankText = readBank(info, language);
  QVERIFY2(bankText.problem.isEmpty(), qPrintable(bankText.problem));
  QSet<QString> questions;
  for (int number = 1; number < bankText.lines.size(); ++number)
    questions.insert(identity(bank::SplitRecord(bankText.lines[number])));
  QVERIFY2(questions.size() >= kMinimumDistinctQuestions,
           qPrintable(QStringLiteral("%1 distinct questions").arg(questions.size())));
}

void TestContent::oneDrawRangePerQuestion_data() {
  categoryLanguageRows();
}

// A mock test takes one question from each range, so a question and its variants must
// stay inside one range or a test could ask it twice.
void TestContent::oneDrawRangePerQuestion() {
  QFETCH(QString, category);
  QFETCH(QString, language);
  const bank::CategoryInfo& info = *bank::categoryInfo(category);
  const BankText bankText = readBank(info, language);
  QVERIFY2(bankText.problem.isEmpty(), qPrintable(bankText.problem));
  QCOMPARE(bankText.lines.size(), info.questionCount + 1);
  const QVector<mocktest::DrawRange> ranges = mocktest::drawRanges(category);
  QCOMPARE(ranges.size(), mocktest::kSlotCount);
  QHash<QString, int> rangeOf;
  for (int r = 0; r < ranges.size(); ++r) {
    for (int number = ranges[r].first; number <= ranges[r].last; ++number) {
      const QStringList fields = bank::SplitRecord(bankText.lines[number]);
      const QString question = identity(fields);
      const int earlier = rangeOf.value(question, r);
      if (earlier != r) {
        QFAIL(qPrintable(QStringLiteral("#%1 \"%2\" is in ranges %3 and %4")
                             .arg(number)
                             .arg(fields.value(0))
                             .arg(earlier + 1)
                             .arg(r + 1)));
      }
      rangeOf.insert(question, r);
    }
  }
}

void TestContent::languagesAligned_data() {
  categoryRows();
}

// The Polish and German banks are translations of the English one: the same question on
// every line, with the same pictures, the same number of answers and the same letters.
void TestContent::languagesAligned() {
  QFETCH(QString, category);
  const bank::CategoryInfo& info = *bank::categoryInfo(category);
  const BankText english = readBank(info, QStringLiteral("en"));
  QVERIFY2(english.problem.isEmpty(), qPrintable(english.problem));
  for (const QString& language : QStringList{QStringLiteral("pl"), QStringLiteral("de")}) {
    const BankText other = readBank(info, language);
    QVERIFY2(other.problem.isEmpty(), qPrintable(other.problem));
    QCOMPARE(other.lines.size(), english.lines.size());
    for (int number = 1; number < english.lines.size(); ++number) {
      const QStringList en = bank::SplitRecord(english.lines[number]);
      const QStringList tr = bank::SplitRecord(other.lines[number]);
      const QString where = QStringLiteral("%1 %2 #%3: ").arg(category, language).arg(number);
      QVERIFY2(en.size() == 10 && tr.size() == 10,
               qPrintable(where + QStringLiteral("not ten fields")));
      QVERIFY2(tr[9] == en[9],
               qPrintable(where + QStringLiteral("letters %1, English %2").arg(tr[9], en[9])));
      QVERIFY2(tr[8] == en[8],
               qPrintable(where + QStringLiteral("picture %1, English %2").arg(tr[8], en[8])));
      QVERIFY2(answerCount(tr) == answerCount(en),
               qPrintable(where + QStringLiteral("answer count")));
      QVERIFY2(hasPictureAnswers(tr) == hasPictureAnswers(en),
               qPrintable(where + QStringLiteral("picture and text answers mixed up")));
      if (hasPictureAnswers(en)) {
        for (int i = 1; i <= 6; ++i)
          QVERIFY2(tr[i] == en[i], qPrintable(where + QStringLiteral("answer pictures differ")));
      }
      const QString question = tr[0].mid(samplePrefix(language).size());
      QVERIFY2(question != en[0].mid(samplePrefix(QStringLiteral("en")).size()) && tr[7] != en[7],
               qPrintable(where + QStringLiteral("question or note left in English")));
    }
  }
}

void TestContent::recordKinds_data() {
  categoryRows();
}

// The learning page, the test page and the reports are exercised on the sample banks, so
// each bank holds every kind of record they must handle.
void TestContent::recordKinds() {
  QFETCH(QString, category);
  const bank::CategoryInfo& info = *bank::categoryInfo(category);
  const BankText bankText = readBank(info, QStringLiteral("en"));
  QVERIFY2(bankText.problem.isEmpty(), qPrintable(bankText.problem));
  QSet<int> answerCounts;
  bool single = false;
  bool several = false;
  bool pictures = false;
  bool texts = false;
  bool questionPicture = false;
  bool innerQuotes = false;
  for (int number = 1; number < bankText.lines.size(); ++number) {
    const QStringList fields = bank::SplitRecord(bankText.lines[number]);
    answerCounts.insert(answerCount(fields));
    (fields.value(9).size() == 1 ? single : several) = true;
    (hasPictureAnswers(fields) ? pictures : texts) = true;
    questionPicture = questionPicture || !fields.value(8).isEmpty();
    innerQuotes = innerQuotes || bankText.lines[number].contains(QLatin1String("\"\""));
  }
  QCOMPARE(answerCounts, (QSet<int>{4, 5, 6}));
  QVERIFY(single);
  QVERIFY(several);
  QVERIFY(pictures);
  QVERIFY(texts);
  QVERIFY(questionPicture);
  QVERIFY2(innerQuotes, "no text with a doubled quote inside");
}

QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
