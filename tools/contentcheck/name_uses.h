#pragma once
// The names that content and code use to reach other content: text keys,
// sprites, templates and sounds, each with where it is used, so that a name
// that resolves to nothing is reported at its use.

#include <string>
#include <vector>

namespace qv::contentcheck {

struct NameUse {
    std::string name;
    std::string file;  // where it is used
    int line = 0;
};

struct NameUses {
    std::vector<NameUse> textKeys;
    std::vector<NameUse> sprites;
    std::vector<NameUse> templates;  // template names as the library loads them ("ui/LevelWnd")
    std::vector<NameUse> sounds;

    void append(const NameUses& other);
};

}  // namespace qv::contentcheck
