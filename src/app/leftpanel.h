#pragma once

#include <QWidget>

namespace controls {
class RoundButton;
class VerticalDock;
}  // namespace controls

namespace shell {
class Shell;
}

namespace app {

// The left panel: the menu dock and the hidden buttons whose clicks are the page
// switches other handlers invoke. What the items and switches do is the window's
// wiring; the panel keeps the highlight of the current activity and the dock's
// indicators.
class LeftPanel : public QWidget {
  Q_OBJECT

 public:
  enum DockItem { kDockMenu = 0, kDockLearning, kDockTest, kDockReference, kDockArchive };

  explicit LeftPanel(shell::Shell& shell, QWidget* parent = nullptr);

  QWidget* Panel5 = nullptr;
  controls::VerticalDock* menudock = nullptr;
  controls::RoundButton* AdvSmoothButton31 = nullptr;  // learning page
  controls::RoundButton* AdvSmoothButton37 = nullptr;  // test page
  controls::RoundButton* AdvSmoothButton38 = nullptr;  // highway code
  controls::RoundButton* AdvSmoothButton39 = nullptr;
  controls::RoundButton* AdvSmoothButton40 = nullptr;  // road signs
  controls::RoundButton* AdvSmoothButton79 = nullptr;
  controls::RoundButton* menubutton = nullptr;  // start page

  void ResetLeftPanelColours();
  // The button of the current activity, after every other was reset.
  void highlight(controls::RoundButton* button);
  // The dock's "*" on the item of the current activity; -1 hides them all.
  void setDockIndicator(int item);
  void showPanel();
  void hidePanel();
  // The texts of the current language the window's caption table does not set.
  void applyTexts();

 private:
  shell::Shell& shell_;
};

}  // namespace app
