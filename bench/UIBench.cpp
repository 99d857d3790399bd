/*
 * Times the UI's costly paths one at a time: layout rebuilds, a tap's search through stacked
 * canvases, floating texts, input carried from frame to frame, and the stripping of rich text.
 * Apart from the stripping, which needs only a string, each benchmark makes its own Engine first
 * and then builds its objects under it. Where layout or input has to settle, one frame runs before
 * the timed loop, so that setup stays out of the figures. The loop then repeats the same work on a
 * scene that keeps its size.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/extras/floatingtext/FloatingTextPopup.h"
#include "engine/input/TouchInput.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UIEventsModule.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

namespace {

// The child gets its RectTransform before its callers add graphics or layout groups, so those find
// a rect on their object from the start.
RectTransform& MakeRect(GameObject& parent, const std::string& name, Vector2 size) {
    GameObject& o = parent.AddChild(name);
    auto& rect = o.UseTransform<RectTransform>();
    rect.set_sizeDelta(size);
    return rect;
}

// An inventory grid of n items, each an image with a text, rebuilt from scratch.
void BM_GridRebuild(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    RectTransform& grid = MakeRect(canvas, "Grid", {1200, 0});
    auto& layout = grid.gameObject().AddComponent<GridLayoutGroup>();
    layout.cellSize = {100, 120};
    layout.spacing = {8, 8};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Ten columns take 10 * 100 + 9 * 8 = 1072 of the 1200 width, so 200 items make 20 rows and
    // 500 make 50.
    layout.constraintCount = 10;
    for (int i = 0; i < state.range(0); ++i) {
        RectTransform& item = MakeRect(grid.gameObject(), "Item" + std::to_string(i), {100, 120});
        item.gameObject().AddComponent<Image>();
        MakeRect(item.gameObject(), "Count", {40, 20})
            .gameObject()
            .AddComponent<Text>()
            .set_text("x" + std::to_string(i));
    }
    // Gives the new components their first frame before timing starts, or that one-time work could
    // fall into the first measured rebuild.
    engine.RunFrame();
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GridRebuild)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

// A screen of nested vertical lists (25 rows of 20 labels, 500 widgets) rebuilt from scratch.
void BM_NestedListRebuild(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    RectTransform& list = MakeRect(canvas, "List", {800, 0});
    list.gameObject().AddComponent<VerticalLayoutGroup>().spacing = 4;
    for (int r = 0; r < 25; ++r) {
        RectTransform& row = MakeRect(list.gameObject(), "Row" + std::to_string(r), {800, 0});
        auto& rowLayout = row.gameObject().AddComponent<VerticalLayoutGroup>();
        rowLayout.childControlHeight = true;
        for (int i = 0; i < 20; ++i)
            MakeRect(row.gameObject(), "Label", {100, 20}).gameObject().AddComponent<Text>().set_text("Label");
    }
    engine.RunFrame();
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}
BENCHMARK(BM_NestedListRebuild)->Unit(benchmark::kMicrosecond);

// One tap searched through 20 canvases of 5 images each, landing on a button of the lowest one.
void BM_TapThroughTwentyCanvases(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    Screen::SetResolution(1920, 1080);
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    int clicks = 0;
    for (int c = 0; c < 20; ++c) {
        GameObject& canvasObject = GameObject::Create("Canvas" + std::to_string(c));
        // The index is also the sorting order, so canvas 0, which holds the button, lies beneath
        // the other nineteen.
        canvasObject.AddComponent<Canvas>().set_sortingOrder(c);
        canvasObject.AddComponent<GraphicRaycaster>();
        for (int i = 0; i < 5; ++i) {
            RectTransform& rect = MakeRect(canvasObject, "Image", {100, 100});
            // The five images stand 110 apart, from 300 to 740 right of the middle, far from the
            // tapped point: the canvases above the button offer nothing that could take the tap.
            rect.set_anchoredPosition({300.0f + 110.0f * static_cast<float>(i), 300.0f});
            rect.gameObject().AddComponent<Image>();
            if (c == 0 && i == 0) {
                // Counted from the middle of the 1920 by 1080 screen, (960, 540), this offset
                // lands on (160, 140), the point the loop taps. Change the resolution, the offset
                // or the tap and the other two must follow.
                rect.set_anchoredPosition({-800, -400});
                rect.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
            }
        }
    }
    engine.RunFrame();
    UIEventsModule& events = UIEventsModule::Current();
    for (auto _ : state) benchmark::DoNotOptimize(events.DeliverTap({160, 140}));
    // A tap that misses would still give a plausible time, so a run without a single click is
    // reported as an error.
    if (clicks == 0) state.SkipWithError("the tap never reached the button");
}
BENCHMARK(BM_TapThroughTwentyCanvases)->Unit(benchmark::kMicrosecond);

// A frame's step of 100 floating texts over moving anchors.
void BM_HundredFloatingTexts(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    auto& popup = GameObject::Create("Texts").AddComponent<FloatingTextPopup>();
    // At 1/30 per step no text reaches this age during a run; expiring texts would leave the later
    // iterations with less to do.
    popup.lifetime = 1e9f;
    GameObject& anchor = GameObject::Create("Anchor");
    for (int i = 0; i < 100; ++i) popup.Show("-12", Color::red, anchor.transform(), {0, 2, 0});
    for (auto _ : state) popup.Step(1.0f / 30);
}
BENCHMARK(BM_HundredFloatingTexts)->Unit(benchmark::kMicrosecond);

// A whole empty frame with 30 held virtual buttons and a tap and an axis change queued each time.
void BM_InputLatch(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    // Nothing releases these buttons, so all thirty names stay held through every measured frame.
    for (int i = 0; i < 30; ++i) TouchInput::Press("Button" + std::to_string(i));
    engine.RunFrame();
    for (auto _ : state) {
        TouchInput::Tap("Roll");
        TouchInput::SetAxis("Horizontal", 0.5f);
        benchmark::DoNotOptimize(TouchInput::GetButtonDown("Roll"));
        engine.RunFrame();
    }
}
BENCHMARK(BM_InputLatch)->Unit(benchmark::kMicrosecond);

// A text of n '<' with no tag in it, as a hero name may hold: the stripping's cost should grow as n does.
void BM_StripManyOpenings(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), '<');
    for (auto _ : state) benchmark::DoNotOptimize(Text::StripRichText(text));
    state.SetComplexityN(state.range(0));
}
// Runs n = 1000, 10000, 100000 and 1000000 and fits a growth curve to the times, using the n given
// to SetComplexityN. Linear stripping takes about ten times longer at each size, quadratic about a
// hundred.
BENCHMARK(BM_StripManyOpenings)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kvl
