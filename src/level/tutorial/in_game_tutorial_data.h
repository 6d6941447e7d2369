#pragma once
// One timed tip of the tutorial run, built from a "TutorialData" row: its
// span in seconds of run time, what it shows and where, and how far it got.

#include <string>

#include <glm/vec2.hpp>

namespace qv::game {

class TutorialData;

enum class InGameTutorialDataType {
    Object = 0,   // a tip object (a hand, a highlighted lane)
    Text = 1,     // a tip text
    ImageBG = 2,  // a shaded band below the runner
};

struct InGameTutorialData {
    // The window has two elements of each kind.
    static constexpr int kSlots = 2;

    float startTime = 0;  // s of run time
    float endTime = 0;    // s of run time
    InGameTutorialDataType type = InGameTutorialDataType::Object;
    glm::vec2 position{0};  // anchored position of an object tip, reference pixels
    std::string imgNameStr;
    std::string txtContentStr;
    int index = 0;  // slot 0 or 1
    bool isShow = false;
    bool isHide = false;

    static InGameTutorialData FromRow(const TutorialData& row);
    // The row names a slot the window has.
    bool HasSlot() const { return index >= 0 && index < kSlots; }
};

}  // namespace qv::game
