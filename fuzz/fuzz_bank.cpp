// Record splitting and bank reading: any bytes as a bank file, every line taken as a
// question record.
#include "bank/bankfile.h"
#include "bank/splitrecord.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bank::BankFile file;
  bank::BankError error;
  if (!file.setContent(QStringLiteral("fuzz.dll"), fuzzBytes(data, size), &error))
    return 0;
  const int lines = file.lineCount();
  for (int number = -1; number <= lines; ++number) {
    bank::QuestionRecord record;
    if (file.record(number, &record, &error)) {
      FUZZ_CHECK(record.fields().size() == bank::QuestionRecord::kFieldCount);
      FUZZ_CHECK(record.number() == number);
      record.hasPictureAnswers();
      bank::markHint(record.correctLetters());
      // A picture name never leads out of the data folder.
      for (const QString& name : {record.pictureFile(), record.answer(0)}) {
        const QString path =
            bank::picturePathInBank(QStringLiteral("/prog"), *bank::categoryInfo("B"), name);
        FUZZ_CHECK(path.isEmpty() || path.startsWith(QStringLiteral("/prog/data/")));
      }
    } else {
      FUZZ_CHECK(!error.message().isEmpty());
    }
  }
  // The splitting rule on its own, on the raw text as one line.
  const QString line = QString::fromUtf8(fuzzBytes(data, size));
  QStringList fields{QStringLiteral("left over")};
  bank::SplitRecord(line, fields);
  for (const QString& field : fields)
    FUZZ_CHECK(field.size() <= line.size());
  return 0;
}
