// The text catalogue: any bytes as lang.ini, every language read.
#include "fuzzsupport.h"
#include "i18n/textcatalogue.h"
#include "platform/inifile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::IniFile ini;
  if (!ini.loadData(fuzzBytes(data, size), QStringLiteral("lang.ini")))
    return 0;
  for (const char* code : {"en", "pl", "de", "xx"}) {
    i18n::TextCatalogue texts;
    texts.readFrom(ini, QLatin1String(code));
    for (int n = 0; n <= i18n::TextCatalogue::kSlotCount + 1; ++n) {
      const QString text = texts.s(n);
      FUZZ_CHECK(!text.contains(QChar(0)));
      if (n < 1 || n > i18n::TextCatalogue::kSlotCount)
        FUZZ_CHECK(text.isEmpty());
    }
  }
  return 0;
}
