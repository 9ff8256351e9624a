#include "shell/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QStackedWidget>
#include <QStandardPaths>

#include "platform/userfolder.h"
#include "shell/hintbar.h"

namespace shell {

Shell::Shell(const Services& services, QObject* parent)
    : QObject(parent), services_(services), userIni_(*services.dialogs) {
  if (services_.installUserFolder)
    installUserFolder();
}

void Shell::installUserFolder() {
  QStringList failures;
  if (platform::ensureUserFolder(&failures))
    return;
  // One message: the writes that follow would only say the same again.
  dialogs().error(QStringLiteral("Roadquiz 2015"), platform::UserIni::missingFilesMessage() +
                                                       QStringLiteral("\n\n") +
                                                       failures.join(QLatin1Char('\n')));
  userIni_.setMissingFolderReported();
}

void Shell::setCurrentCategory(const QString& code) {
  state_.currentCategory = code;
  emit categoryChanged(code);
}

QString Shell::dialogPath(FileKind kind, const QString& fileName) const {
  QString folder = dialogFolders_.value(static_cast<int>(kind));
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty())
    folder = QDir::homePath();
  return fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
}

void Shell::rememberDialogFolder(FileKind kind, const QString& chosenPath) {
  if (!chosenPath.isEmpty())
    dialogFolders_.insert(static_cast<int>(kind), QFileInfo(chosenPath).absolutePath());
}

QString Shell::ReadUserIni(const QString& fileName, const QString& section, const QString& key,
                           const QString& defaultValue) const {
  return userIni_.ReadUserIni(fileName, section, key, defaultValue);
}

bool Shell::WriteUserIni(const QString& fileName, const QString& section, const QString& key,
                         const QString& value) {
  return userIni_.WriteUserIni(fileName, section, key, value);
}

QString Shell::programFolder() const {
  return QDir::currentPath();
}

QString Shell::dataFile(const QString& relativePath) const {
  return programFolder() + QStringLiteral("/data/") + relativePath;
}

QString Shell::messageCaption() const {
  return texts_.s(1).isEmpty() ? QStringLiteral("Roadquiz 2015") : texts_.s(1);
}

void Shell::showError(const QString& text) {
  dialogs().error(messageCaption(), text);
}

bool Shell::ask(const QString& text) {
  return dialogs().askYesNo(texts_.s(1), text);
}

void Shell::inform(const QString& text) {
  dialogs().information(texts_.s(1), text);
}

void Shell::ShowHintBar(const QString& text) {
  if (hintBar_)
    hintBar_->ShowHintBar(text);
  state_.lastMessage = text;
}

void Shell::slideHintBarOut() {
  if (hintBar_)
    hintBar_->slideOut();
}

void Shell::slideHintBarLeft() {
  if (hintBar_)
    hintBar_->slideLeft();
}

void Shell::showPage(QWidget* page) {
  if (pages_ && pages_->indexOf(page) >= 0)
    pages_->setCurrentWidget(page);
  emit pageShown(page);
}

QWidget* Shell::currentPage() const {
  return pages_ ? pages_->currentWidget() : nullptr;
}

}  // namespace shell
