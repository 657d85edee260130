// The per-user settings store: where the three windows were, the records and
// the level. The only code in the program that touches QSettings.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "game/app_state.h"

class QWidget;

namespace store {

class Settings {
 public:
  explicit Settings(game::AppState& state);

  void Setting_Read();   // Level and the records from the store
  void Setting_Save();   // all seven record and level entries
  // The window's outer left and top edges, in twips, from and to the two keys.
  void Position_Read(QWidget& window, const char* leftKey, const char* topKey);
  void Position_Save(const QWidget& window, const char* leftKey, const char* topKey);
  void Setting_Delete();  // every trace of the store; failures are ignored

  QString fileName() const;
  bool writeFailed() const;  // some write of this run could not be saved

 private:
  using Entries = std::vector<std::pair<QString, QString>>;
  QString read(const QString& key, const QString& fallback) const;
  void write(const Entries& entries);

  game::AppState& state;
  QString path;          // the store's file, fixed when the store is made
  bool failed = false;   // a write of this run was not saved
  bool deleted = false;  // UnInstall ran: nothing may bring the file back
};

}  // namespace store
