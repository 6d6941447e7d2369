#pragma once
// The version store: every resource group's file list, built from the lists
// that ship in the package's streaming assets, with the copies the kit keeps
// in its cache folder merged over them, and written back to that folder.
//
// Version files (UTF-8, lines split at LF or CR, empty lines dropped, "|"
// between fields; package group lists also allow "@"):
//   all-groups list "allver-141.ver.txt"   Ver:<ver>
//                                           <group>|<list hash>|<file count>
//   group list "<group>.ver.txt"           Ver:<listverid>|FileCount:<count>
//     package and remote form               <name>|<hash>|<size>
//     cached form                           <name>|<hash>|<size>|<flags>
// The cache folder "vercache" holds "vercache.ver.txt" (the all-groups list),
// the group lists and the downloaded files under <group>/<name>.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/ver_info.h"

namespace qv::game::Resvane {

class ResmgrNative;

class LocalVersion : public std::enable_shared_from_this<LocalVersion> {
  public:
    explicit LocalVersion(ResmgrNative& kit) : kit_(&kit) {}

    // The all-groups version number (the package's, then the remote one).
    std::int32_t ver() const { return ver_; }
    void setVer(std::int32_t ver) { ver_ = ver; }

    // Reads the package lists of the groups (in later frames, through the
    // kit's queue), merges the cached lists over them and calls onInit.
    void BeginInit(std::function<void()> onInit, std::vector<std::string> groups);
    // The package stage alone.
    void InitEmbedVer(std::vector<std::string> groups, std::function<void()> onInitEmbed);
    // Parses an all-groups text: ver and a new VerInfo per line (replacing a
    // known group). A malformed line throws ResFormatError naming `source`.
    void InitGroups(std::string_view text, std::string_view source = "all-groups list");
    // Parses a package group list into the known group `group`.
    void InitGroupOne(std::string_view text, const std::string& group);

    // Merges the cached lists in `path` over the store, or writes them when
    // they are missing or unreadable.
    void MergeLocalVer(const std::filesystem::path& path, const std::filesystem::path& filename,
                       const std::vector<std::string>& groups);
    // The merge proper; the cached all-groups list decides which groups are read.
    bool ReadLocalVer(const std::filesystem::path& path, const std::filesystem::path& filename,
                      const std::vector<std::string>& groups);

    // Writes the lists of the named groups into `path` and the all-groups list
    // into `filename`. A failed write throws ResFileError: the step that asked
    // for the save stops there.
    void SaveLocalVer(const std::filesystem::path& path, const std::filesystem::path& filename,
                      const std::vector<std::string>& groups);
    // SaveLocalVer into the cache folder (made when missing), with
    // "vercache.ver.txt"; without groups, those given to BeginInit.
    void Save(const std::vector<std::string>& groups);
    void Save() { Save(mGroups); }
    // Writes the cached list of one known group.
    void SaveGroup(const std::string& group);

    // The files of a group below given folders: path = group + "/" + folders.
    // An unknown group logs "path err" and throws ResFormatError.
    std::vector<std::shared_ptr<ResInfo>> GetResInfoList(std::string_view path) const;

    VerInfo* findGroup(std::string_view group);
    const VerInfo* findGroup(std::string_view group) const;

    std::vector<std::string> mGroups;
    std::map<std::string, VerInfo, std::less<>> groups;

  private:
    void onGroupList(const std::string& group, const std::string& text, const Bytes& raw);
    void finishEmbedStage();

    ResmgrNative* kit_;
    std::int32_t ver_ = 0;
    int pending_ = 0;
    std::function<void()> onInitEmbed_;
};

}  // namespace qv::game::Resvane
