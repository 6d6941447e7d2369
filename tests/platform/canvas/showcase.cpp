// A menu screen built from the UI toolkit alone, drawn offscreen into a PNG to
// look at: gradient backdrop, rounded sliced cards, text in three sizes, a
// clipped scrolling list with a 3D model in it, a button, toggles, a slider
// and a radial fill. Only the UI camera draws; there is no 3D camera.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/content_size_fitter.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/horizontal_layout_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/layout_system.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/ui_gradient.h"
#include "platform/canvas/vertical_layout_group.h"
#include "platform/render/camera.h"
#include "platform/render/headless_gl_context.h"
#include "platform/render/light.h"
#include "platform/render/material_library.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

using namespace qv;

namespace {

// The camera's culling mask holds just this layer, so whatever should appear in the picture has to
// be put on it, the 3D model included.
constexpr int kUiLayer = 5;

// Splits 0xRRGGBB into channels from 0 to 1: 0xff8a7a gives 255, 138 and 122, so about (1, 0.54,
// 0.48). Dividing by a float keeps the fractions.
Color hex(unsigned rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}

// A white rounded square with soft edges, to be 9-sliced: radius texels of
// corner on each side.
std::shared_ptr<Sprite> roundedSprite(int radius) {
    // Two texels remain between the corners as the part that stretches: a radius of 32 gives a 66
    // x 66 texture.
    int size = radius * 2 + 2;
    auto tex = std::make_shared<Texture>(size, size);
    tex->pixels().resize(std::size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The nearest point of the inner square stands in for the corner's centre. With radius
            // 32, the texel centre (0.5, 33.5) clamps to (32, 33.5), 31.5 away and so opaque,
            // while (0.5, 0.5) clamps to (32, 32), about 44.5 away and so clear.
            float cx = std::clamp(x + 0.5f, float(radius), float(size - radius));
            float cy = std::clamp(y + 0.5f, float(radius), float(size - radius));
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Alpha falls from 1 to 0 over one texel around the radius; at exactly d == radius it
            // is 0.5, stored as 128.
            float a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            std::uint8_t* p = &tex->pixels()[(std::size_t(y) * size + x) * 4];
            // Colour stays white even where alpha is 0, so the tint alone decides the hue and
            // blending between neighbouring texels brings in no dark fringe.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(a * 255 + 0.5f);
        }
    tex->touch();
    // The slice borders equal the radius, so the curved parts lie wholly inside the corner slices
    // and keep their shape when a panel is stretched.
    float r = static_cast<float>(radius);
    return Sprite::fromTexture(tex, {r, r, r, r});
}

// Builds the scene's nodes. The card sprite is made once, with the Ui, and shared by the panels;
// world is held by reference and must outlive this object.
struct Ui {
    World& world;
    Object* root;
    std::shared_ptr<Sprite> card = roundedSprite(32);

    Object& node(const char* name, Object& parent) {
        Object& o = world.create(name, &parent);
        o.setLayer(kUiLayer);
        RectTransform::of(o);
        return o;
    }
    // Both anchors go to one point, so the size delta is the full size and does not add to a
    // stretched width or height. An anchor of {0.5, 1} with position {0, -140} puts the centre 140
    // below the middle of the parent's top edge.
    RectTransform& place(Object& o, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
        RectTransform& rt = RectTransform::of(o);
        rt.setAnchors(anchor, anchor);
        rt.setAnchoredPosition(pos);
        rt.setSizeDelta(size);
        return rt;
    }
    // Slicing lets one small sprite serve a 920 x 860 list and a 64 x 64 check mark, with color
    // tinting its white texels.
    Image& panel(const char* name, Object& parent, Color color) {
        auto& img = node(name, parent).addComponent<Image>();
        img.sprite = card;
        img.type = ImageType::Sliced;
        img.color = color;
        return img;
    }
    Text& label(const char* name, Object& parent, const char* text, float size, Color color,
                HAlign align = HAlign::Left) {
        auto& t = node(name, parent).addComponent<Text>();
        t.text = text;
        t.style.size = size;
        t.style.hAlign = align;
        t.style.vAlign = VAlign::Middle;
        t.color = color;
        // Texts lie on top of widgets, so they must not take the touches meant for what is under
        // them, such as the Play button.
        t.raycastTarget = false;
        return t;
    }
};

}  // namespace

// Takes the output path as an optional first argument. Returns 1 if there is no GL context or the
// picture cannot be saved.
int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "canvas_showcase.png";
    auto context = HeadlessGlContext::create();
    if (!context) return 1;
    {
        // The inner scope destroys the world before the context, so whatever holds GL objects can
        // release them while the context still exists. The early return further down unwinds in
        // the same order.
        World world;
        Object& cam = world.create("UiCamera");
        auto& camera = cam.addComponent<Camera>();
        camera.orthographic = true;
        // 960 is half the 1920-pixel height rendered below.
        camera.orthographicSize = 960;
        camera.cullingMask = 1u << kUiLayer;
        camera.clear = CameraClear::SolidColor;
        camera.background = Color::black();
        Object& sun = world.create("light");
        // quatLookAt needs a unit direction, and this vector is about 1.23 long before
        // normalizing. The up vector must not be parallel to it.
        sun.transform().setLocalRotation(
            glm::quatLookAt(glm::normalize(glm::vec3(-0.4f, -0.6f, 1.0f)), glm::vec3(0, 1, 0)));
        sun.addComponent<Light>().intensity = 0.9f;

        Object& rootObject = world.create("Canvas");
        // The root is not made through Ui::node, so it needs its layer set here.
        rootObject.setLayer(kUiLayer);
        auto& canvas = rootObject.addComponent<Canvas>();
        canvas.worldCamera = &camera;
        rootObject.addComponent<CanvasScaler>();
        rootObject.addComponent<GraphicRaycaster>();
        Ui ui{world, &rootObject};

        // Backdrop: the theme gradient.
        auto& back = ui.node("Backdrop", rootObject).addComponent<Image>();
        RectTransform::of(back.object()).stretchToParent();
        auto& gradient = back.object().addComponent<UIGradient>();
        gradient.from = hex(0x2a1b5e);
        gradient.useMiddle = true;
        gradient.middle = hex(0x7b3f9e);
        gradient.middlePosition = 0.55f;
        gradient.to = hex(0xff8a7a);

        ui.place(
            ui.label("Title", rootObject, "Quorvel", 96, Color::white(), HAlign::Center).object(),
            {0.5f, 1}, {0, -140}, {900, 120});

        // A profile card.
        auto& profile = ui.panel("Profile", rootObject, hex(0xffffff, 0.92f));
        // Centred 340 below the top and 200 high, the card covers 240 to 440 from the top edge.
        // The title ends at 200 and the list starts at 590, so the blocks do not overlap.
        ui.place(profile.object(), {0.5f, 1}, {0, -340}, {920, 200});
        ui.place(ui.label("Name", profile.object(), "Courier Nova", 56, hex(0x2a1b5e)).object(),
                 {0.5f, 0.5f}, {-150, 30}, {560, 70});
        ui.place(ui.label("Level", profile.object(),
                          "Level <color=#ff4f8b>12</color>  -  48 songs cleared", 36, hex(0x6a5a8e))
                     .object(),
                 {0.5f, 0.5f}, {-150, -40}, {560, 50});
        auto& ring = ui.node("Progress", profile.object()).addComponent<Image>();
        // At radius 48 the texture is 98 x 98 with only two texels between the corners, so drawn
        // whole instead of sliced it looks round.
        ring.sprite = roundedSprite(48);  // a disc
        ring.type = ImageType::Filled;
        ring.fillMethod = FillMethod::Radial360;
        ring.fillOrigin = 2;
        // 0.68 of a full turn is about 245 degrees.
        ring.setFillAmount(0.68f);
        ring.color = hex(0xff4f8b);
        ui.place(ring.object(), {1, 0.5f}, {-120, 0}, {140, 140});

        // The song list: a masked viewport, fitted content, rows of cards.
        auto& viewport = ui.panel("List", rootObject, hex(0x1b1240, 0.55f));
        RectTransform& viewRect = ui.place(viewport.object(), {0.5f, 0.5f}, {0, -60}, {920, 860});
        viewport.object().addComponent<RectMask>().padding = {16, 16, 16, 16};
        auto& scroll = viewport.object().addComponent<ScrollRect>();
        scroll.horizontal = false;
        Object& content = ui.node("Content", viewport.object());
        RectTransform& contentRect = RectTransform::of(content);
        // Anchors along the whole top edge tie the content's width to the viewport, and the zero
        // size delta adds nothing to it. The height comes from the fitter, and the pivot at the
        // top makes the content grow downwards.
        contentRect.setAnchors({0, 1}, {1, 1});
        contentRect.setPivot({0.5f, 1});
        contentRect.setSizeDelta({0, 0});
        auto& column = content.addComponent<VerticalLayoutGroup>();
        column.padding = {32, 32, 24, 24};
        column.spacing = 24;
        // Rows keep their preferred height instead of sharing out spare space.
        column.childForceExpandHeight = false;
        content.addComponent<ContentSizeFitter>().verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        scroll.content = &contentRect;
        const char* songs[] = {"Neon Runway",   "Paper Comets",  "Lantern Bay",  "Static Bloom",
                               "Glass Orchard", "Night Courier", "Velvet Tides", "Copper Sky",
                               "Hollow Lights", "Tin Parade"};
        const unsigned covers[] = {0x38e1ff, 0xffd23f, 0x7cf29a, 0xff7ac8, 0x9d8cff};
        auto cube = MeshBuilder().color(hex(0x38e1ff)).roundedBox({1, 1, 1}, 0.18f).buildShared();
        auto lit = world.service<MaterialLibrary>().get("lit");
        // The bound must match the number of songs, since songs[i] is read unchecked; the five
        // cover colours repeat through i % 5.
        for (int i = 0; i < 10; ++i) {
            auto& row = ui.panel("Row", content, Color::white());
            row.object().addComponent<LayoutElement>().setPreferredHeight(160);
            auto& cover = ui.panel("Cover", row.object(), hex(covers[i % 5]));
            // The cover spans 30 to 150 from the row's left edge. The labels, 520 wide and centred
            // at 430, start at 170, which leaves a gap of 20.
            ui.place(cover.object(), {0, 0.5f}, {90, 0}, {120, 120});
            ui.place(ui.label("Song", row.object(), songs[i], 48, hex(0x2a1b5e)).object(),
                     {0, 0.5f}, {430, 18}, {520, 60});
            ui.place(ui.label("Info", row.object(), "3:12  -  120 BPM", 30, hex(0x8a7aae)).object(),
                     {0, 0.5f}, {430, -38}, {520, 40});
            if (i == 2) {
                // A 3D model in a row: drawn with the UI, clipped by the list.
                Object& model = ui.node("Model", row.object());
                // The mesh is one unit wide, so this scale sets its size on screen; the 100 x 100
                // rectangle placed below does not. The turn shows more than one face.
                model.transform().setLocalScale(glm::vec3(80));
                model.transform().setLocalEulerAngles({25, 35, 0});
                // The centre sits 10 above the row's top edge, so the model sticks out of its
                // card.
                ui.place(model, {1, 1}, {-90, 10}, {100, 100});
                auto& mr = model.addComponent<MeshRenderer>();
                mr.mesh = cube;
                mr.sharedMaterial = lit;
            }
        }
        // Must come before the scroll position is set: until the fitter has run, the content has
        // no height and a fraction of the hidden part means nothing.
        forceRebuildLayoutImmediate(contentRect);
        // 1 is the top, so 0.62 scrolls down 0.38 of the hidden height. Ten rows of 160 with nine
        // gaps of 24 make 1816 plus padding, about 1000 more than the view's 860, so the list
        // moves by some 380. That brings the third row's top, with the model across it, close to
        // the view's upper edge, where the clipping shows.
        scroll.setVerticalNormalizedPosition(0.62f);

        // Bottom bar: toggles, a slider and the main action.
        auto& bar = ui.panel("Bar", rootObject, hex(0xffffff, 0.92f));
        ui.place(bar.object(), {0.5f, 0}, {0, 330}, {920, 150});
        for (int i = 0; i < 2; ++i) {
            auto& box = ui.panel("Toggle", bar.object(), hex(0xe4dcf6));
            // The boxes span 35 to 145 and 175 to 285 from the bar's left edge, and the slider
            // track starts at 340.
            ui.place(box.object(), {0, 0.5f}, {90 + i * 140.f, 0}, {110, 110});
            auto& toggle = box.object().addComponent<Toggle>();
            auto& check = ui.panel("Check", box.object(), hex(0x7b3f9e));
            ui.place(check.object(), {0.5f, 0.5f}, {0, 0}, {64, 64});
            // Linked before setIsOn, so the toggle already knows its check mark when the state is
            // applied.
            toggle.graphic = &check;
            toggle.setIsOn(i == 0);
        }
        auto& track = ui.panel("Slider", bar.object(), hex(0xe4dcf6));
        ui.place(track.object(), {0.5f, 0.5f}, {40, 0}, {320, 28});
        auto& slider = track.object().addComponent<Slider>();
        auto& fill = ui.panel("Fill", track.object(), hex(0xff4f8b));
        RectTransform::of(fill.object()).stretchToParent();
        auto& handle = ui.panel("Handle", track.object(), Color::white());
        // This is only a starting place, as the slider moves the handle along the track by its
        // value. At 0.65 the handle stands 208 of 320 units along, where the fill ends.
        ui.place(handle.object(), {0, 0.5f}, {0, 0}, {56, 56});
        handle.object().addComponent<UIGradient>().from = hex(0xd8cdf0);
        slider.fillRect = &RectTransform::of(fill.object());
        slider.handleRect = &RectTransform::of(handle.object());
        slider.setValue(0.65f);

        auto& play = ui.panel("Play", rootObject, hex(0xff4f8b));
        ui.place(play.object(), {0.5f, 0}, {0, 150}, {600, 140});
        play.object().addComponent<Button>();
        auto& shine = play.object().addComponent<UIGradient>();
        shine.from = hex(0xe03a78);
        shine.to = hex(0xff8fb6);
        ui.place(ui.label("PlayText", play.object(), "Play", 64, Color::white(), HAlign::Center)
                     .object(),
                 {0.5f, 0.5f}, {0, 0}, {560, 100});
        (void)viewRect;

        // Widgets and layout apply the values set above during a step, so stepping has to come
        // before rendering.
        world.step(0.016);
        world.step(0.016);
        Renderer& renderer = world.service<Renderer>();
        renderer.renderOffscreen({1080, 1920});
        const RenderStats& s = renderer.stats();
        // Printed before saving, so the counts appear even when the file cannot be written.
        fmt::print("draw calls {}, triangles {}, commands {}, canvas draws {}\n", s.drawCalls,
                   s.triangles, s.commands, canvas.lastDrawCount());
        // Saved at half the rendered size in both directions, which keeps the 9:16 shape.
        if (!renderer.saveScreenshotPng(out, 540, 960)) return 1;
        fmt::print("saved {}\n", out);
    }
    return 0;
}
