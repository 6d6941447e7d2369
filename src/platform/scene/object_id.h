#pragma once

#include "platform/base/handle.h"

namespace qv {

// Weak handle of a scene object. A destroyed object's id equals none.
struct ObjectId : Handle {
    friend bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace qv

template <>
struct std::hash<qv::ObjectId> : std::hash<qv::Handle> {};
