/*
 * Writes the localised string for ResourceCode into the Text on the same object, in Awake and
 * again on each call of LoadLanguageResource. Failures are logged with the key and the object's
 * name, and a standard exception from the lookup ends here, so one bad key does not stop the
 * caller.
 */
#include "scenes/widgets/ResText.h"

#include <nlohmann/json.hpp>

#include "core/helpers/LogHelper.h"
#include "core/texts/ZHelpRes.h"
#include "core/texts/ZUIRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ResText);

void ResText::Awake() { LoadLanguageResource(); }

KVL2_DESCRIBED_FIELDS(ResText, fields) {
    fields.Field("OriginalText", &ResText::OriginalText)
        .Field("ResourceCode", &ResText::ResourceCode)
        .Field("IgnoreText", &ResText::IgnoreText);
}

void ResText::LoadLanguageResource() {
    const std::string objectName = attached() ? name() : std::string("NULL");
    try {
        if (IgnoreText || ResourceCode.empty()) return;
        // Searching from position 0 matches a prefix only: "help_a" reads the help texts,
        // "my_help" the UI texts.
        const bool isHelp = ResourceCode.rfind("help", 0) == 0;
        const std::string value = isHelp ? ZHelpRes::GetString(ResourceCode) : ZUIRes::GetString(ResourceCode);
        // An empty string leaves the label's present text standing.
        if (value.empty()) {
            LogHelper::LogDebug("RESOURCE STRING IS EMPTY: " + ResourceCode + " ON OBJECT:" + objectName);
            return;
        }
        // A value equal to its key is logged as missing but still written to the label.
        if (value == ResourceCode)
            LogHelper::LogDebug("RESOURCE NOT FOUND: " + ResourceCode + " ON OBJECT:" + objectName);
        if (auto* text = GetComponent<Text>())
            text->set_text(value);
        else
            LogHelper::LogDebug("RESOURCE TEXT IS NOT ATTACHED TO TEXT OBJECT: " + ResourceCode +
                                " ON OBJECT:" + objectName);
    } catch (const std::exception& e) {
        LogHelper::LogDebug("Error loading resource: " + ResourceCode + " ON OBJECT:" + objectName + " " + e.what());
    }
}

}  // namespace kvl
