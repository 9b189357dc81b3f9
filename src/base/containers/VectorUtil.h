#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Value.h"

namespace tl {

/// The list operations that every list-keeping class uses, on any `std::vector`.
class VectorUtil final {
public:
    /// Inserts at `position`: at or beyond the length it appends, at or below 0 it goes in front, otherwise
    /// before the entry at that position.
    template <class T>
    static void addToVector(std::vector<T>& list, T item, int32_t position = 0) {
        const auto at = static_cast<size_t>(std::clamp<int64_t>(position, 0, static_cast<int64_t>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    }

    /// Removes the entry at `index`; the later ones close up in order. An index outside the list does nothing.
    template <class T>
    static void removeFromVectorByIndex(std::vector<T>& list, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) {
            return;
        }
        list.erase(list.begin() + index);
    }

    /// Removes the first entry equal to `item` (the same object for references); nothing when absent.
    template <class T, class U>
    static void removeFromVector(std::vector<T>& list, const U& item) {
        auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) {
            list.erase(found);
        }
    }

    template <class T>
    static void customPush(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
    }

    /// Removes and returns the last entry; nothing for an empty list.
    template <class T>
    static std::optional<T> customPop(std::vector<T>& list) {
        if (list.empty()) {
            return std::nullopt;
        }
        std::optional<T> last(std::move(list.back()));
        list.pop_back();
        return last;
    }

    /// Removes `deleteCount` entries (all when not given) from `start` (negative: from the end) and inserts `item`
    /// there when one is given. An item that is null, 0, false, NaN or the empty text counts as not given.
    /// The entries after the removed range move once, straight to their places.
    template <class T>
    static void customSplice(std::vector<T>& list, int32_t start, std::optional<int32_t> deleteCount = std::nullopt,
                             std::optional<T> item = std::nullopt) {
        const auto length = static_cast<int64_t>(list.size());
        int64_t from = start < 0 ? start + length : start;
        from = std::clamp<int64_t>(from, 0, length);
        int64_t count = deleteCount ? std::max<int64_t>(*deleteCount, 0) : length;
        count = std::min(count, length - from);
        const bool inserting = item.has_value() && !IsNoItem(*item);
        const auto first = list.begin() + static_cast<std::ptrdiff_t>(from);
        if (inserting && count > 0) {
            // The item takes the first removed slot, so the rest move only once.
            *first = std::move(*item);
            list.erase(first + 1, first + static_cast<std::ptrdiff_t>(count));
        } else if (inserting) {
            list.insert(first, std::move(*item));
        } else {
            list.erase(first, first + static_cast<std::ptrdiff_t>(count));
        }
    }

    /// A list gives its entries as 32-bit integers; a text is split (see `SplitListText`) and each piece read as
    /// a number, truncated; a piece that is no number gives 0. Anything else, null included, gives nothing.
    static std::optional<std::vector<int32_t>> convertObjectToIntVector(const Value& value);
    /// As `convertObjectToIntVector`, to texts.
    static std::optional<std::vector<std::string>> convertObjectToStringVector(const Value& value);

    /// Splits on ";" when the text holds one, otherwise on ","; the empty text gives one empty piece.
    static std::vector<std::string> SplitListText(const std::string& text);

private:
    template <class T>
    static bool IsNoItem(const T& item) {
        if constexpr (std::is_same_v<T, bool>) {
            return !item;
        } else if constexpr (std::is_floating_point_v<T>) {
            return item == 0 || std::isnan(item);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return item == 0;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return item.empty();
        } else if constexpr (std::is_same_v<T, Value>) {
            return IsNoValue(item);
        } else if constexpr (std::is_constructible_v<bool, const T&>) {
            return !static_cast<bool>(item);
        } else {
            return false;
        }
    }
    static bool IsNoValue(const Value& item);
};

}  // namespace tl
