/*
 * Checks the default prices of the buildings and starts each kind's own check.
 * CheckBuildingDefaults walks the kind table and hands every row to its checkDefaults; the first
 * problem throws and ends the walk.
 */
#include "game/buildings/BuildingDefaultsCheck.h"

#include "game/buildings/BuildingKinds.h"
#include "game/buildings/DefaultRecordsCheck.h"

#include <stdexcept>
#include <string>

namespace TRUV {

void RecordCheck::Prices(const BuildingRecordView& view, const BuildingKind& kind) const {
    for (int level = 0; level < m_levels; ++level) {
        const PriceLine price = view.Price(level);
        const std::string at = "RequiredResources[" + std::to_string(level) + "]";
        // Fail throws, so types and counts are read only for a price that is not empty, and
        // front() only when there is exactly one type.
        if (price.IsEmpty()) Fail(at + " has no price");
        if (price.types->size() != 1 || price.counts->size() != 1) Fail(at + " has more than one price line");
        if (!kind.Accepts(price.types->front()))
            Fail(at + " asks for a kind the " + std::string(kind.className) + " does not accept");
    }
}

void RecordCheck::Fail(const std::string& problem) const {
    throw std::runtime_error(m_record + ": " + problem);
}

void CheckBuildingDefaults(const SaveDefaults& d) {
    // Must run first: the loop calls checkDefaults without a null test.
    CheckBuildingKinds(AllBuildingKinds());
    for (const BuildingKind& kind : AllBuildingKinds()) kind.checkDefaults(d, kind);
}

}  // namespace TRUV
