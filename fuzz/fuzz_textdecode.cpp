// Text decoding (byte-order marks, UTF-8, Windows-1250) and line splitting.
#include "bank/textdecode.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  const QString text = bank::decodeText(bytes);
  const QStringList lines = bank::splitLines(text);
  qsizetype total = 0;
  for (const QString& line : lines) {
    FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
    total += line.size();
  }
  FUZZ_CHECK(total <= text.size());
  // Valid UTF-8 without a signature decodes as UTF-8, byte-order marks inside kept.
  const QByteArray utf8 = text.toUtf8();
  if (!utf8.startsWith("\xEF\xBB\xBF")) {
    const QString again = bank::decodeText(utf8);
    FUZZ_CHECK(again.toUtf8() == utf8);
  }
  return 0;
}
