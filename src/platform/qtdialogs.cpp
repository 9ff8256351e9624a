#include "platform/qtdialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace platform {

namespace {

// Every box shows its text as plain text: messages quote file names and file contents,
// and nothing read from a file may turn into markup, links or pictures.
QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, caption, text, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  const int answer = box.exec();
  return static_cast<QMessageBox::StandardButton>(answer);
}

}  // namespace

bool QtDialogs::askYesNo(const QString& caption, const QString& text) {
  return ask(parent_, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
             QMessageBox::No) == QMessageBox::Yes;
}

void QtDialogs::information(const QString& caption, const QString& text) {
  ask(parent_, QMessageBox::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtDialogs::error(const QString& caption, const QString& text) {
  // A plain message box: the information icon, as every box that only tells something.
  ask(parent_, QMessageBox::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::confirmOkCancel(const QString& caption, const QString& text) {
  return ask(parent_, QMessageBox::Information, caption, text,
             QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

QString QtDialogs::openFileName(const QString& title, const QString& folder,
                                const QString& filter) {
  return QFileDialog::getOpenFileName(parent_, title, folder, filter);
}

QString QtDialogs::saveFileName(const QString& title, const QString& proposedPath,
                                const QString& filter) {
  // Overwriting is confirmed by the dialog itself.
  return QFileDialog::getSaveFileName(parent_, title, proposedPath, filter);
}

}  // namespace platform
