#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/math/Vec3.h"
#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

class MiningScene;

/// How shared screens act in the mine, and the dig requests that the own bot sends: an activity bar, social items
/// with the mining tools when the game parameters allow gadgets, quests counted and joins confirmed.
class MiningSceneContext : public BaseSceneContext {
public:
    explicit MiningSceneContext(const Ref<MiningScene>& scene);

    /// The own bot starts its laser on a block's face ("mlb"), or stops it ("mle").
    virtual void StartMining(int32_t x, int32_t y, int32_t z, int32_t face);
    virtual void StopMining();

    /// The extractor and the place where the teleport brings robots up.
    static constexpr int32_t EXTRACTOR_UNIQUE_ID = 88;
    static constexpr int32_t LOCATION_UNIQUE_ID = 91;
    /// How far ahead of a robot leaving by the teleport the point lies that it faces when it comes back.
    static constexpr double LOOK_AHEAD = 100;

    /// A new round's mine: its teleport targets are looked up again.
    void RestartLevel();
    /// Where a teleport brings the own robot: up to the surface's place, else back where it last left; none without
    /// a target.
    std::optional<Vec3> GetTeleportPosition(bool up);
    /// Up to the surface's place, facing the extractor; where the robot was is remembered.
    void TeleportUp();
    /// Back where the robot last went up, facing the way it looked then; a robot that never went up arrives as at
    /// the round's start.
    void TeleportDown();
    bool hasTeleportTargets();

    /// The sky dome that a layer's fog tints.
    static constexpr int32_t TINTED_SKYDOME_UNIQUE_ID = 3;
    /// The sky of a layer with fog, tinted with its colours; without colours, the mine's own sky again. The fog
    /// takes the sky's colour unless the camera is under water.
    void SkydomeColorChanged(const std::vector<uint32_t>& newColors) override;

    bool UseActivityBar() const override { return true; }
    bool IsQuestRelated() const override { return true; }
    bool logUserActivity() const override { return true; }
    int32_t availableSocialActions() const override;
    Ref<Object> hud() const override;

    void Dispose() override;

protected:
    void OnHideUI() override;
    void OnShowUI() override;

private:
    /// The extractor's and the surface place's positions, found once a mine.
    bool lookUpTargets();
    void putOwnRobotAt(const Vec3& position, const Vec3& lookAt);

    Weak<MiningScene> mScene;
    std::optional<Vec3> mExtractorPosition;
    std::optional<Vec3> mLocationPosition;
    std::optional<Vec3> mLeftFrom;
    Vec3 mLeftLookingAt;
};

}  // namespace tl
