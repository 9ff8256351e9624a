#pragma once

#include <QString>

#include "mocktest/testlogic.h"

namespace mocktest {

// The mock test on screen, from its set-up (or the opening of a stored test) through
// its finishing to the review: the one place this state lives.
struct TestState {
  TestSlots testSlots{};
  bool running = false;        // from the set-up until the finishing step
  bool drawn = false;          // a test has been drawn since start-up
  bool storeOnFinish = false;  // finishing writes the test into the archive
  int currentSlot = 0;         // the slot on screen, 1..50; 0 = none
  int points = 0;              // the score of the test last finished
  bool selection[6] = {false, false, false, false, false, false};  // letters A..F selected
  TestClock clock;
  QString category;  // of the slots' questions
  QString language;  // of the file the test was opened from; empty for a drawn test

  void clearSelection() {
    for (bool& flag : selection)
      flag = false;
  }
  // The language a file of the test is written in: that of the file it came from, or
  // the interface language for a drawn test.
  QString fileLanguage(const QString& interfaceLanguage) const {
    return language.isEmpty() ? interfaceLanguage : language;
  }
  // The selected letters, always in the order A to F.
  QString selectedLetters() const {
    QString letters;
    for (int i = 0; i < 6; ++i) {
      if (selection[i])
        letters += QChar('A' + i);
    }
    return letters;
  }
};

}  // namespace mocktest
