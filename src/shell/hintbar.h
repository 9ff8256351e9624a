#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QPropertyAnimation;
class QTimer;
class QWidget;

namespace controls {
class RoundButton;
}

namespace shell {

// The hint bar: one short status message at a time, sliding in above the main panel
// and out again after five seconds.
class HintBar : public QObject {
  Q_OBJECT

 public:
  // The bar lies in the window, outside the main panel.
  explicit HintBar(QWidget* window);

  controls::RoundButton* hintbutton = nullptr;
  // The previous message on its way out while a new one waits to slide in.
  QLabel* hintghost = nullptr;
  QTimer* Timer15 = nullptr;  // hides the bar five seconds after a message

  void ShowHintBar(const QString& text);
  void slideOut();
  // Hides the bar by a slide towards the left.
  void slideLeft();
  // Where the bar rests: just above the main panel, whose top left corner is given.
  void placeAbove(int panelLeft, int panelTop);

 public slots:
  void Timer15Timer();

 private:
  void slide(bool in);
  QRect home() const;

  QPropertyAnimation* animation_ = nullptr;
  QPropertyAnimation* ghostAnimation_ = nullptr;
  int homeTop_ = 0;
};

}  // namespace shell
