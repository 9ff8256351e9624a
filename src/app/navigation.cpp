// Navigation between the pages: category entry, the menu dock, the hidden page switches
// of the left panel, the learning keys and the small handlers of the main window.
#include <QApplication>
#include <QCursor>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>

#include "app/auxwindows.h"
#include "app/leftpanel.h"
#include "app/startpage.h"
#include "app/tform1.h"
#include "archive/archivepage.h"
#include "controls/rotarymenu.h"
#include "controls/roundbutton.h"
#include "learning/learningpage.h"
#include "learning/revisionpanel.h"
#include "mocktest/testpage.h"
#include "reference/referencepages.h"
#include "shell/uikit.h"

void TForm1::enterCategory(const QString& code) {
  shell::GlobalState& state = shell_->state();
  storeRevisionList();               // 1
  shell_->setCurrentCategory(code);  // 2
  state.learningPage = true;         // 3
  leftpanel->setDockIndicator(app::LeftPanel::kDockLearning);
  leftpanel->showPanel();                                                // 4
  QCursor::setPos(mapToGlobal(mainpanel->pos() + QPoint(100, 105)));     // 5
  testPage->categoryEntered(code);                                       // 8, 16, 17
  setWindowTitle(shell_->s(1) + QStringLiteral(" - ") + shell_->s(11) +  // 9
                 QLatin1Char(' ') + code);
  revisionList_->load(code);  // 10
  static const QHash<QString, QString> pictures = {
      // 11
      {QStringLiteral("A"), QStringLiteral("motor.png")},
      {QStringLiteral("B"), QStringLiteral("car.png")},
      {QStringLiteral("C"), QStringLiteral("truck.png")},
      {QStringLiteral("D"), QStringLiteral("bus.png")}};
  const QPixmap picture(shell_->dataFile(pictures.value(code)));
  if (!picture.isNull()) {
    categoryimage->setPixmap(picture);
    categoryimage->setAccessibleName(shell_->s(11) + QLatin1Char(' ') + code);
    categoryimage->show();
    categoryimage->raise();
  }
  learningPage->enterCategory(code);  // 3, 6, 7, 12-15
}

void TForm1::AdvSmoothButton31Click() {
  if (!testPage->finishIfConfirmed(96))
    return;
  leftpanel->highlight(leftpanel->AdvSmoothButton31);
  shell_->state().learningPage = false;  // the dock's Learning item sets it again
  // Whichever way the user comes here, the list on screen is the stored one.
  revisionList_->ensureLoadedFor(shell_->state().currentCategory);
  learningPage->returnToLearning();
}

void TForm1::AdvSmoothButton37Click() {
  shell_->showPage(testPage);
  leftpanel->highlight(leftpanel->AdvSmoothButton37);
}

void TForm1::AdvSmoothButton38Click() {
  highwayCodePage->AdvSmoothButton38Click();
  shell_->showPage(highwayCodePage);
  leftpanel->highlight(leftpanel->AdvSmoothButton38);
}

void TForm1::AdvSmoothButton40Click() {
  shell_->showPage(roadSignMenu);
  leftpanel->highlight(leftpanel->AdvSmoothButton40);
}

void TForm1::showStartPage() {
  shell_->showPage(startPage);
  leftpanel->ResetLeftPanelColours();
  leftpanel->menubutton->setColor(shell::kLightYellow);
}

void TForm1::menubuttonClick() {
  if (testState_.running) {
    if (!testPage->finishIfConfirmed(112))
      return;
    leftpanel->hidePanel();
    showStartPage();
    return;
  }
  showStartPage();
  leftpanel->hidePanel();
}

void TForm1::menudockItemClick(int index) {
  shell::GlobalState& state = shell_->state();
  switch (index) {
    case app::LeftPanel::kDockMenu:
      leftpanel->menubutton->click();
      state.learningPage = false;
      leftpanel->setDockIndicator(-1);
      break;
    case app::LeftPanel::kDockLearning:
      learningPage->AdvSmoothRotaryMenu1->setStopAngle(245.0);
      if (state.learningPage) {
        shell_->ShowHintBar(shell_->s(129));
        break;
      }
      leftpanel->AdvSmoothButton31->click();
      if (!testState_.running)
        state.learningPage = true;
      shell_->ShowHintBar(shell_->s(130));
      leftpanel->setDockIndicator(app::LeftPanel::kDockLearning);
      learningPage->dockLearningChosen();
      break;
    case app::LeftPanel::kDockTest:
      leftpanel->AdvSmoothButton37->click();
      state.learningPage = false;
      testPage->showFromDock();
      shell_->ShowHintBar(shell_->s(131));
      leftpanel->setDockIndicator(app::LeftPanel::kDockTest);
      break;
    case app::LeftPanel::kDockReference:
      shell_->showPage(referenceHub);
      state.learningPage = false;
      leftpanel->setDockIndicator(app::LeftPanel::kDockReference);
      break;
    case app::LeftPanel::kDockArchive:
      state.learningPage = false;
      archivePage->openFromDock();
      leftpanel->setDockIndicator(app::LeftPanel::kDockArchive);
      break;
    default:
      break;
  }
}

void TForm1::highwaysignsbtnClick() {
  shell_->state().learningPage = false;
  leftpanel->showPanel();
  shell_->showPage(referenceHub);
}

void TForm1::troublesbtnClick() {
  shell_->state().learningPage = false;
  helpPage->troublesbtnClick();
  shell_->showPage(helpPage);
  leftpanel->showPanel();
}

void TForm1::AdvSmoothButton85Click() {
  shell_->state().learningPage = false;
  aboutform->exec();
}

void TForm1::regulybtnClick() {
  helpform->exec();
}

void TForm1::showShortcutHint() {
  arrowform->exec();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    // A release is delivered to each parent in turn when unused; act on the first.
    auto* key = static_cast<QKeyEvent*>(event);
    if (FormKeyUp(key))
      return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm1::FormKeyUp(QKeyEvent* event) {
  if (!shell_->state().learningPage)
    return false;
  learningPage->revisionPanel->clearSelection();
  // Held keys repeat their presses; one release steps once.
  if (!event->isAutoRepeat()) {
    if (event->key() == Qt::Key_Left)
      learningPage->stepQuestion(-1);
    if (event->key() == Qt::Key_Right)
      learningPage->stepQuestion(+1);
  }
  return true;
}
