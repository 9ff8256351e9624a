// Updates and add-ons: the version check at start, the update button and page with the
// service's list, and the download opened in the user's browser.
#include "updates/updatespage.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "controls/roundbutton.h"
#include "shell/shell.h"
#include "updates/updatelogic.h"

namespace updates {

namespace {
const QString kSupportAddress = QStringLiteral("support@velmora.example");
}

UpdatesPage::UpdatesPage(shell::Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName(QStringLiteral("TabSheet19"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  UpdatePanel = new QWidget(this);
  UpdatePanel->setObjectName(QStringLiteral("UpdatePanel"));
  layout->addWidget(UpdatePanel, 1);

  Image18 = new QLabel(UpdatePanel);
  Image18->setObjectName(QStringLiteral("Image18"));
  Image18->setPixmap(QPixmap(shell_.dataFile(QStringLiteral("buttons/update.png"))));
  Image18->setGeometry(40, 40, 48, 48);
  Image18->setCursor(Qt::PointingHandCursor);
  Image18->setAccessibleName(QStringLiteral("Try again"));
  Image18->installEventFilter(this);
  Label16 = new QLabel(QString::fromUtf8("łączenie, proszę czekać..."), UpdatePanel);
  Label16->setObjectName(QStringLiteral("Label16"));
  Label16->setGeometry(100, 40, 780, 48);
  Label16->setWordWrap(true);
  Label16->setCursor(Qt::PointingHandCursor);
  Label16->installEventFilter(this);
  QFont labelFont = Label16->font();
  labelFont.setPointSize(12);
  Label16->setFont(labelFont);

  Panel11 = new QWidget(UpdatePanel);
  Panel11->setObjectName(QStringLiteral("Panel11"));
  auto* listLayout = new QVBoxLayout(Panel11);
  listLayout->setContentsMargins(0, 0, 0, 0);
  Panel11->setGeometry(0, 0, 1, 1);

  Panel10 = new QWidget(this);
  Panel10->setObjectName(QStringLiteral("Panel10"));
  Panel10->setFixedHeight(64);
  layout->addWidget(Panel10);
  pobierzbtn = new controls::RoundButton(Panel10);
  pobierzbtn->setObjectName(QStringLiteral("pobierzbtn"));
  pobierzbtn->setText(QString::fromUtf8("POBIERZ AKTUALIZACJĘ"));
  pobierzbtn->setColor(QColor(0x80, 0xFF, 0x80));
  pobierzbtn->setGeometry(300, 10, 340, 44);
  pobierzbtn->hide();
  connect(pobierzbtn, &QAbstractButton::clicked, this, &UpdatesPage::pobierzbtnClick);
  UpdatePanel->installEventFilter(this);
}

QNetworkAccessManager* UpdatesPage::network() {
  if (!network_)
    network_ = new QNetworkAccessManager(this);
  return network_;
}

void UpdatesPage::collapseUpdateList(bool collapsed) {
  // Collapsed to one pixel while nothing valid is shown; otherwise it fills the panel.
  Panel11->setGeometry(collapsed ? QRect(0, 0, 1, 1) : UpdatePanel->rect());
  Panel11->setProperty("fills", !collapsed);
  if (!collapsed)
    Panel11->raise();
}

void UpdatesPage::buildModuleStrings() {
  QSettings registry(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                     QStringLiteral("roadquiz2015"));
  bool failed = false;
  const QStringList values = readModuleValues(registry, &failed);
  // One message for the whole build, not one for each of the ten values.
  if (failed)
    shell_.inform(shell_.s(142) + QLatin1Char(' ') + kSupportAddress);
  const ModuleStrings strings = updates::buildModuleStrings(values, shell_.state().currentLanguage);
  updateQuery_ = strings.updateQuery;
  moduleSignature_ = strings.signature;
}

void UpdatesPage::prepareUpdateQuery() {
  buildModuleStrings();
  shell_.state().updatesAvailable = false;
  shell_.state().updateListOpened = false;
}

void UpdatesPage::startVersionCheck() {
  if (!shell_.services().versionCheck)
    return;
  // After the window is up, so that start-up stays quick.
  QTimer::singleShot(0, this, [this] {
    QNetworkReply* reply = network()->get(QNetworkRequest(versionCheckUrl()));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
      reply->deleteLater();
      if (reply->error() != QNetworkReply::NoError) {
        // Unreached is not the same as "no updates": the start page says so.
        shell_.state().updateCheckFailed = true;
        emit updatesFound();
        return;
      }
      WebBrowser4DocumentComplete(pageTitle(reply->readAll()));
    });
  });
}

void UpdatesPage::WebBrowser4DocumentComplete(const QString& title) {
  if (!versionCheckMatches(title, moduleSignature_))
    return;
  shell_.state().updatesAvailable = true;
  shell_.ShowHintBar(shell_.s(159));
  emit updatesFound();
}

void UpdatesPage::requestUpdateList() {
  Label16->setText(shell_.s(144));
  const QUrl address = updateListUrl(ModuleStrings{updateQuery_, moduleSignature_});
  if (isVisible() || UpdatesListWebBrowser) {
    if (!UpdatesListWebBrowser) {
      UpdatesListWebBrowser = new QWebEngineView(Panel11);
      UpdatesListWebBrowser->setObjectName(QStringLiteral("UpdatesListWebBrowser"));
      Panel11->layout()->addWidget(UpdatesListWebBrowser);
      connect(UpdatesListWebBrowser, &QWebEngineView::loadFinished, this,
              &UpdatesPage::UpdatesListWebBrowserDocumentComplete);
    }
    UpdatesListWebBrowser->load(address);
    return;
  }
  // Asked for while the page is not on screen: the answer is read without a web view,
  // and the view loads the list again when the page is shown.
  QNetworkReply* reply = network()->get(QNetworkRequest(address));
  connect(reply, &QNetworkReply::finished, this, [this, reply] {
    reply->deleteLater();
    listAnswered(reply->error() == QNetworkReply::NoError ? pageTitle(reply->readAll())
                                                          : QString());
  });
}

void UpdatesPage::updatebuttonClick() {
  shell_.state().updateListOpened = true;
  if (!shell_.state().updatesAvailable) {
    shell_.ShowHintBar(shell_.state().updateCheckFailed
                           ? tr("The update service could not be reached. Check the internet "
                                "connection and try again later.")
                           : shell_.s(16));
    return;
  }
  buildModuleStrings();
  listRetries_ = 0;
  emit leftPanelRequested();
  shell_.showPage(this);
  requestUpdateList();
  collapseUpdateList(true);
}

void UpdatesPage::UpdatesListWebBrowserDocumentComplete() {
  listAnswered(UpdatesListWebBrowser->title());
}

void UpdatesPage::listAnswered(const QString& title) {
  Label16->clear();
  pobierzbtn->hide();
  const ListAnswer answer = classifyListTitle(title);
  if (answer == ListAnswer::Invalid) {
    Label16->setText(shell_.s(145));
    collapseUpdateList(true);
    return;
  }
  collapseUpdateList(false);
  Label16->clear();
  if (answer == ListAnswer::ListWithDownload) {
    downloadAddress_ = downloadUrl(title);
    pobierzbtn->show();
  }
  if (answer == ListAnswer::Refused) {
    // Asked again a few times; a service that keeps refusing is reported as a failure,
    // without the promise of another request.
    if (listRetries_ >= kMaxListRetries) {
      shell_.inform(tr("The update service refused the request again. Please try again later."));
      Label16->setText(shell_.s(145));
      collapseUpdateList(true);
      return;
    }
    shell_.inform(shell_.s(146));
    ++listRetries_;
    requestUpdateList();
  }
}

void UpdatesPage::pobierzbtnClick() {
  QDesktopServices::openUrl(downloadAddress_);
}

void UpdatesPage::reloadUpdateListForLanguage() {
  if (!shell_.state().updateListOpened)
    return;
  buildModuleStrings();
  listRetries_ = 0;
  requestUpdateList();
}

void UpdatesPage::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Leaving the page releases the list's web view; a minimised window keeps it.
  if (!event->spontaneous() && UpdatesListWebBrowser) {
    UpdatesListWebBrowser->deleteLater();
    UpdatesListWebBrowser = nullptr;
  }
}

bool UpdatesPage::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == Label16 || watched == Image18) && event->type() == QEvent::MouseButtonRelease) {
    updatebuttonClick();
    return true;
  }
  if (watched == UpdatePanel && event->type() == QEvent::Resize &&
      Panel11->property("fills").toBool()) {
    Panel11->setGeometry(UpdatePanel->rect());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace updates
