#include "shell/questionview.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "bank/bankfile.h"
#include "controls/picturebox.h"
#include "controls/roundbutton.h"
#include "shell/uikit.h"

namespace shell {

const QString kCorrectBadge = QStringLiteral("     Correct");

QuestionViewNames QuestionViewNames::of(const QString& question, const QString& answerSuffix,
                                        int firstLetterLabel, const QString& letterSuffix,
                                        const QString& picture, const QString& markHint) {
  QuestionViewNames names;
  names.question = question;
  for (int i = 0; i < 6; ++i) {
    const QString letter(QChar('a' + i));
    names.answers[i] = letter + answerSuffix;
    names.letters[i] =
        i < 4 ? QStringLiteral("Label%1").arg(firstLetterLabel + i) : letter + letterSuffix;
  }
  names.picture = picture;
  names.markHint = markHint;
  return names;
}

QuestionView::QuestionView(QWidget* panel, const QuestionViewNames& names,
                           const QuestionViewPlace& place, QWidget* pictureParent,
                           QWidget* markHintParent) {
  QFont plain = panel->font();
  plain.setBold(false);

  question = new QPlainTextEdit(panel);
  question->setObjectName(names.question);
  question->setReadOnly(true);
  question->setGeometry(0, 0, panel->width(), place.questionHeight);
  QFont questionFont = plain;
  questionFont.setPointSize(12);
  questionFont.setBold(true);
  question->setFont(questionFont);
  question->setAccessibleName(QStringLiteral("Question"));

  QFont answerFont = plain;
  answerFont.setPointSize(10);
  QFont letterFont = plain;
  letterFont.setPointSize(14);
  letterFont.setBold(true);
  for (int i = 0; i < 6; ++i) {
    const int x = (i % 2) * 306;
    const int y = place.firstAnswerTop + (i / 2) * place.answerStep;
    const QString letter(QChar('A' + i));
    QLabel* label = new QLabel(letter, panel);
    label->setObjectName(names.letters[i]);
    label->setGeometry(x, y, 24, place.answerHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(letterFont);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x1F, 0x3A, 0x68));
    label->setPalette(palette);
    letters[i] = label;
    controls::RoundButton* button =
        roundButton(panel, names.answers[i], QString(), QRect(x + 26, y, 274, place.answerHeight));
    button->setFont(answerFont);
    button->setStatusCaption(kCorrectBadge);
    button->setAccessibleDescription(QStringLiteral("Answer %1").arg(letter));
    answers[i] = button;
  }

  picture = new controls::PictureBox(pictureParent);
  picture->setObjectName(names.picture);
  picture->setAccessibleName(QStringLiteral("Question picture"));

  markHint = new controls::RoundButton(markHintParent);
  markHint->setObjectName(names.markHint);
  markHint->setColor(QColor(0xE8, 0xF1, 0xFB));
  markHint->setFocusPolicy(Qt::NoFocus);
  markHint->setFont(answerFont);
}

controls::RoundButton* QuestionView::answer(int index) const {
  return index >= 0 && index < 6 ? answers[index] : nullptr;
}

void QuestionView::showRecord(const bank::QuestionRecord& record,
                              const bank::CategoryInfo& category, const QString& programFolder) {
  question->setPlainText(record.question());
  const bool hasE = !record.answer(4).isEmpty();
  const bool hasF = !record.answer(5).isEmpty();
  answers[4]->setVisible(hasE);
  letters[4]->setVisible(hasE);
  answers[5]->setVisible(hasF);
  letters[5]->setVisible(hasF);
  for (int i = 0; i < 6; ++i) {
    controls::RoundButton* button = answers[i];
    const QString field = record.answer(i);
    if (!record.hasPictureAnswers()) {
      button->setPictureLayout(controls::RoundButton::PictureLayout::Left);
      button->setText(field);
      button->setAccessibleName(field);
      continue;
    }
    button->setPictureLayout(controls::RoundButton::PictureLayout::Only);
    const QString path = bank::answerPicturePath(programFolder, category, field);
    if (!path.isEmpty())
      button->setPicture(QPixmap(path));
    button->setAccessibleName(QStringLiteral("Picture answer %1").arg(QChar('A' + i)));
  }
  if (!record.correctLetters().isEmpty())
    markHint->setText(bank::markHint(record.correctLetters()));
}

void QuestionView::clearAnswers() {
  for (controls::RoundButton* button : answers) {
    button->setPicture(QPixmap());
    button->setText(QString());
  }
}

void QuestionView::paintAnswers(const QColor& colour) {
  for (controls::RoundButton* button : answers)
    button->setColor(colour);
}

void QuestionView::showCorrectBadges(const QString& correctLetters) {
  for (int i = 0; i < 6; ++i)
    answers[i]->setStatusVisible(correctLetters.contains(QChar('A' + i)));
}

}  // namespace shell
