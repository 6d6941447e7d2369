#pragma once
// The colour theme of a scenery scene (its object "ColorController"). It
// reads the scene's colour table, keeps the registered targets and switches
// between the three colour sets in a short stepped transition.
//
// Target types of a row:
//   1 the scene's fog (property names another environment colour: "skyTop",
//     "skyMiddle", "skyHorizon", "skyBottom", "ambientSky", "ambientGround")
//   2 the scene light            3 records: all materials' colour
//   4, 5 the runner's effect particles: start-colour minimum / maximum
//   6 records: one material slot  7 records: alpha, shown when above 0
//   8, 9 particle systems of the id: start-colour minimum / maximum
//   10 like 7, but only at the end of a transition

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/scenery/color_reader.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {
class Environment;
class Light;
class ParticleSystem;
}  // namespace qv

namespace qv::game {

class MaterialColorRecord;

class ColorController : public Component {
  public:
    // The scene's live controller, or none.
    static ColorController* Instance(World& world);

    std::map<std::string, ColorReader> colorReaderDic;
    std::map<std::string, std::vector<Ref<MaterialColorRecord>>> colorChangers;
    std::map<std::string, std::vector<Ref<ParticleSystem>>> particleSystemColorChangers;
    Ref<Light> mLight;
    Ref<Environment> environment;                   // none: the first environment of the world
    std::vector<Ref<ParticleSystem>> partycleList;  // start colours (types 4, 5)
    std::vector<Ref<ParticleSystem>> testList;      // colour over lifetime (types 4, 5)

    int currentColorId = 0;
    float duration = 0.3f;          // seconds
    float interval = 0.033333335f;  // seconds between steps
    int times = 0;                  // steps left
    float deltaTimeSum = 0;         // seconds to the next step
    bool isChange = false;

    // Reads "Configs/ColorConfig/<name>" of the package.
    void Init(std::string_view name);
    void ReadConfig(std::string_view name);
    // The same from the table's text; origin names it in messages.
    void ReadConfigText(std::string_view text);
    void SetOriginalColor(int index);
    void StartChangeColor(int originId, int targetId);
    void AddColorChanger(const std::string& id2, MaterialColorRecord& colorRecord);
    void RemoveColorChanger(const std::string& id2, MaterialColorRecord& colorRecord);
    void AddParticleSystemChanger(const std::string& id2, ParticleSystem& particleSystem);
    void RemoveParticleSystemChanger(const std::string& id2, ParticleSystem& particleSystem);
    void ModifyAllColor(const std::string& nameId, int type, const std::string& property,
                        const Color& targetColor);
    void ModifyAllColorByIncrement(const ColorReader& row);
    void ClearData();

    void onCreate() override;
    void onStep() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void applySet(int index);
    Environment* sceneEnvironment() const;
    std::vector<MaterialColorRecord*> liveRecords(const std::string& id);
    std::vector<ParticleSystem*> liveParticles(const std::string& id);
};

}  // namespace qv::game
