#include "client/commonui/itemlist/ItemList.h"

#include "base/NotBuiltYet.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

ItemList::ItemList(const Ref<Sprite>& container, const ClassOf<Object>& /*rendererClass*/, double /*padding*/,
                   double /*topPadding*/, double /*leftPadding*/, double /*width*/, double /*height*/,
                   bool /*horizontal*/, bool /*fillPage*/, bool /*snapToPage*/, bool /*circularPaging*/,
                   bool /*desktopScroll*/)
    : pContainer(container) {
    NotBuiltYet("item list");
}

void ItemList::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("item list");
}

void ItemList::Dispose() {
    NotBuiltYet("item list");
}

}  // namespace tl
