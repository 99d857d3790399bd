#pragma once

#include <memory>
#include <string>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

class GameEnvironmentInfo;

// One icon of the environment filter: an era world, or one of the special tabs (equipped, active, special,
// unique, enemy). Selected, it grows to 1.1 and its text is underlined.
class EnvironmentSelectableIconPanel : public SelectableIconPanel {
public:
    static constexpr float kSelectedScale = kPopScale;

    /// Raised by the icon's button with its world, index and kind flags.
    Event<std::shared_ptr<GameEnvironmentInfo>, int, bool, bool, bool, bool, bool> OnEnvironmentButtonClicked;
    Ref<Image> imgEnv;
    Ref<Text> txtDesc;
    std::shared_ptr<GameEnvironmentInfo> Env;
    bool IsEquippedItems = false;
    bool IsCurrentItems = false;
    bool IsSpecialItems = false;
    bool IsUniqueItems = false;
    bool IsEnemyItems = false;

    void SetAsEquippedItems();
    void SetAsCurrentItems();
    void SetCurrentEnvironment(std::shared_ptr<GameEnvironmentInfo> env, int itemIdx);
    void SetAsSpecialItems(int itemIdx);
    void SetAsUniqueItems(int itemIdx);
    void SetAsEnemyItems(int itemIdx);

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;

private:
    enum class Kind { Environment, Equipped, Current, Special, Unique, Enemy };
    void SetKind(Kind kind, std::shared_ptr<GameEnvironmentInfo> env, int itemIdx, const std::string& picture,
                 const std::string& text);
};

}  // namespace kvl
