// The one typeface of every window: "ＭＳ 明朝", or a Japanese Mincho face
// installed here when the Windows face is not.
#pragma once

#include <QFont>

namespace art {

// The program's font at that size. Needs a QGuiApplication.
QFont programFont(double pointSize);

}  // namespace art
