#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DisplayObject;
class TextField;

/// One row of the deathmatch's scoreboard: place, name, kills, deaths and score of a participant, the own row
/// highlighted; a row without a participant shows only its place, faintly.
class BattleRankingItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "battle_finished_scoreboard_item_json_sprite";
    static constexpr double EMPTY_ROW_ALPHA = 0.45;

    BattleRankingItemRenderer();
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<TextField> mPlace;
    Ref<TextField> mName;
    Ref<TextField> mKills;
    Ref<TextField> mDeaths;
    Ref<TextField> mScore;
    Ref<DisplayObject> mOwnHighlight;
    Ref<DisplayObject> mContent;
};

}  // namespace tl
