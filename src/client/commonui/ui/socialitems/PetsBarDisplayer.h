#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/ui/BaseContainerDisplayer.h"

namespace tl {

class ItemList;
class UserPetValueObject;

/// One of the player's pets on the pets page: its picture, name and level, marked while it walks with the robot.
class PetsItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "pets_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "PetsItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    Ref<UserPetValueObject> pet() const;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
};

/// The pets page of the social actions panel: the player's pets, loaded page by page; a tap brings the pet along,
/// or sends the one that walks with the robot home.
class PetsBarDisplayer final : public BaseContainerDisplayer {
public:
    static constexpr const char* CONTAINER = "pets_container";

    /// With `showSelected` the pet that walks with the robot is marked.
    PetsBarDisplayer(const Ref<PlovetteJSONSprite>& panel, bool showSelected);

    const std::vector<Ref<UserPetValueObject>>& pets() const { return mPets; }
    bool showSelected() const { return mShowSelected; }

protected:
    void FillData() override;
    void OnDispose() override;

private:
    void onPetTap(const Ref<ItemRenderer>& renderer);
    void onPageLoaded(const std::optional<std::vector<Ref<UserPetValueObject>>>& page);
    void fill();

    Ref<ItemList> mList;
    std::vector<Ref<UserPetValueObject>> mPets;
    bool mShowSelected;
    bool mListening = false;
};

}  // namespace tl
