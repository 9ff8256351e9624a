// Flows across pages in which a learner once lost revision entries or saw one test's
// marks beside another category's question.
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

#include "controls/rotarymenu.h"
#include "controls/roundbutton.h"
#include "controls/smoothlistbox.h"
#include "guifixture.h"
#include "mocktest/testlogic.h"
#include "platform/inifile.h"

using platform::ScriptedDialogs;
using testsupport::slot;
using testsupport::StartedForm;
using testsupport::statValue;

namespace {

QByteArray storedList(const QString& code) {
  QFile file(platform::userFilePath(platform::revisionListFileName(code)));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList listEntries(TForm1& form) {
  QStringList entries;
  const controls::SmoothListBox* box = form.learningPage->revisionPanel->dopowtorkilistbox1;
  for (int i = 0; i < box->count(); ++i)
    entries << box->item(i).caption;
  return entries;
}

QString wrongLetter(const QString& correct) {
  return correct.contains('D') ? "A" : "D";
}

// Answers slot k of the running test wrongly and returns its question number.
int answerWrongly(TForm1& form, int slot) {
  form.testPage->selectSlot(slot);
  const int number = form.testState().testSlots[slot - 1].questionNumber;
  form.testPage->answerTestClick(
      wrongLetter(testsupport::smallBankLetters(number)).at(0).unicode() - 'A');
  return number;
}

// A saved test of a category in the small banks: question 4 (correct B) answered A in
// slot 1, the other slots question 1 unanswered.
QByteArray savedTest(const QString& category, const QString& language) {
  return "[plik]\r\nkategoria=" + category.toLatin1() +
         "\r\npunktow=0\r\nlang=" + language.toLatin1() + "\r\npnr1=4\r\nodp1=A\r\n";
}

QStringList archiveFiles(const QString& code) {
  return QDir(platform::archiveFolder(code)).entryList(QDir::Files, QDir::Name);
}

}  // namespace

class TestIntegrity : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  // The revision list.
  void testBeforeAnyCategoryKeepsItsWrongAnswers();
  void openedTestOfAnotherCategoryFeedsItsOwnList();
  void learningEntriesAreStoredAtOnce();
  void deleteActsOnTheRowTheMenuWasOpenedOn();
  void deleteWithoutARowSaysSo();

  // The test page and the archive.
  void categoryChangeEndsTheReview();
  void openingWhileATestRunsAsksFirst_data();
  void openingWhileATestRunsAsksFirst();
  void reportAndSaveOnlyForFinishedTests();
  void languageSwitchKeepsTheRunningQuestion();
  void openedTestNeverChangesTheInterfaceLanguage();
  void badBankLeavesThePageAsItWas();
  void twoDeletesBeforeTheRefreshDeleteTheirOwnFiles();

  // The learning page.
  void nothingToCheckAfterABankError();
  void questionZeroOffersNoCheck();

  void dialogsStartInDocumentsThenTheLastFolder();

  void aLearnersDay();

 private:
  std::unique_ptr<testsupport::SmallInstallation> install_;
};

void TestIntegrity::init() {
  install_ = std::make_unique<testsupport::SmallInstallation>();
}

void TestIntegrity::cleanup() {
  install_.reset();
}

void TestIntegrity::testBeforeAnyCategoryKeepsItsWrongAnswers() {
  install_->user.writeFile("repeat-b2015uk.txt", "12\r\n");
  StartedForm started;
  TForm1& form = *started.form;
  form.highwaysignsbtnClick();  // the dock, before any category was entered
  form.menudockItemClick(2);
  form.testPage->nowytestClick();
  const int wrong = answerWrongly(form, 3);
  form.testPage->koniecClick();
  QCOMPARE(storedList("B"), "12\r\n" + QByteArray::number(wrong) + "\r\n");
  form.menudockItemClick(1);
  QCOMPARE(listEntries(form), (QStringList{"12", QString::number(wrong)}));
}

void TestIntegrity::openedTestOfAnotherCategoryFeedsItsOwnList() {
  install_->user.writeFile("repeat-b2015uk.txt", "5\r\n");
  install_->user.writeFile("c.rqt", savedTest("C", "en"));
  StartedForm started;
  TForm1& form = *started.form;
  form.startPage->AdvSmoothButton25->click();  // B
  started.dialogs.queueFileName(install_->user.userFolder() + "c.rqt");
  form.testPage->AdvSmoothButton83->click();
  QCOMPARE(form.state().currentCategory, QStringLiteral("C"));
  QCOMPARE(storedList("C"), QByteArray("4\r\n"));
  QCOMPARE(storedList("B"), QByteArray("5\r\n"));
  QCOMPARE(listEntries(form), QStringList{"4"});
}

void TestIntegrity::learningEntriesAreStoredAtOnce() {
  StartedForm started;
  TForm1& form = *started.form;
  form.startPage->AdvSmoothButton25->click();
  form.learningPage->goToQuestion(17);
  form.learningPage->markAnswer(0);  // 17 takes C
  form.learningPage->sprawdzbuttonClick();
  // On disk at once: a crash now loses nothing.
  QCOMPARE(storedList("B"), QByteArray("17\r\n"));
  form.learningPage->revisionPanel->dopowtorkilistbox1->setSelectedIndex(0);
  form.learningPage->revisionPanel->usun->trigger();
  QCOMPARE(storedList("B"), QByteArray());
}

void TestIntegrity::deleteActsOnTheRowTheMenuWasOpenedOn() {
  install_->user.writeFile("repeat-b2015uk.txt", "3\r\n7\r\n9\r\n");
  StartedForm started;
  TForm1& form = *started.form;
  form.show();
  form.startPage->AdvSmoothButton25->click();
  learning::RevisionPanel& panel = *form.learningPage->revisionPanel;
  panel.dopowtorkilistbox1->setSelectedIndex(0);
  // The menu is opened on the last row, while the first one is selected.
  emit panel.dopowtorkilistbox1->customContextMenuRequested(
      panel.dopowtorkilistbox1->itemRect(2).center());
  panel.usun->trigger();
  panel.PopupMenu1->hide();
  QCOMPARE(listEntries(form), (QStringList{"3", "7"}));
  QCOMPARE(storedList("B"), QByteArray("3\r\n7\r\n"));
}

void TestIntegrity::deleteWithoutARowSaysSo() {
  install_->user.writeFile("repeat-b2015uk.txt", "3\r\n");
  StartedForm started;
  TForm1& form = *started.form;
  form.startPage->AdvSmoothButton25->click();
  learning::RevisionPanel& panel = *form.learningPage->revisionPanel;
  panel.clearSelection();
  const QString before = form.state().lastMessage;
  panel.usun->trigger();
  QCOMPARE(listEntries(form), QStringList{"3"});
  QVERIFY(form.state().lastMessage != before);
  QVERIFY(!form.state().lastMessage.isEmpty());
}

void TestIntegrity::categoryChangeEndsTheReview() {
  StartedForm started;
  TForm1& form = *started.form;
  form.show();
  form.startPage->AdvSmoothButton25->click();  // B
  form.testPage->nowytestClick();
  form.testPage->koniecClick();
  form.leftpanel->menubutton->click();
  form.startPage->AdvSmoothButton26->click();  // C
  form.menudockItemClick(2);
  for (controls::RoundButton* button : form.testPage->gridButtons)
    QVERIFY(!button->isEnabled());
  QVERIFY(!form.testPage->PrevTestButton->isEnabled());
  // A click on the grid brings back nothing of the finished B test.
  QTest::mouseClick(form.testPage->gridButtons[4], Qt::LeftButton);
  QTest::qWait(150);
  QCOMPARE(form.testPage->numertest->value(), 0);
  QVERIFY(form.testPage->memopytanieabctest->toPlainText().isEmpty());
  QVERIFY(!form.testPage->AdvSmoothButton76->isEnabled());
}

void TestIntegrity::openingWhileATestRunsAsksFirst_data() {
  QTest::addColumn<bool>("yes");
  QTest::addColumn<bool>("fromTheArchive");
  QTest::newRow("Open button, No") << false << false;
  QTest::newRow("Open button, Yes") << true << false;
  QTest::newRow("archive, No") << false << true;
  QTest::newRow("archive, Yes") << true << true;
}

void TestIntegrity::openingWhileATestRunsAsksFirst() {
  QFETCH(bool, yes);
  QFETCH(bool, fromTheArchive);
  const QString stored = platform::archiveFolder("B") + "2026-12-01-h-09--00--00";
  install_->user.writeFile("testsarchiveuk/B/2026-12-01-h-09--00--00", savedTest("B", "en"));
  StartedForm started;
  TForm1& form = *started.form;
  form.startPage->AdvSmoothButton25->click();
  form.testPage->nowytestClick();
  const int wrong = answerWrongly(form, 2);
  const mocktest::TestSlots running = form.testState().testSlots;
  started.dialogs.queueAnswer(yes);
  if (fromTheArchive) {
    form.archivePage->openFromDock();
    form.archivePage->AdvSmoothListBox1->setSelectedIndex(0);
    form.archivePage->AdvSmoothButton93->click();
  } else {
    started.dialogs.queueFileName(stored);
    form.testPage->AdvSmoothButton83->click();
  }
  QCOMPARE(started.dialogs.count(ScriptedDialogs::Kind::YesNo), 1);
  QCOMPARE(started.dialogs.last().caption, QStringLiteral("Roadquiz 2015"));
  if (!yes) {
    QVERIFY(form.testState().running);
    QCOMPARE(form.testState().testSlots[1].questionNumber, running[1].questionNumber);
    QCOMPARE(form.testState().testSlots[1].givenLetters, running[1].givenLetters);
    QCOMPARE(archiveFiles("B").size(), 1);
    return;
  }
  // Finished as by the Finish button: scored, counted and archived, then the file opened.
  QVERIFY(!form.testState().running);
  QCOMPARE(archiveFiles("B").size(), 2);
  QCOMPARE(statValue("B", "egzamin", "niezdane"), QStringLiteral("2"));
  QVERIFY(storedList("B").contains(QByteArray::number(wrong)));
  QCOMPARE(form.testState().testSlots[0].questionNumber, 4);
}

void TestIntegrity::reportAndSaveOnlyForFinishedTests() {
  StartedForm started;
  TForm1& form = *started.form;
  form.startPage->AdvSmoothButton25->click();
  form.testPage->nowytestClick();
  form.testPage->koniecClick();
  form.testPage->nowytestClick();
  form.menudockItemClick(2);
  QVERIFY(!form.testPage->raportpanel->isHidden());
  QVERIFY(!form.testPage->AdvSmoothButton76->isEnabled());
  QVERIFY(!form.testPage->AdvSmoothButton23->isEnabled());
  QVERIFY(form.testPage->AdvSmoothButton83->isEnabled());
  form.testPage->koniecClick();
  QVERIFY(form.testPage->AdvSmoothButton76->isEnabled());
  QVERIFY(form.testPage->AdvSmoothButton23->isEnabled());
}

void TestIntegrity::languageSwitchKeepsTheRunningQuestion() {
  StartedForm started;
  TForm1& form = *started.form;
  form.startPage->AdvSmoothButton25->click();
  form.testPage->nowytestClick();
  const QString question =
      QStringLiteral("Question %1?").arg(form.testState().testSlots[0].questionNumber);
  QTRY_COMPARE(form.testPage->memopytanieabctest->toPlainText(), question);
  form.deutschbtnClick();
  QCOMPARE(form.testPage->memopytanieabctest->toPlainText(), question);
  // Once finished, the result line follows the language again.
  form.testPage->koniecClick();
  form.polskibtnClick();
  QCOMPARE(form.testPage->memopytanieabctest->toPlainText(),
           slot(100, "pl") + " 0 " + slot(189, "pl") + " 50 (0 %)");
}

void TestIntegrity::openedTestNeverChangesTheInterfaceLanguage() {
  install_->user.writeFile("pl.rqt", savedTest("B", "pl"));
  install_->user.writeFile("de.rqt", savedTest("B", "de"));
  StartedForm started;
  TForm1& form = *started.form;
  const QString folder = install_->user.userFolder();
  for (const char* name : {"pl.rqt", "de.rqt"}) {
    started.dialogs.queueFileName(folder + name);
    form.testPage->AdvSmoothButton83->click();
    QCOMPARE(form.state().currentLanguage, QStringLiteral("en"));
    QCOMPARE(platform::IniFile::read(platform::userFilePath("settingsuk.ini"), "jezyk", "lang", ""),
             QStringLiteral("en"));
    QCOMPARE(form.startPage->Label9->text(), slot(4, "en"));
  }
  // The file's language stays with the test and is written again when it is saved.
  started.dialogs.queueFileName(folder + "again");
  form.testPage->AdvSmoothButton23->click();
  mocktest::SavedTest saved;
  QString error;
  QVERIFY(mocktest::readSavedTest(folder + "again.rqt", &saved, &error));
  QCOMPARE(saved.language, QStringLiteral("de"));
}

void TestIntegrity::badBankLeavesThePageAsItWas() {
  StartedForm started;
  TForm1& form = *started.form;
  form.show();
  form.startPage->AdvSmoothButton26->click();  // C
  form.menudockItemClick(2);
  form.testPage->nowytestClick();
  form.testPage->koniecClick();
  install_->program.write("05xceu.dll", "\"header\"\r\n\"Q?\",a,b,c,d,,,n,,A\r\n");
  started.dialogs.clear();
  form.testPage->nowytestClick();
  QCOMPARE(started.dialogs.count(ScriptedDialogs::Kind::Error), 1);
  QVERIFY(form.testPage->raportpanel->isVisible());
  QVERIFY(form.testPage->AdvSmoothButton76->isEnabled());
  QVERIFY(!form.testPage->labelmin->isVisible());
  QVERIFY(!form.testPage->NextTestButton->isEnabled());
  QVERIFY(!form.testState().running);
}

void TestIntegrity::twoDeletesBeforeTheRefreshDeleteTheirOwnFiles() {
  for (const char* name :
       {"2026-01-01-h-08--00--00", "2026-01-02-h-08--00--00", "2026-01-03-h-08--00--00"}) {
    install_->user.writeFile(QStringLiteral("testsarchiveuk/B/") + name, savedTest("B", "en"));
  }
  StartedForm started;
  TForm1& form = *started.form;
  form.archivePage->openFromDock();
  // The newest is first; both presses come before the deferred refresh.
  form.archivePage->AdvSmoothListBox1ItemDeleteClicked(0);
  form.archivePage->AdvSmoothListBox1ItemDeleteClicked(0);
  QCOMPARE(form.state().lastMessage, slot(136) + " 2026-01-02-h-08--00--00");
  QCOMPARE(archiveFiles("B"), QStringList{"2026-01-01-h-08--00--00"});
  QTRY_COMPARE(form.archivePage->AdvSmoothListBox1->count(), 1);
}

void TestIntegrity::nothingToCheckAfterABankError() {
  install_->program.write("0w5aeu.dll", "\"header\"\r\n\"Q?\",a,b,c,d,,,n,,A\r\n");
  StartedForm started;
  TForm1& form = *started.form;
  form.startPage->AdvSmoothButton24->click();  // question 1 reads
  form.learningPage->goToQuestion(2);          // question 2 cannot be read
  QVERIFY(!form.learningPage->sprawdzbutton->isEnabled());
  form.learningPage->markAnswer(0);
  form.learningPage->AdvSmoothRotaryMenu1ItemClick(2);  // Check
  QCOMPARE(statValue("A", "nauka", "poprawne"), QStringLiteral("<none>"));
  QCOMPARE(statValue("A", "nauka", "niepoprawne"), QStringLiteral("<none>"));
  QCOMPARE(listEntries(form), QStringList{});
}

void TestIntegrity::questionZeroOffersNoCheck() {
  install_->user.writeFile("statsb2015uk.ini", "[last]\r\npytanie=0\r\n");
  StartedForm started;
  TForm1& form = *started.form;
  form.startPage->AdvSmoothButton25->click();
  QCOMPARE(form.learningPage->numer->value(), 0);
  QVERIFY(!form.learningPage->sprawdzbutton->isEnabled());
  form.learningPage->AdvSmoothRotaryMenu1ItemClick(2);  // Check with no marks
  form.learningPage->sprawdzbuttonClick();
  QCOMPARE(statValue("B", "nauka", "poprawne"), QStringLiteral("<none>"));
  QCOMPARE(listEntries(form), QStringList{});
}

void TestIntegrity::dialogsStartInDocumentsThenTheLastFolder() {
  // Never the program folder, which is read-only once installed.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  StartedForm started;
  TForm1& form = *started.form;
  form.startPage->AdvSmoothButton25->click();
  form.testPage->nowytestClick();
  form.testPage->koniecClick();
  const auto startFolder = [&] {
    const QString shown = started.dialogs.last().text;
    return QFileInfo(shown).isDir() || shown == documents ? shown : QFileInfo(shown).path();
  };
  form.testPage->AdvSmoothButton23->click();  // cancelled
  QCOMPARE(startFolder(), documents);
  form.testPage->AdvSmoothButton83->click();
  QCOMPARE(startFolder(), documents);
  started.dialogs.queueAnswer(true);
  form.learningPage->revisionPanel->Importujlistnumerwpytapowtrkowych1->trigger();
  QCOMPARE(startFolder(), documents);
  // A folder the user chose is where that kind of file is looked for next time.
  testsupport::TempFolder chosen;
  started.dialogs.queueFileName(chosen.filePath("mine.rqt"));
  form.testPage->AdvSmoothButton23->click();
  form.testPage->AdvSmoothButton83->click();
  QCOMPARE(startFolder(), QFileInfo(chosen.path()).absoluteFilePath());
  QVERIFY(!startFolder().startsWith(QDir::currentPath()));
  started.dialogs.queueAnswer(true);
  form.learningPage->revisionPanel->Eksportujlistnumerwpytapowtrkowych1->trigger();
  QCOMPARE(startFolder(), documents);
}

void TestIntegrity::aLearnersDay() {
  // A test straight from the start page, a C test opened while in B, a language switch
  // in the middle of a test, tests saved in other languages: no revision entry is lost,
  // no screen mixes tests, the interface keeps the language chosen.
  install_->user.writeFile("repeat-b2015uk.txt", "30\r\n");
  install_->user.writeFile("c-pl.rqt", savedTest("C", "pl"));
  install_->user.writeFile("b-de.rqt", savedTest("B", "de"));
  const QString folder = install_->user.userFolder();
  StartedForm started;
  TForm1& form = *started.form;
  form.show();
  form.highwaysignsbtnClick();
  form.menudockItemClick(2);
  form.testPage->nowytestClick();
  const int first = answerWrongly(form, 1);
  form.polskibtnClick();  // mid-test
  QVERIFY(form.testState().running);
  QCOMPARE(form.testState().testSlots[0].givenLetters.size(), 1);
  form.testPage->koniecClick();
  QCOMPARE(storedList("B"), "30\r\n" + QByteArray::number(first) + "\r\n");

  started.dialogs.queueFileName(folder + "c-pl.rqt");
  form.testPage->AdvSmoothButton83->click();
  QCOMPARE(storedList("C"), QByteArray("4\r\n"));
  QCOMPARE(storedList("B"), "30\r\n" + QByteArray::number(first) + "\r\n");
  started.dialogs.queueFileName(folder + "b-de.rqt");
  form.testPage->AdvSmoothButton83->click();
  QCOMPARE(storedList("B"), "30\r\n" + QByteArray::number(first) + "\r\n4\r\n");
  QCOMPARE(form.state().currentLanguage, QStringLiteral("pl"));
  QCOMPARE(form.startPage->Label9->text(), slot(4, "pl"));

  form.startPage->AdvSmoothButton26->click();  // C: its list, and B's test is no more
  QCOMPARE(listEntries(form), QStringList{"4"});
  form.menudockItemClick(2);
  QVERIFY(!form.testPage->gridButtons[0]->isEnabled());
}

QTEST_MAIN(TestIntegrity)
#include "tst_integrity.moc"
