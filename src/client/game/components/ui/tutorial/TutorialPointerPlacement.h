#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class TutorialPointerBase;

/// Where a hint puts its pointer: one object per step, made from the step's placement text. `Resolve` sets the
/// pointer's position from its target and the screen, in the tutorial layer's space (the stage's).
class TutorialPointerPlacement : public virtual Object {
public:
    static constexpr std::string_view FOLLOW = "follow";
    static constexpr std::string_view FOLLOW_FRAME = "follow_frame";
    static constexpr std::string_view AROUND = "around";
    static constexpr std::string_view CENTER = "center";

    /// The placement of a text: "around", "center", any other non-empty text follows; none for no text.
    static Ref<TutorialPointerPlacement> GetPlacement(const std::optional<std::string>& text);

    virtual void Resolve(const Ref<TutorialPointerBase>& /*pointer*/) {}
    /// Whether the pointer shows only with a target.
    virtual bool needsTarget() const { return false; }

protected:
    /// The middle of the stage.
    static bool StageCentre(double& x, double& y);
};

/// On the target: the pointer's origin at the middle of the target's bounds.
class TutorialPointerPlacementFollow final : public TutorialPointerPlacement {
public:
    void Resolve(const Ref<TutorialPointerBase>& pointer) override;
    bool needsTarget() const override { return true; }
};

/// Beside the target: from its middle, half its diagonal back along the way the pointer points, so that the finger
/// reaches the target's edge from outside; without target, the middle of the stage.
class TutorialPointerPlacementAround final : public TutorialPointerPlacement {
public:
    void Resolve(const Ref<TutorialPointerBase>& pointer) override;
};

/// The middle of the stage, whatever the target.
class TutorialPointerPlacementCenter final : public TutorialPointerPlacement {
public:
    void Resolve(const Ref<TutorialPointerBase>& pointer) override;
};

}  // namespace tl
