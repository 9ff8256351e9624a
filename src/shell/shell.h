#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include "i18n/textcatalogue.h"
#include "platform/userini.h"
#include "shell/globalstate.h"
#include "shell/services.h"

class QStackedWidget;
class QWidget;

namespace shell {

class HintBar;

// What every page needs and nothing else: the services handed in from outside, the
// state of start-up, the interface texts, the per-user INI access, the program folder,
// messages, the hint bar and switching pages. Pages talk to each other only through the
// main window's wiring, never through the shell.
class Shell : public QObject {
  Q_OBJECT

 public:
  explicit Shell(const Services& services, QObject* parent = nullptr);

  // Makes the per-user folder where it is missing; tells the user once when it cannot.
  void installUserFolder();

  const Services& services() const { return services_; }
  platform::Dialogs& dialogs() const { return *services_.dialogs; }
  platform::Clock& clock() const { return *services_.clock; }
  platform::Random& random() const { return *services_.random; }

  GlobalState& state() { return state_; }
  const GlobalState& state() const { return state_; }
  // Makes a category current; what belongs to the category (its revision list) follows.
  void setCurrentCategory(const QString& code);

  i18n::TextCatalogue& texts() { return texts_; }
  const i18n::TextCatalogue& texts() const { return texts_; }
  // Text slot n of the current language.
  QString s(int n) const { return texts_.s(n); }

  // Per-user INI access, one value per call.
  platform::UserIni& userIni() { return userIni_; }
  QString ReadUserIni(const QString& fileName, const QString& section, const QString& key,
                      const QString& defaultValue) const;
  bool WriteUserIni(const QString& fileName, const QString& section, const QString& key,
                    const QString& value);

  // The program folder: the working directory, where the read-only data lives.
  QString programFolder() const;
  // A file below the program folder's data folder.
  QString dataFile(const QString& relativePath) const;

  // The caption of message boxes: the program title of the current language.
  QString messageCaption() const;
  // Shows an error that ended an event.
  void showError(const QString& text);
  // A yes/no question; true means Yes.
  bool ask(const QString& text);
  void inform(const QString& text);

  // The hint bar: one short status message at a time; the last one is remembered.
  void setHintBar(HintBar* bar) { hintBar_ = bar; }
  HintBar* hintBar() const { return hintBar_; }
  void ShowHintBar(const QString& text);
  // Slides the bar out of view as a new question comes up.
  void slideHintBarOut();
  void slideHintBarLeft();

  // Where an open or save dialog starts: the folder last used for that kind of file,
  // else the user's documents folder, never the read-only program folder.
  enum class FileKind { SavedTest, RevisionNumbers, ReportExport, ArchiveCopy };
  QString dialogPath(FileKind kind, const QString& fileName = QString()) const;
  // Remembers the folder of a file the user chose; an empty path (cancelled) changes
  // nothing.
  void rememberDialogFolder(FileKind kind, const QString& chosenPath);

  // Switching pages: the page control of the main window, when there is one.
  void setPageControl(QStackedWidget* pages) { pages_ = pages; }
  void showPage(QWidget* page);
  QWidget* currentPage() const;

 signals:
  void pageShown(QWidget* page);
  void categoryChanged(const QString& code);

 private:
  Services services_;
  GlobalState state_;
  i18n::TextCatalogue texts_;
  platform::UserIni userIni_;
  HintBar* hintBar_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QHash<int, QString> dialogFolders_;
};

}  // namespace shell
