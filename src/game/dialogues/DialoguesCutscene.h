#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/base/CharAnimatedController.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

class GameObject;

// The dialogue box of cutscenes: one line of the cutscene's task at a time, for the seconds the cutscene gives
// it, with pause (the cutscene holds) and skip (the cutscene runs fifteen times faster until the box closes).
// Made once per scene and reused.
class DialoguesCutscene : public Behaviour {
public:
    /// The speed of a skipped cutscene.
    static constexpr float SKIP_TIME_SCALE = 15;

    Ref<GameObject> canvas;
    Ref<GameObject> PanelContent;
    Ref<GameObject> PanelDialogue;
    Ref<Image> DialogueImgChar;
    Ref<Text> DialogueTxtCharName;
    Ref<Text> DialogueTxtLine;
    Ref<Button> btnPause;
    Ref<Button> btnSkip;
    Ref<Text> txtButtonPause;
    Ref<GameObject> BlackBarTop;
    Ref<GameObject> BlackBarBottom;

    bool isPaused = false;
    bool isOpen = false;
    bool isSkipping = false;
    /// Seconds the line stays.
    float duration = 0;
    float currentDisplayTime = 0;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> CharsImages;
    std::vector<Ref<CharAnimatedController>> Npcs;
    bool SkipIdleCutscene = false;
    bool ApplyRootMotion = false;
    Ref<AudioSource> sfx;

    /// The box below the parent (inactive included), else a new one from "GameScene/DialoguesCutscene".
    static DialoguesCutscene* GetInstance(GameObject& parent);
    /// Box and content hidden, nothing open, paused or skipped, an empty portrait cache.
    void Init();
    /// Shows line lineIndex of the cutscene's task for the seconds; the characters take the idle pose unless
    /// skipIdle, and root motion when asked.
    void DisplayDialogueLine(int lineIndex, float seconds, const std::vector<Ref<CharAnimatedController>>& characters,
                             bool skipIdle, bool applyRootMotion);
    /// Closes the line: normal speed again after a skip, the poses undone, the box hidden.
    void DialogueCompleted();
    /// Holds the cutscene or lets it run on.
    void ButtonPauseClicked();
    /// Runs the cutscene fast until the box closes; once.
    void ButtonSkipClicked();
    /// The speaking character of that id ("CHS0" the hero), or null.
    CharAnimatedController* GetNpcByCharId(std::string_view charId) const;

    void Awake() override;
    void Update() override;

private:
    void BindUI();
    void ShowLine(int lineIndex);
    void LoadCharPortrait(const std::string& charId);
    template <typename F>
    void ForEachCharacter(F&& action);
    void SetButtonsVisible(bool visible);
    bool bound_ = false;
};

}  // namespace kvl
