#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QWebEngineView;

namespace controls {
class RoundButton;
}

namespace shell {
class Shell;
}

namespace updates {

// Updates and add-ons: the version check after start, the update page with the
// service's list, and the download opened in the user's browser.
class UpdatesPage : public QWidget {
  Q_OBJECT

 public:
  explicit UpdatesPage(shell::Shell& shell, QWidget* parent = nullptr);

  QWidget* UpdatePanel = nullptr;
  QLabel* Image18 = nullptr;
  QLabel* Label16 = nullptr;
  QWidget* Panel11 = nullptr;
  // The service's list, shown only while the page is.
  QWebEngineView* UpdatesListWebBrowser = nullptr;
  QWidget* Panel10 = nullptr;
  controls::RoundButton* pobierzbtn = nullptr;

  // Start-up: the module strings for the update list, both flags cleared.
  void prepareUpdateQuery();
  // The version check; it reads one small page's title, without a web view.
  void startVersionCheck();
  // After a language change, the list once opened is asked for in the new language.
  void reloadUpdateListForLanguage();

 signals:
  // The version check found updates.
  void updatesFound();
  // The update page is shown with the menu dock beside it.
  void leftPanelRequested();

 public slots:
  void updatebuttonClick();
  void WebBrowser4DocumentComplete(const QString& title);
  void UpdatesListWebBrowserDocumentComplete();
  void pobierzbtnClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void buildModuleStrings();
  void requestUpdateList();
  void listAnswered(const QString& title);
  void collapseUpdateList(bool collapsed);
  QNetworkAccessManager* network();

  shell::Shell& shell_;
  QNetworkAccessManager* network_ = nullptr;
  // The strings of the last build, the download and the refused-list retries.
  QString updateQuery_;
  QString moduleSignature_;
  QUrl downloadAddress_;
  int listRetries_ = 0;
};

}  // namespace updates
