#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class Pivot3D;
class WorldItemCatalogItemValueObject;

/// Vidor of the crafting corner is shy: he turns his back on the own robot while it stands close.
class LobbyAnchorFrightenBehavior final : public Behavior {
public:
    LobbyAnchorFrightenBehavior(Ref<Pivot3D> target, double squaredDistance);

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Weak<Pivot3D> mTarget;
    double mSquaredDistance;
    bool mFrightened = false;
};

/// Vivero, the music lover, sways to the lobby's music.
class LobbyMusicObjectBehavior final : public Behavior {
public:
    /// Degrees of the sway, and its speed in radians per millisecond.
    static constexpr double SWAY_DEGREES = 6;
    static constexpr double SWAY_SPEED = 0.006;

    explicit LobbyMusicObjectBehavior(Ref<WorldItemCatalogItemValueObject> catalogItem);

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    Ref<WorldItemCatalogItemValueObject> mCatalogItem;
    double mSway = 0;
};

/// Shows an exclamation mark over a character while one of the player's quests of the character's paths is
/// complete and waits to be claimed.
class LobbyAnchorCharacterExclamationMarkBehavior final : public Behavior {
public:
    explicit LobbyAnchorCharacterExclamationMarkBehavior(int32_t npcCode);

    /// The quest paths of a character's code; none for the characters without quests.
    static const std::vector<int32_t>& PathsOf(int32_t npcCode);
    bool showing() const { return mShowing; }
    /// Takes the mark away while the player stands at the character's name tag, and puts it back when the quest
    /// still waits.
    void setHidden(bool hidden);
    bool hidden() const { return mHidden; }

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void refresh();

    int32_t mNpcCode;
    bool mShowing = false;
    bool mHidden = false;
    Callback<void()> mQuestsChanged;
};

}  // namespace tl
