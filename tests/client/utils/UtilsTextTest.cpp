/*
 * Pins down the text helpers of Utils by giving each one literal input and comparing the exact
 * result. The tests share no state and keep to the edges: missing or empty text, unknown names,
 * duplicate values and null.
 */
#include <gtest/gtest.h>

#include "client/social/notification/HalvaneNotification.h"
#include "client/utils/Utils.h"

namespace tl {
namespace {

TEST(UtilsTextTest, VersionIntegers) {
    const struct {
        std::optional<std::string_view> text;
        // Each part takes three decimal digits: 2.31.7 gives 2 * 1000000 + 31 * 1000 + 7. A
        // missing part or one that is no number counts as zero, and a fourth part is ignored.
        int32_t value;
    } cases[] = {
        {"2.31.7", 2031007}, {"3", 3000000}, {"1.2.3.4", 1002003}, {"", 0}, {std::nullopt, 0}, {"1.x.5", 1000005},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::ToGameVersionInt(c.text), c.value) << c.text.value_or("(missing)");
    }
}

TEST(UtilsTextTest, BooleansTagsAndIcons) {
    EXPECT_TRUE(Utils::ParseBool("TRUE"));
    // A default of true does not rescue text that is present but unrecognised; it shows through on
    // the next line, where the text is empty.
    EXPECT_FALSE(Utils::ParseBool("yes", true));
    EXPECT_TRUE(Utils::ParseBool("", true));
    EXPECT_FALSE(Utils::ParseBool(std::nullopt));
    EXPECT_FALSE(Utils::HasHTMLTag("<b>bold"));
    EXPECT_TRUE(Utils::HasHTMLTag("<b>bold</b>"));
    EXPECT_EQ(Utils::GetResourceIdByTag("ranged"), "weapon_range_icon");
    EXPECT_EQ(Utils::GetResourceIdByTag("piercing"), "weapon_piercing_icon");
    EXPECT_EQ(Utils::GetResourceIdByTag("Ranged"), "");
}

TEST(UtilsTextTest, ConstantNames) {
    const Utils::NamedConstant constants[] = {{1, "ONE"}, {2, "TWO"}, {2, "DEUX"}};
    // The value 2 is listed twice, and the first entry wins.
    EXPECT_EQ(Utils::GetConstantStringFromClass(constants, 2), "TWO");
    EXPECT_EQ(Utils::GetConstantStringFromClass(constants, 7), "Property Value: 7 Not found");
}

TEST(UtilsTextTest, MessageOfAChatNotification) {
    auto chat = New<ChatMessageHalvaneNotification>();
    chat->originalMessage = "hello there";
    EXPECT_EQ(Utils::GetMessageToDisplay(chat), "hello there");
    chat->blacklistMessage = "hi ###\x1ESTYLE(fontcolor={13369344})\x1E";
    EXPECT_EQ(Utils::GetMessageToDisplay(chat), "hi ###");
    // The literal is split because a hex escape swallows the hex digits after it: the f of "free"
    // would join \x1D.
    chat->blacklistMessage = "\x1D"
                             "free text\x1F"
                             "kept text\x1D";
    EXPECT_EQ(Utils::GetMessageToDisplay(chat), "free text");
    chat->blacklistMessage = "\x1D\x1F"
                             "kept\x1D";
    EXPECT_EQ(Utils::GetMessageToDisplay(chat), "\x1D\x1F"
                                                "kept\x1D")
        << "an empty variant leaves the text as it came";
    EXPECT_EQ(Utils::GetMessageToDisplay(New<INotification>()), "");
    EXPECT_EQ(Utils::GetMessageToDisplay(nullptr), "");
}

}  // namespace
}  // namespace tl
