// The character type the program runs with. Qt works in UTF-8 and, from Qt
// 6.8 on, switches a C or POSIX character type to C.UTF-8 itself, with four
// lines of warning on every start. The program makes that choice quietly,
// before Qt starts, and only that one: the messages, numbers and every other
// category stay the locale's, so the written texts still show under C.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct EnvironmentChange {
  std::string name;
  std::optional<std::string> value;  // none: the variable is removed
  bool operator==(const EnvironmentChange&) const = default;
};

// The changes to the environment that give the character type C.UTF-8 when
// LC_ALL, LC_CTYPE and LANG (the first one set) resolve it to C or POSIX,
// or to nothing; none otherwise. LC_ALL, which would override LC_CTYPE, is
// handed on to each of the other categories instead. lookup reads a
// variable, nullptr when it is not set.
std::vector<EnvironmentChange> utf8CharacterType(const std::function<const char*(const char*)>& lookup);

// Makes those changes to this process's environment; before Qt starts.
void chooseUtf8CharacterType();

}  // namespace app
