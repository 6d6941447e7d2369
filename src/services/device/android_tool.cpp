/*
 * Two separate jobs share this component: a desktop entry that starts the game, and a country
 * lookup over HTTP. OfferShortCut collects the paths, lets PlanShortcut decide and, if nothing
 * speaks against it, asks the player; OK runs CreatShortCut, which works out the paths afresh.
 * WWWToGetip sends its request, waits across frames and touches LocateInter only after a
 * successful answer holding a JSON object.
 */
#include "services/device/android_tool.h"

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/game_log.h"
#include "core/provided.h"
#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/net/answer_limits.h"
#include "platform/net/http_client.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "platform/sdk/device_links.h"
#include "services/ask_box.h"

namespace qv::game {
namespace {

constexpr float kLookupSeconds = 5.0f;

// The setting wins, then XDG_DATA_HOME, then HOME: /home/player gives
// /home/player/.local/share/applications. An empty variable counts as unset. An empty result means
// there is no place for the entry, and callers must test for it.
std::filesystem::path applicationsFolder() {
    const std::string chosen = GameContext::current().settings().getString("shortcut_dir");
    if (!chosen.empty()) return chosen;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "applications";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/applications";
    return {};
}

std::filesystem::path runningExecutable() {
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The fallback is a bare name, which a desktop looks up through PATH.
    return ec ? std::filesystem::path("quorvel") : path;
}

// A desktop entry's Exec value: quoted, with the characters the format
// reserves escaped, so a path with spaces stays one argument.
std::string execQuoted(const std::string& path) {
    std::string out = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        // "%" introduces field codes: doubled, it is a plain percent sign.
        if (c == '%') out += '%';
        out += c;
    }
    return out + "\"";
}

// Writing and searching share this name, so an entry written earlier is found and not offered
// again.
constexpr const char* kEntryName = "quorvel.desktop";
// The text key of the question.
constexpr const char* kAskHint = "shortcut_ask";

// A path that cannot be checked counts as not there; the error code keeps exists from throwing.
bool pathThere(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// A folder that a build configured (its cache file) holds the binary, or one
// above it does.
bool inBuildTree(const std::filesystem::path& executable) {
    // For /work/build/bin/quorvel this tries /work/build/bin, then /work/build, and so on up. A
    // bare name has an empty parent, so the loop does not run.
    for (auto dir = executable.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (pathThere(dir / "CMakeCache.txt")) return true;
        // The parent of "/" is "/" itself, so without this the loop would never end.
        if (dir == dir.root_path()) break;
    }
    return false;
}

const char* planName(AndroidTool::ShortcutPlan plan) {
    switch (plan) {
        case AndroidTool::ShortcutPlan::Offer:
            return "offered";
        case AndroidTool::ShortcutPlan::NoFolder:
            return "no applications folder";
        case AndroidTool::ShortcutPlan::InBuildTree:
            return "a binary in a build tree";
        case AndroidTool::ShortcutPlan::Installed:
            return "the desktop has the game's entry already";
    }
    return "";
}

}  // namespace

// The environment comes in as arguments; only the file system is read here. The first reason that
// applies is returned, so the folder is tested before the entries built from it.
AndroidTool::ShortcutPlan AndroidTool::PlanShortcut(const std::filesystem::path& executable,
                                                    const std::filesystem::path& folder,
                                                    const std::string& dataDirs) {
    if (folder.empty()) return ShortcutPlan::NoFolder;
    if (inBuildTree(executable)) return ShortcutPlan::InBuildTree;
    // An install puts the entry under its prefix's share folder; the desktop
    // reads the system data folders too (the freedesktop default when unset).
    namespace fs = std::filesystem;
    // /usr/bin/quorvel gives /usr, and so the entry /usr/share/applications/quorvel.desktop.
    const fs::path prefix = executable.parent_path().parent_path();
    std::vector<fs::path> entries{folder / kEntryName, prefix / "share/applications" / kEntryName};
    const std::string dirs = dataDirs.empty() ? "/usr/local/share:/usr/share" : dataDirs;
    for (std::size_t start = 0; start <= dirs.size();) {
        // min turns "not found" into the text's length, so the last folder needs no colon.
        // "/a::/b" yields /a, an empty piece that is skipped, and /b; start then becomes 7, past
        // the length 6, and the loop ends.
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (end > start)
            entries.push_back(fs::path(dirs.substr(start, end - start)) / "applications" /
                              kEntryName);
        start = end + 1;
    }
    return std::any_of(entries.begin(), entries.end(), pathThere) ? ShortcutPlan::Installed
                                                                  : ShortcutPlan::Offer;
}

void AndroidTool::OfferShortCut() {
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    // getenv returns null for an unset variable, which a std::string cannot be built from, so it
    // is passed as empty.
    const ShortcutPlan plan =
        PlanShortcut(runningExecutable(), applicationsFolder(), dataDirs ? dataDirs : "");
    if (plan != ShortcutPlan::Offer) {
        GameLog::Debug("no shortcut offered: {}", planName(plan));
        return;
    }
    // With no box registered nothing is asked or written. The callback captures nothing, so it
    // stays valid however long the question is open.
    if (AskBox* box = provided<AskBox>("AndroidTool::OfferShortCut"))
        box->Ask(kAskHint, [] { CreatShortCut(); });
}

AndroidTool* AndroidTool::instance() {
    return statics().instance.get();
}

std::string AndroidTool::DesktopEntry(const std::filesystem::path& executable) {
    const std::string exec = execQuoted(executable.string());
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Quorvel\n"
           "Comment=Slash the notes to the beat\n"
           "Exec=" +
           exec +
           "\n"
           "Terminal=false\n"
           "Categories=Game;ArcadeGame;\n";
}

bool AndroidTool::CreatShortCut() {
    const std::filesystem::path folder = applicationsFolder();
    if (folder.empty()) {
        GameLog::Warn("no applications folder for the shortcut");
        return false;
    }
    const auto file = folder / kEntryName;
    std::error_code ec;
    // The error is not read here: if the folder cannot be made, the write below fails and is
    // logged.
    std::filesystem::create_directories(folder, ec);
    if (!writeFileAtomic(file, DesktopEntry(runningExecutable()))) {
        GameLog::Warn("cannot write the shortcut {}", file.string());
        return false;
    }
    GameLog::Debug("shortcut written: {}", file.string());
    return true;
}

Routine AndroidTool::WWWToGetip() {
    std::string base = GameContext::current().settings().getString("country_lookup_url");
    // Without a usable address no request is sent and LocateInter keeps its value.
    if (!sdk::isWebAddress(base)) co_return;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Shared by the routine and the callback, so an answer that comes after the wait has ended
    // still has somewhere to go.
    auto reply = std::make_shared<std::optional<HttpResponse>>();
    // Slashes at the end of the base are gone by now, so the joined address has exactly one here.
    HttpRequest request = HttpRequest::get(base + "/json/?fields=countryCode");
    request.maxBodyBytes = answer_limit::kCountryLookup;
    GameContext::current().http().send(std::move(request), alive_,
                                       [reply](HttpResponse r) { *reply = std::move(r); });
    float waited = 0;
    // Waits frame by frame, without blocking the game, until an answer is in or the frame times
    // add up to the limit.
    while (!reply->has_value() && waited < kLookupSeconds) {
        co_await nextFrame();
        waited += time().deltaTime;
    }
    if (!reply->has_value() || !(*reply)->ok()) co_return;
    // With exceptions off, bad JSON gives a discarded value, which is not an object, so the next
    // test covers it too.
    const nlohmann::json json = nlohmann::json::parse((*reply)->body, nullptr, false);
    if (!json.is_object()) co_return;
    IPJson ip;
    if (auto it = json.find("countryCode"); it != json.end() && it->is_string())
        ip.countryCode = *it;
    // "CN" sets true and "DE" false; without a text countryCode the default of ip is compared.
    LocateInter() = ip.countryCode == "CN";
}

void AndroidTool::onCreate() {
    // The component created last becomes the instance, where AnalyticHelper keeps the first.
    statics().instance = Ref<AndroidTool>(this);
}

void AndroidTool::onStart() {
    object().setKeepAcrossLoads(true);
}

std::unique_ptr<Component> AndroidTool::clone() const {
    return std::make_unique<AndroidTool>();
}

}  // namespace qv::game
