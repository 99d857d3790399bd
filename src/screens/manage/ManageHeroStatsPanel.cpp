/*
 * Keeps two balanced counts for one edit: editStats holds the points staged per attribute and
 * availableStatsPoints those still free, and each press moves one point between them. LoadData
 * starts the edit from the hero's own count and selects the first list item. Selections and
 * presses arrive through events subscribed in Awake and end in a refresh of the child panels. The
 * hero stays untouched until StatsPanelClosed adds the staged points, so that call has to come
 * before the next LoadData, which clears them. The functions at the end build the panel's object
 * tree.
 */
#include "screens/manage/ManageHeroStatsPanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/characters/Hero.h"
#include "scenes/shells/HeroManagementScene.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageHeroStatsPanel);

KVL2_DESCRIBED_FIELDS(ManageHeroStatsPanel, fields) {
    using P = ManageHeroStatsPanel;
    // Just the two child panels are described by name; the edit state is left out, as LoadData
    // sets it afresh.
    fields.Field("statsListPanel", &P::statsListPanel).Field("statDetailsPanel", &P::statDetailsPanel);
}

namespace {

using StatType = ZTConsts::CharStatsTypes;

// The pending counter of the attribute; none for a value outside the four.
int* Pending(StdStats& stats, StatType stat) {
    // The pointer leads into the struct the caller passed, so a change through it changes
    // editStats itself.
    switch (stat) {
        case StatType::Str:
            return &stats.Str;
        case StatType::Dex:
            return &stats.Dex;
        case StatType::Int:
            return &stats.Int;
        case StatType::Con:
            return &stats.Con;
    }
    return nullptr;
}

}  // namespace

// The handlers capture a bare this, so their tokens are kept for OnDestroy. A child panel that is
// not set is skipped, and the tab then works without its events.
void ManageHeroStatsPanel::Awake() {
    try {
        ZTContext::Initialize();
        parentScene = GetComponentInParent<HeroManagementScene>(true);
        if (statsListPanel)
            subscriptions_.push_back(statsListPanel->OnStatSelected.Subscribe(
                [this](StatType stat, int index) { SkillsListPanel_OnStatSelected(stat, index); }));
        if (statDetailsPanel) {
            subscriptions_.push_back(statDetailsPanel->OnButtonAddClicked.Subscribe(
                [this](StatType stat) { StatDetailsPanel_OnButtonAddClicked(stat); }));
            subscriptions_.push_back(statDetailsPanel->OnButtonRemoveClicked.Subscribe(
                [this](StatType stat) { StatDetailsPanel_OnButtonRemoveClicked(stat); }));
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// Detaches the handlers before the panel goes; an event raised later would otherwise call into a
// destroyed object.
void ManageHeroStatsPanel::OnDestroy() {
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

bool ManageHeroStatsPanel::IsDialogOpen() const { return statDetailsPanel && statDetailsPanel->IsDialogOpen(); }

void ManageHeroStatsPanel::LoadData() {
    ScreenTabPanel::LoadData();
    try {
        const auto hero = ZTContext::Hero();
        // Staged points that were not written by StatsPanelClosed are dropped here, and the hero
        // keeps them as unspent.
        editStats = StdStats{};
        // Without a hero the count is 0, so the add handler turns down each press.
        availableStatsPoints = hero ? hero->AvailableStatsPoints : 0;
        editedStats = false;
        selectedStat = StatType::Str;
        if (!statsListPanel) return;
        // The counts above are set before the list is filled and selected, because the selection
        // handler passes them straight on to the details.
        statsListPanel->LoadData(editStats);
        statsListPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// The item index is not needed: the attribute alone decides what the details show.
void ManageHeroStatsPanel::SkillsListPanel_OnStatSelected(StatType stat, int) {
    try {
        selectedStat = stat;
        LoadStatDetails();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageHeroStatsPanel::LoadStatDetails() {
    if (statDetailsPanel) statDetailsPanel->SetStat(selectedStat, editStats, availableStatsPoints);
}

// The buttons alone would keep the counts in range; the handlers check too, since anything may raise the
// details' events.
void ManageHeroStatsPanel::StatDetailsPanel_OnButtonAddClicked(StatType stat) {
    try {
        int* pending = Pending(editStats, stat);
        // Both tests come before any change, so a refused press leaves the counts and editedStats
        // as they were. With 3 points free, two presses on Str give editStats.Str 2 and 1 point
        // free; a fourth press in a row would find 0 and stop here.
        if (!pending || availableStatsPoints <= 0) return;
        ++*pending;
        --availableStatsPoints;
        Changed(stat);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageHeroStatsPanel::StatDetailsPanel_OnButtonRemoveClicked(StatType stat) {
    try {
        int* pending = Pending(editStats, stat);
        // Staging starts from zero in each edit, so this test lets go only of points added in the
        // same edit; points already written into the hero cannot be taken back.
        if (!pending || *pending <= 0) return;
        --*pending;
        ++availableStatsPoints;
        Changed(stat);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// Common end of both handlers, called after the two counts have changed so that the list and the
// details show the same state. The attribute comes from the event, and selectedStat is left alone.
void ManageHeroStatsPanel::Changed(StatType stat) {
    // Stays true even when a + is undone by a -; StatsPanelClosed then runs with a total of 0 and
    // returns false.
    editedStats = true;
    if (statsListPanel) statsListPanel->UpdateStatPoints(editStats);
    if (statDetailsPanel) statDetailsPanel->SetStat(stat, editStats, availableStatsPoints);
}

bool ManageHeroStatsPanel::StatsPanelClosed() {
    try {
        // An unchanged edit leaves before the hero is touched, which also spares the spell
        // rebuild.
        if (!editedStats) return false;
        const auto hero = ZTContext::Hero();
        if (!hero) return false;
        // The additions below need a stats object, so a hero without one gets a new one first.
        if (!hero->Stats) hero->Stats = std::make_shared<CharStats>();
        CharStats& stats = *hero->Stats;
        stats.UserStr += editStats.Str;
        stats.UserDex += editStats.Dex;
        stats.UserInt += editStats.Int;
        stats.UserCon += editStats.Con;
        const int total = editStats.Str + editStats.Dex + editStats.Int + editStats.Con;
        // The total is taken from the hero's own count, not copied from availableStatsPoints, and
        // never goes below zero. With 5 points on the hero, 2 staged on Str and 1 on Con, the
        // total is 3 and 2 points remain.
        hero->AvailableStatsPoints = std::max(0, hero->AvailableStatsPoints - total);
        // Spell values depend on the attributes.
        hero->ReInitSpells();
        // Clearing the edit after the write keeps a second call from adding the same points again:
        // it returns false at the first test.
        editedStats = false;
        editStats = StdStats{};
        return total > 0;
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
        return false;
    }
}

namespace {

using ui_parts::Label;
using ui_parts::Part;

// Builds the scrolling list and the item template that goes with it. The icon's parts are not
// handed to HeroStatSelectableIconPanel here, so their names are all that tells them apart.
HeroStatListPanel& StatList(GameObject& parent) {
    GameObject& list = Part(parent, "HeroStatListPanel");
    GameObject& view = Part(list, "ScrollView");
    GameObject& container = Part(view, "ItemsContainer");
    container.AddComponent<VerticalLayoutGroup>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // The container is what moves, and the scroll view's own rectangle serves as the window onto
    // it.
    scroll.content = &container.UseTransform<RectTransform>();
    scroll.viewport = &view.UseTransform<RectTransform>();
    GameObject& icon = Part(widget_parts::Templates(list), "ItemIconPrefab");
    icon.AddComponent<Button>();
    for (const char* name : {"imgBgNormal", "imgBgSelected", "imgDisabledOverlay", "imgStatIcon"})
        widget_parts::ImagePart(icon, name);
    Label(icon, "txtName");
    Label(icon, "txtPoints");
    icon.AddComponent<HeroStatSelectableIconPanel>();
    auto& panel = list.AddComponent<HeroStatListPanel>();
    panel.ItemsContainer = &container;
    return panel;
}

HeroStatDetailsPanel& StatDetails(GameObject& parent) {
    GameObject& details = Part(parent, "HeroStatDetailsPanel");
    details.AddComponent<VerticalLayoutGroup>();
    Text& available = Label(details, "txtAvailablePoints");
    Text& availableValue = Label(details, "txtAvailablePointsValue");
    Image& icon = widget_parts::ImagePart(details, "imgStatIcon");
    Text& name = Label(details, "txtStatName");
    Text& own = Label(details, "txtCharPoints");
    Text& equipment = Label(details, "txtEquipPoints");
    Text& total = Label(details, "txtTotalPoints");
    Text& effect = Label(details, "txtStatEffect");
    StdButton& add = widget_parts::StdButtonPart(details, "btnAdd");
    StdButton& remove = widget_parts::StdButtonPart(details, "btnRemove");
    // The parts are made first and kept as references, then wired into the panel once it exists.
    auto& panel = details.AddComponent<HeroStatDetailsPanel>();
    panel.txtAvailablePoints = &available;
    panel.txtAvailablePointsValue = &availableValue;
    panel.imgStatIcon = &icon;
    panel.txtStatName = &name;
    panel.txtCharPoints = &own;
    panel.txtEquipPoints = &equipment;
    panel.txtTotalPoints = &total;
    panel.txtStatEffect = &effect;
    panel.btnAdd = &add;
    panel.btnRemove = &remove;
    return panel;
}

}  // namespace

// Awake subscribes only to child panels that are already set, so both references must be in place
// before it runs.
KVL2_TEMPLATE("HeroManagementScene/ManageHeroStatsPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ManageHeroStatsPanel>();
    panel.statsListPanel = &StatList(root);
    panel.statDetailsPanel = &StatDetails(root);
});

}  // namespace kvl
