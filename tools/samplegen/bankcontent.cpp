#include "bankcontent.h"

namespace samplegen {

const QString& Tri::in(Language language) const {
  switch (language) {
    case Language::Polish:
      return pl;
    case Language::German:
      return de;
    case Language::English:
      break;
  }
  return en;
}

Tri T(const char* en, const char* pl, const char* de) {
  return Tri{QString::fromUtf8(en), QString::fromUtf8(pl), QString::fromUtf8(de)};
}

Tri arg(const Tri& pattern, const Tri& value) {
  return Tri{pattern.en.arg(value.en), pattern.pl.arg(value.pl), pattern.de.arg(value.de)};
}

Tri samplePrefix() {
  return T("[Sample] ", "[Przykład] ", "[Beispiel] ");
}

Tri headerLine(const QString& categoryCode) {
  return arg(T("Roadquiz 2015 sample question bank, category %1. Sample content only: replace "
               "this file with the licensed bank file.",
               "Przykładowa baza pytań Roadquiz 2015, kategoria %1. Wyłącznie treści "
               "przykładowe: zastąp ten plik licencjonowanym plikiem bazy pytań.",
               "Beispiel-Fragenkatalog von Roadquiz 2015, Klasse %1. Nur Beispielinhalte: "
               "Ersetzen Sie diese Datei durch die lizenzierte Fragendatei."),
             Tri{categoryCode, categoryCode, categoryCode});
}

}  // namespace samplegen
