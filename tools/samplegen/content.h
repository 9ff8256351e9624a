#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "bankcontent.h"

namespace samplegen {

// One block of a content file: its name, where it starts, its single-valued settings
// (cats, scene, sign, ...) and its texts in the order they were written. A text is
// written as three lines, kind.en, kind.pl and kind.de, one after the other.
struct ContentBlock {
  QString id;
  QString file;
  int line = 0;
  QString topic;
  QMap<QString, QString> settings;
  QVector<QPair<QString, Tri>> texts;

  QVector<Tri> all(const QString& kind) const;
  // The one text of that kind; empty when there is none.
  Tri one(const QString& kind) const;
  QString where() const;
};

// A question written in the content files.
struct ContentQuestion {
  QString id;
  QString where;  // file and line, for messages
  QString topic;
  QString categories;  // letters A to D in order
  QString scene;       // scene key when a road scene is the question picture
  QString sign;        // sign key when a sign is the question picture
  Tri question;
  QVector<Tri> right;
  QVector<Tri> wrong;
  Tri note;
};

// What the content files say about one sign or light.
struct SignContent {
  QString where;
  Tri meaning;
  Tri note;
  QVector<Tri> wrong;         // when empty, the meanings of the other signs of its group
  QString exclude;            // sign keys too close in meaning to stand as its wrong answers
  bool whichQuestion = true;  // also asked as "Which sign means ...?" with picture answers
};

// The question and note of a fixed question kind (sign groups, sign meaning patterns).
struct PatternContent {
  QString where;
  Tri question;
  Tri note;
};

struct Content {
  QStringList topics;  // in file order
  QVector<ContentQuestion> questions;
  QMap<QString, SignContent> signs;
  QMap<QString, PatternContent> patterns;
  QString signTopic;
};

// Reads every *.txt file of folder. Each file starts with "topic: <syllabus topic>";
// blocks start with "[id]"; "#" starts a comment line. Returns false and fills error
// with file and line of the first problem.
bool loadContent(const QString& folder, Content* content, QString* error);

// Parses one file's text; used by loadContent and kept apart for its checks.
bool parseContentText(const QString& text, const QString& file, QVector<ContentBlock>* blocks,
                      QString* error);

}  // namespace samplegen
