// A file of the store other than the settings, as any part of the program
// would keep one: the same folder, lock, compare and replace, and its
// failure told in the same words.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "store/store_document.h"
#include "temp_store.h"

namespace store {
namespace {

using SecondFile = testing::TempStore;

using testing::inodeOf;
TEST_F(SecondFile, IsKeptBesideTheSettingsAndChangedOnlyWhenItsBytesChange) {
  StoreDocument statistics("statistics.txt");
  EXPECT_EQ(statistics.path(), storeFolder() + "/statistics.txt");
  int edits = 0;
  auto addOne = [&](QByteArrayView file) {
    ++edits;
    return QByteArray::number(file.toByteArray().toInt() + 1);
  };
  statistics.update(addOne);
  statistics.update(addOne);
  EXPECT_EQ(statistics.read(), "2");
  const ino_t saved = inodeOf(statistics.path());
  statistics.update([](QByteArrayView file) { return file.toByteArray(); });
  EXPECT_EQ(inodeOf(statistics.path()), saved) << "a save that changes nothing was written";
  EXPECT_FALSE(statistics.failed());
  EXPECT_EQ(QDir(storeFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"statistics.txt"});
}

// Another copy can make the same change between the first read and the
// lock: the fresh read under the lock then already holds it, nothing is
// written, and the lock is let go all the same, or every later save of
// every copy would wait for it.
TEST_F(SecondFile, LetsTheLockGoWhenAnotherCopyAlreadyMadeTheChange) {
  StoreDocument statistics("statistics.txt");
  statistics.update([](QByteArrayView) { return QByteArray("1"); });
  bool otherCopySaved = false;
  statistics.update([&](QByteArrayView file) {
    if (!otherCopySaved) {
      otherCopySaved = true;
      StoreDocument("statistics.txt").update([](QByteArrayView) { return QByteArray("2"); });
    }
    return file == "1" || file == "2" ? QByteArray("2") : QByteArray("unexpected");
  });
  ASSERT_TRUE(otherCopySaved);
  EXPECT_FALSE(statistics.failed());
  EXPECT_FALSE(QFileInfo::exists(statistics.path() + ".lock")) << "the lock is still held";
  StoreDocument later("statistics.txt");
  later.update([](QByteArrayView) { return QByteArray("3"); });
  EXPECT_FALSE(later.failed()) << later.failureReason().toStdString();
  EXPECT_EQ(later.read(), "3");
}

TEST_F(SecondFile, TellsAFailedSaveWithItsReason) {
  QDir().mkpath(storeFolder() + "/statistics.txt");  // a folder where the file should be
  StoreDocument statistics("statistics.txt");
  statistics.update([](QByteArrayView) { return QByteArray("1"); });
  ASSERT_TRUE(statistics.failed());
  EXPECT_EQ(statistics.failureReason(), storeFolder() + "/statistics.txt is not a regular file");
  statistics.update([](QByteArrayView) { return QByteArray("2"); });
  EXPECT_EQ(statistics.failureReason(), storeFolder() + "/statistics.txt is not a regular file")
      << "the first failure is the one told";
}

TEST_F(SecondFile, WritesNothingOnceTheStoreIsRemoved) {
  StoreDocument statistics("statistics.txt");
  statistics.update([](QByteArrayView) { return QByteArray("1"); });
  QFile::remove(statistics.path());
  statistics.removeStore();
  statistics.update([](QByteArrayView) { return QByteArray("2"); });
  EXPECT_FALSE(QFileInfo::exists(storeFolder()));
  EXPECT_FALSE(statistics.failed());
}

// UnInstall takes every file of the store, whichever document of it is told
// to: no other document of the store brings its file back in the same run.
TEST_F(SecondFile, NoDocumentOfTheStoreWritesOnceAnyOneRemovedIt) {
  StoreDocument settings("TAVI.ini"), another("TAVI.ini");
  settings.update([](QByteArrayView) { return QByteArray("[TAVI%20Win32]\nLevel=2\n"); });
  another.update([](QByteArrayView) { return QByteArray("[TAVI%20Win32]\nLevel=3\n"); });
  settings.removeStore();
  EXPECT_FALSE(QFileInfo::exists(storeFolder()));
  another.update([](QByteArrayView) { return QByteArray("[TAVI%20Win32]\nLevel=4\n"); });
  EXPECT_FALSE(QFileInfo::exists(storeFolder())) << "a document wrote its file back after UnInstall";
  EXPECT_FALSE(another.failed());
}

}  // namespace
}  // namespace store
