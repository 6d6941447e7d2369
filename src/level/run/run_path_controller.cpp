/*
 * Turns song time into path distance and builds everything that hangs on that mapping: the spline,
 * its road meshes and the note points. Initialize finds the spline and the scene row, InitPath
 * stores the chart and speeds, and InitSplineSettingList then builds from both, so they run in
 * that order. During play ProcessUpdate moves the clock and derives the runner's distance from it,
 * while LoadRoadTrap gives note points their world places as they come within reach. Distances
 * kept in note points and in mCurrPosition include mIntroDistance; those from GetDistance do not.
 */
#include "level/run/run_path_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "level/run/game_scene.h"
#include "platform/anim/spline_mesh.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/material_library.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

constexpr int kEndlessMode = 2;
// Dark in every colour set, so the notes and the lane rings are what stands
// out from it most.
const Color kPlainRoadColour = Color(0.09f, 0.09f, 0.15f, 1);

// The run's endless round and mode, from the live level driver.
int currentRound() {
    const GameScene* level = GameScene::Instance();
    return level ? level->State().round : 0;
}

// Without a live level the mode reads as 0, so GenerateNotePoint drops no stars and adds no
// checkpoint.
int currentMode() {
    const GameScene* level = GameScene::Instance();
    return level ? level->ModeType() : 0;
}

// Endless mode hands out fewer stars each round: the first star row never
// gets a point, the second only in rounds 0 and 1, the third only in round 0.
bool endlessStarKept(int starIndex, int round) {
    if (starIndex == 1) return round < 2;
    if (starIndex == 2) return round == 0;
    return false;
}

}  // namespace

bool ApproximatelyEqual(float a, float b) {
    // The tolerance grows with the values: around 100 s it is 0.0001 s. The tiny floor is needed
    // because the comparison is strict; without it two zeros would give 0 < 0 and count as
    // different, and CreateLineSetting would not recognise a start at 0.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::min() * 8);
    return std::fabs(a - b) < tolerance;
}

// Adds up one stretch per change point already reached. With speed 10, delta 2, points 0 and 20
// and time 25, the first stretch gives 20 * 3 / 2 + 10 * 17 = 200, the second 22 * 3 / 2 + 12 * 2
// = 57, together 257.
float RunPathController::Distance(float time, const std::vector<float>& points, float speed,
                                  float delta) {
    float total = 0;
    // The loop ends at the first point later than the time, so the points must ascend. A negative
    // time lies before the point at 0 and gives distance 0.
    for (std::size_t i = 0; i < points.size() && points[i] <= time; ++i) {
        const float full = speed + delta * static_cast<float>(i);  // b(i)
        const float from = i == 0 ? full : full - delta;           // c(i)
        const float since = time - points[i];
        // Still inside the ramp: the old speed times the elapsed time, plus the part gained by
        // steady acceleration. One second after a step from 10 to 12 this is 10 + 0.5 * (2 / 3) =
        // 10.33. The first point has no earlier speed, so it has no gain.
        if (since <= kRampSeconds) {
            total += from * since;
            if (i > 0) total += 0.5f * (delta / kRampSeconds) * since * since;
        } else {
            const bool nextBefore = i + 1 < points.size() && points[i + 1] < time;
            const float until = nextBefore ? points[i + 1] : time;
            // The mean speed covers the whole ramp and the full speed covers the rest, which
            // presumes change points at least kRampSeconds apart.
            total += (full + from) * kRampSeconds / 2 + full * (until - points[i] - kRampSeconds);
        }
    }
    return total;
}

float RunPathController::GetDistance(float time) const {
    return Distance(time, speedChangePoint, defaultSpeed, speedDelta);
}

void RunPathController::Initialize() {
    Object* parent = object().parent();
    // Looks under this object's parent first and in the whole world only after that, so a level's
    // own nodes win over others of the same name. A name found nowhere leaves an empty id.
    auto sibling = [&](std::string_view name) -> ObjectId {
        Object* found = parent ? parent->find(name) : nullptr;
        if (!found) found = world().findByName(name);
        return found ? found->id() : ObjectId{};
    };
    ObstascleRoot = sibling("RootNode");
    RoadUnitParent = sibling("RoadUnitParent");
    SplineList.clear();
    // A path set in the template takes precedence over a SplinePath on this object.
    if (SplinePath* own = path ? path.get() : object().getComponent<SplinePath>())
        SplineList.push_back(own);
    // Cleared first, so that a song without a scene row does not keep the row of the song before
    // it.
    sceneData.reset();
    const auto& song = DataManager::PlaySong();
    if (song)
        if (const SceneData* row = SceneDataManager::Instance().GetItem(song->Scene))
            sceneData = *row;
}

void RunPathController::InitRoadUnit(const std::vector<std::string>& roadUnitNames) {
    if (Object* parent = world().get(RoadUnitParent))
        roadUnits.InitRoadUnit(roadUnitNames, *parent);
}

void RunPathController::LoadRoad() {
    const GameScene* level = GameScene::Instance();
    roadUnits.LoadRoad(mCurrPosition, level ? level->State().roundOffset : 0);
}

// Keeps a pointer to the caller's note list, which must therefore outlive its use here. The speeds
// and change points are stored before the end position is worked out, because GetDistance reads
// them.
void RunPathController::InitPath(std::vector<NoteData>& noteList, const std::vector<float>& starPos,
                                 float runSpeed, float deltaSpeed) {
    speedDelta = deltaSpeed;
    speedChangePoint = starPos;
    defaultSpeed = runSpeed;
    mNoteDataList = &noteList;
    mEndPointTime = noteList.empty() ? 0 : noteList.back().EndTime;
    mEndPosition = GetDistance(mEndPointTime);
}

// Works out how long the path must be and how many control points it takes. The length includes
// the intro only for a path that starts at song time 0, where the spline's origin lies before the
// first beat.
LineSetting RunPathController::CreateLineSetting(float startTime, float endTime,
                                                 float jumpTime) const {
    LineSetting setting;
    setting.StartTime = startTime;
    setting.EndTime = endTime;
    setting.JumpTime = jumpTime;
    const bool fromStart = ApproximatelyEqual(startTime, 0);
    const float tail = GetDistance(endTime + kPathTailSeconds);
    const float length = tail + (fromStart ? mIntroDistance : 0);
    // Truncating and adding one keeps the step at 100 units or less: a length of 2550 gives 26
    // points 98.1 apart. A short path is held at the minimum, so 500 gives 9 points 55.6 apart.
    setting.TotalCP = std::max(kMinTotalCP, static_cast<int>(length / kUnitsPerCP) + 1);
    setting.CPStepSize = length / static_cast<float>(setting.TotalCP);
    setting.StartDistance = fromStart ? mIntroDistance : GetDistance(startTime) + mIntroDistance;
    setting.EndDistance = tail + mIntroDistance;
    setting.HeadCP = 0;
    setting.TailCP = 0;
    setting.Sections = kSections;
    setting.SectionCPCount =
        static_cast<int>(std::lround(static_cast<float>(setting.TotalCP) / kSections));
    GameLog::Debug("SplineSetting:\n TotalCP {0} \n Sections {1}\n SectionCPCount {2}",
                   setting.TotalCP, setting.Sections, setting.SectionCPCount);
    return setting;
}

// Needs Initialize and InitPath first. Without a spline it logs and stops with no settings, and
// the note points stay as they were.
void RunPathController::InitSplineSettingList() {
    SplineSettingList.clear();
    if (SplineList.empty() || !SplineList[0]) {
        log::error("Can Not Find The Spline Id");
        return;
    }
    SplineList[0]->spline.clear();
    const float endTime =
        mNoteDataList && !mNoteDataList->empty() ? mNoteDataList->back().EndTime : 0;
    // One setting covers the whole song and pairs with entry 0 of SplineList. An empty chart ends
    // at 0 and still gets the intro and the tail.
    SplineSettingList.push_back(CreateLineSetting(0, endTime, 1));
    SetupSpline(*SplineList[0]);
}

// Finds the spline's index by address, since settings and splines are matched by position in their
// lists.
void RunPathController::SetupSpline(SplinePath& spline) {
    const auto it = std::find_if(SplineList.begin(), SplineList.end(),
                                 [&](const Ref<SplinePath>& s) { return s.get() == &spline; });
    const std::size_t index = static_cast<std::size_t>(it - SplineList.begin());
    if (it == SplineList.end() || index >= SplineSettingList.size()) {
        log::error("Can Not Find The Spline Id");
        return;
    }
    const LineSetting& setting = SplineSettingList[index];
    // Control points straight along +Z. The turn draws are kept so that the
    // random stream stays the same whether or not a scene bends its path.
    std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, setting.CPStepSize}};
    // The two starting points already make one step, which covers what rounding in SectionCPCount
    // may drop: a TotalCP of 25 gives 8 per section, 24 extra points and so 25 steps, the full
    // length.
    const int extra = setting.HeadCP + setting.TailCP + setting.Sections * setting.SectionCPCount;
    Random* random = GameContext::exists() ? &GameContext::current().random() : nullptr;
    // The number of draws follows the point count, and RewardFlyers::Fly picks its angles from the
    // same stream, so a change to the path's constants also changes later random results.
    for (int i = 0; i < extra; ++i) {
        if (random)
            for (int axis = 0; axis < 3; ++axis) {
                random->float01();
                random->chance(0.5f);
            }
        points.push_back(points.back() + glm::vec3(0, 0, setting.CPStepSize));
    }
    spline.spline.setPoints(std::move(points));
    // The road objects are made once and reused by later builds; only their ranges and meshes are
    // refreshed below, after the new points are set, because the ranges are measured along them.
    if (mGenerators.empty()) BuildGenerators(spline, setting.Sections);
    lastSectionEndV = 0;
    for (int j = 0; j < setting.Sections && j < static_cast<int>(mGenerators.size()); ++j) {
        Object* generator = world().get(mGenerators[static_cast<std::size_t>(j)]);
        SplineMesh* mesh = generator ? generator->getComponent<SplineMesh>() : nullptr;
        if (!mesh) continue;
        UpdateSectionGenerator(*mesh, spline, setting.TailCP + setting.SectionCPCount * j,
                               setting.TailCP + setting.SectionCPCount * (j + 1));
    }
    GenerateNotePoint();
}

// Keeps ids rather than pointers, so SetupSpline can look each road object up again and skip one
// that no longer exists.
void RunPathController::BuildGenerators(SplinePath& spline, int sections) {
    for (int j = 0; j < sections; ++j) {
        Object& generator = world().create("Generator " + std::to_string(j), &object());
        auto& mesh = generator.addComponent<SplineMesh>();
        mesh.path = &spline;
        // A scene names its road's look "road" in its materials; a scene
        // without one gets a plain dark road, which stands out on any ground.
        if (world().service<MaterialLibrary>().contains(roadMaterial)) {
            mesh.materialName = roadMaterial;
        } else {
            mesh.materialName = "lit";
            mesh.shape.color = kPlainRoadColour;
        }
        // A thin slab, its top drawn from left to right along the path. It
        // sits a hair above the path (the sweep is drawn in the path's own
        // space), so that it never flickers into a ground laid at that height.
        const float half = kRoadWidth / 2;
        const float top = kRoadLift + kRoadHeight;
        mesh.shape.section = {{-half, top}, {half, top}, {half, kRoadLift}, {-half, kRoadLift}};
        mesh.shape.closedSection = true;
        mesh.shape.uScale = 2;
        mesh.shape.uvLength = kRoadWidth / 2;  // square texels at two repeats across
        mesh.shape.step = 2;
        mGenerators.push_back(generator.id());
    }
}

void RunPathController::UpdateSectionGenerator(SplineMesh& generator, const SplinePath& spline,
                                               int startCP, int endCP) {
    // SetupSpline has set at least two points by now, so the subtraction cannot wrap. Indices past
    // the end are held at the last point.
    const std::size_t last = spline.spline.pointCount() - 1;
    generator.from = spline.spline.distanceOfPoint(std::min<std::size_t>(startCP, last));
    generator.to = spline.spline.distanceOfPoint(std::min<std::size_t>(endCP, last));
    generator.rebuild();
    // V runs from the path's start, so each section carries on where the
    // previous one ended.
    lastSectionEndV = generator.to / generator.shape.uvLength;
}

// Leaves mCurrPosition alone; InitData or SetStartTime sets it afterwards.
void RunPathController::ResetPlay() {
    ClearData();
    positionTimer = 0;
    loadedObstascleId = -1;
}

void RunPathController::InitData() {
    // The position is set before LoadRoad, which lays the road units around it.
    mCurrPosition = mIntroDistance;
    CurrSpline = SplineList.empty() ? Ref<SplinePath>{} : SplineList[0];
    LoadRoad();
}

void RunPathController::ClearData() {
    // The note objects are placed again as the runner comes near; the points
    // only lose their placement here.
    for (NotePoint& point : listObstasclePos) {
        point.position = glm::vec3(0);
        point.endPosition = glm::vec3(0);
    }
    // With -1 the next LoadRoadTrap starts again at the first point and fills in the places
    // cleared above.
    loadedObstascleId = -1;
    ClearRoadUnits();
}

// Fills in times and distances only; position and rotation wait for LoadRoadTrap.
NotePoint RunPathController::GenerateOneNotePoint(const NoteData& row, float offsetTime,
                                                  float offsetTimeEnd) const {
    NotePoint point;
    point.distance = mIntroDistance + GetDistance(row.StartTime);
    point.endDistance = mIntroDistance + GetDistance(row.EndTime);
    point.beginTime = row.StartTime;
    point.endTime = row.EndTime;
    point.noteId = row.NoteId;
    point.mType = row.NodeType;
    point.bossTargetNum = row.bossTargetNum;
    point.offsetTime = offsetTime;
    point.offsetTimeEnd = offsetTimeEnd;
    // Lines up to 2 are taken as they stand. Of the larger values, 128 becomes kLeft and every
    // other one kRight.
    if (row.Line <= 2)
        point.line = row.Line;
    else
        point.line = row.Line == 128 ? NoteData::kLeft : NoteData::kRight;
    return point;
}

void RunPathController::GenerateNotePoint() {
    listObstasclePos.clear();
    if (!mNoteDataList || mNoteDataList->empty()) return;
    const std::vector<NoteData>& rows = *mNoteDataList;
    // Stands in for a speed of zero or less, which the offset times below divide by.
    const float speed = defaultSpeed > 0 ? defaultSpeed : 1;
    const float front = sceneData ? static_cast<float>(sceneData->FrontDistance) : 0;
    const float behind = sceneData ? static_cast<float>(sceneData->BehindDistance) : 0;
    const float offsetTime = front / ConstantData::BuffData_Amplify / speed;
    const float offsetTimeEnd = behind / ConstantData::BuffData_Amplify / speed;
    const bool endless = currentMode() == kEndlessMode;
    const int round = currentRound();
    // Later endless rounds open with a checkpoint halfway to the first note: a first note at 3 s
    // puts it at 1.5 s. It goes in before the rows, which keeps the list in time order, and the
    // isReviveNear filter below does not touch it.
    if (endless && round > 0) {
        NoteData checkpoint = rows.front().Copy();
        checkpoint.NodeType = NotePointType::CheckPoint;
        checkpoint.StartTime = checkpoint.EndTime = rows.front().StartTime / 2;
        listObstasclePos.push_back(GenerateOneNotePoint(checkpoint, offsetTime, offsetTimeEnd));
    }
    const bool reviveNear = DataManager::isReviveNear();
    auto isBomb = [](const NoteData& r) { return r.NodeType == NotePointType::Bomb; };
    int starIndex = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const NoteData& row = rows[i];
        // The index advances for dropped stars too, since it counts star rows in the chart, not
        // stars kept. It moves only in endless mode, because the tests before it end the condition
        // early.
        if (endless && row.NodeType == NotePointType::Star && !endlessStarKept(starIndex++, round))
            continue;
        if (row.NodeType == NotePointType::CheckPoint && reviveNear) continue;
        NotePoint point = GenerateOneNotePoint(row, offsetTime, offsetTimeEnd);
        const auto pairs = [&](const NoteData& other) {
            return ApproximatelyEqual(row.StartTime, other.StartTime) && !isBomb(row) &&
                   !isBomb(other);
        };
        // Only the rows directly before and after are compared, so notes struck together must be
        // neighbours in the chart. The comparison uses the chart's rows, including those left out
        // of the point list.
        point.isDoubleClickNote =
            (i > 0 && pairs(rows[i - 1])) || (i + 1 < rows.size() && pairs(rows[i + 1]));
        listObstasclePos.push_back(point);
    }
}

void RunPathController::SetStartTime(float time) {
    positionTimer = time;
    mCurrPosition = mIntroDistance + GetDistance(time);
}

void RunPathController::ProcessUpdate(float deltaTime) {
    positionTimer += deltaTime;
    // The distance is worked out afresh from the clock rather than summed per step, so frame
    // length does not bend the speed ramps and SetStartTime can jump to any time.
    mCurrPosition = mIntroDistance + GetDistance(positionTimer);
}

// The last setting whose range holds the distance wins. A distance in none of them falls to entry
// 0, as happens in the intro: with an intro of 20, distance 5 lies before StartDistance and is
// still 5 along the first spline, which starts at the path's origin.
const SplinePath* RunPathController::Locate(float distance, float& along) const {
    std::size_t chosen = 0;
    for (std::size_t k = 0; k < SplineSettingList.size(); ++k)
        if (distance >= SplineSettingList[k].StartDistance &&
            distance <= SplineSettingList[k].EndDistance)
            chosen = k;
    along = chosen == 0 ? distance : distance - SplineSettingList[chosen].StartDistance;
    return chosen < SplineList.size() ? SplineList[chosen].get() : nullptr;
}

// Carries on after the last point handled and stops at the first one out of reach, so a call costs
// only the newly reached points. This relies on the list being in order of distance.
void RunPathController::LoadRoadTrap() {
    const float reach = GetDistance(positionTimer + kReachSeconds) + kReachUnits;
    for (std::size_t j = static_cast<std::size_t>(loadedObstascleId + 1);
         j < listObstasclePos.size() && listObstasclePos[j].distance < reach; ++j) {
        NotePoint& point = listObstasclePos[j];
        float along = 0;
        if (const SplinePath* spline = Locate(point.distance, along)) {
            point.position = spline->worldSample(along).position;
            float endAlong = 0;
            // The end of a long note is placed together with its start, even when the end itself
            // is still out of reach.
            if (const SplinePath* endSpline = Locate(point.endDistance, endAlong))
                point.endPosition = endSpline->worldSample(endAlong).position;
            point.rotation = spline->worldRotation(spline->nearestDistance(point.position));
        }
        // Advances even when no spline was found, so such a point is not tried again until
        // ClearData resets the index.
        loadedObstascleId = static_cast<int>(j);
    }
}

NotePoint RunPathController::GetPoint(float time) const {
    NotePoint point;
    point.distance = mIntroDistance + GetDistance(time);
    float along = 0;
    if (const SplinePath* spline = Locate(point.distance, along)) {
        point.position = spline->worldSample(along).position;
        point.rotation = spline->worldRotation(along);
    }
    return point;
}

// Copies just the values set in the template. Path, notes, clock and road objects belong to one
// live instance, so a copy starts without them and needs its own Initialize and InitPath.
std::unique_ptr<Component> RunPathController::clone() const {
    auto copy = std::make_unique<RunPathController>();
    copy->path = path;
    copy->roadMaterial = roadMaterial;
    copy->mIntroDistance = mIntroDistance;
    return copy;
}

}  // namespace qv::game
