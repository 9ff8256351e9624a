#include "app/tform1.h"

#include "shell/uikit.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <cmath>

#include <QTimer>
#include "app/auxwindows.h"
#include "app/startpage.h"
#include "archive/archivepage.h"
#include "bank/categories.h"
#include "controls/roundbutton.h"
#include "i18n/settingsfile.h"
#include "learning/learningpage.h"
#include "mocktest/testpage.h"
#include "platform/userfolder.h"
#include "reference/referencepages.h"
#include "reports/reportpage.h"
#include "shell/hintbar.h"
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
      services_(shell_->services()),
      state_(shell_->state()),
      texts_(shell_->texts()),
      userIni_(shell_->userIni()),
      revisionList_(new learning::RevisionList(this)) {
  setObjectName(QStringLiteral("Form1"));
  buildMainWindow();
  buildLeftPanel();
  const auto language = [this] { return state_.currentLanguage; };
  Form2 = new TForm2(programFolder(), this);
  aboutform = new Taboutform(programFolder(), this);
  helpform = new Thelpform(language, this);
  msgform = new Tmsgform(programFolder(), this);
  arrowform = new Tarrowform(programFolder(), language, this);
  connectPages();
}

TForm1::~TForm1() = default;

QString TForm1::programFolder() const {
  return shell_->programFolder();
}

QString TForm1::ReadUserIni(const QString& fileName, const QString& section, const QString& key,
                            const QString& defaultValue) const {
  return shell_->ReadUserIni(fileName, section, key, defaultValue);
}

bool TForm1::WriteUserIni(const QString& fileName, const QString& section, const QString& key,
                          const QString& value) {
  return shell_->WriteUserIni(fileName, section, key, value);
}

void TForm1::showError(const QString& text) {
  shell_->showError(text);
}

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
  mainbackgroundimg->setPixmap(
      QPixmap(programFolder() + QStringLiteral("/data/mainbackground.jpg")));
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

  leftpanel = new QWidget(mainpanel);
  leftpanel->setObjectName(QStringLiteral("leftpanel"));
  leftpanel->setFixedWidth(150);
  leftpanel->hide();
  panelLayout->addWidget(leftpanel);

  PageControl1 = new QStackedWidget(mainpanel);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  panelLayout->addWidget(PageControl1, 1);

  const std::pair<QWidget**, const char*> sheets[] = {
      {&TabSheet1, "TabSheet1"},   {&TabSheet2, "TabSheet2"},   {&TabSheet3, "TabSheet3"},
      {&TabSheet4, "TabSheet4"},   {&TabSheet5, "TabSheet5"},   {&TabSheet6, "TabSheet6"},
      {&TabSheet7, "TabSheet7"},   {&TabSheet8, "TabSheet8"},   {&TabSheet10, "TabSheet10"},
      {&TabSheet11, "TabSheet11"}, {&TabSheet12, "TabSheet12"}, {&TabSheet13, "TabSheet13"},
      {&TabSheet14, "TabSheet14"}, {&TabSheet17, "TabSheet17"}, {&TabSheet18, "TabSheet18"},
      {&TabSheet19, "TabSheet19"},
  };
  startPage = new app::StartPage(*shell_, PageControl1);
  TabSheet1 = startPage;
  highwayCodePage = new reference::HighwayCodePage(*shell_, PageControl1);
  TabSheet3 = highwayCodePage;
  statsPage = new stats::StatsPage(*shell_, PageControl1);
  TabSheet6 = statsPage;
  roadSignMenu = new reference::RoadSignMenu(*shell_, PageControl1);
  TabSheet7 = roadSignMenu;
  roadSignPage = new reference::RoadSignPage(PageControl1);
  TabSheet8 = roadSignPage;
  referenceHub = new reference::ReferenceHub(*shell_, PageControl1);
  TabSheet13 = referenceHub;
  helpPage = new reference::HelpPage(PageControl1);
  TabSheet14 = helpPage;
  reportPage = new reports::ReportPage(*shell_, testState_, PageControl1);
  TabSheet17 = reportPage;
  archivePage = new archive::ArchivePage(*shell_, PageControl1);
  TabSheet18 = archivePage;
  updatesPage = new updates::UpdatesPage(*shell_, PageControl1);
  TabSheet19 = updatesPage;
  testPage = new mocktest::TestPage(*shell_, testState_, *revisionList_, PageControl1);
  TabSheet5 = testPage;
  learningPage = new learning::LearningPage(*shell_, *revisionList_, PageControl1);
  TabSheet2 = learningPage;
  for (const auto& [member, name] : sheets) {
    if (!*member) {
      *member = new QWidget(PageControl1);
      (*member)->setObjectName(QLatin1String(name));
    }
    PageControl1->addWidget(*member);
  }
  shell_->setPageControl(PageControl1);

  auto smallButton = [this](const char* name, const QString& symbol, const QString& hint) {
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

  hintBar = new shell::HintBar(this);
  shell_->setHintBar(hintBar);
  connect(toastagainbutton, &QAbstractButton::clicked, this, &TForm1::toastagainbuttonClick);

  auto languageButton = [this](const char* name, const QString& hint, const QString& badge) {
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
  connect(archivePage, &archive::ArchivePage::statisticsRequested, statsPage,
          &stats::StatsPage::statystykibuttonClick);
  connect(archivePage, &archive::ArchivePage::openTestRequested, testPage,
          &mocktest::TestPage::openStoredTest);
  connect(startPage, &app::StartPage::categoryChosen, this, &TForm1::enterCategory);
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
          [this] { switchLanguage(state_.currentLanguage); });
  connect(reportPage, &reports::ReportPage::testPageRequested, this,
          [this] { shell_->showPage(TabSheet5); });
  connect(referenceHub, &reference::ReferenceHub::highwayCodeRequested, this,
          &TForm1::AdvSmoothButton38Click);
  connect(AdvSmoothButton38, &QAbstractButton::clicked, this, &TForm1::AdvSmoothButton38Click);
  connect(referenceHub, &reference::ReferenceHub::roadSignsRequested, this,
          &TForm1::AdvSmoothButton40Click);
  connect(roadSignMenu, &reference::RoadSignMenu::pageRequested, this, [this](const QUrl& page) {
    roadSignPage->open(page);
    shell_->showPage(roadSignPage);
  });
  connect(roadSignPage, &reference::RoadSignPage::backRequested, this,
          [this] { shell_->showPage(roadSignMenu); });
  connect(startPage, &app::StartPage::troubleshootingRequested, this, &TForm1::troublesbtnClick);
  connect(startPage, &app::StartPage::updateRequested, updatesPage,
          &updates::UpdatesPage::updatebuttonClick);
  connect(updatesPage, &updates::UpdatesPage::updatesFound, startPage,
          &app::StartPage::showUpdatesAvailable);
  connect(updatesPage, &updates::UpdatesPage::leftPanelRequested, this, &TForm1::showLeftPanel);
}

void TForm1::FormCreate() {
  state_.currentCategory = QStringLiteral("B");   // 1
  state_.currentLanguage = QStringLiteral("en");  // 2
  ApplyLanguageTexts(state_.currentLanguage);
  state_.learningPage = false;  // 3
  state_.updatesAvailable = false;
  hintBar->hintbutton->hide();  // 4
  state_.reportName.clear();    // 5
  testState_.clearSelection();  // 6: the learning page's marks start cleared with it
  testState_.drawn = false;     // 7
  testState_.storeOnFinish = false;
  Form2->showSplash(services_.splashMilliseconds);  // 8, 9
  state_.lastMessage = texts_.s(1);                 // 10
  updatesPage->prepareUpdateQuery();                // 11
  // 12: the page control's extended window style has no counterpart here.
  state_.updateListOpened = false;            // 13
  PageControl1->setCurrentWidget(TabSheet1);  // 14
  const auto& table = bank::categoryTable();  // 15
  state_.questionCountA = table.at(0).questionCount;
  state_.questionCountB = table.at(1).questionCount;
  state_.questionCountC = table.at(2).questionCount;
  state_.questionCountD = table.at(3).questionCount;
  testState_.currentSlot = 0;  // 16
  testState_.running = false;
  revisionList_->setRevisionRun(false);
  const QString stored = i18n::SettingsFile(userIni_).language();  // 17
  if (stored == QLatin1String("pl")) {
    polskibtnClick();
  } else if (stored == QLatin1String("de")) {
    deutschbtnClick();
  } else {
    englishbtnClick();
  }
  bank::SelectBankFiles(state_.currentLanguage, programFolder(), state_.bankFiles);
  PageControl1->setEnabled(true);            // 18
  if (!services_.savedTestFile.isEmpty() &&  // 19
      QFileInfo(services_.savedTestFile).isFile()) {
    openSavedTestAtStartup(services_.savedTestFile);
  }
  revisionList_->setCollecting(true);  // 20: the learning page starts on question 0
  testState_.running = false;
  AdvSmoothButton31->setColor(shell::kLightYellow);  // 21
  updatesPage->startVersionCheck();                  // 22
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

void TForm1::openSavedTestAtStartup(const QString& path) {
  // Checked before the category or any page changes: a bad file leaves the start page.
  mocktest::SavedTest saved;
  if (!testPage->checkSavedTest(path, &saved))
    return;
  state_.currentCategory = saved.category;
  startPage->categoryButton(saved.category)->click();
  AdvSmoothButton31->click();
  AdvSmoothButton37->click();
  if (!testPage->readSavedTest(path))
    return;
  testPage->koniecClick();
  testPage->Timer16->start();
  ShowHintBar(texts_.s(134) + QStringLiteral(": ") + QFileInfo(path).fileName() +
              QStringLiteral(", ") + texts_.s(11) + QLatin1Char(' ') + saved.category);
}

void TForm1::toastagainbuttonClick() {
  shell_->ShowHintBar(state_.lastMessage);
}

void TForm1::minimizebuttonClick() {
  showMinimized();
}

void TForm1::closebuttonClick() {
  // close() runs FormCloseQuery, which stores the revision list; the program ends when
  // its last window closes.
  close();
}
