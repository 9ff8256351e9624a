#pragma once

#include <QString>

#include "bank/bankfile.h"

namespace shell {

// The state the main window owns for the whole run, as it stands after start-up.
struct GlobalState {
  QString currentLanguage = QStringLiteral("en");
  QString currentCategory = QStringLiteral("B");
  QString lastMessage;  // text last shown in the hint bar
  int questionCountA = 0;
  int questionCountB = 0;
  int questionCountC = 0;
  int questionCountD = 0;
  bank::BankFiles bankFiles;
  bool learningPage = false;  // arrow keys step questions only then
  bool updateListOpened = false;
  bool updatesAvailable = false;
  bool updateCheckFailed = false;  // the update service could not be reached
  QString reportName;

  // The question count of a category code, 0 for an unknown code.
  int questionCount(const QString& categoryCode) const;
  // The bank file of a category in the language chosen at start-up.
  QString bankFile(const QString& categoryCode) const { return bankFiles.pathFor(categoryCode); }
};

}  // namespace shell
