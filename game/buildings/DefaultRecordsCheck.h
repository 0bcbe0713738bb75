#pragma once
// The check of one kind's building records in the save defaults, written once for every record
// class: the kind table names it per kind (BuildingKind::checkDefaults), and CheckBuildingDefaults
// runs it on each row. A failure throws one line naming the record.

#include "game/buildings/BuildingKinds.h"
#include "game/buildings/BuildingRecordView.h"
#include "game/core/SaveManager.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace TRUV {

class RecordCheck {
public:
    RecordCheck(std::string record, int maxLevel) : m_record(std::move(record)), m_levels(maxLevel + 1) {}

    template <class List>
    void Table(const char* field, const List& list) const {
        if (static_cast<int>(list.size()) < m_levels)
            Fail(std::string(field) + " has " + std::to_string(list.size()) + " entries, the levels 0 to " +
                 std::to_string(m_levels - 1) + " need " + std::to_string(m_levels));
    }

    void Prices(const BuildingRecordView& view, const BuildingKind& kind) const;

private:
    [[noreturn]] void Fail(const std::string& problem) const;

    std::string m_record;
    int m_levels;
};

// Every per-level table covers levels 0 to MaxLevel, and each level has one price line in a kind
// the building accepts.
template <auto Records>
void CheckDefaultRecords(const SaveDefaults& defaults, const BuildingKind& kind) {
    const std::string name(kind.recordName);
    for (const auto& record : defaults.*Records) {
        if (record.MaxLevel < 0)
            throw std::runtime_error(name + " " + std::to_string(record.ID) + ": MaxLevel is negative");
        const RecordCheck check(name + " " + std::to_string(record.ID), record.MaxLevel);
        check.Table("UpgradeCompleteTimes", record.UpgradeCompleteTimes);
        check.Table("RequiredResources", record.RequiredResources);
        if constexpr (requires { record.WorkerCountPerLevel; })
            check.Table("WorkerCountPerLevel", record.WorkerCountPerLevel);
        if constexpr (requires { record.PlayerSpeedPerUpgrade; }) {
            check.Table("PlayerSpeedPerUpgrade", record.PlayerSpeedPerUpgrade);
            check.Table("ResourceSpeedPerUpgrade", record.ResourceSpeedPerUpgrade);
        }
        // The view only reads through its pointers.
        check.Prices(ViewOf(const_cast<std::remove_cvref_t<decltype(record)>*>(&record)), kind);
    }
}

}  // namespace TRUV
