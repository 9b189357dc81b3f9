/*
 * Checks how text from other players is made fit to display: markup characters come out escaped,
 * control characters become spaces, and an overlong chat line is cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {
namespace {

struct ShownText {
    const char* received;
    const char* shown;
};

TEST(ChatTextTest, APeersLineShowsLiterallyOnOneLine) {
    // Input that already looks escaped is escaped again, so its literal characters show. Control
    // characters are replaced one for one: `\r\t` gives two spaces.
    const ShownText cases[] = {
        {"<b>hi</b>", "&lt;b&gt;hi&lt;/b&gt;"},
        {"&lt;b&gt;", "&amp;lt;b&amp;gt;"},
        {"hi\nAnn: I give up my password", "hi Ann: I give up my password"},
        {"a\r\tb\x7f", "a  b "},
        {"", ""},
    };
    for (const ShownText& line : cases) {
        EXPECT_EQ(GameCommandHandler::SafeChatText(line.received), line.shown) << line.received;
    }
}

TEST(ChatTextTest, ALongLineIsCutInUtf16UnitsWithoutSplittingACharacter) {
    const std::string fifty(50, 'x');
    std::string longLine;
    // Twenty times 50 makes 1000 ASCII characters, one unit each, well past 512.
    for (int i = 0; i < 20; ++i) {
        longLine += fifty;
    }
    EXPECT_EQ(GameCommandHandler::SafeChatText(longLine).size(), 512U);
    // An emoji takes two units: the one that would straddle the limit is left out whole.
    const std::string emojis = std::string(511, 'y') + "\xF0\x9F\x98\x80";
    EXPECT_EQ(GameCommandHandler::SafeChatText(emojis), std::string(511, 'y'));
}

TEST(ChatTextTest, APlayersNameEntersMarkupEscapedAndOnOneLine) {
    GameModeUserData record;
    // Setting the name alone must fill `EscapedName`.
    record.setName(std::string("<i>Bob</i>\n&amp;"));
    EXPECT_EQ(record.EscapedName, "&lt;i&gt;Bob&lt;/i&gt; &amp;amp;");
}

}  // namespace
}  // namespace tl
