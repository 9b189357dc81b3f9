#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/tooltips/BaseUserNameTagTooltip.h"

namespace tl {

class PetAvatar;

/// The name tag over another player's pet: its name and, in the disc, its level, in the pets' orange.
class PetNameTooltip : public BaseUserNameTagTooltip {
public:
    static constexpr const char* LAYOUT = "chat_room_username_json_sprite";
    static constexpr uint32_t PET_FILL_TOP = 0xFFD59E;
    static constexpr uint32_t PET_FILL_BOTTOM = 0xFF9A3C;
    static constexpr uint32_t PET_FRAME = 0xD9661A;

    explicit PetNameTooltip(const Ref<PetAvatar>& pet);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// A new level, and experience (-1 when the room sent none).
    virtual void UpdateData(int32_t level, double xp);
    int32_t level() const { return mLevel; }
    double xp() const { return mXp; }

protected:
    void OnComponentsCreated() override;
    virtual void apply();

    Weak<PetAvatar> mPet;
    int32_t mLevel = 1;
    double mXp = -1;
};

/// The tag over the player's own pet: its name and level, and near it the experience it has gathered.
class PetNameTooltipMenu final : public PetNameTooltip {
public:
    static constexpr const char* XP_TEXT = "KT_PET_TAG_XP";

    using PetNameTooltip::PetNameTooltip;

protected:
    void apply() override;
};

}  // namespace tl
