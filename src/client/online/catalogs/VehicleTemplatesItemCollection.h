#pragma once

#include <string>
#include <vector>

#include "base/Bytes.h"
#include "client/online/catalogs/BaseLoadeableCatalogItemCollection.h"

namespace tl {

class UserVehicleValueObject;

/// The robots from which a player starts a new robot. Their weapon data and colours are decoded on the first
/// read after each load.
class VehicleTemplatesItemCollection final : public BaseLoadeableCatalogItemCollection {
public:
    using TemplateList = std::vector<Ref<UserVehicleValueObject>>;

    static constexpr std::string_view TEMPLATE_LAYOUT = "vehicle_layout_01";

    std::string_view catalogFileName() const override { return "vehicleTemplates"; }

    /// The templates in the order received. Callers that change one work on a clone.
    const TemplateList& valueObjects();

    /// The colours of a weapon-colour text: two characters of prefix, then the upper-case hexadecimal form of a
    /// zlib stream of a big-endian count and that many big-endian colours. None for an empty or unreadable text.
    static std::optional<std::vector<uint32_t>> DecodeWeaponColors(std::string_view text);

protected:
    void OnLoadFromObject(const Value& object) override;

private:
    void decodeTemplates();

    TemplateList mValueObjectsList;
    std::vector<Bytes> mRawWeaponData;
    std::vector<std::string> mRawWeaponColors;
    std::vector<Bytes> mRawChunkData;
    bool mHasBeenParsed = false;
};

}  // namespace tl
