#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/QueuedRequestExchange.h"

namespace tl {

class BaseCatalogItemValueObject;
class CraftingRecipeCatalogItemValueObject;
class WireObject;

/// The request "cit": crafts a recipe, sent with (recipe, temporary). The reply's rewards replace the
/// ingredients in the inventory, in the session part when temporary; the recipe's action is announced, the
/// claim sound plays, the scene is offered the main reward, and the callback is called without argument. Each
/// send keeps its own recipe until its reply; a failure reaches the error callback and touches nothing.
class CraftItemExchange : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CRAFT_ITEM; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "CraftItemExchange"; }

    /// Applies a reply to the inventory for a recipe; the main reward, or null.
    static Ref<BaseCatalogItemValueObject> ApplyCraft(const Ref<CraftingRecipeCatalogItemValueObject>& recipe,
                                                      const WireObject& reply, bool temporary);

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The room's form of "cit": the same request, sent to the joined room, whose rewards count for the session.
class CraftTemporaryItemExchange final : public CraftItemExchange {
public:
    bool sendToRoom() const override { return true; }
    std::string ToString() const override { return "CraftTemporaryItemExchange"; }
};

}  // namespace tl
