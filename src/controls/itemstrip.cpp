#include "controls/itemstrip.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/accessibility.h"
#include "controls/controls_p.h"

namespace controls {

ItemStrip::ItemStrip(QWidget* parent) : QWidget(parent) {
  installAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

void ItemStrip::setCurrentIndex(int index) {
  if (!valid(index) || index == current_)
    return;
  current_ = index;
  update();
  if (hasFocus())
    detail::notifyItem(this, QAccessible::Focus, index);
}

void ItemStrip::activate(int index) {
  if (valid(index) && isEnabled()) {
    setCurrentIndex(index);
    emit itemClicked(index);
  }
}

bool ItemStrip::activateByKey(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter &&
      event->key() != Qt::Key_Space) {
    return false;
  }
  if (!event->isAutoRepeat())
    activate(std::max(0, currentIndex()));
  event->accept();
  return true;
}

void ItemStrip::setHovered(int index) {
  if (hovered_ != index) {
    hovered_ = index;
    update();
  }
}

void ItemStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  pressed_ = itemAt(event->position().toPoint());
  update();
}

void ItemStrip::mouseMoveEvent(QMouseEvent* event) {
  setHovered(itemAt(event->position().toPoint()));
}

void ItemStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  const int released = pressed_;
  pressed_ = -1;
  update();
  if (released >= 0 && itemAt(event->position().toPoint()) == released)
    activate(released);
}

void ItemStrip::leaveEvent(QEvent* event) {
  setHovered(-1);
  QWidget::leaveEvent(event);
}

void ItemStrip::focusInEvent(QFocusEvent* event) {
  if (current_ < 0 && count() > 0)
    current_ = 0;
  update();
  QWidget::focusInEvent(event);
  detail::notifyItem(this, QAccessible::Focus, current_);
}

void ItemStrip::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

// ---- accessibility ---------------------------------------------------------------------------

namespace detail {

namespace {

class ItemStripAccessible : public ItemHostAccessible {
 public:
  explicit ItemStripAccessible(ItemStrip* strip)
      : ItemHostAccessible(strip, QAccessible::ToolBar, QAccessible::PushButton) {}

  ItemStrip* strip() const { return static_cast<ItemStrip*>(widget()); }

  int itemCount() const override { return strip()->count(); }
  QString itemName(int index) const override { return strip()->itemCaption(index).simplified(); }
  QString itemDescription(int index) const override { return strip()->itemDescription(index); }
  QRect itemRect(int index) const override { return strip()->itemRect(index); }
  int currentItem() const override { return strip()->currentIndex(); }
  void activateItem(int index) override { strip()->activate(index); }
  void focusItem(int index) override {
    strip()->setFocus(Qt::OtherFocusReason);
    strip()->setCurrentIndex(index);
  }
};

}  // namespace

QAccessibleInterface* createItemStripAccessible(QWidget* widget) {
  auto* strip = qobject_cast<ItemStrip*>(widget);
  return strip != nullptr ? new ItemStripAccessible(strip) : nullptr;
}

}  // namespace detail

}  // namespace controls
