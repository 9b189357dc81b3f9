#include "platform/stage/ContextMenu.h"

#include <utility>

namespace tl {
namespace {

// The installed desktop edition has no runtime right-click menu and no hosting page: it registers no menu, and with
// no page there is nobody to ask it for a ping.
class DesktopContextMenuHost final : public IContextMenuHost {
public:
    bool supportsCustomMenus() const override { return false; }
    void attachToRoot(const Ref<ContextMenu>&) override {}
};

Ref<IContextMenuHost>& CurrentHost() {
    static auto* host = new Ref<IContextMenuHost>(New<DesktopContextMenuHost>());
    return *host;
}

}  // namespace

ContextMenuItem::ContextMenuItem(std::string caption, bool separatorBefore, bool enabled)
    : caption(std::move(caption)), separatorBefore(separatorBefore), enabled(enabled) {}

const Ref<IContextMenuHost>& IContextMenuHost::Current() {
    return CurrentHost();
}

void IContextMenuHost::SetCurrent(const Ref<IContextMenuHost>& host) {
    CurrentHost() = host ? host : Ref<IContextMenuHost>(New<DesktopContextMenuHost>());
}

}  // namespace tl
