/*
 * Checks the data tables against one another and against the package's files, and gathers the
 * names that other checks resolve. checkTables builds a Checker and runs its steps in turn; they
 * walk the rows, add findings at the row's line and go on, so one bad row does not hide the next.
 * Text keys, sprites and templates are collected in uses_ rather than looked up here, while
 * charts, audio and JSON files are checked at once. The steps share the input tables but do not
 * use one another's results.
 */
#include "contentcheck/table_checks.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/base/number_format.h"
#include "platform/base/text.h"

namespace qv::contentcheck {
namespace {

using game::SongData;

// The values accepted in a song's UnlockType. The range has a gap: 4 is reported like any unknown
// number.
const std::set<int> kSongLockTypes = {0, 1, 2, 3, 5, 6};
// Weapons accept the song lock types and also 7 and 8, so the two sets must be kept apart.
const std::set<int> kWeaponLockTypes = {0, 1, 2, 3, 5, 6, 7, 8};
// The accepted TriggerType values form three runs: 0 to 10, 90 to 95, and 100 to 101.
const std::set<int> kBuffTriggers = {0,  1,  2,  3,  4,  5,  6,  7,   8,  9,
                                     10, 90, 91, 92, 93, 94, 95, 100, 101};
// The object names an image tip may use, compared with exact case.
const std::set<std::string> kTutorialTipObjects = {
    "TutorialClick", "TutorialHold", "LeftPerfectAreaTipImg", "RightPerfectAreaTipImg"};
// A song needs a file with just one of these extensions, so their order does not affect the
// result.
const std::vector<std::string> kSongAudioExtensions = {".ogg", ".wav", ".mp3"};

// The entries of a "|"- or ","-list that are not whole numbers.
std::vector<std::string> badNumbers(const std::string& list, char separator) {
    // Entries are returned untrimmed, so that the report shows them as they stand in the table. An
    // empty list has no bad entries.
    std::vector<std::string> bad;
    if (list.empty()) return bad;
    for (const std::string& entry : split(list, separator))
        if (!parseInt(trim(entry))) bad.push_back(entry);
    return bad;
}

// The counterpart of badNumbers: it keeps the entries that parse and skips the rest. "4|x|7" gives
// 4 and 7 here, while badNumbers gives "x", so callers that use both report the bad entry and
// still check the good ones.
std::vector<int> numbers(const std::string& list, char separator) {
    std::vector<int> out;
    if (list.empty()) return out;
    for (const std::string& entry : split(list, separator))
        if (const auto n = parseInt(trim(entry))) out.push_back(*n);
    return out;
}

// Holds the state of one pass over the tables. It keeps references to its inputs, so they must
// outlive it.
class Checker {
  public:
    Checker(const ContentTables& t, const ContentFiles& files, Findings& findings)
        : t_(t), files_(files), findings_(findings) {}

    // Meant to be called once per Checker: uses_ is not cleared, so a second call would collect
    // the names and add the findings again. The order of the steps only decides the order in which
    // findings and names are added.
    NameUses run() {
        songs(t_.songs);
        songVariants();
        packageSongs();
        library();
        songConfig();
        weapons();
        outfits();
        shop();
        actorsAndScenes();
        groupThemes();
        buffs();
        tasksRewardsGifts();
        tutorial();
        return uses_;
    }

  private:
    template <class T>
    void fail(const TableRows<T>& table, int line, std::string what) {
        findings_.add(table.file, line, std::move(what));
    }
    template <class T>
    void needRow(const TableRows<T>& table, bool present, const std::string& what) {
        if (!table.rows.empty() && !present) fail(table, 0, what);
    }
    // An empty key counts as no text and is dropped, so callers that require a text must test for
    // it themselves, as actorsAndScenes does for TitleKey.
    void key(const std::string& name, const std::string& file, int line) {
        if (!name.empty()) uses_.textKeys.push_back({name, file, line});
    }
    // Unlike key, this keeps an empty name, so a blank cell still reaches whoever resolves the
    // sprites.
    void sprite(const std::string& name, const std::string& file, int line) {
        uses_.sprites.push_back({name, file, line});
    }
    // Callers put the folder in front of the name, as in "Weapons/" or "Character/", so a blank
    // cell is recorded as the bare folder.
    void templ(const std::string& name, const std::string& file, int line) {
        uses_.templates.push_back({name, file, line});
    }

    // Used for the main catalogue and for each variant. The id and name sets are local to the
    // call, so the same song may stand in several tables but not twice in one.
    void songs(const TableRows<SongData>& table) {
        std::set<int> ids;
        std::map<std::string, int> names;
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const SongData& s = table.rows[i];
            const int line = table.lines[i];
            if (s.SongId <= 0) fail(table, line, "a catalogue song needs a positive SongId");
            if (!ids.insert(s.SongId).second)
                fail(table, line, fmt::format("song {} stands twice", s.SongId));
            // When the name is taken, emplace returns the existing entry, whose value is the line
            // of the first row with that name.
            if (auto [it, fresh] = names.emplace(s.Name, line); !fresh)
                fail(table, line,
                     fmt::format("the name '{}' is taken by line {}", s.Name, it->second));
            song(table, s, line);
        }
    }

    void song(const TableRows<SongData>& table, const SongData& s, int line) {
        const game::SceneData* scene = t_.scene(s.Scene);
        if (!scene)
            fail(table, line,
                 fmt::format("scene {} has no row in Tables/SceneData_NewPd.txt", s.Scene));
        // This rule and the next tie the two fields together in both directions: Type 1 demands
        // the video scene, and the video scene demands Type 1.
        if (s.Type == 1 && s.Scene != game::SceneData::kVideoScene)
            fail(table, line, "a video song plays in scene 2013");
        if (s.Type != 1 && s.Scene == game::SceneData::kVideoScene)
            fail(table, line, "scene 2013 is for video songs");
        if (s.Type == 1 && s.Link.empty()) fail(table, line, "a video song needs its Link");
        if (!kSongLockTypes.count(s.UnlockType))
            fail(table, line, fmt::format("UnlockType {} is no lock type", s.UnlockType));
        for (const std::string& bad : badNumbers(s.UnlockNum, '|'))
            fail(table, line, fmt::format("UnlockNum entry '{}' is not a whole number", bad));
        // Only entries that parse are counted, so "30|x" gives two findings: one for the entry "x"
        // and one for having a single number. The entries are not checked further.
        if (s.UnlockType == 6 && numbers(s.UnlockNum, '|').size() < 2)
            fail(table, line, "a crowns song needs two UnlockNum entries (crowns and stars)");
        // Both ends stay empty unless the text splits into exactly two parts. "3_5" and "4_4"
        // pass, "5_3" fails on the order, and "5" fails because it has one part.
        const auto snow = split(s.Snowflake, '_');
        const auto lo = snow.size() == 2 ? parseInt(snow[0]) : std::nullopt;
        const auto hi = snow.size() == 2 ? parseInt(snow[1]) : std::nullopt;
        // The tests for missing numbers must come first, since they keep the comparison from
        // reading an empty optional.
        if (!lo || !hi || *lo > *hi)
            fail(table, line, fmt::format("Snowflake '{}' is not a_b with a <= b", s.Snowflake));
        // The reward must equal kSongReward exactly; a smaller one is reported as well.
        if (s.Reward != kSongReward)
            fail(table, line,
                 fmt::format("Reward is {}, the cards count to {}", s.Reward, kSongReward));
        if (s.RunSpeed <= 0) fail(table, line, "RunSpeed must be above 0");
        if (s.HP < 1) fail(table, line, "HP must be at least 1");
        sprite(s.Cover, table.file, line);

        if (!files_.exists("Notes/" + s.Note + ".txt"))
            fail(table, line, fmt::format("chart Notes/{}.txt is missing", s.Note));
        // The hard chart and its flag must agree: a flag without the file and a file without the
        // flag are both reported.
        const bool hard = files_.exists("Notes/" + s.Note + "_h.txt");
        if (s.ExistHardLevel == 1 && !hard)
            fail(table, line,
                 fmt::format("ExistHardLevel is 1 but Notes/{}_h.txt is missing", s.Note));
        if (s.ExistHardLevel != 1 && hard)
            fail(table, line,
                 fmt::format("Notes/{}_h.txt exists but ExistHardLevel is not 1", s.Note));
        // One match among the extensions is enough, although the message names only the .ogg path.
        bool audio = false;
        for (const std::string& ext : kSongAudioExtensions)
            audio = audio || files_.exists("Sounds/Songs/" + s.File + ext);
        if (!audio) fail(table, line, fmt::format("no audio Sounds/Songs/{}.ogg", s.File));
        songMetadata(table, s, line);
    }

    // The renderer's notes on each song: the table must agree with the score.
    void songMetadata(const TableRows<SongData>& table, const SongData& s, int line) {
        // The notes are optional: without a file there is nothing to compare, and the song passes
        // this step.
        const auto text = files_.read("Sounds/Songs/" + s.File + ".json");
        if (!text) return;
        // With exceptions turned off, broken JSON gives a discarded value, which is not an object,
        // so the next line leaves the step instead of ending the whole check.
        const auto meta = nlohmann::json::parse(*text, nullptr, false);
        if (!meta.is_object()) return;
        // A missing bpm reads as 0, so a song whose table BPM is 120 is then reported.
        const double bpm = meta.value("bpm", 0.0);
        // The tolerance absorbs rounding: against a score at 120, a table value of 120.005 passes
        // and 120.02 is reported.
        if (std::abs(bpm - s.BPM) > 0.01)
            fail(table, line, fmt::format("BPM {} but the score plays {}", s.BPM, bpm));
        // A scene that is missing or 0 means the score names none, so there is nothing to compare.
        if (const int scene = meta.value("scene", 0); scene != 0 && scene != s.Scene)
            fail(table, line,
                 fmt::format("scene {} but the score is written for {}", s.Scene, scene));
        // Milliseconds become seconds, the unit of TryStart and TryEnd: 95500 gives 95.5. A
        // missing length gives 0, which no preview can fit into.
        const double lengthS = meta.value("length_ms", 0) / 1000.0;
        // The end may touch the song's end but not the start: in a song of 95.5 s, 80 to 95.5
        // passes, while 30 to 30 and 80 to 96 are reported.
        if (!(s.TryStart >= 0 && s.TryStart < s.TryEnd && s.TryEnd <= lengthS))
            fail(table, line,
                 fmt::format("preview {}-{} s is not inside the song (0-{:.3f} s)", s.TryStart,
                             s.TryEnd, lengthS));
    }

    // The songs the package carries: the sound loader downloads any other.
    void packageSongs() {
        const std::string file = "LocalData/Local.json";
        const auto text = files_.read(file);
        // A missing file gives a null value and broken JSON a discarded one. Neither is an array,
        // so both end in the single finding below.
        const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!json.is_array()) {
            findings_.add(file, 0, "not a JSON array of the package's song files");
            return;
        }
        std::set<std::string> carried;
        for (const auto& entry : json) {
            // An entry that is not a string is taken as an empty name, because get would throw on
            // it and stop the check.
            const std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
            carried.insert(name);
            bool audio = false;
            for (const std::string& ext : kSongAudioExtensions)
                audio = audio || files_.exists("Sounds/Songs/" + name + ext);
            if (!audio)
                findings_.add(file, 0, fmt::format("'{}' has no audio in Sounds/Songs", name));
        }
        const auto& table = t_.songs;
        // Video songs are left out here, so they need no entry in the list. Only the main
        // catalogue is compared, since songVariants holds the other tables to the same ids.
        for (std::size_t i = 0; i < table.rows.size(); ++i)
            if (table.rows[i].Type != 1 && !carried.count(table.rows[i].File))
                fail(table, table.lines[i],
                     fmt::format("'{}' is not in {}, so the game would download it",
                                 table.rows[i].File, file));
    }

    // Applies the row rules to each variant table and then compares its ids with the main
    // catalogue's. The comparison uses sets, so row order does not matter and a repeated id is
    // left for songs to report.
    void songVariants() {
        std::set<int> english;
        for (const SongData& s : t_.songs.rows) english.insert(s.SongId);
        for (const auto& variant : t_.songVariants) {
            songs(variant);
            std::set<int> ids;
            for (const SongData& s : variant.rows) ids.insert(s.SongId);
            // An empty variant is skipped, since its ids would otherwise differ from the
            // catalogue's for want of any rows.
            if (!variant.rows.empty() && ids != english)
                fail(variant, 0, "holds other songs than Tables/SongData_and_en.txt");
        }
    }

    // The library's groups and tabs.
    void library() {
        const auto& table = t_.songs;
        // Counts the songs of each Level without the video songs, so a level that holds only
        // videos makes no group here and needs neither card image nor theme.
        std::map<int, int> groupSize;
        for (const SongData& s : table.rows)
            if (s.Type != 1) ++groupSize[s.Level];
        for (const auto& [level, count] : groupSize) {
            const int line = table.lineOf([l = level](const SongData& s) { return s.Level == l; });
            // A group of exactly 10 songs fills the card and passes; the 11th brings a finding.
            if (count > kMaxGroupSongs)
                fail(table, line,
                     fmt::format("group {} holds {} songs, a card has {} slots", level, count,
                                 kMaxGroupSongs));
            // The image name is built from the group number, so group -1 asks for "bg_group_-1".
            sprite(fmt::format("bg_group_{}", level), table.file, line);
            // lineOf gives 0 when no row matches, which is why its result serves as a test for
            // presence here and in the other steps.
            const bool themed =
                t_.groupThemes.lineOf([l = level](const auto& g) { return g.GroupId == l; }) > 0;
            if (!themed)
                fail(table, line,
                     fmt::format("group {} has no row in Tables/GroupThemeData.txt", level));
        }
        // needRow already passes over an empty table, but the loop over the scenes at the end does
        // not: without this return, a missing song table would bring a finding for each scene
        // except the video scene.
        if (table.rows.empty()) return;
        needRow(table, groupSize.count(1) > 0,
                "no song of group 1 (the first group of the library)");
        needRow(table, groupSize.count(-1) > 0, "no song of the seasonal group -1");
        needRow(table, groupSize.count(90) > 0, "no song of group 90 (the EDM tab)");
        needRow(table, groupSize.count(91) > 0, "no song of group 91 (the POP tab)");
        needRow(table, table.lineOf([](const SongData& s) { return s.UnlockType == 3; }) > 0,
                "no song of lock type 3 (the third tab)");
        needRow(t_.weapons, t_.weapons.lineOf([](const auto& w) { return w.UnlockType == 3; }) > 0,
                "no weapon of lock type 3 (the third tab's weapon cards)");
        // Looks from the scenes to the songs, the reverse of the scene test in song. The finding
        // therefore goes to the scene's line in the scene table.
        for (const auto& scene : t_.scenes.rows)
            if (scene.Id != game::SceneData::kVideoScene &&
                table.lineOf([id = scene.Id](const SongData& s) { return s.Scene == id; }) == 0)
                fail(t_.scenes, t_.scenes.lineOf([&](const auto& r) { return r.Id == scene.Id; }),
                     fmt::format("no song plays in scene {}", scene.Id));
    }

    void songConfig() {
        const auto& table = t_.songConfig;
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const game::SongConfig& c = table.rows[i];
            const int line = table.lines[i];
            // Pointers let the three lists share one loop without copying the strings.
            for (const std::string* list : {&c.DailyList, &c.HotList, &c.NewList}) {
                for (const std::string& bad : badNumbers(*list, '|'))
                    fail(table, line, fmt::format("list entry '{}' is not a song id", bad));
                for (int id : numbers(*list, '|'))
                    if (!t_.song(id)) fail(table, line, fmt::format("song {} has no row", id));
            }
            int diamond = 0;
            // Counts the hot list's entries whose song has lock type 1. Unknown ids were reported
            // above and do not count, while an id listed twice counts twice. Five such entries are
            // reported, six or more pass.
            for (int id : numbers(c.HotList, '|'))
                if (const SongData* s = t_.song(id); s && s->UnlockType == 1) ++diamond;
            if (diamond < kHotDiamondSongs)
                fail(table, line,
                     fmt::format("the hot list of {} holds {} songs of lock type 1, "
                                 "not {}",
                                 c.Region, diamond, kHotDiamondSongs));
        }
    }

    void weapons() {
        const auto& table = t_.weapons;
        std::set<int> ids;
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const game::WeaponData& w = table.rows[i];
            const int line = table.lines[i];
            if (!ids.insert(w.Id).second)
                fail(table, line, fmt::format("weapon {} stands twice", w.Id));
            // Weapon ids and outfit productIDs must not overlap, so adding a weapon means choosing
            // an id that is free in both tables.
            if (t_.outfit(w.Id))
                fail(table, line, fmt::format("id {} is an outfit's productID too", w.Id));
            if (!kWeaponLockTypes.count(w.UnlockType))
                fail(table, line,
                     fmt::format("UnlockType {} is no weapon lock type", w.UnlockType));
            for (const std::string& bad : badNumbers(w.UnlockNum, '|'))
                fail(table, line, fmt::format("UnlockNum entry '{}' is not a whole number", bad));
            for (const std::string& bad : badNumbers(w.BuffList, ','))
                fail(table, line, fmt::format("BuffList entry '{}' is not a buff id", bad));
            // Only the entries that parsed are looked up; the others were reported just above and
            // would give no id to search for.
            for (int buff : numbers(w.BuffList, ','))
                if (t_.buffs.lineOf([buff](const auto& b) { return b.Id == buff; }) == 0)
                    fail(table, line,
                         fmt::format("buff {} has no row in Tables/BuffData.txt", buff));
            if ((w.UnlockType == 6 || w.UnlockType == 7) && w.TryDuration <= 0)
                fail(table, line, "a weapon that can be tried needs a TryDuration");
            key(w.Name, table.file, line);
            key(w.Info, table.file, line);
            templ("Weapons/" + w.LeftWeaponStr, table.file, line);
            // When both hands use the same template it is recorded once, so a missing one is not
            // reported twice for the same row.
            if (w.RightWeaponStr != w.LeftWeaponStr)
                templ("Weapons/" + w.RightWeaponStr, table.file, line);
        }
        // Relies on ids being complete, so it must stay after the loop over the rows.
        for (int id : {4001, 4009, 4018, 4025, 4026})
            needRow(table, ids.count(id) > 0, fmt::format("no weapon {}", id));
        needRow(table, table.lineOf([](const auto& w) { return w.UnlockType == 8; }) > 0,
                "no weapon of lock type 8 (the song list's offer card)");
    }

    void outfits() {
        const auto& table = t_.outfits;
        std::set<int> products;
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const game::ShopSkinData& o = table.rows[i];
            const int line = table.lines[i];
            if (!products.insert(o.productID).second)
                fail(table, line, fmt::format("productID {} stands twice", o.productID));
            if (t_.actors.lineOf([&](const auto& a) { return a.Id == o.actorId; }) == 0)
                fail(table, line,
                     fmt::format("actor {} has no row in Tables/ActorData.txt", o.actorId));
            if (o.position != 0 && o.position != 1)
                fail(table, line,
                     fmt::format("position {} is no outfit slot (0 or 1)", o.position));
            if (o.canTry == 1 && o.tryTime <= 0)
                fail(table, line, "an outfit that can be tried needs a tryTime");
            key(o.Title, table.file, line);
            key(o.desc, table.file, line);
            sprite(o.imageName, table.file, line);
            // Only an outfit in position 1 has its prefabName collected as a template. For
            // position 0 the name is not checked in this step.
            if (o.position == 1) templ("Character/" + o.prefabName, table.file, line);
        }
        const game::ShopSkinData* body = t_.outfit(8956);
        needRow(table, body != nullptr, "no outfit 8956 (the outfit worn by default)");
        // The null test is needed because needRow only reports the missing outfit and lets the
        // step go on.
        if (body && body->position != 0)
            fail(table, table.lineOf([](const auto& o) { return o.productID == 8956; }),
                 "the default outfit 8956 must be a body outfit (position 0)");
    }

    void shop() {
        const auto& table = t_.shop;
        std::set<int> ids;
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const game::ShopData& row = table.rows[i];
            const int line = table.lines[i];
            if (!ids.insert(row.id).second)
                fail(table, line, fmt::format("id {} stands twice", row.id));
            // productID is text in this table. Text that is not a number leaves product empty and
            // is reported like an unknown id. Rows with a dataType other than the two below are
            // not looked up.
            const auto product = parseInt(row.productID);
            if (row.dataType == game::ShopDataType::character && !(product && t_.outfit(*product)))
                fail(table, line,
                     fmt::format("outfit '{}' has no row in Tables/ShopSkinData.txt",
                                 row.productID));
            if (row.dataType == game::ShopDataType::equipment && !(product && t_.weapon(*product)))
                fail(table, line,
                     fmt::format("weapon '{}' has no row in Tables/WeaponData.txt", row.productID));
        }
    }

    void actorsAndScenes() {
        for (std::size_t i = 0; i < t_.actors.rows.size(); ++i)
            templ("Character/" + t_.actors.rows[i].Model, t_.actors.file, t_.actors.lines[i]);
        needRow(t_.actors, t_.actors.lineOf([](const auto& a) { return a.Id == 3002; }) > 0,
                "no actor 3002 (the runner of scene 2006)");
        const auto& table = t_.scenes;
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const game::SceneData& s = table.rows[i];
            const int line = table.lines[i];
            // An exact match is required, because the delay and the default calibration are meant
            // to cancel: 150 - 150 = 0.
            if (s.SceneDelay != kSceneDelayMs)
                fail(table, line,
                     fmt::format("SceneDelay {} ms: the default calibration of -{} ms "
                                 "expects {}",
                                 s.SceneDelay, kSceneDelayMs, kSceneDelayMs));
            if (s.FrontDistance <= 0 || s.BehindDistance <= 0)
                fail(table, line, "FrontDistance and BehindDistance must be above 0");
            // Equal times pass, which gives a fixed time instead of a range.
            if (s.MinFireworkTime > s.MaxFireworkTime)
                fail(table, line, "MinFireworkTime is above MaxFireworkTime");
            sprite(s.GroupIcon, table.file, line);
            if (s.TitleKey.empty())
                fail(table, line, "a scene needs the TitleKey of the name players see");
            key(s.TitleKey, table.file, line);
            // Without a name the template would be recorded as the bare "scenes/", so only the
            // finding is added.
            if (s.Name.empty())
                fail(table, line, "a scene needs the Name of its scenery file");
            else
                templ("scenes/" + s.Name, table.file, line);
        }
        for (int id = 2001; id <= 2014; ++id)
            needRow(table, t_.scene(id) != nullptr, fmt::format("no scene {}", id));
    }

    void groupThemes() {
        const auto& table = t_.groupThemes;
        // Stays empty when the file is missing, does not parse or has no themes. The loop below
        // then skips its test instead of reporting every row.
        std::set<int> themes;
        if (const auto text = files_.read("Theme/ThemeManager.json")) {
            const auto json = nlohmann::json::parse(*text, nullptr, false);
            if (json.is_object() && json.contains("themes"))
                for (const auto& theme : json["themes"]) themes.insert(theme.value("index", -1));
        }
        for (std::size_t i = 0; i < table.rows.size(); ++i)
            if (!themes.empty() && !themes.count(table.rows[i].ThemeId))
                fail(table, table.lines[i],
                     fmt::format("theme {} is not in Theme/ThemeManager.json",
                                 table.rows[i].ThemeId));
        // These are groups that library also demands songs for. Any other group gets its theme row
        // checked there, once a song uses it.
        for (int group : {1, -1})
            needRow(table, table.lineOf([group](const auto& g) { return g.GroupId == group; }) > 0,
                    fmt::format("no row for group {}", group));
    }

    void buffs() {
        const auto& table = t_.buffs;
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const game::BuffData& b = table.rows[i];
            const int line = table.lines[i];
            if (!kBuffTriggers.count(b.TriggerType))
                fail(table, line, fmt::format("TriggerType {} is no trigger", b.TriggerType));
            if (b.EffectType != 0 && b.EffectType != 999)
                fail(table, line, fmt::format("EffectType {} is neither 0 nor 999", b.EffectType));
            if (b.LifeType < 0 || b.LifeType > 2)
                fail(table, line, fmt::format("LifeType {} is no life type", b.LifeType));
            // LifeType 0 needs no count, so a LifeCount of 0 passes there but is reported for
            // types 1 and 2. A type outside the range can bring both findings.
            if (b.LifeType != 0 && b.LifeCount <= 0)
                fail(table, line, "a counted or timed buff needs a LifeCount above 0");
            key(b.Info, table.file, line);  // Name is the buff's name for people
        }
        std::vector<int> ids;
        // Both runs include their last id, which makes 14 ids from 6001 to 6014 and 3 from 9000 to
        // 9002.
        for (int id = 6001; id <= 6014; ++id) ids.push_back(id);
        for (int id = 9000; id <= 9002; ++id) ids.push_back(id);
        for (int id : ids)
            needRow(table, table.lineOf([id](const auto& b) { return b.Id == id; }) > 0,
                    fmt::format("no buff {}", id));
    }

    void tasksRewardsGifts() {
        for (std::size_t i = 0; i < t_.tasks.rows.size(); ++i) {
            const game::TaskData& task = t_.tasks.rows[i];
            if (task.Type < 0 || task.Type > 6)
                fail(t_.tasks, t_.tasks.lines[i],
                     fmt::format("Type {} is no task type", task.Type));
            if (task.TargetCount < 1)
                fail(t_.tasks, t_.tasks.lines[i], "TargetCount must be 1 or more");
            key(task.Info, t_.tasks.file, t_.tasks.lines[i]);
        }
        needRow(t_.remote, t_.remote.lineOf([](const auto& r) { return r.Id == 1; }) > 0,
                "no row 1 (start-up reads the camera shake from it)");

        const auto& rewards = t_.rewards;
        for (std::size_t i = 0; i < rewards.rows.size(); ++i) {
            const game::RewardData& r = rewards.rows[i];
            const int line = rewards.lines[i];
            // The chain gives at most one finding per row. RewardID matters only for kinds 1 and
            // 2, Amount only for 3 and 4. A valid row, such as kind 1 with a known song, falls
            // through all four tests.
            if (r.Reward == 1 && !t_.song(r.RewardID))
                fail(rewards, line, fmt::format("song {} has no row", r.RewardID));
            else if (r.Reward == 2 && !t_.weapon(r.RewardID))
                fail(rewards, line, fmt::format("weapon {} has no row", r.RewardID));
            else if ((r.Reward == 3 || r.Reward == 4) && r.Amount <= 0)
                fail(rewards, line, "revive coins and gems need an Amount above 0");
            else if (r.Reward < 1 || r.Reward > 4)
                fail(rewards, line, fmt::format("Reward {} is no reward kind (1 to 4)", r.Reward));
        }
        for (int id = 1; id <= 6; ++id)
            needRow(rewards, rewards.lineOf([id](const auto& r) { return r.ID == id; }) > 0,
                    fmt::format("no reward {}", id));

        // A WeaponId of 0 stands for a gift without a weapon and is not looked up.
        for (std::size_t i = 0; i < t_.gifts.rows.size(); ++i)
            if (const int w = t_.gifts.rows[i].WeaponId; w != 0 && !t_.weapon(w))
                fail(t_.gifts, t_.gifts.lines[i], fmt::format("weapon {} has no row", w));
    }

    void tutorial() {
        const auto& table = t_.tutorial;
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const game::TutorialData& tip = table.rows[i];
            const int line = table.lines[i];
            // The rules depend on the type: 0 needs a known object, 1 needs a text, and 2 has no
            // demand of its own. Slot and times are checked for all types.
            if (tip.type == 0 && !kTutorialTipObjects.count(tip.imgNameStr))
                fail(table, line,
                     fmt::format("'{}' is none of the window's tip objects", tip.imgNameStr));
            if (tip.type == 1 && tip.txtContentStr.empty())
                fail(table, line, "a text tip needs its txtContentStr");
            if (tip.type < 0 || tip.type > 2) fail(table, line, "type must be 0, 1 or 2");
            if (tip.index != 0 && tip.index != 1) fail(table, line, "index must be slot 0 or 1");
            // Equal times are reported too, since the tip would have no time on screen.
            if (tip.startTime >= tip.endTime)
                fail(table, line, "startTime must come before endTime");
            // The text is collected as a key whatever the type; a tip without one is dropped by
            // key.
            key(tip.txtContentStr, table.file, line);
        }
    }

    const ContentTables& t_;
    const ContentFiles& files_;
    Findings& findings_;
    // Filled by the steps as they go and copied out at the end of run.
    NameUses uses_;
};

}  // namespace

NameUses checkTables(const ContentTables& tables, const ContentFiles& files, Findings& findings) {
    return Checker(tables, files, findings).run();
}

}  // namespace qv::contentcheck
