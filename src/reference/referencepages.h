#pragma once

#include <QUrl>
#include <QWidget>
#include <array>

class QLabel;
class QWebEngineView;

namespace controls {
class RoundButton;
}

namespace shell {
class Shell;
}

namespace reference {

// The reference hub: the highway code and the road-sign catalogues.
class ReferenceHub : public QWidget {
  Q_OBJECT

 public:
  explicit ReferenceHub(shell::Shell& shell, QWidget* parent = nullptr);

  controls::RoundButton* highwaycodebtn = nullptr;
  controls::RoundButton* AdvSmoothButton88 = nullptr;  // road signs

 signals:
  void highwayCodeRequested();
  void roadSignsRequested();
};

// The road-sign menu: the five catalogues; the other buttons of the group stay hidden.
class RoadSignMenu : public QWidget {
  Q_OBJECT

 public:
  explicit RoadSignMenu(shell::Shell& shell, QWidget* parent = nullptr);

  std::array<controls::RoundButton*, 10> roadSignButtons{};  // AdvSmoothButton1 .. 10
  QLabel* Label11 = nullptr;  // attribution of the road-sign material

  // The page of a road-sign button (1, 2, 4, 5, 7, 9 or 10), relative to the program
  // folder; empty for the others, which stay hidden.
  static QString pagePath(int button);

 signals:
  void pageRequested(const QUrl& address);

 public slots:
  void AdvSmoothButton1Click() { showRoadSignPage(1); }
  void AdvSmoothButton2Click() { showRoadSignPage(2); }
  void AdvSmoothButton4Click() { showRoadSignPage(4); }
  void AdvSmoothButton5Click() { showRoadSignPage(5); }
  void AdvSmoothButton7Click() { showRoadSignPage(7); }
  void AdvSmoothButton9Click() { showRoadSignPage(9); }
  void AdvSmoothButton10Click() { showRoadSignPage(10); }
  void showRoadSignPage(int button);

 private:
  shell::Shell& shell_;
};

// A page that shows one web view filling it, with an optional back button floating at
// its top right. The view exists only while the page is shown: a web view anywhere in
// the window slows every later repaint, and it keeps helper processes running.
class WebPage : public QWidget {
  Q_OBJECT

 public:
  // view names the member the derived page keeps the view in, so it always points at
  // the live view or is null.
  WebPage(const QString& pageName, const QString& viewName, QWebEngineView** view, QWidget* parent);

  // Shows the address in the view, making the view when there is none.
  void open(const QUrl& address);
  // The view, made when there is none.
  QWebEngineView* ensureView();

 protected:
  // A small back button at the top right, above the view.
  controls::RoundButton* addBackButton(const QString& name);
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void placeBackButton();

  QString viewName_;
  QWebEngineView** view_;
  controls::RoundButton* backButton_ = nullptr;
};

// The highway code, with a back button that goes one step back in its history.
class HighwayCodePage : public WebPage {
  Q_OBJECT

 public:
  explicit HighwayCodePage(shell::Shell& shell, QWidget* parent = nullptr);

  QWebEngineView* WebBrowser3 = nullptr;
  controls::RoundButton* AdvSmoothButton11 = nullptr;  // back in the highway code

  void AdvSmoothButton38Click();  // shows the highway code

 public slots:
  void AdvSmoothButton11Click();

 private:
  shell::Shell& shell_;
};

// A road-sign catalogue, with a back button to the road-sign menu.
class RoadSignPage : public WebPage {
  Q_OBJECT

 public:
  explicit RoadSignPage(QWidget* parent = nullptr);

  QWebEngineView* WebBrowser1 = nullptr;
  controls::RoundButton* backbrowser1 = nullptr;

 signals:
  void backRequested();
};

// The vendor's troubleshooting page.
class HelpPage : public WebPage {
  Q_OBJECT

 public:
  explicit HelpPage(QWidget* parent = nullptr);

  QWebEngineView* helpWebBrowser = nullptr;

  void troublesbtnClick();
};

}  // namespace reference
