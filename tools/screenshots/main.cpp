// Usage: rq_screenshots <output folder> [language ...]
//        rq_screenshots <output folder> --questions <category>:<number>,<number>... ...
//        rq_screenshots <output folder> --pages <page below data/> ...
// Run from the build tree; the program folder is found as the program finds it. The
// second form pictures the named learning-page questions in every language, each
// language in a window started in it, since the bank files follow the start language.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>
#include <QWebEngineView>

#include <QTemporaryDir>
#include <QTimer>
#include "controls/roundbutton.h"
#include "controls/smoothlistbox.h"
#include "mocktest/testlogic.h"
#include "platform/userini.h"
#include "reports/engine/previewdialog.h"
#include "reports/engine/report.h"
#include "stats/statsfile.h"

#include "app/auxwindows.h"
#include "app/leftpanel.h"
#include "app/startpage.h"
#include "app/tform1.h"
#include "archive/archivepage.h"
#include "controls/verticaldock.h"
#include "learning/learningpage.h"
#include "learning/revisionpanel.h"
#include "mocktest/testpage.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/userfolder.h"
#include "reference/referencepages.h"
#include "reports/reportpage.h"
#include "updates/updatespage.h"

namespace {

void settle(int milliseconds = 300) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void save(QWidget* widget, const QString& path) {
  widget->grab().save(path);
  qInfo("%s", qPrintable(path));
}

// Pictures each named question on the learning page, checked, with its note, in a
// window started in each language. Names the files q-<category>-<number>-<language>.png.
int questionShots(const QString& out, const QStringList& specs, shell::Services services) {
  for (const QString& language : QStringList{"en", "pl", "de"}) {
    {
      // The bank files are chosen when the window starts, from the stored language.
      TForm1 chooser(services);
      chooser.FormCreate();
      if (language == "pl")
        chooser.polskibtnClick();
      else if (language == "de")
        chooser.deutschbtnClick();
      else
        chooser.englishbtnClick();
    }
    TForm1 form(services);
    form.FormCreate();
    form.resize(1366, 768);
    form.show();
    settle();
    for (const QString& spec : specs) {
      const QString category = spec.section(QLatin1Char(':'), 0, 0);
      const QStringList numbers =
          spec.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
      controls::RoundButton* button = category == "A"   ? form.startPage->AdvSmoothButton24
                                      : category == "C" ? form.startPage->AdvSmoothButton26
                                      : category == "D" ? form.startPage->AdvSmoothButton27
                                                        : form.startPage->AdvSmoothButton25;
      button->click();
      settle();
      for (const QString& number : numbers) {
        form.learningPage->numeredit->setText(number);
        form.learningPage->numereditEnter();
        form.learningPage->abutton->click();
        form.learningPage->sprawdzbuttonClick();
        settle(500);
        save(&form, out + QStringLiteral("/q-%1-%2-%3.png").arg(category, number, language));
      }
      form.menubuttonClick();
      settle();
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QStringList arguments = QApplication::arguments();
  if (arguments.size() < 2) {
    qWarning("usage: rq_screenshots <output folder> [en|pl|de ...]");
    return 2;
  }
  const QString out = arguments.at(1);
  QDir().mkpath(out);
  QStringList languages = arguments.mid(2);
  if (languages.isEmpty())
    languages = {"en", "pl", "de"};

  QTemporaryDir user;
  qputenv("APPDATA", user.path().toUtf8());
  platform::ensureUserFolder();
  const QString programFolder = platform::resolveProgramFolder(QApplication::applicationDirPath() +
                                                               QStringLiteral("/../../bin"));
  QDir::setCurrent(programFolder.isEmpty() ? QStringLiteral(".") : programFolder);

  platform::ScriptedDialogs dialogs;
  platform::FixedClock clock(QDateTime(QDate(2026, 12, 11), QTime(10, 30)));
  platform::Random random(1);
  shell::Services services;
  services.dialogs = &dialogs;
  services.clock = &clock;
  services.random = &random;
  services.splashMilliseconds = 0;
  services.versionCheck = false;
  // Reports are exported and their preview pictured instead of waiting on the window.
  int reportNumber = 0;
  services.preview = [&](reports::engine::Report& report) {
    const QString base = out + QStringLiteral("/report%1").arg(++reportNumber);
    report.exportPdf(base + ".pdf");
    report.exportHtml(base + ".html");
    report.exportJpeg(base + ".jpg");
    reports::engine::PreviewDialog preview(report);
    preview.resize(900, 700);
    preview.show();
    settle(500);
    save(&preview, base + "-preview.png");
  };

  if (languages.value(0) == QLatin1String("--questions"))
    return questionShots(out, languages.mid(1), services);
  if (languages.value(0) == QLatin1String("--pages")) {
    // Reference pages in the highway code's view, named after the page file, one
    // picture for each screenful as the page scrolls down.
    TForm1 form(services);
    form.FormCreate();
    form.resize(1366, 768);
    form.show();
    form.referenceHub->highwaycodebtn->click();
    for (const QString& page : languages.mid(1)) {
      form.highwayCodePage->WebBrowser3->load(
          QUrl::fromLocalFile(QDir::current().filePath("data/" + page)));
      for (int i = 0; i < 15; ++i)
        settle(200);
      for (int part = 0; part < 4; ++part) {
        form.highwayCodePage->WebBrowser3->page()->runJavaScript(
            QStringLiteral("window.scrollTo(0, %1)").arg(part * 560));
        settle(400);
        save(form.highwayCodePage->WebBrowser3, out + QStringLiteral("/page-%1-%2.png")
                                                          .arg(QFileInfo(page).completeBaseName())
                                                          .arg(part + 1));
      }
    }
    return 0;
  }

  // A few weeks of stored tests, so the archive has something to show.
  for (int day = 0; day < 14; ++day) {
    mocktest::TestSlots testSlots{};
    const int points = 30 + (day * 7) % 21;
    for (int k = 0; k < 50; ++k) {
      testSlots[k].questionNumber = 1 + k * 19;
      testSlots[k].correctLetters = QStringLiteral("A");
      testSlots[k].givenLetters = k < points ? QStringLiteral("A") : QStringLiteral("B");
    }
    const QDateTime when = clock.now().addDays(-day * 3).addSecs(-day * 3700);
    mocktest::writeSavedTest(platform::archiveFolder("B") + mocktest::archiveFileName(when), "B",
                             points, "en", testSlots);
  }
  {
    platform::UserIni ini(dialogs);
    stats::StatisticsFile statistics(ini, "B");
    for (int i = 0; i < 23; ++i)
      statistics.addCorrectCheck();
    for (int i = 0; i < 9; ++i)
      statistics.addWrongCheck();
    for (int i = 0; i < 10; ++i)
      statistics.recordTestFinish(i % 3 == 0 ? 45 : 30);
  }

  TForm1 form(services);
  form.FormCreate();
  form.resize(1366, 768);
  form.show();
  settle();
  save(form.Form2, out + "/splash.png");
  form.startPage->AdvSmoothButton25->click();

  for (const QString& language : languages) {
    if (language == "pl")
      form.polskibtnClick();
    if (language == "de")
      form.deutschbtnClick();
    if (language == "en")
      form.englishbtnClick();
    form.menubuttonClick();
    settle();
    save(&form, out + "/start-" + language + ".png");

    form.highwaysignsbtnClick();
    form.menudockItemClick(3);
    form.shell().ShowHintBar(form.texts().s(130));
    settle(500);
    save(&form, out + "/leftpanel-hint-" + language + ".png");
    form.menudockItemClick(0);

    // Learning page: a text-answer question with a picture, then picture answers.
    form.startPage->AdvSmoothButton25->click();
    form.learningPage->numeredit->setText("18");
    form.learningPage->numereditEnter();
    form.learningPage->abutton->click();
    form.learningPage->sprawdzbuttonClick();
    settle(500);
    save(&form, out + "/learning-text-" + language + ".png");
    form.learningPage->numeredit->setText("29");
    form.learningPage->numereditEnter();
    form.learningPage->cbutton->click();
    form.learningPage->sprawdzbuttonClick();
    settle(500);
    save(&form, out + "/learning-pictures-" + language + ".png");
    // A running test, then its review.
    form.menudockItemClick(2);
    form.testPage->nowytestClick();
    settle(300);
    for (int slot = 1; slot <= 12; ++slot) {
      form.testPage->selectSlot(slot);
      form.testPage->answerTestClick(slot % 4);
      if (slot % 3 == 0)
        form.testPage->answerTestClick((slot + 1) % 4);
    }
    form.testPage->selectSlot(13);
    form.testPage->showknowledgebuttonClick();
    settle(400);
    save(&form, out + "/test-running-" + language + ".png");
    form.testPage->koniecClick();
    form.testPage->selectSlot(3);
    settle(400);
    save(&form, out + "/test-review-" + language + ".png");
    form.reportPage->AdvSmoothButton76Click();
    form.reportPage->nazwiskoedit->setText(QStringLiteral("Anna Kowalska"));
    form.reportPage->dodatkowytekstedit->setText(QStringLiteral("Mock test before the real one"));
    settle(200);
    save(&form, out + "/report-options-" + language + ".png");
    form.reportPage->showreportbuttonClick();
    form.menudockItemClick(1);
    form.learningPage->AdvSmoothRotaryMenu1ItemClick(1);
    form.menudockItemClick(4);
    form.archivePage->AdvSmoothListBox1->setSelectedIndex(2);
    form.archivePage->AdvSmoothListBox1ItemClick(2);
    settle(300);
    save(&form, out + "/archive-" + language + ".png");
    form.archivePage->AdvSmoothButton90Click();
    settle(300);
    save(&form, out + "/statistics-" + language + ".png");
    form.menudockItemClick(0);

    form.helpform->show();
    settle();
    save(form.helpform, out + "/rules-" + language + ".png");
    form.helpform->close();
    form.arrowform->show();
    settle();
    save(form.arrowform, out + "/shortcuts-" + language + ".png");
    form.arrowform->close();
  }
  // Reference pages and the update page, in web views.
  const auto webShot = [&](const QString& name) {
    for (int i = 0; i < 30; ++i)
      settle(200);
    save(&form, out + "/" + name + ".png");
  };
  form.englishbtnClick();
  form.highwaysignsbtnClick();
  settle(300);
  save(&form, out + "/reference-hub.png");
  form.referenceHub->AdvSmoothButton88->click();
  settle(300);
  save(&form, out + "/roadsigns-menu.png");
  form.roadSignMenu->roadSignButtons[0]->click();
  webShot("roadsigns-warning");
  form.roadSignPage->backbrowser1->click();
  form.referenceHub->highwaycodebtn->click();
  webShot("highwaycode");
  form.state().updatesAvailable = true;
  form.updatesPage->updatebuttonClick();
  webShot("updates");

  form.aboutform->show();
  settle();
  save(form.aboutform, out + "/about.png");
  form.aboutform->close();
  form.msgform->showResult(true);
  save(form.msgform, out + "/toast-correct.png");
  form.msgform->showResult(false);
  save(form.msgform, out + "/toast-wrong.png");
  return 0;
}
