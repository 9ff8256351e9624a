// The report engine's expressions and placeholders: any text as a variable's
// expression, and as a text with [name] placeholders.
#include "fuzzsupport.h"
#include "reports/engine/expression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(fuzzBytes(data, size));
  QString value;
  QString error;
  if (reports::engine::evaluateExpression(text, &value, &error)) {
    FUZZ_CHECK(value.size() <= text.size());
  } else {
    FUZZ_CHECK(!error.isEmpty());
  }
  // Every known name is replaced by a value that holds brackets itself: the result is
  // never scanned again, so it cannot grow without end.
  int lookups = 0;
  const QString substituted =
      reports::engine::substitutePlaceholders(text, [&](const QString& name, QString* out) {
        ++lookups;
        if (name.size() % 2)
          return false;
        *out = QStringLiteral("[") + name + QStringLiteral("]");
        return true;
      });
  FUZZ_CHECK(lookups <= text.size());
  FUZZ_CHECK(substituted.size() <= text.size() * 2 + 2);
  return 0;
}
