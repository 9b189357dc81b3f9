#pragma once

#include "client/online/catalogs/requirements/ConditionFactoryBase.h"

namespace tl {

/// Makes the catalogue's requirements from rule-text entries "key[:value[:operator]]".
class RequirementsFactory final : public ConditionFactoryBase {
public:
    static const Ref<RequirementsFactory>& GetInstance();

protected:
    Ref<ConditionBase> GetConditionInstance(std::string_view key, std::optional<std::string_view> params) override;
};

}  // namespace tl
