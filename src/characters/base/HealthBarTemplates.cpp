// The stand-in bar templates: a rectangle with a canvas group, the filled "Health" and "Background" images
// and the "HealthInfo" text, as the floating health bars look them up.
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {
namespace {

void BuildBar(GameObject& root) {
    root.UseTransform<RectTransform>().set_sizeDelta({100, 12});
    root.AddComponent<CanvasGroup>();
    for (const char* name : {"Background", "Health"}) {
        GameObject& fill = root.AddChild(name);
        fill.UseTransform<RectTransform>().set_sizeDelta({100, 12});
        auto& image = fill.AddComponent<Image>();
        image.type = Image::Type::Filled;
        image.fillMethod = Image::FillMethod::Horizontal;
        image.set_fillAmount(1);
    }
    GameObject& info = root.AddChild("HealthInfo");
    info.UseTransform<RectTransform>();
    info.AddComponent<Text>();
}

}  // namespace

KVL2_TEMPLATE("GameScene/Characters/CharHealthBar", BuildBar);
KVL2_TEMPLATE("GameScene/Characters/DestroyableHealthBar", BuildBar);

}  // namespace kvl
