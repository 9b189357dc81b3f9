#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class Value;

/// A catalogue: items by text id.
class ICatalog : public virtual Object {
public:
    /// The item with that text id, or null.
    virtual Ref<BaseCatalogItemValueObject> GetBaseValueObject(std::string_view id) const = 0;
};

/// A catalogue that arrives from the server in the catalogue bundle, with its load state.
class ILoadeableCatalog : public virtual ICatalog {
public:
    /// Whether the catalogue holds valid data now; this is where a load expires.
    virtual bool isLoaded() = 0;
    /// The catalogue's name in the catalogue bundle.
    virtual std::string_view catalogFileName() const = 0;
    /// First load from the catalogue's data object; ignored while loaded.
    virtual void LoadFromObject(const Value& object, std::optional<std::string> timeString) = 0;
    /// Feeds the existing items again from a changed data object.
    virtual void ReloadFromObject(const Value& object, std::optional<std::string> timeString) = 0;
    /// Makes the catalogue due again; its items stay until new data arrives.
    virtual void MarkToRefresh() = 0;
    /// Makes the catalogue loaded now without touching its items.
    virtual void MarkAsLoaded() = 0;
    /// Whether the data last loaded carried exactly this update-time text.
    virtual bool IsUpdated(const std::optional<std::string>& timeString) const = 0;
};

/// An entry that stands for taking a worn thing off: offered in owned lists beside the owned items.
class ICustomRemoveCatalogValueObject : public virtual Object {
public:
    virtual std::string getRemoveButtonText() const = 0;
};

}  // namespace tl
