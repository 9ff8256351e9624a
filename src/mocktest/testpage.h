#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "mocktest/testlogic.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTimer;

namespace controls {
class PictureBox;
class RoundButton;
}  // namespace controls

namespace learning {
class RevisionList;
}

namespace shell {
class QuestionView;
class Shell;
}  // namespace shell

namespace stats {
class StarsPanel;
}

namespace mocktest {

struct SavedTest;
struct TestState;

// The test page: drawing and setting up a mock test, answering it against the clock,
// finishing and scoring it, reviewing it, saving and opening test files, and the
// recent-result stars.
class TestPage : public QWidget {
  Q_OBJECT

 public:
  TestPage(shell::Shell& shell, TestState& test, learning::RevisionList& revisionList,
           QWidget* parent = nullptr);
  ~TestPage() override;

  QGroupBox* GroupBox4 = nullptr;                        // grid, clock and test buttons
  std::array<controls::RoundButton*, 50> gridButtons{};  // AdvSmoothbutton42 .. b50
  QLabel* labelmin = nullptr;
  QLabel* dwukropeklabel = nullptr;
  QLabel* labelsec = nullptr;
  controls::RoundButton* NextTestButton = nullptr;
  controls::RoundButton* PrevTestButton = nullptr;
  QSpinBox* numertest = nullptr;  // hidden: question number of the slot on screen
  controls::RoundButton* nowytest = nullptr;
  controls::RoundButton* koniec = nullptr;
  controls::RoundButton* AdvSmoothButton80 = nullptr;  // test rules
  QWidget* raportpanel = nullptr;
  controls::RoundButton* AdvSmoothButton76 = nullptr;  // Report
  controls::RoundButton* AdvSmoothButton23 = nullptr;  // Save
  controls::RoundButton* AdvSmoothButton83 = nullptr;  // Open
  stats::StarsPanel* Panel4 = nullptr;
  QWidget* panelabctest = nullptr;
  QPlainTextEdit* memopytanieabctest = nullptr;
  // The answers A to F and their letters; they belong to the question view.
  controls::RoundButton *abuttontest = nullptr, *bbuttontest = nullptr, *cbuttontest = nullptr,
                        *dbuttontest = nullptr, *ebuttontest = nullptr, *fbuttontest = nullptr;
  QLabel *Label29 = nullptr, *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr,
         *elabeltest = nullptr, *flabeltest = nullptr;
  controls::PictureBox* ImageTest2 = nullptr;
  controls::RoundButton* markbuttontest = nullptr;
  QPlainTextEdit* casememotest = nullptr;
  controls::RoundButton* showknowledgebutton = nullptr;
  QTimer* Timer9 = nullptr;      // deferred question display
  QTimer* zegartimer = nullptr;  // the test clock
  QTimer* Timer16 = nullptr;     // a repaint after a test was opened at start-up

  // When a test runs, asks with the text slot given whether to finish it, and finishes
  // it on Yes. True when no test runs any more.
  bool finishIfConfirmed(int questionSlot);
  bool finishIfConfirmed(const QString& question);
  // A stored test of the archive, opened for review.
  void openStoredTest(const QString& path);
  // Checks a saved test file and the bank records it needs; shows why it cannot be
  // opened and returns false without changing anything.
  bool checkSavedTest(const QString& path, SavedTest* saved);
  // Reads a saved test into the test state, or shows why it cannot; false changes
  // nothing.
  bool readSavedTest(const QString& path);
  // A category was entered: the grid, the stars and the answers start afresh.
  void categoryEntered(const QString& code);
  // The menu dock's Test item.
  void showFromDock();
  // The texts of the current language the window's caption table does not set.
  void applyTexts();
  void hideGridBadges();
  void resetTestGrid();

 signals:
  // The current language is applied again before a saved test is read.
  void languageReapplyRequested();
  // The page itself is to be shown, as the menu's test button does.
  void testPageRequested();
  void reportRequested();
  void rulesRequested();

 public slots:
  void nowytestClick();
  void koniecClick();
  void zegartimerTimer();
  void numertestChange();
  void Timer9Timer();
  void selectSlot(int slot);        // 1..50, the body of every grid button's handler
  void answerTestClick(int index);  // 0 = A .. 5 = F
  void NextTestButtonClick();
  void PrevTestButtonClick();
  void showknowledgebuttonClick();
  void AdvSmoothButton23Click();  // Save
  void AdvSmoothButton83Click();  // Open
  void Timer16Timer();

 private:
  controls::RoundButton* testAnswerButton(int index) const;
  void clearTestAnswerButtons();
  void setUpTest(const QString& category, const TestSlots& drawn);
  void storeSelection();
  void showSlotQuestion(int slot);
  void restoreSelection(int slot);
  void showReviewMarks(int slot);
  void writeArchiveEntry();
  // Opening a saved test while a test runs asks first; false leaves everything as it was.
  bool mayOpen(const QString& path);
  void endReview();
  void showResultLine();

  shell::Shell& shell_;
  TestState& test_;
  learning::RevisionList& revisionList_;
  std::unique_ptr<shell::QuestionView> view_;
  // The question memo shows the result line (also the empty result before any test),
  // not a question.
  bool resultLineShown_ = true;
};

}  // namespace mocktest
