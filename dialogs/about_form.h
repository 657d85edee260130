// The About box: title, version and credit beside the program icon. Created
// by the main window on first use and kept; "loaded" follows its place in the store.
#pragma once

#include <QDialog>

#include "store/settings.h"

class QLabel;
class QPushButton;

namespace dialogs {

class ABOUT_FORM : public QDialog {
  Q_OBJECT

 public:
  ABOUT_FORM(store::Settings& settings, QWidget* owner);

  void Show_Modal();  // returns when the box is hidden by OK or closed
  bool isLoaded() const { return loaded; }
  // Saves the box's place and forgets it, as the close box does; the main
  // window calls it at exit. Nothing happens when not loaded.
  void Unload();

  QLabel& Label1() { return *title; }
  QLabel& Label2() { return *credit; }
  QLabel& Label3() { return *version; }
  QWidget& IMG() { return *icon; }
  QPushButton& Command1() { return *okButton; }

  void reject() override;  // Escape chooses OK, the cancel button

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();

  store::Settings& settings;
  QLabel* title = nullptr;
  QLabel* version = nullptr;
  QLabel* credit = nullptr;
  QWidget* icon = nullptr;
  QPushButton* okButton = nullptr;
  bool loaded = false;
};

}  // namespace dialogs
