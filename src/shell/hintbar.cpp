#include "shell/hintbar.h"

#include <QLabel>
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

  hintghost = new QLabel(window);
  hintghost->setObjectName(QStringLiteral("hintghost"));
  hintghost->setAttribute(Qt::WA_TransparentForMouseEvents);
  hintghost->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  hintghost->hide();
  ghostAnimation_ = new QPropertyAnimation(hintghost, "geometry", this);
  ghostAnimation_->setDuration(kSlideMilliseconds);
  connect(ghostAnimation_, &QPropertyAnimation::finished, this, [this] {
    // The previous message is out: now the new one comes in.
    hintghost->hide();
    slide(true);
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

QRect HintBar::home() const {
  return QRect(hintbutton->pos().x(), homeTop_, hintbutton->width(), kBarHeight);
}

void HintBar::slide(bool in) {
  const QRect home = this->home();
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
  Timer15->stop();
  const bool messageOnScreen = !hintbutton->isHidden() && hintbutton->height() > 0;
  const bool waiting = ghostAnimation_->state() == QAbstractAnimation::Running;
  if (messageOnScreen && !waiting) {
    // The message on screen slides out whole before the new one slides in: a picture of
    // it takes its place, and the bar waits behind it with the new text.
    animation_->stop();
    const QRect from = hintbutton->geometry();
    hintghost->setPixmap(hintbutton->grab());
    hintghost->setGeometry(from);
    hintghost->show();
    hintghost->raise();
    hintbutton->hide();
    ghostAnimation_->setStartValue(from);
    ghostAnimation_->setEndValue(QRect(from.x(), from.y() + from.height(), from.width(), 0));
    ghostAnimation_->start();
  }
  hintbutton->setText(text);
  hintbutton->setAccessibleName(text);
  if (!messageOnScreen && !waiting)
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
