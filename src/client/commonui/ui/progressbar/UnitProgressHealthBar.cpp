/*
 * Builds two segmented bars, health and shield, from the children of two named containers and
 * passes values and frame deltas on to them. The bars exist from `OnComponentsCreated` until
 * `OnDispose`; outside that span the setters and `InitWithValues` do nothing and keep nothing.
 * Both bars first get a total from the catalogs, and `InitWithValues` then gives them real values
 * and maximums.
 */
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"

#include <cmath>
#include <utility>
#include <vector>

#include "client/commonui/ui/progressbar/UnitBasedProgressBarDisplayer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

namespace {
// Matched by position with the colours in `OnComponentsCreated`: 10 goes with green, 5 with
// yellow, 3 with red. Both lists must keep the same order and length.
constexpr double HEALTH_GREEN_UNITS = 10;
constexpr double HEALTH_YELLOW_UNITS = 5;
constexpr double HEALTH_RED_UNITS = 3;
constexpr double SHIELD_UNITS_LIMIT = 10;
}  // namespace

double UnitProgressHealthBar::BaseHealth() {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    if (!parameters || !parameters->pRobotStatsBaseValue) {
        return 0;
    }
    const double health = parameters->pRobotStatsBaseValue->GetValue("Health");
    // A NaN would carry through any arithmetic done with the total, so it becomes 0, the same
    // result as for absent parameters.
    return std::isnan(health) ? 0 : health;
}

double UnitProgressHealthBar::LargestShield() {
    const Ref<VehiclePassiveSkillsCatalogItemCollection>& skills = CatalogsModel::pVehiclePassiveSkillsCatalog;
    return skills ? skills->GetMaximumShield() : 0;
}

void UnitProgressHealthBar::OnComponentsCreated() {
    DynamicSprite::OnComponentsCreated();
    // Bars left from an earlier call are disposed of before new ones replace them. Pointers are
    // used because the loop has to empty the members themselves.
    for (Ref<UnitBasedProgressBarDisplayer>* bar : {&mHealth, &mShield}) {
        if (Ref<UnitBasedProgressBarDisplayer> old = std::exchange(*bar, nullptr)) {
            old->Dispose();
        }
    }
    mHealth = barOf(HEALTH_UNITS, BaseHealth(), {HEALTH_GREEN, HEALTH_YELLOW, HEALTH_RED},
                    {HEALTH_GREEN_UNITS, HEALTH_YELLOW_UNITS, HEALTH_RED_UNITS});
    mShield = barOf(SHIELD_UNITS, LargestShield(), {SHIELD_BLUE}, {SHIELD_UNITS_LIMIT});
}

Ref<UnitBasedProgressBarDisplayer> UnitProgressHealthBar::barOf(std::string_view container, double total,
                                                                std::vector<uint32_t> colors,
                                                                std::vector<double> thresholds) {
    std::vector<Ref<DisplayObject>> units;
    // Without the container the list stays empty and a bar is still made, so the members are set
    // either way.
    if (Ref<DisplayObjectContainer> holder = GetComponentByName<DisplayObjectContainer>(container)) {
        // Child order in the container becomes unit order in the bar.
        for (int32_t index = 0; index < holder->pNumChildren; ++index) {
            units.push_back(holder->getChildAt(index));
        }
    }
    return New<UnitBasedProgressBarDisplayer>(units, total, total, std::move(colors), std::move(thresholds));
}

void UnitProgressHealthBar::setHealth(double value) {
    if (mHealth) {
        mHealth->setCurrent(value);
    }
}

void UnitProgressHealthBar::setShield(double value) {
    if (mShield) {
        mShield->setCurrent(value);
    }
}

void UnitProgressHealthBar::InitWithValues(double health, double maxHealth, double shield, double maxShield) {
    if (mHealth) {
        mHealth->InitWithValues(health, maxHealth);
    }
    if (mShield) {
        mShield->InitWithValues(shield, maxShield);
    }
}

void UnitProgressHealthBar::OnUpdate(double time, double deltaTime) {
    // This list holds copies of the references, so each bar stays alive through the loop even if a
    // member is cleared meanwhile.
    for (const Ref<UnitBasedProgressBarDisplayer>& bar : {mHealth, mShield}) {
        if (bar) {
            bar->Update(time, deltaTime);
        }
    }
}

void UnitProgressHealthBar::OnDispose() {
    for (Ref<UnitBasedProgressBarDisplayer>* bar : {&mHealth, &mShield}) {
        // The member is already null while the old bar is being disposed of, so a call arriving
        // then finds no bar.
        if (Ref<UnitBasedProgressBarDisplayer> old = std::exchange(*bar, nullptr)) {
            old->Dispose();
        }
    }
    DynamicSprite::OnDispose();
}

}  // namespace tl
