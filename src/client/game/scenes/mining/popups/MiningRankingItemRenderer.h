#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DisplayObject;
class TextField;

/// One row of the mine's scoreboard: place, name and score of a player, the own row highlighted; a row without a
/// player shows only its place, faintly.
class MiningRankingItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "mining_ranking_item_json_sprite";
    static constexpr double EMPTY_ROW_ALPHA = 0.45;

    MiningRankingItemRenderer();
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<TextField> mPlace;
    Ref<TextField> mName;
    Ref<TextField> mScore;
    Ref<DisplayObject> mOwnHighlight;
    Ref<DisplayObject> mContent;
};

}  // namespace tl
