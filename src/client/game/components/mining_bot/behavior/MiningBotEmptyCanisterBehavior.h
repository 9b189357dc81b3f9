#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

class MiningExtractorBehavior;

/// A bot's visit to the extractor that its owner emptied the canister at: it flies to the extractor's docking
/// node, docks while its canister drains, and flies home again, after which the behaviour takes itself away.
class MiningBotEmptyCanisterBehavior final : public Behavior {
public:
    /// Squared distance from the docking node at which the bot counts as docked.
    static constexpr double DOCKED_SQUARED_DISTANCE = 9;
    /// The longest flight to the extractor; a bot held up docks where it is.
    static constexpr int32_t FLIGHT_LIMIT_MS = 2500;
    /// How long a docked bot stays while its canister drains.
    static constexpr int32_t DOCKED_MS = 1500;

    MiningBotEmptyCanisterBehavior(const Ref<GameObject>& extractorObject,
                                   const Ref<MiningExtractorBehavior>& extractor, bool own);

    bool docked() const { return mDocked; }
    bool own() const { return mOwn; }

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    void dock();
    /// Undocks, lets the bot follow its owner again and takes the behaviour away.
    void leave();
    void flyTo(const Vec3& point);

    Weak<GameObject> mExtractorObject;
    Weak<MiningExtractorBehavior> mExtractor;
    bool mOwn;
    bool mDocked = false;
    bool mLeft = false;
    int32_t mFlightLeft = FLIGHT_LIMIT_MS;
    int32_t mDockedLeft = DOCKED_MS;
    int32_t mStartAmount = 0;
};

}  // namespace tl
