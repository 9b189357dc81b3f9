#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/game/scenes/game/GameCommandHandler.h"

namespace tl {

class BaseCatalogItemValueObject;
class Behavior;
class Chunk;
class GameModeUserData;
class MiningBot;
class MiningChest;
class RobotAvatar;
class UserPetValueObject;
class MiningPetHandler;
class MiningProgressDisplayer;
class MiningRemoteRobotController;
class MiningScene;

/// Binds the mining room's messages to the mining scene on top of every play scene's: the room state selects the
/// round state, the round's clock reaches the HUD, the players' bots fire their lasers where the room says, a mined
/// block and a blast clear their cells (the bottom row, the top chunk layer and unbreakable blocks never go) and
/// uncover the rows below, a crystal flies to the bot that dug it out, the lava follows the room's orders, and the
/// pets come in, go searching and come back.
class MiningCommandHandler : public GameCommandHandler {
public:
    explicit MiningCommandHandler(const Ref<MiningScene>& scene);

    /// A cell that no one mines.
    static constexpr std::array<int32_t, 3> NO_BLOCK = {-1, -1, -1};
    /// The id under which a crystal flies from its block to the bot.
    static constexpr const char* CRYSTAL_DROP_ID = "Fake_UUID";
    static constexpr int32_t PLAYER_STATE_DEAD = 2;
    static constexpr int32_t ROOM_STATE_END = 1;
    static constexpr const char* DEATH_PARTICLE = "explosion_effect";
    static constexpr const char* SPAWN_PARTICLE = "spawn_effect_01";
    /// The placed item whose facing a pet placed on its cell takes.
    static constexpr int32_t PET_SPOT_ITEM = 123;

    // The mine's own messages, also called with values made locally.
    virtual void OnBlockMined(const std::vector<int32_t>& actorIds, int32_t x, int32_t y, int32_t z, int32_t rewardId);
    virtual void OnDynamiteExploded(int32_t x, int32_t y, int32_t z, int32_t radius);
    virtual void OnLaserBegin(int32_t actorId, int32_t x, int32_t y, int32_t z, int32_t face, int32_t duration,
                              double progress);
    virtual void OnLaserEnd(int32_t actorId, int32_t duration);
    virtual void OnBotUpgraded(int32_t actorId, int32_t upgradeId);
    /// A chest's state from the room; the own progress follows it while the own laser works on that chest.
    void OnChestStatus(int32_t x, int32_t y, int32_t z, int32_t state, int32_t duration);
    /// Another player's robot is beamed by a teleport, or its beam stops.
    void OnTeleportStatus(int32_t actorId, bool on, bool upwards, int32_t x, int32_t y, int32_t z);
    /// The loot of a claimed chest arrived; its rewards are applied already.
    virtual void OnChestReward();
    void OnRoomStateUpdated(int32_t state);
    void OnRoundClock(int32_t state, double timeLeftMs);
    /// Starts the HUD's clock with a round's time that came before the HUD was made (a player who joins a running
    /// round hears it while the scene prepares), less the time since.
    void StartPendingClock();
    /// Places a pet of the mine at a world position, facing as the pet spot there does, for its owner; a pet whose
    /// owner has not come yet waits for the owner.
    void OnMiningPetJoinedFromVo(const Ref<UserPetValueObject>& vo, int32_t x, int32_t y, int32_t z, bool isFetching);
    /// Called for every cell that a blast clears, before it is cleared.
    virtual void OnBlockExplodedAt(int32_t /*x*/, int32_t /*y*/, int32_t /*z*/) {}
    /// The mine of a new round: nobody mines anything, and every bot is back to its first laser and storage.
    void RestartLevel();
    /// The cell that a player's bot works on, `NO_BLOCK` when none.
    std::array<int32_t, 3> currentBlockOf(int32_t actorId) const;
    const std::array<int32_t, 3>& ownCurrentBlock() const { return mOwnCurrentBlock; }

protected:
    void OnStartListening() override;
    void OnStopListening() override;
    void OnGameInitialEvent(const Ref<BaseGameInitialReceiveData>& snapshot) override;
    Ref<GameModeUserData> OnPlayerJoined(const Ref<GameModeUserData>& user) override;
    Ref<GameModeUserData> OnPlayerLeft(int32_t serverUserId) override;
    void OnPlayerState(int32_t serverUserId, int32_t state) override;
    void OnRespawnPlayer(int32_t serverUserId, int32_t x, int32_t y, int32_t z, int32_t angle) override;

private:
    void receiveBlockMined(const Value& value);
    void receiveBlast(const Value& value);
    void receiveRoomState(const Value& value);
    void receiveRoundClock(const Value& value);
    void receiveLava(const Value& value);
    void receiveLaserBegin(const Value& value);
    void receiveLaserEnd(const Value& value);
    void receiveBotUpgraded(const Value& value);
    void receiveChestStatus(const Value& value);
    void receiveChestReward(const Value& value);
    void receiveTeleport(const Value& value);
    static void cancelTeleport(const Ref<RobotAvatar>& robot);
    void receivePetArrived(const Value& value);
    void receivePetSearching(const Value& value);
    void receivePetReturned(const Value& value);
    void placeWaitingPetsOf(int32_t actorId);
    Ref<MiningPetHandler> petHandler() const;
    Ref<MiningChest> chestAt(int32_t x, int32_t y, int32_t z) const;
    /// The chest that the own laser left shows again after the room's players changed, unless it is opening.
    void showOwnChestAgain();
    /// Empties a cell of the mine and marks its chunk, and the neighbours that show its sides, to be re-meshed.
    void ClearCell(int32_t x, int32_t y, int32_t z);
    /// Re-meshes at once the shown chunks that the cleared cells marked, so that what they opened up shows whole.
    void RemeshClearedCells();
    /// The own robot falls when the ground under it went.
    void forceOwnPhysicsUpdate();
    /// Records how deep a row lies and uncovers the chunk rows below it.
    void ReachedRow(int32_t y);

    /// The crystal's flight from the mined cell to the bot of an actor who dug it out.
    void flyCrystal(const Ref<BaseCatalogItemValueObject>& reward, int32_t x, int32_t y, int32_t z,
                    const Ref<MiningBot>& bot);
    /// The own bot's mining by pointing, when the own bot exists.
    Ref<Behavior> ownTapMining() const;
    Ref<MiningBot> botOf(int32_t actorId) const;
    Ref<MiningRemoteRobotController> roster() const;
    /// The HUD's display of what the own laser works on, when the HUD exists.
    Ref<MiningProgressDisplayer> progressDisplayer() const;
    bool isOwn(int32_t actorId) const;
    /// The player's name, for the log.
    std::string playerName(int32_t actorId) const;
    /// Runs the HUD's clock from the time left, or keeps it for the HUD that is still to come.
    void startClock(double timeLeftMs);
    Ref<MiningScene> miningScene() const { return mMiningScene.lock(); }

    Weak<MiningScene> mMiningScene;
    std::unordered_map<int32_t, std::array<int32_t, 3>> mCurrentBlocks;
    std::array<int32_t, 3> mOwnCurrentBlock = NO_BLOCK;
    /// The round's time left and when it was heard, while no HUD shows the clock yet.
    struct PendingClock {
        double timeLeftMs = 0;
        double heardAt = 0;
    };
    std::optional<PendingClock> mPendingClock;
    /// The chest that the own laser works on, or last worked on.
    Ref<MiningChest> mOwnChest;
    /// A pet that came before its owner.
    struct WaitingPet {
        Ref<UserPetValueObject> pet;
        int32_t x = 0;
        int32_t y = 0;
        int32_t z = 0;
        bool isFetching = false;
    };
    std::vector<WaitingPet> mWaitingPets;
    /// The chunks that cleared cells marked since the last re-meshing; its room is kept from one to the next.
    std::vector<Chunk*> mClearedChunks;
};

}  // namespace tl
