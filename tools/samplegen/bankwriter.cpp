#include "bankwriter.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <cstdio>

#include "bank/categories.h"
#include "bank/splitrecord.h"
#include "bankcontent.h"
#include "mocktest/testlogic.h"
#include "paintkit.h"
#include "scenes.h"
#include "signs.h"

namespace samplegen {

namespace {

constexpr int kFieldCount = 10;
const QSize kQuestionPictureSize(400, 300);
const QSize kAnswerPictureSize(200, 150);

// A small fixed-seed generator (splitmix64), so every build writes the same banks
// and each question depends only on its category and number.
class SampleRandom {
 public:
  SampleRandom(int category, int number)
      : state_((quint64(category + 1) << 40) ^ (quint64(number) * 0x9E3779B97F4A7C15ULL)) {}

  quint64 next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    quint64 z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  int below(int n) { return n <= 1 ? 0 : int(next() % quint64(n)); }

  template <typename T>
  void shuffle(QVector<T>& items) {
    for (int i = items.size() - 1; i > 0; --i)
      std::swap(items[i], items[below(i + 1)]);
  }

 private:
  quint64 state_;
};

// What a picture file shows; the same name is drawn once per category folder.
struct PictureJob {
  enum Kind { Sign, Scene } kind = Sign;
  int id = 0;
  QSize size;
};

// One question, the same in every language apart from the texts.
struct SampleRecord {
  Tri question;
  QVector<Tri> textAnswers;
  QStringList pictureAnswers;
  Tri note;
  QString picture;
  QString letters;

  QStringList fields(Language language) const {
    QStringList result;
    result << samplePrefix().in(language) + question.in(language);
    for (int i = 0; i < 6; ++i) {
      if (!pictureAnswers.isEmpty()) {
        result << pictureAnswers.value(i);
      } else {
        result << (i < textAnswers.size() ? textAnswers[i].in(language) : QString());
      }
    }
    result << note.in(language) << picture << letters;
    return result;
  }
};

// Picks one to three right answers and enough wrong ones for four to six answers,
// shuffles them and fills in the letters of the right ones.
template <typename T>
void chooseAnswers(SampleRandom& random, const QVector<T>& correct, const QVector<T>& wrong,
                   QVector<T>* answers, QString* letters) {
  const int most = std::min<int>(3, correct.size());
  const int rightCount = 1 + random.below(most);
  const int total = std::min<int>(4 + random.below(3), rightCount + wrong.size());

  QVector<int> rightPick(correct.size());
  for (int i = 0; i < rightPick.size(); ++i)
    rightPick[i] = i;
  random.shuffle(rightPick);
  QVector<int> wrongPick(wrong.size());
  for (int i = 0; i < wrongPick.size(); ++i)
    wrongPick[i] = i;
  random.shuffle(wrongPick);

  QVector<QPair<bool, int>> chosen;
  for (int i = 0; i < rightCount; ++i)
    chosen << qMakePair(true, rightPick[i]);
  for (int i = 0; i < total - rightCount; ++i)
    chosen << qMakePair(false, wrongPick[i]);
  random.shuffle(chosen);

  answers->clear();
  letters->clear();
  for (int position = 0; position < chosen.size(); ++position) {
    const bool right = chosen[position].first;
    answers->append(right ? correct[chosen[position].second] : wrong[chosen[position].second]);
    if (right)
      letters->append(QChar('A' + position));
  }
}

QString answerPictureName(SignId sign) {
  return QStringLiteral("img%1").arg(int(sign) + 1, 2, 10, QLatin1Char('0'));
}

QString questionPictureName(int pictureNumber, const QString& extension) {
  return QStringLiteral("q%1").arg(pictureNumber, 4, 10, QLatin1Char('0')) + extension;
}

// One distinct question of a category. Its variants differ only in which of its
// answers are offered and in their order, so all of them go into one draw range.
struct Item {
  enum Kind { Text, SignMeaning, WhichSign, SignGroupQuestion } kind = Text;
  QString key;  // identity, also the order items are spread over the ranges in
  QString topic;
  QString categories;  // letters A to D
  const ContentQuestion* question = nullptr;
  SignId sign = kSignCount;
  SignGroup group = SignGroup::Warning;
};

QString signName(SignId sign) {
  return QString::fromLatin1(signKey(sign));
}

const SignContent& signContent(const Content& content, SignId sign) {
  return *content.signs.find(signName(sign));
}

// The signs whose meanings may stand as wrong answers about this one: the other signs
// of its group, less those the content files exclude as too close to it.
QVector<SignId> neighbours(const Content& content, SignId sign) {
  const QStringList excluded =
      signContent(content, sign).exclude.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QVector<SignId> result;
  for (int i = 0; i < kSignCount; ++i) {
    const SignId other = SignId(i);
    if (other != sign && signGroup(other) == signGroup(sign) &&
        !excluded.contains(signName(other)) &&
        !signContent(content, other).exclude.split(QLatin1Char(' ')).contains(signName(sign))) {
      result << other;
    }
  }
  return result;
}

const char* groupName(SignGroup group) {
  switch (group) {
    case SignGroup::Warning:
      return "warning";
    case SignGroup::Order:
      return "order";
    case SignGroup::Information:
      return "information";
    case SignGroup::Light:
      break;
  }
  return "light";
}

QVector<Item> categoryItems(const Content& content, QChar category) {
  QVector<Item> items;
  for (const ContentQuestion& question : content.questions) {
    if (!question.categories.contains(category))
      continue;
    Item item;
    item.kind = Item::Text;
    item.key = QStringLiteral("q:") + question.id;
    item.topic = question.topic;
    item.categories = question.categories;
    item.question = &question;
    items << item;
  }
  const QString everyCategory = QStringLiteral("ABCD");
  for (int i = 0; i < kSignCount; ++i) {
    const SignId sign = SignId(i);
    Item item;
    item.topic = content.signTopic;
    item.categories = everyCategory;
    item.sign = sign;
    item.group = signGroup(sign);
    item.kind = Item::SignMeaning;
    item.key = QStringLiteral("meaning:") + signName(sign);
    items << item;
    if (signContent(content, sign).whichQuestion) {
      item.kind = Item::WhichSign;
      item.key = QStringLiteral("which:") + signName(sign);
      items << item;
    }
  }
  for (const SignGroup group :
       {SignGroup::Warning, SignGroup::Order, SignGroup::Information, SignGroup::Light}) {
    Item item;
    item.kind = Item::SignGroupQuestion;
    item.key = QStringLiteral("group:") + QLatin1String(groupName(group));
    item.topic = content.signTopic;
    item.categories = everyCategory;
    item.group = group;
    items << item;
  }
  return items;
}

// A stable order that mixes the topics, the same on every build.
quint32 mixKey(const QString& key) {
  quint32 hash = 2166136261u;
  for (const char byte : key.toUtf8()) {
    hash ^= quint8(byte);
    hash *= 16777619u;
  }
  return hash;
}

PatternContent pattern(const Content& content, const QString& name) {
  return content.patterns.value(name);
}

void addSignPicture(SampleRecord& record, SignId sign, const QString& extension,
                    QMap<QString, PictureJob>& pictures) {
  record.picture = questionPictureName(int(sign) + 1, extension);
  pictures.insert(record.picture, PictureJob{PictureJob::Sign, sign, kQuestionPictureSize});
}

void addPictureAnswers(SampleRecord& record, SampleRandom& random, const QVector<SignId>& correct,
                       const QVector<SignId>& wrong, QMap<QString, PictureJob>& pictures) {
  QVector<SignId> answers;
  chooseAnswers(random, correct, wrong, &answers, &record.letters);
  for (const SignId sign : answers) {
    record.pictureAnswers << answerPictureName(sign);
    pictures.insert(answerPictureName(sign),
                    PictureJob{PictureJob::Sign, sign, kAnswerPictureSize});
  }
}

SampleRecord itemRecord(const Item& item, const Content& content, SampleRandom& random,
                        const QString& extension, QMap<QString, PictureJob>& pictures) {
  SampleRecord record;
  switch (item.kind) {
    case Item::Text: {
      const ContentQuestion& question = *item.question;
      record.question = question.question;
      record.note = question.note;
      chooseAnswers(random, question.right, question.wrong, &record.textAnswers, &record.letters);
      if (!question.scene.isEmpty()) {
        const SceneId scene = sceneFromKey(question.scene);
        record.picture = questionPictureName(101 + int(scene), extension);
        pictures.insert(record.picture, PictureJob{PictureJob::Scene, scene, kQuestionPictureSize});
      } else if (!question.sign.isEmpty()) {
        addSignPicture(record, signFromKey(question.sign), extension, pictures);
      }
      break;
    }
    case Item::SignMeaning: {
      const SignContent& sign = signContent(content, item.sign);
      record.question =
          pattern(content, item.group == SignGroup::Light ? QStringLiteral("light-meaning")
                                                          : QStringLiteral("sign-meaning"))
              .question;
      record.note = sign.note;
      QVector<Tri> wrong = sign.wrong;
      if (wrong.isEmpty()) {
        for (const SignId other : neighbours(content, item.sign))
          wrong << signContent(content, other).meaning;
      }
      chooseAnswers(random, QVector<Tri>{sign.meaning}, wrong, &record.textAnswers,
                    &record.letters);
      addSignPicture(record, item.sign, extension, pictures);
      break;
    }
    case Item::WhichSign: {
      const SignContent& sign = signContent(content, item.sign);
      record.question = arg(pattern(content, QStringLiteral("which-sign")).question, sign.meaning);
      record.note = sign.note;
      addPictureAnswers(record, random, {item.sign}, neighbours(content, item.sign), pictures);
      break;
    }
    case Item::SignGroupQuestion: {
      const PatternContent text =
          pattern(content, QStringLiteral("group-") + QLatin1String(groupName(item.group)));
      record.question = text.question;
      record.note = text.note;
      QVector<SignId> correct;
      QVector<SignId> wrong;
      if (item.group == SignGroup::Light) {
        correct << kLightGreen;
        wrong << kLightRed << kLightRedAmber << kLightAmber << kLaneRedX;
      } else {
        for (int i = 0; i < kSignCount; ++i) {
          const SignGroup group = signGroup(SignId(i));
          if (group == item.group)
            correct << SignId(i);
          else if (group != SignGroup::Light)
            wrong << SignId(i);
        }
      }
      addPictureAnswers(record, random, correct, wrong, pictures);
      break;
    }
  }
  return record;
}

// How many distinct questions each range holds: in proportion to its size, at least
// one, never more than it has lines.
QVector<int> shareOut(const QVector<mocktest::DrawRange>& ranges, int itemCount, int lineCount) {
  QVector<int> counts(ranges.size(), 1);
  int given = ranges.size();
  QVector<QPair<double, int>> wanted;
  for (int r = 0; r < ranges.size(); ++r) {
    const int size = ranges[r].last - ranges[r].first + 1;
    wanted << qMakePair(double(size) * itemCount / lineCount, r);
  }
  while (given < itemCount) {
    // The range furthest below its share gets the next question.
    int best = -1;
    double bestGap = -1e9;
    for (const auto& [share, r] : wanted) {
      const int size = ranges[r].last - ranges[r].first + 1;
      if (counts[r] < size && share - counts[r] > bestGap) {
        bestGap = share - counts[r];
        best = r;
      }
    }
    if (best < 0)
      break;
    ++counts[best];
    ++given;
  }
  return counts;
}

struct CategoryBank {
  QVector<SampleRecord> records;  // question 1 first
  QVector<Item> items;
};

bool buildCategory(int categoryIndex, const Content& content, QMap<QString, PictureJob>& pictures,
                   CategoryBank* bank, QString* error) {
  const bank::CategoryInfo& category = bank::categoryTable()[categoryIndex];
  QVector<Item> items = categoryItems(content, category.code.at(0));
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    const quint32 ha = mixKey(a.key);
    const quint32 hb = mixKey(b.key);
    return ha != hb ? ha < hb : a.key < b.key;
  });
  const QVector<mocktest::DrawRange> ranges = mocktest::drawRanges(category.code);
  if (ranges.isEmpty() || ranges.last().last != category.questionCount) {
    *error =
        QStringLiteral("category %1: the draw ranges do not cover the bank").arg(category.code);
    return false;
  }
  if (items.size() > category.questionCount) {
    *error = QStringLiteral("category %1: more questions than lines").arg(category.code);
    return false;
  }
  const QVector<int> counts = shareOut(ranges, items.size(), category.questionCount);
  bank->records.clear();
  bank->records.reserve(category.questionCount);
  bank->items = items;
  int next = 0;
  for (int r = 0; r < ranges.size(); ++r) {
    const int first = next;
    next += counts[r];
    for (int number = ranges[r].first; number <= ranges[r].last; ++number) {
      // Each question once, then variants of the same questions until the range is full.
      const int offset = number - ranges[r].first;
      const Item& item = items[first + offset % counts[r]];
      SampleRandom random(categoryIndex, number);
      bank->records << itemRecord(item, content, random, category.answerExtension, pictures);
    }
  }
  if (next != items.size()) {
    *error = QStringLiteral("category %1: %2 questions found no range")
                 .arg(category.code)
                 .arg(items.size() - next);
    return false;
  }
  // No two questions may look the same: the same text with the same picture.
  QHash<QString, QString> seen;
  for (int i = 0; i < bank->records.size(); ++i) {
    const SampleRecord& record = bank->records[i];
    const QString look = record.question.en + QLatin1Char('|') + record.picture;
    int r = 0;
    while (ranges[r].last < i + 1)
      ++r;
    const QString owner = QString::number(r);
    if (seen.contains(look) && seen.value(look) != owner) {
      *error = QStringLiteral("category %1: the question \"%2\" is in two draw ranges")
                   .arg(category.code, record.question.en);
      return false;
    }
    seen.insert(look, owner);
  }
  return true;
}

// Whether a question belongs to this category's own subjects rather than to every
// road user's: motorcycle only, car only, or lorries and buses.
bool isSpecific(const Item& item, QChar category) {
  if (category == QLatin1Char('C') || category == QLatin1Char('D'))
    return !item.categories.contains(QLatin1Char('A')) &&
           !item.categories.contains(QLatin1Char('B'));
  return item.categories == QString(category);
}

void printSummary(const bank::CategoryInfo& category, const CategoryBank& bank,
                  const QStringList& topics) {
  const QChar code = category.code.at(0);
  int specific = 0;
  int own = 0;
  QMap<QString, int> perTopic;
  for (const Item& item : bank.items) {
    if (isSpecific(item, code))
      ++specific;
    if (item.categories == QString(code))
      ++own;
    ++perTopic[item.topic];
  }
  const Language languages[3] = {Language::English, Language::Polish, Language::German};
  const char* names[3] = {"en", "pl", "de"};
  for (int l = 0; l < 3; ++l) {
    QSet<QString> looks;
    for (const SampleRecord& record : bank.records)
      looks.insert(record.question.in(languages[l]) + QLatin1Char('|') + record.picture);
    std::printf(
        "category %s %s: %d lines, %d distinct questions, %d specific (%d this category "
        "only)\n",
        qPrintable(category.code), names[l], int(bank.records.size()), int(looks.size()), specific,
        own);
  }
  for (const QString& topic : topics)
    std::printf("  %-32s %d\n", qPrintable(topic), perTopic.value(topic));
}

bool needsQuotes(const QString& field) {
  for (const QChar c : field) {
    const ushort code = c.unicode();
    if (code <= 32 || c == QLatin1Char(',') || c == QLatin1Char('"'))
      return true;
  }
  return false;
}

// Checks what the program relies on in a record, beyond the splitting itself.
QString recordProblem(const QStringList& fields, const bank::CategoryInfo& category,
                      const QString& programDir) {
  const bool pictureAnswers = fields[1].startsWith(QLatin1String("img"));
  int answerCount = 0;
  while (answerCount < 6 && !fields[1 + answerCount].isEmpty())
    ++answerCount;
  for (int i = answerCount; i < 6; ++i) {
    if (!fields[1 + i].isEmpty())
      return QStringLiteral("an answer follows an empty one");
  }
  if (answerCount < 4)
    return QStringLiteral("fewer than four answers");
  for (int i = 0; i < answerCount; ++i) {
    for (int j = i + 1; j < answerCount; ++j) {
      if (fields[1 + i] == fields[1 + j])
        return QStringLiteral("two answers are the same");
    }
    if (pictureAnswers) {
      const QString file =
          QDir(programDir)
              .filePath(category.pictureFolder + fields[1 + i] + category.answerExtension);
      if (!QFile::exists(file))
        return QStringLiteral("answer picture %1 is missing").arg(file);
    }
  }
  const QString letters = fields[9];
  if (letters.isEmpty())
    return QStringLiteral("no correct letters");
  for (int i = 0; i < letters.size(); ++i) {
    const int index = letters[i].unicode() - 'A';
    if (index < 0 || index >= answerCount)
      return QStringLiteral("a letter names no answer");
    if (i > 0 && letters[i] <= letters[i - 1])
      return QStringLiteral("letters out of order");
  }
  if (fields[7].isEmpty())
    return QStringLiteral("empty knowledge-bank note");
  if (!fields[8].isEmpty() &&
      !QFile::exists(QDir(programDir).filePath(category.pictureFolder + fields[8]))) {
    return QStringLiteral("question picture %1 is missing").arg(fields[8]);
  }
  return QString();
}

// Reads a written bank back from disk and checks its layout and every record.
bool checkBankFile(const QString& path, const QVector<QStringList>& expected,
                   const bank::CategoryInfo& category, const QString& programDir, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("%1: cannot read it back").arg(path);
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith("\xEF\xBB\xBF")) {
    *error = QStringLiteral("%1: no UTF-8 byte-order mark").arg(path);
    return false;
  }
  const QString text = QString::fromUtf8(bytes.mid(3));
  QStringList lines = text.split(QStringLiteral("\r\n"));
  if (lines.isEmpty() || !lines.last().isEmpty()) {
    *error = QStringLiteral("%1: the last line does not end in CR LF").arg(path);
    return false;
  }
  lines.removeLast();
  if (lines.size() != category.questionCount + 1) {
    *error = QStringLiteral("%1: %2 lines instead of %3")
                 .arg(path)
                 .arg(lines.size())
                 .arg(category.questionCount + 1);
    return false;
  }
  for (int number = 0; number < lines.size(); ++number) {
    const QString& line = lines[number];
    if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'))) {
      *error = QStringLiteral("%1, line %2: a stray line break").arg(path).arg(number);
      return false;
    }
    if (number == 0)
      continue;
    const QStringList fields = bank::SplitRecord(line);
    if (fields != expected[number - 1]) {
      *error = QStringLiteral(
                   "%1, line %2: splits into %3 fields that differ from what was "
                   "written: %4")
                   .arg(path)
                   .arg(number)
                   .arg(fields.size())
                   .arg(line);
      return false;
    }
    const QString problem = recordProblem(fields, category, programDir);
    if (!problem.isEmpty()) {
      *error = QStringLiteral("%1, line %2: %3").arg(path, QString::number(number), problem);
      return false;
    }
  }
  return true;
}

bool writeBankFile(const QString& path, const QString& header, const QVector<QStringList>& records,
                   QString* error) {
  QByteArray bytes("\xEF\xBB\xBF");
  bytes += quoteField(header).toUtf8();
  bytes += "\r\n";
  for (const QStringList& fields : records) {
    bytes += recordLine(fields).toUtf8();
    bytes += "\r\n";
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    *error = QStringLiteral("%1: cannot write it (%2)").arg(path, file.errorString());
    return false;
  }
  return true;
}

bool writePictures(const QString& folder, VehicleType vehicle,
                   const QMap<QString, PictureJob>& pictures, const QString& answerExtension,
                   QHash<QString, QImage>& signCache, QString* error) {
  for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it) {
    const PictureJob& job = it.value();
    QImage image;
    if (job.kind == PictureJob::Sign) {
      // Signs look the same in every category, so each size is drawn only once.
      const QString key = QStringLiteral("%1/%2").arg(job.id).arg(job.size.width());
      if (!signCache.contains(key))
        signCache.insert(key, signPicture(SignId(job.id), job.size));
      image = signCache.value(key);
    } else {
      image = scenePicture(SceneId(job.id), vehicle, job.size);
    }
    // Question pictures carry their extension in the name; answer pictures get the
    // category's extension added, as the program does when it loads them.
    const QString name =
        it.key().startsWith(QLatin1String("img")) ? it.key() + answerExtension : it.key();
    if (!savePicture(image, QDir(folder).filePath(name), error))
      return false;
  }
  return true;
}

}  // namespace

QString quoteField(const QString& field) {
  if (!needsQuotes(field))
    return field;
  QString quoted = field;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString recordLine(const QStringList& fields) {
  QStringList quoted;
  quoted.reserve(fields.size());
  for (const QString& field : fields)
    quoted << quoteField(field);
  return quoted.join(QLatin1Char(','));
}

bool writeSampleBanks(const QString& programDir, const Content& content, bool summary,
                      QString* error) {
  const QVector<bank::CategoryInfo>& categories = bank::categoryTable();
  const Language languages[3] = {Language::English, Language::Polish, Language::German};
  const char* codes[3] = {"en", "pl", "de"};
  QHash<QString, QImage> signCache;

  for (int index = 0; index < categories.size(); ++index) {
    const bank::CategoryInfo& category = categories[index];
    QMap<QString, PictureJob> pictures;
    CategoryBank bank;
    if (!buildCategory(index, content, pictures, &bank, error))
      return false;
    const QVector<SampleRecord>& records = bank.records;
    if (summary)
      printSummary(category, bank, content.topics);

    const QString folder = QDir(programDir).filePath(category.pictureFolder);
    if (!QDir().mkpath(folder)) {
      *error = QStringLiteral("cannot create the folder %1").arg(folder);
      return false;
    }
    if (!writePictures(folder, vehicleOfCategory(index), pictures, category.answerExtension,
                       signCache, error)) {
      return false;
    }

    for (int l = 0; l < 3; ++l) {
      QVector<QStringList> fields;
      fields.reserve(records.size());
      for (const SampleRecord& record : records) {
        fields << record.fields(languages[l]);
        if (fields.last().size() != kFieldCount) {
          *error = QStringLiteral("internal error: a record without ten fields");
          return false;
        }
      }
      const QString path =
          QDir(programDir).filePath(bank::bankFileName(category, QString::fromLatin1(codes[l])));
      if (!writeBankFile(path, headerLine(category.code).in(languages[l]), fields, error) ||
          !checkBankFile(path, fields, category, programDir, error)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace samplegen
