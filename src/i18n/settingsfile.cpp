#include "i18n/settingsfile.h"

namespace i18n {

namespace {
const QString kLanguageSection = QStringLiteral("jezyk");
const QString kLanguageKey = QStringLiteral("lang");
const QString kRememberSection = QStringLiteral("zapamietaj");
const QString kNameKey = QStringLiteral("nazwisko");
const QString kExtraTextKey = QStringLiteral("dodatkowytekst");
}  // namespace

QString SettingsFile::fileName() {
  return QStringLiteral("settingsuk.ini");
}

QString SettingsFile::language() const {
  return ini_.ReadUserIni(fileName(), kLanguageSection, kLanguageKey, QStringLiteral("en"));
}

bool SettingsFile::setLanguage(const QString& code) {
  return ini_.WriteUserIni(fileName(), kLanguageSection, kLanguageKey, code);
}

QString SettingsFile::rememberedName() const {
  return ini_.ReadUserIni(fileName(), kRememberSection, kNameKey, QString());
}

bool SettingsFile::setRememberedName(const QString& name) {
  return ini_.WriteUserIni(fileName(), kRememberSection, kNameKey, name);
}

QString SettingsFile::rememberedExtraText() const {
  return ini_.ReadUserIni(fileName(), kRememberSection, kExtraTextKey, QString());
}

bool SettingsFile::setRememberedExtraText(const QString& text) {
  return ini_.WriteUserIni(fileName(), kRememberSection, kExtraTextKey, text);
}

}  // namespace i18n
