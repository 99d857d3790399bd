#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "core/consts/ZTConsts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/images/Image.h"
#include "hud/panels/GameFillableBar.h"
#include "rules/characters/LevelCharacter.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The portrait panel of the hero or of one hired ally: health and mana bars, for an ally its rendered
// portrait, a dimmed look while a main ally is out of play and an overlay while it is dead. Redraws only
// what changed since the last frame.
class GameCharacterInfoPanel : public BaseUI {
public:
    /// Opacity of a main ally that is not in play.
    static constexpr float InactiveAlpha = 0.35f;

    Ref<CanvasGroup> canvasGroup;
    Ref<GameFillableBar> hpBar;
    Ref<GameFillableBar> mpBar;
    Ref<GameObject> deathPanel;
    Ref<Image> charImage;
    /// Set in the template: true for ally panels, false for the hero's.
    bool IsAlly = false;
    /// The bound character, or none.
    std::shared_ptr<LevelCharacter> Char;
    bool firstUpdateCompleted = false;
    int currMp = 0;
    int currHp = 0;
    bool currActiveStatus = false;
    ZTConsts::CharStatuses currStatus = ZTConsts::CharStatuses::Normal;
    std::string currSpriteCharId;

    /// Binds the character and shows the panel; none clears it and hides the panel.
    void SetCharacter(std::shared_ptr<LevelCharacter> chr);
    /// "CharsInfoUpdated" asks for a full redraw on the next frame.
    bool HandleMessage(std::string_view message, const std::any& argument) override;

    void Awake() override;
    void Update() override;

private:
    void Redraw();
};

}  // namespace kvl
