#pragma once

#include <string>
#include <vector>

#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

namespace tl {

class IParticleRenderer;
class Pivot3D;
class Sound3D;

/// A placed item that the players in the room use up piece by piece, as the room counts the uses: a bowl of
/// snacks, a bag of gifts, pet food. Each use hides one more piece ("slice_container_" parts, in the order of their
/// names as text) and lowers its filling ("content"); the last use ends the players' interaction and lets the item
/// go soon after.
class ZozozaVadmConsumableStateModifier : public ZozozaVadmStateModifierBehavior {
public:
    static constexpr const char* PIECE_PREFIX = "slice_container_";
    static constexpr const char* CONTENT_PART = "content";
    /// The filling's height when empty, and what a full item adds to it.
    static constexpr double CONTENT_EMPTY_HEIGHT = 6;
    static constexpr double CONTENT_FULL_RISE = 8;

    explicit ZozozaVadmConsumableStateModifier(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    void ModifiedBy(const Ref<RobotAvatar>& robot) override;
    void DisableInteraction(bool expire = true) override;

    const std::vector<Ref<Pivot3D>>& pieces() const { return mPieces; }
    /// The pieces of a view: every node whose name holds the prefix, but none inside another such node, by name.
    static std::vector<Ref<Pivot3D>> PiecesOf(const Ref<Pivot3D>& view);

protected:
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    /// Shows the uses left: hidden pieces, the filling's height, and the end of the interaction when none is left.
    void updateState();

private:
    std::vector<Ref<Pivot3D>> mPieces;
    Ref<Pivot3D> mContent;
    int32_t mFullUses;
    std::string mParticleId;
};

/// A birthday cake: a consumable of slices whose candle flames turn all the while.
class ZozozaVadmBirthdayCakeStateModifier final : public ZozozaVadmConsumableStateModifier {
public:
    static constexpr const char* FLAME_PART = "flame";
    /// Degrees a flame turns about its upright axis per millisecond.
    static constexpr double FLAME_TURN_PER_MS = 0.5;

    explicit ZozozaVadmBirthdayCakeStateModifier(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

protected:
    void OnInnerReady(const Ref<GameObject>& gameObject) override;

private:
    void OnUpdate(double time, double deltaTime) override;

    std::vector<Ref<Pivot3D>> mFlames;
};

/// A pot of beans: a consumable that bubbles and burbles while it stands; its bubbles stop once it is eaten up.
class ZozozaVadmPotOBeansBehavior final : public ZozozaVadmConsumableStateModifier {
public:
    static constexpr const char* BUBBLES_EFFECT = "bubbles_effect";
    static constexpr const char* LOOP_SOUND = "sound.social_items.social_item_pot_o_beans_loop";
    static constexpr int32_t LOOP_PRIORITY = 5;
    static constexpr double LOOP_RADIUS = 64;
    /// Where the bubbles rise from, beside the pot's middle and above its foot.
    static constexpr double BUBBLES_X = -8;
    static constexpr double BUBBLES_Y = 8;

    explicit ZozozaVadmPotOBeansBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    void DisableInteraction(bool expire = true) override;

protected:
    void OnInnerInitialize() override;
    void OnDispose() override;

private:
    void removeBubbles();

    Ref<IParticleRenderer> mBubbles;
    Ref<Sound3D> mLoop;
};

}  // namespace tl
