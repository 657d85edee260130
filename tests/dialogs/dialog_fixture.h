// A store of its own in a temporary config folder, the shared state and an
// owner window for each dialog test, and a way to drive a modal showing.
#pragma once

#include <QPoint>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "game/app_state.h"
#include "store/settings.h"

// Runs `inside` once the modal showing that `open` starts is up; `inside`
// ends it as the player would. A dialog it leaves open fails the test and is
// shut then, so the test can neither hang nor pass on a close it did not make.
template <typename Dialog>
void whileShown(Dialog& dialog, std::function<void()> inside, std::function<void()> open) {
  bool ran = false;
  QTimer::singleShot(0, &dialog, [&] {
    ran = true;
    inside();
    if (dialog.isVisible()) {
      ADD_FAILURE() << "the dialog was still open when the checks ended";
      dialog.done(0);
    }
  });
  // Only for a showing that never gets to run `inside`: a bound a busy
  // machine does not reach, and a failure when it is reached.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
    ADD_FAILURE() << "the dialog's showing did not get to its checks; closed by the guard";
    dialog.done(0);
  });
  guard.start(60000);
  open();
  EXPECT_TRUE(ran) << "the dialog's showing ended before it was driven";
}

class DialogTest : public testing::Test {
 protected:
  DialogTest() {
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    settings = std::make_unique<store::Settings>(state);
  }

  // Writes a place for a window into the store, as a window at `place` would.
  void storePlace(QPoint place, const char* leftKey, const char* topKey) {
    QWidget standIn;
    standIn.move(place);
    settings->Position_Save(standIn, leftKey, topKey);
  }

  // The place the store holds for a window under the two keys.
  QPoint storedPlace(const char* leftKey, const char* topKey) {
    QWidget reader;
    settings->Position_Read(reader, leftKey, topKey);
    return reader.pos();
  }

  QTemporaryDir config;
  game::AppState state;
  std::unique_ptr<store::Settings> settings;
  QWidget owner;
};
