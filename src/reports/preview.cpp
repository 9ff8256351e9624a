#include "reports/preview.h"

#include <QFileInfo>

#include "reports/engine/previewdialog.h"
#include "reports/engine/report.h"
#include "shell/shell.h"

namespace reports {

void runPreview(shell::Shell& shell, engine::Report& report, QWidget* parent) {
  if (shell.services().preview) {
    shell.services().preview(report);
    return;
  }
  engine::PreviewDialog preview(report, parent);
  engine::PreviewDialog::Callbacks callbacks;
  callbacks.saveFileName = [&shell](QWidget*, const QString& title, const QString& proposed,
                                    const QString& filter) {
    using Kind = shell::Shell::FileKind;
    const QString chosen = shell.dialogs().saveFileName(
        title, shell.dialogPath(Kind::ReportExport, QFileInfo(proposed).fileName()), filter);
    shell.rememberDialogFolder(Kind::ReportExport, chosen);
    return chosen;
  };
  callbacks.showError = [&shell](QWidget*, const QString& title, const QString& text) {
    shell.dialogs().error(title, text);
  };
  preview.setCallbacks(callbacks);
  preview.exec();
}

}  // namespace reports
