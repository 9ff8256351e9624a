#include "shell/hintbar.h"

#include <QPropertyAnimation>
#include <QTimer>

#include "controls/roundbutton.h"
#include "shell/uikit.h"

namespace shell {

namespace {
constexpr int kSlideMilliseconds = 200;
constexpr int kShowMilliseconds = 5000;
constexpr int kBarHeight = 27;
}  // namespace

HintBar::HintBar(QWidget* window) : QObject(window) {
  hintbutton = new controls::RoundButton(window);
  hintbutton->setObjectName(QStringLiteral("hintbutton"));
  hintbutton->setColor(Qt::black);
  hintbutton->resize(930, kBarHeight);
  hintbutton->setFocusPolicy(Qt::NoFocus);
  QPalette palette = hintbutton->palette();
  palette.setColor(QPalette::ButtonText, Qt::white);
  hintbutton->setPalette(palette);
  hintbutton->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  hintbutton->setContentsMargins(8, 0, 8, 0);
  QFont font = hintbutton->font();
  font.setFamilies({QStringLiteral("Georgia"), QStringLiteral("DejaVu Serif")});
  font.setPointSize(10);
  hintbutton->setFont(font);
  hintbutton->setAccessibleDescription(QStringLiteral("Status message"));

  animation_ = new QPropertyAnimation(hintbutton, "geometry", this);
  animation_->setDuration(kSlideMilliseconds);
  connect(animation_, &QPropertyAnimation::finished, this, [this] {
    // A slide out ends with the bar hidden; a slide in leaves it where it belongs.
    const QRect end = animation_->endValue().toRect();
    if (end.height() == 0 || end.width() == 0)
      hintbutton->hide();
  });

  // The timer runs from the start and is never stopped for good: every tick hides the
  // bar, and a new message starts the five seconds again.
  Timer15 = namedTimer(this, "Timer15", kShowMilliseconds, /*repeating=*/true);
  connect(Timer15, &QTimer::timeout, this, &HintBar::Timer15Timer);
  Timer15->start();
}

void HintBar::placeAbove(int panelLeft, int panelTop) {
  homeTop_ = panelTop - 25;
  // A slide under way ends at once: the bar belongs to the panel's new place.
  if (animation_->state() == QAbstractAnimation::Running) {
    const bool slidingOut = animation_->endValue().toRect().height() == 0;
    animation_->stop();
    if (slidingOut)
      hintbutton->hide();
  }
  hintbutton->setGeometry(panelLeft, homeTop_, hintbutton->width(), kBarHeight);
}

void HintBar::slide(bool in) {
  const QRect home(hintbutton->pos().x(), homeTop_, hintbutton->width(), kBarHeight);
  const QRect collapsed(home.x(), home.bottom() + 1, home.width(), 0);
  animation_->stop();
  if (in) {
    hintbutton->setGeometry(collapsed);
    hintbutton->show();
    hintbutton->raise();
    animation_->setStartValue(collapsed);
    animation_->setEndValue(home);
  } else {
    if (hintbutton->isHidden())
      return;
    animation_->setStartValue(hintbutton->geometry());
    animation_->setEndValue(collapsed);
  }
  animation_->start();
}

void HintBar::ShowHintBar(const QString& text) {
  if (Timer15->isActive()) {
    Timer15->stop();
    slide(false);
  }
  hintbutton->setText(text);
  hintbutton->setAccessibleName(text);
  slide(true);
  Timer15->start();
}

void HintBar::slideOut() {
  slide(false);
}

void HintBar::slideLeft() {
  if (hintbutton->isHidden())
    return;
  animation_->stop();
  const QRect from = hintbutton->geometry();
  animation_->setStartValue(from);
  animation_->setEndValue(QRect(from.x(), from.y(), 0, from.height()));
  animation_->start();
}

void HintBar::Timer15Timer() {
  slide(false);
}

}  // namespace shell
