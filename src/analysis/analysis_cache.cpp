#include "analysis/analysis_cache.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace qv::game {
namespace {

constexpr std::string_view kMagic = "QVANALYSIS1";

class Writer {
  public:
    template <class T>
    void put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        out.insert(out.end(), bytes, bytes + sizeof(T));
    }
    void put(const std::string& text) {
        put(std::uint32_t(text.size()));
        out.insert(out.end(), text.begin(), text.end());
    }
    template <class T>
    void put(const std::vector<T>& values) {
        put(std::uint32_t(values.size()));
        for (const T& v : values) put(v);
    }
    std::vector<std::uint8_t> out;
};

class Reader {
  public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    template <class T>
    bool get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (bytes_.size() - pos_ < sizeof(T)) return false;
        std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    bool get(std::string& text) {
        std::uint32_t size = 0;
        if (!get(size) || bytes_.size() - pos_ < size) return false;
        text.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), size);
        pos_ += size;
        return true;
    }
    template <class T>
    bool get(std::vector<T>& values) {
        std::uint32_t size = 0;
        if (!get(size) || (bytes_.size() - pos_) / sizeof(T) < size) return false;
        values.resize(size);
        for (T& v : values)
            if (!get(v)) return false;
        return true;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

  private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::filesystem::path AnalysisCachePath(const std::filesystem::path& folder,
                                        const std::string& clipName) {
    std::string name = std::filesystem::path(clipName).filename().string();
    if (name.empty() || name == "." || name == "..") name = "clip";
    return folder / (name + ".analysis");
}

bool WriteAnalysisCache(const std::filesystem::path& file, const DIYSongData& data) {
    Writer w;
    w.put(std::string(kMagic));
    w.put(data.name);
    w.put(std::int32_t(data.length));
    w.put(std::uint32_t(data.analyses.size()));
    for (const BandSeries& band : data.analyses) {
        w.put(band.name);
        w.put(band.magnitude);
        w.put(band.flux);
        w.put(band.magnitudeSmooth);
        w.put(band.magnitudeAvg);
        w.put(std::uint32_t(band.onsets.size()));
        for (const auto& [frame, onset] : band.onsets) w.put(onset);
    }
    w.put(data.beatIndices);
    w.put(std::uint32_t(data.beats.size()));
    for (const auto& [frame, beat] : data.beats) w.put(beat);
    w.put(data.changeIndices);
    w.put(std::uint32_t(data.changes.size()));
    for (const auto& [frame, change] : data.changes) {
        w.put(std::int32_t(frame));
        w.put(change);
    }
    if (!writeFileAtomic(file, w.out)) {
        log::error("Could not write the analysis cache {}", file.string());
        return false;
    }
    return true;
}

std::optional<DIYSongData> ReadAnalysisCache(const std::filesystem::path& file) {
    auto bytes = readFileBytes(file);
    if (!bytes) return std::nullopt;
    Reader r(*bytes);
    DIYSongData data;
    std::string magic;
    std::int32_t length = 0;
    std::uint32_t count = 0;
    if (!r.get(magic) || magic != kMagic || !r.get(data.name) || !r.get(length) || !r.get(count))
        return std::nullopt;
    data.length = length;
    for (std::uint32_t b = 0; b < count && b < 64; ++b) {
        BandSeries band;
        std::uint32_t onsets = 0;
        if (!r.get(band.name) || !r.get(band.magnitude) || !r.get(band.flux) ||
            !r.get(band.magnitudeSmooth) || !r.get(band.magnitudeAvg) || !r.get(onsets))
            return std::nullopt;
        for (std::uint32_t i = 0; i < onsets; ++i) {
            Onset onset;
            if (!r.get(onset)) return std::nullopt;
            band.onsets[onset.index] = onset;
        }
        data.analyses.push_back(std::move(band));
    }
    if (data.analyses.size() != count || !r.get(data.beatIndices) || !r.get(count))
        return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
        Beat beat;
        if (!r.get(beat)) return std::nullopt;
        data.beats[beat.index] = beat;
    }
    if (!r.get(data.changeIndices) || !r.get(count)) return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t frame = 0;
        float change = 0;
        if (!r.get(frame) || !r.get(change)) return std::nullopt;
        data.changes[frame] = change;
    }
    if (!r.atEnd()) return std::nullopt;
    return data;
}

}  // namespace qv::game
