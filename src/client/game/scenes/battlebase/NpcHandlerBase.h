#pragma once

#include <cstdint>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Value.h"

namespace tl {

class GameAction;
class GameScene;
class RobotAvatar;

/// The computer-controlled robots of an offline battle: each gets a game identity and a place in the scene's
/// roster, its spawn and its blast are shown, deaths are told to listeners, and the blasted leave at a safe
/// moment of the frame. The variants set the robots up for their mode.
class NpcHandlerBase : public virtual Object {
public:
    static constexpr int32_t FIRST_NPC_ID = 100;
    static constexpr int32_t STATE_PLAYING = 1;
    static constexpr double HIT_CENTRE_RISE = 16;
    static constexpr double SPAWN_SOUND_RADIUS = 500;
    static constexpr double EXPLOSION_SOUND_RADIUS = 400;
    static constexpr const char* SPAWN_PARTICLE = "spawn_effect_01";
    static constexpr const char* EXPLOSION_PARTICLE = "explosion_effect";

    explicit NpcHandlerBase(const Ref<GameScene>& scene);
    void OnConstructed() override;

    /// Brings a robot built by the caller into the battle; `param` is the variant's set-up record.
    void AddNpc(const Ref<RobotAvatar>& npc, const Value& param);
    /// Removes the robots whose deaths asked for it.
    virtual void Update(double time, double deltaTime);
    /// Takes every behaviour off every robot, so that none acts or dies any more.
    void StopRobots();
    /// Takes every robot out of the battle, for a new game.
    void Reset();
    /// The first robot whose kind (actor id) is `id`, or null.
    Ref<RobotAvatar> GetNpcByUniqueId(int32_t id) const;
    virtual void Dispose();
    bool disposed() const { return mDisposed; }

    /// The id the next robot gets; never reset, so ids of later battles go on from earlier ones.
    static int32_t nextNpcId() { return npcIdCounter; }

    std::vector<Ref<RobotAvatar>> pNPCs;
    Ref<CustomSignal<Ref<RobotAvatar>>> pOnNpcDeath;

protected:
    virtual void OnNpcAdded(const Ref<RobotAvatar>& /*npc*/, const Value& /*param*/) {}
    virtual void OnNpcDeath(const Ref<RobotAvatar>& /*npc*/) {}

    Ref<GameScene> scene() const { return mScene.lock(); }

private:
    void onNpcDied(const Ref<GameAction>& action, const Value& params);
    void takeOut(const Ref<RobotAvatar>& npc, bool dispose);
    void showSpawn(const Ref<RobotAvatar>& npc);

    static inline int32_t npcIdCounter = FIRST_NPC_ID;

    Weak<GameScene> mScene;
    std::vector<Ref<RobotAvatar>> mRemovalQueue;
    bool mDisposed = false;
};

}  // namespace tl
