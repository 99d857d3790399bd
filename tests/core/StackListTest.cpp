#include "core/helpers/StackList.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace kvl {
namespace {

// Guards against popping an empty history failing or leaving the list in a broken state.
TEST(StackListTest, EmptyPopAndPeekGiveDefaults) {
    StackList<std::string> names;
    EXPECT_EQ(names.Pop(), "");
    EXPECT_EQ(names.Peek(), "");
    EXPECT_TRUE(names.empty());

    StackList<std::shared_ptr<int>> records;
    EXPECT_EQ(records.Pop(), nullptr);
    EXPECT_EQ(records.Peek(), nullptr);
}

// Guards against the top being the first item instead of the last, and Peek removing what it reads.
TEST(StackListTest, LastPushedIsOnTop) {
    StackList<std::string> names;
    names.Push("MainMenu");
    names.Push("Shop");
    EXPECT_EQ(names.Peek(), "Shop");
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(names.Pop(), "Shop");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "MainMenu");
    names.Push("Settings");
    names.Push("Shop");
    // Plain list operations see the stack bottom to top.
    names.erase(names.begin() + 1);
    EXPECT_EQ(names, (StackList<std::string>{"MainMenu", "Shop"}));
    EXPECT_EQ(names.Pop(), "Shop");
    EXPECT_EQ(names.Pop(), "MainMenu");
    EXPECT_EQ(names.Pop(), "");
}

}  // namespace
}  // namespace kvl
