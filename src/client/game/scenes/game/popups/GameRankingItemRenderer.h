#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DisplayObject;
class GameModeUserData;
class TextField;

/// One row of a round's scoreboard: place, name and score of a participant, the own row highlighted; a row without
/// a participant shows only its place, faintly. A mode with more columns fills them in its own rows.
class GameRankingItemRenderer : public ItemRenderer {
public:
    static constexpr double EMPTY_ROW_ALPHA = 0.45;

    explicit GameRankingItemRenderer(std::string layout);
    std::optional<std::string> resourceId() const override { return mLayout; }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    /// The mode's own columns: found once the row's components exist, filled with each participant (null for an
    /// empty row).
    virtual void OnRowComponentsCreated() {}
    virtual void OnRowData(const Ref<GameModeUserData>& /*user*/) {}
    /// Writes a column's text when the layout has the column.
    static void ShowText(const Ref<TextField>& field, const std::string& text);

private:
    std::string mLayout;
    Ref<TextField> mPlace;
    Ref<TextField> mName;
    Ref<TextField> mScore;
    Ref<DisplayObject> mOwnHighlight;
    Ref<DisplayObject> mContent;
};

}  // namespace tl
