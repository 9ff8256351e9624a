#pragma once

#include <QStringList>
#include <QWidget>

#include "archive/archivelogic.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QTimer;

namespace controls {
class RoundButton;
class SmoothListBox;
}  // namespace controls

namespace shell {
class Shell;
}

namespace archive {

// The archive of finished tests: listing, filtering and ordering the stored tests of
// the current category, and opening, copying and deleting them. Opening a test and the
// statistics belong to other pages; this page asks for them.
class ArchivePage : public QWidget {
  Q_OBJECT

 public:
  explicit ArchivePage(shell::Shell& shell, QWidget* parent = nullptr);

  controls::SmoothListBox* AdvSmoothListBox1 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label15 = nullptr;
  QComboBox* rokcombo = nullptr;
  QComboBox* miesiaccombo = nullptr;
  QComboBox* dziencombo = nullptr;
  controls::RoundButton* sortujbtn = nullptr;
  controls::RoundButton* AdvSmoothButton91 = nullptr;  // newest first
  controls::RoundButton* AdvSmoothButton92 = nullptr;  // oldest first
  controls::RoundButton* AdvSmoothButton84 = nullptr;  // today's tests
  controls::RoundButton* AdvSmoothButton95 = nullptr;  // all tests
  controls::RoundButton* AdvSmoothButton90 = nullptr;  // statistics
  QWidget* Panel3 = nullptr;                           // details of the selected test
  QLabel* Label18 = nullptr;
  QLabel* Label19 = nullptr;
  controls::RoundButton* AdvSmoothButton93 = nullptr;  // open
  controls::RoundButton* AdvSmoothButton94 = nullptr;  // save a copy
  QTimer* Timer17 = nullptr;                           // the refresh after a delete

  // Shows the page as the menu dock opens it: rebuilt, nothing selected.
  void openFromDock();
  // The texts of the current language the window's caption table does not set; the
  // list is rebuilt so its entries follow the language.
  void applyTexts();

 signals:
  void openTestRequested(const QString& path);
  void statisticsRequested();

 public slots:
  void sortujbtnClick();
  void AdvSmoothButton91Click();
  void AdvSmoothButton92Click();
  void AdvSmoothButton84Click();
  void AdvSmoothButton95Click();
  void AdvSmoothButton90Click();
  void AdvSmoothListBox1ItemClick(int index);
  void AdvSmoothButton93Click();
  void AdvSmoothButton94Click();
  void AdvSmoothListBox1ItemDeleteClicked(int index);
  void Timer17Timer();

 private:
  void rebuildArchiveList();
  void hideArchiveDetails();
  QString folder() const;

  shell::Shell& shell_;
  // The names of the listed tests, in the order of the list.
  QStringList archiveNames_;
  StoredTestCache storedTests_;
};

}  // namespace archive
