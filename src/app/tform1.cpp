// The main window: its creation sequence, the layout of the main panel, closing, and
// the wiring between the pages.
#include "app/tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <cmath>

#include "app/auxwindows.h"
#include "app/leftpanel.h"
#include "app/startpage.h"
#include "archive/archivepage.h"
#include "bank/categories.h"
#include "controls/roundbutton.h"
#include "controls/verticaldock.h"
#include "i18n/settingsfile.h"
#include "learning/learningpage.h"
#include "mocktest/testpage.h"
#include "reference/referencepages.h"
#include "reports/reportpage.h"
#include "shell/hintbar.h"
#include "shell/uikit.h"
#include "stats/statspage.h"
#include "updates/updatespage.h"

namespace {

// Halves round to the nearest even number, like the layout arithmetic the window's
// placement rules were written for.
int roundHalfEven(double value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

TForm1::TForm1(const shell::Services& services, QWidget* parent)
    : QWidget(parent),
      shell_(new shell::Shell(services, this)),
      revisionList_(new learning::RevisionList(this)) {
  setObjectName(QStringLiteral("Form1"));
  buildMainWindow();
  const QString programFolder = shell_->programFolder();
  const auto language = [this] { return shell_->state().currentLanguage; };
  Form2 = new TForm2(programFolder, this);
  aboutform = new Taboutform(programFolder, this);
  helpform = new Thelpform(language, this);
  msgform = new Tmsgform(programFolder, this);
  arrowform = new Tarrowform(programFolder, language, this);
  connectPages();
  // Key releases of every control of the window pass through FormKeyUp first.
  qApp->installEventFilter(this);
}

TForm1::~TForm1() = default;

void TForm1::buildMainWindow() {
  // Borderless: the window draws its own minimise and close buttons.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("Roadquiz 2015"));
  resize(1215, 713);
  QFont formFont = font();
  formFont.setFamilies({QStringLiteral("Georgia"), QStringLiteral("DejaVu Serif")});
  formFont.setPointSize(9);
  setFont(formFont);

  mainbackgroundimg = new QLabel(this);
  mainbackgroundimg->setObjectName(QStringLiteral("mainbackgroundimg"));
  mainbackgroundimg->setScaledContents(true);
  mainbackgroundimg->setPixmap(QPixmap(shell_->dataFile(QStringLiteral("mainbackground.jpg"))));
  mainbackgroundimg->setAccessibleName(QStringLiteral("Background"));

  mainpanel = new QWidget(this);
  mainpanel->setObjectName(QStringLiteral("mainpanel"));
  mainpanel->setFixedSize(1089, 650);
  mainpanel->setAutoFillBackground(true);
  QPalette panelPalette = mainpanel->palette();
  panelPalette.setColor(QPalette::Window, QColor(0xF4, 0xF8, 0xFD));
  mainpanel->setPalette(panelPalette);
  auto* panelLayout = new QHBoxLayout(mainpanel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->setSpacing(0);
  leftpanel = new app::LeftPanel(*shell_, mainpanel);
  panelLayout->addWidget(leftpanel);
  PageControl1 = new QStackedWidget(mainpanel);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  panelLayout->addWidget(PageControl1, 1);
  shell_->setPageControl(PageControl1);

  // The pages in the order of their tabs; four tabs have nothing the program shows.
  startPage = new app::StartPage(*shell_, PageControl1);
  learningPage = new learning::LearningPage(*shell_, *revisionList_, PageControl1);
  highwayCodePage = new reference::HighwayCodePage(*shell_, PageControl1);
  testPage = new mocktest::TestPage(*shell_, testState_, *revisionList_, PageControl1);
  statsPage = new stats::StatsPage(*shell_, PageControl1);
  roadSignMenu = new reference::RoadSignMenu(*shell_, PageControl1);
  roadSignPage = new reference::RoadSignPage(PageControl1);
  referenceHub = new reference::ReferenceHub(*shell_, PageControl1);
  helpPage = new reference::HelpPage(PageControl1);
  reportPage = new reports::ReportPage(*shell_, testState_, PageControl1);
  archivePage = new archive::ArchivePage(*shell_, PageControl1);
  updatesPage = new updates::UpdatesPage(*shell_, PageControl1);
  const auto unused = [this](const char* name) {
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QLatin1String(name));
    return tab;
  };
  for (QWidget* page : {static_cast<QWidget*>(startPage), static_cast<QWidget*>(learningPage),
                        static_cast<QWidget*>(highwayCodePage), unused("TabSheet4"),
                        static_cast<QWidget*>(testPage), static_cast<QWidget*>(statsPage),
                        static_cast<QWidget*>(roadSignMenu), static_cast<QWidget*>(roadSignPage),
                        unused("TabSheet10"), unused("TabSheet11"), unused("TabSheet12"),
                        static_cast<QWidget*>(referenceHub), static_cast<QWidget*>(helpPage),
                        static_cast<QWidget*>(reportPage), static_cast<QWidget*>(archivePage),
                        static_cast<QWidget*>(updatesPage)}) {
    PageControl1->addWidget(page);
  }

  const auto smallButton = [this](const char* name, const QString& symbol, const QString& hint) {
    auto* button = new controls::RoundButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(symbol);
    button->setHint(hint);
    button->setAccessibleName(hint);
    button->setFixedSize(18, 16);
    QFont small = button->font();
    small.setPointSize(7);
    small.setBold(true);
    button->setFont(small);
    return button;
  };
  toastagainbutton =
      smallButton("toastagainbutton", QStringLiteral("i"), QStringLiteral("shows last message"));
  minimizebutton = smallButton("minimizebutton", QStringLiteral("_"), QStringLiteral("Minimise"));
  closebutton = smallButton("closebutton", QStringLiteral("x"), QStringLiteral("Close"));
  connect(minimizebutton, &QAbstractButton::clicked, this, &TForm1::minimizebuttonClick);
  connect(closebutton, &QAbstractButton::clicked, this, &TForm1::closebuttonClick);
  connect(toastagainbutton, &QAbstractButton::clicked, this, &TForm1::toastagainbuttonClick);
  hintBar = new shell::HintBar(this);
  shell_->setHintBar(hintBar);

  const auto languageButton = [this](const char* name, const QString& hint, const QString& badge) {
    auto* button = new controls::RoundButton(this);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(34, 39);
    button->setText(badge);
    button->setHint(hint);
    button->setStatusCaption(badge);
    button->setAccessibleName(hint);
    return button;
  };
  englishbtn = languageButton("englishbtn", QStringLiteral("english"), QStringLiteral("en"));
  deutschbtn = languageButton("deutschbtn", QStringLiteral("deutsch"), QStringLiteral("de"));
  polskibtn = languageButton("polskibtn", QStringLiteral("polski"), QStringLiteral("pl"));
  connect(englishbtn, &QAbstractButton::clicked, this, &TForm1::englishbtnClick);
  connect(polskibtn, &QAbstractButton::clicked, this, &TForm1::polskibtnClick);
  connect(deutschbtn, &QAbstractButton::clicked, this, &TForm1::deutschbtnClick);

  categoryimage = new QLabel(this);
  categoryimage->setObjectName(QStringLiteral("categoryimage"));
  categoryimage->setFixedSize(56, 42);
  categoryimage->setScaledContents(true);
  categoryimage->hide();
}

void TForm1::connectPages() {
  // The revision list always belongs to the current category.
  connect(shell_, &shell::Shell::categoryChanged, this, [this](const QString& code) {
    QString error;
    if (!revisionList_->ensureLoadedFor(code, &error))
      shell_->showError(error);
  });
  connect(revisionList_, &learning::RevisionList::storeFailed, shell_, &shell::Shell::showError);

  // The start page's buttons.
  connect(startPage, &app::StartPage::categoryChosen, this, &TForm1::enterCategory);
  connect(startPage, &app::StartPage::updateRequested, updatesPage,
          &updates::UpdatesPage::updatebuttonClick);
  connect(startPage, &app::StartPage::troubleshootingRequested, this, &TForm1::troublesbtnClick);
  connect(startPage, &app::StartPage::referenceRequested, this, &TForm1::highwaysignsbtnClick);
  connect(startPage, &app::StartPage::aboutRequested, this, &TForm1::AdvSmoothButton85Click);
  connect(startPage, &app::StartPage::rulesRequested, this, &TForm1::regulybtnClick);

  // The left panel: the dock and the hidden page switches.
  connect(leftpanel->menudock, &controls::VerticalDock::itemClicked, this,
          &TForm1::menudockItemClick);
  connect(leftpanel->AdvSmoothButton31, &QAbstractButton::clicked, this,
          &TForm1::AdvSmoothButton31Click);
  connect(leftpanel->AdvSmoothButton37, &QAbstractButton::clicked, this,
          &TForm1::AdvSmoothButton37Click);
  connect(leftpanel->AdvSmoothButton38, &QAbstractButton::clicked, this,
          &TForm1::AdvSmoothButton38Click);
  connect(leftpanel->AdvSmoothButton40, &QAbstractButton::clicked, this,
          &TForm1::AdvSmoothButton40Click);
  connect(leftpanel->menubutton, &QAbstractButton::clicked, this, &TForm1::menubuttonClick);

  // Learning and the mock test.
  connect(learningPage, &learning::LearningPage::shortcutHintRequested, this,
          &TForm1::showShortcutHint);
  connect(learningPage, &learning::LearningPage::resultToastRequested, msgform,
          &Tmsgform::showResult);
  connect(testPage, &mocktest::TestPage::reportRequested, reportPage,
          &reports::ReportPage::AdvSmoothButton76Click);
  connect(testPage, &mocktest::TestPage::rulesRequested, this, [this] {
    helpform->show();
    helpform->raise();
    helpform->FormActivate();
  });
  connect(testPage, &mocktest::TestPage::testPageRequested, this, &TForm1::AdvSmoothButton37Click);
  connect(testPage, &mocktest::TestPage::languageReapplyRequested, this,
          [this] { switchLanguage(shell_->state().currentLanguage); });
  connect(reportPage, &reports::ReportPage::testPageRequested, this,
          [this] { shell_->showPage(testPage); });

  // The archive and the statistics.
  connect(archivePage, &archive::ArchivePage::statisticsRequested, statsPage,
          &stats::StatsPage::statystykibuttonClick);
  connect(archivePage, &archive::ArchivePage::openTestRequested, testPage,
          &mocktest::TestPage::openStoredTest);

  // The reference pages.
  connect(referenceHub, &reference::ReferenceHub::highwayCodeRequested, this,
          &TForm1::AdvSmoothButton38Click);
  connect(referenceHub, &reference::ReferenceHub::roadSignsRequested, this,
          &TForm1::AdvSmoothButton40Click);
  connect(roadSignMenu, &reference::RoadSignMenu::pageRequested, this, [this](const QUrl& page) {
    roadSignPage->open(page);
    shell_->showPage(roadSignPage);
  });
  connect(roadSignPage, &reference::RoadSignPage::backRequested, this,
          [this] { shell_->showPage(roadSignMenu); });

  // Updates.
  connect(updatesPage, &updates::UpdatesPage::updatesFound, startPage,
          &app::StartPage::showUpdatesAvailable);
  connect(updatesPage, &updates::UpdatesPage::leftPanelRequested, leftpanel,
          &app::LeftPanel::showPanel);
}

void TForm1::FormCreate() {
  shell::GlobalState& state = shell_->state();
  state.currentCategory = QStringLiteral("B");   // 1
  state.currentLanguage = QStringLiteral("en");  // 2
  ApplyLanguageTexts(state.currentLanguage);
  state.learningPage = false;  // 3
  state.updatesAvailable = false;
  hintBar->hintbutton->hide();  // 4
  state.reportName.clear();     // 5
  testState_.clearSelection();  // 6: the learning page's marks start cleared with it
  testState_.drawn = false;     // 7
  testState_.storeOnFinish = false;
  Form2->showSplash(shell_->services().splashMilliseconds);  // 8, 9
  state.lastMessage = shell_->s(1);                          // 10
  updatesPage->prepareUpdateQuery();                         // 11
  // 12: the page control's extended window style has no counterpart here.
  state.updateListOpened = false;             // 13
  PageControl1->setCurrentWidget(startPage);  // 14
  const auto& table = bank::categoryTable();  // 15
  state.questionCountA = table.at(0).questionCount;
  state.questionCountB = table.at(1).questionCount;
  state.questionCountC = table.at(2).questionCount;
  state.questionCountD = table.at(3).questionCount;
  testState_.currentSlot = 0;  // 16
  testState_.running = false;
  revisionList_->setRevisionRun(false);
  const QString stored = i18n::SettingsFile(shell_->userIni()).language();  // 17
  if (stored == QLatin1String("pl")) {
    polskibtnClick();
  } else if (stored == QLatin1String("de")) {
    deutschbtnClick();
  } else {
    englishbtnClick();
  }
  bank::SelectBankFiles(state.currentLanguage, shell_->programFolder(), state.bankFiles);
  PageControl1->setEnabled(true);  // 18
  const QString savedTestFile = shell_->services().savedTestFile;
  if (!savedTestFile.isEmpty() && QFileInfo(savedTestFile).isFile())  // 19
    openSavedTestAtStartup(savedTestFile);
  revisionList_->setCollecting(true);  // 20: the learning page starts on question 0
  // Whichever way the user goes, the current category's list is there before anything
  // is added to it.
  revisionList_->ensureLoadedFor(state.currentCategory);
  testState_.running = false;
  leftpanel->AdvSmoothButton31->setColor(shell::kLightYellow);  // 21
  updatesPage->startVersionCheck();                             // 22
}

void TForm1::openSavedTestAtStartup(const QString& path) {
  // Checked before the category or any page changes: a bad file leaves the start page.
  mocktest::SavedTest saved;
  if (!testPage->checkSavedTest(path, &saved))
    return;
  shell_->setCurrentCategory(saved.category);
  startPage->categoryButton(saved.category)->click();
  leftpanel->AdvSmoothButton31->click();
  leftpanel->AdvSmoothButton37->click();
  if (!testPage->readSavedTest(path))
    return;
  testPage->koniecClick();
  testPage->Timer16->start();
  shell_->ShowHintBar(shell_->s(134) + QStringLiteral(": ") + QFileInfo(path).fileName() +
                      QStringLiteral(", ") + shell_->s(11) + QLatin1Char(' ') + saved.category);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TForm1::FormResize() {
  mainbackgroundimg->setGeometry(rect());
  const QRect outer = frameGeometry();
  const int left = roundHalfEven(outer.width() / 2.0 - mainpanel->width() / 2.0);
  const int top = roundHalfEven(outer.height() / 2.0 - mainpanel->height() / 2.0);
  mainpanel->move(left, top);
  toastagainbutton->move(left + 1030, top - 20);
  minimizebutton->move(left + 1050, top - 20);
  closebutton->move(left + 1070, top - 20);
  hintBar->placeAbove(left, top);
  englishbtn->move(left + 1090, top);
  deutschbtn->move(left + 1090, top + 40);
  polskibtn->move(left + 1090, top + 80);
  categoryimage->move(left + 1030, top + 550);
  categoryimage->raise();
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  event->accept();
}

void TForm1::FormCloseQuery() {
  storeRevisionList();
}

void TForm1::storeRevisionList() {
  QString error;
  if (!revisionList_->store(&error))
    shell_->showError(error);
}

void TForm1::toastagainbuttonClick() {
  shell_->ShowHintBar(shell_->state().lastMessage);
}

void TForm1::minimizebuttonClick() {
  showMinimized();
}

void TForm1::closebuttonClick() {
  // close() runs FormCloseQuery, which stores the revision list; the program ends when
  // its last window closes.
  close();
}
