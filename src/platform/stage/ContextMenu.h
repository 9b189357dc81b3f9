#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

/// One entry of a custom right-click menu. The runtime reads the caption each time it opens the menu, so a caption
/// changed later shows from the next opening on.
class ContextMenuItem final : public virtual Object {
public:
    ContextMenuItem(std::string caption, bool separatorBefore, bool enabled);

    std::string caption;
    /// Whether a separator line stands above the entry.
    bool separatorBefore = false;
    /// A disabled entry is shown greyed and cannot be chosen.
    bool enabled = true;
    /// Called when the player chooses the entry; empty for an entry without an action.
    Callback<void()> onSelect;
};

/// A custom right-click menu: its own entries, in order, with the runtime's built-in entries hidden.
class ContextMenu final : public virtual Object {
public:
    std::vector<Ref<ContextMenuItem>> customItems;
};

/// The runtime's right-click menu of the stage's root object, which a program may replace with one of its own.
class IContextMenuHost : public virtual Object {
public:
    /// Whether the runtime lets the program replace its right-click menu.
    virtual bool supportsCustomMenus() const = 0;
    /// Shows `menu` from now on when the player right-clicks the program.
    virtual void attachToRoot(const Ref<ContextMenu>& menu) = 0;

    /// The runtime's menu host; a test stands in its own to exercise the browser edition's menus.
    static const Ref<IContextMenuHost>& Current();
    static void SetCurrent(const Ref<IContextMenuHost>& host);
};

}  // namespace tl
