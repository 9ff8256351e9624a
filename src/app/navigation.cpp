// Pages, the left panel with its menu dock, the highlight of the current activity,
// the learning keys and the small handlers of the main window.
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/auxwindows.h"
#include "app/startpage.h"
#include "app/tform1.h"
#include "archive/archivepage.h"
#include "controls/rotarymenu.h"
#include "controls/roundbutton.h"
#include "controls/smoothlistbox.h"
#include "controls/verticaldock.h"
#include "learning/learningpage.h"
#include "learning/revisionpanel.h"
#include "mocktest/testpage.h"
#include "reference/links.h"
#include "reference/referencepages.h"
#include "shell/uikit.h"

namespace {

enum DockItem { kDockMenu = 0, kDockLearning, kDockTest, kDockReference, kDockArchive };

}  // namespace

void TForm1::buildLeftPanel() {
  auto* leftLayout = new QVBoxLayout(leftpanel);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  Panel5 = new QWidget(leftpanel);
  Panel5->setObjectName(QStringLiteral("Panel5"));
  Panel5->setAutoFillBackground(true);
  QPalette panelPalette = Panel5->palette();
  panelPalette.setColor(QPalette::Window, QColor(0xE3, 0xEE, 0xFA));
  Panel5->setPalette(panelPalette);
  leftLayout->addWidget(Panel5);

  auto* dockLayout = new QVBoxLayout(Panel5);
  dockLayout->setContentsMargins(4, 12, 4, 12);
  menudock = new controls::VerticalDock(Panel5);
  menudock->setObjectName(QStringLiteral("menudock"));
  menudock->setAccessibleName(QStringLiteral("Menu"));
  const QString dock = programFolder() + QStringLiteral("/data/dock/");
  const std::pair<const char*, const char*> items[] = {
      {"menu.png", "Menu"},
      {"learning.png", "Learning"},
      {"test.png", "Test"},
      {"reference.png", "Highway code, road signs"},
      {"archive.png", "Recent tests and statistics"},
  };
  for (const auto& [picture, caption] : items) {
    menudock->addItem(QPixmap(dock + QLatin1String(picture)), QLatin1String(caption));
  }
  dockLayout->addWidget(menudock);
  connect(menudock, &controls::VerticalDock::itemClicked, this, &TForm1::menudockItemClick);

  // Hidden buttons: their clicks are the page switches other handlers invoke.
  const std::pair<controls::RoundButton**, const char*> switches[] = {
      {&AdvSmoothButton31, "AdvSmoothButton31"},
      {&AdvSmoothButton37, "AdvSmoothButton37"},
      {&AdvSmoothButton38, "AdvSmoothButton38"},
      {&AdvSmoothButton39, "AdvSmoothButton39"},
      {&AdvSmoothButton40, "AdvSmoothButton40"},
      {&AdvSmoothButton79, "AdvSmoothButton79"},
      {&menubutton, "menubutton"},
  };
  for (const auto& [member, name] : switches) {
    *member = new controls::RoundButton(leftpanel);
    (*member)->setObjectName(QLatin1String(name));
    (*member)->setColor(shell::kSkyBlue);
    (*member)->hide();
  }
  connect(AdvSmoothButton31, &QAbstractButton::clicked, this, &TForm1::AdvSmoothButton31Click);
  connect(AdvSmoothButton37, &QAbstractButton::clicked, this, &TForm1::AdvSmoothButton37Click);
  connect(AdvSmoothButton40, &QAbstractButton::clicked, this, &TForm1::AdvSmoothButton40Click);
  connect(menubutton, &QAbstractButton::clicked, this, &TForm1::menubuttonClick);

  connect(startPage, &app::StartPage::aboutRequested, this, &TForm1::AdvSmoothButton85Click);
  connect(startPage, &app::StartPage::rulesRequested, this, &TForm1::regulybtnClick);
  connect(startPage, &app::StartPage::referenceRequested, this, &TForm1::highwaysignsbtnClick);

  // Key releases of every control of the window pass through FormKeyUp first.
  qApp->installEventFilter(this);
}

void TForm1::ResetLeftPanelColours() {
  for (controls::RoundButton* button : {AdvSmoothButton31, AdvSmoothButton37, AdvSmoothButton38,
                                        AdvSmoothButton39, AdvSmoothButton40, AdvSmoothButton79}) {
    button->setColor(shell::kSkyBlue);
  }
}

void TForm1::setDockIndicator(int current) {
  for (int item = kDockLearning; item <= kDockArchive; ++item) {
    menudock->setItemStatusVisible(item, item == current);
  }
}

void TForm1::showLeftPanel() {
  leftpanel->show();
  Panel5->show();
  menudock->show();
}

void TForm1::showStartPage() {
  PageControl1->setCurrentWidget(TabSheet1);
  ResetLeftPanelColours();
  menubutton->setColor(shell::kLightYellow);
}

void TForm1::AdvSmoothButton37Click() {
  PageControl1->setCurrentWidget(TabSheet5);
  ResetLeftPanelColours();
  AdvSmoothButton37->setColor(shell::kLightYellow);
}

void TForm1::AdvSmoothButton40Click() {
  PageControl1->setCurrentWidget(TabSheet7);
  ResetLeftPanelColours();
  AdvSmoothButton40->setColor(shell::kLightYellow);
}

void TForm1::menubuttonClick() {
  if (testState_.running) {
    if (!testPage->finishIfConfirmed(112))
      return;
    leftpanel->hide();
    Panel5->hide();
    menudock->hide();
    showStartPage();
    return;
  }
  showStartPage();
  leftpanel->hide();
  Panel5->hide();
  menudock->hide();
}

void TForm1::menudockItemClick(int index) {
  switch (index) {
    case kDockMenu:
      menubutton->click();
      state_.learningPage = false;
      setDockIndicator(-1);
      break;
    case kDockLearning:
      learningPage->AdvSmoothRotaryMenu1->setStopAngle(245.0);
      if (state_.learningPage) {
        ShowHintBar(texts_.s(129));
        break;
      }
      AdvSmoothButton31->click();
      if (!testState_.running)
        state_.learningPage = true;
      ShowHintBar(texts_.s(130));
      setDockIndicator(kDockLearning);
      learningPage->dockLearningChosen();
      break;
    case kDockTest:
      AdvSmoothButton37->click();
      state_.learningPage = false;
      testPage->showFromDock();
      ShowHintBar(texts_.s(131));
      setDockIndicator(kDockTest);
      break;
    case kDockReference:
      PageControl1->setCurrentWidget(TabSheet13);
      state_.learningPage = false;
      setDockIndicator(kDockReference);
      break;
    case kDockArchive:
      state_.learningPage = false;
      archivePage->openFromDock();
      setDockIndicator(kDockArchive);
      break;
    default:
      break;
  }
}

void TForm1::enterCategory(const QString& code) {
  storeRevisionList();            // 1
  state_.currentCategory = code;  // 2
  state_.learningPage = true;     // 3
  setDockIndicator(kDockLearning);
  showLeftPanel();                                                     // 4
  QCursor::setPos(mapToGlobal(mainpanel->pos() + QPoint(100, 105)));   // 5
  testPage->categoryEntered(code);                                     // 8, 16, 17
  setWindowTitle(texts_.s(1) + QStringLiteral(" - ") + texts_.s(11) +  // 9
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
    categoryimage->setAccessibleName(texts_.s(11) + QLatin1Char(' ') + code);
    categoryimage->show();
    categoryimage->raise();
  }
  learningPage->enterCategory(code);  // 3, 6, 7, 12-15
}

void TForm1::AdvSmoothButton31Click() {
  if (!testPage->finishIfConfirmed(96))
    return;
  ResetLeftPanelColours();
  AdvSmoothButton31->setColor(shell::kLightYellow);
  state_.learningPage = false;  // the dock's Learning item sets it again
  // Whichever way the user comes here, the list on screen is the stored one.
  revisionList_->ensureLoadedFor(state_.currentCategory);
  learningPage->returnToLearning();
}

void TForm1::storeRevisionList() {
  if (!revisionList_->store())
    showError(platform::UserIni::missingFilesMessage());
}

void TForm1::AdvSmoothButton85Click() {
  state_.learningPage = false;
  aboutform->exec();
}

void TForm1::regulybtnClick() {
  helpform->exec();
}

void TForm1::highwaysignsbtnClick() {
  state_.learningPage = false;
  showLeftPanel();
  PageControl1->setCurrentWidget(TabSheet13);
}

void TForm1::showShortcutHint() {
  arrowform->exec();
}

void TForm1::AdvSmoothButton38Click() {
  highwayCodePage->AdvSmoothButton38Click();
  shell_->showPage(highwayCodePage);
  ResetLeftPanelColours();
  AdvSmoothButton38->setColor(shell::kLightYellow);
}

void TForm1::troublesbtnClick() {
  state_.learningPage = false;
  helpPage->troublesbtnClick();
  shell_->showPage(helpPage);
  showLeftPanel();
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
  if (!state_.learningPage)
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
