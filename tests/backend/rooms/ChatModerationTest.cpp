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

// A hostile client floods the room's chat, which the chat log would never send: twelve lines a minute by the chat
// log's own limit, whose windows may put twenty-four close together, are all heard; the next is refused and heard by
// nobody, until the oldest line is a minute old.
TEST_F(ChatModerationTest, AFloodOfChatLinesBeyondTheChatLogsLimitIsRefused) {
    constexpr int LINES_TWO_WINDOWS_ALLOW = 24;
    constexpr int32_t NOT_ALLOWED = 7;
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    for (int line = 0; line < LINES_TWO_WINDOWS_ALLOW; ++line) {
        ann.room->SendExtension("sch2", ChatLine("line " + std::to_string(line)), 1);
        ASSERT_TRUE(Heard(bob, "rch")) << line;
        ASSERT_TRUE(Heard(ann, "sch2")) << line;
    }
    ann.room->SendExtension("sch2", ChatLine("one too many"), 1);
    std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getText("cmd"), "sch2");
    EXPECT_EQ(refused->getInt("cd"), NOT_ALLOWED);
    EXPECT_FALSE(Heard(bob, "rch", 300)) << "nobody hears a refused line";

    *now += 59'999;
    ann.room->SendExtension("sch2", ChatLine("still too soon"), 1);
    EXPECT_TRUE(Heard(ann, "rec"));
    *now += 1;
    ann.room->SendExtension("sch2", ChatLine("a minute later"), 1);
    std::optional<WireObject> heard = Heard(bob, "rch");
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->getText("txt"), "a minute later");
}

}  // namespace
}  // namespace tl::backend::test
