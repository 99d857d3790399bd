#pragma once

#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIWindow.h"
#include "scenes/widgets/SafeAreaUpdater.h"

namespace kvl {

class DisassembleResult;

// What a disassembly yielded; closes itself after 2 s and is reused (a new Show restarts the 2 s).
class EquipmentDisassembleResultDialog : public BaseUIWindow {
public:
    Ref<AutoContentFitter> autoContentFitter;
    Ref<Text> txtEarningTitle;
    Ref<GameObject> pnlEarningGold;
    Ref<Text> txtEarningGold;
    Ref<Image> imgEarningGold;
    Ref<GameObject> pnlEarningKelvars;
    Ref<Text> txtEarningKelvars;
    Ref<Image> imgEarningKelvars;
    std::vector<Ref<GameObject>> pnlEarningAffixes;
    std::vector<Ref<Image>> imgEarningAffixes;
    std::vector<Ref<Text>> txtEarningAffixes;
    std::shared_ptr<DisassembleResult> DisassembleResult_;
    RoutineHandle autoCloseRoutine;

    /// Shows the yield and (re)starts the 2 s auto-close.
    void Show(const std::shared_ptr<DisassembleResult>& result);
    using BaseUIWindow::Show;
    /// Stops the auto-close and hides at once.
    void CloseImmediate();

    void Awake() override;

private:
    Routine AutoClose();
};

}  // namespace kvl
