#pragma once

#include <optional>
#include <string>

#include "client/commonui/tooltips/BaseHideableTooltip.h"

namespace tl {

class BaseCatalogItemValueObject;
class GameObject;
class UserContentValueObject;

/// A tooltip of a lobby item: it hangs on an anchor of the item and shows a title, set from what the item
/// displays (a catalogue item or a player's creation) or directly.
class LobbyTriggerTooltip : public BaseHideableTooltip {
public:
    static constexpr const char* LAYOUT = "lobby_ui_trigger_tooltip_json_sprite";
    static constexpr const char* TITLE_TEXT = "title_text";

    LobbyTriggerTooltip(const Ref<GameObject>& item, const Ref<Pivot3D>& anchor);

    /// Shows what the item displays now; may be called again when that changes.
    virtual void Setup(const std::optional<std::string>& firstValue = std::nullopt,
                       const Ref<UserContentValueObject>& creation = nullptr,
                       const Ref<BaseCatalogItemValueObject>& catalogItem = nullptr);
    /// The title, already localised.
    void setText(const std::string& text);
    const std::string& text() const { return mText; }

    std::optional<std::string> resourceId() const override { return LAYOUT; }

protected:
    void OnComponentsCreated() override;

    Weak<GameObject> mItem;
    Ref<UserContentValueObject> mCreation;
    Ref<BaseCatalogItemValueObject> mCatalogItem;

private:
    void showText();

    std::string mText;
};

}  // namespace tl
