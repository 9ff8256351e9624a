#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace shell {
class Shell;
}

namespace stats {

// The five recent-result stars of the test page, newest first.
class StarsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit StarsPanel(shell::Shell& shell, QWidget* parent = nullptr);

  std::array<QLabel*, 5> starimages{};  // starimage1 .. starimage5

  // Shows the results of the category's last five tests; a place whose result is not
  // known keeps its picture.
  void refreshStars(const QString& categoryCode);

 private:
  shell::Shell& shell_;
};

}  // namespace stats
