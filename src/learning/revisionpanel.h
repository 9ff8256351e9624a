#pragma once

#include <QGroupBox>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace controls {
class OnOffSlider;
class RoundButton;
class SmoothListBox;
}  // namespace controls

namespace shell {
class Shell;
}

namespace learning {

class RevisionList;

// The revision list on the learning page: the list box that shows it, the switch that
// collects wrong answers, revision runs, and the list's context menu.
class RevisionPanel : public QGroupBox {
  Q_OBJECT

 public:
  RevisionPanel(shell::Shell& shell, RevisionList& list, QWidget* parent = nullptr);

  controls::SmoothListBox* dopowtorkilistbox1 = nullptr;
  controls::OnOffSlider* AdvSmoothSlider1 = nullptr;
  controls::RoundButton* AdvSmoothButton77 = nullptr;
  QLabel* plusimg = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* usun = nullptr;
  QAction* N1 = nullptr;
  QAction* Informacjaooknie1 = nullptr;
  QAction* WczWyczpowtrk1 = nullptr;
  QAction* Eksportujlistnumerwpytapowtrkowych1 = nullptr;
  QAction* Importujlistnumerwpytapowtrkowych1 = nullptr;
  QTimer* Timer7 = nullptr;   // shows the selected entry's question
  QTimer* Timer18 = nullptr;  // hides the plus picture

  // The selected entry, -1 when none.
  int selectedEntry() const;
  void clearSelection();
  // The plus picture for half a second: a question joined the list.
  void showAdded();
  // In a run, after the entry on screen was answered: on to the first visible entry, or
  // the end of the run when the list is used up.
  void continueRun();
  // The texts of the current language the window's caption table does not set.
  void applyTexts();

 signals:
  void questionRequested(int number);
  void runStarted();
  // The run is over; the learning page goes back to question 1.
  void runEnded();

 public slots:
  void dopowtorkilistbox1ItemClick(int index);
  void Timer7Timer();
  void AdvSmoothSlider1Toggled(bool on, bool byUser);
  void AdvSmoothButton77Click();
  void endRevisionRun(bool listUsedUp);
  void usunClick();
  void N1Click();
  void Informacjaooknie1Click();
  void EksportujClick();
  void ImportujClick();

 private:
  void showList();
  void openContextMenu(const QPoint& at);
  void storeList();

  shell::Shell& shell_;
  RevisionList& list_;
  int menuRow_ = -1;  // the row the context menu was opened on
};

}  // namespace learning
