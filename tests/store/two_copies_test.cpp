// Two copies of the game on one store: each save keeps what the other saved,
// one copy alone writes what it always wrote, and locks left by a copy that
// is gone are not waited for.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "game/app_state.h"
#include "game/levels.h"
#include "store/dead_lock.h"
#include "store/settings.h"
#include "temp_store.h"

namespace store {
namespace {

using TwoCopies = testing::TempStore;

// What a player does in a run, as the game and the record dialog leave it in memory.
void setRecord(game::AppState& state, int level, const std::string& name, std::int16_t seconds) {
  state.HiScore_Name[level] = name;
  state.HiScore_Data[level] = seconds;
  state.Setting_Changed = true;
}
void chooseLevel(game::AppState& state, std::int16_t level) {
  state.Level = level;
  state.Setting_Changed = true;
}
// Raises recordsCleared as well as emptying the rows, since the rows alone cannot show a clear: an
// emptied row reads back the same 999 as one that never had a record.
void clearTable(game::AppState& state) {
  for (const int k : game::recordLevels()) {
    state.HiScore_Name[k] = game::kEmptyName;
    state.HiScore_Data[k] = game::kEmptyScore;
  }
  state.recordsCleared = true;
  state.Setting_Changed = true;
}

// One running copy of the game: it reads the store at its start and saves at its exit.
struct Copy {
  // settings works on the state beside it, so state is declared first and exists when settings is
  // built. The read happens here, so a copy's view of the store dates from its construction.
  Copy() : settings(state) { settings.Setting_Read(); }
  void exit() { settings.Setting_Save(); }
  game::AppState state;
  Settings settings;
};

game::AppState storedTable() {
  game::AppState stored;
  Settings(stored).Setting_Read();
  return stored;
}

// Each copy still holds an old value of what the other changed: a has Level 1 in memory, and when
// it exits last the stored level must stay 3.
TEST_F(TwoCopies, ARecordInOneAndALevelInTheOtherBothSurviveInEitherOrder) {
  for (bool recordFirst : {true, false}) {
    // Written anew each turn, or the record and level left by the first order would still be there
    // to satisfy the second.
    writeFileText("[TAVI%20Win32]\nLevel=1\n");
    Copy a, b;
    setRecord(a.state, 2, "Aki", 41);
    chooseLevel(b.state, 3);
    if (recordFirst) a.exit(), b.exit();
    else b.exit(), a.exit();
    const game::AppState stored = storedTable();
    EXPECT_EQ(stored.HiScore_Name[2], "Aki") << recordFirst;
    EXPECT_EQ(stored.HiScore_Data[2], 41) << recordFirst;
    EXPECT_EQ(stored.Level, 3) << recordFirst;
  }
}

// The lower time wins a row in either order. In row 3 Ben's 60 must not replace Ann's 50 when he
// saves last; in row 4 Ann's copy still holds the 300 it read at its start, which must not return
// over Ben's 200.
TEST_F(TwoCopies, RecordsOfBothAreKeptAndTheBetterOneWinsARow) {
  for (bool fasterFirst : {true, false}) {
    writeFileText("[TAVI%20Win32]\nName_4=Old\nScore_4=300\n");
    Copy a, b;
    setRecord(a.state, 3, "Ann", 50);
    setRecord(b.state, 3, "Ben", 60);
    setRecord(b.state, 4, "Ben", 200);
    if (fasterFirst) a.exit(), b.exit();
    else b.exit(), a.exit();
    const game::AppState stored = storedTable();
    EXPECT_EQ(stored.HiScore_Name[3], "Ann") << fasterFirst;
    EXPECT_EQ(stored.HiScore_Data[3], 50) << fasterFirst;
    EXPECT_EQ(stored.HiScore_Name[4], "Ben") << fasterFirst;
    EXPECT_EQ(stored.HiScore_Data[4], 200) << fasterFirst;
    EXPECT_EQ(stored.HiScore_Data[2], 999) << fasterFirst;
  }
}

// b read the scores 20 and 30 before the clear and exits with them still in memory, so its save
// must tell these old rows from new records.
TEST_F(TwoCopies, AClearIsKeptThoughTheOtherCopyExitsLater) {
  writeFileText("[TAVI%20Win32]\nName_2=Old\nScore_2=20\nName_3=Old\nScore_3=30\n");
  Copy a, b;
  clearTable(a.state);
  chooseLevel(b.state, 2);
  a.exit();
  b.exit();
  const game::AppState stored = storedTable();
  for (const int k : game::recordLevels()) {
    EXPECT_EQ(stored.HiScore_Name[k], game::kEmptyName) << k;
    EXPECT_EQ(stored.HiScore_Data[k], 999) << k;
  }
  EXPECT_EQ(stored.Level, 2);
}

// Here a started on an empty store and never saw Ben's 30, but its clear must remove it all the
// same. The 90 is set after the clear and so is kept.
TEST_F(TwoCopies, AClearEmptiesTheTableOverARecordTheOtherCopySavedFirst) {
  Copy a, b;
  setRecord(b.state, 2, "Ben", 30);
  b.exit();
  clearTable(a.state);
  setRecord(a.state, 4, "Ann", 90);
  a.exit();
  const game::AppState stored = storedTable();
  EXPECT_EQ(stored.HiScore_Data[2], 999);
  EXPECT_EQ(stored.HiScore_Name[2], game::kEmptyName);
  EXPECT_EQ(stored.HiScore_Data[4], 90);
}

TEST_F(TwoCopies, PlacesSavedByTheOtherCopyStay) {
  Copy a, b;
  QWidget window;
  window.move(30, 40);
  // a has already read the store, so its save must keep entries it has never seen. b never exits,
  // so the place has to reach the file without Setting_Save.
  b.settings.Position_Save(window, "About_Left", "About_Top");
  setRecord(a.state, 2, "Aki", 41);
  a.exit();
  const QString text = fileText();
  EXPECT_TRUE(text.contains("About_Left=")) << text.toStdString();
  EXPECT_TRUE(text.contains("Name_2=Aki")) << text.toStdString();
}

// How a save wrote the store before copies kept each other's changes: all
// entries from memory (every record row's two and the level), through
// QSettings, over whatever was there.
void saveAllFromMemory(const QString& file, const game::AppState& state) {
  QSettings store(file, QSettings::IniFormat);
  store.beginGroup("TAVI Win32");
  for (const int k : game::recordLevels()) {
    store.setValue(QString("Name_%1").arg(k), QString::fromStdString(state.HiScore_Name[k]));
    store.setValue(QString("Score_%1").arg(k), QString::number(state.HiScore_Data[k]));
  }
  store.setValue("Level", QString::number(state.Level));
  store.endGroup();
  store.sync();
}

// The file as QSettings itself writes the same entries: sorted, normalised,
// junk lines dropped. Each call uses a new file, out of reach of the copy
// QSettings keeps of any file it read before.
QString asQSettingsWritesIt(const QString& text) {
  QTemporaryDir folder;
  QFile typed(folder.filePath("typed.ini"));
  EXPECT_TRUE(typed.open(QIODevice::WriteOnly));
  typed.write(text.toUtf8());
  typed.close();
  QSettings from(typed.fileName(), QSettings::IniFormat);
  {
    // to has a block of its own because its destructor writes the file, which must be done before
    // written.ini is read below.
    QSettings to(folder.filePath("written.ini"), QSettings::IniFormat);
    for (const QString& key : from.allKeys()) to.setValue(key, from.value(key));
  }
  QFile written(folder.filePath("written.ini"));
  EXPECT_TRUE(written.open(QIODevice::ReadOnly));
  return QString::fromUtf8(written.readAll());
}

struct AloneCase {
  const char* name;
  const char* file;  // the store before the run, or null for none
  std::function<void(game::AppState&)> run;
};

void PrintTo(const AloneCase& c, std::ostream* out) { *out << c.name; }

// TempStore is a Test already, so the parameter comes from WithParamInterface; TestWithParam would
// add a second Test base.
class OneCopyAlone : public testing::TempStore, public ::testing::WithParamInterface<AloneCase> {};

// On a file as the game (through QSettings) has always written it.
TEST_P(OneCopyAlone, WritesTheSameFileAsASaveOfEverythingInMemory) {
  const AloneCase& c = GetParam();
  if (c.file) writeFileText(asQSettingsWritesIt(QString::fromUtf8(c.file)));
  QTemporaryDir reference;
  const QString referenceFile = reference.filePath("TAVI.ini");
  // The reference starts as the same bytes the lone copy reads, so entries that neither save
  // touches, such as Keep=me, match too.
  if (c.file) {
    ASSERT_TRUE(QFile::copy(storeFile(), referenceFile));
  }

  Copy alone;
  c.run(alone.state);
  alone.exit();
  // Uses the state as it is after loading and the run, and writes every row. A damaged Score_2=abc
  // thus becomes the text of a number in the reference, and the lone save must replace it too,
  // even when the run only chose a level.
  saveAllFromMemory(referenceFile, alone.state);

  QFile expected(referenceFile);
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  EXPECT_EQ(fileText().toUtf8(), expected.readAll());
  EXPECT_EQ(QDir(storeFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"TAVI.ini"})
      << "no lock is left behind";
}

// The quotes keep the comma inside one name; without them QSettings reads a list, as with
// Name_3=a,b in the damaged file.
const char kFullFile[] =
    "[Other]\nKeep=me\n[TAVI%20Win32]\nMain_Left=1500\nAbout_Top=-30\nName_2=Ann\nScore_2=20\n"
    "Name_3=\"Smith, John\"\nScore_3=30\nName_4=Cy\nScore_4=40\nLevel=2\n";
const char kDamagedFile[] = "[TAVI%20Win32]\njunk line\nScore_2=abc\nName_3=a,b\nScore_4=12.5\nLevel=9\nExtra=1\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, OneCopyAlone,
    ::testing::Values(
        AloneCase{"FirstRunLevel", nullptr, [](game::AppState& s) { chooseLevel(s, 3); }},
        AloneCase{"FirstRunRecord", nullptr, [](game::AppState& s) { setRecord(s, 2, "山田 太郎", 41); }},
        AloneCase{"SameLevelAgain", kFullFile, [](game::AppState& s) { chooseLevel(s, 2); }},
        AloneCase{"RecordOverOld", kFullFile, [](game::AppState& s) { setRecord(s, 3, "Bob", 12); }},
        AloneCase{"Clear", kFullFile, [](game::AppState& s) { clearTable(s); }},
        AloneCase{"ClearThenRecord", kFullFile,
                  [](game::AppState& s) {
                    // The 400 set next is worse than the 40 in the file, yet it has to be stored,
                    // because after a clear the old row no longer counts.
                    clearTable(s);
                    setRecord(s, 4, "Dee", 400);
                  }},
        AloneCase{"DamagedEntries", kDamagedFile, [](game::AppState& s) { chooseLevel(s, 4); }},
        AloneCase{"DamagedEntriesRecord", kDamagedFile, [](game::AppState& s) { setRecord(s, 2, "Eve", 7); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Lock files as a kill at the wrong moment leaves them.
struct DeadLock {
  const char* name;
  // A function and not ready bytes, so the text is made while the test runs and not while the
  // cases are registered.
  std::function<QByteArray()> text;
};

QByteArray deadProcessLock() {
  QProcess gone;
  gone.start("true", {});
  EXPECT_TRUE(gone.waitForFinished());
  return QByteArray::number(gone.processId()) + "\ntrue\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

void PrintTo(const DeadLock& c, std::ostream* out) { *out << c.name; }

class LeftLock : public testing::TempStore, public ::testing::WithParamInterface<DeadLock> {};

// The lock is met twice: by removeDeadLock alone, then by a whole save, which has to get past it
// unaided.
TEST_P(LeftLock, IsRemovedAndTheSaveGoesThrough) {
  QDir().mkpath(storeFolder());
  auto leaveLock = [&](const QString& lockName) {
    QFile lock(lockName);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(GetParam().text());
  };
  leaveLock(storeFile() + ".lock");
  removeDeadLock(storeFile() + ".lock", std::chrono::seconds(3));
  EXPECT_FALSE(QFileInfo::exists(storeFile() + ".lock"));

  const QString lockName = storeFile() + ".lock";
  leaveLock(lockName);
  Copy copy;
  setRecord(copy.state, 2, "Aki", 41);
  copy.exit();
  EXPECT_FALSE(copy.settings.writeFailed());
  EXPECT_FALSE(QFileInfo::exists(lockName));
  EXPECT_EQ(storedTable().HiScore_Name[2], "Aki");
}

// For kill() a number of 0 means the caller's own process group, so a check of that kind would
// find it alive; hence its separate case.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LeftLock,
    ::testing::Values(DeadLock{"Empty", [] { return QByteArray(); }},
                      DeadLock{"Garbled", [] { return QByteArray("\x7f\x01garbage\n\n"); }},
                      DeadLock{"NotANumber", [] { return QByteArray("tavi\ntavi\nhost\n"); }},
                      DeadLock{"ProcessGroup", [] { return QByteArray("0\ntavi\n\n"); }},
                      DeadLock{"ProcessGone", deadProcessLock},
                      DeadLock{"ThisProcessBeforeARestart",
                               [] {
                                 // This number belongs to a running process and the host name
                                 // matches, so a check for a living process alone would keep the
                                 // lock. It must still go, as this process does not hold it.
                                 return QByteArray::number(QCoreApplication::applicationPid()) + "\ntavi\n" +
                                        QSysInfo::machineHostName().toUtf8() + "\n";
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoCopies, TheLockOfALiveCopyIsLeftAlone) {
  QDir().mkpath(storeFolder());
  QLockFile live(storeFile() + ".lock");
  ASSERT_TRUE(live.tryLock());
  // The lock names this same process, like the restart case above, but here a live QLockFile holds
  // it, so the number alone must not decide.
  removeDeadLock(storeFile() + ".lock", std::chrono::seconds(3));
  EXPECT_TRUE(QFileInfo::exists(storeFile() + ".lock"));

  // Another machine's copy cannot be asked whether it still runs.
  QFile remote(storeFile() + ".other.lock");
  ASSERT_TRUE(remote.open(QIODevice::WriteOnly));
  remote.write("1\ntavi\nsome-other-machine-" + QSysInfo::machineHostName().toUtf8() + "\n");
  remote.close();
  removeDeadLock(remote.fileName(), std::chrono::seconds(3));
  EXPECT_TRUE(QFileInfo::exists(remote.fileName()));
}

TEST_F(TwoCopies, ASaveWaitsForALiveCopyHoldingTheLock) {
  // a reads before there is a file, so a Level of 4 at the end can come only from what the holder
  // writes.
  Copy a;
  setRecord(a.state, 2, "Aki", 41);
  QDir().mkpath(storeFolder());
  QLockFile held(storeFile() + ".lock");
  ASSERT_TRUE(held.tryLock());
  std::atomic<bool> saved = false;
  // The save needs a thread of its own: the main thread holds the lock and has to go on in order
  // to release it.
  std::thread exiting([&] {
    a.exit();
    saved = true;
  });
  QThread::msleep(300);
  // An ASSERT here would return with the thread still joinable, and its destructor would end the
  // program.
  EXPECT_FALSE(saved) << "the save did not wait for the lock";
  // The holder saves meanwhile, and is not undone by the waiting save.
  writeFileText("[TAVI%20Win32]\nLevel=4\n");
  // Released only once the holder's file is complete, so the waiting save finds Level=4 there to
  // keep.
  held.unlock();
  exiting.join();
  EXPECT_TRUE(saved);
  const game::AppState stored = storedTable();
  EXPECT_EQ(stored.HiScore_Name[2], "Aki");
  EXPECT_EQ(stored.Level, 4);
}

}  // namespace
}  // namespace store
