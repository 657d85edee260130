// The main window's dialogs, its help, and the end of the program: the
// closing that saves and UnInstall that leaves nothing.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>

#include "dialogs/about_form.h"
#include "dialogs/help.h"
#include "dialogs/hiscore_form.h"
#include "ui/announcer.h"
#include "ui/main_form.h"

namespace ui {

// The game has set Entry_Level to the level of the new record.
void MAIN_FORM::HiScore_Open() {
  // The record dialog tells the clear that led to it with its own words: a
  // screen reader drops an utterance still waiting when a window opens after
  // a burst of changes, as the clear's are.
  QString clear;
  if (state.Entry_Level != 0 && Announcer::listening()) {
    clear = clearWords();
    clearTold = true;
  }
  if (!hiScoreForm) {
    hiScoreForm = new dialogs::HISCORE_FORM(state, settings, this);
    connect(hiScoreForm, &dialogs::HISCORE_FORM::recordsCleared, this, [this] { tellRecordsCleared(); });
  }
  const int entry = state.Entry_Level;
  hiScoreForm->Show_Modal(theGame.Game_Time, clear);
  takeBackTheKeys();
  if (entry != 0 && game::hasRecord(entry)) tellRecord(entry, theGame.Game_Time);
}

void MAIN_FORM::hiScoreCommand() {
  state.Entry_Level = 0;
  HiScore_Open();
}

void MAIN_FORM::aboutCommand() {
  if (!aboutForm) aboutForm = new dialogs::ABOUT_FORM(settings, this);
  aboutForm->Show_Modal();
  takeBackTheKeys();
}

// Without a window manager nobody hands the keys back when a dialog closes;
// the board, which plays from the keyboard, needs them.
void MAIN_FORM::takeBackTheKeys() {
  if (isVisible()) activateWindow();
}

void MAIN_FORM::helpCommand() { dialogs::helpContents(this, dialogs::kHelpFile); }

void MAIN_FORM::unInstallCommand() {
  settings.Setting_Delete();
  // The program ends here: no closing step may run after this, or the
  // window's place would bring the store back.
  unloaded = true;
  if (programEnd) {
    programEnd();
  } else {
    QCoreApplication::exit(0);
  }
}

void MAIN_FORM::closeEvent(QCloseEvent* event) {
  Form_Unload();
  // No window may outlive the main one, or the program would not end: the
  // help window and its notes go with it.
  for (QWidget* owned : findChildren<QWidget*>()) {
    if (owned->isWindow() && owned->isVisible()) owned->close();
  }
  event->accept();  // never refused, whoever asks
}

void MAIN_FORM::closeFromOutside() {
  closedFromOutside = true;
  // The window is already closing and waits on the box that tells the lost
  // save: nobody may be there to answer it, so the loss goes to standard
  // error and the box away, and the close goes on to the end.
  if (lostSaveBox) {
    tellLostSaveOnStandardError();
    lostSaveBox->done(QMessageBox::Ok);
    return;
  }
  close();
}

void MAIN_FORM::tellLostSaveOnStandardError() const {
  std::fprintf(stderr, "tavi: %s\n", lostSaveText().toLocal8Bit().constData());
}

QString MAIN_FORM::lostSaveText() const {
  return tr("TAVI could not save its settings to %1: %2. The records and window places of this run are lost.")
      .arg(settings.fileName(), settings.failureReason());
}

void MAIN_FORM::Form_Unload() {
  if (unloaded) return;
  unloaded = true;
  Time.stop();
  settings.Position_Save(*this, "Main_Left", "Main_Top");
  // A record waiting for its name when a signal or the session ends the
  // program is kept, not dropped: the player never chose to leave it.
  if (hiScoreForm) hiScoreForm->endWithProgram();
  if (aboutForm) aboutForm->Unload();
  if (state.Setting_Changed) settings.Setting_Save();
  if (settings.writeFailed()) {
    // Said once, at the end, and the program still ends as asked.
    if (closedFromOutside) {
      tellLostSaveOnStandardError();
    } else {
      QMessageBox box(QMessageBox::Warning, tr("TAVI"), lostSaveText(), QMessageBox::Ok, this);
      lostSaveBox = &box;
      box.exec();
      lostSaveBox = nullptr;
    }
  }
}

}  // namespace ui
