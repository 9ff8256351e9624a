#include "archive/archivepage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "archive/archivelogic.h"
#include "archive/archivetexts.h"
#include "controls/roundbutton.h"
#include "controls/smoothlistbox.h"
#include "platform/atomicfile.h"
#include "platform/userfolder.h"
#include "shell/shell.h"
#include "shell/uikit.h"

namespace {

QComboBox* filterCombo(QWidget* parent, const char* name, const QStringList& items,
                       const QString& header, const QRect& place) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  combo->addItems(items);
  combo->setGeometry(place);
  combo->setToolTip(header);
  combo->setAccessibleDescription(header);
  combo->setMaxVisibleItems(14);
  return combo;
}

QStringList numberedItems(int last) {
  QStringList items{archive::kAll};
  for (int n = 1; n <= last; ++n)
    items << QString::asprintf("%02d", n);
  return items;
}

}  // namespace

namespace archive {

ArchivePage::ArchivePage(shell::Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName(QStringLiteral("TabSheet18"));
  QWidget* page = this;
  QFont plain = font();
  plain.setBold(false);
  QFont buttonFont = plain;
  buttonFont.setPointSize(10);

  AdvSmoothListBox1 = new controls::SmoothListBox(page);
  AdvSmoothListBox1->setObjectName(QStringLiteral("AdvSmoothListBox1"));
  AdvSmoothListBox1->setGeometry(12, 10, 470, 630);
  AdvSmoothListBox1->setHeaderCaption(QString::fromUtf8("Lista rozwiązanych testów:"));
  AdvSmoothListBox1->setFooterCaption(QStringLiteral("Select a test to display options."));
  AdvSmoothListBox1->setDeleteButtonCaption(QString::fromUtf8("Usuń"));
  AdvSmoothListBox1->setFont(plain);
  connect(AdvSmoothListBox1, &controls::SmoothListBox::itemClicked, this,
          &ArchivePage::AdvSmoothListBox1ItemClick);
  connect(AdvSmoothListBox1, &controls::SmoothListBox::itemDoubleClicked, this, [this](int index) {
    AdvSmoothListBox1->setSelectedIndex(index);
    AdvSmoothButton93Click();
  });
  connect(AdvSmoothListBox1, &controls::SmoothListBox::itemDeleteClicked, this,
          &ArchivePage::AdvSmoothListBox1ItemDeleteClicked);

  GroupBox3 =
      new QGroupBox(QString::fromUtf8(" Sortowanie rozwiązanych testów (wybierz czas): "), page);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3->setGeometry(496, 10, 432, 150);
  QFont bold = plain;
  bold.setBold(true);
  GroupBox3->setFont(bold);
  const std::tuple<QLabel**, const char*, const char*, int> labels[] = {
      {&Label13, "Label13", "year:", 14},
      {&Label14, "Label14", "month:", 154},
      {&Label15, "Label15", "day:", 294}};
  for (const auto& [member, name, text, x] : labels) {
    *member = new QLabel(QLatin1String(text), GroupBox3);
    (*member)->setObjectName(QLatin1String(name));
    (*member)->setGeometry(x, 30, 124, 22);
    (*member)->setFont(plain);
  }
  const int thisYear = shell_.clock().now().date().year();
  rokcombo = filterCombo(GroupBox3, "rokcombo", yearItems(thisYear),
                         QStringLiteral("wybierz rok: "), QRect(14, 54, 124, 30));
  miesiaccombo = filterCombo(GroupBox3, "miesiaccombo", numberedItems(12),
                             QString::fromUtf8("wybierz miesiąc: "), QRect(154, 54, 124, 30));
  dziencombo = filterCombo(GroupBox3, "dziencombo", numberedItems(31),
                           QString::fromUtf8("wybierz dzień: "), QRect(294, 54, 124, 30));
  Label13->setBuddy(rokcombo);
  Label14->setBuddy(miesiaccombo);
  Label15->setBuddy(dziencombo);
  for (QComboBox* combo : {rokcombo, miesiaccombo, dziencombo})
    combo->setFont(plain);
  sortujbtn = shell::roundButton(GroupBox3, QStringLiteral("sortujbtn"), QStringLiteral("sortuj"),
                                 QRect(294, 100, 124, 36));
  sortujbtn->setFont(buttonFont);
  connect(sortujbtn, &QAbstractButton::clicked, this, &ArchivePage::sortujbtnClick);

  AdvSmoothButton91 =
      shell::roundButton(page, QStringLiteral("AdvSmoothButton91"),
                         QStringLiteral("od najnowszych"), QRect(496, 172, 210, 40));
  AdvSmoothButton92 =
      shell::roundButton(page, QStringLiteral("AdvSmoothButton92"),
                         QStringLiteral("od najstarszych"), QRect(718, 172, 210, 40));
  AdvSmoothButton84 =
      shell::roundButton(page, QStringLiteral("AdvSmoothButton84"),
                         QStringLiteral("dzisiejsze testy"), QRect(496, 220, 210, 40));
  AdvSmoothButton95 =
      shell::roundButton(page, QStringLiteral("AdvSmoothButton95"),
                         QStringLiteral("wszystkie testy"), QRect(718, 220, 210, 40));
  AdvSmoothButton90 = shell::roundButton(page, QStringLiteral("AdvSmoothButton90"),
                                         QStringLiteral("statystyki"), QRect(496, 268, 432, 40));
  for (controls::RoundButton* button : {AdvSmoothButton91, AdvSmoothButton92, AdvSmoothButton84,
                                        AdvSmoothButton95, AdvSmoothButton90}) {
    button->setFont(buttonFont);
  }
  connect(AdvSmoothButton91, &QAbstractButton::clicked, this, &ArchivePage::AdvSmoothButton91Click);
  connect(AdvSmoothButton92, &QAbstractButton::clicked, this, &ArchivePage::AdvSmoothButton92Click);
  connect(AdvSmoothButton84, &QAbstractButton::clicked, this, &ArchivePage::AdvSmoothButton84Click);
  connect(AdvSmoothButton95, &QAbstractButton::clicked, this, &ArchivePage::AdvSmoothButton95Click);
  connect(AdvSmoothButton90, &QAbstractButton::clicked, this, &ArchivePage::AdvSmoothButton90Click);

  Panel3 = new QWidget(page);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setGeometry(496, 324, 432, 200);
  Panel3->setAutoFillBackground(true);
  QPalette panelPalette = Panel3->palette();
  panelPalette.setColor(QPalette::Window, QColor(0xE3, 0xEE, 0xFA));
  Panel3->setPalette(panelPalette);
  Label18 = new QLabel(Panel3);
  Label18->setTextFormat(Qt::PlainText);  // it shows file names
  Label18->setObjectName(QStringLiteral("Label18"));
  Label18->setGeometry(14, 12, 404, 48);
  Label18->setWordWrap(true);
  QFont detailFont = plain;
  detailFont.setPointSize(11);
  detailFont.setBold(true);
  Label18->setFont(detailFont);
  Label19 = new QLabel(Panel3);
  Label19->setTextFormat(Qt::PlainText);
  Label19->setObjectName(QStringLiteral("Label19"));
  Label19->setGeometry(14, 62, 404, 44);
  Label19->setWordWrap(true);
  QFont scoreFont = plain;
  scoreFont.setPointSize(11);
  Label19->setFont(scoreFont);
  AdvSmoothButton93 =
      shell::roundButton(Panel3, QStringLiteral("AdvSmoothButton93"),
                         QString::fromUtf8("Otwórz test/Pokaż raport"), QRect(14, 120, 250, 44));
  AdvSmoothButton94 = shell::roundButton(Panel3, QStringLiteral("AdvSmoothButton94"),
                                         QStringLiteral("Zapisz test"), QRect(276, 120, 142, 44));
  AdvSmoothButton93->setFont(buttonFont);
  AdvSmoothButton94->setFont(buttonFont);
  connect(AdvSmoothButton93, &QAbstractButton::clicked, this, &ArchivePage::AdvSmoothButton93Click);
  connect(AdvSmoothButton94, &QAbstractButton::clicked, this, &ArchivePage::AdvSmoothButton94Click);
  Panel3->hide();

  Timer17 = shell::namedTimer(this, "Timer17", 100);
  connect(Timer17, &QTimer::timeout, this, &ArchivePage::Timer17Timer);
}

void ArchivePage::sortujbtnClick() {
  const QStringList names = listArchive(folder());
  archiveNames_ = filterNames(names, rokcombo->currentText(), miesiaccombo->currentText(),
                              dziencombo->currentText());
  // Listing, then newest first: one rebuild shows what two in a row would.
  AdvSmoothButton91Click();
}

void ArchivePage::AdvSmoothButton91Click() {
  archiveNames_ = newestFirst(archiveNames_);
  rebuildArchiveList();
}

void ArchivePage::AdvSmoothButton92Click() {
  archiveNames_ = oldestFirst(archiveNames_);
  rebuildArchiveList();
}

void ArchivePage::rebuildArchiveList() {
  const QString folder = this->folder();
  const QPixmap passedPicture(shell_.dataFile(QStringLiteral("cross_save_32.png")));
  const QPixmap failedPicture(shell_.dataFile(QStringLiteral("do_not_cross_save_32.png")));
  QVector<controls::SmoothListItem> items;
  items.reserve(archiveNames_.size());
  for (const QString& name : archiveNames_) {
    const StoredTest stored = storedTests_.get(folder + name);
    controls::SmoothListItem item;
    item.caption = shell_.s(115) + QLatin1Char(' ') + readableName(name, shell_.s(116));
    item.hint = folder + name;
    item.deleteButtonVisible = true;
    if (stored.readable) {
      item.progress = stored.percent;
      item.progressText = percentText(stored.percent);
      item.note = stored.passed ? shell_.s(113) : shell_.s(114);
      item.leftGraphic = stored.passed ? passedPicture : failedPicture;
    } else {
      // Listed all the same, so the user can see it, delete it or learn why it fails.
      item.note = unreadableNote(shell_.state().currentLanguage);
    }
    items.append(item);
  }
  AdvSmoothListBox1->setItems(items);
  AdvSmoothListBox1->setHeaderCaption(shell_.s(71) + QLatin1Char(' ') +
                                      QString::number(archiveNames_.size()));
  if (!items.isEmpty()) {
    AdvSmoothListBox1->setSelectedIndex(0);
    AdvSmoothListBox1ItemClick(0);
  } else {
    Label18->clear();
    Label19->clear();
    Panel3->hide();
  }
}

void ArchivePage::AdvSmoothListBox1ItemClick(int index) {
  if (index < 0 || index >= archiveNames_.size())
    return;
  const QString name = archiveNames_.at(index);
  const StoredTest stored = storedTests_.get(folder() + name);
  Label18->setText(shell_.s(115) + QLatin1Char(' ') + readableName(name, shell_.s(116)));
  if (stored.readable) {
    const QString note = stored.passed ? shell_.s(113) : shell_.s(114);
    Label19->setText(shell_.s(117) + QStringLiteral(": ") + QString::number(stored.percent) +
                     QLatin1Char(' ') + shell_.s(118) + QLatin1Char(' ') + note.toLower());
  } else {
    // No score to show: the line says why instead of "Score:  %, test …".
    QString note = unreadableNote(shell_.state().currentLanguage);
    if (!note.isEmpty())
      note[0] = note.at(0).toUpper();
    Label19->setText(note);
  }
  Panel3->show();
}

void ArchivePage::hideArchiveDetails() {
  AdvSmoothListBox1->setSelectedIndex(-1);
  Panel3->hide();
}

void ArchivePage::AdvSmoothButton84Click() {
  const QDate today = shell_.clock().now().date();
  miesiaccombo->setCurrentIndex(today.month());
  dziencombo->setCurrentIndex(today.day());
  const int yearIndex = rokcombo->findText(QString::number(today.year()));
  if (yearIndex > 0) {
    rokcombo->setCurrentIndex(yearIndex);
  } else if (today.year() > 2015) {
    shell_.inform(shell_.s(147));
  }
  sortujbtnClick();
  hideArchiveDetails();
}

void ArchivePage::AdvSmoothButton95Click() {
  rokcombo->setCurrentIndex(0);
  miesiaccombo->setCurrentIndex(0);
  dziencombo->setCurrentIndex(0);
  sortujbtnClick();
  hideArchiveDetails();
}

void ArchivePage::AdvSmoothButton90Click() {
  emit statisticsRequested();
}

void ArchivePage::AdvSmoothButton93Click() {
  const int index = AdvSmoothListBox1->selectedIndex();
  if (index < 0 || index >= archiveNames_.size())
    return;
  emit openTestRequested(folder() + archiveNames_.at(index));
}

void ArchivePage::AdvSmoothButton94Click() {
  const int index = AdvSmoothListBox1->selectedIndex();
  if (index < 0 || index >= archiveNames_.size())
    return;
  const QString source = folder() + archiveNames_.at(index);
  QString target = shell_.dialogs().saveFileName(
      QStringLiteral("Save Test File."),
      shell_.dialogPath(shell::Shell::FileKind::ArchiveCopy, archiveNames_.at(index)),
      QStringLiteral("Roadquiz file (*.rqt)"));
  shell_.rememberDialogFolder(shell::Shell::FileKind::ArchiveCopy, target);
  if (target.isEmpty() || !QFileInfo(source).isFile())
    return;
  if (!target.endsWith(QLatin1String(".rqt"), Qt::CaseInsensitive))
    target += QStringLiteral(".rqt");
  QString error;
  if (!platform::copyFileAtomically(source, target, &error)) {
    shell_.showError(error);
    return;
  }
  shell_.ShowHintBar(shell_.s(135) + QLatin1Char(' ') + target);
}

void ArchivePage::AdvSmoothListBox1ItemDeleteClicked(int index) {
  if (index >= 0 && index < AdvSmoothListBox1->count())
    AdvSmoothListBox1->setSelectedIndex(index);
  const int selected = AdvSmoothListBox1->selectedIndex();
  if (selected < 0 || selected >= archiveNames_.size()) {
    shell_.ShowHintBar(shell_.s(138));
  } else {
    // The entry names its own file: the list and the names go on matching each other
    // until the deferred refresh, however many entries are deleted before it.
    const QString path = AdvSmoothListBox1->item(selected).hint;
    if (QFile::remove(path)) {
      shell_.ShowHintBar(shell_.s(136) + QLatin1Char(' ') + QFileInfo(path).fileName());
      AdvSmoothListBox1->removeItem(selected);
      archiveNames_.removeAt(selected);
      hideArchiveDetails();
    } else {
      shell_.ShowHintBar(shell_.s(137));
    }
  }
  Timer17->start();
}

void ArchivePage::Timer17Timer() {
  Timer17->stop();
  sortujbtnClick();
}

QString ArchivePage::folder() const {
  return platform::archiveFolder(shell_.state().currentCategory);
}

void ArchivePage::openFromDock() {
  shell_.showPage(this);
  sortujbtnClick();
  AdvSmoothListBox1->setSelectedIndex(-1);
  Panel3->hide();
}

void ArchivePage::applyTexts() {
  AdvSmoothListBox1->setHeaderCaption(shell_.s(71));
  AdvSmoothListBox1->setFooterCaption(shell_.s(74));
  AdvSmoothListBox1->setDeleteButtonCaption(shell_.s(190));
  sortujbtnClick();
}

}  // namespace archive
