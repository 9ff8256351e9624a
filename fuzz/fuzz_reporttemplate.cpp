// The report template reader: any bytes as a template file.
#include <QBuffer>

#include "fuzzsupport.h"
#include "reports/engine/reporttemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes = fuzzBytes(data, size);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  reports::engine::ReportTemplate layout;
  QString error;
  if (reports::engine::readReportTemplate(&buffer, QStringLiteral("/templates"), &layout, &error)) {
    FUZZ_CHECK(!layout.pages.isEmpty());
    for (const auto& page : layout.pages) {
      for (const auto& object : page.objects) {
        if (!object.file.isEmpty())
          FUZZ_CHECK(object.file.startsWith(QLatin1Char('/')));
      }
    }
  } else {
    FUZZ_CHECK(!error.isEmpty());
  }
  return 0;
}
