#pragma once

#include <cstdint>

namespace tl {

/// The four movement keys of one keyboard layout, as the runtime's key codes.
class InputKeySet final {
public:
    static constexpr int32_t QWERTY_KEY_SET_ID = 0;
    static constexpr int32_t AZERTY_KEY_SET_ID = 1;
    static const InputKeySet QWERTY_SET;
    static const InputKeySet AZERTY_SET;
    /// The set in use; QWERTY until `Initialize` runs.
    static inline const InputKeySet* CURRENT_SET = &QWERTY_SET;

    constexpr InputKeySet(uint32_t left, uint32_t right, uint32_t down, uint32_t up)
        : pLeft(left), pRight(right), pDown(down), pUp(up) {}

    /// QWERTY for 0, AZERTY for any other value: the player's stored keyboard setting.
    static void Initialize(int32_t keySet);

    uint32_t pLeft;
    uint32_t pRight;
    uint32_t pDown;
    uint32_t pUp;
};

}  // namespace tl
