/*
 * Turns a moment of the round into title and message texts and queues them on the HUD's banner.
 * Battle moments are looked up in one table; round moments take their keys from one of two sets,
 * for battle or mine. The functions keep no state, so order and timing rest with the HUD's queue,
 * where Countdown alone clears what is waiting.
 */
#include "client/game/scenes/game/ui/CentreMessages.h"

#include "base/Text.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/ui/GameSceneHUD.h"
#include "client/managers/localization/Localize.h"

namespace tl {
namespace {

using Moment = CentreMessages::BattleMoment;

/// A moment's title line (none when null) and message line (none when null).
struct MomentTexts {
    // The key by which Announce finds the row; the search stops at the first match, so a second
    // row for the same moment would never be used.
    Moment moment;
    const char* title;
    const char* message;
};

// An empty string gives an empty line, while null gives no line at all. Domination, being
// dominated and revenge reuse the plain blast messages and differ from them by their title.
constexpr MomentTexts BATTLE_MOMENTS[] = {
    {Moment::PLAYER_JOINED, "", "KT_BATTLE_PLAYER_JOINED"},
    {Moment::YOU_BLASTED, "", "KT_BATTLE_YOU_BLASTED"},
    {Moment::BLASTED_YOU, "", "KT_BATTLE_BLASTED_YOU"},
    {Moment::BLASTED_YOURSELF, "", "KT_BATTLE_BLASTED_YOURSELF"},
    {Moment::ASSIST, "", "KT_BATTLE_ASSIST"},
    {Moment::FIRST_BLAST_YOU, "", "KT_BATTLE_FIRST_BLAST_YOU"},
    {Moment::FIRST_BLAST, "", "KT_BATTLE_FIRST_BLAST"},
    {Moment::DOMINATION, "KT_BATTLE_DOMINATION", "KT_BATTLE_YOU_BLASTED"},
    {Moment::DOMINATED, "KT_BATTLE_DOMINATED", "KT_BATTLE_BLASTED_YOU"},
    {Moment::REVENGE, "KT_BATTLE_REVENGE", "KT_BATTLE_YOU_BLASTED"},
    {Moment::BLAST_CHAIN_2, "", "KT_BATTLE_BLAST2"},
    {Moment::BLAST_CHAIN_3, "", "KT_BATTLE_BLAST3"},
    {Moment::BLAST_CHAIN_4, "", "KT_BATTLE_BLAST4"},
    {Moment::BLAST_CHAIN_5, "", "KT_BATTLE_BLAST5"},
    {Moment::SPREE, "KT_BATTLE_SPREE1", nullptr},
};

/// The texts of the round's moments in a battle and in the mine.
struct RoundTexts {
    const char* wonYou;
    const char* won;
    const char* countdown;
    const char* modeTitle;
    const char* objectives;
    const char* begun;
};

// The keys follow the field order of RoundTexts, so a new field needs its key at the same place in
// both sets.
constexpr RoundTexts BATTLE_ROUND = {"KT_BATTLE_HAS_WON_YOU",   "KT_BATTLE_HAS_WON",         "KT_BATTLE_COUNTDOWN",
                                     "KT_BATTLE_GAMEMODE_FREE", "KT_BATTLE_OBJECTIVES_FREE", "KT_BATTLE_BEGUN"};
constexpr RoundTexts MINING_ROUND = {"KT_MINING_HAS_WON_YOU", "KT_MINING_HAS_WON",    "KT_MINING_COUNTDOWN",
                                     "KT_MINING_MODE",        "KT_MINING_OBJECTIVES", "KT_MINING_BEGUN"};

const RoundTexts& RoundOf(bool mining) {
    return mining ? MINING_ROUND : BATTLE_ROUND;
}

// Keeps null and empty apart. For SPREE the title becomes localized text and the message nullopt;
// for ASSIST the title becomes an empty string and the message the localized text.
std::optional<std::string> TextOf(const char* key, const std::string& escapedName) {
    if (!key) {
        return std::nullopt;
    }
    return *key ? CentreMessages::WithName(key, escapedName) : std::string();
}

}  // namespace

// The name is put in as it comes, so it must already be escaped; a text without "{0}" comes back
// unchanged.
std::string CentreMessages::WithName(const char* key, const std::string& escapedName) {
    return Text::ReplaceFirst(localize(key), "{0}", escapedName);
}

void CentreMessages::Announce(GameSceneHUD& hud, BattleMoment moment, const std::string& escapedName) {
    // A moment without a row queues nothing, so a new enum value stays silent until it gets one.
    for (const MomentTexts& texts : BATTLE_MOMENTS) {
        if (texts.moment == moment) {
            hud.EnqueueMessage(TextOf(texts.title, escapedName), TextOf(texts.message, escapedName), HOLD_MS);
            return;
        }
    }
}

void CentreMessages::RoundFinished(GameSceneHUD& hud, bool mining, const std::optional<std::string>& winnerEscapedName,
                                   bool winnerIsOwnPlayer) {
    hud.EnqueueMessage(localize("KT_BATTLE_MATCH_FINISHED"), std::string(), HOLD_MS);
    const RoundTexts& texts = RoundOf(mining);
    // The own player's win comes before any name passed in. With neither, the end of the match is
    // the sole message.
    if (winnerIsOwnPlayer) {
        hud.EnqueueMessage(std::string(), localize(texts.wonYou), WINNER_HOLD_MS);
    } else if (winnerEscapedName) {
        // The name goes straight into markup here, so an unescaped one could break the font tag.
        const std::string red = std::string("<font color=\"") + WINNER_COLOUR + "\">" + *winnerEscapedName + "</font>";
        hud.EnqueueMessage(red, localize(texts.won), WINNER_HOLD_MS);
    }
}

void CentreMessages::Countdown(GameSceneHUD& hud, bool mining) {
    // Cleared first, as otherwise the countdown would wait behind older messages and appear late.
    hud.ResetMessageQueue();
    hud.EnqueueMessage(std::nullopt, localize(RoundOf(mining).countdown), COUNTDOWN_HOLD_MS);
}

void CentreMessages::Objectives(GameSceneHUD& hud, bool mining) {
    const RoundTexts& texts = RoundOf(mining);
    hud.EnqueueMessage(localize(texts.modeTitle), localize(texts.objectives), OBJECTIVES_HOLD_MS);
}

void CentreMessages::RoundBegun(GameSceneHUD& hud, bool mining) {
    hud.EnqueueMessage(localize(RoundOf(mining).begun), std::nullopt, ROUND_BEGUN_HOLD_MS);
}

void CentreMessages::PetLevelUp(GameSceneHUD& hud, const std::string& escapedPetName) {
    hud.EnqueueMessage(WithName("KT_PET_LEVEL_UP", escapedPetName), std::nullopt, HOLD_MS);
}

}  // namespace tl
