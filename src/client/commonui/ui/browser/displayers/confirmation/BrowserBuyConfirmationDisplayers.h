#pragma once

#include <optional>
#include <string>

#include "base/CustomSignal.h"
#include "base/Value.h"

namespace tl {

class BaseButton;
class BaseCatalogItemValueObject;
class BrowserRealViewGameContentDisplayer;
class BundleCatalogItemValueObject;
class CraftingRecipeCatalogItemValueObject;
class DisplayObject;
class ItemList;
class ItemRenderer;
class LazyDynamicImage;
class PlovetteJSONSprite;
class SoundPlayer;
class TextField;

/// The part of a buy or use confirmation that depends on the kind of item: it fills what that kind shows around the
/// tile and tells the popup, through two signals, to close or to act on the current item.
class BrowserBuyConfirmationDisplayer : public virtual Object {
public:
    using ItemSignal = CustomSignal<const Ref<BaseCatalogItemValueObject>&>;

    BrowserBuyConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup, Ref<BaseCatalogItemValueObject> item);

    const Ref<ItemSignal> pOnCloseButton = New<ItemSignal>();
    const Ref<ItemSignal> pOnActionButton = New<ItemSignal>();

    /// Keeps the popup's tile and fills it.
    void SetItemDisplayer(const Ref<BrowserRealViewGameContentDisplayer>& itemDisplayer);
    const Ref<BaseCatalogItemValueObject>& selectedItem() const { return mSelectedItem; }
    virtual void OnActionButton(const Ref<BaseButton>& button = nullptr);
    void OnCloseButton(const Ref<BaseButton>& button = nullptr);
    virtual void Update(double /*time*/, double /*deltaTime*/) {}
    virtual void Dispose();

    /// The displayer for an item's kind, first match: skinnable, bundle, social item, world music, crafting
    /// recipe, upgradeable, pet accessory, wheel prize, anything else.
    static Ref<BrowserBuyConfirmationDisplayer> ForItem(const Ref<PlovetteJSONSprite>& popup,
                                                        const Ref<BaseCatalogItemValueObject>& item);

protected:
    virtual void OnItemDisplayerReady() {}
    /// Wires a button of the layout to the action, when the layout has it.
    void wireAction(const char* name);
    /// The plain confirmation's buttons: buy, use, claim and remove act; yay and later close.
    void wirePlainButtons();
    /// The plain confirmation's parts: the item's description, its claim button when it is free, and the tile.
    void showPlainParts();
    void wireClose(const char* name);
    template <class T>
    Ref<T> find(const char* name) const;

    Weak<PlovetteJSONSprite> mPopup;
    Ref<BrowserRealViewGameContentDisplayer> mItemDisplayer;
    Ref<BaseCatalogItemValueObject> mSelectedItem;
    std::vector<Ref<BaseButton>> mWired;
};

/// The plain confirmation: the item's description, its claim button when it is free, and the tile.
class BrowserBuyDefaultConfirmationDisplayer : public BrowserBuyConfirmationDisplayer {
public:
    BrowserBuyDefaultConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup, Ref<BaseCatalogItemValueObject> item);

protected:
    void OnItemDisplayerReady() override;
};

/// The big picture, description, duration and video of a social item, which the social-item and the wheel-prize
/// confirmations show.
class ZozozaVadmParts final : public virtual Object {
public:
    void Find(const Ref<PlovetteJSONSprite>& popup);
    /// Fills the parts from the social item; nothing without one.
    void Show(const Ref<BaseCatalogItemValueObject>& item);
    /// The play icon pulses with the frame clock's time, in milliseconds.
    void Update(double time);
    void Dispose();
    /// "01:30:00" for 90 minutes, "05:00" for 5: the duration as hours, minutes and seconds, the hours left out
    /// when 0.
    static std::string DurationText(double minutes);

private:
    void onPreview(const Ref<BaseButton>& button);

    Ref<DisplayObject> mDescriptionContainer;
    Ref<TextField> mDescription;
    Ref<LazyDynamicImage> mPreview;
    Ref<BaseButton> mPreviewButton;
    Ref<DisplayObject> mPlayIcon;
    Ref<DisplayObject> mDurationContainer;
    Ref<TextField> mDuration;
    Ref<BaseCatalogItemValueObject> mItem;
};

/// A social item: its big picture, description and duration, and the video that shows what it does.
class BrowserBuyZozozaVadmConfirmationDisplayer final : public BrowserBuyConfirmationDisplayer {
public:
    BrowserBuyZozozaVadmConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                              Ref<BaseCatalogItemValueObject> item);
    void Update(double time, double deltaTime) override;
    void Dispose() override;

protected:
    void OnItemDisplayerReady() override;

private:
    const Ref<ZozozaVadmParts> mParts = New<ZozozaVadmParts>();
};

/// A prize of the wheel of fortune, paid in the tickets of its season: the action claims it itself.
class BrowserBuyWheelPrizeConfirmationDisplayer final : public BrowserBuyDefaultConfirmationDisplayer {
public:
    static constexpr int32_t CLAIMED = 0;

    BrowserBuyWheelPrizeConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                              Ref<BaseCatalogItemValueObject> prize);
    void OnActionButton(const Ref<BaseButton>& button = nullptr) override;
    void Update(double time, double deltaTime) override;
    void Dispose() override;

protected:
    void OnItemDisplayerReady() override;

private:
    void onClaimed(const Value& code);

    const Ref<ZozozaVadmParts> mParts = New<ZozozaVadmParts>();
};

/// A mining upgrade paid in a crafting material shows that material as its price's currency.
class BrowserBuyUpgradesConfirmationDisplayer final : public BrowserBuyDefaultConfirmationDisplayer {
public:
    using BrowserBuyDefaultConfirmationDisplayer::BrowserBuyDefaultConfirmationDisplayer;

protected:
    void OnItemDisplayerReady() override;
};

/// A world's music, which the player may listen to before buying it.
class BrowserBuyWorldMusicConfirmationDisplayer final : public BrowserBuyConfirmationDisplayer {
public:
    static constexpr const char* CONTAINER = "music_container";
    static constexpr const char* LISTEN_BUTTON = "music_listen_button";

    BrowserBuyWorldMusicConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                              Ref<BaseCatalogItemValueObject> item);
    void Dispose() override;
    bool listening() const { return mListening; }

protected:
    void OnItemDisplayerReady() override;

private:
    void onListen(const Ref<BaseButton>& button);
    void showListening();

    Ref<SoundPlayer> mPlayer;
    Ref<BaseButton> mListenButton;
    bool mListening = false;
};

/// A crafting recipe with what each of its ingredients asks and what the player holds of it.
class BrowserBuyCraftingConfirmationDisplayer final : public BrowserBuyConfirmationDisplayer {
public:
    static constexpr const char* CONTAINER = "crafting_container";
    static constexpr const char* INGREDIENTS_TEXT = "crafting_ingredients_text";

    BrowserBuyCraftingConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup, Ref<BaseCatalogItemValueObject> item);
    /// One line an ingredient: its name, then held / needed.
    static std::string IngredientLines(CraftingRecipeCatalogItemValueObject& recipe);

protected:
    void OnItemDisplayerReady() override;
};

/// A pet's hat or glasses, with the place on the pet where it is worn.
class BrowserBuyPetAccessoryConfirmationDisplayer final : public BrowserBuyConfirmationDisplayer {
public:
    static constexpr const char* CONTAINER = "pet_accessory_container";
    static constexpr const char* ATTACH_TEXT = "pet_accessory_attach_text";

    BrowserBuyPetAccessoryConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                Ref<BaseCatalogItemValueObject> item);
    /// The text key of an attach point; none for an unknown one.
    static std::optional<std::string> AttachPointKey(const std::optional<std::string>& attachPoint);

protected:
    void OnItemDisplayerReady() override;
};

/// A chassis or a weapon with its skins: a tap on a skin makes it the item that the action buys or uses.
class BrowserBuySkinsConfirmationDisplayer final : public BrowserBuyConfirmationDisplayer {
public:
    BrowserBuySkinsConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup, Ref<BaseCatalogItemValueObject> item);
    void Dispose() override;

protected:
    void OnItemDisplayerReady() override;

private:
    void onSkin(const Ref<ItemRenderer>& renderer);
    void select(const Ref<BaseCatalogItemValueObject>& skin);

    Ref<BaseCatalogItemValueObject> mPart;
    Ref<ItemList> mSkins;
};

/// A bundle with its entries: a tap on an entry previews it; the action buys the bundle, or uses the first entry's
/// item of an owned bundle.
class BrowserBuyBundleConfirmationDisplayer final : public BrowserBuyConfirmationDisplayer {
public:
    BrowserBuyBundleConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup, Ref<BaseCatalogItemValueObject> bundle);
    void Dispose() override;

protected:
    void OnItemDisplayerReady() override;

private:
    void onEntry(const Ref<ItemRenderer>& renderer);

    Ref<BundleCatalogItemValueObject> mBundle;
    Ref<BaseCatalogItemValueObject> mPreviewed;
    Ref<ItemList> mEntries;
};

}  // namespace tl
