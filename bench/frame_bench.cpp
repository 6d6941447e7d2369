// Frame cost on the CPU before anything reaches GL: the world's step (scripts,
// tweens, layout) plus what every camera collects to draw (culling, UI
// meshes). 2,000 moving objects and a 300-node UI, as a busy level has.

#include <benchmark/benchmark.h>

#include "frame_times.h"

#include "bobber.h"

#include <cmath>
#include <string>

#include "app/register_components.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

// Builds the template as text. The Canvas object is left open by the first block, so the rows
// appended in the loop become its children, and the tail closes it before adding Things.
std::string levelXml() {
    std::string xml = "<template>\n";
    xml += R"(<object name="Main"><Camera main="true" layers="0"/></object>
<object name="UICamera" position="0 0 -1000"><Camera orthographic="true" orthographicSize="960" layers="5" depth="10" clear="DepthOnly" fog="false"/></object>
<object name="Canvas" layer="5"><RectTransform/><Canvas renderMode="ScreenSpaceCamera" worldCamera="../UICamera"/><CanvasScaler/><GraphicRaycaster/>
)";
    // 300 UI nodes: 100 rows of a panel, an icon and a label.
    for (int i = 0; i < 100; ++i) {
        // Row i hangs 18 units below the one before it and is 16 high, leaving a gap of 2: row 0
        // is at y 0, row 2 at -36 and row 99 at -1782. Icon and Label close inside the Row, so
        // they are its children and a row counts as three nodes.
        xml +=
            "<object name=\"Row\" layer=\"5\"><RectTransform anchorMin=\"0 1\" anchorMax=\"1 1\" "
            "anchoredPosition=\"0 -" +
            std::to_string(i * 18) +
            "\" sizeDelta=\"-40 16\"/>"
            "<Image color=\"#2a1f55\"/>"
            "<object name=\"Icon\" layer=\"5\"><RectTransform sizeDelta=\"16 16\"/><Image "
            "color=\"#ffd34d\"/></object>"
            "<object name=\"Label\" layer=\"5\"><RectTransform stretch=\"true\"/><Text "
            "text=\"Row " +
            std::to_string(i) + " 12345\" fontSize=\"14\"/></object></object>\n";
    }
    // Things starts empty and sits outside the Canvas; the benchmark looks it up by this name to
    // parent its moving boxes.
    xml += "</object>\n<object name=\"Things\"/>\n</template>\n";
    return xml;
}

void BM_Frame2000MovingAnd300Ui(benchmark::State& state) {
    registerAllComponents();
    World world;
    TemplateLibrary templates;
    templates.addSource("level", levelXml());
    auto roots = templates.load("level");
    if (!roots) {
        state.SkipWithError(roots.error().text().c_str());
        return;
    }
    (*roots)->instantiateAll(world, nullptr);
    Object* things = world.findByName("Things");
    templates.addSource("box",
                        "<template><object name=\"Box\"><ProceduralMesh shape=\"Box\" "
                        "color=\"#5ff3ff\"/><MeshRenderer material=\"lit\"/></object></template>");
    // The boxes form a grid of 40 columns and 50 rows: i = 85 gives x = 85 % 40 - 20 = -15 and z =
    // 85 / 40 = 2. Bobber later rewrites only y and keeps this x and z.
    for (int i = 0; i < 2000; ++i) {
        Object* o = *templates.instantiate("box", *things);
        o->transform().setLocalPosition(
            {static_cast<float>(i % 40) - 20, 0, static_cast<float>(i / 40)});
        // Staggered phases, 0 to 19.99 radians, put the boxes at different heights and angles
        // instead of moving them in unison.
        o->addComponent<bench::Bobber>().phase = static_cast<float>(i) * 0.01f;
    }
    Renderer& renderer = world.service<Renderer>();
    const glm::ivec2 size{1080, 1920};
    // One step outside the measurement, so that work done only on the first frame after
    // instantiation stays out of the samples.
    world.step(1.0 / 60);
    std::size_t draws = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        times.measure([&] {
            world.step(1.0 / 60);
            // Reset every frame, so the draw_commands counter reports the last frame's total and
            // not a sum over the iterations.
            draws = 0;
            for (Camera* camera : renderer.cameras())
                draws += renderer.collect(*camera, size).size();
        });
        benchmark::DoNotOptimize(draws);
    }
    times.report(state);
    state.counters["draw_commands"] = static_cast<double>(draws);
}
BENCHMARK(BM_Frame2000MovingAnd300Ui)->Unit(benchmark::kMicrosecond);

// A 200-node window made of the real UI components, made and thrown away.
void BM_InstantiateUiWindow200(benchmark::State& state) {
    registerAllComponents();
    World world;
    TemplateLibrary templates;
    std::string xml =
        "<template><object name=\"Wnd\" layer=\"5\"><RectTransform stretch=\"true\"/>"
        "<Image color=\"#1b1240\"/><VerticalLayoutGroup spacing=\"8\"/>";
    for (int i = 0; i < 66; ++i)
        xml +=
            "<object name=\"Item\" layer=\"5\"><RectTransform sizeDelta=\"0 120\"/>"
            "<LayoutElement preferredHeight=\"120\"/><Image color=\"#2a1f55\"/><Button/>"
            "<object name=\"Label\" layer=\"5\"><RectTransform stretch=\"true\"/>"
            "<Text text=\"shop_item_name\" fontSize=\"40\"/></object>"
            "<object name=\"Icon\" layer=\"5\"><RectTransform sizeDelta=\"96 "
            "96\"/><Image/></object></object>";
    xml += "<object name=\"Footer\" layer=\"5\"><RectTransform/></object></object></template>";
    templates.addSource("wnd", xml);
    // Loaded once ahead of the loop, so a template that fails to load ends the benchmark as
    // skipped before anything is timed.
    if (auto loaded = templates.load("wnd"); !loaded) {
        state.SkipWithError(loaded.error().text().c_str());
        return;
    }
    for (auto _ : state) {
        Object* wnd = *templates.instantiate("wnd", world);
        // Destroyed within the timed part, so the figure covers both making and removing the
        // window, and windows don't pile up in the world from one iteration to the next.
        world.destroyImmediate(*wnd);
        state.PauseTiming();
        world.step(0);  // frees the memory, as the frame's end does
        state.ResumeTiming();
    }
    // The window itself, 66 items of three nodes each (Item, Label, Icon) and the footer: 1 + 198
    // + 1 = 200. Keep it in step with the loop above.
    state.counters["nodes"] = 1 + 66 * 3 + 1;
}
BENCHMARK(BM_InstantiateUiWindow200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
