/*
 * Dresses a fever effect for a scene and fills in its caption. ProcessFever with a scene id picks
 * a template name, loads the template and hands it to the other overload, which spawns it from the
 * world's ObjectPool under the anchor. SetFeverCaption works apart from this and can be called
 * again whenever the multiplier or language changes.
 */
#include "level/scenery/fever_dressing.h"

#include <vector>

#include <fmt/format.h>

#include "core/game_log.h"
#include "data/data_manager.h"
#include "data/languages_manager.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"
#include "resources/package_template.h"

namespace qv::game {

std::string_view PositionOffsetName(int scene) {
    switch (scene) {
        case 2013:
            return "PositionOffset_Youtube";
        case 2007:
            return "PositionOffset_piano";
        case 2009:
            return "PositionOffset_yaogun";
        case 2012:
            return "PositionOffset_shuimo";
        case 2014:
        case 2011:
            return "PositionOffset_long";
        case 2001:
        case 2002:
        case 2003:
            return "PositionOffset_mid";
        default:
            return "PositionOffset_short";
    }
}

namespace {

Object* feverAnchor(Object& feverEffect) {
    Object* anchor = feverEffect.find("FeverParticlesNEW/FeverParticleNEW");
    if (!anchor)
        GameLog::Error("fever effect {} has no FeverParticlesNEW/FeverParticleNEW",
                       feverEffect.name());
    return anchor;
}

}  // namespace

void ProcessFever(Object& feverEffect, int scene) {
    Object* anchor = feverAnchor(feverEffect);
    // Tested before the load, so an effect that is already dressed costs no template lookup.
    if (!anchor || !anchor->children().empty()) return;
    const std::string_view name = PositionOffsetName(scene);
    auto offset = loadPackageTemplate("SceneObject/", name);
    if (!offset) {
        GameLog::Error("fever dressing SceneObject/{} is not in the package", name);
        return;
    }
    ProcessFever(feverEffect, offset);
}

void ProcessFever(Object& feverEffect, const std::shared_ptr<const Template>& offset) {
    Object* anchor = feverAnchor(feverEffect);
    // The tests are repeated because this overload can also be called directly; an empty template
    // is passed over without a message.
    if (!anchor || !anchor->children().empty() || !offset) return;
    feverEffect.world().service<ObjectPool>().spawn(offset, anchor);
}

void SetFeverCaption(Object& feverEffect, float scoreMultiple) {
    const bool thai = DataManager::Language() == "Thai";
    // A multiplier of 1.5 gives the localized word followed by "×1.5".
    const std::string line =
        fmt::format("{} ×{}", LanguagesManager::Instance().Name("score"), scoreMultiple);
    for (const char* name :
         {"FeverTimeAdjust/Pop/FeverTime", "FeverTimeAdjust/Pop/FeverTime_Thai"}) {
        Object* caption = feverEffect.find(name);
        if (!caption) continue;
        // Compares two truths: in Thai the object ending in "_Thai" is turned on and the other
        // off, and in any other language the reverse.
        caption->setActive(thai == std::string_view(name).ends_with("_Thai"));
        // The line and the dark rim behind it.
        if (Object* scoreLine = caption->find("Score")) {
            std::vector<TextMesh3D*> texts;
            scoreLine->getComponentsInChildren(texts, true);
            // Every text found gets the same line, so the rim keeps matching the lettering in
            // front of it.
            for (TextMesh3D* text : texts) text->text = line;
        }
    }
}

}  // namespace qv::game
