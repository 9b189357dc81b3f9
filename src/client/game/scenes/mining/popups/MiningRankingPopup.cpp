/*
 * Lists the layouts that the scoreboard needs and, after the base's own construction, registers
 * the mine's row class under ROW_CLASS; the rest is left to the base.
 */
#include "client/game/scenes/mining/popups/MiningRankingPopup.h"

#include "client/game/scenes/mining/popups/MiningRankingItemRenderer.h"

namespace tl {

const std::vector<std::string>& MiningRankingPopup::RESOURCE_DEPENDENCIES() {
    static const std::vector<std::string> dependencies = {LAYOUT, ROW_LAYOUT};
    return dependencies;
}

void MiningRankingPopup::OnConstructed() {
    GameRankingBasePopup::OnConstructed();
    RegisterAliasClass(ROW_CLASS, ClassOf<Object>::Of<MiningRankingItemRenderer>());
}

}  // namespace tl
