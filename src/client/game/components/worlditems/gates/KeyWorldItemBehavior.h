#pragma once

#include <cstdint>

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class FakeGateKeyCatalogItemValueObject;
class GameAction;
class KeyGateWorldItemBehavior;
class Value;

/// A key that floats in a world until the room says that the own player picked it up; it then unlocks the first
/// key gate of its "keyid" for this player, and comes back on the own robot's death and at a round's end.
class KeyWorldItemBehavior final : public WorldItemBehavior {
public:
    static constexpr int32_t ACTION_PICKUP = 0;
    static constexpr const char* KEY_NODE = "key";

    KeyWorldItemBehavior();

    void ApplyAction(ByteArray& bytes) override;
    /// Puts the key back and locks its gate.
    void Reset() override;

    bool pickedUp() const { return mPickedUp; }
    /// The gate key of the key's id, the item that a pick-up adds to the inventory.
    const Ref<FakeGateKeyCatalogItemValueObject>& key() const { return mKey; }
    Ref<KeyGateWorldItemBehavior> gate() const { return mGate.lock(); }

    int32_t pKeyId = 0;

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void PickUp();
    /// Tells the player on the centre banner and lists the key on the play HUD's inventory, where the scene has both.
    void AnnouncePickUp();
    void ShowKey(bool visible);
    void OnGameAction(const Ref<GameAction>& action, const Value& params);
    /// A parkour checkpoint: 0 reached (the key's state is saved), 1 used (restored), 2 cleared (reset).
    void OnCheckpoint(int32_t state);

    Ref<FakeGateKeyCatalogItemValueObject> mKey;
    Ref<Pivot3D> mKeyNode;
    Weak<KeyGateWorldItemBehavior> mGate;
    bool mPickedUp = false;
    bool mSavedPickedUp = false;
    bool mInEditor = false;
};

}  // namespace tl
