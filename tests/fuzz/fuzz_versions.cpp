// Version lists: a remote group list read into its group, and the header and
// entry rules every list shares.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "resources/remote_version.h"
#include "resources/res_errors.h"
#include "resources/version_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::game::Resvane;
    const std::string_view text =
        dropByteOrderMark(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        RemoteVersion::Group group;
        group.group = "fuzz";
        group.Read(text);
        for (const auto& file : group.files) (void)group.findFile(file.name);
    } catch (const ResFormatError&) {
    }
    // The all-groups list: a header, then name|hash|count lines.
    for (const VersionLine& line : splitVersionLines(text)) {
        try {
            if (isVersionHeader(line.text)) {
                (void)parseAllGroupsHeader(line, "fuzz");
                (void)parseGroupHeader(line, "fuzz");
                continue;
            }
            const auto fields = splitVersionFields(line.text, kListSeparators);
            (void)parseVersionNumber(requireField(fields, 2, "fuzz", line), "fuzz", line);
        } catch (const ResFormatError&) {
        }
    }
    return 0;
}
