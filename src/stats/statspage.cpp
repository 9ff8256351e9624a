#include "stats/statspage.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QTimer>

#include "controls/roundbutton.h"
#include "shell/uikit.h"
#include "stats/statsfile.h"
#include "shell/shell.h"

namespace {

QChartView* makeChart(QWidget* parent, const char* name, QPieSeries** series,
                      const char* seriesName, const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  QFont titleFont = chart->titleFont();
  titleFont.setPointSize(12);
  titleFont.setBold(true);
  chart->setTitleFont(titleFont);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundRoundness(12);
  // A band above the title for the category name and the clear button.
  chart->layout()->setContentsMargins(0, 40, 0, 0);
  chart->legend()->setAlignment(Qt::AlignBottom);
  QFont legendFont = chart->legend()->font();
  legendFont.setPointSize(10);
  chart->legend()->setFont(legendFont);
  *series = new QPieSeries(chart);
  (*series)->setObjectName(QLatin1String(seriesName));
  (*series)->setPieSize(0.72);
  chart->addSeries(*series);
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QLatin1String(name));
  view->setRenderHint(QPainter::Antialiasing);
  view->setFocusPolicy(Qt::StrongFocus);
  return view;
}

// One slice a counter, in table order; the legend shows its label and value.
void fillPie(QPieSeries* series, const QVector<std::tuple<QString, int, QColor>>& slices) {
  series->clear();
  for (const auto& [label, value, colour] : slices) {
    QPieSlice* slice = series->append(QStringLiteral("%1: %2").arg(label).arg(value), value);
    slice->setColor(colour);
    slice->setBorderColor(Qt::white);
  }
}

void turn(QPieSeries* series) {
  const qreal start = series->pieStartAngle() + 1.0;
  series->setPieStartAngle(start);
  series->setPieEndAngle(start + 360.0);
}

}  // namespace

namespace stats {

StatsPage::StatsPage(shell::Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName(QStringLiteral("TabSheet6"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(12);
  Chart1 =
      makeChart(this, "Chart1", &Series1, "Series1", QString::fromUtf8("Pytania w trybie nauki:"));
  Chart2 = makeChart(this, "Chart2", &Series2, "Series2",
                     QString::fromUtf8("Rozwiązane wylosowane testy:"));
  Chart1->chart()->legend()->setReverseMarkers(true);
  layout->addWidget(Chart1);
  layout->addWidget(Chart2);

  Label3 = new QLabel(Chart1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setGeometry(18, 12, 200, 24);
  QFont categoryFont = Label3->font();
  categoryFont.setBold(true);
  categoryFont.setPointSize(11);
  Label3->setFont(categoryFont);

  AdvSmoothButton22 = new controls::RoundButton(Chart2);
  AdvSmoothButton22->setObjectName(QStringLiteral("AdvSmoothButton22"));
  AdvSmoothButton22->setText(QString::fromUtf8("Wyczyść statystyki"));
  AdvSmoothButton22->setColor(shell::kSkyBlue);
  AdvSmoothButton22->setGeometry(14, 8, 200, 32);
  connect(AdvSmoothButton22, &QAbstractButton::clicked, this, &StatsPage::AdvSmoothButton22Click);

  statystykibutton = new controls::RoundButton(this);
  statystykibutton->setObjectName(QStringLiteral("statystykibutton"));
  statystykibutton->hide();
  connect(statystykibutton, &QAbstractButton::clicked, this, &StatsPage::statystykibuttonClick);

  Timer11 = shell::namedTimer(this, "Timer11", 50, /*repeating=*/true);
  connect(Timer11, &QTimer::timeout, this, [this] { turn(Series1); });
  Timer12 = shell::namedTimer(this, "Timer12", 50, /*repeating=*/true);
  connect(Timer12, &QTimer::timeout, this, [this] { turn(Series2); });
  Chart1->installEventFilter(this);
  Chart2->installEventFilter(this);
}

bool StatsPage::eventFilter(QObject* watched, QEvent* event) {
  // The pie under the mouse turns slowly, one degree every 50 ms.
  QTimer* timer = watched == Chart1 ? Timer11 : watched == Chart2 ? Timer12 : nullptr;
  if (timer && event->type() == QEvent::Enter)
    timer->start();
  if (timer && event->type() == QEvent::Leave)
    timer->stop();
  return QWidget::eventFilter(watched, event);
}

void StatsPage::applyTexts() {
  Chart1->chart()->setTitle(shell_.s(46));
  Chart2->chart()->setTitle(shell_.s(47));
  Chart1->setAccessibleName(shell_.s(46));
  Chart2->setAccessibleName(shell_.s(47));
}

void StatsPage::statystykibuttonClick() {
  const QString category = shell_.state().currentCategory;
  const StatisticsFile::Counters counters = StatisticsFile(shell_.userIni(), category).counters();
  const QColor green(128, 255, 128);
  const QColor red(255, 0, 0);
  fillPie(Series1, {{shell_.s(194), counters.correctChecks, green},
                    {shell_.s(191), counters.wrongChecks, red}});
  fillPie(Series2, {{shell_.s(192), counters.passedTests, green},
                    {shell_.s(193), counters.failedTests, red}});
  Chart1->setAccessibleDescription(QStringLiteral("%1: %2, %3: %4")
                                       .arg(shell_.s(194), QString::number(counters.correctChecks),
                                            shell_.s(191), QString::number(counters.wrongChecks)));
  Chart2->setAccessibleDescription(QStringLiteral("%1: %2, %3: %4")
                                       .arg(shell_.s(192), QString::number(counters.passedTests),
                                            shell_.s(193), QString::number(counters.failedTests)));
  Label3->setText(QStringLiteral("Kategoria ") + category);
  shell_.showPage(this);
}

void StatsPage::AdvSmoothButton22Click() {
  if (!shell_.ask(shell_.s(94)))
    return;
  StatisticsFile(shell_.userIni(), shell_.state().currentCategory).resetCounters();
  statystykibuttonClick();
}

}  // namespace stats
