#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/scenes/game/ui/GameSceneHUD.h"

namespace tl {

class BaseRemoteRobotController;
class DisplayObject;
class GameModeUserData;
class MiningChestData;
class MiningChestDisplayer;
class MiniMapDisplayer;
class MiningPlayersIndicatorDisplayer;
class MiningBitHelperView;
class MiningExtractorBehavior;
class DisplayObjectEffects;
class GameAction;
class TweenTimeline;
class Value;
class MiningProgressDisplayer;
class TextField;

/// The HUD of the mine: the play HUD with the round's clock and its warnings two minutes and one minute before the
/// round ends, what the bot carries against its storage, the mining tokens, the own rank, the depth gauge with the
/// deepest depth dug and the own robot's depth, the lava surge's warning, and the buttons back to the lobby, to
/// invite friends and to the scoreboard.
class MiningSceneHUD : public GameSceneHUD {
public:
    static constexpr const char* LAYOUT = "mining_hud_json_sprite";
    static constexpr double TIME_TWO_MIN_REMAINING = 120000;
    static constexpr double TIME_ONE_MIN_REMAINING = 60000;
    static constexpr double WARNING_HOLD_MS = 2000;
    static constexpr const char* WARNING_TWO_MINUTES = "KT_MINING_MATCH_ENDING_1ST";
    static constexpr const char* WARNING_ONE_MINUTE = "KT_MINING_MATCH_ENDING_2ND";
    static constexpr const char* WARNING_SUBTITLE = "KT_MINING_MATCH_ENDING_SUB";
    /// The short info lines that stand for the bot's help once its lessons are learnt.
    static constexpr const char* INFO_FULL_IMAGE = "info_mining_01";
    static constexpr const char* INFO_FULL_TEXT = "KT_MINING_INFO_BIT_FULL";
    static constexpr const char* INFO_EMPTY_IMAGE = "info_mining_02";
    static constexpr const char* INFO_EMPTY_TEXT = "KT_MINING_INFO_BIT_EMPTY";
    static constexpr uint32_t INFO_FULL_COLOR = 0xFF0000;
    static constexpr int32_t INFO_MS = 1500;
    /// The loot read-out swells to this and back when crystals come in.
    static constexpr double LOOT_PULSE_SCALE = 1.2;
    static constexpr double LOOT_PULSE_HALF_MS = 250;
    static constexpr const char* SURGE_OVER_TITLE = "KT_MINING_EVENT_SURGE_OVER";
    static constexpr const char* SURGE_OVER_TEXT = "KT_MINING_EVENT_SURGE_OVER_SUB";
    static constexpr const char* TOKEN_ID = "material_token";
    static constexpr uint32_t LOOT_COLOR = 0xFFFFFF;
    static constexpr uint32_t LOOT_ALMOST_FULL_COLOR = 0xFFA500;
    static constexpr uint32_t LOOT_FULL_COLOR = 0xFF0000;
    static constexpr double LOOT_ALMOST_FULL = 0.8;
    /// The surge's warning pulses once about every 1257 ms.
    static constexpr double SURGE_PULSE_RATE = 0.005;

    using GameSceneHUD::GameSceneHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// Restarts the round's clock with the time left; a player who joins late sees only the warnings ahead.
    void StartTimer(double timeLeftMs);
    /// The own bot's canister is full: the read-out shakes, the player is shown the way to the extractor, and the
    /// extractor glows.
    void ShowLootFull();
    /// The help for a full canister: the bot's help card until its lesson is learnt, then the short info line.
    virtual void ShowHelperAsFull();
    /// The help after the canister was emptied into tokens, likewise.
    virtual void ShowHelperAsEmpty();
    /// The tokens pay for an upgrade: the bot's help card, until that lesson is learnt.
    virtual void ShowHelperUpgrade();
    /// The read-outs again from the player's mining model.
    void RefreshUI(bool pickup = false);
    void RefreshTokenCounter();
    void RefreshLootCounter(bool tween = false);
    void SetLootCounter(int32_t value, bool tween = false);
    /// Shows the deepest depth dug when it is deeper than the one shown.
    void RefreshDepthGauge();
    void StartLavaSurge();
    void EndLavaSurge();
    /// At the round's end: the lava's warning goes.
    void Reset();
    /// Before a new round's mine is built: the gauge and the warnings start again.
    void OnGameEnd();
    /// Marks the mine's chests on the depth gauge, now or once the gauge exists.
    void InitializeChestDisplay(const std::shared_ptr<std::vector<Ref<MiningChestData>>>& chests);
    /// After a mine was built: the extractor that the halo marks is chosen again.
    void OnWorldCreated();
    /// The own robot is destroyed: its canister is empty, so the extractor's halo goes.
    virtual void OnPlayerDeath();
    /// The extractor highest in the mine, where a full canister is shown the way; null without one.
    Ref<MiningExtractorBehavior> topLayerExtractor() const;
    /// The colour of the loot read-out for what the bot carries against its storage.
    static uint32_t LootColorFor(int32_t current, int32_t storage);
    int32_t shownDepth() const { return mDeepestShown; }

    /// What the own laser works on and how far the block has given way.
    Ref<MiningProgressDisplayer> pMiningProgressDisplayer;
    /// The chests' markers on the depth gauge; none when the HUD was made without a mine.
    Ref<MiningChestDisplayer> pChestDisplayer;
    /// The bot's help card.
    Ref<MiningBitHelperView> pBitHelperDisplayer;
    /// The other players' markers on the depth gauge; none when the HUD was made without a mine.
    Ref<MiningPlayersIndicatorDisplayer> pPlayersDisplayer;
    /// The lava's mark and the gauge's flashing frame; none when the HUD was made without a mine.
    Ref<MiniMapDisplayer> pMiniMapDisplayer;
    /// The round's time left, none before the clock runs or without a clock in the layout.
    std::optional<double> remaining() const { return mRemaining; }

    void OnConstructed() override;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    /// The lobby button's question; the training asks its own.
    virtual void OnLobbyButton();

private:
    void onRosterChanged(const Ref<GameModeUserData>& changed);
    /// A bought upgrade costs tokens and may change the storage.
    void onTemporaryItemBought(const Ref<GameAction>& action, const Value& params);
    /// The loot read-out swells and settles again.
    void pulseLoot();
    void stopLootPulse();
    void onRankingButton();
    /// Marks the other players already in the roster on the depth gauge.
    void markPlayersPresent();
    /// The own robot's depth on the gauge, from the cell it stands in.
    void followOwnDepth();
    double playerScale() const;

    Ref<TextField> mTimerText;
    Ref<TextField> mLootAmount;
    Ref<TextField> mTokenAmount;
    Ref<TextField> mScoreAmount;
    Ref<DisplayObject> mDepthLayers;
    Ref<DisplayObject> mFog;
    Ref<TextField> mDepthText;
    Ref<DisplayObject> mPlayerMarker;
    Ref<TextField> mPlayerDepthText;
    Ref<DisplayObject> mSurge;
    Ref<DisplayObject> mLootContainer;
    Ref<DisplayObjectEffects> mLootEffect;
    Ref<TweenTimeline> mLootPulse;
    /// Chooses the extractor highest in the mine; of equal heights the first found.
    void chooseTopLayerExtractor();

    Weak<BaseRemoteRobotController> mRoster;
    Weak<MiningExtractorBehavior> mTopLayerExtractor;
    std::shared_ptr<std::vector<Ref<MiningChestData>>> mChestRecords;
    double mFogY = 0;
    double mDepthTextY = 0;
    double mMarkerY = 0;
    int32_t mDeepestShown = -1;
    int32_t mLastCellHeight = -1;
    int32_t mRankedPlayers = -1;
    bool mUnderground = false;
    bool mSurgeOn = false;
    bool mLootFullShown = false;
    std::optional<double> mRemaining;
    double mTimerStart = 0;
    double mTimeLeftAtStart = 0;
    bool mTimerRunning = false;
    bool mTwoMinutesShown = false;
    bool mOneMinuteShown = false;
};

}  // namespace tl
