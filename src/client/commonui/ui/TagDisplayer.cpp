/*
 * Picks the strongest badge among an item's tags, or among the tags of a part's skins for sale,
 * and puts its colour and text on parts looked up once in the host layout. ShowItem and ShowSkins
 * both end in show, which stores the badge, while Lock and Unlock change a separate flag. The
 * container is visible only with a badge and no lock, so locking and showing may come in either
 * order.
 */
#include "client/commonui/ui/TagDisplayer.h"

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/content/BaseSkinsCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Strongest first: a tile shows only the first badge whose tag it carries, so an earlier badge is a stronger one.
const TagDisplayer::Badge BADGES[] = {
    {BaseCatalogItemValueObject::TAG_COMING_SOON, "KT_TAG_COMING_SOON", 0x8A6BE8},
    {BaseCatalogItemValueObject::TAG_LIMITED, "KT_TAG_LIMITED", 0xF2A51A},
    {BaseCatalogItemValueObject::TAG_EVENT, "KT_TAG_EVENT", 0x2EB8A6},
    {BaseCatalogItemValueObject::TAG_SALE, "KT_TAG_SALE", 0xE8463C},
    {BaseCatalogItemValueObject::TAG_NEW, "KT_TAG_NEW", 0x49B83A},
};

}  // namespace

TagDisplayer::TagDisplayer(const Ref<PlovetteJSONSprite>& host, std::string_view prefix) {
    // A missing host leaves the container, background and text null, and the other methods check
    // each before using it. A prefix of "left_" looks up "left_tag_container" and so on.
    if (!host) {
        return;
    }
    const std::string start(prefix);
    mContainer = host->GetComponentByName<DisplayObject>(start + "tag_container");
    mBackground = host->GetComponentByName<DisplayObject>(start + "tag_background");
    mText = host->GetComponentByName<TextField>(start + "tag_text");
    if (mContainer) {
        mContainer->setVisible(false);
    }
}

// The result points into the static table, so it stays valid and its address also gives its rank.
const TagDisplayer::Badge* TagDisplayer::BadgeOf(const BaseCatalogItemValueObject& item) {
    for (const Badge& badge : BADGES) {
        if (item.HasTag(badge.tag)) {
            return &badge;
        }
    }
    return nullptr;
}

void TagDisplayer::ShowItem(const Ref<BaseCatalogItemValueObject>& item) {
    show(item ? BadgeOf(*item) : nullptr);
}

void TagDisplayer::ShowSkins(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<ISkinneableCatalogItemValueObject> part = As<ISkinneableCatalogItemValueObject>(item);
    BaseSkinsCatalogItemCollection* skins = part ? part->skinsCatalog() : nullptr;
    const Badge* strongest = nullptr;
    if (skins) {
        BaseCatalogItemCollection::ItemList forSale;
        for (const Ref<BaseCatalogItemValueObject>& skin : skins->GetPurchasableItems(item->UniqueId, forSale)) {
            const Badge* badge = BadgeOf(*skin);
            // Both pointers lie in the same table, so the lower address is the stronger badge:
            // with one skin on sale (fourth entry) and another limited (second entry), limited
            // wins.
            if (badge && (!strongest || badge < strongest)) {
                strongest = badge;
            }
        }
    }
    show(strongest);
}

void TagDisplayer::show(const Badge* badge) {
    mBadge = badge;
    applyVisibility();
    // With no badge the earlier colour and text stay on the hidden container.
    if (!badge) {
        return;
    }
    if (mBackground) {
        mBackground->setColor(badge->color);
    }
    if (mText) {
        mText->setText(localize(badge->textKey));
    }
}

void TagDisplayer::Lock() {
    mLocked = true;
    applyVisibility();
}

void TagDisplayer::Unlock() {
    mLocked = false;
    applyVisibility();
}

bool TagDisplayer::shown() const {
    return mBadge && !mLocked;
}

void TagDisplayer::applyVisibility() {
    if (mContainer) {
        mContainer->setVisible(shown());
    }
}

void TagDisplayer::Dispose() {
    mBadge = nullptr;
    mContainer = nullptr;
    mBackground = nullptr;
    mText = nullptr;
}

}  // namespace tl
