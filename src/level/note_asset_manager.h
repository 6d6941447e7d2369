#pragma once
// The chart loader of the levels: charts ("Notes/<name>.txt" in the package,
// else "notes/<name>" of the downloaded group "music"). So far it answers
// whether a chart can be had without a download and fetches one in the
// background.

#include <string>
#include <string_view>

#include "core/singleton.h"

namespace qv::game {

class NoteAssetManager : public Singleton<NoteAssetManager> {
  public:
    static constexpr std::string_view kGroup = "music";

    // The chart is held by the resource kit as "notes/<name>" or by the
    // package as "Notes/<name>.txt". Never fails.
    bool CheckNoteFileExist(std::string_view name) const;
    // Starts a background download of the chart unless the kit holds it;
    // reports nothing.
    void Predown(std::string_view name);

    static std::string BundlePath(std::string_view name) { return "notes/" + std::string(name); }
};

}  // namespace qv::game
