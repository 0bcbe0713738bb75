#pragma once
// Checks the building records of the save defaults when they load: every per-level table covers
// levels 0 to MaxLevel, and each level has one price line in a kind the building accepts. A
// failure throws one line naming the record. The kind table is checked first (CheckBuildingKinds).

namespace TRUV {

struct SaveDefaults;

void CheckBuildingDefaults(const SaveDefaults& defaults);

}  // namespace TRUV
