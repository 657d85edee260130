// A WindowRequests that writes every request into a log, in order, and keeps
// the few states the game reads back (the clock) or tests look at.
#pragma once

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/window_requests.h"

namespace game::testing {

inline std::string menuName(MenuItem item) {
  switch (item) {
    case MenuItem::Retry: return "RETRY_MENU";
    case MenuItem::Undo: return "Undo_MENU";
    case MenuItem::Answer: return "Answer_Menu";
  }
  return "?";
}

class RecordingWindow : public WindowRequests {
 public:
  void Cell_Show(int i, CellColour colour, CellLook look) override {
    log.push_back("Cell_Show " + std::to_string(i) + (colour == Blue ? " Blue" : " Red") +
                  (look == CellLook::Raised ? " Raised" : " Pressed"));
  }
  void Cells_Enable() override { cellsEnabled = true; log.push_back("Cells_Enable"); }
  void Cells_Disable() override { cellsEnabled = false; log.push_back("Cells_Disable"); }
  void Count_Show(std::int16_t count) override { log.push_back("Count_Show " + std::to_string(count)); }
  void Time_Show(std::int16_t time) override { log.push_back("Time_Show " + std::to_string(time)); }
  void Face_Reset() override {
    faces = {true, false, false};
    log.push_back("Face_Reset");
  }
  void Face_Show(int face, bool shown) override {
    faces[face] = shown;
    log.push_back("IMGFACE(" + std::to_string(face) + (shown ? ") shown" : ") hidden"));
  }
  void Answer_Clear() override { labels.clear(); log.push_back("Answer_Clear"); }
  void Answer_Label(int i, const std::string& caption) override {
    labels[i] = caption;
    log.push_back("Answer_Label " + std::to_string(i) + " " + caption);
  }
  void Menu_Show(MenuItem item, bool shown) override {
    log.push_back(menuName(item) + (shown ? " shown" : " hidden"));
  }
  void Menu_Enable(MenuItem item, bool enabled) override {
    menuEnabled[item] = enabled;
    log.push_back(menuName(item) + (enabled ? " enabled" : " disabled"));
  }
  void Level_Menu_Check(int level, bool checked) override {
    log.push_back("Level_Menu(" + std::to_string(level) + (checked ? ") checked" : ") unchecked"));
  }
  void Clock_Start() override { clockRunning = true; log.push_back("Clock_Start"); }
  void Clock_Stop() override { clockRunning = false; log.push_back("Clock_Stop"); }
  bool Clock_Running() const override { return clockRunning; }
  void Setting_Read() override { log.push_back("Setting_Read"); }
  void HiScore_Open() override { log.push_back("HiScore_Open"); ++hiScoreOpened; }
  void Random_Seed() override { log.push_back("Random_Seed"); }
  double Random_Next() override {
    // Past its script a draw would pick the same cell again and again, and a
    // puzzle of distinct cells would never be made: the test stops here.
    if (fractions.empty()) throw std::logic_error("the scripted dice ran out: script every draw the test makes");
    const double r = fractions.front();
    fractions.pop_front();
    return r;
  }

  // Fractions that pick exactly these cells, in order.
  void scriptCells(const std::vector<int>& cells) {
    for (int cell : cells) fractions.push_back((cell + 0.5) / 25.0);
  }

  bool contains(const std::string& entry) const {
    for (const auto& line : log) {
      if (line == entry) return true;
    }
    return false;
  }

  std::vector<std::string> log;
  std::deque<double> fractions;
  bool clockRunning = true;  // the window's timer runs until start-up stops it
  bool cellsEnabled = true;
  std::vector<bool> faces{true, false, false};
  std::map<int, std::string> labels;
  std::map<MenuItem, bool> menuEnabled;
  int hiScoreOpened = 0;
};

}  // namespace game::testing
