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

// A child object that a window or an item looks up by name (FindControl
// matches names ignoring case).
struct ChildUse {
    NameUse use;
    // The templates of the windows and items the file defines ("ui/ShopWnd");
    // empty when it defines none.
    std::vector<std::string> owners;
    bool underAnotherObject = false;  // looked up below an object the code passes
};

struct NameUses {
    std::vector<NameUse> textKeys;
    std::vector<NameUse> sprites;
    std::vector<NameUse> templates;  // template names as the library loads them ("ui/LevelWnd")
    std::vector<NameUse> sounds;
    // Templates that code loads by a literal path, matched ignoring case as
    // the package lookup does ("Effect/PointParticles").
    std::vector<NameUse> codeTemplates;
    std::vector<ChildUse> children;

    void append(const NameUses& other);
};

}  // namespace qv::contentcheck
