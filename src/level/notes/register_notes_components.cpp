/*
 * Registers the note components under the names templates use, together with the members a
 * template may set; it has to run before a template that uses them is loaded.
 */
#include "level/notes/register_notes_components.h"

#include "level/notes/box_controller.h"
#include "level/notes/note_burst.h"
#include "level/notes/note_objects.h"
#include "level/notes/note_preview.h"
#include "level/run/run_path_controller.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerNotesComponents() {
    // Later calls return at once, so several set-up paths may call this without defining a
    // component twice.
    static bool done = false;
    if (done) return;
    done = true;

    // The strings are the names looked up in template data, so renaming one breaks the templates
    // that use it. Members that point at objects or components go in as references, plain values
    // as fields.
    ComponentRegistry::define<BoxController>("BoxController")
        .reference("model", &BoxController::model)
        .reference("barObj", &BoxController::barObj)
        .reference("star1", &BoxController::star1)
        .reference("star2", &BoxController::star2)
        .reference("star1BG", &BoxController::star1BG)
        .reference("star2BG", &BoxController::star2BG)
        .field("shuimoDiamondMat", &BoxController::shuimoDiamondMat)
        .field("hitBurst", &BoxController::hitBurst);
    // The list of placed objects and the loaded template are left out, as they are built while the
    // level runs.
    ComponentRegistry::define<NoteObjects>("NoteObjects")
        .field("prefab", &NoteObjects::prefab)
        .reference("path", &NoteObjects::path);
    ComponentRegistry::define<NoteBurst>("NoteBurst").field("life", &NoteBurst::life);
    ComponentRegistry::define<NotePreview>("NotePreview")
        .field("speed", &NotePreview::speed)
        .field("holdStill", &NotePreview::holdStill)
        .field("loopAfter", &NotePreview::loopAfter)
        .reference("runner", &NotePreview::runner)
        .reference("camera", &NotePreview::camera)
        .reference("root", &NotePreview::root);
}

}  // namespace qv::game
