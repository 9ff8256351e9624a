#pragma once

#include <QString>

#include "platform/userini.h"

namespace i18n {

// The user's settings file, settingsuk.ini: the interface language and the name and
// extra text remembered for the result report. Its sections and keys are spelled only
// here; every call reads or writes one value.
class SettingsFile {
 public:
  explicit SettingsFile(platform::UserIni& ini) : ini_(ini) {}

  static QString fileName();

  // The stored language code as written, "en" when none is stored.
  QString language() const;
  bool setLanguage(const QString& code);

  // Empty when nothing is remembered.
  QString rememberedName() const;
  bool setRememberedName(const QString& name);
  QString rememberedExtraText() const;
  bool setRememberedExtraText(const QString& text);

 private:
  platform::UserIni& ini_;
};

}  // namespace i18n
