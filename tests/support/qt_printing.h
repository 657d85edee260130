// Lets GoogleTest print Qt's strings as text: without it a failing comparison
// of two QStrings shows their bytes ("2-byte object <4C-00>"). The test build
// puts this header in front of every test source, so no test includes it;
// sources built without Qt skip it.
#pragma once

#if __has_include(<QString>)
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
#endif
