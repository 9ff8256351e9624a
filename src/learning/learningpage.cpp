// Learning mode: showing and stepping through the questions of the current category,
// marking and checking answers.
#include "learning/learningpage.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>

#include "bank/bankfile.h"
#include "controls/picturebox.h"
#include "controls/rotarymenu.h"
#include "controls/roundbutton.h"
#include "learning/answercheck.h"
#include "learning/revisionlist.h"
#include "learning/revisionpanel.h"
#include "platform/random.h"
#include "reports/questionexport.h"
#include "shell/questionview.h"
#include "shell/shell.h"
#include "shell/uikit.h"
#include "stats/statsfile.h"

namespace learning {

namespace {

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& title, const QRect& place) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(place);
  QFont font = box->font();
  font.setBold(true);
  box->setFont(font);
  return box;
}

controls::RoundButton* hiddenButton(QWidget* parent, const char* name) {
  controls::RoundButton* button = shell::roundButton(parent, QLatin1String(name));
  button->hide();
  return button;
}

}  // namespace

LearningPage::LearningPage(shell::Shell& shell, RevisionList& revisionList, QWidget* parent)
    : QWidget(parent), shell_(shell), revisionList_(revisionList) {
  setObjectName(QStringLiteral("TabSheet2"));
  QFont plain = font();
  plain.setBold(false);  // set explicitly, or the bold of a frame would be inherited

  Label1 = new QLabel(QStringLiteral("..."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(16, 6, 400, 24);
  QFont categoryFont = Label1->font();
  categoryFont.setPointSize(12);
  categoryFont.setBold(true);
  Label1->setFont(categoryFont);

  // The question, its answers, its picture and how many answers to mark.
  panelabc = new QWidget(this);
  panelabc->setObjectName(QStringLiteral("panelabc"));
  panelabc->setGeometry(12, 32, 606, 372);
  view_ = std::make_unique<shell::QuestionView>(
      panelabc,
      shell::QuestionViewNames::of(QStringLiteral("Memo3"), QStringLiteral("button"), 23,
                                   QStringLiteral("label"), QStringLiteral("ImageTest"),
                                   QStringLiteral("markbutton")),
      shell::QuestionViewPlace{92, 100, 84, 92}, this, this);
  Memo3 = view_->question;
  std::tie(abutton, bbutton, cbutton, dbutton, ebutton, fbutton) = view_->answerWidgets();
  std::tie(Label23, Label24, Label25, Label26, elabel, flabel) = view_->letterWidgets();
  ImageTest = view_->picture;
  ImageTest->setGeometry(628, 32, 300, 206);
  markbutton = view_->markHint;
  markbutton->setGeometry(628, 244, 300, 30);
  markbutton->setFont(plain);
  for (int i = 0; i < 6; ++i)
    connect(view_->answers[i], &QAbstractButton::clicked, this, [this, i] { markAnswer(i); });

  // The knowledge bank.
  GroupBox5 = groupBox(this, "GroupBox5", QString(), QRect(628, 278, 300, 126));
  casememonauka = new QPlainTextEdit(GroupBox5);
  casememonauka->setObjectName(QStringLiteral("casememonauka"));
  casememonauka->setReadOnly(true);
  casememonauka->setGeometry(6, 8, 288, 112);
  casememonauka->setAccessibleName(QStringLiteral("Knowledge bank"));
  casememonauka->setFont(plain);

  // Moving through the questions.
  GroupBox1 =
      groupBox(this, "GroupBox1", QStringLiteral(" Question number: "), QRect(12, 412, 404, 228));
  AdvSmoothRotaryMenu1 = new controls::RotaryMenu(GroupBox1);
  AdvSmoothRotaryMenu1->setObjectName(QStringLiteral("AdvSmoothRotaryMenu1"));
  AdvSmoothRotaryMenu1->setGeometry(8, 24, 196, 196);
  AdvSmoothRotaryMenu1->setStopAngle(245.0);
  AdvSmoothRotaryMenu1->setAccessibleName(QStringLiteral("Question menu"));
  const char* rotaryCaptions[] = {"Dalej", "Eksportuj", "Sprawdź", "Wstecz"};
  for (int item = 0; item < 4; ++item)
    AdvSmoothRotaryMenu1->setItemCaption(item, QString::fromUtf8(rotaryCaptions[item]));
  connect(AdvSmoothRotaryMenu1, &controls::RotaryMenu::itemClicked, this,
          &LearningPage::AdvSmoothRotaryMenu1ItemClick);
  AdvSmoothRotaryMenu1->setFont(plain);

  numeredit = new QLineEdit(GroupBox1);
  numeredit->setObjectName(QStringLiteral("numeredit"));
  numeredit->setGeometry(220, 40, 90, 32);
  numeredit->setMaxLength(4);
  numeredit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), numeredit));
  numeredit->setAlignment(Qt::AlignCenter);
  QFont numberFont = numeredit->font();
  numberFont.setPointSize(13);
  numberFont.setBold(true);
  numeredit->setFont(numberFont);
  numeredit->setAccessibleName(QStringLiteral("Question number"));
  numeredit->installEventFilter(this);
  connect(numeredit, &QLineEdit::returnPressed, this, &LearningPage::numereditEnter);

  Label2 = new controls::LinkLabel(QStringLiteral("random"), GroupBox1);
  Label2->setFont(plain);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(318, 40, 80, 32);
  connect(Label2, &controls::LinkLabel::clicked, this, &LearningPage::Label2Click);

  AdvSmoothProgressBar1 = new QProgressBar(GroupBox1);
  AdvSmoothProgressBar1->setObjectName(QStringLiteral("AdvSmoothProgressBar1"));
  AdvSmoothProgressBar1->setGeometry(220, 86, 176, 22);
  AdvSmoothProgressBar1->setRange(0, 100);
  AdvSmoothProgressBar1->setValue(0);
  AdvSmoothProgressBar1->setAccessibleName(QStringLiteral("Progress through the category"));

  arrowhintbutton = new controls::RoundButton(GroupBox1);
  arrowhintbutton->setObjectName(QStringLiteral("arrowhintbutton"));
  arrowhintbutton->setGeometry(220, 124, 176, 34);
  arrowhintbutton->setFont(plain);
  arrowhintbutton->setText(QStringLiteral("⌨  ← →"));
  arrowhintbutton->setHint(QStringLiteral("Keyboard shortcuts"));
  arrowhintbutton->setAccessibleName(QStringLiteral("Keyboard shortcuts"));
  connect(arrowhintbutton, &QAbstractButton::clicked, this, &LearningPage::shortcutHintRequested);

  AdvSmoothButton29 = hiddenButton(GroupBox1, "AdvSmoothButton29");
  AdvSmoothButton30 = hiddenButton(GroupBox1, "AdvSmoothButton30");
  sprawdzbutton = hiddenButton(GroupBox1, "sprawdzbutton");
  connect(AdvSmoothButton29, &QAbstractButton::clicked, this,
          &LearningPage::AdvSmoothButton29Click);
  connect(AdvSmoothButton30, &QAbstractButton::clicked, this,
          &LearningPage::AdvSmoothButton30Click);
  connect(sprawdzbutton, &QAbstractButton::clicked, this, &LearningPage::sprawdzbuttonClick);

  numer = new QSpinBox(GroupBox1);
  numer->setObjectName(QStringLiteral("numer"));
  numer->setRange(0, 0);
  numer->hide();
  connect(numer, qOverload<int>(&QSpinBox::valueChanged), this, &LearningPage::showQuestion);

  Timer5 = shell::namedTimer(this, "Timer5", 100);
  connect(Timer5, &QTimer::timeout, this, [this] {
    AdvSmoothButton30->setEnabled(true);
    AdvSmoothButton29->setEnabled(true);
  });

  revisionPanel = new RevisionPanel(shell_, revisionList_, this);
  revisionPanel->setGeometry(428, 412, 400, 228);
  connect(revisionPanel, &RevisionPanel::questionRequested, this, &LearningPage::goToQuestion);
  connect(revisionPanel, &RevisionPanel::runStarted, this, &LearningPage::revisionRunStarted);
  connect(revisionPanel, &RevisionPanel::runEnded, this, &LearningPage::revisionRunEnded);

  ImageTest->load(bank::noQuestionPicturePath(shell_.programFolder()));
}

LearningPage::~LearningPage() = default;

controls::RoundButton* LearningPage::answerButton(int index) const {
  return view_->answer(index);
}

void LearningPage::setQuestionNumber(int number) {
  questionNumber_ = number;
  numeredit->setText(QString::number(number));
}

void LearningPage::showNumber(int number) {
  if (numer->value() == number) {
    showQuestion();
  } else {
    numer->setValue(number);
  }
}

void LearningPage::setQuestionRange() {
  numer->blockSignals(true);
  numer->setMaximum(shell_.state().questionCount(shell_.state().currentCategory));
  numer->blockSignals(false);
}

void LearningPage::enterCategory(const QString& code) {
  shell_.showPage(this);  // 3
  AdvSmoothRotaryMenu1->setStopAngle(245.0);
  setQuestionRange();                                          // 6
  shell_.ShowHintBar(shell_.s(11) + QLatin1Char(' ') + code);  // 7
  const int count = shell_.state().questionCount(code);        // 12
  const int remembered =
      qBound(0, stats::StatisticsFile(shell_.userIni(), code).rememberedQuestion(), count);
  setQuestionNumber(remembered);
  Memo3->clear();  // 13
  for (int i = 0; i < 6; ++i) {
    answerButton(i)->setText(QString());
    answerButton(i)->setColor(shell::kSkyBlue);
  }
  mayAdd_ = false;
  Label1->setText(shell_.s(11) + QLatin1Char(' ') + code);  // 14
  Label1->show();
  ImageTest->show();
  numer->blockSignals(true);  // 15: shown also when numer held that number already
  numer->setValue(remembered);
  numer->blockSignals(false);
  showQuestion();
}

void LearningPage::returnToLearning() {
  shell_.showPage(this);
  setQuestionRange();
  const QString code = shell_.state().currentCategory;
  const int count = shell_.state().questionCount(code);
  const int remembered =
      qBound(0, stats::StatisticsFile(shell_.userIni(), code).rememberedQuestion(), count);
  setQuestionNumber(remembered);
  showNumber(remembered);
}

void LearningPage::dockLearningChosen() {
  Label1->setText(shell_.s(11) + QLatin1Char(' ') + shell_.state().currentCategory);
  Label1->show();
  for (QGroupBox* group : {GroupBox1, static_cast<QGroupBox*>(revisionPanel)}) {
    group->hide();  // hidden and shown again to repaint
    group->show();
  }
}

void LearningPage::goToQuestion(int number) {
  setQuestionNumber(number);
  showNumber(number);
}

void LearningPage::showQuestion() {
  const QString code = shell_.state().currentCategory;
  const bank::CategoryInfo* category = bank::categoryInfo(code);
  const int number = numer->value();
  questionNumber_ = number;
  for (bool& mark : answerMarks_)
    mark = false;         // 1
  view_->clearAnswers();  // 2
  view_->paintAnswers(shell::kSkyBlue);
  view_->hideAnswerBadges();
  sprawdzbutton->setEnabled(true);  // 3
  mayAdd_ = true;
  if (!revisionList_.revisionRun())
    stats::StatisticsFile(shell_.userIni(), code).rememberQuestion(number);  // 4
  const QString programFolder = shell_.programFolder();
  if (number == 0 || !category) {  // 5
    // Question 0 is no question: there is nothing to check.
    noQuestionToCheck();
    ImageTest->show();
    shownPicturePath_ = bank::noQuestionPicturePath(programFolder);
    ImageTest->load(shownPicturePath_);
    return;
  }
  const int count = category->questionCount;  // 6
  AdvSmoothProgressBar1->setValue(qRound(number * 100.0 / count));
  GroupBox1->setTitle(
      QStringLiteral(" %1 %2 %3 %4")
          .arg(shell_.s(188), QString::number(number), shell_.s(189), QString::number(count)));
  bank::QuestionRecord record;
  bank::BankError error;
  if (!bank::readQuestion(shell_.state().bankFile(code), number, &record, &error)) {
    Memo3->clear();
    casememonauka->clear();
    // Nothing of the previous question may be checked against this one.
    noQuestionToCheck();
    shell_.showError(error.message());
    return;
  }
  panelabc->show();
  view_->showRecord(record, *category, programFolder);
  shell::showKnowledge(casememonauka, record.note());
  correctLetters_ = record.correctLetters();
  const QString picture = bank::questionPicturePath(programFolder, *category, record.pictureFile());
  ImageTest->show();
  ImageTest->load(picture);
  ImageTest->setAccessibleDescription(record.pictureFile().isEmpty() ? QString()
                                                                     : record.question());
  shownPicturePath_ = picture;
}

void LearningPage::AdvSmoothButton30Click() {
  AdvSmoothButton30->setEnabled(false);
  Timer5->start();
  shell_.slideHintBarOut();
  if (numer->value() < shell_.state().questionCount(shell_.state().currentCategory)) {
    const int next = questionNumber_ + 1;
    setQuestionNumber(next);
    numer->setValue(next);
  }
}

void LearningPage::AdvSmoothButton29Click() {
  AdvSmoothButton29->setEnabled(false);
  Timer5->start();
  shell_.slideHintBarOut();
  if (numer->value() > 1) {
    const int previous = questionNumber_ - 1;
    setQuestionNumber(previous);
    numer->setValue(previous);
  }
}

void LearningPage::Label2Click() {
  const int count = shell_.state().questionCount(shell_.state().currentCategory);
  if (count < 1)
    return;
  const int number = shell_.random().between(1, count);
  setQuestionNumber(number);
  numer->setValue(number);
}

void LearningPage::numereditEnter() {
  const int count = shell_.state().questionCount(shell_.state().currentCategory);
  const int target = numberEntryTarget(numeredit->text(), count);
  if (target == 0)
    return;
  numeredit->setText(QString::number(target));
  numer->setValue(target);
  questionNumber_ = numer->value();
  mayAdd_ = true;
}

void LearningPage::stepQuestion(int delta) {
  if (delta < 0 && AdvSmoothButton29->isEnabled())
    AdvSmoothButton29->click();
  if (delta > 0 && AdvSmoothButton30->isEnabled())
    AdvSmoothButton30->click();
}

void LearningPage::exportQuestion() {
  reports::QuestionExport question;
  question.number = questionNumber_;
  question.category = shell_.state().currentCategory;
  question.question = Memo3->toPlainText();
  for (int i = 0; i < 6; ++i)
    question.answers[i] = answerButton(i)->text();
  question.correctLetters = correctLetters_;
  reports::exportQuestion(shell_, question, shownPicturePath_, this);
}

void LearningPage::AdvSmoothRotaryMenu1ItemClick(int index) {
  switch (index) {
    case 0:
      if (AdvSmoothButton30->isEnabled())
        AdvSmoothButton30->click();
      break;
    case 1:
      if (sprawdzbutton->isEnabled()) {
        exportQuestion();
        shell_.ShowHintBar(shell_.s(128));
      }
      break;
    case 2:
      if (sprawdzbutton->isEnabled())
        sprawdzbutton->click();
      break;
    case 3:
      if (AdvSmoothButton29->isEnabled())
        AdvSmoothButton29->click();
      break;
    default:
      break;
  }
}

void LearningPage::markAnswer(int index) {
  bool& mark = answerMarks_[index];
  mark = !mark;
  answerButton(index)->setColor(mark ? shell::kLightYellow : shell::kSkyBlue);
}

void LearningPage::sprawdzbuttonClick() {
  // Without a question on screen (question 0, a record that could not be read) there
  // is nothing to check, and no empty answer is ever counted as right.
  if (!sprawdzbutton->isEnabled() || correctLetters_.isEmpty())
    return;
  const QString marked = markedLetters(answerMarks_);  // 1
  const CheckResult result = checkAnswer(marked, correctLetters_);
  if (result == CheckResult::WrongCount) {  // 2
    shell_.ShowHintBar(markCountHint(correctLetters_));
    return;
  }
  view_->showCorrectBadges(correctLetters_);  // 3
  stats::StatisticsFile statistics(shell_.userIni(), shell_.state().currentCategory);
  const int number = questionNumber_;
  const bool run = revisionList_.revisionRun();
  if (result == CheckResult::Correct) {  // 4
    statistics.addCorrectCheck();
    shell_.ShowHintBar(QStringLiteral("Correct answer!"));
    if (run)
      emit resultToastRequested(true);
    const int selected = revisionPanel->selectedEntry();
    if (selected >= 0 && revisionList_.questionNumberAt(selected) == number) {
      revisionList_.removeAt(selected);
      revisionPanel->clearSelection();
      mayAdd_ = false;
      if (run)
        revisionPanel->continueRun();
    }
    return;
  }
  statistics.addWrongCheck();  // 5
  shell_.ShowHintBar(QStringLiteral("Wrong answer!"));
  if (run)
    emit resultToastRequested(false);
  if (mayAdd_ && revisionList_.collect(number)) {
    mayAdd_ = false;
    revisionPanel->showAdded();
  }
  if (run && revisionList_.count() == 0)
    shell_.inform(shell_.s(155) + QLatin1Char('\r') + shell_.s(156));
}

void LearningPage::noQuestionToCheck() {
  sprawdzbutton->setEnabled(false);
  correctLetters_.clear();
  mayAdd_ = false;
}

void LearningPage::revisionRunStarted() {
  numeredit->setEnabled(false);
  AdvSmoothButton29->setEnabled(false);
  AdvSmoothButton30->setEnabled(false);
}

void LearningPage::revisionRunEnded() {
  Timer5->stop();
  AdvSmoothButton29->setEnabled(true);
  AdvSmoothButton30->setEnabled(true);
  numeredit->setEnabled(true);
  numeredit->setText(QStringLiteral("1"));
  questionNumber_ = 1;
  showNumber(1);
}

void LearningPage::applyTexts() {
  const int rotary[] = {20, 23, 21, 19};
  for (int item = 0; item < 4; ++item)
    AdvSmoothRotaryMenu1->setItemCaption(item, shell_.s(rotary[item]));
  revisionPanel->applyTexts();
}

bool LearningPage::eventFilter(QObject* watched, QEvent* event) {
  // A click into the number field selects its whole text, ready to be typed over.
  if (watched == numeredit && event->type() == QEvent::MouseButtonRelease)
    QTimer::singleShot(0, numeredit, &QLineEdit::selectAll);
  return QWidget::eventFilter(watched, event);
}

}  // namespace learning
