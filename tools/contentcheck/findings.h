#pragma once
// What the content check found wrong: one finding a fault, each naming the
// file (relative to the content folder, or to the source folder for code),
// the line of the file (0 when the fault is the whole file's) and what is
// wrong, in words a content author acts on.

#include <string>
#include <vector>

namespace qv::contentcheck {

struct Finding {
    std::string file;
    int line = 0;
    std::string what;
    // For a named piece of content that is not there: its kind and name
    // ("sprite bg_group_1", "template Weapons/Guitar"), else empty.
    std::string missing;

    // "Tables/WeaponData.txt:7: buff 6099 has no row in Tables/BuffData.txt"
    std::string text() const;
};

class Findings {
  public:
    void add(std::string file, int line, std::string what, std::string missing = {});
    const std::vector<Finding>& all() const { return findings_; }
    bool empty() const { return findings_.empty(); }
    // Findings whose text contains `part`, for tests and for reading a report.
    std::vector<Finding> matching(const std::string& part) const;

  private:
    std::vector<Finding> findings_;
};

}  // namespace qv::contentcheck
