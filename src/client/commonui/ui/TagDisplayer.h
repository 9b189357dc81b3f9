#pragma once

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
    void Dispose();

private:
    Ref<DisplayObject> mContainer;
    Ref<DisplayObject> mBackground;
    Ref<TextField> mText;
};

}  // namespace tl
