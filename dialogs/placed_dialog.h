// A dialog that keeps its place in the store: read when it is loaded, the
// first time it is shown after being made or unloaded; saved when it is unloaded.
#pragma once

#include <QDialog>

#include "store/settings.h"

namespace dialogs {

class PlacedDialog : public QDialog {
  Q_OBJECT

 public:
  PlacedDialog(store::Settings& settings, const char* leftKey, const char* topKey, QWidget* owner);

  bool isLoaded() const { return loaded; }
  // Saves the dialog's place and forgets it, as its close box does; the main
  // window calls it at exit. Nothing is saved when not loaded.
  void Unload();

 protected:
  // The dialog's place from the store, before a showing that finds it unloaded.
  void loadPlace();
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

  store::Settings& settings;

 private:
  const char* leftKey;
  const char* topKey;
  bool loaded = false;
};

}  // namespace dialogs
