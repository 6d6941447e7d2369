/*
 * Builds the printed form of a finding and keeps the findings in the order they were added.
 */
#include "contentcheck/findings.h"

#include <utility>

namespace qv::contentcheck {

std::string Finding::text() const {
    if (line > 0) return file + ":" + std::to_string(line) + ": " + what;
    return file + ": " + what;
}

void Findings::add(std::string file, int line, std::string what, std::string missing) {
    findings_.push_back({std::move(file), line, std::move(what), std::move(missing)});
}

std::vector<Finding> Findings::matching(const std::string& part) const {
    std::vector<Finding> found;
    for (const Finding& f : findings_)
        if (f.text().find(part) != std::string::npos) found.push_back(f);
    return found;
}

}  // namespace qv::contentcheck
