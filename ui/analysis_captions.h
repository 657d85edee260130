// The words an analysis shows above the board, each number after its word
// and one space: 最低数 11 on lblCounter, 回答数 4 on lblTimer.
#pragma once

#include <QString>

namespace ui {

inline QString fewestPressesCaption(int presses) { return QStringLiteral("最低数 %1").arg(presses); }
inline QString answerCountCaption(int answers) { return QStringLiteral("回答数 %1").arg(answers); }

}  // namespace ui
