#pragma once

namespace kvl {

class GameObject;
class SceneFader;

// Makes faders from their template.
class FaderHelper {
public:
    FaderHelper() = delete;
    /// A new fader from "Common/Prefabs/SceneFader", under the parent when given; null when the template is missing.
    static SceneFader* GetSimpleFader(GameObject* parent);
};

}  // namespace kvl
