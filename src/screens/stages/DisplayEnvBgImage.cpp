/*
 * Dresses the background quad for the current environment and sizes it for the screen. Initialize
 * picks the material and the fog state when UseEnvironmentBackgrounds is set, then applies the
 * result of ScaleForScreen in either case. A missing environment or material is logged and leaves
 * the quad's material as it was.
 */
#include "screens/stages/DisplayEnvBgImage.h"

#include <exception>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/materials/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DisplayEnvBgImage);

KVL2_DESCRIBED_FIELDS(DisplayEnvBgImage, fields) {
    using B = DisplayEnvBgImage;
    fields.Field("Scale_4_3", &B::Scale_4_3)
        .Field("Scale_16_9", &B::Scale_16_9)
        .Field("Scale_18_9", &B::Scale_18_9)
        .Field("Scale_20_9", &B::Scale_20_9)
        .Field("Scale_21_9", &B::Scale_21_9)
        .Field("UseEnvironmentBackgrounds", &B::UseEnvironmentBackgrounds)
        .Field("FogParticles", &B::FogParticles);
}

void DisplayEnvBgImage::Initialize() {
    // An exception ends up in the log instead of leaving Start; one thrown before the last step
    // also leaves the scale unchanged.
    try {
        if (UseEnvironmentBackgrounds) {
            using Env = ZTConsts::Environments;
            Env environment = ZTContext::CurrentEnvironment;
            // With no environment chosen the underworld stands in, so its fog is switched on as
            // well.
            if (environment == Env::None) environment = Env::Underworld;
            const std::string name = EnumName(environment);
            if (auto info = QuestsHelper::GetEnvironmentInfo(environment)) {
                auto material = Resources::Load<Material>("Environments/Backgrounds/" + info->ImageName);
                auto* quad = GetComponent<Renderer>();
                if (!material)
                    LogHelper::LogDebugError("Environment material not found for env: " + name);
                else if (quad)
                    quad->set_sharedMaterial(material);
            } else {
                LogHelper::LogDebugError("Environment not found for env name: " + name);
            }
            // Depends on the environment alone, so the fog is right even when no picture was
            // found.
            if (FogParticles) FogParticles->SetActive(environment == Env::Underworld);
        }
        transform().set_localScale(ScaleForScreen());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// The first shape that both matches the screen and has a scale set wins, tried from the widest
// down to 18:9 and then 4:3. If the 21:9 test holds but Scale_21_9 is (0, 0, 0), the search goes
// on to the next matching shape.
Vector3 DisplayEnvBgImage::ScaleForScreen() const {
    const std::pair<bool, const Vector3*> shapes[] = {{ZTContext::IsScreen21_9(), &Scale_21_9},
                                                      {ZTContext::IsScreen20_9(), &Scale_20_9},
                                                      {ZTContext::IsScreen18_9(), &Scale_18_9},
                                                      {ZTContext::IsScreen4_3(), &Scale_4_3}};
    for (const auto& [holds, scale] : shapes) {
        if (holds && *scale != Vector3::zero) return *scale;
    }
    // Returned without a zero check, so the layout has to set Scale_16_9: a zero scale would
    // shrink the quad to nothing.
    return Scale_16_9;
}

}  // namespace kvl
