#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include "mocktest/testlogic.h"

namespace reports {

// A text as a literal of the report engine: in single quotes. An apostrophe inside
// would end the literal early, so it becomes a double quote.
QString quoted(const QString& text);

// The name on the report: apostrophes removed (also what is remembered).
QString cleanedText(const QString& text);

// The name as it goes into the report and its file name: blanks become dots, slashes
// dashes.
QString preparedName(const QString& cleanedName);

// File names may have at most 255 bytes. An export adds to the proposed name at most
// "_files" (the pictures folder of an HTML export) or "_26.jpg" (a JPEG page), so the
// proposed name keeps well below that.
constexpr int kMaxExportNameBytes = 200;

// The longest start of text that takes at most maxBytes in UTF-8, whole characters only.
QString leftInUtf8(const QString& text, int maxBytes);

// "Report-<name>-<stamp>", without extension; a long name is shortened so that the
// whole takes at most kMaxExportNameBytes in UTF-8.
QString reportExportName(const QString& preparedName, const QString& timeStamp);

// The variables of the result report, in the order they are handed to the engine, as
// name and engine expression. Param.punktow is handed separately as an integer.
struct ResultReport {
  QString category;
  int points = 0;
  QString name;       // prepared
  QString extraText;  // cleaned
  mocktest::TestSlots testSlots;
};
QVector<QPair<QString, QString>> resultReportVariables(const ResultReport& report);

// The variables of the one-question export.
struct QuestionExport {
  int number = 0;
  QString category;
  QString question;
  QString answers[6];
  QString correctLetters;
};
QVector<QPair<QString, QString>> questionExportVariables(const QuestionExport& question);

}  // namespace reports
