// Mock test: the test page, drawing and setting up a test, answering, the clock,
// finishing, and saved test files.
#include "mocktest/testpage.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

#include "bank/bankfile.h"
#include "controls/picturebox.h"
#include "controls/roundbutton.h"
#include "i18n/resultline.h"
#include "learning/revisionlist.h"
#include "mocktest/teststate.h"
#include "platform/userfolder.h"
#include "shell/questionview.h"
#include "shell/shell.h"
#include "shell/uikit.h"
#include "stats/starspanel.h"
#include "stats/statsfile.h"

namespace mocktest {

namespace {

// The grid buttons keep the names they always had: slot 1 is AdvSmoothbutton42, slots 2
// to 32 AdvSmoothButton43 .. AdvSmoothButton73, slots 33 to 50 b33 .. b50.
QString gridButtonName(int slot) {
  if (slot == 1)
    return QStringLiteral("AdvSmoothbutton42");
  if (slot <= 32)
    return QStringLiteral("AdvSmoothButton%1").arg(41 + slot);
  return QStringLiteral("b%1").arg(slot);
}

QLabel* clockLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPointSize(24);
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0x1F, 0x3A, 0x68));
  label->setPalette(palette);
  return label;
}

}  // namespace

controls::RoundButton* TestPage::testAnswerButton(int index) const {
  return view_->answer(index);
}

TestPage::TestPage(shell::Shell& shell, TestState& test, learning::RevisionList& revisionList,
                   QWidget* parent)
    : QWidget(parent), shell_(shell), test_(test), revisionList_(revisionList) {
  setObjectName(QStringLiteral("TabSheet5"));
  QWidget* page = this;
  QFont plain = font();
  plain.setBold(false);

  GroupBox4 = new QGroupBox(QStringLiteral(" Question number:"), page);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  GroupBox4->setGeometry(12, 6, 915, 214);
  QFont bold = GroupBox4->font();
  bold.setBold(true);
  GroupBox4->setFont(bold);

  QFont gridFont = plain;
  gridFont.setPointSize(9);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const int row = (slot - 1) / 10;
    const int column = (slot - 1) % 10;
    auto* button = new controls::RoundButton(GroupBox4);
    button->setObjectName(gridButtonName(slot));
    button->setText(QString::number(slot));
    button->setGeometry(10 + column * 52, 26 + row * 37, 48, 33);
    button->setColor(shell::kSkyBlue);
    button->setFont(gridFont);
    button->setStatusCaption(QStringLiteral("*"));
    button->setEnabled(false);
    button->setAccessibleDescription(QStringLiteral("Question %1 of the test").arg(slot));
    connect(button, &QAbstractButton::clicked, this, [this, slot] { selectSlot(slot); });
    gridButtons[slot - 1] = button;
  }

  labelmin = clockLabel(GroupBox4, "labelmin", QStringLiteral("00"), QRect(540, 22, 52, 44));
  dwukropeklabel =
      clockLabel(GroupBox4, "dwukropeklabel", QStringLiteral(":"), QRect(592, 22, 16, 44));
  labelsec = clockLabel(GroupBox4, "labelsec", QStringLiteral("00"), QRect(608, 22, 52, 44));
  labelmin->setAccessibleName(QStringLiteral("Minutes left"));
  labelsec->setAccessibleName(QStringLiteral("Seconds left"));
  for (QLabel* label : {labelmin, dwukropeklabel, labelsec})
    label->hide();

  PrevTestButton = shell::roundButton(GroupBox4, QStringLiteral("PrevTestButton"),
                                      QStringLiteral("◀"), QRect(540, 74, 58, 36));
  NextTestButton = shell::roundButton(GroupBox4, QStringLiteral("NextTestButton"),
                                      QStringLiteral("▶"), QRect(604, 74, 58, 36));
  PrevTestButton->setAccessibleName(QStringLiteral("Previous question"));
  NextTestButton->setAccessibleName(QStringLiteral("Next question"));
  PrevTestButton->setEnabled(false);
  NextTestButton->setEnabled(false);
  connect(PrevTestButton, &QAbstractButton::clicked, this, &TestPage::PrevTestButtonClick);
  connect(NextTestButton, &QAbstractButton::clicked, this, &TestPage::NextTestButtonClick);

  Panel4 = new stats::StarsPanel(shell_, GroupBox4);
  Panel4->setGeometry(540, 118, 128, 26);

  QFont buttonFont = plain;
  buttonFont.setPointSize(10);
  nowytest = shell::roundButton(GroupBox4, QStringLiteral("nowytest"),
                                QStringLiteral("Take a test"), QRect(694, 22, 210, 44));
  nowytest->setStatusCaption(QStringLiteral("Test w toku... "));
  koniec = shell::roundButton(GroupBox4, QStringLiteral("koniec"), QStringLiteral("Finish"),
                              QRect(694, 72, 210, 38));
  koniec->setEnabled(false);
  AdvSmoothButton80 = shell::roundButton(GroupBox4, QStringLiteral("AdvSmoothButton80"),
                                         QStringLiteral("test rules..."), QRect(694, 116, 210, 30));
  for (controls::RoundButton* button : {nowytest, koniec, AdvSmoothButton80})
    button->setFont(buttonFont);
  connect(nowytest, &QAbstractButton::clicked, this, &TestPage::nowytestClick);
  connect(koniec, &QAbstractButton::clicked, this, &TestPage::koniecClick);
  connect(AdvSmoothButton80, &QAbstractButton::clicked, this, &TestPage::rulesRequested);

  raportpanel = new QWidget(GroupBox4);
  raportpanel->setObjectName(QStringLiteral("raportpanel"));
  raportpanel->setGeometry(540, 154, 364, 48);
  AdvSmoothButton76 = shell::roundButton(raportpanel, QStringLiteral("AdvSmoothButton76"),
                                         QStringLiteral("Report"), QRect(0, 4, 116, 40));
  AdvSmoothButton23 = shell::roundButton(raportpanel, QStringLiteral("AdvSmoothButton23"),
                                         QStringLiteral("Save"), QRect(124, 4, 116, 40));
  AdvSmoothButton83 = shell::roundButton(raportpanel, QStringLiteral("AdvSmoothButton83"),
                                         QStringLiteral("Open"), QRect(248, 4, 116, 40));
  for (controls::RoundButton* button : {AdvSmoothButton76, AdvSmoothButton23, AdvSmoothButton83}) {
    button->setFont(buttonFont);
  }
  AdvSmoothButton76->setEnabled(false);
  AdvSmoothButton23->setEnabled(false);
  connect(AdvSmoothButton76, &QAbstractButton::clicked, this, &TestPage::reportRequested);
  connect(AdvSmoothButton23, &QAbstractButton::clicked, this, &TestPage::AdvSmoothButton23Click);
  connect(AdvSmoothButton83, &QAbstractButton::clicked, this, &TestPage::AdvSmoothButton83Click);
  raportpanel->hide();

  // The question and its answers.
  panelabctest = new QWidget(page);
  panelabctest->setObjectName(QStringLiteral("panelabctest"));
  panelabctest->setGeometry(12, 228, 606, 414);
  view_ = std::make_unique<shell::QuestionView>(
      panelabctest,
      shell::QuestionViewNames::of(QStringLiteral("memopytanieabctest"),
                                   QStringLiteral("buttontest"), 29, QStringLiteral("labeltest"),
                                   QStringLiteral("ImageTest2"), QStringLiteral("markbuttontest")),
      shell::QuestionViewPlace{78, 86, 74, 80}, page, panelabctest);
  memopytanieabctest = view_->question;
  std::tie(abuttontest, bbuttontest, cbuttontest, dbuttontest, ebuttontest, fbuttontest) =
      view_->answerWidgets();
  std::tie(Label29, Label30, Label31, Label32, elabeltest, flabeltest) = view_->letterWidgets();
  ImageTest2 = view_->picture;
  ImageTest2->setGeometry(628, 228, 300, 232);
  markbuttontest = view_->markHint;
  markbuttontest->setGeometry(26, 330, 274, 30);
  markbuttontest->setText(QStringLiteral("roadquiz"));
  for (int i = 0; i < 6; ++i) {
    connect(view_->answers[i], &QAbstractButton::clicked, this, [this, i] { answerTestClick(i); });
  }
  QFont answerFont = plain;
  answerFont.setPointSize(10);
  showknowledgebutton =
      shell::roundButton(panelabctest, QStringLiteral("showknowledgebutton"),
                         QStringLiteral("[+] show knowledge bank"), QRect(332, 330, 274, 30));
  showknowledgebutton->setFont(answerFont);
  connect(showknowledgebutton, &QAbstractButton::clicked, this,
          &TestPage::showknowledgebuttonClick);
  casememotest = new QPlainTextEdit(panelabctest);
  casememotest->setObjectName(QStringLiteral("casememotest"));
  casememotest->setReadOnly(true);
  casememotest->setGeometry(26, 366, 580, 48);
  casememotest->setFont(plain);
  casememotest->setPlainText(QStringLiteral("Knowledge bank:"));
  casememotest->setAccessibleName(QStringLiteral("Knowledge bank"));
  casememotest->hide();

  numertest = new QSpinBox(page);
  numertest->setObjectName(QStringLiteral("numertest"));
  numertest->setRange(0, 99999);
  numertest->hide();
  connect(numertest, qOverload<int>(&QSpinBox::valueChanged), this, &TestPage::numertestChange);

  Timer9 = shell::namedTimer(this, "Timer9", 100);
  connect(Timer9, &QTimer::timeout, this, &TestPage::Timer9Timer);
  zegartimer = shell::namedTimer(this, "zegartimer", 1000, /*repeating=*/true);
  connect(zegartimer, &QTimer::timeout, this, &TestPage::zegartimerTimer);
  Timer16 = shell::namedTimer(this, "Timer16", 100, /*repeating=*/true);
  connect(Timer16, &QTimer::timeout, this, &TestPage::Timer16Timer);
}

TestPage::~TestPage() = default;

void TestPage::hideGridBadges() {
  for (controls::RoundButton* button : gridButtons)
    button->setStatusVisible(false);
}

void TestPage::resetTestGrid() {
  hideGridBadges();
  for (controls::RoundButton* button : gridButtons)
    button->setColor(shell::kSkyBlue);
  raportpanel->hide();
  ImageTest2->load(bank::noQuestionPicturePath(shell_.programFolder()));
}

void TestPage::clearTestAnswerButtons() {
  view_->paintAnswers(shell::kSkyBlue);
  view_->hideAnswerBadges();
  view_->clearAnswers();
  markbuttontest->setText(QStringLiteral("roadquiz"));
}

void TestPage::nowytestClick() {
  if (test_.running) {  // 2
    // While a test runs, the grid, the clock and the step buttons are as step 1 leaves
    // them, so asking first changes nothing on No.
    if (!shell_.ask(shell_.s(98)))
      return;
    koniecClick();
    test_.currentSlot = 0;
    test_.points = 0;
    test_.storeOnFinish = true;
    hideGridBadges();
    test_.running = false;
    nowytestClick();
    if (!test_.running)
      return;  // the new set-up could not start
    koniec->setEnabled(true);
    NextTestButton->setEnabled(true);
    view_->paintAnswers(shell::kSkyBlue);
    view_->hideAnswerBadges();
    shell_.ShowHintBar(shell_.s(99) + QLatin1Char(' ') + test_.category);
    ImageTest2->load(bank::testRunningPicturePath(shell_.programFolder()));
    return;
  }
  // The draw and the bank come first: a test whose questions cannot be read never
  // starts, and nothing on the page or of the previous test is touched.
  const QString category = shell_.state().currentCategory;
  TestSlots drawn{};
  const QVector<int> numbers = drawQuestions(category, shell_.random());
  for (int k = 0; k < kSlotCount && k < numbers.size(); ++k)
    drawn[k].questionNumber = numbers.at(k);
  bank::BankError error;
  if (!loadSlotRecords(shell_.state().bankFile(category), shell_.programFolder(), category, drawn,
                       &error)) {
    shell_.showError(error.message());
    return;
  }
  test_.drawn = true;  // 1
  raportpanel->hide();
  for (QLabel* label : {labelmin, dwukropeklabel, labelsec})
    label->show();
  for (controls::RoundButton* button : gridButtons)
    button->setEnabled(true);
  NextTestButton->setEnabled(true);
  PrevTestButton->setEnabled(true);
  setUpTest(category, drawn);  // 3
}

void TestPage::setUpTest(const QString& category, const TestSlots& drawn) {
  koniec->setEnabled(true);  // 3.1
  // Report and Save are for finished tests; Open stays.
  AdvSmoothButton76->setEnabled(false);
  AdvSmoothButton23->setEnabled(false);
  hideGridBadges();
  test_.storeOnFinish = true;
  nowytest->setStatusVisible(true);
  test_.running = true;  // 3.2
  test_.currentSlot = 0;
  test_.points = 0;
  test_.clearSelection();
  test_.category = category;
  test_.language.clear();
  shell_.ShowHintBar(shell_.s(99) + QLatin1Char(' ') + category);  // 3.3
  ImageTest2->load(bank::testRunningPicturePath(shell_.programFolder()));
  for (controls::RoundButton* button : gridButtons)
    button->setColor(shell::kSkyBlue);  // 3.4
  view_->paintAnswers(shell::kSkyBlue);
  view_->hideAnswerBadges();
  test_.testSlots = drawn;  // 3.5, 3.7
  test_.clock.start();      // 3.6
  labelmin->setText(TestClock::twoDigits(test_.clock.minutes()));
  labelsec->setText(TestClock::twoDigits(test_.clock.seconds()));
  zegartimer->start();
  test_.currentSlot = 1;  // 3.8
  view_->paintAnswers(shell::kSkyBlue);
  NextTestButton->show();
  koniec->show();
  if (numertest->value() == test_.testSlots[0].questionNumber) {  // 3.9
    numertestChange();
  } else {
    numertest->setValue(test_.testSlots[0].questionNumber);
  }
}

void TestPage::numertestChange() {
  Timer9->start();
  if (test_.running) {
    ImageTest2->load(bank::testRunningPicturePath(shell_.programFolder()));
  } else {
    ImageTest2->clear();
  }
}

void TestPage::Timer9Timer() {
  const int number = numertest->value();
  if (number == 0)
    return;
  // The questions of the slots are those of the test's own category.
  const bank::CategoryInfo* category = bank::categoryInfo(test_.category);
  if (!category)
    return;
  view_->clearAnswers();  // 1
  ImageTest2->show();
  bank::QuestionRecord record;  // 2
  bank::BankError error;
  if (!bank::readQuestion(shell_.state().bankFile(test_.category), number, &record, &error)) {
    Timer9->stop();
    shell_.showError(error.message());
    return;
  }
  panelabctest->show();                                          // 3
  view_->showRecord(record, *category, shell_.programFolder());  // 3, 4, 5, 7
  resultLineShown_ = false;
  shell::showKnowledge(casememotest, record.note());  // 6
  ImageTest2->load(                                   // 8
      bank::questionPicturePath(shell_.programFolder(), *category, record.pictureFile()));
  Timer9->stop();  // 9
}

void TestPage::answerTestClick(int index) {
  if (test_.running) {
    bool& flag = test_.selection[index];
    flag = !flag;
    testAnswerButton(index)->setColor(flag ? shell::kLightYellow : shell::kSkyBlue);
  }
  storeSelection();
}

void TestPage::storeSelection() {
  const int slot = test_.currentSlot;
  if (!test_.running || slot < 1 || slot > kSlotCount)
    return;
  QString letters;
  for (int i = 0; i < 6; ++i) {
    if (test_.selection[i])
      letters += QChar('A' + i);
  }
  test_.testSlots[slot - 1].givenLetters = letters;
  gridButtons[slot - 1]->setColor(letters.isEmpty() ? shell::kSkyBlue : shell::kLightYellow);
}

void TestPage::selectSlot(int slot) {
  view_->paintAnswers(shell::kSkyBlue);                // 1
  test_.currentSlot = slot;                            // 2
  showSlotQuestion(slot);                              // 3
  for (controls::RoundButton* button : gridButtons) {  // 4
    button->setStatusVisible(false);
    button->setStatusCaption(QStringLiteral("*"));
  }
  gridButtons[slot - 1]->setStatusVisible(true);
  if (!test_.running && test_.testSlots[0].questionNumber > 0) {  // 5
    gridButtons[slot - 1]->setStatusCaption(
        QString::number(test_.testSlots[slot - 1].questionNumber));
    gridButtons[slot - 1]->setStatusVisible(true);
    showReviewMarks(slot);
  }
}

void TestPage::showSlotQuestion(int slot) {
  for (bool& flag : test_.selection)
    flag = false;
  const int number = test_.testSlots[slot - 1].questionNumber;
  const bool changes = numertest->value() != number;
  numertest->setValue(number);
  if (!changes)
    numertestChange();  // the question is shown again all the same
  if (test_.running) {
    view_->hideAnswerBadges();
    restoreSelection(slot);
  } else {
    hideGridBadges();
    ImageTest2->hide();
    ImageTest2->clear();
  }
}

void TestPage::restoreSelection(int slot) {
  const QString given = test_.testSlots[slot - 1].givenLetters;
  for (int i = 0; i < 6; ++i) {
    if (given.contains(QChar('A' + i))) {
      testAnswerButton(i)->setColor(shell::kLightYellow);
      test_.selection[i] = true;
    }
  }
}

void TestPage::showReviewMarks(int slot) {
  if (revisionList_.revisionRun())
    return;
  const TestSlot& data = test_.testSlots[slot - 1];
  for (int i = 0; i < 6; ++i) {
    const bool given = data.givenLetters.contains(QChar('A' + i));
    testAnswerButton(i)->setColor(given ? shell::kLightYellow : shell::kSkyBlue);
  }
  view_->showCorrectBadges(data.correctLetters);
}

void TestPage::NextTestButtonClick() {
  const int slot = test_.currentSlot;
  if (slot < 1 || slot > 49)
    return;
  selectSlot(slot + 1);
  gridButtons[slot]->setStatusVisible(true);
}

void TestPage::PrevTestButtonClick() {
  const int slot = test_.currentSlot;
  if (slot < 2 || slot > 50)
    return;
  selectSlot(slot - 1);
  gridButtons[slot - 2]->setStatusVisible(true);
}

void TestPage::showknowledgebuttonClick() {
  showknowledgebutton->hide();
  casememotest->show();
}

void TestPage::zegartimerTimer() {
  const int minutesBefore = test_.clock.minutes();
  const bool timeIsUp = test_.clock.tick();
  if (test_.clock.minutes() != minutesBefore) {
    labelmin->setText(TestClock::twoDigits(test_.clock.minutes()));
  }
  labelsec->setText(TestClock::twoDigits(test_.clock.seconds()));
  if (timeIsUp) {
    zegartimer->stop();
    koniecClick();
    labelmin->setText(QStringLiteral("00"));
    labelsec->setText(QStringLiteral("00"));
  }
}

void TestPage::koniecClick() {
  ImageTest2->show();  // 1
  NextTestButton->setEnabled(false);
  Timer9->stop();
  AdvSmoothButton76->setEnabled(true);
  AdvSmoothButton23->setEnabled(true);
  zegartimer->stop();
  nowytest->setStatusVisible(false);
  test_.running = false;
  shell_.state().learningPage = false;
  raportpanel->show();
  test_.points = 0;
  for (controls::RoundButton* button : view_->answers)
    button->setText(QString());
  for (int k = 0; k < kSlotCount; ++k) {  // 2
    const bool right = slotIsRight(test_.testSlots[k]);
    gridButtons[k]->setColor(right ? shell::kLightGreen : shell::kLightRed);
    if (right)
      ++test_.points;
  }
  for (const int number : wronglyAnswered(test_.testSlots))
    revisionList_.collect(number);
  QString listError;
  if (!revisionList_.store(&listError))  // 3
    shell_.showError(listError);
  numertest->setValue(0);  // 4
  memopytanieabctest->clear();
  casememotest->clear();
  view_->paintAnswers(shell::kSkyBlue);
  NextTestButton->setEnabled(false);
  koniec->setEnabled(false);
  markbuttontest->setText(QStringLiteral("roadquiz"));
  const int points = test_.points;  // 5
  const bool passed = isPassed(points);
  showResultLine();
  shell_.ShowHintBar(shell_.s(passed ? 103 : 101));
  const QString resultPicture = QDir(shell_.programFolder())
                                    .filePath(passed ? QStringLiteral("data/testkoniecok.jpg")
                                                     : QStringLiteral("data/testkonieczle.jpg"));
  if (QFileInfo(resultPicture).isFile())
    ImageTest2->load(resultPicture);
  stats::StatisticsFile(shell_.userIni(), test_.category).recordTestFinish(points);
  Panel4->refreshStars(test_.category);
  test_.currentSlot = 0;  // 6
  for (QLabel* label : {labelsec, dwukropeklabel, labelmin})
    label->hide();
  if (test_.storeOnFinish)
    writeArchiveEntry();  // 7
}

void TestPage::writeArchiveEntry() {
  const QString path =
      platform::archiveFolder(test_.category) + archiveFileName(shell_.clock().now());
  QString error;
  if (!writeSavedTest(path, test_.category, test_.points,
                      test_.fileLanguage(shell_.state().currentLanguage), test_.testSlots,
                      &error)) {
    shell_.showError(QStringLiteral("The finished test could not be stored in the archive.") +
                     QLatin1Char('\n') + error);
  }
}

void TestPage::AdvSmoothButton23Click() {
  using Kind = shell::Shell::FileKind;
  QString path = shell_.dialogs().saveFileName(
      QStringLiteral("Save test file."),
      shell_.dialogPath(Kind::SavedTest,
                        QStringLiteral("Test-") + fileNameTimeStamp(shell_.clock().now())),
      QStringLiteral("Roadquiz file (*.rqt)"));
  if (path.isEmpty())
    return;
  shell_.rememberDialogFolder(Kind::SavedTest, path);
  // The proposed name holds dots from the time, so only a real .rqt counts as one.
  if (!path.endsWith(QLatin1String(".rqt"), Qt::CaseInsensitive))
    path += QStringLiteral(".rqt");
  QString error;
  if (!writeSavedTest(path, test_.category, test_.points,
                      test_.fileLanguage(shell_.state().currentLanguage), test_.testSlots,
                      &error)) {
    shell_.showError(
        QStringLiteral("The test could not be saved as %1.").arg(QDir::toNativeSeparators(path)) +
        QLatin1Char('\n') + error);
    return;
  }
  shell_.ShowHintBar(shell_.s(135) + QLatin1Char(' ') + path);
}

bool TestPage::checkSavedTest(const QString& path, SavedTest* saved) {
  // The whole file and the bank records it needs are checked before anything changes.
  QString problem;
  if (!mocktest::readSavedTest(path, saved, &problem)) {
    shell_.showError(problem);
    return false;
  }
  bank::BankError error;
  if (!loadSlotRecords(shell_.state().bankFile(saved->category), shell_.programFolder(),
                       saved->category, saved->testSlots, &error)) {
    shell_.showError(error.message());
    return false;
  }
  return true;
}

bool TestPage::readSavedTest(const QString& path) {
  SavedTest saved;
  if (!checkSavedTest(path, &saved))
    return false;
  emit languageReapplyRequested();  // 1
  if (!test_.drawn)
    nowytestClick();  // 2
  // 3: the test's category becomes current, with its revision list; the file's language
  // stays with the test and never changes the interface language.
  shell_.setCurrentCategory(saved.category);
  test_.category = saved.category;
  test_.language = saved.language;
  test_.points = saved.points;
  test_.testSlots = saved.testSlots;  // 3, 5
  test_.storeOnFinish = false;        // 4
  return true;
}

void TestPage::AdvSmoothButton83Click() {
  const QString path = shell_.dialogs().openFileName(
      QStringLiteral("Open test file."), shell_.dialogPath(shell::Shell::FileKind::SavedTest),
      QStringLiteral("Roadquiz files (*.rqt)"));
  shell_.rememberDialogFolder(shell::Shell::FileKind::SavedTest, path);
  if (path.isEmpty() || !mayOpen(path))
    return;
  if (!readSavedTest(path))
    return;
  hideGridBadges();
  koniecClick();
  shell_.ShowHintBar(shell_.s(134) + QLatin1Char(' ') + path);
  selectSlot(1);
}

bool TestPage::mayOpen(const QString& path) {
  if (!test_.running)
    return true;
  // A file that cannot be opened costs the running test nothing: it is checked first.
  SavedTest saved;
  if (!checkSavedTest(path, &saved))
    return false;
  return finishIfConfirmed(
      tr("A test is running. Finish it, count its result and open the "
         "saved test instead?"));
}

void TestPage::openStoredTest(const QString& path) {
  if (!mayOpen(path) || !readSavedTest(path))
    return;  // the reader has told the user why
  koniecClick();
  hideGridBadges();
  emit testPageRequested();
  shell_.ShowHintBar(shell_.s(134) + QLatin1Char(' ') + QFileInfo(path).fileName());
  selectSlot(1);
}

bool TestPage::finishIfConfirmed(int questionSlot) {
  return finishIfConfirmed(shell_.s(questionSlot));
}

bool TestPage::finishIfConfirmed(const QString& question) {
  if (!test_.running)
    return true;
  if (!shell_.ask(question))
    return false;
  koniecClick();  // the button itself is disabled whenever no test runs
  nowytest->setStatusVisible(false);
  return true;
}

void TestPage::categoryEntered(const QString& code) {
  resetTestGrid();
  Panel4->refreshStars(code);
  clearTestAnswerButtons();
  if (!test_.running)
    endReview();
}

void TestPage::endReview() {
  // The finished test's review is over: no grid button, step or report can bring back
  // its slots beside another category's questions.
  for (controls::RoundButton* button : gridButtons)
    button->setEnabled(false);
  NextTestButton->setEnabled(false);
  PrevTestButton->setEnabled(false);
  AdvSmoothButton76->setEnabled(false);
  AdvSmoothButton23->setEnabled(false);
  Timer9->stop();
  numertest->blockSignals(true);
  numertest->setValue(0);
  numertest->blockSignals(false);
  test_.currentSlot = 0;
  memopytanieabctest->clear();
  casememotest->clear();
  resultLineShown_ = false;
}

void TestPage::showFromDock() {
  memopytanieabctest->clear();
  resultLineShown_ = false;
  raportpanel->show();
}

void TestPage::showResultLine() {
  memopytanieabctest->clear();
  memopytanieabctest->appendPlainText(
      i18n::testResultLine(shell_.s(100), shell_.s(102), shell_.s(189), test_.points));
  resultLineShown_ = true;
}

void TestPage::applyTexts() {
  // The result line follows the language, with the score it has, but only where it is
  // on screen: a question of a running test or of the review keeps its place.
  if (resultLineShown_)
    showResultLine();
}

void TestPage::Timer16Timer() {
  GroupBox4->hide();  // hidden and shown again to repaint
  GroupBox4->show();
  Timer16->stop();
}

}  // namespace mocktest
