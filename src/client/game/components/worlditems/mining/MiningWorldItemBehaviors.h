#pragma once

#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

namespace tl {

class CustomPivot3D;
class LobbyTriggerTooltip;

/// The mine's upgrader: its title shows over it while the own robot stands near, and a tap on the title opens the
/// bot's upgrades.
class MiningUpgraderWorldItemBehavior final : public WorldItemTriggeredBehavior {
public:
    static constexpr const char* TITLE_TEXT = "KT_MINING_UPGRADES_TITLE";
    static constexpr const char* TITLE_ANCHOR = "_fake_tooltip_title_pivot";
    static constexpr double TITLE_ANCHOR_HEIGHT = 32;
    static constexpr const char* IDLE_CLIP = "idle";

    MiningUpgraderWorldItemBehavior();

    /// The title over the upgrader; the training's pointer aims at it.
    Ref<LobbyTriggerTooltip> pTitleTooltip;

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnTrigger() override;
    void OnUntriggered() override;
    void OnDispose() override;

private:
    void onTitleTapped();

    Ref<CustomPivot3D> mTitleAnchor;
};

/// The mine's info sign: it opens while the own robot stands near and closes when it leaves.
class MiningInfoSignWorldItemBehavior final : public WorldItemTriggeredBehavior {
public:
    static constexpr const char* IDLE_CLOSED_CLIP = "idle_closed";
    static constexpr const char* IDLE_OPEN_CLIP = "idle_open";
    static constexpr const char* OPEN_CLIP = "open";
    static constexpr const char* CLOSE_CLIP = "close";
    /// The sign is picked and seen by a box of this height, whatever the model's own.
    static constexpr double BOUNDS_HEIGHT = 48;

    MiningInfoSignWorldItemBehavior();

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnTrigger() override;
    void OnUntriggered() override;
    void OnDispose() override;

private:
    void play(const char* clip, bool looped);
    void onAnimationEnded();
    void raiseBounds();

    bool mListening = false;
};

}  // namespace tl
