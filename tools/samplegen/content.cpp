#include "content.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "scenes.h"
#include "signs.h"

namespace samplegen {

namespace {

const char* const kLanguageSuffixes[3] = {".en", ".pl", ".de"};

QString at(const QString& file, int line) {
  return QStringLiteral("%1:%2").arg(file).arg(line);
}

// Polish and German texts quote with their own marks; a straight double quote is
// only allowed as the inch mark after a digit.
bool hasStraightQuotation(const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('"') && (i == 0 || !text[i - 1].isDigit()))
      return true;
  }
  return false;
}

QString textProblem(const Tri& text) {
  if (text.en.isEmpty() || text.pl.isEmpty() || text.de.isEmpty())
    return QStringLiteral("a text is empty in one language");
  if (hasStraightQuotation(text.pl))
    return QStringLiteral("Polish text quotes with \" instead of „…”");
  if (hasStraightQuotation(text.de))
    return QStringLiteral("German text quotes with \" instead of „…“");
  if (text.pl.contains(QChar(0x201C)) && !text.pl.contains(QChar(0x201E)))
    return QStringLiteral("Polish text quotes with “ instead of „");
  return QString();
}

bool validCategories(const QString& letters) {
  static const QRegularExpression pattern(QStringLiteral("^A?B?C?D?$"));
  return !letters.isEmpty() && pattern.match(letters).hasMatch();
}

bool readQuestion(const ContentBlock& block, ContentQuestion* question, QString* error) {
  question->id = block.id;
  question->where = block.where();
  question->topic = block.topic;
  question->categories = block.settings.value(QStringLiteral("cats"));
  question->scene = block.settings.value(QStringLiteral("scene"));
  question->sign = block.settings.value(QStringLiteral("sign"));
  if (!validCategories(question->categories)) {
    *error = block.where() + QStringLiteral(": cats must be letters from A to D in order");
    return false;
  }
  if (!question->scene.isEmpty() && sceneFromKey(question->scene) == kSceneCount) {
    *error = block.where() + QStringLiteral(": unknown scene ") + question->scene;
    return false;
  }
  if (!question->sign.isEmpty() && signFromKey(question->sign) == kSignCount) {
    *error = block.where() + QStringLiteral(": unknown sign ") + question->sign;
    return false;
  }
  if (block.all(QStringLiteral("q")).size() != 1 || block.all(QStringLiteral("note")).size() != 1) {
    *error = block.where() + QStringLiteral(": a question needs one q and one note");
    return false;
  }
  question->question = block.one(QStringLiteral("q"));
  question->note = block.one(QStringLiteral("note"));
  question->right = block.all(QStringLiteral("right"));
  question->wrong = block.all(QStringLiteral("wrong"));
  if (question->right.isEmpty() || question->right.size() + question->wrong.size() < 4) {
    *error = block.where() + QStringLiteral(": a question needs a right answer and four answers");
    return false;
  }
  for (const Language language : {Language::English, Language::Polish, Language::German}) {
    QSet<QString> seen;
    for (const QVector<Tri>* list : {&question->right, &question->wrong}) {
      for (const Tri& answer : *list) {
        const QString& text = answer.in(language);
        if (seen.contains(text)) {
          *error = block.where() + QStringLiteral(": the answer \"%1\" is there twice").arg(text);
          return false;
        }
        seen.insert(text);
      }
    }
  }
  for (const auto& [kind, text] : block.texts) {
    if (kind != QLatin1String("q") && kind != QLatin1String("note") &&
        kind != QLatin1String("right") && kind != QLatin1String("wrong")) {
      *error = block.where() + QStringLiteral(": a question has no text of kind ") + kind;
      return false;
    }
  }
  return true;
}

}  // namespace

QVector<Tri> ContentBlock::all(const QString& kind) const {
  QVector<Tri> result;
  for (const auto& [name, text] : texts) {
    if (name == kind)
      result << text;
  }
  return result;
}

Tri ContentBlock::one(const QString& kind) const {
  const QVector<Tri> found = all(kind);
  return found.isEmpty() ? Tri{} : found.first();
}

QString ContentBlock::where() const {
  return at(file, line) + QStringLiteral(" [") + id + QLatin1Char(']');
}

bool parseContentText(const QString& text, const QString& file, QVector<ContentBlock>* blocks,
                      QString* error) {
  static const QRegularExpression header(QStringLiteral("^\\[([a-z0-9:.-]+)\\]$"));
  static const QRegularExpression setting(QStringLiteral("^([a-z]+)(\\.(en|pl|de))?: (.+)$"));
  const QStringList lines = text.split(QLatin1Char('\n'));
  QString topic;
  ContentBlock* block = nullptr;
  // The text being collected: its kind and how many of its three languages came.
  QString pendingKind;
  int pendingCount = 0;
  Tri pending;
  for (int index = 0; index < lines.size(); ++index) {
    QString line = lines[index];
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    const int number = index + 1;
    const QString trimmed = line.trimmed();
    if (pendingCount > 0 && pendingCount < 3 && (trimmed.isEmpty() || trimmed.startsWith('#'))) {
      *error =
          at(file, number) + QStringLiteral(": %1 needs its .pl and .de lines").arg(pendingKind);
      return false;
    }
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
      continue;
    const QRegularExpressionMatch head = header.match(trimmed);
    if (head.hasMatch()) {
      if (topic.isEmpty()) {
        *error = at(file, number) + QStringLiteral(": the file must start with topic:");
        return false;
      }
      blocks->append(ContentBlock{head.captured(1), file, number, topic, {}, {}});
      block = &blocks->last();
      pendingCount = 0;
      continue;
    }
    const QRegularExpressionMatch match = setting.match(line);
    if (!match.hasMatch() || match.captured(4).trimmed() != match.captured(4)) {
      *error = at(file, number) + QStringLiteral(": expected \"key: value\" or \"[id]\": ") + line;
      return false;
    }
    const QString key = match.captured(1);
    const QString language = match.captured(3);
    const QString value = match.captured(4);
    if (!block) {
      if (key != QLatin1String("topic") || !language.isEmpty() || !topic.isEmpty()) {
        *error = at(file, number) + QStringLiteral(": only topic: may come before the first block");
        return false;
      }
      topic = value;
      continue;
    }
    if (language.isEmpty()) {
      if (pendingCount > 0 && pendingCount < 3) {
        *error =
            at(file, number) + QStringLiteral(": %1 needs its .pl and .de lines").arg(pendingKind);
        return false;
      }
      if (block->settings.contains(key)) {
        *error = at(file, number) + QStringLiteral(": %1 is set twice").arg(key);
        return false;
      }
      block->settings.insert(key, value);
      continue;
    }
    const int expected = pendingCount % 3;
    if (language != QLatin1String(kLanguageSuffixes[expected] + 1) ||
        (expected > 0 && key != pendingKind)) {
      *error = at(file, number) +
               QStringLiteral(": expected %1%2")
                   .arg(expected ? pendingKind : key, QLatin1String(kLanguageSuffixes[expected]));
      return false;
    }
    if (expected == 0) {
      pendingKind = key;
      pending = Tri{value, QString(), QString()};
      pendingCount = 1;
    } else if (expected == 1) {
      pending.pl = value;
      pendingCount = 2;
    } else {
      pending.de = value;
      pendingCount = 3;
      const QString problem = textProblem(pending);
      if (!problem.isEmpty()) {
        *error = at(file, number) + QStringLiteral(": ") + problem;
        return false;
      }
      block->texts.append(qMakePair(pendingKind, pending));
    }
  }
  if (pendingCount > 0 && pendingCount < 3) {
    *error = at(file, lines.size()) +
             QStringLiteral(": %1 needs its .pl and .de lines").arg(pendingKind);
    return false;
  }
  return true;
}

bool loadContent(const QString& folder, Content* content, QString* error) {
  const QDir dir(folder);
  const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
  if (files.isEmpty()) {
    *error = QStringLiteral("no content files in %1").arg(folder);
    return false;
  }
  QSet<QString> ids;
  for (const QString& name : files) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      *error = QStringLiteral("cannot read %1").arg(file.fileName());
      return false;
    }
    QVector<ContentBlock> blocks;
    if (!parseContentText(QString::fromUtf8(file.readAll()), name, &blocks, error))
      return false;
    if (!blocks.isEmpty() && !content->topics.contains(blocks.first().topic))
      content->topics << blocks.first().topic;
    for (const ContentBlock& block : blocks) {
      if (ids.contains(block.id)) {
        *error = block.where() + QStringLiteral(": the name is used twice");
        return false;
      }
      ids.insert(block.id);
      const QString kind = block.id.section(QLatin1Char(':'), 0, 0);
      const QString key = block.id.section(QLatin1Char(':'), 1);
      if (block.id.contains(QLatin1Char(':')) && kind == QLatin1String("sign")) {
        if (signFromKey(key) == kSignCount) {
          *error = block.where() + QStringLiteral(": no picture is drawn for this sign");
          return false;
        }
        SignContent sign;
        sign.where = block.where();
        sign.meaning = block.one(QStringLiteral("meaning"));
        sign.note = block.one(QStringLiteral("note"));
        sign.wrong = block.all(QStringLiteral("wrong"));
        sign.exclude = block.settings.value(QStringLiteral("exclude"));
        sign.whichQuestion = block.settings.value(QStringLiteral("which"), QStringLiteral("yes")) ==
                             QLatin1String("yes");
        if (sign.meaning.en.isEmpty() || sign.note.en.isEmpty()) {
          *error = block.where() + QStringLiteral(": a sign needs a meaning and a note");
          return false;
        }
        content->signs.insert(key, sign);
        content->signTopic = block.topic;
      } else if (block.id.contains(QLatin1Char(':')) && kind == QLatin1String("pattern")) {
        PatternContent pattern{block.where(), block.one(QStringLiteral("q")),
                               block.one(QStringLiteral("note"))};
        if (pattern.question.en.isEmpty()) {
          *error = block.where() + QStringLiteral(": a pattern needs a q");
          return false;
        }
        content->patterns.insert(key, pattern);
      } else {
        ContentQuestion question;
        if (!readQuestion(block, &question, error))
          return false;
        content->questions << question;
      }
    }
  }
  for (int i = 0; i < kSignCount; ++i) {
    if (!content->signs.contains(QString::fromLatin1(signKey(SignId(i))))) {
      *error = QStringLiteral("the content files say nothing about the sign %1")
                   .arg(QString::fromLatin1(signKey(SignId(i))));
      return false;
    }
  }
  return true;
}

}  // namespace samplegen
