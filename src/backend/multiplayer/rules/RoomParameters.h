#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tl::backend {

class CatalogPrices;

/// The game parameters of the content folder as numbers, for the rooms' rules: every number that a rule uses
/// comes from here, so that a test serves a pack of its own with short rounds.
class RoomParameters final {
public:
    explicit RoomParameters(const CatalogPrices& catalogues) : mCatalogues(catalogues) {}

    /// A parameter as a number; `fallback` when it is missing or not a number.
    double Number(std::string_view name, double fallback) const;
    int32_t Int(std::string_view name, int32_t fallback) const;
    /// A parameter of whole milliseconds.
    int64_t Ms(std::string_view name, int64_t fallback) const;
    /// A parameter of numbers separated by ";"; parts that are not numbers are left out.
    std::vector<int32_t> IntList(std::string_view name) const;

private:
    const CatalogPrices& mCatalogues;
};

}  // namespace tl::backend
