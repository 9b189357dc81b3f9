#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class TextField;

/// One row of the option list: it shows its option's text.
class DropDownBaseItemRenderer final : public ItemRenderer {
public:
    std::optional<std::string> resourceId() const override {
        return "jsonsprite.drop_down_base_item_renderer_json_sprite";
    }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    /// The text of an option: a text as it is, a number in decimal, a record by its "label" or "text".
    static std::string LabelOf(const Value& option);

    Ref<TextField> mLabel;
};

}  // namespace tl
