#pragma once

#include <string_view>

#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIScene.h"

namespace kvl {

// The credits and four buttons that open the maker's pages in the browser.
class AboutScene : public BaseUIScene {
public:
    /// The pages the four buttons open.
    static constexpr std::string_view FacebookUrl = "https://www.facebook.com/kvl2game";
    static constexpr std::string_view TwitterUrl = "https://twitter.com/kvl2game";
    static constexpr std::string_view WebUrl = "https://kvl2.example.org";
    static constexpr std::string_view InstagramUrl = "https://www.instagram.com/kvl2game";

    Ref<Text> txtInfo;

    void Start() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

    void ButtonFacebookClick() { Open(FacebookUrl); }
    void ButtonTwitterClick() { Open(TwitterUrl); }
    void ButtonWebClick() { Open(WebUrl); }
    void ButtonInstagramClick() { Open(InstagramUrl); }

private:
    static void Open(std::string_view url);
};

}  // namespace kvl
