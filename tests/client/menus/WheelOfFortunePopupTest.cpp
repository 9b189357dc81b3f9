// What the wheel of fortune does when its spin is tapped: it spins while the shown wheel has a spin left for the
// player, and otherwise says why in the information popup of the right kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "client/game/components/ui/popups/WheelOfFortuneInformationPopup.h"
#include "client/game/components/ui/popups/WheelOfFortunePopup.h"
#include "client/online/models/progress/WheelModel.h"

namespace tl::test {
namespace {

using Information = WheelOfFortuneInformationPopup;

TEST(WheelOfFortunePopupTest, ASpinIsRefusedWithTheKindOfExplanationThatFitsThePlayer) {
    struct Case {
        const char* what;
        int32_t normalSpins;
        int32_t vipSpins;
        bool vipWheel;
        bool playerIsVip;
        std::optional<int32_t> refusal;
    };
    const Case cases[] = {
        {"a day's spin", 1, 0, false, false, std::nullopt},
        {"the day's spin used", 0, 0, false, false, Information::TYPE_NON_VIP_DONE},
        {"the VIP wheel without VIP, even with VIP spins counted", 1, 2, true, false, Information::TYPE_NON_VIP_DONE},
        {"a VIP on the VIP wheel", 0, 1, true, true, std::nullopt},
        {"a VIP whose VIP spin is left", 0, 1, false, true, Information::TYPE_VIP_NOT_DONE},
        {"a VIP whose normal spin is left", 1, 0, true, true, Information::TYPE_VIP_NOT_DONE},
        {"a VIP with every spin used", 0, 0, true, true, Information::TYPE_VIP_DONE},
        {"a count below zero is no spin", -1, 0, false, false, Information::TYPE_NON_VIP_DONE},
    };
    const auto wheel = New<WheelModel>();
    for (const Case& c : cases) {
        wheel->NormalSpinsLeft = c.normalSpins;
        wheel->VipSpinsLeft = c.vipSpins;
        EXPECT_EQ(WheelOfFortunePopup::SpinRefusal(*wheel, c.vipWheel, c.playerIsVip), c.refusal) << c.what;
    }
}

}  // namespace
}  // namespace tl::test
