#pragma once
// The settings of one section of the run path. The path is straight: the turn
// amplitudes stay 0, so every control point continues along +Z.

#include <vector>

#include <glm/vec3.hpp>

namespace qv::game {

struct LineSetting {
    float StartTime = 0;  // song time where the section starts, s
    float EndTime = 0;    // song time of the chart's last row end, s
    float JumpTime = 1;
    float StartDistance = 0;  // path distance, world units
    float EndDistance = 0;
    float CurvationX = 0;  // turn amplitudes per control point, degrees
    float CurvationY = 0;
    float CurvationZ = 0;
    float CPStepSize = 0;  // distance between control points, world units
    int HeadCP = 0;
    int TailCP = 0;
    int TotalCP = 0;         // control-point steps of the section
    int Sections = 3;        // road-mesh sections
    int SectionCPCount = 0;  // control-point steps per road-mesh section
    std::vector<glm::vec3> ListPoint;
};

}  // namespace qv::game
