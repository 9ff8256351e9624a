#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "controls/itemstrip.h"

#include <array>

namespace controls {

// A round dial with four items around its rim. The dial rests turned to its stop angle:
// item 0 sits at that angle and items 1 to 3 follow clockwise, a quarter turn apart.
// Clicking an item's segment activates it; Left/Right (or Up/Down) move the keyboard focus between
// the items and Enter or Space activate the focused one.
class RotaryMenu : public ItemStrip {
  Q_OBJECT
  Q_PROPERTY(double stopAngle READ stopAngle WRITE setStopAngle)
  Q_PROPERTY(QColor color READ color WRITE setColor)

 public:
  static constexpr int kItemCount = 4;

  explicit RotaryMenu(QWidget* parent = nullptr);

  int count() const override { return kItemCount; }
  QString itemCaption(int index) const override;
  void setItemCaption(int index, const QString& caption);

  // The resting angle in degrees, counter-clockwise from three o'clock (default 245).
  double stopAngle() const { return stopAngle_; }
  void setStopAngle(double degrees);

  QColor color() const { return color_; }
  void setColor(const QColor& color);

  // The item the keyboard is on; -1 before the menu first had the focus.

  // The caption area of item `index` in widget coordinates (a click there activates it).
  QRect itemRect(int index) const override;
  // The item whose segment contains `pos`, or -1 (the hub and the corners belong to none).
  int itemAt(const QPoint& pos) const override;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRectF dialRect() const;
  double itemAngle(int index) const;
  // Finds the caption font and the caption areas: every caption upright, inside its own
  // quarter of the ring, clear of the rim and the hub.
  void ensureLayout() const;
  void invalidateLayout();

  std::array<QString, kItemCount> captions_;
  QColor color_{0xA6, 0xCA, 0xF0};
  double stopAngle_ = 245.0;
  mutable bool layoutDirty_ = true;
  mutable QFont captionFont_;
  mutable std::array<QRectF, kItemCount> captionRects_;
};

}  // namespace controls
