#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace kvl {

// A label filled from a localised text key when created and whenever the screen's texts are refreshed.
class ResText : public Behaviour {
public:
    /// The label's text in the scene data (not used by the operations).
    std::string OriginalText;
    /// The text key; "help…" keys read the help texts, others the UI texts.
    std::string ResourceCode;
    /// Leave the label alone.
    bool IgnoreText = false;

    /// Fills the label from its key.
    void LoadLanguageResource();

    void Awake() override;
    /// Takes "OriginalText", "ResourceCode", "IgnoreText".
};

}  // namespace kvl
