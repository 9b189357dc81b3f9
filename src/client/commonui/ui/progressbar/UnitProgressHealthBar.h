#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class UnitBasedProgressBarDisplayer;

/// The play HUD's health and shield: two rows of separate units, green to yellow to red as health runs low and blue
/// for the shield, fed the own robot's values as the server reports them.
class UnitProgressHealthBar final : public DynamicSprite {
public:
    static constexpr std::string_view HEALTH_UNITS = "health_bar_content_units";
    static constexpr std::string_view SHIELD_UNITS = "armor_bar_content_units";
    static constexpr uint32_t HEALTH_GREEN = 0x65C857;
    static constexpr uint32_t HEALTH_YELLOW = 0xFFF12C;
    static constexpr uint32_t HEALTH_RED = 0xDA3E3F;
    static constexpr uint32_t SHIELD_BLUE = 0x50B5FF;

    std::optional<std::string> resourceId() const override { return "unit_progress_health_bar_json_sprite"; }

    void setHealth(double value);
    void setShield(double value);
    void InitWithValues(double health, double maxHealth, double shield, double maxShield);

    const Ref<UnitBasedProgressBarDisplayer>& healthBar() const { return mHealth; }
    const Ref<UnitBasedProgressBarDisplayer>& shieldBar() const { return mShield; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    static double BaseHealth();
    static double LargestShield();
    Ref<UnitBasedProgressBarDisplayer> barOf(std::string_view container, double total, std::vector<uint32_t> colors,
                                             std::vector<double> thresholds);

    Ref<UnitBasedProgressBarDisplayer> mHealth;
    Ref<UnitBasedProgressBarDisplayer> mShield;
};

}  // namespace tl
