/*
 * Works out, as a list and without writing anything, which locale variables must change for UTF-8
 * characters, then applies that list to the process's environment.
 */
#include "app/character_type.h"

#include <cstdlib>

namespace app {

namespace {

// The categories besides LC_CTYPE that LC_ALL sets, glibc's included.
const char* const kOtherCategories[] = {"LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC",
                                        "LC_TIME", "LC_PAPER", "LC_NAME", "LC_ADDRESS",
                                        "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

std::string value(const std::function<const char*(const char*)>& lookup, const char* name) {
  const char* text = lookup(name);
  // Null becomes empty, so an unset variable and an empty one both fall through to the next.
  return text ? text : "";
}

}  // namespace

std::vector<EnvironmentChange> utf8CharacterType(const std::function<const char*(const char*)>& lookup) {
  const std::string all = value(lookup, "LC_ALL");
  std::string ctype = all;
  if (ctype.empty()) ctype = value(lookup, "LC_CTYPE");
  if (ctype.empty()) ctype = value(lookup, "LANG");
  // LC_CTYPE=C with LANG=de_DE.UTF-8 goes on, as LANG is never read; LANG alone returns here.
  if (!ctype.empty() && ctype != "C" && ctype != "POSIX") return {};

  std::vector<EnvironmentChange> changes;
  if (!all.empty()) {
    for (const char* category : kOtherCategories) changes.push_back({category, all});
    changes.push_back({"LC_ALL", std::nullopt});
  }
  changes.push_back({"LC_CTYPE", "C.UTF-8"});
  return changes;
}

void chooseUtf8CharacterType() {
  // The list holds its own copies of the values, so setenv cannot invalidate them through getenv's
  // pointers.
  for (const EnvironmentChange& change : utf8CharacterType(&std::getenv)) {
    if (change.value) {
      setenv(change.name.c_str(), change.value->c_str(), 1);
    } else {
      unsetenv(change.name.c_str());
    }
  }
}

}  // namespace app
