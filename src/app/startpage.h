#pragma once

#include <QWidget>

class QLabel;

namespace controls {
class RoundButton;
}

namespace shell {
class Shell;
}

namespace app {

// The start page: title, the four category buttons and the ways into the reference
// pages, updates, help, about and the test rules. What the buttons start belongs to
// other pages; this page only says which was pressed.
class StartPage : public QWidget {
  Q_OBJECT

 public:
  explicit StartPage(shell::Shell& shell, QWidget* parent = nullptr);

  QLabel* Label7 = nullptr;                            // title
  QLabel* Label9 = nullptr;                            // subtitle
  QLabel* Label21 = nullptr;                           // origin of the questions
  QLabel* Label4 = nullptr;                            // version
  QLabel* Label8 = nullptr;                            // link to the vendor's site
  controls::RoundButton* AdvSmoothButton24 = nullptr;  // category A
  controls::RoundButton* AdvSmoothButton25 = nullptr;  // category B
  controls::RoundButton* AdvSmoothButton26 = nullptr;  // category C
  controls::RoundButton* AdvSmoothButton27 = nullptr;  // category D
  controls::RoundButton* updatebutton = nullptr;
  controls::RoundButton* troublesbtn = nullptr;
  controls::RoundButton* highwaysignsbtn = nullptr;
  controls::RoundButton* AdvSmoothButton85 = nullptr;  // about
  controls::RoundButton* regulybtn = nullptr;          // test rules

  // The button of a category code, nullptr for an unknown code.
  controls::RoundButton* categoryButton(const QString& code) const;
  // The update button's caption once the version check found updates.
  void showUpdatesAvailable();
  // The update button's caption in the current language, after what the version check
  // found.
  void applyTexts();

 signals:
  void categoryChosen(const QString& code);
  void updateRequested();
  void troubleshootingRequested();
  void referenceRequested();
  void aboutRequested();
  void rulesRequested();

 public slots:
  void AdvSmoothButton24Click();
  void AdvSmoothButton25Click();
  void AdvSmoothButton26Click();
  void AdvSmoothButton27Click();
  void Label8Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  shell::Shell& shell_;
};

}  // namespace app
