#pragma once

#include <QWidget>

class QChartView;
class QLabel;
class QPieSeries;
class QTimer;

namespace controls {
class RoundButton;
}

namespace shell {
class Shell;
}

namespace stats {

// The statistics page: two pies of the current category's counters, learning checks
// and mock tests, and the button that clears them.
class StatsPage : public QWidget {
  Q_OBJECT

 public:
  explicit StatsPage(shell::Shell& shell, QWidget* parent = nullptr);

  QChartView* Chart1 = nullptr;  // learning
  QChartView* Chart2 = nullptr;  // tests
  QPieSeries* Series1 = nullptr;
  QPieSeries* Series2 = nullptr;
  QLabel* Label3 = nullptr;                            // category inside Chart1
  controls::RoundButton* AdvSmoothButton22 = nullptr;  // clear the statistics
  QTimer* Timer11 = nullptr;  // turns Chart1's pie while the mouse is over it
  QTimer* Timer12 = nullptr;
  controls::RoundButton* statystykibutton = nullptr;  // hidden: shows the statistics

  // The texts of the current language that the window's caption table does not set.
  void applyTexts();

 public slots:
  void statystykibuttonClick();
  void AdvSmoothButton22Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  shell::Shell& shell_;
};

}  // namespace stats
