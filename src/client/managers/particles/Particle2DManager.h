#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class DynamicImage;
class DynamicParticleSystem;
class TweenTimeline;

/// The 2D effects drawn over the whole interface, on the 2D root's particle layer: rewards that burst out of the
/// control that won them and rise away, fading, and one-off particle bursts such as a celebration's confetti.
class Particle2DManager final : public virtual Object {
public:
    static constexpr const char* XP_ICON = "xp_icon";
    static constexpr const char* SOFT_ICON = "soft_currency_icon";
    static constexpr const char* HARD_ICON = "hard_currency_icon";
    /// At most this many icons of one currency; fewer for a small amount.
    static constexpr int32_t MAX_ICONS = 5;
    static constexpr double ICON_SIZE = 40;
    /// How far the icons scatter sideways and rise, in stage pixels, and for how long.
    static constexpr double SPREAD = 70;
    static constexpr double RISE = 160;
    static constexpr double FLIGHT_MS = 1000;
    static constexpr double STAGGER_MS = 80;

    static const Ref<Particle2DManager>& GetInstance();

    /// The fly-up of a reward: experience, coins and diamonds burst from the middle of `origin`, each amount that
    /// is not zero as a few icons, and rise away fading.
    void SpawnCurrency(const Ref<DisplayObject>& origin, int32_t xp, int32_t soft, int32_t hard);
    /// A one-off burst of the 2D particle effect `configId` drawn with the texture `textureId`, its emitter at
    /// (x, y) of the stage, spawning within `varianceX` and `varianceY` of it (-1 keeps the effect's own area).
    /// The burst goes when its last particle has lived out.
    void SpawnParticleAt(double x, double y, const std::string& configId, const std::string& textureId,
                         double varianceX = -1, double varianceY = -1);
    /// Steps the bursts; the main loop calls it every frame.
    void Update(double time, double deltaTime);
    /// The icons still on their way.
    int32_t activeCount() const { return static_cast<int32_t>(mFlights.size()); }
    /// The particle bursts still running.
    int32_t burstCount() const { return static_cast<int32_t>(mBursts.size()); }
    /// Ends every flight and burst at once.
    void Clean();

private:
    struct Flight {
        Ref<DynamicImage> icon;
        Ref<TweenTimeline> tween;
    };

    static int32_t IconsFor(int32_t amount);
    void spawnIcons(const std::string& texture, int32_t count, double x, double y, int32_t& order);
    void land(const Ref<DynamicImage>& icon);

    std::vector<Flight> mFlights;
    std::vector<Ref<DynamicParticleSystem>> mBursts;
};

}  // namespace tl
