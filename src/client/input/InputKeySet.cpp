#include "client/input/InputKeySet.h"

namespace tl {

const InputKeySet InputKeySet::QWERTY_SET(65, 68, 83, 87);  // A, D, S, W
const InputKeySet InputKeySet::AZERTY_SET(81, 68, 83, 90);  // Q, D, S, Z

void InputKeySet::Initialize(int32_t keySet) {
    CURRENT_SET = keySet == QWERTY_KEY_SET_ID ? &QWERTY_SET : &AZERTY_SET;
}

}  // namespace tl
