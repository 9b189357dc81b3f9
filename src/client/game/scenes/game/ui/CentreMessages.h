#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tl {

class GameSceneHUD;

/// The words of the centre banner at the moments of a round, so that every play scene says a moment alike: the
/// round states, the battle's events and the pet's level-up pick a moment and the player it names, and the banner
/// of the running scene's HUD shows it. Names go in escaped, as the banner reads markup.
class CentreMessages final {
public:
    static constexpr double HOLD_MS = 750;
    static constexpr double WINNER_HOLD_MS = 2500;
    static constexpr double COUNTDOWN_HOLD_MS = 3000;
    static constexpr double OBJECTIVES_HOLD_MS = 2000;
    static constexpr double ROUND_BEGUN_HOLD_MS = 1000;
    static constexpr const char* WINNER_COLOUR = "#ff0000";

    /// The moments of the battle that the banner announces to the own player.
    enum class BattleMoment {
        PLAYER_JOINED,
        YOU_BLASTED,
        BLASTED_YOU,
        BLASTED_YOURSELF,
        ASSIST,
        FIRST_BLAST_YOU,
        FIRST_BLAST,
        DOMINATION,
        DOMINATED,
        REVENGE,
        BLAST_CHAIN_2,
        BLAST_CHAIN_3,
        BLAST_CHAIN_4,
        BLAST_CHAIN_5,
        SPREE,
    };

    /// A moment of the battle; `escapedName` fills the message's "{0}" where it has one.
    static void Announce(GameSceneHUD& hud, BattleMoment moment, const std::string& escapedName = {});
    /// The end of a round, then its winner: the own player, another (by escaped name, in red) or nobody.
    static void RoundFinished(GameSceneHUD& hud, bool mining, const std::optional<std::string>& winnerEscapedName,
                              bool winnerIsOwnPlayer);
    /// The wait before a round starts; it comes at once, clearing what waits.
    static void Countdown(GameSceneHUD& hud, bool mining);
    /// What the round is about.
    static void Objectives(GameSceneHUD& hud, bool mining);
    static void RoundBegun(GameSceneHUD& hud, bool mining);
    /// The own pet reached a new level.
    static void PetLevelUp(GameSceneHUD& hud, const std::string& escapedPetName);

    /// The key's text with its first "{0}" replaced; what the banner gets for a moment.
    static std::string WithName(const char* key, const std::string& escapedName);
};

}  // namespace tl
