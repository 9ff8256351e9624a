#include "reports/preview.h"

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
    return shell.dialogs().saveFileName(title, proposed, filter);
  };
  callbacks.showError = [&shell](QWidget*, const QString& title, const QString& text) {
    shell.dialogs().error(title, text);
  };
  preview.setCallbacks(callbacks);
  preview.exec();
}

}  // namespace reports
