// A main window built as the program builds it, over a settings store of its
// own in a temporary config folder, with helpers to find its controls.
#pragma once

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/app_state.h"
#include "store/settings.h"
#include "ui/main_form.h"

namespace ui::testing {

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  }

  // Entries written to the store before the program starts.
  void store(const QString& key, const QString& value) {
    QSettings file(config.path() + "/TAVI/TAVI.ini", QSettings::IniFormat);
    file.setValue("TAVI Win32/" + key, value);
  }

  // Start-up as main does it: the game's first clock stop loads the window.
  void start() {
    settings = std::make_unique<store::Settings>(state);
    form = std::make_unique<MAIN_FORM>(state, *settings);
    form->game().Game_Init();
    form->Form_Load();
  }

  Surface& surface() { return form->surface(); }
  const Control& control(const char* name, int index = 0) { return surface().control(name, index); }
  bool visible(const char* name, int index = 0) { return control(name, index).visible; }
  QPoint centre(const char* name, int index = 0) {
    return surface().pixelRect(surface().find(name, index)).center();
  }

  // The one image of cell i that is shown, or "" when there is not exactly one.
  std::string shownCellImage(int i) {
    std::string shown;
    int count = 0;
    for (const char* name : {"IMG_B_ON", "IMG_B_OFF", "IMG_R_ON", "IMG_R_OFF"}) {
      if (visible(name, i)) {
        shown = name;
        ++count;
      }
    }
    return count == 1 ? shown : "";
  }

  void press(Qt::MouseButton button, QPoint at) { QTest::mousePress(&surface(), button, {}, at); }
  void release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(&surface(), button, {}, at); }
  void click(Qt::MouseButton button, QPoint at) {
    press(button, at);
    release(button, at);
  }

  QTemporaryDir config;
  game::AppState state;
  std::unique_ptr<store::Settings> settings;
  std::unique_ptr<MAIN_FORM> form;
};

}  // namespace ui::testing
