// The About box: title, version and credit beside the program icon. Created
// by the main window on first use and kept; "loaded" follows its place in the store.
#pragma once

#include "dialogs/placed_dialog.h"

class QLabel;
class QPushButton;

namespace dialogs {

class ABOUT_FORM : public PlacedDialog {
  Q_OBJECT

 public:
  ABOUT_FORM(store::Settings& settings, QWidget* owner);

  void Show_Modal();  // returns when the box is hidden by OK or closed

  QLabel& Label1() { return *title; }
  QLabel& Label2() { return *credit; }
  QLabel& Label3() { return *version; }
  QWidget& IMG() { return *icon; }
  QPushButton& Command1() { return *okButton; }
  QString reading() const;  // what a screen reader reads of the box as it opens

  void reject() override;  // Escape chooses OK, the cancel button

 private:
  void Form_Load();

  QLabel* title = nullptr;
  QLabel* version = nullptr;
  QLabel* credit = nullptr;
  QWidget* icon = nullptr;
  QPushButton* okButton = nullptr;
  QLabel* readingLabel = nullptr;
};

}  // namespace dialogs
