#include "reports/questionexport.h"

#include <QDir>
#include <QFileInfo>

#include "reports/engine/report.h"
#include "reports/preview.h"
#include "shell/shell.h"

namespace reports {

void exportQuestion(shell::Shell& shell, const QuestionExport& question, const QString& picturePath,
                    QWidget* parent) {
  const QString templatePath = QDir(shell.programFolder()).filePath(QStringLiteral("exportuk.fr3"));
  if (!QFileInfo(templatePath).isFile())
    return;
  engine::Report report;
  QString error;
  if (!report.loadTemplate(templatePath, &error)) {
    shell.showError(error);
    return;
  }
  for (const auto& [variable, expression] : questionExportVariables(question)) {
    report.setVariable(variable, expression);
  }
  if (QFileInfo(picturePath).isFile()) {
    report.loadPicture(QStringLiteral("Picture1"), picturePath);
  }
  report.setDefaultExportName(QStringLiteral("exported_question"));
  report.setReportTime(shell.clock().now());
  if (!report.prepare(&error)) {
    shell.showError(error);
    return;
  }
  runPreview(shell, report, parent);
}

}  // namespace reports
