/*
 * Holds the balances by key and sends both kinds of update through one shared step, which stores,
 * logs and announces a real change.
 */
#include "client/online/models/player/CurrencyModel.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {

CurrencyModel::CurrencyModel()
    : Values(New<KeyValueCollection>()), SoftCurrencyChanged(New<CustomSignal<int32_t, int32_t>>()),
      HardCurrencyChanged(New<CustomSignal<int32_t, int32_t>>()) {}

int32_t CurrencyModel::GetValue(std::string_view key) const {
    return ToInt32(Values->GetValue(key));
}

void CurrencyModel::OnSoftCurrencyChanged(int32_t newValue) {
    change(SOFT, newValue, *SoftCurrencyChanged);
}

void CurrencyModel::OnHardCurrencyChanged(int32_t newValue) {
    change(HARD, newValue, *HardCurrencyChanged);
}

// An unchanged balance is dropped without a signal. The new value is stored before the dispatch,
// so a listener that reads the balance already sees it: going from 100 to 80 sends (100, 80) while
// GetValue gives 80.
void CurrencyModel::change(std::string_view key, int32_t newValue, CustomSignal<int32_t, int32_t>& signal) {
    const int32_t old = GetValue(key);
    if (old == newValue) {
        return;
    }
    Values->SetKeyValue(key, newValue);
    LogInfo("player: the {} balance goes from {} to {}", key, old, newValue);
    signal.dispatch(old, newValue);
}

void CurrencyModel::Clean() {
    Values->Clean();
}

}  // namespace tl
