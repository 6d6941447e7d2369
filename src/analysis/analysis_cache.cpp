/*
 * Stores a song's analysis as one binary record and reads it back. Writing puts the fields into a
 * byte buffer through Writer; reading takes them out through Reader in exactly the same order, so
 * WriteAnalysisCache and readRecord must change together. A record that parses is then checked for
 * parts that contradict each other before a caller gets it. Whatever fails on the way yields no
 * data rather than part of it.
 */
#include "analysis/analysis_cache.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include <fmt/format.h>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace qv::game {
namespace {

// Leads the record and is compared whole, so changing it makes every file written before be
// ignored.
constexpr std::string_view kMagic = "QVANALYSIS1";

// Values go out as they lie in memory, in the machine's byte order and with any padding, so a file
// suits only builds that lay out Onset and Beat alike. Strings and vectors get a 32-bit count in
// front: three floats take 4 + 12 = 16 bytes.
class Writer {
  public:
    template <class T>
    void put(const T& value) {
        // Stops a type that owns memory from being written as raw pointers.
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

// Every get checks the bytes left before it moves, so pos_ never passes the end and the
// subtractions cannot wrap. A failed get may already have consumed a count, so the reader is of no
// use after a failure.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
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
        // Checks the count before resizing, so a damaged one cannot ask for a huge allocation:
        // with 40 bytes left, at most 10 floats are accepted. Dividing, rather than multiplying
        // the count, also avoids overflow.
        if (!get(size) || (bytes_.size() - pos_) / sizeof(T) < size) return false;
        values.resize(size);
        for (T& v : values)
            if (!get(v)) return false;
        return true;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

std::optional<DIYSongData> readRecord(std::span<const std::uint8_t> bytes) {
    Reader r(bytes);
    DIYSongData data;
    std::string magic;
    std::int32_t length = 0;
    std::uint32_t count = 0;
    if (!r.get(magic) || magic != kMagic || !r.get(data.name) || !r.get(length) || !r.get(count))
        return std::nullopt;
    data.length = length;
    // Reads at most 64 bands. A count of 65 stops the loop at 64, and the size comparison after it
    // then rejects the record.
    for (std::uint32_t b = 0; b < count && b < 64; ++b) {
        BandSeries band;
        std::uint32_t onsets = 0;
        if (!r.get(band.name) || !r.get(band.magnitude) || !r.get(band.flux) ||
            !r.get(band.magnitudeSmooth) || !r.get(band.magnitudeAvg) || !r.get(onsets))
            return std::nullopt;
        // The onset count needs no check of its own: the first read past the end gives up.
        for (std::uint32_t i = 0; i < onsets; ++i) {
            Onset onset;
            if (!r.get(onset)) return std::nullopt;
            band.onsets[onset.index] = onset;
        }
        data.analyses.push_back(std::move(band));
    }
    // The band count must be compared first, because the last get reuses the variable for the
    // number of beats.
    if (data.analyses.size() != count || !r.get(data.beatIndices) || !r.get(count))
        return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
        Beat beat;
        if (!r.get(beat)) return std::nullopt;
        // A repeated index overwrites the earlier beat, leaving fewer beats than were stored;
        // framesFit then sees the sizes differ if each beat had its own frame in the list.
        data.beats[beat.index] = beat;
    }
    if (!r.get(data.changeIndices) || !r.get(count)) return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t frame = 0;
        float change = 0;
        if (!r.get(frame) || !r.get(change)) return std::nullopt;
        data.changes[frame] = change;
    }
    // Left-over bytes mean that the layout was not the expected one.
    if (!r.atEnd()) return std::nullopt;
    return data;
}

// Frames in [0, length), strictly rising, each with its entry in `entries`
// and no entry without its frame: the queries look entries up by these
// frames and search the frames in order.
template <class Map>
bool framesFit(const std::vector<int>& frames, const Map& entries, int length) {
    if (frames.size() != entries.size()) return false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] < 0 || frames[i] >= length) return false;
        if (i > 0 && frames[i] <= frames[i - 1]) return false;
        // Equal sizes alone do not prove a match: frames 3 and 7 against entries 3 and 9 pass the
        // size test and fail here on 7.
        if (!entries.contains(frames[i])) return false;
    }
    return true;
}

// Why the record's parts do not fit together, or none.
std::optional<std::string> recordFault(const DIYSongData& data) {
    // Tested before the cast below, which would turn a negative length into a huge one.
    if (data.length <= 0) return fmt::format("its clip has {} frames", data.length);
    const auto frames = std::size_t(data.length);
    for (const BandSeries& band : data.analyses) {
        for (const auto* series :
             {&band.magnitude, &band.flux, &band.magnitudeSmooth, &band.magnitudeAvg})
            if (series->size() != frames)
                return fmt::format("band \"{}\" holds {} values for {} frames", band.name,
                                   series->size(), frames);
        for (const auto& [frame, onset] : band.onsets)
            if (frame < 0 || frame >= data.length)
                return fmt::format("band \"{}\" has an onset at frame {}", band.name, frame);
    }
    if (!framesFit(data.beatIndices, data.beats, data.length))
        return std::string("its beat frames and beats do not match");
    if (!framesFit(data.changeIndices, data.changes, data.length))
        return std::string("its change frames and changes do not match");
    return std::nullopt;
}

}  // namespace

// Only the last part of the clip name counts: "music/song.mp3" becomes "song.mp3.analysis" in the
// folder, and clips of the same file name in different folders share one cache file. Names without
// a usable last part, such as "music/" or "..", become "clip.analysis", so the path stays inside
// the folder.
std::filesystem::path AnalysisCachePath(const std::filesystem::path& folder,
                                        const std::string& clipName) {
    std::string name = std::filesystem::path(clipName).filename().string();
    if (name.empty() || name == "." || name == "..") name = "clip";
    return folder / (name + ".analysis");
}

bool WriteAnalysisCache(const std::filesystem::path& file, const DIYSongData& data) {
    Writer w;
    // The conversion matters: a string_view would go to the generic put, which writes the object's
    // own bytes instead of its characters.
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
    // Onsets and beats carry their frame in their index field, but a change is a bare float, so
    // its frame is written in front of it.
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
    // A file that cannot be read gives no warning here; one that is read but refused does.
    if (!bytes) return std::nullopt;
    std::string fault;
    auto record = ParseAnalysisCache(*bytes, &fault);
    if (!record) log::warn("The analysis cache {} is ignored: {}", file.string(), fault);
    return record;
}

// Fault may be null, and is written only when the record is refused.
std::optional<DIYSongData> ParseAnalysisCache(std::span<const std::uint8_t> bytes,
                                              std::string* fault) {
    std::string ignored;
    std::string& why = fault ? *fault : ignored;
    auto record = readRecord(bytes);
    if (!record) {
        why = "not a whole analysis record";
        return std::nullopt;
    }
    if (auto wrong = recordFault(*record)) {
        why = *wrong;
        return std::nullopt;
    }
    return record;
}

}  // namespace qv::game
