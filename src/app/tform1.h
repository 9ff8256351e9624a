#pragma once

#include <QLabel>
#include <QStackedWidget>
#include <QWidget>

#include <array>

#include "i18n/textcatalogue.h"
#include "learning/revisionlist.h"
#include "mocktest/teststate.h"
#include "platform/userini.h"
#include "shell/globalstate.h"
#include "shell/services.h"
#include "shell/shell.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;
class QTimer;

namespace controls {
class LinkLabel;
class OnOffSlider;
class PictureBox;
class RotaryMenu;
class RoundButton;
class SmoothListBox;
class VerticalDock;
}  // namespace controls

class QChartView;
class QWebEngineView;

namespace reports {
class ReportPage;
}
namespace mocktest {
class TestPage;
}
namespace learning {
class LearningPage;
}
namespace updates {
class UpdatesPage;
}
namespace reference {
class HelpPage;
class HighwayCodePage;
class ReferenceHub;
class RoadSignMenu;
class RoadSignPage;
}  // namespace reference
class QPieSeries;

namespace shell {
class HintBar;
}

namespace app {
class StartPage;
}
namespace archive {
class ArchivePage;
}
namespace stats {
class StarsPanel;
class StatsPage;
}  // namespace stats

class TForm2;
class Taboutform;
class Thelpform;
class Tmsgform;
class Tarrowform;

// The main window. Every subsystem adds its page and handlers in its own folder; the
// components keep their names as members and as objectName, so tests find them.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(const shell::Services& services, QWidget* parent = nullptr);
  ~TForm1() override;

  // The creation sequence; main() calls it right after construction.
  void FormCreate();

  shell::GlobalState& state() { return state_; }
  mocktest::TestState& testState() { return testState_; }
  learning::RevisionList& revisionList() { return *revisionList_; }
  const i18n::TextCatalogue& texts() const { return texts_; }
  platform::Dialogs& dialogs() { return *services_.dialogs; }

  // Per-user INI access, one value per call.
  QString ReadUserIni(const QString& fileName, const QString& section, const QString& key,
                      const QString& defaultValue) const;
  bool WriteUserIni(const QString& fileName, const QString& section, const QString& key,
                    const QString& value);

  // The program folder: the working directory, where the read-only data lives.
  QString programFolder() const;

  // Shows an error that ended an event, with the program title as caption.
  void showError(const QString& text);

  // Components.
  QLabel* mainbackgroundimg = nullptr;
  QWidget* mainpanel = nullptr;
  QWidget* leftpanel = nullptr;
  QStackedWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  QWidget* TabSheet4 = nullptr;
  QWidget* TabSheet5 = nullptr;
  QWidget* TabSheet6 = nullptr;
  QWidget* TabSheet7 = nullptr;
  QWidget* TabSheet8 = nullptr;
  QWidget* TabSheet10 = nullptr;
  QWidget* TabSheet11 = nullptr;
  QWidget* TabSheet12 = nullptr;
  QWidget* TabSheet13 = nullptr;
  QWidget* TabSheet14 = nullptr;
  QWidget* TabSheet17 = nullptr;
  QWidget* TabSheet18 = nullptr;
  QWidget* TabSheet19 = nullptr;

  // The pages.
  app::StartPage* startPage = nullptr;
  stats::StatsPage* statsPage = nullptr;
  archive::ArchivePage* archivePage = nullptr;
  reports::ReportPage* reportPage = nullptr;
  reference::ReferenceHub* referenceHub = nullptr;
  reference::RoadSignMenu* roadSignMenu = nullptr;
  reference::RoadSignPage* roadSignPage = nullptr;
  reference::HighwayCodePage* highwayCodePage = nullptr;
  reference::HelpPage* helpPage = nullptr;
  updates::UpdatesPage* updatesPage = nullptr;
  mocktest::TestPage* testPage = nullptr;
  learning::LearningPage* learningPage = nullptr;

  // Outside the main panel.
  controls::RoundButton* minimizebutton = nullptr;
  controls::RoundButton* closebutton = nullptr;
  controls::RoundButton* toastagainbutton = nullptr;
  shell::HintBar* hintBar = nullptr;
  controls::RoundButton* englishbtn = nullptr;
  controls::RoundButton* polskibtn = nullptr;
  controls::RoundButton* deutschbtn = nullptr;
  QLabel* categoryimage = nullptr;

  // Left panel: the menu dock and the hidden buttons whose clicks switch pages.
  QWidget* Panel5 = nullptr;
  controls::VerticalDock* menudock = nullptr;
  controls::RoundButton* AdvSmoothButton31 = nullptr;  // learning page
  controls::RoundButton* AdvSmoothButton37 = nullptr;  // test page
  controls::RoundButton* AdvSmoothButton38 = nullptr;  // highway code
  controls::RoundButton* AdvSmoothButton39 = nullptr;
  controls::RoundButton* AdvSmoothButton40 = nullptr;  // road signs
  controls::RoundButton* AdvSmoothButton79 = nullptr;
  controls::RoundButton* menubutton = nullptr;  // start page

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

  // Navigation.
  void ResetLeftPanelColours();
  void AdvSmoothButton31Click();  // learning page
  void AdvSmoothButton37Click();  // test page
  void AdvSmoothButton40Click();  // road-signs menu
  void menubuttonClick();         // start page
  void menudockItemClick(int index);
  void AdvSmoothButton85Click();  // about
  void regulybtnClick();          // test rules, modal
  void highwaysignsbtnClick();
  void showShortcutHint();

  // Learning mode.
  void enterCategory(const QString& code);

  // Reference pages.
  void AdvSmoothButton38Click();  // highway code
  void troublesbtnClick();

  void ShowHintBar(const QString& text) { shell_->ShowHintBar(text); }
  void toastagainbuttonClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Key releases anywhere in the window reach FormKeyUp before the focused control.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMainWindow();
  void connectPages();
  void buildLeftPanel();
  void showStartPage();
  void showLeftPanel();
  void setDockIndicator(int current);  // -1 hides them all
  // Returns true when the key was used and must go no further.
  bool FormKeyUp(QKeyEvent* event);
  void FormResize();
  void FormCloseQuery();
  void switchLanguage(const QString& code);
  void ApplyLanguageTexts(const QString& code);

  // Parts of the subsystems that start-up, navigation and the language switch call.
  void openSavedTestAtStartup(const QString& path);  // mock test: a test file argument
  void openStoredTest(const QString& path);          // mock test: from the archive
  void storeRevisionList();                          // learning: the current revision list

  shell::Shell* shell_;
  const shell::Services& services_;
  shell::GlobalState& state_;
  i18n::TextCatalogue& texts_;
  platform::UserIni& userIni_;
  // Mock test: the 50 slots of the test on screen and its clock.
  mocktest::TestState testState_;
  learning::RevisionList* revisionList_;
};
