#include <string>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/render/cameras/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/PagedScrollView.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace kvl::testing {
namespace {

// A fresh engine on a screen of known size, with helpers that build canvases and widgets.
class UIToolkitTest : public EngineTest {
protected:
    UIToolkitTest() { Screen::SetResolution(800, 600); }
    ~UIToolkitTest() override {
        Screen::SetResolution(1920, 1080);
        Screen::set_safeArea({});
    }
    Canvas& MakeCanvas(const char* name, int order) {
        GameObject& o = GameObject::Create(name);
        auto& canvas = o.AddComponent<Canvas>();
        canvas.set_sortingOrder(order);
        o.AddComponent<GraphicRaycaster>();
        return canvas;
    }
    RectTransform& MakeRect(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                            Vector2 position = {}) {
        GameObject& o = parent.AddChild(name);
        auto& rect = o.UseTransform<RectTransform>();
        rect.set_anchorMin(anchorMin);
        rect.set_anchorMax(anchorMax);
        rect.set_sizeDelta(size);
        rect.set_anchoredPosition(position);
        rect.SyncLocalPosition();
        return rect;
    }
};

// Guards the rect maths of anchors, pivots and offsets against an 800 by 600 canvas.
TEST_F(UIToolkitTest, AnchorsPivotsAndOffsetsPlaceRectsOnTheCanvas) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    GameObject& root = canvas.gameObject();
    RectTransform& centred = MakeRect(root, "Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {10, 20});
    Rect r = centred.rect();
    EXPECT_EQ(r, Rect(-100, -50, 200, 100));
    auto corners = centred.GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(310, 270, 0));
    EXPECT_EQ(corners[1], Vector3(310, 370, 0));  // clockwise from the bottom-left
    EXPECT_EQ(corners[2], Vector3(510, 370, 0));

    RectTransform& stretched = MakeRect(root, "Stretched", {0, 0}, {1, 1}, {0, 0});
    stretched.set_offsetMin({10, 10});
    stretched.set_offsetMax({-10, -10});
    EXPECT_EQ(stretched.rect().size(), Vector2(780, 580));

    RectTransform& topLeft = MakeRect(root, "TopLeft", {0, 1}, {0, 1}, {100, 50});
    topLeft.set_pivot({0, 1});
    EXPECT_EQ(topLeft.GetWorldCorners()[1], Vector3(0, 600, 0));

    // A second screen size moves the stretched child with the canvas; a unit stays one pixel.
    Screen::SetResolution(1000, 500);
    engine.RunFrame();
    EXPECT_EQ(stretched.rect().size(), Vector2(980, 480));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(centred, {610, 320}, nullptr, local));
    EXPECT_EQ(local, Vector2(100, 50));
    Screen::set_safeArea(Rect(40, 0, 920, 500));
    EXPECT_EQ(Screen::safeArea(), Rect(40, 0, 920, 500));
}

// Guards the scaler's blend of width and height in logarithms.
TEST_F(UIToolkitTest, TheScalerBlendsWidthAndHeightLogarithmically) {
    CanvasScaler scaler;
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1920, 1080};
    for (auto [match, factor] : {std::pair{0.0f, 1.25f}, std::pair{1.0f, 1.0f}, std::pair{0.5f, 1.1180f}}) {
        scaler.matchWidthOrHeight = match;
        EXPECT_NEAR(scaler.ComputeScaleFactor(2400, 1080), factor, 1e-4f) << match;
    }
    Screen::SetResolution(2400, 1080);
    Canvas& canvas = MakeCanvas("Scaled", 0);
    auto& onCanvas = canvas.gameObject().AddComponent<CanvasScaler>();
    onCanvas.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    onCanvas.referenceResolution = {1920, 1080};
    canvas.UpdateRootRect();
    EXPECT_EQ(canvas.rectTransform().rect().size(), Vector2(1920, 864));
}

// Guards the nesting answers as the tree changes under them (they are kept between frames): a nested canvas sorts
// and scales with its enclosing one, becomes a root when that one is switched off or when it moves out from under
// it, and is nested again when a canvas is added above it.
TEST_F(UIToolkitTest, ANestedCanvasFollowsTheCanvasesAboveItAsTheyChange) {
    Canvas& outer = MakeCanvas("Outer", 7);
    outer.set_scaleFactor(2);
    GameObject& holder = outer.gameObject().AddChild("Holder");
    Canvas& inner = holder.AddChild("Inner").AddComponent<Canvas>();
    inner.set_sortingOrder(3);
    auto nestedIn = [&](const Canvas* root) {
        EXPECT_EQ(inner.isRootCanvas(), root == &inner);
        EXPECT_EQ(&inner.rootCanvas(), root);
        EXPECT_EQ(inner.effectiveSortingOrder(), root->sortingOrder());
        EXPECT_EQ(inner.scaleFactor(), root->scaleFactor());
    };
    nestedIn(&outer);
    outer.set_enabled(false);
    nestedIn(&inner);
    outer.set_enabled(true);
    nestedIn(&outer);
    holder.transform().SetParent(nullptr);
    nestedIn(&inner);
    Canvas& added = holder.AddComponent<Canvas>();
    added.set_sortingOrder(5);
    nestedIn(&added);
    Destroy(&added);
    engine.RunFrame();
    nestedIn(&inner);
}

// Guards the listener rule of a click: A removes B and adds C, so this click runs only A and the next A and C.
TEST_F(UIToolkitTest, ListenersChangedDuringAClickApplyFromTheNextClick) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    auto& button =
        MakeRect(canvas.gameObject(), "Button", {0, 0}, {0, 0}, {50, 50}).gameObject().AddComponent<Button>();
    std::vector<std::string> log;
    std::uint64_t b = 0;
    button.onClick.AddListener([&] {
        log.push_back("A");
        button.onClick.RemoveListener(b);
        button.onClick.AddListener([&] { log.push_back("C"); });
    });
    b = button.onClick.AddListener([&] { log.push_back("B"); });
    UITest::Click(button);
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    log.clear();
    button.onClick.RemoveListener(b);
    UITest::Click("Button");
    EXPECT_EQ(log, std::vector<std::string>({"A", "C"}));
    // A listener that removes itself runs to its end this time and never again.
    std::uint64_t self = 0;
    self = button.onClick.AddListener([&] {
        button.onClick.RemoveListener(self);
        log.push_back("Once");
    });
    log.clear();
    UITest::Click(button);
    UITest::Click(button);
    EXPECT_EQ(log, std::vector<std::string>({"A", "C", "C", "Once", "A", "C", "C", "C"}));
}

// Guards the click rules: not interactable, in a locked group or inactive, a button ignores clicks, while
// Invoke still calls its listeners.
TEST_F(UIToolkitTest, OnlyAnActiveInteractableButtonTakesClicks) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    GameObject& panel = MakeRect(canvas.gameObject(), "Panel", {0, 0}, {1, 1}, {0, 0}).gameObject();
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& button = MakeRect(panel, "Button", {0, 0}, {0, 0}, {50, 50}).gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    struct Case {
        const char* what;
        bool interactable, groupInteractable, active;
        int clicks;
    };
    for (Case c : {Case{"open", true, true, true, 1}, Case{"not interactable", false, true, true, 0},
                   Case{"group locked", true, false, true, 0}, Case{"inactive", true, true, false, 0}}) {
        clicks = 0;
        button.interactable = c.interactable;
        group.interactable = c.groupInteractable;
        button.gameObject().SetActive(c.active);
        UITest::Click(button);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        button.onClick.Invoke();
        EXPECT_EQ(clicks, c.clicks + 1) << c.what;
    }
}

// Guards the group order of toggles and the whole-number slider and clamped drop-down callbacks.
TEST_F(UIToolkitTest, TogglesSlidersAndDropdownsCallBackOnlyOnChange) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    auto& group = canvas.gameObject().AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    auto& a = MakeRect(canvas.gameObject(), "A", {0, 0}, {0, 0}, {10, 10}).gameObject().AddComponent<Toggle>();
    auto& b = MakeRect(canvas.gameObject(), "B", {0, 0}, {0, 0}, {10, 10}).gameObject().AddComponent<Toggle>();
    a.set_isOn(true);
    a.set_group(&group);
    b.set_group(&group);
    a.onValueChanged.AddListener([&](bool on) { log.push_back(std::string("A") + (on ? "1" : "0")); });
    b.onValueChanged.AddListener([&](bool on) { log.push_back(std::string("B") + (on ? "1" : "0")); });
    UITest::Click(b);
    EXPECT_EQ(log, (std::vector<std::string>{"A0", "B1"}));
    UITest::Click(b);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&b});

    auto& slider = canvas.gameObject().AddComponent<Slider>();
    slider.set_maxValue(10);
    slider.set_wholeNumbers(true);
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider.set_value(2.6f);
    slider.set_value(3.0f);
    slider.set_value(2.5f);  // halves away from zero
    EXPECT_EQ(values, (std::vector<float>{3.0f}));

    auto& caption =
        MakeRect(canvas.gameObject(), "Caption", {0, 0}, {0, 0}, {10, 10}).gameObject().AddComponent<Text>();
    auto& dropdown = canvas.gameObject().AddComponent<Dropdown>();
    dropdown.captionText = &caption;
    dropdown.AddOptions(std::vector<std::string>{"a", "b", "c"});
    std::vector<int> chosen;
    dropdown.onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    dropdown.set_value(2);
    dropdown.set_value(5);
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(caption.text(), "c");
}

// Guards the text field: setting the text reports a change once, cut to the limit by characters (never
// inside one), and ending the edit reports the text.
TEST_F(UIToolkitTest, AnInputFieldReportsChangesAndTheEndOfEditing) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    auto& field = canvas.gameObject().AddComponent<InputField>();
    field.characterLimit = 4;
    std::vector<std::string> changes, ends;
    field.onValueChanged.AddListener([&](std::string t) { changes.push_back(t); });
    field.onEndEdit.AddListener([&](std::string t) { ends.push_back(t); });
    field.set_text("H\xC3\xA9ros!");
    field.set_text("H\xC3\xA9ro");
    field.SetTextWithoutNotify("Zed");
    field.DeactivateInputField();
    EXPECT_EQ(changes, std::vector<std::string>{"H\xC3\xA9ro"});
    EXPECT_EQ(ends, std::vector<std::string>{"Zed"});
}

// Guards the layout pass: a vertical group of three 50-high children with spacing and padding and a fitter
// is 180 tall, with the children stacked from the top; inactive children are skipped.
TEST_F(UIToolkitTest, AFittedVerticalGroupTakesItsChildrensHeight) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    RectTransform& list = MakeRect(canvas.gameObject(), "List", {0.5f, 1}, {0.5f, 1}, {300, 0});
    list.set_pivot({0.5f, 1});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    group.padding = {5, 5, 5, 5};
    group.childForceExpandHeight = false;
    list.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> items;
    for (const char* name : {"One", "Two", "Three", "Hidden"})
        items.push_back(&MakeRect(list.gameObject(), name, {0, 0}, {0, 0}, {100, 50}));
    items[3]->gameObject().SetActive(false);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(list.rect().height, 180.0f);
    EXPECT_FLOAT_EQ(items[0]->anchoredPosition().y, -30.0f);  // 5 padding, then half of 50 below the top
    EXPECT_FLOAT_EQ(items[2]->anchoredPosition().y, -150.0f);

    // Preferred sizes from layout elements, rebuilt at once on demand.
    items[3]->gameObject().SetActive(true);
    group.childControlHeight = true;
    for (auto* item : items) item->gameObject().AddComponent<LayoutElement>().preferredHeight = 20;
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(list.rect().height, 4 * 20 + 3 * 10 + 10.0f);
}

// Guards the reach of a rectangle's own change: a child moved inside a group is laid out again by the group,
// the children of a resized rectangle follow its new size, and a move or a new text under no group relays
// nothing else (a rectangle placed by hand elsewhere in the tree keeps its place, as the health bars need).
TEST_F(UIToolkitTest, ARectangleChangeRelaysOnlyWhatItGoverns) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    RectTransform& list = MakeRect(canvas.gameObject(), "List", {0.5f, 1}, {0.5f, 1}, {300, 200});
    list.set_pivot({0.5f, 1});
    list.gameObject().AddComponent<VerticalLayoutGroup>().childForceExpandHeight = false;
    RectTransform& item = MakeRect(list.gameObject(), "Item", {0, 0}, {0, 0}, {100, 50});
    RectTransform& panel = MakeRect(canvas.gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
    RectTransform& corner = MakeRect(panel.gameObject(), "Corner", {1, 1}, {1, 1}, {10, 10});
    RectTransform& marker = MakeRect(canvas.gameObject(), "Marker", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    RectTransform& placed = MakeRect(canvas.gameObject(), "Placed", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    Text& label = marker.gameObject().AddComponent<Text>();
    engine.RunFrame();
    const Vector2 laidOut = item.anchoredPosition();

    item.set_anchoredPosition(laidOut + Vector2(40, -40));
    panel.set_sizeDelta({400, 300});
    placed.set_localPosition({123, 45, 0});
    marker.set_anchoredPosition({50, 60});
    label.set_text("a new label");  // read by no group nor fitter
    engine.RunFrame();
    EXPECT_FLOAT_EQ(item.anchoredPosition().x, laidOut.x) << "the group lays its child out again";
    EXPECT_FLOAT_EQ(item.anchoredPosition().y, laidOut.y);
    EXPECT_FLOAT_EQ(corner.localPosition().x, 200) << "the corner follows the panel's new size";
    EXPECT_FLOAT_EQ(corner.localPosition().y, 150);
    EXPECT_FLOAT_EQ(marker.localPosition().x, 50);
    EXPECT_FLOAT_EQ(marker.localPosition().y, 60);
    EXPECT_FLOAT_EQ(placed.localPosition().x, 123) << "a move elsewhere relays nothing";
}

// Guards the scroll position: 1 is the top and 0 the bottom, and writing does nothing when the content fits.
TEST_F(UIToolkitTest, ScrollPositionsMoveTheContentBetweenItsEdges) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    RectTransform& viewport = MakeRect(canvas.gameObject(), "View", {0, 0}, {0, 0}, {300, 400}, {150, 200});
    RectTransform& content = MakeRect(viewport.gameObject(), "Content", {0, 1}, {1, 1}, {0, 1000});
    content.set_pivot({0, 1});
    auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.set_verticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 600.0f);
    scroll.set_verticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0.0f);
    content.set_sizeDelta({0, 300});
    scroll.set_verticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0.0f);
}

// Guards the paged view: removing the pages hands them back, and a page change raises one event only.
TEST_F(UIToolkitTest, PagedViewRaisesOneEventPerPageChange) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    RectTransform& view = MakeRect(canvas.gameObject(), "Pages", {0, 0}, {0, 0}, {400, 300}, {200, 150});
    RectTransform& row = MakeRect(view.gameObject(), "Row", {0, 0}, {0, 1}, {0, 0});
    row.set_pivot({0, 0.5f});
    auto& paged = view.gameObject().AddComponent<PagedScrollView>();
    paged.content = &row;
    for (const char* name : {"P1", "P2", "P3"}) MakeRect(row.gameObject(), name, {0, 0}, {0, 1}, {400, 0});
    std::vector<GameObject*> removed;
    paged.RemoveAllPages(removed);
    EXPECT_EQ(removed.size(), 3u);
    EXPECT_EQ(paged.pageCount(), 0);
    int events = 0;
    paged.PageChanged += [&](int) { ++events; };
    paged.AddPage(*removed[0]);
    paged.AddPage(*removed[1]);
    paged.GoToPage(1);
    paged.GoToPage(1);
    paged.GoToPage(7);  // clamped to the last page, unchanged
    EXPECT_EQ(events, 1);
    EXPECT_EQ(paged.CurrentPage(), 1);
    EXPECT_FLOAT_EQ(row.anchoredPosition().x, -400.0f);
}

// Guards tap delivery by sort order and canvas groups: a full-screen image on a high canvas blocks a button
// below until its group stops blocking raycasts; a tap only arrives before the next Update.
TEST_F(UIToolkitTest, TapsReachTheTopmostTargetThatBlocksRaycasts) {
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    auto& second = GameObject::Create("SecondEventSystem").AddComponent<EventSystem>();
    EXPECT_FALSE(second.isDelivering());
    Canvas& low = MakeCanvas("Low", 10);
    RectTransform& buttonRect = MakeRect(low.gameObject(), "Button", {0, 0}, {0, 0}, {100, 100}, {100, 100});
    buttonRect.gameObject().AddComponent<Image>();
    auto& button = buttonRect.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Canvas& high = MakeCanvas("High", 999);
    GameObject& cover = MakeRect(high.gameObject(), "Cover", {0, 0}, {1, 1}, {0, 0}).gameObject();
    cover.AddComponent<Image>();
    auto& group = cover.AddComponent<CanvasGroup>();

    EventSystem::current()->TapAt({100, 100});
    engine.RunFrame();
    EXPECT_EQ(clicks, 0);
    group.blocksRaycasts = false;
    EventSystem::current()->TapAt({100, 100});
    EXPECT_EQ(clicks, 0);
    engine.RunFrame();
    EXPECT_EQ(clicks, 1);
    EventSystem::current()->TapAt({300, 300});  // beside the button
    engine.RunFrame();
    EXPECT_EQ(clicks, 1);
}

// Guards the rich-text stripping and the fixed metrics auto-size relies on.
TEST_F(UIToolkitTest, ParsedTextDropsTagsAndSizesFollowFixedMetrics) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    auto& text = MakeRect(canvas.gameObject(), "Label", {0, 0}, {0, 0}, {100, 30}).gameObject().AddComponent<Text>();
    text.set_text("<b>Hi</b> <color=#FF0000>you</color>");
    EXPECT_EQ(text.GetParsedText(), "Hi you");
    EXPECT_EQ(Text::StripRichText("<size=20>big</size> <i>tilt <u>under"), "big tilt under");
    EXPECT_EQ(Text::StripRichText("a <3 b <q>"), "a <3 b <q>");
    // Each '<' before a tag is text; a name that only begins as a tag's is text too.
    for (auto [marked, plain] : std::vector<std::pair<std::string, std::string>>{
             {"<<<b>x</b>", "<<x"},
             {"<b=1>x<colorful>", "<b=1>x<colorful>"},
             {"<</i><size=3>", "<"},
             {"<<color=#fff>>", "<>"},
             {std::string(1000, '<') + "<u>", std::string(1000, '<')},
         })
        EXPECT_EQ(Text::StripRichText(marked), plain) << marked.substr(0, 20);
    text.fontSize = 20;
    EXPECT_FLOAT_EQ(text.preferredWidth(), 60.0f);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 24.0f);
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 8;
    text.resizeTextMaxSize = 40;
    EXPECT_EQ(text.fontSizeUsed(), 25);  // a line 30 high holds size 25 exactly; the width would allow 33
    text.fontStyle = FontStyles::UpperCase | FontStyles::Bold;
    EXPECT_EQ(text.GetParsedText(), "Hi you");
}

}  // namespace
}  // namespace kvl::testing
