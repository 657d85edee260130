// The words an analysis shows above the board, each number after its word
// and one space: 最低数 11 on lblCounter, 回答数 4 on lblTimer.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace ui {

//: The fewest presses that clear the painted pattern, above the move counter.
inline QString fewestPressesCaption(int presses) {
  return QCoreApplication::translate("ui::MAIN_FORM", "最低数 %1").arg(presses);
}
//: How many ways clear the painted pattern, above the clock.
inline QString answerCountCaption(int answers) {
  return QCoreApplication::translate("ui::MAIN_FORM", "回答数 %1").arg(answers);
}

}  // namespace ui
