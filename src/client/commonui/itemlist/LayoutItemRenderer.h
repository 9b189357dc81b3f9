#pragma once

#include <optional>
#include <string>

#include "base/ClassOf.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"

namespace tl {

/// A cell drawn from a layout of its own, named by the cell's `LAYOUT`, which the layouts of lists make where they
/// name the cell's `ALIAS`: what every such cell would otherwise declare and register again.
template <class Cell>
class LayoutItemRenderer : public ItemRenderer {
public:
    std::optional<std::string> resourceId() const override { return std::string(Cell::LAYOUT); }

    /// Lets every layout make this cell where it names the cell's alias.
    static void Register() { PlovetteJSONSprite::RegisterAliasClass(Cell::ALIAS, ClassOf<Object>::Of<Cell>()); }
};

}  // namespace tl
