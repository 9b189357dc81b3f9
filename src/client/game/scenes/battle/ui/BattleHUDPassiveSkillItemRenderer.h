#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DisplayObject;
class DynamicImage;

/// One of the own robot's passive skills on the battle HUD: the skill's icon on a small round badge. Its record
/// is the skill's unique id; a cell of the list's page without a skill shows nothing.
class BattleHUDPassiveSkillItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "battle_hud_passive_skill_item_renderer";

    BattleHUDPassiveSkillItemRenderer();
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<DisplayObject> mBadge;
    Ref<DynamicImage> mIcon;
};

}  // namespace tl
