#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class DisplayObject;
class PlovetteJSONSprite;
class TextField;

/// The one badge that an item's tags call for, on a layout's "tag_container" with its "tag_background" and
/// "tag_text" (each name after an optional prefix): coming soon, else limited, else event, else sale, else new.
/// For a robot's part it can tell the same of the part's skins, so that a new skin shows on its part's tile.
class TagDisplayer final : public virtual Object {
public:
    /// One badge: the tag, its text key and the badge's colour.
    struct Badge {
        std::string_view tag;
        const char* textKey;
        uint32_t color;
    };

    explicit TagDisplayer(const Ref<PlovetteJSONSprite>& host, std::string_view prefix = {});

    /// The badge of the item's strongest tag, or null for an item with none of them.
    static const Badge* BadgeOf(const BaseCatalogItemValueObject& item);
    /// Shows the badge of the item, or hides the container for none.
    void ShowItem(const Ref<BaseCatalogItemValueObject>& item);
    /// Shows the strongest badge among the skins for sale of a robot's part; none for any other item.
    void ShowSkins(const Ref<BaseCatalogItemValueObject>& item);
    /// A locked tile offers nothing new: the badge hides until `Unlock`.
    void Lock();
    void Unlock();
    bool shown() const;
    void Dispose();

private:
    void show(const Badge* badge);
    void applyVisibility();

    const Badge* mBadge = nullptr;
    bool mLocked = false;
    Ref<DisplayObject> mContainer;
    Ref<DisplayObject> mBackground;
    Ref<TextField> mText;
};

}  // namespace tl
