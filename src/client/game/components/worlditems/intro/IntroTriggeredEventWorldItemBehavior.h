#pragma once

#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

namespace tl {

class AnchorCharacterPositionWorldItemBehavior;
class IntroTriggeredEventFlow;

/// An event item of the introduction: the first time the own robot comes within its range it plays its cut-scene,
/// chosen by its trigger id, and then sends the guide on to the next item of its chain, or out of the world after
/// the last one.
class IntroTriggeredEventWorldItemBehavior final : public WorldItemTriggeredBehavior {
public:
    static constexpr int32_t TYPE = 811;
    static constexpr const char* WELCOME = "intro_event_welcome";
    static constexpr const char* SINGLE_JUMP = "intro_event_single_jump";
    static constexpr const char* DOUBLE_JUMP = "intro_event_double_jump";
    static constexpr const char* END = "intro_event_end";

    IntroTriggeredEventWorldItemBehavior();

    /// The guide appears at the anchor spot nearest to this item, facing the own robot, with its exclamation mark.
    void ShowAnchor();
    /// Where the guide stands for this item: the bottom middle of the nearest anchor spot's cell; false for none.
    bool AnchorStandPoint(Vec3& out) const;
    const Ref<IntroTriggeredEventFlow>& flow() const { return mFlow; }
    const std::string& triggerId() const { return mTriggerId; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    void OnTrigger() override;

private:
    void onFlowDone();
    void sendAnchorAway();

    Ref<IntroTriggeredEventFlow> mFlow;
};

}  // namespace tl
