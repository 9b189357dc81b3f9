#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/tooltips/BaseHideableTooltip.h"

namespace tl {

class DynamicTextfield;
class VoxelMeshObject;
class ZozozaVadmCatalogItemValueObject;

/// The tooltip of a placed social item: one button that names what a player may do with it, whose press (or a tap
/// on the item itself) tells the room that the player used it.
class ZozozaVadmTooltipBase : public BaseHideableTooltip {
public:
    ZozozaVadmTooltipBase(const Ref<VoxelMeshObject>& item, const Ref<Pivot3D>& anchor);
    ~ZozozaVadmTooltipBase() override;

    /// The press of the button or a tap on the item. Items of players whom the player blocks, or who block the
    /// player, ask first or refuse, where the tooltip checks that.
    void OnClick(const Ref<Object>& ref = nullptr) final;

protected:
    void OnComponentsCreated() override;
    /// What a press does; each kind runs its base first.
    virtual void OnClickButton();

    Ref<VoxelMeshObject> item() const;
    Ref<ZozozaVadmCatalogItemValueObject> catalogItem() const;
    std::string ownerProfileId() const;

    bool mChecksBlocking = false;

private:
    void onBlockedAnswer(int32_t answer);

    Weak<VoxelMeshObject> mItem;
};

/// The tooltip of an item that players use up: after a press its button rests for a while, on screen.
class ZozozaVadmInteractionTooltip : public ZozozaVadmTooltipBase {
public:
    static constexpr const char* LAYOUT = "social_items_interaction_tooltip_json_sprite";
    static constexpr double COOLDOWN_MS = 2000;

    using ZozozaVadmTooltipBase::ZozozaVadmTooltipBase;

    std::optional<std::string> resourceId() const override { return LAYOUT; }
    double cooldownLeft() const { return mCooldownLeft; }

protected:
    void OnClickButton() override;
    void OnInnerUpdate(double time, double deltaTime) override;

    double mCooldownLength = COOLDOWN_MS;

private:
    double mCooldownLeft = -1;
};

/// The tooltip of a sign that shows a player's creation: a press opens the creation.
class ZozozaVadmContentInteractionTooltip : public ZozozaVadmInteractionTooltip {
public:
    ZozozaVadmContentInteractionTooltip(const Ref<VoxelMeshObject>& item, const Ref<Pivot3D>& anchor);

protected:
    void OnClickButton() override;
};

/// The tooltip of a portal to a player's world: a press joins that world in the item's game mode, whose picture the
/// button shows.
class ZozozaVadmWorldPortalTooltip final : public ZozozaVadmContentInteractionTooltip {
public:
    static constexpr const char* BUTTON_IMAGE = "button_image";

    using ZozozaVadmContentInteractionTooltip::ZozozaVadmContentInteractionTooltip;

protected:
    void OnComponentsCreated() override;
};

/// The tooltip of a polaroid that a selfie camera took: the photo, larger than on the polaroid, over its button.
class ZozozaVadmBitmapTooltip final : public ZozozaVadmInteractionTooltip {
public:
    static constexpr const char* LAYOUT = "social_items_picture_tooltip_json_sprite";
    static constexpr const char* BUTTON_IMAGE = "button_image";

    using ZozozaVadmInteractionTooltip::ZozozaVadmInteractionTooltip;
    std::optional<std::string> resourceId() const override { return LAYOUT; }

protected:
    void OnComponentsCreated() override;
};

/// The speech bubble of a text sign: the message of the player who put it up, or a notice while the player blocks
/// that player; a press opens that player's profile.
class ZozozaVadmTextMessageTooltip final : public ZozozaVadmTooltipBase {
public:
    static constexpr const char* LAYOUT = "social_items_text_bubble_tooltip_json_sprite";
    static constexpr const char* MESSAGE_TEXT = "message_text";
    static constexpr const char* USERNAME_TEXT = "username_text";
    static constexpr const char* BLOCKED_FONT = "Verdana";
    static constexpr uint32_t BLOCKED_COLOUR = 0xCCCCCC;

    ZozozaVadmTextMessageTooltip(const Ref<VoxelMeshObject>& item, const Ref<Pivot3D>& anchor);

    std::optional<std::string> resourceId() const override { return LAYOUT; }

protected:
    void OnComponentsCreated() override;
    void OnEnabled() override;
    void OnClickButton() override;

private:
    Ref<DynamicTextfield> mMessage;
    std::string mMessageFont;
    uint32_t mMessageColour = 0;
};

}  // namespace tl
