#pragma once

#include <QWidget>

#include "learning/revisionlist.h"
#include "mocktest/teststate.h"
#include "shell/services.h"
#include "shell/shell.h"

class QKeyEvent;
class QLabel;
class QStackedWidget;
class TForm2;
class Taboutform;
class Thelpform;
class Tmsgform;
class Tarrowform;

namespace controls {
class RoundButton;
}
namespace shell {
class HintBar;
}
namespace app {
class LeftPanel;
class StartPage;
}  // namespace app
namespace archive {
class ArchivePage;
}
namespace learning {
class LearningPage;
}
namespace mocktest {
class TestPage;
}
namespace reference {
class HelpPage;
class HighwayCodePage;
class ReferenceHub;
class RoadSignMenu;
class RoadSignPage;
}  // namespace reference
namespace reports {
class ReportPage;
}
namespace stats {
class StatsPage;
}
namespace updates {
class UpdatesPage;
}

// The main window: the main panel with its pages, the window and language buttons, the
// creation sequence, and the wiring between the pages. Each page owns its controls and
// handlers; this window only says which operation of which page an event leads to.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(const shell::Services& services, QWidget* parent = nullptr);
  ~TForm1() override;

  // The creation sequence; main() calls it right after construction.
  void FormCreate();

  shell::Shell& shell() { return *shell_; }
  shell::GlobalState& state() { return shell_->state(); }
  const i18n::TextCatalogue& texts() const { return shell_->texts(); }
  mocktest::TestState& testState() { return testState_; }
  learning::RevisionList& revisionList() { return *revisionList_; }

  QLabel* mainbackgroundimg = nullptr;
  QWidget* mainpanel = nullptr;
  QStackedWidget* PageControl1 = nullptr;
  app::LeftPanel* leftpanel = nullptr;
  app::StartPage* startPage = nullptr;                    // TabSheet1
  learning::LearningPage* learningPage = nullptr;         // TabSheet2
  reference::HighwayCodePage* highwayCodePage = nullptr;  // TabSheet3
  mocktest::TestPage* testPage = nullptr;                 // TabSheet5
  stats::StatsPage* statsPage = nullptr;                  // TabSheet6
  reference::RoadSignMenu* roadSignMenu = nullptr;        // TabSheet7
  reference::RoadSignPage* roadSignPage = nullptr;        // TabSheet8
  reference::ReferenceHub* referenceHub = nullptr;        // TabSheet13
  reference::HelpPage* helpPage = nullptr;                // TabSheet14
  reports::ReportPage* reportPage = nullptr;              // TabSheet17
  archive::ArchivePage* archivePage = nullptr;            // TabSheet18
  updates::UpdatesPage* updatesPage = nullptr;            // TabSheet19

  // Outside the main panel.
  controls::RoundButton* minimizebutton = nullptr;
  controls::RoundButton* closebutton = nullptr;
  controls::RoundButton* toastagainbutton = nullptr;
  shell::HintBar* hintBar = nullptr;
  controls::RoundButton* englishbtn = nullptr;
  controls::RoundButton* polskibtn = nullptr;
  controls::RoundButton* deutschbtn = nullptr;
  QLabel* categoryimage = nullptr;

  // Auxiliary windows.
  TForm2* Form2 = nullptr;
  Taboutform* aboutform = nullptr;
  Thelpform* helpform = nullptr;
  Tmsgform* msgform = nullptr;
  Tarrowform* arrowform = nullptr;

 public slots:
  // Language switch: makes a language current, applies its texts and stores it.
  void englishbtnClick();
  void polskibtnClick();
  void deutschbtnClick();
  void minimizebuttonClick();
  void closebuttonClick();
  void toastagainbuttonClick();

  // Navigation between the pages.
  void enterCategory(const QString& code);
  void AdvSmoothButton31Click();  // learning page
  void AdvSmoothButton37Click();  // test page
  void AdvSmoothButton38Click();  // highway code
  void AdvSmoothButton40Click();  // road-signs menu
  void menubuttonClick();         // start page
  void menudockItemClick(int index);
  void highwaysignsbtnClick();
  void troublesbtnClick();
  void AdvSmoothButton85Click();  // about
  void regulybtnClick();          // test rules, modal
  void showShortcutHint();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Key releases anywhere in the window reach FormKeyUp before the focused control.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMainWindow();
  void connectPages();
  void showStartPage();
  // Returns true when the key was used and must go no further.
  bool FormKeyUp(QKeyEvent* event);
  void FormResize();
  void FormCloseQuery();
  void switchLanguage(const QString& code);
  void ApplyLanguageTexts(const QString& code);
  void openSavedTestAtStartup(const QString& path);
  void storeRevisionList();

  shell::Shell* shell_;
  mocktest::TestState testState_;
  learning::RevisionList* revisionList_;
};
