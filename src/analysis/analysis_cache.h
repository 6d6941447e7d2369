#pragma once
// The stored analysis of a clip, so that a clip analysed once can be restored
// instead of analysed again: the four bands, the beats, the section changes,
// the clip's name and its frame count. One file per clip, "<name>.analysis",
// written whole (to a temporary name, then renamed).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_data.h"
#include "analysis/beat.h"

namespace qv::game {

struct DIYSongData {
    std::vector<BandSeries> analyses;
    std::vector<int> beatIndices;
    std::map<int, Beat> beats;
    std::vector<int> changeIndices;
    std::map<int, float> changes;
    std::string name;
    int length = 0;  // frames of the clip when the record was made
};

// The cache file of a clip in `folder`. Only the last part of the name is
// used, so a name holding separators or ".." cannot reach outside the folder.
std::filesystem::path AnalysisCachePath(const std::filesystem::path& folder,
                                        const std::string& clipName);
// False (and a logged error) when it cannot be written.
bool WriteAnalysisCache(const std::filesystem::path& file, const DIYSongData& data);
// None when missing, unreadable, not such a record, or a record whose parts
// do not fit together (a warning names the file and the fault): the clip is
// then analysed anew.
std::optional<DIYSongData> ReadAnalysisCache(const std::filesystem::path& file);
// The record in the bytes of a cache file, checked as above; *fault says why
// there is none.
std::optional<DIYSongData> ParseAnalysisCache(std::span<const std::uint8_t> bytes,
                                              std::string* fault = nullptr);

}  // namespace qv::game
