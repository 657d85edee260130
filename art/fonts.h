// The one typeface of every window: "ＭＳ 明朝", or a Japanese Mincho face
// installed here when the Windows face is not; or, for a language whose
// script a Japanese face draws badly, the face its translation names.
#pragma once

#include <QFont>

namespace art {

// The program's font at that size, in the language of the translation
// installed. Needs a QGuiApplication.
QFont programFont(double pointSize);

}  // namespace art
