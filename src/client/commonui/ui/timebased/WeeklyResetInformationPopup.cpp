/*
 * Fills a popup with the reward of each weekly winner tier and leads on to the leaderboard. When
 * the layout's components exist, OnComponentsCreated connects the two buttons and has showTiers
 * write the amounts from the active reward catalog into the rows. Help opens the explanation
 * popup, while OK closes this one and opens the leaderboard at the winners' category. Both
 * catalogs are read from CatalogsModel and must be set by then.
 */
#include "client/commonui/ui/timebased/WeeklyResetInformationPopup.h"

#include <string>

#include "client/commonui/ui/browser/specific/leaderboard/BrowserLeaderboardExplanationPopup.h"
#include "client/commonui/ui/browser/specific/leaderboard/BrowserLeaderboardPopup.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/liveops/ActiveRewardCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

/// The rows of the layout and the reward of the tier each shows, best first.
constexpr std::pair<int32_t, const char*> REWARD_TIERS[] = {
    {2, "weekly_highscore_winner_top1"},  {3, "weekly_highscore_winner_top5"},   {4, "weekly_highscore_winner_top10"},
    {5, "weekly_highscore_winner_top25"}, {6, "weekly_highscore_winner_top100"},
};

// A row's components are named by a prefix followed by the row's digit.
constexpr const char* SOFT_TEXT_PREFIX = "soft_currency_text_0";
constexpr const char* HARD_TEXT_PREFIX = "hard_currency_text_0";
constexpr const char* HARD_CONTAINER_PREFIX = "hard_currency_container_0";

// The prefixes already end in a zero, so row 2 gives "soft_currency_text_02"; the scheme fits
// single-digit rows only, as row 10 would give "010" at the end.
std::string RowName(const char* prefix, int32_t row) {
    return std::string(prefix) + std::to_string(row);
}

}  // namespace

void WeeklyResetInformationPopup::OnComponentsCreated() {
    // Components are looked up by name and tested, so a layout without this button still opens and
    // shows its tiers.
    if (const Ref<BaseButton> help = GetComponentByName<BaseButton>("help_button")) {
        help->triggeredSignal()->add(Bind(this, &WeeklyResetInformationPopup::onHelp));
    }
    if (const Ref<BaseButton> ok = GetComponentByName<BaseButton>("ok_button")) {
        ok->triggeredSignal()->add(Bind(this, &WeeklyResetInformationPopup::onOk));
    }
    showTiers();
}

// A tier missing from the rewards shows no coins, and one without diamonds hides that part of its row.
void WeeklyResetInformationPopup::showTiers() {
    const Ref<ActiveRewardCatalogItemCollection>& rewards = CatalogsModel::pActiveRewardsCatalog;
    // Layout rows start at 2, not 1: the top1 reward goes to row 2 and the top100 reward to row 6.
    for (const auto& [row, rewardId] : REWARD_TIERS) {
        if (const Ref<TextField> soft = GetComponentByName<TextField>(RowName(SOFT_TEXT_PREFIX, row))) {
            soft->setText(std::to_string(rewards->GetSoftCurrencyRewardFor(rewardId)));
        }
        if (const Ref<TextField> hard = GetComponentByName<TextField>(RowName(HARD_TEXT_PREFIX, row))) {
            const int32_t diamonds = rewards->GetHardCurrencyRewardFor(rewardId);
            hard->setText(std::to_string(diamonds));
            // The container is looked up only where the row has its diamonds text, so a row
            // without that text keeps the visibility its layout gave it.
            if (const Ref<DisplayObject> container =
                    GetComponentByName<DisplayObject>(RowName(HARD_CONTAINER_PREFIX, row))) {
                container->setVisible(diamonds != 0);
            }
        }
    }
}

void WeeklyResetInformationPopup::onHelp(const Ref<BaseButton>& /*button*/) {
    // The notice stays open beneath the explanation.
    BrowserLeaderboardExplanationPopup::Open();
}

void WeeklyResetInformationPopup::onOk(const Ref<BaseButton>& /*button*/) {
    CloseMe();
    // Nothing from here on reads a member of the closed popup; the catalog and the category name
    // are both static.
    const Ref<BaseCatalogItemValueObject> winners =
        CatalogsModel::pItemCategoryCatalog->GetBaseValueObject(WINNERS_CATEGORY);
    // The leaderboard takes the category's ShopOrder as its starting point, or NO_INITIAL_CATEGORY
    // when the catalog has no winners entry.
    BrowserLeaderboardPopup::Open(nullptr, winners ? winners->ShopOrder : BrowserLeaderboardPopup::NO_INITIAL_CATEGORY);
}

}  // namespace tl
