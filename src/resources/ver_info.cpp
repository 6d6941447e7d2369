/*
 * Holds one group's file list and moves it between memory and a cached text file. ReadLocal()
 * splits the text into lines, takes two numbers from the header and turns each entry line into a
 * ResInfo in listfiles; ToText() builds the text and SaveLocal() writes it. An entry's state and
 * its update flag share one number in the file.
 */
#include "resources/ver_info.h"

#include <fmt/format.h>

#include "core/game_log.h"
#include "platform/base/files.h"
#include "resources/res_errors.h"
#include "resources/version_text.h"

namespace qv::game::Resvane {

VerInfo::VerInfo(std::string group, std::string hash, std::int32_t filecount)
    : group_(std::move(group)), grouphash_(std::move(hash)), groupfilecount_(filecount) {}

bool VerInfo::ReadLocal(const std::filesystem::path& filename) {
    const auto text = readFileText(filename);
    if (!text) return false;
    const std::string source = filename.filename().string();
    try {
        for (const auto& line : splitVersionLines(*text)) {
            if (isVersionHeader(line.text)) {
                const GroupHeader header = parseGroupHeader(line, source);
                listverid_ = header.ver;
                groupfilecount_ = header.fileCount;
                continue;
            }
            const auto fields = splitVersionFields(line.text, kListSeparators);
            // The fields are views into `text`, so the entry built below gets its own string
            // copies.
            const std::string_view name = requireField(fields, 0, source, line);
            const std::string_view hash = requireField(fields, 1, source, line);
            const std::int32_t size =
                parseVersionNumber(requireField(fields, 2, source, line), source, line);
            const std::int32_t flags =
                parseVersionNumber(requireField(fields, 3, source, line), source, line);
            // A waiting update is stored as ResState_NeedUpdate added to the state: the remainder
            // is the state, and the size of the number tells the flag. ResState_NeedUpdate alone
            // leaves state 0, which is refused below.
            const std::int32_t state = flags % ResState_NeedUpdate;
            // No stored entry is ever without a place (0) or beyond remote-only.
            if (flags < 0 || state < ResState_UseLocal || state > ResState_UseRemote)
                throw ResFormatError(
                    fmt::format("{} line {}: no such state: {}", source, line.number, flags));
            // The cache folder is ours, but what is in it may have come from
            // an older game that took any name: a bad one is dropped here.
            if (const std::string fault = listNameFault(name); !fault.empty()) {
                // The name is escaped because it may hold control bytes, which would upset the log
                // line.
                GameLog::Warn("(ver){} line {}: name dropped, {}: \"{}\"", source, line.number,
                              fault, escapedName(name));
                // Only this entry is lost, while a format error ends the whole read.
                // groupfilecount_ keeps the header's number, so it can exceed the entries held.
                continue;
            }
            auto info =
                std::make_shared<ResInfo>(group_, std::string(name), std::string(hash), size);
            info->state = static_cast<ResState>(state);
            info->needupdate = flags >= ResState_NeedUpdate;
            listfiles.put(std::move(info));
        }
    } catch (const ResFormatError& e) {
        GameLog::Warn("(ver)cached list unreadable: {}", e.what());
        return false;
    }
    // A list with a header but no usable entry counts as a failure. listfiles is not cleared at
    // the start, so entries held before the call count here as well.
    return !listfiles.empty();
}

std::string VerInfo::ToText() const {
    // The header carries neither the group's name nor its hash; whoever reads the file back
    // supplies them through the constructor or the setters.
    std::string text = fmt::format("Ver:{}|FileCount:{}\n", listverid_, groupfilecount_);
    for (const auto& info : listfiles) text += info->ToString() + "\n";
    return text;
}

bool VerInfo::hasPendingReplacement() const {
    for (const auto& info : listfiles)
        if (info->needupdate && info->state != ResState_UseRemote) return true;
    return false;
}

bool VerInfo::SaveLocal(const std::filesystem::path& filename) const {
    return writeFileAtomic(filename, ToText());
}

}  // namespace qv::game::Resvane
