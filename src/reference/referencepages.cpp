// The reference pages: the hub, the road-sign menu and pages, the highway code and the
// troubleshooting page.
#include "reference/referencepages.h"

#include <QHideEvent>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include "controls/roundbutton.h"
#include "reference/links.h"
#include "shell/shell.h"
#include "shell/uikit.h"

namespace reference {

namespace {

controls::RoundButton* hubButton(QWidget* parent, const char* name, const QString& caption,
                                 const QString& picture, const QRect& place) {
  controls::RoundButton* button = shell::roundButton(parent, QLatin1String(name), caption, place);
  button->setPicture(QPixmap(picture));
  button->setPictureLayout(controls::RoundButton::PictureLayout::Top);
  QFont font = button->font();
  font.setPointSize(13);
  font.setBold(true);
  button->setFont(font);
  return button;
}

}  // namespace

ReferenceHub::ReferenceHub(shell::Shell& shell, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet13"));
  highwaycodebtn =
      hubButton(this, "highwaycodebtn", QStringLiteral("Highway code"),
                shell.dataFile(QStringLiteral("dock/learning.png")), QRect(140, 180, 300, 220));
  AdvSmoothButton88 =
      hubButton(this, "AdvSmoothButton88", QStringLiteral("Road signs"),
                shell.dataFile(QStringLiteral("dock/reference.png")), QRect(500, 180, 300, 220));
  connect(highwaycodebtn, &QAbstractButton::clicked, this, &ReferenceHub::highwayCodeRequested);
  connect(AdvSmoothButton88, &QAbstractButton::clicked, this, &ReferenceHub::roadSignsRequested);
}

RoadSignMenu::RoadSignMenu(shell::Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName(QStringLiteral("TabSheet7"));
  const char* captions[] = {"warning signs",     "giving orders", "Nakazu",    "information signs",
                            "giving directions", "Uzupełniające", "Tabliczki", "Dodatkowe",
                            "road markings",     "Świetlne"};
  int place = 0;
  for (int n = 1; n <= 10; ++n) {
    auto* button = new controls::RoundButton(this);
    button->setObjectName(QStringLiteral("AdvSmoothButton%1").arg(n));
    button->setText(QString::fromUtf8(captions[n - 1]));
    button->setColor(shell::kSkyBlue);
    QFont font = button->font();
    font.setPointSize(12);
    button->setFont(font);
    roadSignButtons[n - 1] = button;
    if (pagePath(n).isEmpty()) {
      button->hide();
      continue;
    }
    button->setGeometry(250, 40 + place * 70, 440, 58);
    ++place;
    connect(button, &QAbstractButton::clicked, this, [this, n] { showRoadSignPage(n); });
  }
  Label11 = new QLabel(this);
  Label11->setObjectName(QStringLiteral("Label11"));
  Label11->setText(QStringLiteral(
      "Road sign drawings made for Roadquiz 2015 after the signs in use on UK roads."));
  Label11->setGeometry(40, 560, 860, 24);
  Label11->setAlignment(Qt::AlignCenter);
}

QString RoadSignMenu::pagePath(int button) {
  switch (button) {
    case 1:
      return QStringLiteral("/data/roadsigns/warning_signs/warning_signs.html");
    case 2:
      return QStringLiteral("/data/roadsigns/signs_giving_orders/signs_giving_orders.html");
    case 4:
      return QStringLiteral(
          "/data/roadsigns/information_and_road_works_signs/"
          "information_and_road_works_signs.html");
    case 5:
      return QStringLiteral("/data/roadsigns/signs_giving_directions/signs_giving_directions.html");
    case 7:
      return QStringLiteral("/data/roadsigns/signs_with_plates/signs_with_plates.html");
    case 9:
      return QStringLiteral("/data/roadsigns/road_lane_markings/road_and_lane_markings.html");
    case 10:
      return QStringLiteral("/data/roadsigns/light_signals/light_signals.html");
    default:
      return QString();
  }
}

void RoadSignMenu::showRoadSignPage(int button) {
  const QString page = pagePath(button);
  if (!page.isEmpty())
    emit pageRequested(QUrl::fromLocalFile(shell_.programFolder() + page));
}

WebPage::WebPage(const QString& pageName, const QString& viewName, QWebEngineView** view,
                 QWidget* parent)
    : QWidget(parent), viewName_(viewName), view_(view) {
  setObjectName(pageName);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

QWebEngineView* WebPage::ensureView() {
  if (*view_)
    return *view_;
  auto* view = new QWebEngineView(this);
  view->setObjectName(viewName_);
  layout()->addWidget(view);
  *view_ = view;
  placeBackButton();
  return view;
}

void WebPage::open(const QUrl& address) {
  ensureView()->load(address);
}

controls::RoundButton* WebPage::addBackButton(const QString& name) {
  backButton_ = shell::roundButton(this, name, QStringLiteral("◀"));
  backButton_->setHint(QStringLiteral("Back"));
  backButton_->setAccessibleName(QStringLiteral("Back"));
  backButton_->resize(48, 34);
  return backButton_;
}

void WebPage::placeBackButton() {
  // The back button keeps to the top right corner, above the view.
  if (!backButton_)
    return;
  backButton_->move(width() - backButton_->width() - 14, 8);
  backButton_->raise();
}

void WebPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeBackButton();
}

void WebPage::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Leaving the page releases its view; a minimised window keeps it.
  if (!event->spontaneous() && *view_) {
    (*view_)->deleteLater();
    *view_ = nullptr;
  }
}

HighwayCodePage::HighwayCodePage(shell::Shell& shell, QWidget* parent)
    : WebPage(QStringLiteral("TabSheet3"), QStringLiteral("WebBrowser3"), &WebBrowser3, parent),
      shell_(shell) {
  AdvSmoothButton11 = addBackButton(QStringLiteral("AdvSmoothButton11"));
  connect(AdvSmoothButton11, &QAbstractButton::clicked, this,
          &HighwayCodePage::AdvSmoothButton11Click);
}

void HighwayCodePage::AdvSmoothButton38Click() {
  open(QUrl::fromLocalFile(shell_.programFolder() +
                           QStringLiteral("/data/highwaycode/highway-code.html")));
}

void HighwayCodePage::AdvSmoothButton11Click() {
  // With nothing to go back to, nothing happens.
  if (WebBrowser3 && WebBrowser3->history()->canGoBack())
    WebBrowser3->back();
}

RoadSignPage::RoadSignPage(QWidget* parent)
    : WebPage(QStringLiteral("TabSheet8"), QStringLiteral("WebBrowser1"), &WebBrowser1, parent) {
  backbrowser1 = addBackButton(QStringLiteral("backbrowser1"));
  connect(backbrowser1, &QAbstractButton::clicked, this, &RoadSignPage::backRequested);
}

HelpPage::HelpPage(QWidget* parent)
    : WebPage(QStringLiteral("TabSheet14"), QStringLiteral("helpWebBrowser"), &helpWebBrowser,
              parent) {}

void HelpPage::troublesbtnClick() {
  open(vendorSite().resolved(QUrl(QStringLiteral("help2015/testshelp.php"))));
}

}  // namespace reference
