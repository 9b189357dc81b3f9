#pragma once

#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

/// A nested layout inside another: its layout id is set from outside and `Create` starts loading it. The outer
/// reader's lookups search its components.
class DynamicView : public DynamicSprite {
public:
    std::optional<std::string> resourceId() const override { return mResourceId; }
    void setResourceId(const std::optional<std::string>& id) override { mResourceId = id; }
    /// Starts loading the layout; it generates at once when the document is already loaded.
    void Create();

protected:
    bool autoInit() const override { return false; }

private:
    std::optional<std::string> mResourceId;
};

}  // namespace tl
