// The revision list on the learning page: the list box that shows the collected question
// numbers of the current category, the switch that collects wrong answers, revision
// runs and the list's menu.
#include "learning/revisionpanel.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "controls/onoffslider.h"
#include "controls/roundbutton.h"
#include "controls/smoothlistbox.h"
#include "learning/learningtexts.h"
#include "learning/revisionlist.h"
#include "shell/shell.h"
#include "shell/uikit.h"

namespace learning {

namespace {

controls::SmoothListItem revisionItem(const QString& entry) {
  controls::SmoothListItem item;
  item.caption = entry;
  item.deleteButtonVisible = false;
  return item;
}

}  // namespace

RevisionPanel::RevisionPanel(shell::Shell& shell, RevisionList& list, QWidget* parent)
    : QGroupBox(QStringLiteral(" Repeat: "), parent), shell_(shell), list_(list) {
  setObjectName(QStringLiteral("GroupBox2"));
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);

  dopowtorkilistbox1 = new controls::SmoothListBox(this);
  dopowtorkilistbox1->setObjectName(QStringLiteral("dopowtorkilistbox1"));
  dopowtorkilistbox1->setGeometry(10, 26, 170, 192);
  dopowtorkilistbox1->setAccessibleName(QStringLiteral("Revision list"));
  QFont listFont = font();
  listFont.setPointSize(10);
  listFont.setBold(false);
  dopowtorkilistbox1->setFont(listFont);
  dopowtorkilistbox1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(dopowtorkilistbox1, &controls::SmoothListBox::itemClicked, this,
          &RevisionPanel::dopowtorkilistbox1ItemClick);
  connect(dopowtorkilistbox1, &controls::SmoothListBox::itemDoubleClicked, this,
          &RevisionPanel::dopowtorkilistbox1ItemClick);

  AdvSmoothSlider1 = new controls::OnOffSlider(this);
  AdvSmoothSlider1->setObjectName(QStringLiteral("AdvSmoothSlider1"));
  AdvSmoothSlider1->setGeometry(196, 30, 130, 34);
  AdvSmoothSlider1->setFont(listFont);
  AdvSmoothSlider1->setOn(true);
  AdvSmoothSlider1->setAccessibleName(QStringLiteral("Collect wrong answers"));
  connect(AdvSmoothSlider1, &controls::OnOffSlider::toggled, this,
          &RevisionPanel::AdvSmoothSlider1Toggled);

  AdvSmoothButton77 = new controls::RoundButton(this);
  AdvSmoothButton77->setObjectName(QStringLiteral("AdvSmoothButton77"));
  AdvSmoothButton77->setGeometry(196, 78, 190, 44);
  AdvSmoothButton77->setText(QStringLiteral("Powtórka"));
  AdvSmoothButton77->setStatusCaption(QStringLiteral("!"));
  connect(AdvSmoothButton77, &QAbstractButton::clicked, this,
          &RevisionPanel::AdvSmoothButton77Click);

  plusimg = new QLabel(this);
  plusimg->setObjectName(QStringLiteral("plusimg"));
  plusimg->setGeometry(196, 134, 32, 32);
  plusimg->setScaledContents(true);
  plusimg->setPixmap(QPixmap(shell_.dataFile(QStringLiteral("plus.png"))));
  plusimg->setAccessibleName(QStringLiteral("Added to the revision list"));
  plusimg->hide();

  Timer7 = shell::namedTimer(this, "Timer7", 200);
  connect(Timer7, &QTimer::timeout, this, &RevisionPanel::Timer7Timer);
  Timer18 = shell::namedTimer(this, "Timer18", 500);
  connect(Timer18, &QTimer::timeout, plusimg, &QWidget::hide);

  PopupMenu1 = new QMenu(dopowtorkilistbox1);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  const auto action = [this](const char* name, const QString& text,
                             void (RevisionPanel::*handler)()) {
    QAction* item = PopupMenu1->addAction(text);
    item->setObjectName(QLatin1String(name));
    connect(item, &QAction::triggered, this, handler);
    return item;
  };
  usun = action("usun", QStringLiteral("Delete selected number"), &RevisionPanel::usunClick);
  N1 = action("N1", QStringLiteral("Clean the list"), &RevisionPanel::N1Click);
  Informacjaooknie1 = action("Informacjaooknie1", QStringLiteral("About the function"),
                             &RevisionPanel::Informacjaooknie1Click);
  PopupMenu1->addSeparator();
  WczWyczpowtrk1 = action("WczWyczpowtrk1", QStringLiteral("Turn on repeat function"),
                          &RevisionPanel::AdvSmoothButton77Click);
  Eksportujlistnumerwpytapowtrkowych1 =
      action("Eksportujlistnumerwpytapowtrkowych1",
             QStringLiteral("Export numbers from the list..."), &RevisionPanel::EksportujClick);
  Importujlistnumerwpytapowtrkowych1 =
      action("Importujlistnumerwpytapowtrkowych1", QStringLiteral("Import numbers to the list..."),
             &RevisionPanel::ImportujClick);
  connect(dopowtorkilistbox1, &QWidget::customContextMenuRequested, this,
          &RevisionPanel::openContextMenu);

  // The list box shows the revision list.
  connect(&list_, &RevisionList::reset, this, &RevisionPanel::showList);
  connect(&list_, &RevisionList::entryAdded, this,
          [this](int index) { dopowtorkilistbox1->addItem(revisionItem(list_.entry(index))); });
  connect(&list_, &RevisionList::entryRemoved, dopowtorkilistbox1,
          &controls::SmoothListBox::removeItem);
  showList();
}

void RevisionPanel::showList() {
  dopowtorkilistbox1->beginUpdate();
  dopowtorkilistbox1->clear();
  for (const QString& entry : list_.entries())
    dopowtorkilistbox1->addItem(revisionItem(entry));
  dopowtorkilistbox1->endUpdate();
}

void RevisionPanel::storeList() {
  QString error;
  if (!list_.store(&error))
    shell_.showError(error);
}

int RevisionPanel::selectedEntry() const {
  return dopowtorkilistbox1->selectedIndex();
}

void RevisionPanel::clearSelection() {
  dopowtorkilistbox1->setSelectedIndex(-1);
}

void RevisionPanel::showAdded() {
  plusimg->show();
  Timer18->start();
}

void RevisionPanel::continueRun() {
  if (list_.count() > 0) {
    const int first = qMax(0, dopowtorkilistbox1->itemAt(QPoint(8, 8)));
    dopowtorkilistbox1->setSelectedIndex(first);
    Timer7->start();
  } else {
    endRevisionRun(true);
  }
}

void RevisionPanel::applyTexts() {
  AdvSmoothSlider1->setOnCaption(shell_.s(29));
  AdvSmoothSlider1->setOffCaption(shell_.s(30));
}

void RevisionPanel::dopowtorkilistbox1ItemClick(int index) {
  Q_UNUSED(index);
  Timer7->start();
}

void RevisionPanel::Timer7Timer() {
  Timer7->stop();
  const int selected = dopowtorkilistbox1->selectedIndex();
  if (selected < 0)
    return;
  const int number = list_.questionNumberAt(selected);
  if (number == 0)
    return;  // never a question: such entries are not kept, but be sure
  emit questionRequested(number);
}

void RevisionPanel::AdvSmoothSlider1Toggled(bool on, bool byUser) {
  list_.setCollecting(on);
  if (byUser)
    shell_.ShowHintBar(shell_.s(on ? 132 : 133));
}

void RevisionPanel::AdvSmoothButton77Click() {
  const QString caption = informationCaption(shell_.state().currentLanguage);
  if (!list_.revisionRun()) {
    const QString text =
        QStringList{shell_.s(85), shell_.s(86), shell_.s(87), shell_.s(88)}.join(QLatin1Char('\r'));
    if (!shell_.dialogs().confirmOkCancel(caption, text))
      return;
    if (list_.count() == 0) {
      shell_.inform(shell_.s(91) + QLatin1Char('\r') + shell_.s(92));
      return;
    }
    AdvSmoothButton77->setStatusVisible(true);
    list_.setRevisionRun(true);
    emit runStarted();
    dopowtorkilistbox1->setSelectedIndex(0);
    Timer7->start();
    AdvSmoothSlider1->setOn(false);
    list_.setCollecting(false);
    WczWyczpowtrk1->setText(shell_.s(89));
    shell_.ShowHintBar(shell_.s(90));
    return;
  }
  if (!shell_.dialogs().askYesNo(caption, shell_.s(108) + QLatin1Char('\r') + shell_.s(109)))
    return;
  endRevisionRun(false);
}

void RevisionPanel::endRevisionRun(bool listUsedUp) {
  if (listUsedUp) {
    shell_.inform(QStringList{shell_.s(154), shell_.s(155), shell_.s(156)}.join(QLatin1Char('\r')));
  }
  list_.setRevisionRun(false);
  AdvSmoothSlider1->setOn(true);
  list_.setCollecting(true);
  emit runEnded();
  AdvSmoothButton77->setStatusVisible(false);
  WczWyczpowtrk1->setText(shell_.s(110));
  if (listUsedUp)
    shell_.ShowHintBar(shell_.s(157));
}

void RevisionPanel::openContextMenu(const QPoint& at) {
  // The menu acts on the row it was opened on; opened from the keyboard or below the
  // rows, on the selected one.
  const int row = dopowtorkilistbox1->itemAt(at);
  if (row >= 0)
    dopowtorkilistbox1->setSelectedIndex(row);
  menuRow_ = row >= 0 ? row : dopowtorkilistbox1->selectedIndex();
  PopupMenu1->popup(dopowtorkilistbox1->mapToGlobal(at));
}

void RevisionPanel::usunClick() {
  const int row = menuRow_ >= 0 ? menuRow_ : dopowtorkilistbox1->selectedIndex();
  menuRow_ = -1;
  if (row < 0 || row >= list_.count()) {
    shell_.ShowHintBar(tr("Select a number in the list first, then delete it."));
    return;
  }
  list_.removeAt(row);
}

void RevisionPanel::N1Click() {
  if (!shell_.ask(shell_.s(106)))
    return;
  list_.clear();
  storeList();
}

void RevisionPanel::Informacjaooknie1Click() {
  shell_.inform(
      QStringList{shell_.s(149), shell_.s(150), shell_.s(151)}.join(QStringLiteral("\r\n")));
}

void RevisionPanel::EksportujClick() {
  if (!shell_.ask(shell_.s(141)))
    return;
  using Kind = shell::Shell::FileKind;
  QString path = shell_.dialogs().saveFileName(QStringLiteral("Export numbers"),
                                               shell_.dialogPath(Kind::RevisionNumbers),
                                               QStringLiteral("Repeat numbers (*.pwt)"));
  if (path.isEmpty())
    return;
  shell_.rememberDialogFolder(Kind::RevisionNumbers, path);
  if (QFileInfo(path).suffix().isEmpty())
    path += QStringLiteral(".pwt");
  QString error;
  if (!writeRevisionListFile(path, list_.entries(), &error))
    shell_.showError(cannotWriteMessage(shell_.state().currentLanguage, path) + '\n' + error);
}

void RevisionPanel::ImportujClick() {
  if (!shell_.ask(shell_.s(148)))
    return;
  using Kind = shell::Shell::FileKind;
  const QString path = shell_.dialogs().openFileName(
      QStringLiteral("Import numbers..."),
      shell_.dialogPath(Kind::RevisionNumbers, QStringLiteral("repeat.pwt")),
      QStringLiteral("Repeat numbers (*.pwt)"));
  if (path.isEmpty())
    return;
  shell_.rememberDialogFolder(Kind::RevisionNumbers, path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    shell_.showError(cannotReadMessage(shell_.state().currentLanguage, path));
    return;
  }
  const QString category = shell_.state().currentCategory;
  const int count = shell_.state().questionCount(category);
  int skipped = 0;
  const QStringList entries = parseRevisionList(file.readAll(), count, &skipped);
  // The imported list is now the category's list, to be stored with it.
  list_.ensureLoadedFor(category);
  list_.replace(entries);
  if (skipped > 0)
    shell_.inform(importSkippedMessage(shell_.state().currentLanguage, skipped, count));
}

}  // namespace learning
