#pragma once

#include <deque>

#include "base/math/Vec3.h"
#include "client/game/components/worlditems/handlers/base/BaseTutorialArenaBehavior.h"

namespace tl {

class BattleTutorialScene;
class WorldItemBehavior;

/// The script of the battle training, a behaviour of its arena: the guide's welcome, the weapon choice, three
/// standing ducks, five walking ducks, Duckie who shoots back, the guide's surprise and the chase after her, and a
/// photo of the two at the end. Between the playable parts the cut-scene mode holds the controls.
class BattleTutorialBehavior final : public BaseTutorialArenaBehavior {
public:
    static constexpr const char* TRAINING_STEP = "tutorial_battle_training";
    static constexpr int32_t CHAT = 0;
    static constexpr int32_t LAUGH = 2;

    explicit BattleTutorialBehavior(const Ref<BattleTutorialScene>& scene);

    /// Marks the training done and opens the horde on the battle-training menu that the lobby shows next.
    static void CompleteTutorial();
    /// The shooting explanation of the device and controls type.
    static const char* HowToShootKey(bool mobile, int32_t controlType);

protected:
    void OnInitialize() override;
    void OnDispose() override;
    void OnAddProcessEvents() override;

private:
    /// A point that lives as long as the script, for the steps that read their point when they start.
    const Vec3& point(double x, double y, double z);
    /// The cut-scene mode's switch, on or off.
    void AddCinema(bool enabled);
    /// The guide's explanation of shooting on the device.
    void AddHowToShootMessage();
    void say(const char* key, double delay, bool withUserName = false, int32_t expression = CHAT);
    void wait(double milliseconds);
    void addOpening();
    void addStaticTargets();
    void addMovingTargets();
    void addDuckie();
    void addSurprise();
    void addGuideChase();
    void addPhoto();

    Weak<BattleTutorialScene> mScene;
    Ref<RobotAvatar> mGuide;
    Vec3 mPlayerStart;
    Vec3 mGuideStart;
    Vec3 mReentry;
    Ref<WorldItemBehavior> mDuckSpot;
    Ref<Behavior> mThirdTarget;
    std::deque<Vec3> mPoints;
};

}  // namespace tl
