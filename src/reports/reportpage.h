#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class RoundButton;
}

namespace mocktest {
struct TestState;
}

namespace shell {
class Shell;
}

namespace reports {

// The result report: the options page (name and extra text, each of which can be
// remembered) and building, previewing and exporting the report of the test on screen.
class ReportPage : public QWidget {
  Q_OBJECT

 public:
  ReportPage(shell::Shell& shell, const mocktest::TestState& test, QWidget* parent = nullptr);

  QLabel* Label5 = nullptr;
  QLineEdit* nazwiskoedit = nullptr;
  QPushButton* Button2 = nullptr;
  QCheckBox* nazwiskocheckbox = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* dodatkowytekstedit = nullptr;
  QPushButton* Button3 = nullptr;
  QCheckBox* dodatkowytekstcheckbox = nullptr;
  QLabel* Label10 = nullptr;
  controls::RoundButton* showreportbutton = nullptr;

 signals:
  // The report is shown from the test page, which comes back before the preview.
  void testPageRequested();

 public slots:
  void AdvSmoothButton76Click();  // opens the options page
  void Button2Click();
  void Button3Click();
  void showreportbuttonClick();

 private:
  shell::Shell& shell_;
  const mocktest::TestState& test_;
};

}  // namespace reports
