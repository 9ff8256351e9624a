#pragma once

#include <QString>

namespace samplegen {

// The three languages a bank file is written in, in the order of the file columns.
enum class Language { English, Polish, German };

// One text in the three languages.
struct Tri {
  QString en;
  QString pl;
  QString de;

  const QString& in(Language language) const;
};

Tri T(const char* en, const char* pl, const char* de);

// Puts value into the %1 of pattern, language by language.
Tri arg(const Tri& pattern, const Tri& value);

// The marker every sample question starts with, and the unused first line of a file.
Tri samplePrefix();
Tri headerLine(const QString& categoryCode);

}  // namespace samplegen
