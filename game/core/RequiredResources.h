#pragma once
// One building level's price: parallel lists of resource kinds and amounts (kind i costs amount
// i). Each building has its own entry class, with the same two fields, so each carries its own
// tag in the save files. These are not records: they have no data key.

#include "engine/scene/FieldVisitor.h"
#include "game/core/Enums.h"

#include <string_view>
#include <vector>

namespace TRUV {

template <class Tag>
struct RequiredResourcesOf {
    static constexpr std::string_view TYPE_TAG = Tag::TEXT;
    std::vector<EResourcesType> ResourcesType;
    std::vector<int> ResourcesCount;

    void VisitFields(engine::FieldVisitor& v) {
        v.Field("ResourcesType", ResourcesType);
        v.Field("ResourcesCount", ResourcesCount);
    }
};

namespace detail {
#define TRUV_REQUIREMENT_TAG(Name)                                               \
    struct Name##Tag {                                                           \
        static constexpr std::string_view TEXT = "TRUV." #Name ", GameAssembly"; \
    };
TRUV_REQUIREMENT_TAG(RequiredResources)
TRUV_REQUIREMENT_TAG(RequiredResourcesForCampFire)
TRUV_REQUIREMENT_TAG(RequiredResourcesForCoalMine)
TRUV_REQUIREMENT_TAG(RequiredResourcesForDiningHall)
TRUV_REQUIREMENT_TAG(RequiredResourcesForHospital)
TRUV_REQUIREMENT_TAG(RequiredResourcesForIronFactory)
TRUV_REQUIREMENT_TAG(RequiredResourcesForWaterTank)
TRUV_REQUIREMENT_TAG(RequiredResourcesForWoodFactory)
TRUV_REQUIREMENT_TAG(RequiredResourcesForRefuge)
#undef TRUV_REQUIREMENT_TAG
}  // namespace detail

using RequiredResources = RequiredResourcesOf<detail::RequiredResourcesTag>;
using RequiredResourcesForCampFire = RequiredResourcesOf<detail::RequiredResourcesForCampFireTag>;
using RequiredResourcesForCoalMine = RequiredResourcesOf<detail::RequiredResourcesForCoalMineTag>;
using RequiredResourcesForDiningHall = RequiredResourcesOf<detail::RequiredResourcesForDiningHallTag>;
using RequiredResourcesForHospital = RequiredResourcesOf<detail::RequiredResourcesForHospitalTag>;
using RequiredResourcesForIronFactory = RequiredResourcesOf<detail::RequiredResourcesForIronFactoryTag>;
using RequiredResourcesForWaterTank = RequiredResourcesOf<detail::RequiredResourcesForWaterTankTag>;
using RequiredResourcesForWoodFactory = RequiredResourcesOf<detail::RequiredResourcesForWoodFactoryTag>;
using RequiredResourcesForRefuge = RequiredResourcesOf<detail::RequiredResourcesForRefugeTag>;

}  // namespace TRUV
