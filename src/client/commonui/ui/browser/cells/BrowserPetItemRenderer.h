#pragma once

#include "client/commonui/itemlist/LayoutItemRenderer.h"

namespace tl {

class BrowserBaseGameContentDisplayer;
class DisplayObject;
class DynamicImage;
class TextField;
class UserPetValueObject;

/// A cell of the pet browser: a kind of pet as a shop's tile, or one of the player's own pets with its picture, name
/// and level, marked while it walks with the player.
class BrowserPetItemRenderer final : public LayoutItemRenderer<BrowserPetItemRenderer> {
public:
    static constexpr const char* LAYOUT = "browser_pet_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserPetItemRenderer";
    static constexpr const char* LEVEL_TEXT = "KT_PETS_BAR_LEVEL";

    /// Whether the cell shows an own pet, and whether its mark says that the pet walks with the player.
    bool showsOwnPet() const;
    bool showsPetWithPlayer() const;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void showOwnPet(const Ref<UserPetValueObject>& pet);

    Ref<BrowserBaseGameContentDisplayer> mTile;
    Ref<DisplayObject> mKindView;
    Ref<DisplayObject> mOwnView;
    Ref<DynamicImage> mPicture;
    Ref<TextField> mName;
    Ref<TextField> mLevel;
    Ref<DisplayObject> mWithPlayer;
};

}  // namespace tl
