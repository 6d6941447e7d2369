#pragma once
// The version lists of the remote resource storage: the all-groups list and
// the lists of the groups whose version rose. They are fetched as plain
// requests and never written to the cache.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resources/res_callbacks.h"

namespace qv::game::Resvane {

class ResmgrNative;

class RemoteVersion : public std::enable_shared_from_this<RemoteVersion> {
  public:
    struct FileInfo {
        std::string name;
        std::string hash;         // Base64 SHA-1
        std::int32_t length = 0;  // bytes
    };

    class Group {
      public:
        // Parses a remote group list: filecount, ver and files (a repeated
        // name: the later line wins). Names that would leave the group's
        // folder (absolute, or with a ".." part) are logged and skipped. A
        // malformed line throws ResFormatError.
        void Read(std::string_view text);

        const FileInfo* findFile(std::string_view name) const;

        std::string group;
        std::string hash;
        std::int32_t filecount = 0;
        std::int32_t ver = 0;
        std::vector<FileInfo> files;  // in list order
        // The list was asked for in this check, and whether it arrived and was read.
        bool requested = false;
        bool read = false;

      private:
        std::unordered_map<std::string, std::size_t> index_;
    };

    explicit RemoteVersion(ResmgrNative& kit) : kit_(&kit) {}

    std::int32_t ver() const { return ver_; }
    void setVer(std::int32_t ver) { ver_ = ver; }

    // Fetches the remote all-groups list and the lists of the groups that are
    // new locally or whose local version is older; onload(error or none).
    void BeginInit(std::function<void(const ResError&)> onload, std::vector<std::string> groups);
    // Parses an all-groups text into ver and new groups (the later line wins).
    void ReadVerAll(std::string_view text);

    Group* findGroup(std::string_view group);

    std::map<std::string, Group, std::less<>> groups;

  private:
    void onGroupList(ResRequest& request, const std::string& group);
    void countDown();

    ResmgrNative* kit_;
    std::int32_t ver_ = 0;
    int pending_ = 0;
    std::function<void(const ResError&)> onload_;
};

}  // namespace qv::game::Resvane
