#pragma once
// The run path: the spine of a level. It maps song time to path distance
// (the speed steps up at each star and ramps to the new speed over 3 s),
// builds the straight path and its road mesh for every run, makes one note
// point per chart row and keeps the runner's path position during the run.
//
// The path runs along +Z of its own object from the origin, so path distance
// and local Z grow together; the scenery and the road units rely on that.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/scene_data.h"
#include "level/run/line_setting.h"
#include "level/run/note_data.h"
#include "level/run/note_point.h"
#include "level/scenery/road_unit_creator.h"
#include "platform/anim/spline_path.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {
class SplineMesh;
}

namespace qv::game {

class RunPathController : public Component {
  public:
    // Seconds over which the speed ramps up after a change point.
    static constexpr float kRampSeconds = 3;
    // Extra song time the path runs on after the last note, seconds.
    static constexpr float kPathTailSeconds = 4;
    static constexpr int kMinTotalCP = 9;
    static constexpr float kUnitsPerCP = 100;  // world units per control-point step
    static constexpr int kSections = 3;
    static constexpr float kRoadWidth = 5.5f;    // world units
    static constexpr float kRoadHeight = 0.01f;  // world units
    static constexpr float kRoadLift = 0.02f;    // world units above the path
    // Note objects are placed this far (plus 0.25 s of travel) ahead.
    static constexpr float kReachUnits = 45;
    static constexpr float kReachSeconds = 0.25f;

    // ---- set in the level template ----
    Ref<SplinePath> path;              // the run path (entry 0 of SplineList)
    std::string roadMaterial = "lit";  // material of the road mesh
    float mIntroDistance = 0;          // path distance at song time 0

    // ---- path building ----
    std::vector<LineSetting> SplineSettingList;
    std::vector<Ref<SplinePath>> SplineList;
    Ref<SplinePath> CurrSpline;  // the spline the runner follows
    float lastSectionEndV = 0;   // V coordinate where the previous road section ended

    // ---- timing ----
    std::vector<NoteData>* mNoteDataList = nullptr;
    float defaultSpeed = 0;               // world units per second
    float speedDelta = 0;                 // added per change point, units per second
    std::vector<float> speedChangePoint;  // song times, s; [0] is 0, ascending
    float positionTimer = 0;              // path clock, s
    float mCurrPosition = 0;              // the runner's path distance
    float mEndPosition = 0;
    float mEndPointTime = 0;  // s

    // ---- notes ----
    std::vector<NotePoint> listObstasclePos;  // chart order
    int loadedObstascleId = -1;               // last note point placed; -1 none
    std::optional<SceneData> sceneData;       // the playing song's scene row
    ObjectId ObstascleRoot;                   // "RootNode": note objects go under it
    ObjectId RoadUnitParent;
    RoadUnitCreators roadUnits;  // the scene's road units, by template path

    // Distance covered by song time `time` when the speed is `speed` from 0,
    // steps by `delta` at each of `points` after the first and ramps to each
    // new speed over kRampSeconds. Without points the distance is 0.
    static float Distance(float time, const std::vector<float>& points, float speed, float delta);
    // The same for this path's speeds; without the intro distance.
    float GetDistance(float time) const;

    // ---- set-up ----
    void Initialize();
    // Creators for the scene's road-unit templates, under RoadUnitParent.
    void InitRoadUnit(const std::vector<std::string>& roadUnitNames);
    // Keeps the road units around the runner.
    void LoadRoad();
    // Sends every road unit back to the pool (a reset, a revive).
    void ClearRoadUnits() { roadUnits.ClearRoadUnits(); }
    void InitPath(std::vector<NoteData>& noteList, const std::vector<float>& starPos,
                  float runSpeed, float deltaSpeed);
    // Rebuilds the path and its road for the chart in play.
    void InitSplineSettingList();
    void ResetPlay();
    void InitData();
    // Rebuilds the note points from the chart in play.
    void GenerateNotePoint();
    void SetStartTime(float time);

    // ---- per step ----
    void ProcessUpdate(float deltaTime);
    bool IsEnd() const { return mCurrPosition >= mEndPosition + defaultSpeed; }
    bool IsPassLastPoint() const { return mCurrPosition >= mEndPosition; }
    // Gives the note points that have come within reach their place on the path.
    void LoadRoadTrap();

    // ---- queries ----
    // A point with only distance, position and rotation: the path at `time`.
    NotePoint GetPoint(float time) const;
    float Position() const { return mCurrPosition; }
    float PosTimer() const { return positionTimer; }
    float EndPos() const { return mEndPosition; }
    float EndPointTime() const { return mEndPointTime; }
    std::vector<NotePoint>& GetAllLinePoints() { return listObstasclePos; }
    // The road-mesh generators, made on the first path build.
    const std::vector<ObjectId>& Generators() const { return mGenerators; }

    std::unique_ptr<Component> clone() const override;

  private:
    LineSetting CreateLineSetting(float startTime, float endTime, float jumpTime) const;
    void SetupSpline(SplinePath& spline);
    void BuildGenerators(SplinePath& spline, int sections);
    void UpdateSectionGenerator(SplineMesh& generator, const SplinePath& spline, int startCP,
                                int endCP);
    NotePoint GenerateOneNotePoint(const NoteData& row, float offsetTime,
                                   float offsetTimeEnd) const;
    // The spline and the distance along it where a path distance lies.
    const SplinePath* Locate(float distance, float& along) const;
    void ClearData();

    std::vector<ObjectId> mGenerators;
};

// Whether two song times are the same note time (a relative tolerance of 1e-6).
bool ApproximatelyEqual(float a, float b);

}  // namespace qv::game
