#pragma once

#include <QString>
#include <QWidget>

namespace controls {

// The common part of a control that paints several activatable items itself, such as
// the menu dock and the rotary menu: the current (keyboard) item, the hovered and the
// pressed item, activation by mouse, and what assistive technology is told of the items
// (each one a push button with its caption, a press action and a focus action).
class ItemStrip : public QWidget {
  Q_OBJECT

 public:
  virtual int count() const = 0;
  virtual QString itemCaption(int index) const = 0;
  // What a screen reader is told of an item besides its caption.
  virtual QString itemDescription(int) const { return QString(); }
  // Geometry of item `index` in widget coordinates; the item under a point, or -1.
  virtual QRect itemRect(int index) const = 0;
  virtual int itemAt(const QPoint& pos) const = 0;

  // The item that has the keyboard focus, -1 before any.
  int currentIndex() const { return current_; }
  void setCurrentIndex(int index);
  // Makes an item current and reports it as clicked, as a click on it does.
  void activate(int index);

 signals:
  void itemClicked(int index);

 protected:
  explicit ItemStrip(QWidget* parent);

  bool valid(int index) const { return index >= 0 && index < count(); }
  void setHovered(int index);
  // Return, Enter and Space activate the current item; true when the key was one of them.
  bool activateByKey(QKeyEvent* event);
  int hovered() const { return hovered_; }
  int pressed() const { return pressed_; }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int current_ = -1;
  int hovered_ = -1;
  int pressed_ = -1;
};

}  // namespace controls
