// The note objects of the game's own templates: placing and recycling them
// along the run path (an object a hit returned early is never recycled for
// its old note again), the hold bar shortening and coming back whole on
// reuse, the boss's answer to taps, and which kind object a note takes.

#include <gtest/gtest.h>

#include <filesystem>
#include <unordered_set>

#include "../../core/game_fixture.h"
#include "data/register_data_components.h"
#include "level/character/register_character_components.h"
#include "level/character/rotator.h"
#include "level/notes/box_controller.h"
#include "level/notes/note_kind_context.h"
#include "level/notes/note_objects.h"
#include "level/notes/register_notes_components.h"
#include "level/run/register_run_components.h"
#include "level/run/run_path_controller.h"
#include "level/scenery/register_scenery_components.h"
#include "platform/anim/anim_components.h"
#include "platform/anim/animation_library.h"
#include "platform/anim/animator.h"
#include "platform/render/register_render_components.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/template_library.h"

namespace qv::game {
namespace {

const std::filesystem::path kContent = std::filesystem::path(QV_SOURCE_DIR) / "content";

struct Notes : test::Game {
    TemplateLibrary templates{kContent};
    PrefabDic prefabs;
    Object& root = world.create("RootNode");
    Object& runner = world.create("RunnerModel");
    Object& pathObject = world.create("RunPath");
    RunPathController& path = pathObject.addComponent<RunPathController>();
    NoteObjects& placer = pathObject.addComponent<NoteObjects>();
    ObjectPool& pool = world.service<ObjectPool>();

    Notes() {
        registerRenderComponents();
        registerTextMeshComponents();
        registerAnimComponents();
        registerCharacterComponents();
        registerRunComponents();
        registerNotesComponents();
        registerSceneryComponents();  // the star halo runs on the run's clock
        registerDataComponents();     // the checkpoint sign speaks the player's language
        world.service<AnimationLibrary>().setRoot(kContent);
        for (const char* name : {"Diamond", "StarPoint", "Bomb", "CheckPoint", "BossHurtAni"})
            prefabs[name] = load(std::string("SceneObject/") + name);
        placer.cubeBoxPrefab = load("SceneObject/Note");
        NoteKindContext& context = NoteKindContext::Get();
        context.prefabs = &prefabs;
        context.obstacleRoot = root.id();
        context.runnerModel = runner.id();
        frame();
    }
    std::shared_ptr<const Template> load(const std::string& name) {
        auto loaded = templates.load(name);
        EXPECT_TRUE(loaded) << name << ": " << (loaded ? "" : loaded.error().text());
        return loaded ? *loaded : nullptr;
    }
    // The path places points 0..last of its list, as its LoadRoadTrap does.
    void placeUpTo(int last) {
        path.loadedObstascleId = last;
        placer.Sync();
    }
    NotePoint& addPoint(NotePointType type, float begin, float end, int line = NoteData::kLeft) {
        NotePoint& point = path.listObstasclePos.emplace_back();
        point.noteId = static_cast<int>(path.listObstasclePos.size());
        point.mType = type;
        point.line = line;
        point.beginTime = begin;
        point.endTime = end;
        point.position = {0, 0, begin * 10};
        point.endPosition = {0, 0, end * 10};
        return point;
    }
    BoxController* box(const NotePoint& point) { return NoteObjects::BoxOf(world, point); }
    Object& child(ObjectId id) { return *world.get(id); }
};

TEST(NoteObjects, AnObjectAHitReturnedIsNeverRecycledForItsOldNote) {
    Notes n;
    n.path.listObstasclePos.reserve(8);
    NotePoint& first = n.addPoint(NotePointType::Normal, 1, 1);
    n.addPoint(NotePointType::Normal, 2, 2, NoteData::kRight);
    n.placeUpTo(1);
    ASSERT_EQ(n.placer.allCubeBoxs.size(), 2u);
    const ObjectId reused = first.mObject;
    EXPECT_EQ(n.world.get(reused)->name(), "1_Cube");

    // A Perfect returns the object at once and the note forgets it; the next
    // note placed takes that very object from the pool.
    n.pool.recycle(first.mObject);
    first.mObject = {};
    NotePoint& third = n.addPoint(NotePointType::Normal, 3, 3);
    n.placeUpTo(2);
    ASSERT_EQ(third.mObject, reused);
    EXPECT_EQ(n.box(first), nullptr);  // late calls for the old note reach nothing
    EXPECT_EQ(n.box(third)->owner, &third);

    // The old note's entry no longer owns the object: it stays with its new note.
    n.placer.Recycle(n.placer.allCubeBoxs[0]);
    EXPECT_TRUE(n.pool.isSpawned(reused));
    EXPECT_TRUE(n.world.get(reused)->activeSelf());

    // A rewind behind the third note gives its object back once; clearing
    // the path parks every object, each exactly once.
    n.placeUpTo(1);
    EXPECT_FALSE(n.pool.isSpawned(reused));
    EXPECT_EQ(third.mObject, ObjectId{});
    n.placeUpTo(-1);
    EXPECT_TRUE(n.placer.allCubeBoxs.empty());
    EXPECT_EQ(n.pool.parkedCount(), 2u);

    // Placed again, three notes get three different objects.
    n.placeUpTo(2);
    std::unordered_set<ObjectId> objects;
    for (const NotePoint& point : n.path.listObstasclePos) objects.insert(point.mObject);
    EXPECT_EQ(objects.size(), 3u);
}

TEST(NoteObjects, ARebuiltListIsPlacedAfresh) {
    Notes n;
    n.addPoint(NotePointType::Normal, 1, 1);
    n.addPoint(NotePointType::Diamond, 2, 2);
    n.placeUpTo(1);
    // A new chart in place of the old one, its first note at the same index.
    n.path.listObstasclePos.clear();
    n.addPoint(NotePointType::Normal, 5, 5);
    n.path.listObstasclePos[0].noteId = 40;
    n.placer.Sync();
    ASSERT_EQ(n.placer.allCubeBoxs.size(), 1u);
    EXPECT_EQ(n.placer.allCubeBoxs[0].noteId, 40);
    // Both old objects went back; one shows the new note and has put its
    // diamond back in the pool.
    EXPECT_EQ(n.pool.parkedCount(), 2u);
    EXPECT_NE(n.box(n.path.listObstasclePos[0]), nullptr);
}

TEST(NoteObjects, ARewindToTheStartPlacesOnlyWhatCanStillBePlayed) {
    Notes n;
    n.path.listObstasclePos.reserve(3);
    NotePoint& behind = n.addPoint(NotePointType::Normal, 1, 1);
    NotePoint& kept = n.addPoint(NotePointType::Normal, 2, 2);
    NotePoint& ahead = n.addPoint(NotePointType::Diamond, 3, 3);
    n.placeUpTo(2);
    // A revive with no note beyond its protection window: the notes behind
    // and inside it are given up, the path places every point again.
    behind.beatState = NoteBeatState::InvinciblePass;
    kept.beatState = NoteBeatState::InvinciblePass;
    n.placeUpTo(-1);
    n.placeUpTo(2);
    EXPECT_EQ(n.placer.allCubeBoxs.size(), 3u);
    EXPECT_EQ(behind.mObject, ObjectId{});
    EXPECT_EQ(kept.mObject, ObjectId{});
    ASSERT_NE(n.box(ahead), nullptr);
    EXPECT_EQ(n.pool.parkedCount(), 2u);
}

TEST(BoxController, AHoldShortensWhileHeldAndComesBackWholeOnReuse) {
    Notes n;
    NotePoint& hold = n.addPoint(NotePointType::Normal, 1, 2);  // z 10 to 20: length 10
    n.placeUpTo(0);
    BoxController& box = *n.box(hold);
    Object& bar = n.child(box.barObj);
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_FALSE(n.child(box.model).children()[1]->activeSelf());  // no tap box on a hold
    EXPECT_FLOAT_EQ(bar.transform().localScale().z, 10);
    EXPECT_FLOAT_EQ(n.child(box.star1).transform().localScale().z, 0.1f);
    EXPECT_FLOAT_EQ(n.child(box.star1BG).transform().localPosition().z, -4.88f);
    EXPECT_FLOAT_EQ(n.child(box.star2BG).transform().localPosition().z, 5.12f);
    EXPECT_FALSE(n.child(box.star1).activeSelf());
    EXPECT_TRUE(n.child(box.star2).activeSelf());

    // Held halfway: what is left lies between the held point and the end.
    box.ScaleLenth({0, 0, 15}, {0, 0, 20});
    EXPECT_FLOAT_EQ(box.length, 5);
    EXPECT_FLOAT_EQ(box.object().transform().position().z, 17.5f);
    EXPECT_FLOAT_EQ(bar.transform().localScale().z, 5);
    EXPECT_FLOAT_EQ(bar.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(n.child(box.star2BG).transform().localPosition().z, 2.62f);
    EXPECT_FALSE(n.child(box.star2).activeSelf());

    // Past its end nothing of the bar is left.
    box.ScaleLenth({0, 0, 21}, {0, 0, 20});
    EXPECT_EQ(bar.transform().localScale(), glm::vec3(0));
    EXPECT_FALSE(n.child(box.star1BG).activeSelf());
    EXPECT_FALSE(n.child(box.star2BG).activeSelf());

    // The same object for the next hold: the bar and the caps are whole again.
    n.placeUpTo(-1);
    n.path.listObstasclePos.clear();
    NotePoint& next = n.addPoint(NotePointType::Normal, 3, 3.4f, NoteData::kRight);
    n.placeUpTo(0);
    ASSERT_EQ(n.box(next), &box);
    EXPECT_EQ(bar.transform().localScale(), glm::vec3(1, 1, 4));
    EXPECT_TRUE(n.child(box.star1BG).activeSelf());
    EXPECT_TRUE(n.child(box.star2BG).activeSelf());
    EXPECT_TRUE(n.child(box.star2).activeSelf());

    // And as a tap: the box and its lane ring show, on the right lane.
    n.placeUpTo(-1);
    n.path.listObstasclePos.clear();
    NotePoint& tap = n.addPoint(NotePointType::Normal, 4, 4, NoteData::kRight);
    n.placeUpTo(0);
    ASSERT_EQ(n.box(tap), &box);
    Object& model = n.child(box.model);
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_TRUE(model.children()[1]->activeSelf());
    EXPECT_TRUE(model.children()[2]->activeSelf());
    EXPECT_FALSE(n.child(box.star1BG).activeSelf());
    EXPECT_EQ(model.transform().localPosition(), n.child(box.right).transform().localPosition());
}

TEST(BoxController, ABossGrowsWithEachTapAndRidesWithTheRunner) {
    Notes n;
    NotePoint& boss = n.addPoint(NotePointType::Boss, 2, 4);
    n.placeUpTo(0);
    BoxController& box = *n.box(boss);
    ASSERT_TRUE(box.bossAni);
    Object& rig = box.bossAni->object();
    Object& grower = *rig.parent();
    EXPECT_EQ(grower.transform().localScale(), glm::vec3(2));
    EXPECT_EQ(n.child(box.model).parent(), &rig);  // the note's box is the boss's body
    ASSERT_TRUE(box.modelRotator);
    EXPECT_TRUE(box.modelRotator->enabled());

    struct Tap {
        int num;
        float scale;
    };
    for (const Tap& tap : {Tap{1, 2.125f}, Tap{4, 2.5f}, Tap{8, 3}, Tap{9, 3}}) {
        box.BossHitted(tap.num, static_cast<float>(tap.num) / 8);
        EXPECT_FLOAT_EQ(grower.transform().localScale().x, tap.scale) << "tap " << tap.num;
        EXPECT_TRUE(box.bossAni->isTriggerSet("Hurt")) << "tap " << tap.num;
        box.bossAni->resetTrigger("Hurt");
    }
    EXPECT_FALSE(box.modelRotator->enabled());  // it stopped spinning at the first tap

    box.BossMove(true);
    EXPECT_EQ(box.object().parent(), &n.runner);
    box.BossMove(false);
    EXPECT_EQ(box.object().parent(), &n.root);
    box.object().setActive(false);
    box.BossMove(true);  // a hidden boss stays where it is
    EXPECT_EQ(box.object().parent(), &n.root);

    // The next note on this object gets its box back from the boss rig.
    n.placeUpTo(-1);
    n.path.listObstasclePos.clear();
    NotePoint& tap = n.addPoint(NotePointType::Normal, 5, 5);
    n.placeUpTo(0);
    ASSERT_EQ(n.box(tap), &box);
    EXPECT_EQ(n.child(box.model).parent(), &box.object());
    EXPECT_EQ(n.child(box.model).transform().localScale(), glm::vec3(1));
    EXPECT_FALSE(box.bossAni);
    EXPECT_FALSE(n.world.get(box.tempObj));
}

TEST(BoxController, EachKindShowsItsObjectOnItsLane) {
    Notes n;
    struct Case {
        NotePointType type;
        int line;
        glm::vec3 local;  // of the kind object under the note object
        bool modelShown;
    };
    const Case cases[] = {
        {NotePointType::Diamond, NoteData::kLeft, {-1.38f, 1, 0}, false},
        {NotePointType::Star, NoteData::kRight, {1.38f, 0, 0}, false},
        {NotePointType::Bomb, NoteData::kRight, {1.38f, 0, 0}, false},
        {NotePointType::CheckPoint, NoteData::kRight, {0, 1, 0}, false},
        {NotePointType::Normal, NoteData::kLeft, {0, 0, 0}, true},
    };
    n.path.listObstasclePos.reserve(std::size(cases));
    for (const Case& c : cases) n.addPoint(c.type, 1, 1, c.line);
    n.placeUpTo(static_cast<int>(std::size(cases)) - 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        BoxController& box = *n.box(n.path.listObstasclePos[i]);
        EXPECT_EQ(n.child(box.model).activeSelf(), c.modelShown) << i;
        Object* kind = n.world.get(box.tempObj);
        if (c.type == NotePointType::Normal) {
            EXPECT_EQ(kind, nullptr);
            continue;
        }
        ASSERT_NE(kind, nullptr) << i;
        EXPECT_EQ(kind->parent(), &box.object()) << i;
        EXPECT_EQ(kind->transform().localPosition(), c.local) << i;
    }
    // The plain tap set up again as a lone diamond on the other lane.
    BoxController& tap = *n.box(n.path.listObstasclePos.back());
    tap.InitDimond({0, 0, 30}, NoteData::kRight);
    EXPECT_EQ(tap.mType, NotePointType::Diamond);
    EXPECT_FALSE(n.child(tap.model).activeSelf());
    ASSERT_NE(n.world.get(tap.tempObj), nullptr);
    EXPECT_EQ(n.world.get(tap.tempObj)->transform().localPosition(), glm::vec3(1.38f, 1, 0));
}

TEST(NoteKindContext, TheStarAndTheOtherKindsFollowTheSongAndScene) {
    struct Case {
        int scene, song, mode;
        bool thai;
        NotePointType type;
        const char* name;
    };
    const Case cases[] = {
        {2001, 1001, 0, false, NotePointType::Star, "StarPoint"},
        {2001, 1001, 1, false, NotePointType::Star, "CrownPoint"},
        {2001, 1001, 2, false, NotePointType::Star, "CupPoint"},
        {2013, 1001, 2, false, NotePointType::Star, "CDPoint"},
        {2013, -4, 1, false, NotePointType::Star, "CDPoint"},
        {2001, -4, 1, false, NotePointType::Star, "headPhonePoint"},
        {2001, 1001, 0, true, NotePointType::CheckPoint, "CheckPoint_Thai"},
        {2001, 1001, 0, false, NotePointType::CheckPoint, "CheckPoint"},
        {2012, 1001, 0, false, NotePointType::Boss, "BossHurtAni_shuimo"},
        {2001, 1001, 0, false, NotePointType::Boss, "BossHurtAni"},
        {2001, 1001, 0, false, NotePointType::Normal, ""},
    };
    for (const Case& c : cases) {
        NoteKindContext context;
        context.sceneId = c.scene;
        context.songId = c.song;
        context.mode = c.mode;
        context.thai = c.thai;
        EXPECT_EQ(context.KindTemplateName(c.type), c.name)
            << c.scene << " " << c.song << " " << c.mode;
    }
}

}  // namespace
}  // namespace qv::game
