/*
 * Compares two dotted version strings by their first three numbers. Each string is split, its
 * parts are parsed strictly, and any failure ends in false, the same answer as "not newer".
 */
#include "core/build_utils.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace qv::game::BuildUtils {
namespace {

// The first three parts as numbers; false (and the bad part in `bad`) when
// one is not a whole number.
bool parseParts(const std::vector<std::string>& parts, std::array<int, 3>& out, std::string& bad) {
    for (std::size_t i = 0; i < 3; ++i) {
        std::string_view part = trim(parts[i]);
        // from_chars accepts a leading minus but not a plus, so the plus is removed first.
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out[i]);
        // Comparing end with the end of the part rejects trailing text such as "3b"; a number too
        // large for int fails through ec.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) {
            bad = parts[i];
            return false;
        }
    }
    return true;
}

}  // namespace

bool CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion) {
    std::vector<std::string> source = split(sourceVersion, '.');
    std::vector<std::string> target = split(targetVersion, '.');
    // Too few parts give false without a log line; parts after the third are never looked at.
    if (source.size() < 3 || target.size() < 3) return false;
    std::array<int, 3> s{};
    std::array<int, 3> t{};
    std::string bad;
    if (!parseParts(source, s, bad) || !parseParts(target, t, bad)) {
        log::error("parse version error. clientversion: {} serverversion: {}\n {}\n{}",
                   sourceVersion, targetVersion, fmt::format("'{}' is not a whole number", bad),
                   "");
        return false;
    }
    // Arrays compare element by element as numbers, so 1.10.0 is newer than 1.9.9.
    return t > s;
}

}  // namespace qv::game::BuildUtils
