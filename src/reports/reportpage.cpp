// The result report: the options page and building, previewing and exporting it.
#include "reports/reportpage.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/roundbutton.h"
#include "i18n/settingsfile.h"
#include "mocktest/teststate.h"
#include "reports/engine/report.h"
#include "reports/preview.h"
#include "reports/reportvariables.h"
#include "shell/shell.h"
#include "shell/uikit.h"

namespace reports {

ReportPage::ReportPage(shell::Shell& shell, const mocktest::TestState& test, QWidget* parent)
    : QWidget(parent), shell_(shell), test_(test) {
  setObjectName(QStringLiteral("TabSheet17"));
  QWidget* page = this;
  QFont labelFont = font();
  labelFont.setPointSize(12);
  labelFont.setBold(true);
  QFont editFont = font();
  editFont.setPointSize(12);

  const auto row = [&](QLabel*& label, const char* labelName, const QString& caption,
                       QLineEdit*& edit, const char* editName, QPushButton*& clear,
                       const char* clearName, QCheckBox*& remember, const char* rememberName,
                       int top) {
    label = new QLabel(caption, page);
    label->setObjectName(QLatin1String(labelName));
    label->setFont(labelFont);
    label->setGeometry(80, top, 700, 28);
    edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(editName));
    edit->setMaxLength(100);
    edit->setFont(editFont);
    edit->setGeometry(80, top + 34, 520, 36);
    label->setBuddy(edit);
    clear = new QPushButton(QString::fromUtf8("wyczyść"), page);
    clear->setObjectName(QLatin1String(clearName));
    clear->setGeometry(612, top + 34, 110, 36);
    remember = new QCheckBox(QString::fromUtf8("zapamiętaj"), page);
    remember->setObjectName(QLatin1String(rememberName));
    remember->setGeometry(736, top + 34, 150, 36);
  };
  row(Label5, "Label5", QStringLiteral("Dodaj nazwisko do raportu:"), nazwiskoedit, "nazwiskoedit",
      Button2, "Button2", nazwiskocheckbox, "nazwiskocheckbox", 90);
  row(Label6, "Label6", QStringLiteral("Dodaj tekst do raportu:"), dodatkowytekstedit,
      "dodatkowytekstedit", Button3, "Button3", dodatkowytekstcheckbox, "dodatkowytekstcheckbox",
      200);
  Label10 = new QLabel(page);
  Label10->setObjectName(QStringLiteral("Label10"));
  Label10->setText(
      QString::fromUtf8("jeśli nie chcesz dodawać nic do raportu, pozostaw pola puste."));
  Label10->setGeometry(80, 320, 800, 28);
  Label10->setWordWrap(true);
  showreportbutton = new controls::RoundButton(page);
  showreportbutton->setObjectName(QStringLiteral("showreportbutton"));
  showreportbutton->setText(QString::fromUtf8("Pokaż Raport"));
  showreportbutton->setColor(shell::kSkyBlue);
  showreportbutton->setGeometry(80, 380, 300, 52);
  QFont buttonFont = font();
  buttonFont.setPointSize(12);
  buttonFont.setBold(true);
  showreportbutton->setFont(buttonFont);
  connect(Button2, &QPushButton::clicked, this, &ReportPage::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &ReportPage::Button3Click);
  connect(showreportbutton, &QAbstractButton::clicked, this, &ReportPage::showreportbuttonClick);
}

void ReportPage::AdvSmoothButton76Click() {
  const i18n::SettingsFile settings(shell_.userIni());
  const QString name = settings.rememberedName();
  const QString extra = settings.rememberedExtraText();
  shell_.showPage(this);
  nazwiskoedit->setText(name);
  dodatkowytekstedit->setText(extra);
  if (!name.isEmpty())
    nazwiskocheckbox->setChecked(true);
  if (!extra.isEmpty())
    dodatkowytekstcheckbox->setChecked(true);
}

void ReportPage::Button2Click() {
  nazwiskoedit->clear();
  i18n::SettingsFile(shell_.userIni()).setRememberedName(QString());
}

void ReportPage::Button3Click() {
  dodatkowytekstedit->clear();
  i18n::SettingsFile(shell_.userIni()).setRememberedExtraText(QString());
}

void ReportPage::showreportbuttonClick() {
  const QString name = cleanedText(nazwiskoedit->text());  // 1
  const QString extra = cleanedText(dodatkowytekstedit->text());
  i18n::SettingsFile settings(shell_.userIni());  // 2
  settings.setRememberedName(nazwiskocheckbox->isChecked() ? name : QString());
  settings.setRememberedExtraText(dodatkowytekstcheckbox->isChecked() ? extra : QString());
  emit testPageRequested();           // 3
  shell_.ShowHintBar(shell_.s(152));  // 4
  const QString templatePath =
      QDir(shell_.programFolder()).filePath(QStringLiteral("repuk2015.fr3"));
  if (QFileInfo(templatePath).isFile()) {  // 5
    engine::Report report;
    QString error;
    if (!report.loadTemplate(templatePath, &error)) {
      shell_.showError(error);
    } else {
      const QString prepared = preparedName(name);
      report.setDefaultExportName(
          reportExportName(prepared, mocktest::fileNameTimeStamp(shell_.clock().now())));
      ResultReport data;
      data.category = shell_.state().currentCategory;
      data.points = test_.points;
      data.name = prepared;
      data.extraText = extra;
      data.testSlots = test_.testSlots;
      for (const auto& [variable, expression] : resultReportVariables(data)) {
        report.setVariable(variable, expression);
        if (variable == QLatin1String("Param.kategoria")) {
          report.setIntegerVariable(QStringLiteral("Param.punktow"), test_.points);
        }
      }
      for (int k = 0; k < mocktest::kSlotCount; ++k) {
        // A slot whose picture is missing is shown without one.
        const QString picture = test_.testSlots[k].picturePath;
        if (QFileInfo(picture).isFile()) {
          report.loadPicture(QStringLiteral("Picturetest%1").arg(k + 1), picture);
        }
      }
      report.setReportTime(shell_.clock().now());
      if (report.prepare(&error)) {
        runPreview(shell_, report, this);
      } else {
        shell_.showError(error);
      }
    }
  }
  shell_.ShowHintBar(shell_.s(153));  // 6
  shell_.slideHintBarLeft();
}

}  // namespace reports
