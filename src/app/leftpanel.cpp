// The left panel with its menu dock and the highlight of the current activity.
#include "app/leftpanel.h"

#include <QVBoxLayout>

#include "controls/roundbutton.h"
#include "controls/verticaldock.h"
#include "shell/shell.h"
#include "shell/uikit.h"

namespace app {

LeftPanel::LeftPanel(shell::Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName(QStringLiteral("leftpanel"));
  setFixedWidth(150);
  auto* leftLayout = new QVBoxLayout(this);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  Panel5 = new QWidget(this);
  Panel5->setObjectName(QStringLiteral("Panel5"));
  Panel5->setAutoFillBackground(true);
  QPalette panelPalette = Panel5->palette();
  panelPalette.setColor(QPalette::Window, QColor(0xE3, 0xEE, 0xFA));
  Panel5->setPalette(panelPalette);
  leftLayout->addWidget(Panel5);

  auto* dockLayout = new QVBoxLayout(Panel5);
  dockLayout->setContentsMargins(4, 12, 4, 12);
  menudock = new controls::VerticalDock(Panel5);
  menudock->setObjectName(QStringLiteral("menudock"));
  menudock->setAccessibleName(QStringLiteral("Menu"));
  const std::pair<const char*, const char*> items[] = {
      {"menu.png", "Menu"},
      {"learning.png", "Learning"},
      {"test.png", "Test"},
      {"reference.png", "Highway code, road signs"},
      {"archive.png", "Recent tests and statistics"},
  };
  for (const auto& [picture, caption] : items) {
    menudock->addItem(QPixmap(shell_.dataFile(QStringLiteral("dock/") + QLatin1String(picture))),
                      QLatin1String(caption));
  }
  dockLayout->addWidget(menudock);

  // Hidden buttons: their clicks are the page switches other handlers invoke.
  const std::pair<controls::RoundButton**, const char*> switches[] = {
      {&AdvSmoothButton31, "AdvSmoothButton31"},
      {&AdvSmoothButton37, "AdvSmoothButton37"},
      {&AdvSmoothButton38, "AdvSmoothButton38"},
      {&AdvSmoothButton39, "AdvSmoothButton39"},
      {&AdvSmoothButton40, "AdvSmoothButton40"},
      {&AdvSmoothButton79, "AdvSmoothButton79"},
      {&menubutton, "menubutton"},
  };
  for (const auto& [member, name] : switches) {
    *member = shell::roundButton(this, QLatin1String(name));
    (*member)->hide();
  }
  hide();
}

void LeftPanel::ResetLeftPanelColours() {
  for (controls::RoundButton* button : {AdvSmoothButton31, AdvSmoothButton37, AdvSmoothButton38,
                                        AdvSmoothButton39, AdvSmoothButton40, AdvSmoothButton79}) {
    button->setColor(shell::kSkyBlue);
  }
}

void LeftPanel::highlight(controls::RoundButton* button) {
  ResetLeftPanelColours();
  button->setColor(shell::kLightYellow);
}

void LeftPanel::setDockIndicator(int current) {
  for (int item = kDockLearning; item <= kDockArchive; ++item)
    menudock->setItemStatusVisible(item, item == current);
}

void LeftPanel::showPanel() {
  show();
  Panel5->show();
  menudock->show();
}

void LeftPanel::hidePanel() {
  hide();
  Panel5->hide();
  menudock->hide();
}

void LeftPanel::applyTexts() {
  for (int item = 0; item < 5 && item < menudock->count(); ++item)
    menudock->setItemCaption(item, shell_.s(5 + item));
}

}  // namespace app
