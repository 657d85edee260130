// A KaisekiRequests that writes every request into a log, in order, and
// keeps what the window would be showing: numbers, the results in the
// captions, arrows, face.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "solver/kaiseki_requests.h"

namespace solver::testing {

inline std::string arrowName(Arrow arrow, int image) {
  return std::string(arrow == Arrow::Left ? "IMG_LEFT(" : "IMG_RIGHT(") + std::to_string(image) + ")";
}

class RecordingKaiseki : public KaisekiRequests {
 public:
  void Cell_Show(int i, game::CellColour colour, game::CellLook look) override {
    log.push_back("Cell_Show " + std::to_string(i) + (colour == game::Blue ? " Blue" : " Red") +
                  (look == game::CellLook::Raised ? " Raised" : " Pressed"));
  }
  void Cells_Enable() override { log.push_back("Cells_Enable"); }
  void Answer_Clear() override {
    numbers.clear();
    log.push_back("Answer_Clear");
  }
  // Numbers the cells to press 1, 2, ... in cell order and hides the other
  // numbers, as the window does.
  void Answer_Number(const Press_Pattern& pattern) override {
    numbers.clear();
    std::string entry = "Answer_Number";
    int number = 0;
    for (int i = 0; i < game::kCells; ++i) {
      if (pattern[i] != 0) continue;
      numbers[i] = std::to_string(++number);
      entry += " " + std::to_string(i);
    }
    log.push_back(entry);
  }
  void Result_Show(int fewest, int total) override {
    fewestPresses = fewest;
    answers = total;
    log.push_back("Result_Show " + std::to_string(fewest) + " " + std::to_string(total));
  }
  void Result_Clear() override {
    fewestPresses.reset();
    answers.reset();
    log.push_back("Result_Clear");
  }
  void Arrow_Show(Arrow arrow, int image, bool shown) override {
    arrowShown[arrow][image] = shown;
    log.push_back(arrowName(arrow, image) + (shown ? " shown" : " hidden"));
  }
  void Arrow_Enable(Arrow arrow, int image, bool enabled) override {
    arrowEnabled[arrow][image] = enabled;
    log.push_back(arrowName(arrow, image) + (enabled ? " enabled" : " disabled"));
  }
  void FaceK_Show(int image, bool shown) override {
    faceShown[image] = shown;
    log.push_back("IMGFACEK(" + std::to_string(image) + (shown ? ") shown" : ") hidden"));
  }
  void NoAnswer_Tell() override {
    ++noAnswerTold;
    log.push_back("NoAnswer_Tell");
  }

  // The arrow a player can click: its enabled picture is up and takes the pointer.
  bool arrowLive(Arrow arrow) const {
    const auto& shown = arrowShown.at(arrow);
    return arrowEnabled.at(arrow).at(0) && shown.at(0) && !shown.at(2);
  }
  // The arrow drawn greyed: only its disabled picture is up.
  bool arrowDead(Arrow arrow) const {
    const auto& shown = arrowShown.at(arrow);
    return !arrowEnabled.at(arrow).at(0) && !shown.at(0) && shown.at(2);
  }

  std::vector<std::string> log;
  std::map<int, std::string> numbers;
  std::optional<int> fewestPresses, answers;  // none while the captions are empty
  std::map<Arrow, std::map<int, bool>> arrowShown, arrowEnabled;
  std::map<int, bool> faceShown{{0, true}, {1, false}};
  int noAnswerTold = 0;
};

}  // namespace solver::testing
