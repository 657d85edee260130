// The store's INI text against QSettings itself: a value is written as
// QSettings writes it and read as QSettings reads it, and a file QSettings
// wrote comes out of an edit as QSettings would write it.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store/ini_text.h"
#include "temp_store.h"

namespace store {
namespace {

const QString kSection = QStringLiteral("TAVI Win32");

// Each QSettings file gets a new name, out of reach of the copy QSettings
// keeps of a file it read before.
class ThroughQSettings {
 public:
  QString newFile(const QByteArray& text = {}) {
    const QString name = folder.filePath(QString::number(++files) + ".ini");
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return name;
  }
  static QByteArray bytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The file after QSettings sets the entries in it.
  QByteArray written(const QByteArray& start, const Entries& entries) {
    const QString name = newFile(start);
    {
      QSettings settings(name, QSettings::IniFormat);
      for (const auto& [key, value] : entries) settings.setValue(kSection + u'/' + key, value);
    }
    return bytes(name);
  }
  // A value as the game read it through QSettings: text, a list joined with
  // commas, or nothing for a value that is not text.
  std::optional<QString> read(const QByteArray& line) {
    QSettings settings(newFile("[TAVI%20Win32]\n" + line + "\n"), QSettings::IniFormat);
    const QVariant value = settings.value(kSection + "/Key");
    if (!value.isValid()) return std::nullopt;
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
    if (value.typeId() == QMetaType::QVariantList || !value.canConvert<QString>()) return std::nullopt;
    return value.toString();
  }

 private:
  QTemporaryDir folder;
  int files = 0;
};

const std::vector<std::string> kNames = {
    "plain", "名前無し", "山田 太郎", "ｶﾀｶﾅ と ひらがな", "  blanks around  ", " lead", "trail ", "a,b", "x;y=z", "a=b",
    "\"quoted\"", "back\\slash", "@Variant(nope)", "@@twice", "@", "#hash", "tab\there", "", "new\nline\r\n",
    "\x01" "bead",  // an escape followed by what reads as hex digits
    "\x7f", "😀 と é", "[section]", "semi;", ",", "\"",
};

TEST(IniText, AValueIsWrittenAsQSettingsWritesItAndReadsBackTheSame) {
  ThroughQSettings qsettings;
  for (const std::string& name : kNames) {
    const QString text = QString::fromStdString(name);
    const QByteArray file = qsettings.written({}, {{"Key", text}});
    const QByteArray expected = file.sliced(file.indexOf("Key=") + 4).chopped(1);
    EXPECT_EQ(iniValue(text), expected) << testing::caseName(name, 0);
    EXPECT_EQ(iniText(iniValue(text)), text) << testing::caseName(name, 0);
  }
}

// Hand-typed values, read as the game read them before.
TEST(IniText, AHandTypedValueReadsAsQSettingsReadsIt) {
  const std::vector<QByteArray> lines = {
      "Key=Smith,John", "Key=\"Smith, John\"", "Key=  spaced  ", "Key=\"a\" , \"b\"", "Key=\\x41\\102",
      "Key=@ByteArray(xyz)", "Key=@Invalid()", "Key=@@at", "Key=a;comment", "Key=\"a;b\"", "Key = 57 ",
      "Key=\"3 \"", "Key=\\q\\n", "Key=@Rect(1 2 3 4)", "Key=@Size(1 2)", "Key=@x, y", "Key=@@a, b", "Key=",
"Key=名前 無し", "Key=tab\\tx", "Key=a,,b",
      // Escapes longer than a code unit: what the last digits make of it.
      "Key=\\x123456789", "Key=\\xffffffffffffffff41", "Key=\\x0000000000000041z", "Key=\\1234567012345",
      "Key=\\77777777777777777777777", "Key=\\0000000000101", "Key=a\\x10000b",
  };
  ThroughQSettings qsettings;
  for (const QByteArray& line : lines) {
    const auto entries = iniEntries("[TAVI%20Win32]\n" + line + "\n", kSection, {"Key"});
    ASSERT_EQ(entries.size(), 1u) << line.constData();
    EXPECT_EQ(iniText(entries.front().second), qsettings.read(line)) << line.constData();
  }
}

struct EditCase {
  const char* name;
  Entries start;  // what the file holds, as QSettings wrote it; empty for no file
  std::vector<QByteArray> otherSections;  // whole sections QSettings wrote beside it
  Entries set;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class FileAsQSettingsWroteIt : public ::testing::TestWithParam<EditCase> {};

TEST_P(FileAsQSettingsWroteIt, ComesOutOfAnEditAsQSettingsWouldWriteIt) {
  const EditCase& c = GetParam();
  ThroughQSettings qsettings;
  QByteArray others;
  for (const QByteArray& section : c.otherSections) others += (others.isEmpty() ? "" : "\n") + section;
  QByteArray start;
  {
    const QString name = qsettings.newFile(others);
    {
      QSettings settings(name, QSettings::IniFormat);
      for (const auto& [key, value] : c.start) settings.setValue(kSection + u'/' + key, value);
    }
    start = ThroughQSettings::bytes(name);
  }
  EXPECT_EQ(withIniEntries(start, kSection, c.set), qsettings.written(start, c.set)) << start.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FileAsQSettingsWroteIt,
    ::testing::Values(
        EditCase{"NoFile", {}, {}, {{"Name_2", "Ann"}, {"Score_2", "12"}, {"Level", "3"}}},
        EditCase{"PlaceIntoRecords", {{"Level", "2"}, {"Name_2", "A"}, {"Score_2", "7"}}, {},
                 {{"Main_Left", "1500"}, {"Main_Top", "-30"}}},
        EditCase{"KeysFirstMiddleAndLast", {{"Level", "2"}, {"Score_3", "7"}}, {},
                 {{"About_Left", "1"}, {"Name_2", "B"}, {"Score_4", "9"}, {"Level", "4"}}},
        EditCase{"ReplaceOnly", {{"Level", "2"}, {"Name_2", "A"}}, {}, {{"Name_2", "Smith, John"}, {"Level", "1"}}},
        EditCase{"SectionBeforeOurs", {}, {"[Other]\nKeep=me\n"}, {{"Level", "2"}}},
        EditCase{"SectionAfterOurs", {}, {"[Zeta]\nKeep=me\n"}, {{"Level", "2"}, {"Name_3", "x"}}},
        EditCase{"OursBetweenTwo", {{"Main_Left", "0"}}, {"[General]\nk=v\n", "[Other]\na=1\n", "[Zeta]\nz=2\n"},
                 {{"Level", "2"}, {"Score_2", "10"}}},
        EditCase{"NewSectionBetweenTwo", {}, {"[Alpha]\na=1\n", "[Zeta]\nz=2\n"}, {{"Level", "2"}}},
        EditCase{"NothingNew", {{"Level", "2"}, {"Name_2", "山田 太郎"}}, {"[Other]\nKeep=me\n"},
                 {{"Level", "2"}, {"Name_2", "山田 太郎"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines a person typed that are no entries of the game are kept as they stand.
TEST(IniText, AHandEditedFileKeepsEveryOtherLine) {
  const QByteArray typed = "; my settings\n[TAVI%20Win32]\njunk line\n  Name_2 = Ann  \nLevel=2\n\n[Other]\nX=1";
  const QByteArray edited = withIniEntries(typed, kSection, {{"Name_2", "Bea"}, {"Score_2", "5"}});
  EXPECT_EQ(edited, "; my settings\n[TAVI%20Win32]\njunk line\nName_2=Bea\nLevel=2\nScore_2=5\n\n[Other]\nX=1");
}

// Earlier versions read a key from its last line, sections given twice included.
TEST(IniText, AKeyGivenTwiceIsReadFromItsLastLineAndRewrittenInBoth) {
  const QByteArray typed = "[TAVI%20Win32]\nLevel=2\n[Other]\nLevel=9\n[TAVI%20Win32]\nLevel=3\n";
  const auto entries = iniEntries(typed, kSection, {"Level"});
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.front().second, "3");
  EXPECT_EQ(withIniEntries(typed, kSection, {{"Level", "4"}}),
            "[TAVI%20Win32]\nLevel=4\n[Other]\nLevel=9\n[TAVI%20Win32]\nLevel=4\n");
}

// An editor may start the file with a byte-order mark or end its lines
// with CR alone; QSettings reads both, so the game keeps every record and
// place of such a file, and an edit goes into the section that is there.
TEST(IniText, AByteOrderMarkAndEveryKindOfLineEndReadAsQSettingsReadsThem) {
  const struct {
    const char* name;
    QByteArray start, end;  // before the first line, after each line
  } cases[] = {{"ByteOrderMark", "\xef\xbb\xbf", "\n"},
               {"CarriageReturnsAlone", "", "\r"},
               {"ByteOrderMarkAndCarriageReturns", "\xef\xbb\xbf", "\r"},
               {"CarriageReturnsAndNewLines", "", "\r\n"}};
  const std::vector<QByteArray> lines = {"; kept", "[TAVI%20Win32]", "Level=2", "Name_2=Old2", "Score_2=50",
                                         "[Zeta]", "Name_2=Other"};
  ThroughQSettings qsettings;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray typed = c.start;
    for (const QByteArray& line : lines) typed += line + c.end;
    const std::vector<QString> keys = {"Level", "Name_2", "Score_2"};
    const auto entries = iniEntries(typed, kSection, keys);
    ASSERT_EQ(entries.size(), keys.size());
    {
      QSettings settings(qsettings.newFile(typed), QSettings::IniFormat);
      for (const auto& [key, raw] : entries)
        EXPECT_EQ(iniText(raw), settings.value(kSection + u'/' + key).toString()) << key.toStdString();
    }

    const QByteArray edited = withIniEntries(typed, kSection, {{"Level", "3"}, {"Main_Left", "1500"}});
    EXPECT_EQ(edited.count("[TAVI%20Win32]"), 1) << edited.constData();
    EXPECT_TRUE(edited.startsWith(c.start + "; kept" + c.end)) << "the mark and the line ends are kept";
    EXPECT_EQ(edited.count(c.end), typed.count(c.end) + 1) << "an added line ends as the others do";
    QSettings settings(qsettings.newFile(edited), QSettings::IniFormat);
    EXPECT_EQ(settings.value(kSection + "/Level").toString(), "3");
    EXPECT_EQ(settings.value(kSection + "/Main_Left").toString(), "1500");
    EXPECT_EQ(settings.value(kSection + "/Name_2").toString(), "Old2");
    EXPECT_EQ(settings.value(kSection + "/Score_2").toString(), "50");
    EXPECT_EQ(settings.value("Zeta/Name_2").toString(), "Other");
    EXPECT_EQ(settings.childGroups(), QStringList({kSection, "Zeta"}));
  }
}

// A file an editor gave more than one mark: the read skips as many as an
// edit keeps in front, so it sees the records an edit rewrites, and an edit
// changes only the line it sets, never adds a section of defaults.
TEST(IniText, EveryLeadingByteOrderMarkIsSkippedAsAnEditKeepsThem) {
  const QByteArray section = "[TAVI%20Win32]\nLevel=2\nName_2=Old2\nScore_2=50\n";
  for (int marks = 1; marks <= 3; ++marks) {
    SCOPED_TRACE(marks);
    QByteArray typed;
    for (int k = 0; k < marks; ++k) typed += "\xef\xbb\xbf";
    const QByteArray start = typed;
    typed += section;
    const auto entries = iniEntries(typed, kSection, {"Level", "Name_2", "Score_2"});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(iniText(entries[1].second), "Old2");
    EXPECT_EQ(withIniEntries(typed, kSection, {{"Level", "3"}}),
              start + "[TAVI%20Win32]\nLevel=3\nName_2=Old2\nScore_2=50\n");
  }
}

}  // namespace
}  // namespace store
