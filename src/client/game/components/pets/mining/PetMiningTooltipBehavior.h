#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"

namespace tl {

class PetAvatar;
class PetMiningTooltipBehavior;

/// The button over the own pet in the mine that sends it looking for treasure.
class MiningPetFetchTooltip final : public LobbyTriggerTooltip {
public:
    static constexpr const char* LAYOUT = "mining_pet_fetch_tooltip_json_sprite";

    MiningPetFetchTooltip(const Ref<PetAvatar>& pet, const Ref<Pivot3D>& anchor,
                          const Ref<PetMiningTooltipBehavior>& behavior);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    void OnClick(const Ref<Object>& ref = nullptr) override;

private:
    Weak<PetMiningTooltipBehavior> mBehavior;
};

/// The own pet's offer in the mine: while the pet waits at home and the own robot is on the surface, a button over
/// the pet asks the room to send the pet searching ("sps"). The offer comes again once the pet is back.
class PetMiningTooltipBehavior final : public Behavior {
public:
    /// How far above the pet's tooltip anchor the button stands, over the pet's name.
    static constexpr double BUTTON_HEIGHT = 14;
    static constexpr const char* ANCHOR = "mining_pet_fetch_anchor";
    /// Frames that the button stands still before its place counts as its rest.
    static constexpr int32_t RESTING_FRAMES = 30;

    PetMiningTooltipBehavior();

    /// The pet is back from its search: it may be sent again.
    void OnPetReturned();
    /// A new round: the pet waits where it was placed and may be sent again.
    void Reset() override;
    /// Asks the room to send the pet searching; the button goes until the pet is back.
    void SendPetSearching();

    bool offered() const { return mOffered; }
    bool requested() const { return mRequested; }

private:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDeactivated() override;
    void OnDispose() override;
    /// Whether the button should show now: the pet at home, not asked for, and the own robot on the surface.
    bool offerable() const;
    void showOffer(bool shown);
    /// Logs when the button comes into view and leaves it, and where it stands on the stage once it rests there.
    void reportPlace();

    Weak<PetAvatar> mPet;
    Ref<Pivot3D> mAnchor;
    Ref<MiningPetFetchTooltip> mTooltip;
    bool mOffered = false;
    bool mRequested = false;
    bool mInView = false;
    std::pair<int32_t, int32_t> mLastPlace{0, 0};
    std::optional<std::pair<int32_t, int32_t>> mReportedPlace;
    int32_t mStillFrames = 0;
};

}  // namespace tl
