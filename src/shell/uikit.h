#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QObject;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace controls {
class RoundButton;
}

namespace shell {

// The colours every page shares.
inline const QColor kSkyBlue{0xA6, 0xCA, 0xF0};      // neutral buttons
inline const QColor kLightYellow{0xFF, 0xFF, 0x80};  // selected, answered, current activity
inline const QColor kLightGreen{0x80, 0xFF, 0x80};   // a test question answered rightly
inline const QColor kLightRed{0xFF, 0x80, 0x80};     // a test question answered wrongly

// A sky-blue rounded button with its component name and caption, placed when a place
// is given.
controls::RoundButton* roundButton(QWidget* parent, const QString& name,
                                   const QString& caption = QString(),
                                   const QRect& place = QRect());

// A timer of a page, named as its component so tests find it; one-shot unless repeating.
QTimer* namedTimer(QObject* parent, const char* name, int milliseconds, bool repeating = false);

// A knowledge-bank text, shown from its start.
void showKnowledge(QPlainTextEdit* memo, const QString& text);

}  // namespace shell
