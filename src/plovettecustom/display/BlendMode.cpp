/*
 * Keeps the source and destination blend factors of each mode name in two tables, one per colour
 * format, and hands them out by name. The tables are filled with the built-in modes on first use,
 * so a lookup or a registration may come at any time, even during static initialization. Both work
 * on the same tables, so the next lookup finds a newly registered pair.
 */
#include "plovettecustom/display/BlendMode.h"

#include <map>

#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl {
namespace {

using BlendFactorTable = std::map<std::string, BlendMode::Factors, std::less<>>;

/// Table 0 holds straight colours, table 1 premultiplied ones.
struct BlendModeTables {
    BlendFactorTable tables[2];

    BlendModeTables() {
        using F = BlendFactor;
        tables[0] = {
            {"none", {F::One, F::Zero}},
            {"normal", {F::SourceAlpha, F::OneMinusSourceAlpha}},
            {"add", {F::SourceAlpha, F::DestinationAlpha}},
            {"multiply", {F::DestinationColor, F::OneMinusSourceAlpha}},
            {"screen", {F::SourceAlpha, F::One}},
            {"erase", {F::Zero, F::OneMinusSourceAlpha}},
            {"below", {F::OneMinusDestinationAlpha, F::DestinationAlpha}},
            {"mask", {F::Zero, F::SourceAlpha}},
            {"overlay", {F::DestinationColor, F::DestinationAlpha}},
        };
        tables[1] = {
            {"none", {F::One, F::Zero}},
            {"normal", {F::One, F::OneMinusSourceAlpha}},
            {"add", {F::One, F::One}},
            {"multiply", {F::DestinationColor, F::OneMinusSourceAlpha}},
            {"screen", {F::One, F::OneMinusSourceColor}},
            {"erase", {F::Zero, F::OneMinusSourceAlpha}},
            {"below", {F::OneMinusDestinationAlpha, F::DestinationAlpha}},
            {"mask", {F::Zero, F::SourceAlpha}},
            {"overlay", {F::DestinationColor, F::DestinationAlpha}},
        };
    }
};

BlendModeTables& TheBlendModeTables() {
    static BlendModeTables tables;
    return tables;
}

}  // namespace

BlendMode::BlendMode() {
    throw AbstractClassError();
}

// "auto" has no entry in either table, so a caller must settle on a real mode first. The reference
// stays valid because map entries do not move, but registering the same name again changes the
// pair behind it.
const BlendMode::Factors& BlendMode::getBlendFactors(std::string_view mode, bool premultipliedAlpha) {
    const BlendFactorTable& table = TheBlendModeTables().tables[premultipliedAlpha ? 1 : 0];
    auto found = table.find(mode);
    if (found == table.end()) {
        throw ArgumentError("Invalid blend mode");
    }
    return found->second;
}

void BlendMode::registerMode(const std::string& name, BlendFactor sourceFactor, BlendFactor destFactor,
                             bool premultipliedAlpha) {
    BlendModeTables& tables = TheBlendModeTables();
    tables.tables[premultipliedAlpha ? 1 : 0][name] = {sourceFactor, destFactor};
    // A new name registered for premultiplied colours also lands in the straight table, while
    // re-registering "normal" that way leaves the straight pair as it was.
    tables.tables[premultipliedAlpha ? 0 : 1].try_emplace(name, Factors{sourceFactor, destFactor});
}

}  // namespace tl
