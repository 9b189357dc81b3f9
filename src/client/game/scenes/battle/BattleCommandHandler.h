#pragma once

#include <cstdint>

#include "base/Bytes.h"
#include "client/game/scenes/game/GameCommandHandler.h"

namespace tl {

class BattleScene;
class ByteArray;
class GameSceneHUD;
class WeaponSkinCatalogItemValueObject;

/// Binds the deathmatch's own commands to the battle scene on top of every play scene's: the round's sub-state
/// and clock, the room state, the deathmatch events (blasts, chains, assists, self-blasts, dominations, revenges,
/// sprees), the melee effects of other players and the battle's player properties. The server keeps every
/// score: the handler only shows events and applies the totals it is told.
class BattleCommandHandler final : public GameCommandHandler {
public:
    static constexpr int32_t EVENT_BLAST = 1;
    static constexpr int32_t EVENT_CHAIN_2 = 2;
    static constexpr int32_t EVENT_CHAIN_5 = 5;
    static constexpr int32_t EVENT_ASSIST = 6;
    static constexpr int32_t EVENT_SUICIDE = 7;
    static constexpr int32_t EVENT_FIRST_BLAST = 8;
    static constexpr int32_t EVENT_DOMINATION = 9;
    static constexpr int32_t EVENT_REVENGE = 10;
    static constexpr int32_t EVENT_SPREE = 11;
    static constexpr int32_t NO_KILLER = -999999;
    /// The own blasts after which the crowd chants.
    static constexpr int32_t CROWD_CHANT_BLASTS = 4;
    static constexpr int32_t CROWD_CHANT_LOOPS = 3;
    static constexpr int32_t PLAYER_STATE_RESPAWNED = 4;
    static constexpr int32_t DEATH_GIB_BURSTS = 2;
    static constexpr int32_t DEATH_GIBS = 10;
    static constexpr int32_t DEATH_GIB_PARAM = 4;
    static constexpr double DEATH_GIB_RISE = 10;

    explicit BattleCommandHandler(const Ref<BattleScene>& scene);

    // The deathmatch's commands.
    void OnDeathmatchState(int32_t state, double timeleft);
    void OnDeathmatchEvent(const Bytes& bytes);
    void OnMeleeStart(int32_t serverUserId);
    void OnMeleeStop(int32_t serverUserId);
    void OnPassiveSkillActivated(int32_t serverUserId, int32_t skillUniqueId);
    void OnRoomStateUpdated(int32_t state);
    /// The camera flies to the killer; `NO_KILLER` for a blast without one.
    void ShowKillCam(int32_t killerId = NO_KILLER);

    int32_t crowdChantCount() const { return mCrowdChantActivateCount; }

protected:
    void OnStartListening() override;
    void OnStopListening() override;
    void OnGameInitialEvent(const Ref<BaseGameInitialReceiveData>& snapshot) override;
    Ref<GameModeUserData> OnPlayerJoined(const Ref<GameModeUserData>& user) override;
    void OnPropertyUpdate(int32_t serverUserId, int32_t property, int32_t value) override;
    void OnPlayerState(int32_t serverUserId, int32_t state) override;
    void OnPlayerLevel(int32_t serverUserId, int32_t level) override;
    void OnPlayerDamageInflicted(int32_t attackerId, int32_t targetId, int32_t damage) override;
    void OnDispose() override;

private:
    // The events, each reading its fields from the rest of the message.
    void OnBlast(ByteArray& data);
    void OnChain(ByteArray& data, int32_t chainIndex);
    void OnAssist(ByteArray& data);
    void OnSuicide(ByteArray& data);
    void OnFirstBlast(ByteArray& data);
    void OnDomination(ByteArray& data);
    void OnRevenge(ByteArray& data);
    void OnSpree(ByteArray& data);

    // The battle's player properties.
    void OnPlayerScore(int32_t serverUserId, int32_t value);
    void OnPlayerKills(int32_t serverUserId, int32_t value);
    void OnPlayerAssists(int32_t serverUserId, int32_t value);
    void OnPlayerDeaths(int32_t serverUserId, int32_t value);
    void OnPlayerCoins(int32_t serverUserId, int32_t value);
    /// Sets a record's field and announces the change, for a player the roster holds.
    void applyProperty(int32_t serverUserId, int32_t GameModeUserData::*field, int32_t value);

    void receiveDeathmatchState(const Value& value);
    void receiveDeathmatchEvent(const Value& value);
    void receiveMeleeStart(const Value& value);
    void receiveMeleeStop(const Value& value);
    void receivePassiveSkill(const Value& value);
    void receiveRoomState(const Value& value);

    bool isOwn(int32_t serverUserId) const;
    Ref<BattleScene> battleScene() const { return mBattleScene.lock(); }
    Ref<GameSceneHUD> hud() const;
    /// A centre message without a title; "{0}" of the text becomes the player's escaped name.
    void centreMessage(const char* title, const char* text, const Ref<GameModeUserData>& named = nullptr);
    static void scoreToast(const char* reason, int32_t score);
    static void sideToast(const Value& message);
    /// The skin of the player's current weapon, or null.
    Ref<WeaponSkinCatalogItemValueObject> weaponSkinOf(int32_t serverUserId) const;
    void spawnDeathGibs(const RobotAvatar& robot);
    void countOwnBlast();

    Weak<BattleScene> mBattleScene;
    int32_t mCrowdChantActivateCount = 0;
};

}  // namespace tl
