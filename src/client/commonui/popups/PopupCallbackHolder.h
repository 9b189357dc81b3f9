#pragma once

#include <utility>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

/// Carries a popup's callback inside its untyped parameter object, under "callback".
template <class Signature>
class PopupCallbackHolder final : public virtual Object {
public:
    explicit PopupCallbackHolder(Callback<Signature> callback) : pCallback(std::move(callback)) {}

    /// A parameter value for the callback; null for none.
    static Value Wrap(const Callback<Signature>& callback) {
        return callback ? Value(New<PopupCallbackHolder>(callback)) : Value();
    }
    /// The callback that a parameter value carries, or none.
    static Callback<Signature> Unwrap(const Value& value) {
        Ref<PopupCallbackHolder> holder = value.asObjectOf<PopupCallbackHolder>();
        return holder ? holder->pCallback : Callback<Signature>();
    }

    Callback<Signature> pCallback;
};

}  // namespace tl
