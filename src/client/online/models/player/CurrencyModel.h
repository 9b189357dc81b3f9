#pragma once

#include <cstdint>
#include <string_view>

#include "base/CustomSignal.h"

namespace tl {

class KeyValueCollection;

/// The player's two balances, "soft" and "hard". "gud" sets them silently; afterwards only the server's user
/// values push changes them, announcing (old, new).
class CurrencyModel final : public virtual Object {
public:
    static constexpr std::string_view SOFT = "soft";
    static constexpr std::string_view HARD = "hard";

    CurrencyModel();

    /// Balances by currency key, without zero entries.
    Ref<KeyValueCollection> Values;
    Ref<CustomSignal<int32_t, int32_t>> SoftCurrencyChanged;
    Ref<CustomSignal<int32_t, int32_t>> HardCurrencyChanged;

    /// The balance of a currency key; 0 when absent.
    int32_t GetValue(std::string_view key) const;
    void OnSoftCurrencyChanged(int32_t newValue);
    void OnHardCurrencyChanged(int32_t newValue);
    /// Empties the balances; the signals keep their listeners.
    void Clean();

private:
    void change(std::string_view key, int32_t newValue, CustomSignal<int32_t, int32_t>& signal);
};

}  // namespace tl
