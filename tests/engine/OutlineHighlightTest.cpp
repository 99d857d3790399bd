#include "SceneTestSupport.h"
#include "engine/extras/highlight/OutlineHighlight.h"

namespace kvl::testing {
namespace {

using OutlineHighlightTest = AssetsTest;

// Guards the outline's profile rule: with a profile loaded it switches on in the profile's colour; with a
// missing profile it stays off.
TEST_F(OutlineHighlightTest, SwitchesOnInTheProfilesColourAndStaysOffWithoutOne) {
    OutlineHighlight& outline = GameObject::Create("Crate").AddComponent<OutlineHighlight>();
    outline.set_highlighted(true);
    EXPECT_FALSE(outline.highlighted());
    EXPECT_FALSE(outline.LoadProfile("GameObjects/Highlights/NoSuchProfile"));
    outline.set_highlighted(true);
    EXPECT_FALSE(outline.highlighted());

    outline.profile = Resources::Load<HighlightProfile>("GameObjects/Highlights/Breakables_Profile");
    ASSERT_NE(outline.profile, nullptr);
    EXPECT_TRUE(outline.LoadProfile());
    outline.set_highlighted(true);
    EXPECT_TRUE(outline.highlighted());
    EXPECT_EQ(outline.color, Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(outline.width, 3);
    outline.set_highlighted(false);
    EXPECT_FALSE(outline.highlighted());
    EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kvl::testing
