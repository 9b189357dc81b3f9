#pragma once

#include "base/ClassOf.h"
#include "base/GenericPool.h"
#include "client/game/components/objects/IUpdateable.h"

namespace tl {

class Sprite;

/// The virtualised list of layouts: it shows a window of cells over its records and recycles them as it scrolls.
class ItemList : public IDisposable, public IUpdateable {
public:
    ItemList(const Ref<Sprite>& container, const ClassOf<Object>& rendererClass, double padding, double topPadding,
             double leftPadding, double width, double height, bool horizontal, bool fillPage, bool snapToPage,
             bool circularPaging, bool desktopScroll);

    /// The container that the list draws its cells into; the layout reader attaches it.
    const Ref<Sprite> pContainer;

    void Update(double time, double deltaTime) override;
    void Dispose() override;
};

}  // namespace tl
