#include "stats/starspanel.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "shell/shell.h"
#include "stats/statsfile.h"

namespace stats {

StarsPanel::StarsPanel(shell::Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName(QStringLiteral("Panel4"));
  setToolTip(QString::fromUtf8("Wynik ostatnich 5 testów w danej kategorii."));
  setAccessibleName(QStringLiteral("Results of the last five tests"));
  const char* starHints[] = {"Wynik ostatniego testu.", "Wynik przedostatniego testu.",
                             "Wynik trzeciego testu wstecz.", "Wynik czwartego testu wstecz.",
                             "Wynik piątego testu wstecz."};
  for (int i = 0; i < 5; ++i) {
    auto* star = new QLabel(this);
    star->setObjectName(QStringLiteral("starimage%1").arg(i + 1));
    star->setGeometry(3 + i * 25, 2, 22, 22);
    star->setScaledContents(true);
    star->setToolTip(QString::fromUtf8(starHints[i]));
    // Until a result is known the place shows an empty star.
    star->setPixmap(QPixmap(shell_.dataFile(QStringLiteral("stars/star_empty.png"))));
    star->setAccessibleName(QStringLiteral("No result"));
    starimages[i] = star;
  }
}

void StarsPanel::refreshStars(const QString& categoryCode) {
  const QString results = StatisticsFile(shell_.userIni(), categoryCode).resultsForStars();
  for (int i = 0; i < 5 && i < results.size(); ++i) {
    QString picture;
    QString meaning;
    if (results.at(i) == QLatin1Char('0')) {
      picture = QStringLiteral("redstar.png");
      meaning = QStringLiteral("Failed");
    } else if (results.at(i) == QLatin1Char('1')) {
      picture = QStringLiteral("greenstar.png");
      meaning = QStringLiteral("Passed");
    } else if (results.at(i) == QLatin1Char('2')) {
      picture = QStringLiteral("greystar.png");
      meaning = QStringLiteral("No result");
    }
    const QString path = shell_.dataFile(picture);
    // Any other character, or a missing picture, leaves the star as it was.
    if (picture.isEmpty() || !QFileInfo(path).isFile())
      continue;
    starimages[i]->setPixmap(QPixmap(path));
    starimages[i]->setAccessibleName(meaning);
  }
}

}  // namespace stats
