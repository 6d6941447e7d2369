/*
 * Times two halves of using an XML template: building the objects of a window that is already
 * loaded, and loading that window from its text. Both benchmarks use the same shop window of 40
 * rows, made by windowXml, and each fills its own TemplateLibrary. Every row includes the "price"
 * template, so that source is added before "shop" is loaded.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/base/color.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

// The three components hold plain data of several kinds (colours, strings, vectors, a number) and
// no behaviour of their own, so the timing is about creating nodes and setting fields.
struct BenchImage : Component {
    Color color;
    std::string sprite;
    glm::vec2 size{0};
};
struct BenchText : Component {
    std::string text;
    float size = 12;
    Color color;
};
struct BenchRect : Component {
    glm::vec2 anchorMin{0}, anchorMax{0}, offset{0};
};

// 1 root + 40 rows x (row + icon + title + price + badge) = 201 nodes.
std::string windowXml() {
    std::string rows;
    // Rows stack downwards in steps of 120: row 0 is at y 0, row 3 at -360. The include brings in
    // the price and its badge, the last two of a row's five nodes.
    for (int i = 0; i < 40; ++i) {
        rows += "<object name=\"Row" + std::to_string(i) + "\" position=\"0 " +
                std::to_string(-120 * i) +
                "\">\n"
                "  <BenchRect anchorMin=\"0 1\" anchorMax=\"1 1\" offset=\"0 -120\"/>\n"
                "  <BenchImage color=\"#ffffffff\" sprite=\"ui/card\"/>\n"
                "  <object name=\"Icon\"><BenchRect anchorMin=\"0 0\" anchorMax=\"0 1\"/>"
                "<BenchImage sprite=\"icons/coin\" size=\"96 96\"/></object>\n"
                "  <object name=\"Title\"><BenchRect anchorMin=\"0 0\" anchorMax=\"1 1\"/>"
                "<BenchText text=\"item_title\" size=\"48\" color=\"#202020ff\"/></object>\n"
                "  <include template=\"price\"/>\n"
                "</object>\n";
    }
    return "<template><object name=\"ShopWindow\" layer=\"5\"><BenchRect anchorMin=\"0 0\" "
           "anchorMax=\"1 1\"/><BenchImage color=\"#ffffffff\"/>" +
           rows + "</object></template>";
}

void BM_Instantiate200Nodes(benchmark::State& state) {
    // Binds the XML names to members. The strings must match the tags and attributes written in
    // windowXml and the price template.
    ComponentRegistry::define<BenchImage>("BenchImage")
        .field("color", &BenchImage::color)
        .field("sprite", &BenchImage::sprite)
        .field("size", &BenchImage::size);
    ComponentRegistry::define<BenchText>("BenchText")
        .field("text", &BenchText::text)
        .field("size", &BenchText::size)
        .field("color", &BenchText::color);
    ComponentRegistry::define<BenchRect>("BenchRect")
        .field("anchorMin", &BenchRect::anchorMin)
        .field("anchorMax", &BenchRect::anchorMax)
        .field("offset", &BenchRect::offset);
    TemplateLibrary library;
    library.addSource("price",
                      "<template><object name=\"Price\"><BenchRect anchorMin=\"1 0\"/>"
                      "<BenchText text=\"100\" size=\"36\"/><object name=\"Badge\">"
                      "<BenchImage sprite=\"ui/badge\"/></object></object></template>");
    library.addSource("shop", windowXml());
    auto tpl = library.load("shop");
    if (!tpl) {
        state.SkipWithError(tpl.error().text().c_str());
        return;
    }
    World world;
    Object& canvas = world.create("Canvas");
    state.counters["nodes"] = static_cast<double>((*tpl)->nodes().size());
    for (auto _ : state) {
        Object* o = (*tpl)->instantiate(world, &canvas);
        benchmark::DoNotOptimize(o);
        // Removal stays out of the timing. Without it each iteration would leave another window of
        // 201 objects under the canvas, and later iterations would run in an ever larger world.
        state.PauseTiming();
        world.destroy(*o);
        world.step(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate200Nodes)->Unit(benchmark::kMicrosecond);

void BM_Load200Nodes(benchmark::State& state) {
    TemplateLibrary library;
    library.addSource("price",
                      "<template><object name=\"Price\"><BenchRect anchorMin=\"1 0\"/>"
                      "<BenchText text=\"100\" size=\"36\"/><object name=\"Badge\">"
                      "<BenchImage sprite=\"ui/badge\"/></object></object></template>");
    // Built once, so that putting the text together is not part of the measured load.
    std::string xml = windowXml();
    for (auto _ : state) {
        library.addSource("shop", xml);  // drops the cached one
        benchmark::DoNotOptimize(library.load("shop"));
    }
}
BENCHMARK(BM_Load200Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

// Supplies the program's main, which an executable may define only once.
BENCHMARK_MAIN();
