// The content check on the built package, with one fault put in at a time:
// each kind of fault must show up as a finding that names its file and line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contentcheck/asset_checks.h"
#include "contentcheck/chart_checks.h"
#include "contentcheck/code_scan.h"
#include "contentcheck/content_check.h"
#include "platform/base/text.h"

namespace qv::contentcheck {
namespace {

namespace fs = std::filesystem;

// The path must name a file the package has. A new ContentFiles is made for each read, so the text
// is the package's own and never one that a test replaced in its copy.
std::string readPackage(const std::string& path) {
    return *ContentFiles(QV_CONTENT_DIR).read(path);
}

// The package's text with the first `from` replaced by `to`.
std::string edited(const std::string& path, const std::string& from, const std::string& to) {
    // Only the first match changes, so the callers' search strings carry tabs, line breaks or
    // neighbouring cells to pin down the row and column they mean.
    std::string text = readPackage(path);
    const auto at = text.find(from);
    // A search string that no longer matches fails the test here, so a case cannot pass on
    // unedited text without notice. The guard below is still needed, because EXPECT carries on and
    // replace() throws when given npos.
    EXPECT_NE(at, std::string::npos) << from << " not in " << path;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Findings are compared by their full text, file and line included. An edit that shifts later
// lines would therefore make findings the package already had look new.
std::set<std::string> texts(const Findings& findings) {
    std::set<std::string> out;
    for (const Finding& f : findings.all()) out.insert(f.text());
    return out;
}

// Whatever the package has wrong already is not what a case looks for.
const std::set<std::string>& baseline() {
    // The unedited package is checked once, on first use, and the result is kept for the rest of
    // the run, as each case compares against it.
    static const std::set<std::string> found =
        texts(checkContent(ContentFiles(QV_CONTENT_DIR)).findings);
    return found;
}

std::vector<std::string> newFindings(const ContentFiles& files) {
    std::vector<std::string> found;
    // The set holds its own copies of the texts, so the loop does not depend on how long the
    // check's result lives.
    for (const std::string& text : texts(checkContent(files).findings))
        if (!baseline().count(text)) found.push_back(text);
    return found;
}

bool anyContains(const std::vector<std::string>& found, const std::string& part) {
    for (const std::string& f : found)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

// The text stands for the whole file, not for a patch. The file need not be in the package:
// ui/ZzFault.xml and Notes/zz_stray.txt are brought in by their cases.
struct FaultCase {
    const char* name;
    std::string file;  // replaced with `text`
    std::string text;
    std::string expected;  // part of the finding, file and line included
};

// Each case on its own copy of the package (with `base` replaced first).
void expectEachFound(const std::vector<FaultCase>& cases,
                     const std::vector<std::pair<std::string, std::string>>& base = {}) {
    for (const FaultCase& c : cases) {
        // A fresh copy per case keeps one fault from showing up in the next.
        ContentFiles files(QV_CONTENT_DIR);
        for (const auto& [path, text] : base) files.replace(path, text);
        // This comes after the base files, so a case that names the same path as a base entry wins
        // over it.
        files.replace(c.file, c.text);
        const auto found = newFindings(files);
        // Other new findings are allowed, since one fault can break several rules: renaming a
        // scenery row leaves a scene without a row and also a row without a scene. EXPECT lets the
        // remaining cases run after a miss.
        EXPECT_TRUE(anyContains(found, c.expected))
            << c.name << ": expected '" << c.expected << "', found:\n"
            << join(found, "\n");
    }
}

TEST(ContentCheck, EveryKindOfTableAndTextFaultIsFound) {
    const std::string songs = "Tables/SongData_and_en.txt";
    const std::string languages = "Tables/Languages.txt";
    const std::string scenery = "Tables/SceneryData.txt";
    // Each edit keeps the line breaks as they are, so the line numbers expected are those of the
    // package's own file. Several edits sit right at a limit's wrong side: a largest gap of 1 s
    // against a smallest of 2 s, a distance of -75, a preview end of 99 s. The "2O" case has a
    // letter O where the number 20 had its zero.
    const std::vector<FaultCase> cases = {
        {"song to scene", songs, edited(songs, "\t2001\tfirst_light", "\t2099\tfirst_light"),
         songs + ":3: scene 2099 has no row"},
        {"weapon to buff", "Tables/WeaponData.txt", edited("Tables/WeaponData.txt", "6002", "6099"),
         "Tables/WeaponData.txt:4: buff 6099 has no row"},
        {"reward to song", "Tables/RewardData.txt", edited("Tables/RewardData.txt", "1002", "1099"),
         "Tables/RewardData.txt:3: song 1099 has no row"},
        {"shop to outfit", "Tables/ShopData.txt", edited("Tables/ShopData.txt", "8957", "8999"),
         "outfit '8999' has no row"},
        {"a cell the parser refuses", "Tables/ActorData.txt",
         edited("Tables/ActorData.txt", "3001", "30x1"),
         "Tables/ActorData.txt:3: column 1 (Id): want int"},
        {"an empty cell the game reads", "Tables/SceneData_NewPd.txt",
         edited("Tables/SceneData_NewPd.txt", "6000\t4000\t150", "\t4000\t150"),
         "Tables/SceneData_NewPd.txt:3: empty cell under FrontDistance"},
        {"a row the game asks for", "Tables/ActorData.txt",
         edited("Tables/ActorData.txt", "3002", "3009"), "no actor 3002"},
        {"weapon and outfit ids meet", "Tables/WeaponData.txt",
         edited("Tables/WeaponData.txt", "4031\t", "8957\t"),
         "id 8957 is an outfit's productID too"},
        {"a scene without its scenery file", "Tables/SceneData_NewPd.txt",
         edited("Tables/SceneData_NewPd.txt", "ForestMorning\t", "ForestEvening\t"),
         "scenes/ForestEvening"},
        {"scene delay", "Tables/SceneData_NewPd.txt",
         edited("Tables/SceneData_NewPd.txt", "4000\t150\tscene_title", "4000\t0\tscene_title"),
         "SceneDelay 0 ms"},
        {"a hot list without enough diamond songs", "Tables/SongConfig.txt",
         edited("Tables/SongConfig.txt", "|1008\t1014", "\t1014"), "holds 5 songs of lock type 1"},
        {"a song catalogue of another language differs", "Tables/SongData_and_vn.txt",
         edited("Tables/SongData_and_vn.txt", "\n1016\t", "\n1099\t"),
         "Tables/SongData_and_vn.txt: holds other songs"},
        {"a text key no row has", "Tables/WeaponData.txt",
         edited("Tables/WeaponData.txt", "equipment_title_blade", "equipment_title_nope"),
         "Tables/WeaponData.txt:3: text key 'equipment_title_nope' is not in Tables/Languages.txt"},
        {"a language without its text", languages, edited(languages, "\tAbbrechen\t", "\t\t"),
         "'MessageBox_Button_Cancel' has no German text"},
        {"format places that differ", languages,
         edited(languages, "Récompense dans {0} s", "Récompense"),
         "'ad_house_countdown': the French text has other {n} places"},
        {"a song the package does not carry", "LocalData/Local.json",
         edited("LocalData/Local.json", "\"orbit\",", ""), songs + ":11: 'orbit' is not in"},
        {"a scene without its decoration row", scenery,
         edited(scenery, "\nForestMorning\t", "\nForestEvening\t"),
         "Tables/SceneData_NewPd.txt:3: scene 2001 (ForestMorning) has no row in " + scenery},
        {"a decoration row of no scene", scenery,
         edited(scenery, "\nForestMorning\t", "\nForestEvening\t"),
         scenery + ":3: Name ForestEvening: no scene of that name"},
        {"a second decoration row", scenery, edited(scenery, "\nCoinCity\t", "\nForestMorning\t"),
         scenery + ":4: scene ForestMorning has a second row (the first is on line 3)"},
        {"a decoration gap out of range", scenery,
         edited(scenery, "CoinCitySide_Arcade\t999999\t2\t4", "CoinCitySide_Arcade\t999999\t2\t1"),
         scenery + ":4: scene CoinCity, IntervalMax: 1 s is not above IntervalMin (2 s)"},
        {"a decoration distance out of range", scenery,
         edited(scenery, "\t20\t75\n", "\t20\t-75\n"),
         scenery + ":3: scene ForestMorning, CreatedDistance: -75 is not above 0"},
        {"an empty name in a decoration list", scenery,
         edited(scenery, "ForestMiddle_Lanterns|", "ForestMiddle_Lanterns||"),
         scenery + ":3: scene ForestMorning, Middle: an empty template name"},
        {"a decoration number the parser refuses", scenery,
         edited(scenery, "\t20\t75\n", "\t2O\t75\n"),
         scenery + ":3: column 9 (LongestLength): want int"},
        {"a preview outside the song", songs, edited(songs, "31.304\t52.174", "31.304\t99.000"),
         songs + ":3: preview 31.304-99 s is not inside the song"},
    };
    expectEachFound(cases);
}

TEST(ContentCheck, TemplatesLoadAsTheGameLoadsThemAndTheirSpritesAndKeysResolve) {
    const std::vector<FaultCase> cases = {
        {"an include of no template", "ui/ZzFault.xml",
         "<template>\n  <object name=\"A\">\n    <include template=\"ui/common/nothing_here\"/>\n"
         "  </object>\n</template>\n",
         "ui/ZzFault.xml:3"},
        {"an unknown component", "ui/ZzFault.xml",
         "<template>\n  <object name=\"A\">\n    <Imgae/>\n  </object>\n</template>\n",
         "ui/ZzFault.xml:3"},
        {"a sprite not in the package", "ui/ZzFault.xml",
         "<template>\n  <object name=\"A\">\n    <Image sprite=\"ui/no_such_sprite\"/>\n  "
         "</object>\n"
         "</template>\n",
         "ui/ZzFault.xml:3: sprite 'ui/no_such_sprite' is not in sprites"},
        {"a text key not in the table", "ui/ZzFault.xml",
         "<template>\n  <object name=\"A\">\n    <Text/>\n    <LocalizationText "
         "key=\"no_such_key\"/>\n"
         "  </object>\n</template>\n",
         "ui/ZzFault.xml:4: text key 'no_such_key' is not in"},
        {"a weapon template that is not there", "Tables/WeaponData.txt",
         edited("Tables/WeaponData.txt", "\tBlade\tBlade\t", "\tNoBlade\tNoBlade\t"),
         "Tables/WeaponData.txt:3: template 'Weapons/NoBlade' is missing"},
    };
    expectEachFound(cases);
}

// A small chart for song 1001 (scene 2001, speed 40): three stars, a hold, a
// bomb, a boss, a checkpoint; `extra` rows are put in before the last star.
std::string chart(const std::string& extra = "") {
    return "Chart\nLine\tStartTime\tEndTime\tItem\tCondition\tAction\n"
           "1\t3500\t0\t\t\t\n"
           "2\t4000\t0\tS\t\tC2\n"
           "1\t4500\t5500\t\t\t\n"
           "2\t6000\t0\tB\t\t\n"
           "2\t7500\t0\tR\t\t\n"
           "1\t8000\t0\tS\t\t\n"
           "2\t9000\t11000\t\t\tL6\n"
           "1\t11500\t0\t\t\t\n" +
           extra + "2\t13000\t0\tS\t\t\n";
}

TEST(ContentCheck, ChartsKeepTheChartRulesWithTheirLevelsTouchWindow) {
    const std::string file = "Notes/first_light.txt";
    {
        ContentFiles files(QV_CONTENT_DIR);
        files.replace(file, chart());
        // The plain chart must add no finding of its own. Otherwise a finding in the cases below
        // could come from the chart they all build on and not from their fault.
        for (const std::string& f : newFindings(files)) ADD_FAILURE() << "a good chart: " << f;
    }
    const std::string scenes = "Tables/SceneData_NewPd.txt";
    const std::vector<FaultCase> cases = {
        {"a fourth star", file, chart("1\t12000\t0\tS\t\t\n"), file + ": stars: 4 stars, not 3"},
        {"an action on a bomb row", file, chart("1\t12000\t0\tB\t\tC1\n"),
         file + ":11: bomb action"},
        {"a row inside a boss", file, chart("1\t10000\t0\t\t\t\n"), "boss: a row inside a boss"},
        {"a checkpoint beside a row", file, chart("1\t12000\t0\t\t\t\n2\t12000\t0\tR\t\t\n"),
         "checkpoint: a checkpoint shares its time"},
        {"a bomb too close to a note", file, chart("2\t12000\t0\t\t\t\n1\t12200\t0\tB\t\t\n"),
         file + ":12: lane gap: 200 ms after the note before it on lane 2 (touch window 250 ms"},
        {"an action the level cannot read", file, chart("1\t12000\t0\t\t\tCx\n"),
         file + ":11: action 'Cx' has no number"},
        {"a chart no song plays", "Notes/zz_stray.txt", chart(),
         "Notes/zz_stray.txt: no song plays"},
    };
    // The good chart is the base, so the stray-chart case runs with it in place too, while the
    // other cases replace it with their own.
    expectEachFound(cases, {{file, chart()}});

    // The window is the scene's: 280 ms between two notes of a lane fits the
    // 250 ms of 2001 at speed 40, and not once the scene reaches further.
    ContentFiles files(QV_CONTENT_DIR);
    // The notes at 12000 and 12280 share lane 2. The same copy is checked twice, and between the
    // checks only the scene table changes, so the new finding can come only from the scene.
    files.replace(file, chart("2\t12000\t0\t\t\t\n2\t12280\t0\t\t\t\n"));
    EXPECT_FALSE(anyContains(newFindings(files), "lane gap"));
    // FrontDistance goes from 6000 to 9000, which widens the touch window past the 280 ms gap. The
    // long search string makes sure that it is the ForestMorning row that changes.
    files.replace(
        scenes,
        edited(scenes, "ForestMorning\ticon_scene_2001\tNote\t1000\t1600\t-1\t-1\t1500\t-1\t6000",
               "ForestMorning\ticon_scene_2001\tNote\t1000\t1600\t-1\t-1\t1500\t-1\t9000"));
    EXPECT_TRUE(anyContains(newFindings(files), file + ":12: lane gap: 280 ms"));
}

TEST(ContentCheck, PendingArtWaitsAndTheListOnlyShrinks) {
    ContentFiles files(QV_CONTENT_DIR);
    // This is the edit that gives a finding in the template test above. Here the pending list
    // names the missing template, so the result must differ.
    files.replace("Tables/WeaponData.txt",
                  edited("Tables/WeaponData.txt", "\tBlade\tBlade\t", "\tNoBlade\tNoBlade\t"));
    const PendingList pending = PendingList::parse(
        "pending.txt", "# still being made\ntemplate Weapons/NoBlade\n\nsprite cover_1001\n");
    // The check is called directly because newFindings() takes no pending list and drops the
    // result's pending part.
    const CheckResult result = checkContent(files, {}, pending);
    bool waits = false;
    // A finding's missing field has the same form as a line of the list, the kind and then the
    // name, which is how the two are matched.
    for (const Finding& f : result.pending)
        waits = waits || f.missing == "template Weapons/NoBlade";
    EXPECT_TRUE(waits);
    // A pending item has to leave the findings, not just be listed a second time among the pending
    // ones.
    EXPECT_TRUE(result.findings.matching("template 'Weapons/NoBlade' is missing").empty());
    // The cover exists, so its entry must go.
    EXPECT_EQ(result.findings.matching("pending.txt:4: 'sprite cover_1001' is not missing").size(),
              1u);
}

// The findings of the check with the game's code beside the package.
std::set<std::string> withCode(const ContentFiles& files) {
    // Scanning the code can add findings that the plain check does not make, so these results are
    // compared with a run that scanned it too and not with baseline(). QV_SOURCE_DIR must be a
    // string literal for the joining with "/src" to work.
    return texts(checkContent(files, QV_SOURCE_DIR "/src").findings);
}

TEST(ContentCheck, EveryNameTheCodeLooksUpMustBeInTheContent) {
    static const std::set<std::string> before = withCode(ContentFiles(QV_CONTENT_DIR));
    // An empty `from` means that the whole file is taken away and `to` is not used.
    struct Removal {
        const char* name;
        std::string file;      // edited, or removed when `from` is empty
        std::string from, to;  // the edit
        std::string expected;  // part of a new finding
    };
    const Removal cases[] = {
        {"a child a window looks up", "ui/PauseWnd.xml", "name=\"TextProgress\"",
         "name=\"TextGone\"",
         "src/level/hud/pause_wnd.cpp:37: child object 'TextProgress' is "
         "not in ui/PauseWnd"},
        {"a child looked up below another object", "ui/PauseWnd.xml", "name=\"BtnContinue\"",
         "name=\"BtnOnward\"", "child object 'BtnContinue' is not in ui/PauseWnd"},
        {"a decoration of a scene", "SceneObject/ForestMiddle_Flowers.xml", "", "",
         "Tables/SceneryData.txt:3: scene ForestMorning, Middle: template "
         "'SceneObject/ForestMiddle_Flowers' is missing"},
        {"a fever dressing", "SceneObject/PositionOffset_piano.xml", "", "",
         "scene 2007 (MoonGarden): template 'SceneObject/PositionOffset_piano' of its fever "
         "dressing is missing"},
        {"a road unit", "SceneObject/Streat_StaticObjs.xml", "", "",
         "template 'SceneObject/Streat_StaticObjs' of its road units is missing"},
        {"a note decoration every level preloads", "SceneObject/CupPoint.xml", "", "",
         "template 'SceneObject/CupPoint' that every level preloads is missing"},
        {"a template code loads by its path", "Effect/StarTrailParticles.xml", "", "",
         "src/level/run/game_scene.cpp"},
        {"an object the level finds in its scene", "scenes/IronWorks.xml",
         "name=\"ColorController\"", "name=\"Colours\"",
         "scenes/IronWorks.xml: scene object 'ColorController' is missing; the level looks for it"},
        {"a component no template names any more", "ui/SearchSongWnd.xml", "<LevelStarsRoot/>", "",
         "component 'LevelStarsRoot' is registered, but no template"},
    };
    for (const Removal& c : cases) {
        ContentFiles files(QV_CONTENT_DIR);
        // The choice has to be made before edited() is called, because an empty search string
        // matches at position 0 and would leave the text as it was instead of removing the file.
        if (c.from.empty())
            files.remove(c.file);
        else
            files.replace(c.file, edited(c.file, c.from, c.to));
        std::vector<std::string> found;
        for (const std::string& f : withCode(files))
            if (!before.count(f)) found.push_back(f);
        // The finding only has to be among the new ones, because one missing template or child can
        // be reported for several places that use it.
        EXPECT_TRUE(anyContains(found, c.expected))
            << c.name << ": expected '" << c.expected << "', found:\n"
            << join(found, "\n");
    }
}

TEST(ContentCheck, CodeNamesKeysAndSoundsThatMustResolve) {
    // The last folder is named src because reported paths begin with it, as in src/ui/a_wnd.cpp.
    // Its parent serves further down as the root of a package without sounds.
    const fs::path src = fs::temp_directory_path() / "qv_contentcheck_src" / "src";
    fs::create_directories(src / "ui");
    std::ofstream(src / "ui" / "a_wnd.cpp") << "// UILocalization::Name(\"only_an_example\")\n"
                                               "void f() {\n"
                                               "    show(UILocalization::Name(\"no_such_key\"));\n"
                                               "    SoundManager::PlaySound(\"no_such_sound\");\n"
                                               "}\n";
    const NameUses uses = scanCode(src);
    // The size is asserted, not just expected, because the next lines index the first element.
    ASSERT_EQ(uses.textKeys.size(), 1u);
    EXPECT_EQ(uses.textKeys[0].name, "no_such_key");
    EXPECT_EQ(uses.textKeys[0].file, "src/ui/a_wnd.cpp");
    EXPECT_EQ(uses.textKeys[0].line, 3);
    ASSERT_EQ(uses.sounds.size(), 1u);

    // Sounds are held to the built effects once there are any.
    ContentFiles files(fs::temp_directory_path() / "qv_contentcheck_src");
    Findings findings;
    // With no built effects at all the check returns false and reports nothing, so a package whose
    // sounds are not built yet does not get a finding for every sound.
    EXPECT_FALSE(checkSounds(files, uses.sounds, findings));
    // One effect is enough to switch the check on. Its content is a mere "x", since the check goes
    // by the file's name.
    files.replace("Sounds/SoundUI/tabClick.ogg", "x");
    EXPECT_TRUE(checkSounds(files, uses.sounds, findings));
    // Both calls wrote into the same findings, so a single entry also proves that the first call
    // added none.
    ASSERT_EQ(findings.all().size(), 1u);
    EXPECT_EQ(findings.all()[0].text(),
              "src/ui/a_wnd.cpp:4: sound 'no_such_sound' is not a built effect");
    fs::remove_all(src.parent_path());
}

}  // namespace
}  // namespace qv::contentcheck
