#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

namespace tl {

class BaseTooltip;
class RobotAvatar;
class RobotAvatarActivityBehavior;

/// A character of the world: a robot that its world item makes, places and updates itself, which turns towards
/// the own robot, greets the player who walks up to it facing it, carries a name tag and opens its feature when
/// the tag is tapped.
class LobbyRobotBaseNPCBehavior : public WorldItemTriggeredBehavior {
public:
    /// Between two greetings of one character, in milliseconds of frame time.
    static constexpr double GREETING_INTERVAL = 10000;
    /// The squared horizontal distance within which the robot turns towards the own robot.
    static constexpr double LOOK_AT_SQUARED_DISTANCE = 16384;
    /// A robot scaled above this casts no shadow of its own.
    static constexpr double SHADOW_MAX_SCALE = 3;
    static constexpr int32_t EXPRESSION_TALK = 0;
    /// Names longer than this are cut where a greeting shows them.
    static constexpr int32_t MAX_GREETED_NAME_UNITS = 64;

    // The characters' codes, the catalogue property "behavior", that more than the character itself looks at.
    static constexpr int32_t CODE_VUVE = 0;
    static constexpr int32_t CODE_HARVALD = 3;
    static constexpr int32_t CODE_VUZ = 4;
    static constexpr int32_t CODE_VIRED = 5;
    static constexpr int32_t CODE_VIDOR_CRAFTING = 8;
    static constexpr int32_t CODE_VIDOR_REDEEM = 9;
    static constexpr int32_t CODE_VIDOR_REDEEM_TOO = 11;
    static constexpr int32_t CODE_VIVERO = 12;
    static constexpr int32_t CODE_ZORIRU = 13;

    LobbyRobotBaseNPCBehavior();

    /// Spawns the character: its robot, when one can be made, and its name tag. A character whose robot could not
    /// be made yet tries again at its next start.
    void Start();
    const Ref<RobotAvatar>& robot() const { return mRobot; }
    const Ref<BaseTooltip>& nameTag() const { return mNameTag; }
    /// The character's code, the catalogue property "behavior".
    int32_t npcCode() const { return mNpcCode; }
    /// Shows a text over the robot.
    void SayMessage(const std::string& text);
    /// Runs what a tap on the name tag opens; nothing while the behaviour is off.
    void ExecuteShortcut();
    /// Whether the name tag may hide the name while the character's quest runs.
    virtual bool CanHideNpcName() const { return true; }

    void Activate(int32_t reason = NO_REASON) override;
    void Deactivate(int32_t reason = NO_REASON) override;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnTrigger() override;
    void OnUntriggered() override;
    void OnDispose() override;

    virtual bool ShouldAddShadow() const;
    /// The character's robot, or null while it cannot be made.
    virtual Ref<RobotAvatar> GetRobot() { return nullptr; }
    /// After the first start.
    virtual void OnStart() {}
    /// Takes the robot and the name tag away; the character is not spawned afterwards.
    virtual void Clean();
    virtual void OnExecuteShortcut() {}

    /// The greeting's text key for this approach: the first-visit one or one of the random ones.
    std::string greetingKey() const;
    bool spawned() const { return mSpawned; }

    Ref<RobotAvatar> mRobot;
    Ref<BaseTooltip> mNameTag;
    int32_t mNpcCode = 0;
    int32_t mRandomMessageCount = 0;

private:
    void setUpRobot();
    void createNameTag();
    bool ownRobotFacesItem() const;
    /// The speech bubble's owner on the character's robot; none before the robot is in.
    Ref<RobotAvatarActivityBehavior> activity() const;

    bool mSpawned = false;
    bool mStarted = false;
    double mLastGreetingTime = 0;
};

}  // namespace tl
