#include "camera/modes/DialogueCamera.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DialogueCamera);

DialogueCamera::DialogueCamera(const DialogueCamera& other) = default;
KVL2_DESCRIBED_FIELDS(DialogueCamera, fields) {
    fields.Field("CameraId", &DialogueCamera::CameraId).Field("IsInitialized", &DialogueCamera::IsInitialized);
}

void DialogueCamera::Awake() {
    Camera = GetComponent<kvl::Camera>();
    if (Camera && Camera->farClipPlane > kMaxFarClip) Camera->farClipPlane = kMaxFarClip;
}

// The camera a task gets when it has dialogue lines and no camera of its own.
KVL2_TEMPLATE("GameScene/Quests/DialogueCamera", [](GameObject& root) {
    root.AddComponent<kvl::Camera>();
    root.AddComponent<DialogueCamera>();
});

}  // namespace kvl
