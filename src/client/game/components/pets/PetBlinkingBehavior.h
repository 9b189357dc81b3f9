#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class Pivot3D;

/// Moves a pet's eye nodes: it blinks now and then, and shows the pet's mood as an expression of eyes, brows and
/// lids. A pet with lids blinks with them while its eyes show the mood; one without moves its eyes for both. When its
/// owner is struck by a tesla tower it looks scared for a while, then shows its mood again.
class PetBlinkingBehavior final : public Behavior {
public:
    static constexpr std::string_view EYE_01 = "eye_01";
    static constexpr std::string_view EYE_02 = "eye_02";
    static constexpr std::string_view EYE_03 = "eye_03";
    static constexpr std::string_view EYELIDS = "eyelids";
    static constexpr int32_t BLINK_DELAY = 1000;
    static constexpr int32_t BLINK_DELAY_RANDOM = 1000;
    static constexpr double BLINK_DURATION = 157.07963267948966;
    static constexpr int32_t EXPRESSION_NEUTRAL = 0;
    static constexpr int32_t EXPRESSION_SAD = 1;
    static constexpr int32_t EXPRESSION_ANGRY = 2;
    static constexpr int32_t EXPRESSION_HAPPY = 3;
    static constexpr int32_t EXPRESSION_CONFUSED = 4;
    static constexpr int32_t EXPRESSION_TIRED = 5;
    static constexpr int32_t EXPRESSION_CLOSED = 6;
    /// Brows raised high and eyes wide: the look of a pet whose owner was just struck.
    static constexpr int32_t EXPRESSION_SCARED = 7;
    /// How long a pet looks scared after its owner is struck, in ms of frame time.
    static constexpr int32_t SCARED_DURATION = 1500;

    PetBlinkingBehavior();

    /// Records, once per pet kind, where the eye and lid nodes rest; later pets of the kind reuse it.
    static void SetDefaulteyePositionFor(const Ref<Pivot3D>& skeletonRoot, int32_t kindId);
    void SetExpression(int32_t expression);
    void SetBlinkDistance(double distance) { mBlinkDistance = distance * mEyeInverseScale; }
    void SetEyebrowDistance(double distance) { mEyebrowDistance = distance * mEyeInverseScale; }
    /// Places the eyes and lids after the body's pose.
    void OnSkinChanged();
    bool blinking() const { return mBlinking; }
    bool scared() const { return mScaredLeft > 0; }
    const std::vector<double>& eyeOffsets() const { return mEyeOffsets; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    /// Where one kind's eye nodes and lids rest, by node name.
    struct KindPositions {
        std::map<std::string_view, Vec3> eyes;
        bool hasLids = false;
        Vec3 lids;
    };

    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    void newCooldown();
    double blinkOffset() const;
    /// Starts the scared look when the owner was struck, and ends it with the pet's mood once it has lasted.
    void updateScare(double deltaTime);

    static std::map<int32_t, KindPositions>& DefaultPositions();

    std::vector<Ref<Pivot3D>> mEyes;
    std::vector<Vec3> mEyeDefaults;
    std::vector<double> mEyeOffsets;
    Vec3 mEyeDirection{0, 1, 0};
    double mEyeInverseScale = 1;
    Ref<Pivot3D> mEyelids;
    Vec3 mEyelidsDefault;
    Vec3 mEyelidsDirection{0, 1, 0};
    double mEyelidsOffset = 0;
    double mBlinkDistance = 0;
    double mEyebrowDistance = 0;
    int32_t mBlinkCooldown = 0;
    int32_t mBlinkProgress = 0;
    bool mBlinking = false;
    int32_t mScaredLeft = 0;
};

}  // namespace tl
