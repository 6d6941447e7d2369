#pragma once
// One resource group in the version store: the hash of its list file as the
// all-groups list gives it, its file count, the version number of its list,
// and its files.

#include <cstdint>
#include <filesystem>
#include <string>

#include "resources/res_info_map.h"

namespace qv::game::Resvane {

class VerInfo {
  public:
    VerInfo(std::string group, std::string hash, std::int32_t filecount);

    const std::string& group() const { return group_; }
    void setGroup(std::string group) { group_ = std::move(group); }
    const std::string& grouphash() const { return grouphash_; }
    void setGrouphash(std::string hash) { grouphash_ = std::move(hash); }
    std::int32_t groupfilecount() const { return groupfilecount_; }
    void setGroupfilecount(std::int32_t count) { groupfilecount_ = count; }
    std::int32_t listverid() const { return listverid_; }
    void setListverid(std::int32_t id) { listverid_ = id; }

    // Reads a cached group list (four fields a line) into this group: the
    // header sets listverid and groupfilecount, each line adds an entry with
    // its state and update flag. False on any failure (missing file, a short
    // line, a bad number) and when no entry was read.
    bool ReadLocal(const std::filesystem::path& filename);
    // Writes the group list in the cached form (atomically). False when the
    // file could not be written; the reason is logged.
    bool SaveLocal(const std::filesystem::path& filename) const;
    // The cached form as text: "Ver:" id "|FileCount:" count, then one line per file.
    std::string ToText() const;
    // A file of the group whose copy in place waits for a newer one. (A
    // remote-only file that waits holds the remote list's hash and size.)
    bool hasPendingReplacement() const;

    ResInfoMap listfiles;

  private:
    std::string group_;
    std::string grouphash_;
    std::int32_t groupfilecount_ = 0;
    std::int32_t listverid_ = 0;
};

}  // namespace qv::game::Resvane
