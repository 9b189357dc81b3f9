#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class BrowserConfiguration;
class CategoryCatalogItemValueObject;

/// What one choice overlay offers and what each of its tiles does. A configuration is made by whoever opens the
/// menu and may be shown many times (it is reopened as the parent of the browsers and overlays it opens), so the
/// overlay reads every operation afresh at each entry. By default the tiles are the item categories of
/// `categoryOwnerId`, so the catalogue decides which tiles a menu has and in which order.
class ChoiceOverlayConfiguration : public virtual Object {
public:
    using CategoryList = std::vector<Ref<CategoryCatalogItemValueObject>>;

    ChoiceOverlayConfiguration(Ref<BrowserConfiguration> browserParent, Ref<ChoiceOverlayConfiguration> overlayParent,
                               int32_t layer, Ref<Object> extraData = nullptr);

    /// The browser to reopen when the overlay closes without a choice; it wins over the overlay parent.
    const Ref<BrowserConfiguration> pBrowserParent;
    /// The overlay to reopen when the overlay closes without a choice and there is no browser parent.
    const Ref<ChoiceOverlayConfiguration> pChoiceOverlayParent;
    /// The popup layer: 0 for every menu but the world editor's size and option overlays.
    const int32_t pLayer;
    /// The opener's payload; a `ZozozaVadmsData` marks an overlay opened to choose content for a social item.
    const Ref<Object> pExtraData;

    /// The owner of the item categories that are the tiles; it also names the popup. None in the base.
    virtual std::optional<std::string> categoryOwnerId() const { return std::nullopt; }
    /// A tap on the dimming blocker closes the overlay without a choice.
    virtual bool closeAtOutsideClick() const { return true; }
    virtual bool showBackButton() const { return false; }
    virtual bool showQuestShortcut() const { return false; }
    virtual bool showPrivateMode() const { return false; }
    /// The quest paths of the shortcut's character; empty for none.
    virtual std::vector<int32_t> questsPaths() const { return {}; }
    virtual std::string questAvatarHead() const { return {}; }
    virtual std::string questTitle() const { return {}; }
    virtual std::vector<std::string> questMessages() const { return {}; }
    virtual std::string questAvatar() const { return {}; }
    /// The title, already localised.
    virtual std::string title() const { return {}; }
    /// The first look at a tapped tile: false ends the tap (the configuration may show its own message).
    virtual bool ValidateChoice(const std::string& choice);
    /// The candidate tiles in order: the catalogue's own list of the owner, which must not be changed.
    virtual CategoryList choices();
    /// Marked tiles; they hold the very category objects that `choices` gave.
    virtual CategoryList disabledChoices() { return {}; }
    virtual CategoryList checkMarkChoices() { return {}; }
    virtual CategoryList highlightedChoices() { return {}; }
    virtual CategoryList unlockChoices() { return {}; }
    /// True when the configuration has started fetching what its tiles need and calls `ready` once it has.
    virtual bool ServiceCall(const Callback<void()>& ready);
    virtual void OnBackButton() {}
    /// Carries out the chosen tile's action, after the overlay has left.
    virtual void ExecuteChoice(const std::string& choice);
    /// The overlay closed without a choice.
    virtual void DismissChoice() {}
    virtual int32_t GetLayer() const { return pLayer; }

    /// Whether the overlay was opened to choose content for a social item.
    bool HasZozozaVadmData() const;

protected:
    /// Removes from the list the first entry of the id, in place.
    static void FilterChoice(CategoryList& choices, std::string_view id);
    /// The first entry of the id, or null.
    static Ref<CategoryCatalogItemValueObject> GetChoice(const CategoryList& choices, std::string_view id);
    /// The owner's categories as a list of one's own, for a configuration that drops tiles.
    CategoryList ownerChoicesCopy() const;
};

/// A menu of one of the quest givers: the corner shortcut shows the character and opens its quests.
class ChoiceOverlayQuestGiverConfiguration : public ChoiceOverlayConfiguration {
public:
    /// The character's pictures and the quests popup's title.
    struct QuestGiver {
        const char* avatar;
        const char* avatarHead;
        const char* title;
    };

    ChoiceOverlayQuestGiverConfiguration(QuestGiver questGiver, Ref<BrowserConfiguration> browserParent,
                                         Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer)
        : ChoiceOverlayConfiguration(std::move(browserParent), std::move(overlayParent), layer),
          pQuestGiver(questGiver) {}

    bool showQuestShortcut() const final { return true; }
    std::string questAvatar() const final { return pQuestGiver.avatar; }
    std::string questAvatarHead() const final { return pQuestGiver.avatarHead; }
    std::string questTitle() const final { return pQuestGiver.title; }

private:
    const QuestGiver pQuestGiver;
};

}  // namespace tl
