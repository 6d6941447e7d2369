#pragma once
// A timed chart action of the level: when it is due and whether it has fired.

namespace qv::game {

struct Time_Boolean {
    explicit Time_Boolean(float t) : time(t) {}
    // i counts from 1; index keeps it from 0.
    Time_Boolean(float t, int i) : time(t), index(i - 1) {}
    Time_Boolean(float t, bool isAct) : time(t), isAcitve(isAct) {}

    float time = 0;       // chart time of the action, seconds
    bool bValue = false;  // the action has fired
    int index = 0;
    bool isAcitve = false;
};

}  // namespace qv::game
