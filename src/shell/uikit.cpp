#include "shell/uikit.h"

#include <QPlainTextEdit>
#include <QTimer>

#include "controls/roundbutton.h"

namespace shell {

controls::RoundButton* roundButton(QWidget* parent, const QString& name, const QString& caption,
                                   const QRect& place) {
  auto* button = new controls::RoundButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setColor(kSkyBlue);
  if (place.isValid())
    button->setGeometry(place);
  return button;
}

QTimer* namedTimer(QObject* parent, const char* name, int milliseconds, bool repeating) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(QLatin1String(name));
  timer->setInterval(milliseconds);
  timer->setSingleShot(!repeating);
  return timer;
}

void showKnowledge(QPlainTextEdit* memo, const QString& text) {
  memo->setPlainText(text);
  memo->moveCursor(QTextCursor::Start);
  memo->ensureCursorVisible();
}

}  // namespace shell
