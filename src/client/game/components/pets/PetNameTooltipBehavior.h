#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class PetAvatar;
class PetNameTooltip;

/// Floats a name tag over its pet once the pet has loaded, showing its level and experience.
class PetNameTooltipBehavior : public Behavior {
public:
    PetNameTooltipBehavior();

    /// `xp` is -1 when the room sent none; nothing happens before the tag exists.
    void UpdateTooltipData(int32_t level, double xp);
    const Ref<PetNameTooltip>& tag() const { return mTag; }

protected:
    virtual Ref<PetNameTooltip> CreateTag(const Ref<PetAvatar>& pet) = 0;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    Ref<PetNameTooltip> mTag;
};

/// The tag of the player's own pet.
class PetNameTooltipOwnBehavior final : public PetNameTooltipBehavior {
protected:
    Ref<PetNameTooltip> CreateTag(const Ref<PetAvatar>& pet) override;
};

/// The tag of another player's pet.
class PetNameTooltipOthersBehavior final : public PetNameTooltipBehavior {
protected:
    Ref<PetNameTooltip> CreateTag(const Ref<PetAvatar>& pet) override;
};

}  // namespace tl
