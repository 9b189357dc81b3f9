#pragma once

#include <unordered_map>
#include <vector>

#include "client/game/components/rosters/GameRemoteRobotController.h"

namespace tl {

class MiningBot;
class MiningScene;

/// The roster of the mine: every player, the own one too, digs with a mining bot that hovers beside their robot. It
/// makes each player's bot as the player joins, updates the bots after the robots and takes a bot away with its
/// player; robots carry name tags and no weapons.
class MiningRemoteRobotController : public GameRemoteRobotController {
public:
    explicit MiningRemoteRobotController(const Ref<MiningScene>& scene);

    void Update(double time, double deltaTime) override;
    bool useNameTags() const override { return true; }
    bool weaponEnabled() const override { return false; }
    void Dispose() override;
    void Clean() override;

    /// Makes the bot of a robot's player and maps it by the player's actor id.
    virtual Ref<MiningBot> CreateMiningBot(const Ref<RobotAvatar>& robot);
    /// Whether a player's bot is made as the player joins; the training makes its own.
    virtual bool AutoCreateMiningBot() const { return true; }
    /// The bot of a player by actor id, or null.
    Ref<MiningBot> BotOf(int32_t actorId) const;

    /// The players' bots by their actor ids, and in the order they were made.
    std::unordered_map<int32_t, Ref<MiningBot>> pBotByUserId;
    std::vector<Ref<MiningBot>> pBots;

protected:
    /// A tag that shows the player's name only while the player is in the mine's top chunk layer.
    Ref<UserNameTagTooltip> CreateUserNameTooltip(const Ref<Pivot3D>& pivot, bool showFlag) override;
    void OnUserAdded(const Ref<RobotAvatar>& robot) override;
    void OnUserRemoved(const Ref<RobotAvatar>& robot) override;

private:
    void disposeBots();
    /// The giant chest asks for miners by the number of bots in the mine.
    void tellPlayerCount() const;
    /// The own robot's fog, lava sound and token counter in the mine.
    static void addOwnRobotBehaviors(const MiningScene& scene, const Ref<RobotAvatar>& robot);

    Weak<MiningScene> mMiningScene;
};

}  // namespace tl
