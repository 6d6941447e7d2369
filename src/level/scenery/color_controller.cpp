/*
 * Recolours the scene from a table of named rows, each with a type, a property and colours for up
 * to three sets. ReadConfig loads the table, and objects register under row names or are put in
 * the shared particle lists. SetOriginalColor switches to a set at once; StartChangeColor works
 * out a delta for each row, which onStep adds in steps before setting the exact target colours.
 * ModifyAllColor writes absolute values and ModifyAllColorByIncrement adds to what is shown, both
 * choosing the objects by row type.
 */
#include "level/scenery/color_controller.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/game_context.h"
#include "core/game_log.h"
#include "level/scenery/material_color_record.h"
#include "level/scenery/theme_effect_colour.h"
#include "platform/anim/particle_system.h"
#include "platform/base/log.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "resources/package_lookup.h"

namespace qv::game {
namespace {

// The live controller of each world.
struct ColorControllerSlot : public WorldService {
    explicit ColorControllerSlot(World& /*world*/) {}
    Ref<ColorController> instance;
};

Color plus(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Any name not listed here falls through to the fog, so a misspelt property in a type 1 row
// recolours the fog or the horizon.
Color* environmentColor(EnvironmentSettings& s, std::string_view property) {
    if (property == "skyTop") return &s.skyTop;
    if (property == "skyMiddle") return &s.skyMiddle;
    if (property == "skyHorizon") return &s.skyHorizon;
    if (property == "skyBottom") return &s.skyBottom;
    if (property == "ambientSky") return &s.ambientSky;
    if (property == "ambientGround") return &s.ambientGround;
    // The fog: the horizon when the fog fades into it.
    return s.fogFromHorizon ? &s.skyHorizon : &s.fogColor;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr const char* kDiamondRow = "diamond_all";

// The components registered under `id` that still exist.
template <class T>
std::vector<T*> liveRefs(const std::map<std::string, std::vector<Ref<T>>>& registered,
                         const std::string& id) {
    // Dead refs are skipped but stay registered. The raw pointers are for immediate use and should
    // not be kept across frames.
    std::vector<T*> out;
    auto it = registered.find(id);
    if (it == registered.end()) return out;
    for (const auto& ref : it->second)
        if (T* live = ref.get()) out.push_back(live);
    return out;
}

}  // namespace

// Null until a controller has been created in this world, and again once it is destroyed.
ColorController* ColorController::Instance(World& world) {
    auto* slot = world.findService<ColorControllerSlot>();
    return slot ? slot->instance.get() : nullptr;
}

void ColorController::onCreate() {
    world().service<ColorControllerSlot>().instance = this;
}

void ColorController::onDestroy() {
    ClearData();
    auto& slot = world().service<ColorControllerSlot>();
    // When a newer controller has already taken the slot, the older one's end must not clear it.
    if (slot.instance.get() == this || !slot.instance) slot.instance = Ref<ColorController>();
}

void ColorController::Init(std::string_view name) {
    ReadConfig(name);
}

// Every failure returns before ReadConfigText, so the table loaded earlier stays in force.
void ColorController::ReadConfig(std::string_view name) {
    if (!GameContext::exists()) return;
    PackageLookup package(GameContext::current().contentRoot());
    const std::string relative = "Configs/ColorConfig/" + std::string(name);
    auto file = package.findWithExtensions(relative, {"", ".txt", ".csv"});
    // The empty extension can match a folder of the same name, which is not a table.
    if (!file || std::filesystem::is_directory(*file)) {
        GameLog::Warn("colour table {} is not in the package", relative);
        return;
    }
    ReadConfigText(readText(*file));
}

// Replaces the table but repaints nothing; the new colours show at the next switch, transition or
// registration. A row with an error is logged and still stored, and of two rows with one name the
// later wins.
void ColorController::ReadConfigText(std::string_view text) {
    colorReaderDic.clear();
    for (ColorTableRow& row : parseColorTable(text)) {
        if (!row.error.empty()) log::error("{} Note Data Error {}", row.index, row.error);
        // The hit effects' colours are dimmed here, so that a switch and
        // every step of a transition stay under the notes.
        if (row.reader.type == 4 || row.reader.type == 5)
            for (Color& c : row.reader.colorList) c = ThemedEffectColour(c);
        // std::move is only a cast here, so the name is still intact when it is copied as the key.
        colorReaderDic[row.reader.name] = std::move(row.reader);
    }
    if (!colorReaderDic.count(kDiamondRow)) {
        const Color blue(0x0D / 255.0f, 0x69 / 255.0f, 1, 1);
        // Three equal colours give a zero delta, so this fallback row looks the same in every set.
        colorReaderDic[kDiamondRow] = {kDiamondRow, 3, "_TintColor", {blue, blue, blue}, {}};
    }
}

// A row without a colour for this set is skipped, and its objects keep what they show.
void ColorController::applySet(int index) {
    for (auto& [name, row] : colorReaderDic)
        if (auto colour = row.colorOf(index)) ModifyAllColor(name, row.type, row.property, *colour);
}

// Leaves isChange alone: a transition under way goes on stepping and then settles on this index.
void ColorController::SetOriginalColor(int index) {
    currentColorId = index;
    applySet(index);
}

// With duration 1 and interval 0.05 there are 20 steps, and a channel going from 0.2 to 0.8 moves
// 0.03 in each. Deltas come from the table and not from the screen, so originId should be the set
// now shown. If times rounds to 0, deltas are clear and the next onStep sets the target at once.
void ColorController::StartChangeColor(int originId, int targetId) {
    times = static_cast<int>(std::lround(duration / interval));
    // Wraps any id into 0 to 2, negative ones included: 4 gives 1, and -1 gives (-1 + 3) % 3 = 2.
    const int from = ((originId % 3) + 3) % 3;
    const int to = ((targetId % 3) + 3) % 3;
    for (auto& [name, row] : colorReaderDic) {
        auto a = row.colorOf(from);
        auto b = row.colorOf(to);
        // A row that lost a colour to a bad cell does not move.
        row.deltaColor = a && b && times > 0 ? Color((b->r - a->r) / times, (b->g - a->g) / times,
                                                     (b->b - a->b) / times, (b->a - a->a) / times)
                                             : Color::clear();
    }
    currentColorId = targetId;
    isChange = true;
    deltaTimeSum = interval;
}

// Takes at most one step a frame and drops the time left over, so slow frames stretch the
// transition. With interval 0.05 at 30 frames per second a step falls on every second frame, and
// 20 steps take 40 frames, about 1.33 seconds.
void ColorController::onStep() {
    if (!isChange) return;
    deltaTimeSum -= time().deltaTime;
    if (deltaTimeSum < 0) {
        deltaTimeSum = interval;
        for (auto& [name, row] : colorReaderDic) ModifyAllColorByIncrement(row);
        --times;
    }
    if (times <= 0) {
        isChange = false;
        // Writes the exact target, which removes rounding drift and reaches what the steps leave
        // out: type 10 rows, testList and the later records of a group.
        applySet(((currentColorId % 3) + 3) % 3);
        GameLog::Debug(" change over");
    }
}

// An assigned environment wins; otherwise the world's roots are searched on each call, and the
// first one found is used without being remembered.
Environment* ColorController::sceneEnvironment() const {
    if (Environment* e = environment.get()) return e;
    for (Object* root : world().roots())
        if (auto* e = root->getComponentInChildren<Environment>()) return e;
    return nullptr;
}

std::vector<MaterialColorRecord*> ColorController::liveRecords(const std::string& id) {
    return liveRefs(colorChangers, id);
}

std::vector<ParticleSystem*> ColorController::liveParticles(const std::string& id) {
    return liveRefs(particleSystemColorChangers, id);
}

// nameId matters only for the types that look up registered objects: 3, 6, 7, 8, 9 and 10. Types 1
// and 2 act on the environment and the light, 4 and 5 on the two shared lists, and an unknown type
// does nothing.
void ColorController::ModifyAllColor(const std::string& nameId, int type,
                                     const std::string& property, const Color& c) {
    switch (type) {
        case 1:
            if (Environment* e = sceneEnvironment()) *environmentColor(e->settings, property) = c;
            break;
        case 2:
            if (Light* light = mLight.get()) light->color = c;
            break;
        case 3:
            for (auto* r : liveRecords(nameId)) r->ModifyAllRenderersColor(c, property);
            break;
        case 6:
            for (auto* r : liveRecords(nameId)) r->ModifyOneMaterialColor(c, property);
            break;
        case 4:
        case 5: {
            // Type 4 sets the first of the two start colours and type 5 the second, each keeping
            // the other; in testList they set the first and second gradient key.
            const bool low = type == 4;
            for (auto& ref : partycleList)
                if (ParticleSystem* p = ref.get()) {
                    auto& start = p->main.startColor;
                    start = low ? MinMaxColor(c, start.b) : MinMaxColor(start.a, c);
                }
            for (auto& ref : testList)
                if (ParticleSystem* p = ref.get()) {
                    // This is a copy, so the change counts only once setColorKeys writes it back.
                    // A system with too few keys is left alone.
                    auto keys = p->overLifetime.color.colorKeys();
                    const std::size_t key = low ? 0 : 1;
                    if (keys.size() > key) {
                        keys[key].color = c;
                        p->overLifetime.color.setColorKeys(std::move(keys));
                    }
                }
            break;
        }
        case 7:
        case 10:
            for (auto* r : liveRecords(nameId)) {
                // Objects are switched on before the alpha is written and off after it, and only
                // at exactly 0. An alpha of 0.5 shows the object; 0 is written first and then
                // hides it.
                if (c.a > 0) r->object().setActive(true);
                r->ModifyAllRenderesAlpha(c.a, property);
                if (c.a == 0 && r->object().activeSelf()) r->object().setActive(false);
            }
            break;
        case 8:
            for (auto* p : liveParticles(nameId))
                p->main.startColor = MinMaxColor(c, p->main.startColor.b);
            break;
        case 9:
            for (auto* p : liveParticles(nameId))
                p->main.startColor = MinMaxColor(p->main.startColor.a, c);
            break;
        default:
            break;
    }
}

// Adds one step to the colours now shown, so the result is right only if the starting set was on
// display.
void ColorController::ModifyAllColorByIncrement(const ColorReader& row) {
    const Color& d = row.deltaColor;
    switch (row.type) {
        case 1:
            if (Environment* e = sceneEnvironment()) {
                Color* target = environmentColor(e->settings, row.property);
                *target = plus(*target, d);
            }
            break;
        case 2:
            if (Light* light = mLight.get()) light->color = plus(light->color, d);
            break;
        case 3:
            // Records under one name can share a material, so only the first live one is stepped;
            // with three records on one material, stepping each would move it three steps at once.
            if (auto records = liveRecords(row.name); !records.empty())
                records.front()->ModifyAllRenderersColorByIncrement(d, row.property);
            break;
        case 6:
            if (auto records = liveRecords(row.name); !records.empty())
                records.front()->ModifyOneMaterialColorByIncrement(d, row.property);
            break;
        case 4:
        case 5:
            // testList is not stepped; it changes when the transition ends.
            for (auto& ref : partycleList)
                if (ParticleSystem* p = ref.get()) {
                    auto& start = p->main.startColor;
                    start = row.type == 4 ? MinMaxColor(plus(start.a, d), start.b)
                                          : MinMaxColor(start.a, plus(start.b, d));
                }
            break;
        case 7: {
            auto records = liveRecords(row.name);
            // Switched on from the first step so that a fade-in is visible. Hiding waits for the
            // final ModifyAllColor, which sees whether the alpha is 0.
            if (d.a != 0)
                for (auto* r : records) r->object().setActive(true);
            if (!records.empty())
                records.front()->ModifyAllRenderesAlphaByIncrement(d.a, row.property);
            break;
        }
        case 8:
            for (auto* p : liveParticles(row.name))
                p->main.startColor =
                    MinMaxColor(plus(p->main.startColor.a, d), p->main.startColor.b);
            break;
        case 9:
            for (auto* p : liveParticles(row.name))
                p->main.startColor =
                    MinMaxColor(p->main.startColor.a, plus(p->main.startColor.b, d));
            break;
        default:  // 10 shows its change at the end of the transition
            break;
    }
}

// Registering the same record twice has no effect. Without a matching row the record stays
// registered and takes its colour when a later table has one and a set is applied.
void ColorController::AddColorChanger(const std::string& id2, MaterialColorRecord& colorRecord) {
    auto& list = colorChangers[id2];
    Ref<MaterialColorRecord> ref(&colorRecord);
    for (auto& r : list)
        if (r == ref) return;
    list.push_back(ref);
    auto row = colorReaderDic.find(id2);
    if (row == colorReaderDic.end()) return;
    // Later records of a shared-material group already carry the colours;
    // every show/hide record is set on its own.
    if (list.size() == 1 || row->second.type == 7 || row->second.type == 10)
        if (auto c = row->second.colorOf(((currentColorId % 3) + 3) % 3))
            ModifyAllColor(id2, row->second.type, row->second.property, *c);
}

void ColorController::RemoveColorChanger(const std::string& id2, MaterialColorRecord& colorRecord) {
    auto it = colorChangers.find(id2);
    if (it == colorChangers.end()) return;
    Ref<MaterialColorRecord> ref(&colorRecord);
    std::erase_if(it->second, [&](const auto& r) { return r == ref; });
}

// Unlike material records, no first-in-list test is made, because each system holds its own start
// colour. The call sets every live system under this id again.
void ColorController::AddParticleSystemChanger(const std::string& id2,
                                               ParticleSystem& particleSystem) {
    auto& list = particleSystemColorChangers[id2];
    Ref<ParticleSystem> ref(&particleSystem);
    for (auto& r : list)
        if (r == ref) return;
    list.push_back(ref);
    auto row = colorReaderDic.find(id2);
    if (row == colorReaderDic.end()) return;
    if (auto c = row->second.colorOf(((currentColorId % 3) + 3) % 3))
        ModifyAllColor(id2, row->second.type, row->second.property, *c);
}

void ColorController::RemoveParticleSystemChanger(const std::string& id2,
                                                  ParticleSystem& particleSystem) {
    auto it = particleSystemColorChangers.find(id2);
    if (it == particleSystemColorChangers.end()) return;
    Ref<ParticleSystem> ref(&particleSystem);
    std::erase_if(it->second, [&](const auto& r) { return r == ref; });
}

void ColorController::ClearData() {
    colorReaderDic.clear();
    colorChangers.clear();
}

// Copies only the timing, light and environment. The copy has no table and no registered objects,
// so it needs its own Init and registrations.
std::unique_ptr<Component> ColorController::clone() const {
    auto copy = std::make_unique<ColorController>();
    copy->duration = duration;
    copy->interval = interval;
    copy->mLight = mLight;
    copy->environment = environment;
    return copy;
}

}  // namespace qv::game
