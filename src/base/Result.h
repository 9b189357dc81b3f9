#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/Errors.h"

namespace tl {

/// The outcome of a decoder or parser: a value, or the reason why there is none. Control flow in the game does not
/// rely on exceptions, so every codec's public entry returns one of these.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : mValue(std::move(value)) {}

    static Result Fail(std::string error) {
        Result result;
        result.mError = std::move(error);
        return result;
    }

    bool ok() const noexcept { return mValue.has_value(); }
    explicit operator bool() const noexcept { return ok(); }

    /// The value; asking a failed result for it is a programming fault.
    const T& value() const& {
        check();
        return *mValue;
    }
    T& value() & {
        check();
        return *mValue;
    }
    T&& value() && {
        check();
        return std::move(*mValue);
    }
    T valueOr(T otherwise) const& { return mValue ? *mValue : std::move(otherwise); }

    /// Why it failed; empty for a success.
    const std::string& error() const noexcept { return mError; }

private:
    Result() = default;
    void check() const {
        if (!mValue) {
            throw ProgramError("value of a failed result: " + mError);
        }
    }

    std::optional<T> mValue;
    std::string mError;
};

}  // namespace tl
