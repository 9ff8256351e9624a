#pragma once

#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;
class QTimer;

namespace controls {
class LinkLabel;
class PictureBox;
class RotaryMenu;
class RoundButton;
}  // namespace controls

namespace shell {
class QuestionView;
class Shell;
}  // namespace shell

namespace learning {

class RevisionList;
class RevisionPanel;

// The learning page: the questions of the current category one at a time, stepping
// through them, marking and checking answers, and the revision list beside them.
class LearningPage : public QWidget {
  Q_OBJECT

 public:
  LearningPage(shell::Shell& shell, RevisionList& revisionList, QWidget* parent = nullptr);
  ~LearningPage() override;

  QLabel* Label1 = nullptr;  // current category
  QWidget* panelabc = nullptr;
  QPlainTextEdit* Memo3 = nullptr;  // question
  // The answers A to F and their letters; they belong to the question view.
  controls::RoundButton *abutton = nullptr, *bbutton = nullptr, *cbutton = nullptr,
                        *dbutton = nullptr, *ebutton = nullptr, *fbutton = nullptr;
  QLabel *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr,
         *elabel = nullptr, *flabel = nullptr;
  controls::PictureBox* ImageTest = nullptr;  // question picture
  QGroupBox* GroupBox5 = nullptr;
  QPlainTextEdit* casememonauka = nullptr;  // knowledge bank
  controls::RoundButton* markbutton = nullptr;
  QProgressBar* AdvSmoothProgressBar1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;  // question number caption
  QLineEdit* numeredit = nullptr;
  QSpinBox* numer = nullptr;                           // hidden: shows the number it is set to
  controls::RoundButton* AdvSmoothButton29 = nullptr;  // Back (hidden)
  controls::RoundButton* AdvSmoothButton30 = nullptr;  // Next (hidden)
  controls::RoundButton* sprawdzbutton = nullptr;      // check (hidden)
  controls::RotaryMenu* AdvSmoothRotaryMenu1 = nullptr;
  controls::LinkLabel* Label2 = nullptr;  // random
  controls::RoundButton* arrowhintbutton = nullptr;
  QTimer* Timer5 = nullptr;  // re-enables Back and Next
  RevisionPanel* revisionPanel = nullptr;

  // The question on screen, 0 when none.
  int questionNumber() const { return questionNumber_; }

  // A category is entered: its remembered question comes up afresh.
  void enterCategory(const QString& code);
  // Back to learning: the remembered question of the current category.
  void returnToLearning();
  // The menu dock's Learning item brought the page up.
  void dockLearningChosen();
  // Shows question n of the current category.
  void goToQuestion(int number);
  // Previous (negative) or next question, when that way is open.
  void stepQuestion(int delta);
  // The texts of the current language the window's caption table does not set.
  void applyTexts();

 signals:
  void shortcutHintRequested();
  // A check in a revision run flashes its result.
  void resultToastRequested(bool correct);

 public slots:
  void showQuestion();
  void AdvSmoothButton30Click();  // Next
  void AdvSmoothButton29Click();  // Back
  void Label2Click();             // random
  void numereditEnter();
  void AdvSmoothRotaryMenu1ItemClick(int index);
  void markAnswer(int index);  // 0 = A .. 5 = F
  void sprawdzbuttonClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  controls::RoundButton* answerButton(int index) const;
  void setQuestionNumber(int number);  // the number and numeredit
  void showNumber(int number);         // numer set to it; shown even when it held it
  void setQuestionRange();
  void revisionRunStarted();
  void revisionRunEnded();
  void exportQuestion();
  void noQuestionToCheck();

  shell::Shell& shell_;
  RevisionList& revisionList_;
  std::unique_ptr<shell::QuestionView> view_;
  // The question on screen.
  int questionNumber_ = 0;
  bool answerMarks_[6] = {false, false, false, false, false, false};
  bool mayAdd_ = true;  // the question may still join the revision list
  QString correctLetters_;
  QString shownPicturePath_;
};

}  // namespace learning
