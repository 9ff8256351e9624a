#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <tuple>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace bank {
class QuestionRecord;
struct CategoryInfo;
}  // namespace bank

namespace controls {
class PictureBox;
class RoundButton;
}  // namespace controls

namespace shell {

// The caption every answer's badge reads when it is a correct answer.
extern const QString kCorrectBadge;

// The component names of one page's question view. The answers are named by their
// letter and a suffix ("abutton"), the letters of A to D are numbered labels
// ("Label23"), those of E and F again named by their letter ("elabel").
struct QuestionViewNames {
  QString question;
  std::array<QString, 6> answers;
  std::array<QString, 6> letters;
  QString picture;
  QString markHint;

  static QuestionViewNames of(const QString& question, const QString& answerSuffix,
                              int firstLetterLabel, const QString& letterSuffix,
                              const QString& picture, const QString& markHint);
};

// Where the question and the answers sit in their panel: the question at the top, then
// three rows of two answers, each with its letter on the left.
struct QuestionViewPlace {
  int questionHeight = 0;
  int firstAnswerTop = 0;
  int answerHeight = 0;
  int answerStep = 0;
};

// A question as the learning page and the test page show it: its text, six answer
// buttons with their letters, its picture and the hint of how many answers to mark.
// The widgets belong to the page's panels; the page places the picture and the hint.
class QuestionView {
 public:
  QuestionView(QWidget* panel, const QuestionViewNames& names, const QuestionViewPlace& place,
               QWidget* pictureParent, QWidget* markHintParent);

  QPlainTextEdit* question = nullptr;
  std::array<controls::RoundButton*, 6> answers{};
  std::array<QLabel*, 6> letters{};
  controls::PictureBox* picture = nullptr;
  controls::RoundButton* markHint = nullptr;

  // The widgets in the order A to F, to be tied to a page's named members.
  auto answerWidgets() const {
    return std::tuple_cat(std::tuple(answers[0], answers[1], answers[2]),
                          std::tuple(answers[3], answers[4], answers[5]));
  }
  auto letterWidgets() const {
    return std::tuple_cat(std::tuple(letters[0], letters[1], letters[2]),
                          std::tuple(letters[3], letters[4], letters[5]));
  }

  // Answer 0 (A) to 5 (F), nullptr for any other index.
  controls::RoundButton* answer(int index) const;

  // The question text and the answers of a record: texts, or pictures from the
  // category's folder when the answers are pictures; E and F and their letters show
  // only when the record has them. The mark hint follows the correct letters, and stays
  // as it was when the record has none.
  void showRecord(const bank::QuestionRecord& record, const bank::CategoryInfo& category,
                  const QString& programFolder);
  // Captions and pictures of the six answers.
  void clearAnswers();
  void paintAnswers(const QColor& colour);
  // The "Correct" badge on exactly the answers whose letters are given.
  void showCorrectBadges(const QString& correctLetters);
  void hideAnswerBadges() { showCorrectBadges(QString()); }
};

}  // namespace shell
