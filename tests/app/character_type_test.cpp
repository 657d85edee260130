// The character type chosen before Qt starts: C.UTF-8 where the locale
// leaves it C or POSIX, every other category as the locale has it, and
// nothing touched where the character type is already a real locale's.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/character_type.h"

namespace app {
namespace {

using Environment = std::map<std::string, std::string>;

// The environment after the changes, as a process would see it.
Environment applied(Environment environment) {
  const auto lookup = [&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  };
  for (const EnvironmentChange& change : utf8CharacterType(lookup)) {
    if (change.value) {
      environment[change.name] = *change.value;
    } else {
      environment.erase(change.name);
    }
  }
  return environment;
}

TEST(CharacterTypeTest, OnlyACOrPosixCharacterTypeIsMadeUtf8) {
  struct Case {
    const char* what;
    Environment before;
    Environment after;
  };
  const Case cases[] = {
      {"nothing set", {}, {{"LC_CTYPE", "C.UTF-8"}}},
      {"LANG=C", {{"LANG", "C"}}, {{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}}},
      {"LC_CTYPE=POSIX over a Japanese LANG",
       {{"LANG", "ja_JP.UTF-8"}, {"LC_CTYPE", "POSIX"}},
       {{"LANG", "ja_JP.UTF-8"}, {"LC_CTYPE", "C.UTF-8"}}},
      {"LANG=C with Japanese messages",
       {{"LANG", "C"}, {"LC_MESSAGES", "ja_JP.UTF-8"}},
       {{"LANG", "C"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_CTYPE", "C.UTF-8"}}},
      {"a UTF-8 LANG", {{"LANG", "en_US.UTF-8"}}, {{"LANG", "en_US.UTF-8"}}},
      {"a Latin-1 LANG is the locale's own choice", {{"LANG", "en_US"}}, {{"LANG", "en_US"}}},
      {"C.UTF-8 already", {{"LC_ALL", "C.UTF-8"}}, {{"LC_ALL", "C.UTF-8"}}},
      {"a UTF-8 LC_CTYPE under LANG=C", {{"LANG", "C"}, {"LC_CTYPE", "en_US.UTF-8"}},
       {{"LANG", "C"}, {"LC_CTYPE", "en_US.UTF-8"}}},
      {"a UTF-8 LC_ALL over LC_CTYPE=C", {{"LC_ALL", "ja_JP.UTF-8"}, {"LC_CTYPE", "C"}},
       {{"LC_ALL", "ja_JP.UTF-8"}, {"LC_CTYPE", "C"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(applied(c.before), c.after) << c.what;
}

// LC_ALL=C would override any LC_CTYPE: it gives way to each category
// named on its own, all still C but the character type, whatever LANG and
// the single categories said before.
TEST(CharacterTypeTest, LcAllGivesEveryOtherCategoryItsValue) {
  const Environment after =
      applied({{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANGUAGE", "ja"}});
  EXPECT_EQ(after.count("LC_ALL"), 0u);
  EXPECT_EQ(after.at("LC_CTYPE"), "C.UTF-8");
  for (const char* category : {"LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_PAPER",
                               "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"})
    EXPECT_EQ(after.at(category), "C") << category;
  EXPECT_EQ(after.at("LANG"), "ja_JP.UTF-8");
  EXPECT_EQ(after.at("LANGUAGE"), "ja");
}

}  // namespace
}  // namespace app
