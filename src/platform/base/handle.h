#pragma once
// A weak handle into a slot table: a slot index plus the generation the slot
// had when the handle was made. When the slot is freed its generation moves on,
// so every old handle reads as none from then on.

#include <cstdint>
#include <functional>

namespace qv {

struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation: a default handle is none

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(Handle, Handle) = default;
};

}  // namespace qv

template <>
struct std::hash<qv::Handle> {
    std::size_t operator()(qv::Handle h) const noexcept {
        return (std::size_t{h.slot} << 32) ^ h.generation;
    }
};
