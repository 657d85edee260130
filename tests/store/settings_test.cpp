/*
 * Checks how the level and the best times with their names travel between a game state and the
 * settings file. Most tests either write the file's text by hand and read it into the state, or
 * save a state and look at the text or read it into a second, fresh state. The fixture supplies
 * the state and the store's paths, and the index into the name and time tables is the level number
 * used in the file's keys.
 */
#include "store/settings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels.h"
#include "temp_store.h"

namespace store {
namespace {

using RecordsAndLevel = testing::TempStore;

// Has a blank and characters outside ASCII, the two things an INI writer is most likely to escape
// or quote.
const std::string kTypedName = "山田 太郎";

// The entries of the file's one section, as "key=value" lines, in file order.
QStringList sectionLines(const QString& text) {
  // Skipping empty parts keeps the file's final newline from counting as an entry, which the size
  // check on the position entries relies on.
  QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
  lines.removeIf([](const QString& line) { return line.startsWith(u'['); });
  return lines;
}

TEST_F(RecordsAndLevel, FirstRunReadsTheEmptyTableAndLevelOneWithoutWriting) {
  // Values no default would give, so the checks below pass only if the read really overwrites
  // them.
  state.Level = 3;
  state.HiScore_Name.fill("x");
  state.HiScore_Data.fill(7);
  Settings(state).Setting_Read();
  EXPECT_EQ(state.Level, 1);
  for (const game::LevelInfo& level : game::kLevels) {
    if (level.hasRecord) {
      EXPECT_EQ(state.HiScore_Name[level.number], "名前無し") << level.number;
      EXPECT_EQ(state.HiScore_Data[level.number], 999) << level.number;
    } else {
      EXPECT_EQ(state.HiScore_Name[level.number], "x") << "level " << level.number << " has no record and is left alone";
    }
  }
  EXPECT_FALSE(QFileInfo::exists(storeFolder()));
}

TEST_F(RecordsAndLevel, SaveWritesExactlyTheSevenEntriesAsPlainText) {
  state.Level = 1;
  // Slots 0 and 1 have no entry in the file; slot 3, for example, becomes Score_3=57.
  state.HiScore_Data = {0, 0, 999, 57, 3};
  state.HiScore_Name = {"", "", "名前無し", kTypedName, "Bob"};
  Settings settings(state);
  settings.Setting_Save();
  EXPECT_FALSE(settings.writeFailed());
  EXPECT_EQ(settings.fileName(), storeFile());

  const QString text = fileText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("[TAVI%20Win32]\n"))) << text.toStdString();
  QStringList lines = sectionLines(text);
  // Sorted so that the test fixes which entries exist, not the order they are written in.
  lines.sort();
  EXPECT_EQ(lines, QStringList({"Level=1", "Name_2=名前無し", "Name_3=山田 太郎", "Name_4=Bob",
                                "Score_2=999", "Score_3=57", "Score_4=3"}))
      << text.toStdString();
}

TEST_F(RecordsAndLevel, SaveThenReadGivesBackEveryRecordAndTheLevel) {
  state.Level = 4;
  // 32767 is the largest signed 16-bit value and 0 the smallest time that counts as a record; the
  // names beside them include an empty and a very long one.
  state.HiScore_Data = {0, 0, 12, 32767, 0};
  state.HiScore_Name = {"", "", kTypedName, "", std::string(300, 'W')};
  Settings(state).Setting_Save();

  game::AppState again;
  Settings(again).Setting_Read();
  EXPECT_EQ(again.Level, 4);
  EXPECT_EQ(again.HiScore_Data, state.HiScore_Data);
  EXPECT_EQ(again.HiScore_Name, state.HiScore_Name);
}

// Whatever a player types comes back exactly, and a person opening the file
// sees the name itself, not an escape code.
TEST_F(RecordsAndLevel, NamesRoundTripExactlyAndReadableInTheFile) {
  // Each has something the INI format could take for its own syntax: outer blanks, a list comma, a
  // comment or key sign, quotes, an escape, or the @ that marks a stored QVariant.
  const std::vector<std::string> names = {
      "名前無し", "ｶﾀｶﾅ と ひらがな", "  blanks around  ", "a,b", "x;y=z", "\"quoted\"",
      "back\\slash", "@Variant(nope)", "#hash", "tab\there", "",
  };
  for (const std::string& name : names) {
    // The same slot is saved over each time, so the final empty name must also replace the one
    // before it.
    state.HiScore_Name[3] = name;
    Settings(state).Setting_Save();
    game::AppState again;
    Settings(again).Setting_Read();
    EXPECT_EQ(again.HiScore_Name[3], name) << name;
  }
  state.HiScore_Name[2] = "名前無し";
  state.HiScore_Name[3] = kTypedName;
  Settings(state).Setting_Save();
  EXPECT_TRUE(fileText().contains(QStringLiteral("Name_3=山田 太郎\n"))) << fileText().toStdString();
}

TEST_F(RecordsAndLevel, SaveLeavesThePositionEntriesAsTheyWere) {
  writeFileText("[TAVI%20Win32]\nMain_Left=1500\nAbout_Top=-30\nLevel=2\n");
  Settings(state).Setting_Save();
  const QStringList lines = sectionLines(fileText());
  EXPECT_TRUE(lines.contains("Main_Left=1500"));
  EXPECT_TRUE(lines.contains("About_Top=-30"));
  // Seven entries of the save plus the two positions; the old Level line is replaced, not
  // repeated.
  EXPECT_EQ(lines.size(), 9);
}

// Each damaged entry reads as its own default; every other entry of the
// file is used as it stands.
struct BadEntry {
  const char* line;
};

void PrintTo(const BadEntry& c, std::ostream* out) { *out << c.line; }

class HandEdited : public testing::TempStore, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(HandEdited, FallsBackAloneToItsDefault) {
  const QString bad = QString::fromUtf8(GetParam().line);
  const QString key = bad.section(u'=', 0, 0);
  QString text = "[TAVI%20Win32]\n";
  const QStringList good = {"Name_2=Ann", "Name_3=Ben", "Name_4=Cy", "Score_2=11",
                            "Score_3=22", "Score_4=33", "Level=3"};
  // Swaps the damaged line in for the good one with the same key, so the file still has seven
  // entries and only one is bad.
  for (const QString& line : good) text += (line.startsWith(key + u'=') ? bad : line) + u'\n';
  writeFileText(text);

  Settings(state).Setting_Read();
  game::AppState expected;
  expected.HiScore_Name = {"", "", "Ann", "Ben", "Cy"};
  expected.HiScore_Data = {0, 0, 11, 22, 33};
  expected.Level = 3;
  if (key == "Level") expected.Level = 1;
  // The digit after the six characters of "Score_" is the slot: "Score_3=57s" leaves 11 and 33 as
  // they are and expects 999 in slot 3.
  if (key.startsWith(u"Score_")) expected.HiScore_Data[key.mid(6).toInt()] = 999;
  EXPECT_EQ(state.Level, expected.Level);
  EXPECT_EQ(state.HiScore_Data, expected.HiScore_Data);
  EXPECT_EQ(state.HiScore_Name, expected.HiScore_Name);
}

// 32768 and -32769 lie one step outside the signed 16-bit range, and levels 0 and 5 one step
// outside 1 to 4. Others begin with or contain a usable number, such as "3 " with its blank, and
// must still be refused whole.
INSTANTIATE_TEST_SUITE_P(
    Entries, HandEdited,
    ::testing::Values(BadEntry{"Score_2=abc"}, BadEntry{"Score_2="}, BadEntry{"Score_3=32768"},
                      BadEntry{"Score_4=-32769"}, BadEntry{"Score_2=99999999999999999999"},
                      BadEntry{"Score_3=12.5"}, BadEntry{"Score_4=\" 57 \""}, BadEntry{"Score_2=+57"},
                      BadEntry{"Score_3=57s"}, BadEntry{"Score_4=1,000"}, BadEntry{"Score_2=0x10"},
                      BadEntry{"Score_3=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)"}, BadEntry{"Level=0"},
                      BadEntry{"Level=5"}, BadEntry{"Level=-1"}, BadEntry{"Level=65537"},
                      BadEntry{"Level=2.0"}, BadEntry{"Level=two"}, BadEntry{"Level="},
                      BadEntry{"Level=\"3 \""}),
    [](const auto& info) { return testing::caseName(info.param.line, info.index); });

TEST_F(RecordsAndLevel, LinesThatAreNotEntriesDoNotLoseTheOthers) {
  // The section is split in two around another one: Score_2 must come from its second part as 11,
  // not from [Other] as 5.
  writeFileText("[TAVI%20Win32]\nthis line is junk\nName_2=Ann\n[Other]\nScore_2=5\n"
                "[TAVI%20Win32]\nScore_2=11\nWho_Knows=1\nLevel=2\n");
  Settings(state).Setting_Read();
  EXPECT_EQ(state.HiScore_Name[2], "Ann");
  EXPECT_EQ(state.HiScore_Data[2], 11);
  EXPECT_EQ(state.Level, 2);
}

// No clear takes a negative time, so such a row could never be beaten: it
// reads as the empty record, name and time.
TEST_F(RecordsAndLevel, ANegativeTimeReadsAsTheEmptyRecord) {
  writeFileText("[TAVI%20Win32]\nName_2=Cheat\nScore_2=-5\nName_3=Ann\nScore_3=0\nName_4=Min\nScore_4=-32768\n");
  Settings(state).Setting_Read();
  EXPECT_EQ(state.HiScore_Name[2], game::kEmptyName);
  EXPECT_EQ(state.HiScore_Data[2], 999);
  EXPECT_EQ(state.HiScore_Name[3], "Ann") << "a time of 0 is a real record";
  EXPECT_EQ(state.HiScore_Data[3], 0);
  EXPECT_EQ(state.HiScore_Name[4], game::kEmptyName);
  EXPECT_EQ(state.HiScore_Data[4], 999);
}

TEST_F(RecordsAndLevel, AHandTypedListOfNamesIsKeptAsText) {
  // Unquoted, the comma would make QSettings read a list of two strings; the quoted form loses its
  // quotes but keeps the blank.
  writeFileText("[TAVI%20Win32]\nName_2=Smith,John\nName_3=\"Smith, John\"\n");
  Settings(state).Setting_Read();
  EXPECT_EQ(state.HiScore_Name[2], "Smith,John");
  EXPECT_EQ(state.HiScore_Name[3], "Smith, John");
}

}  // namespace
}  // namespace store
