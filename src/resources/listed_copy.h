#pragma once
// What a version list says the bytes of a file are. A download is checked
// against it before it takes the place of the copy it replaces.

#include <cstdint>
#include <string>

namespace qv::game::Resvane {

struct ListedCopy {
    std::string hash;       // Base64 SHA-1 of the bytes; empty: the list does not say
    std::int32_t size = 0;  // bytes; 0: the list does not say
};

}  // namespace qv::game::Resvane
