// The per-user settings store: where the three windows were, the records and
// the level, in one INI file that every copy of the game reads and writes
// under one lock.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/app_state.h"
#include "game/levels.h"
#include "store/ini_text.h"
#include "store/store_document.h"

class QWidget;

namespace store {

class Settings {
 public:
  explicit Settings(game::AppState& state);

  void Setting_Read();   // Level and the records from the store
  // The record and level entries. Another copy of the game may have
  // saved since this run read the store, so only what this run changed
  // replaces what is stored now; the rest is written back as it stands.
  void Setting_Save();
  // The window's outer left and top edges, in twips, from and to the two keys.
  void Position_Read(QWidget& window, const char* leftKey, const char* topKey);
  void Position_Save(const QWidget& window, const char* leftKey, const char* topKey);
  // The whole store, and nothing of the player's beside it; failures are ignored.
  void Setting_Delete();

  QString fileName() const;
  bool writeFailed() const;  // some write of this run could not be saved
  // Why the first failed write of this run failed, in the player's words:
  // the lock another program holds, a store that is no regular file, the
  // system's reason (a full disk).
  QString failureReason() const;

 private:
  // The records and the level as the store holds them, read as the game reads them.
  struct Table {
    std::array<std::string, game::kLevelSlots> names;
    std::array<std::int16_t, game::kLevelSlots> scores{};
    std::int16_t level = 1;
  };
  void update(const std::function<Entries(QByteArrayView file)>& entriesFor);
  void write(const Entries& entries);
  static Table tableIn(QByteArrayView file);
  Table tableToSave(const Table& stored) const;

  game::AppState& state;
  std::optional<Table> known;  // the table as this run last read or wrote it
  StoreDocument document;      // TAVI.ini
};

}  // namespace store
