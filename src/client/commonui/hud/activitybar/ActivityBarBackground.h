#pragma once

#include <cstdint>
#include <vector>

#include "plovettecustom/display/Sprite.h"

namespace tl {

class Quad;

/// The strip behind the activity bar: a gradient from top to bottom in the colours that the game parameters name
/// for the bar, gold for a VIP, with a darker line along its foot.
class ActivityBarBackground final : public Sprite {
public:
    static constexpr uint32_t FALLBACK_TOP = 0x5DB6F5;
    static constexpr uint32_t FALLBACK_BOTTOM = 0x3A8FD9;
    static constexpr double FOOT_HEIGHT = 4;

    ActivityBarBackground(double width, double height);
    void OnConstructed() override;

    /// Paints in the VIP colours or the regular ones.
    void SetVip(bool vip);

private:
    static void Paint(const Ref<Quad>& quad, const std::vector<uint32_t>& colours, uint32_t top, uint32_t bottom);

    double mWidth = 0;
    double mHeight = 0;
    Ref<Quad> mBody;
    Ref<Quad> mFoot;
};

}  // namespace tl
