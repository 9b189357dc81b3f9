#include <nlohmann/json.hpp>

#include "RoomsFixture.h"

namespace tl::backend::test {
namespace {

using ChatModerationTest = RoomsFixture;

WireObject ChatLine(const std::string& text) {
    WireObject line;
    line.putText("txt", text);
    line.putText("ct", "VMR_ChatChatroom");
    return line;
}

TEST_F(ChatModerationTest, EachLineIsJudgedAndOthersHearItAsModerationLeftIt) {
    struct Case {
        const char* text;
        bool safe;
        const char* hidden;  // what nobody else may read, or null
    };
    const Case cases[] = {
        {"hello there", true, nullptr},
        {"write to ann.smith@example.com", false, "ann.smith@example.com"},
        {"call 0123 456 789 tonight", false, "456"},
        {"what the fuck", false, "fuck"},
    };
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    for (const Case& c : cases) {
        ann.room->SendExtension("sch2", ChatLine(c.text), 1);
        std::optional<WireObject> heard = Heard(bob, "rch");
        ASSERT_TRUE(heard) << c.text;
        const std::string& relayed = heard->getText("txt");
        std::optional<WireObject> reply = Heard(ann, "sch2");
        ASSERT_TRUE(reply) << c.text;
        const nlohmann::json verdict = nlohmann::json::parse(reply->getText("jr"), nullptr, false);
        ASSERT_TRUE(verdict.is_object()) << c.text;
        EXPECT_EQ(verdict["IsMessageOk"], c.safe) << c.text;
        EXPECT_EQ(verdict["OriginalText"], c.text);
        EXPECT_EQ(verdict["RestrictedMessage"], relayed) << "the sender is shown what the others read";
        EXPECT_EQ(verdict["PolicyGuide"], 1);
        EXPECT_EQ(verdict["Timestamp"], START_MS);
        if (c.hidden) {
            EXPECT_EQ(relayed.find(c.hidden), std::string::npos) << relayed;
            EXPECT_NE(relayed.find('#'), std::string::npos) << relayed;
        } else {
            EXPECT_EQ(relayed, c.text);
        }
    }
}

}  // namespace
}  // namespace tl::backend::test
