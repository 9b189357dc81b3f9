#pragma once

#include "client/game/components/objects/IClickeable.h"
#include "client/game/components/objects/IHideable.h"
#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

namespace tl {

class CustomMouseMeshCollision;
class CustomPivot3D;
class DynamicMesh;
class ITweenable;
class LobbyTriggerTooltip;

/// The base of the lobby's display items: it opens its tooltips while the own robot is near, shows a question
/// mark when it has nothing to show, and answers a tap with a press of what it displays and its title's action.
class LobbyTriggerWorldItemBehavior : public WorldItemTriggeredBehavior, public IHideable, public IClickeable {
public:
    static constexpr double PRESS_MS = 250;
    static constexpr double CENTRE_ANCHOR_HEIGHT = 10;
    static constexpr double TOP_ANCHOR_HEIGHT = 25;
    static constexpr double QUESTION_MARK_HEIGHT = 12;
    static constexpr int32_t QUESTION_MARK_LAYER = 12;
    static constexpr const char* QUESTION_MARK_MODEL = "mesh.question_mark";
    static constexpr const char* EMPTY_CONTENT_TEXT = "COMING_SOON";

    explicit LobbyTriggerWorldItemBehavior(int32_t uniqueId);

    /// The question mark, and "coming soon" as the title.
    void ShowEmptyContent();
    /// The resting scale; pressed is 0.9 of it and released near 1.25 of it.
    void SetMeshScale(double scale);
    /// Makes the item's meshes pickable; registering again adds meshes that loaded since. The argument is unused.
    void OnRegisterMeshCollision(const Ref<Object>& anything = nullptr);
    void DisposeTooltips();

    const Ref<LobbyTriggerTooltip>& titleTooltip() const { return mBaseTitleTooltip; }

    // IClickeable
    Ref<Pivot3D> GetMesh() override;
    bool IsGridPartOfMesh(int32_t x, int32_t y, int32_t z) override;
    void TapStart() override;
    void TapEnd() override;
    void TapSuccess() override;
    // IHideable
    bool forceInView() override { return false; }
    bool avoidRendering() override { return false; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnTrigger() override;
    void OnUntriggered() override;
    void OnDispose() override;

    /// The item's unique id in the world-item catalogue, -1 without an entry.
    int32_t catalogUniqueId() const;
    /// The title over the item; none for an item without one.
    virtual Ref<LobbyTriggerTooltip> CreateTitleTooltip();
    /// The node that a press scales.
    virtual Ref<Pivot3D> meshToScale();

    double mDefaultScale = 1;
    double mMaxScale = 1.25;
    double mMinScale = 0.99;
    Ref<LobbyTriggerTooltip> mBaseTitleTooltip;
    bool mBaseTooltipAlwaysVisible = false;
    Ref<LobbyTriggerTooltip> mSpecialTooltip;
    bool mSpecialTooltipAlwaysVisible = false;
    Ref<CustomPivot3D> mCenterTooltipPivot;
    Ref<CustomPivot3D> mTopTooltipPivot;
    Ref<DynamicMesh> mQuestionMark;

private:
    void disposePress();

    Weak<CustomMouseMeshCollision> mMouseCollision;
    Ref<ITweenable> mPress;
};

}  // namespace tl
