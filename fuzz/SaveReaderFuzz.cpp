// libFuzzer target for the save reader: any bytes, read as each kind of record the game reads and
// as the preferences file, must either be refused with TypedJsonError or give a record that, once
// its impossible values are mended as a start mends them, saves a text that reads back cleanly (no
// damage, nothing left to mend, no error, the same text again) and never holds a non-finite number.
#include "engine/content/TypedJson.h"
#include "engine/platform/PreferencesText.h"
#include "game/core/BuildingModels.h"
#include "game/core/FurnitureModels.h"
#include "game/core/Player.h"
#include "game/core/VillagerModels.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <class T>
void ReadAs(std::string_view text) {
    T record;
    TRUV::LoadDamage damage;
    try {
        if (!engine::FromTypedJson(text, record, &damage.fields)) return;
    } catch (const engine::TypedJsonError&) {
        return;
    }
    record.MendValues(damage);
    const std::string saved = engine::ToTypedJson(record);
    if (saved.find("NaN") != std::string::npos || saved.find("Infinity") != std::string::npos) std::abort();
    T again;
    TRUV::LoadDamage left;
    // What the game writes must read back whole: a throw here escapes and is reported.
    engine::FromTypedJson(saved, again, &left.fields);
    again.MendValues(left);
    if (!left.Empty() || engine::ToTypedJson(again) != saved) std::abort();
}

void ReadAsPreferences(std::string_view text) {
    engine::PreferencesRead read;
    try {
        read = engine::ReadPreferencesText(text);
    } catch (const engine::TypedJsonError&) {
        return;
    }
    const engine::PreferencesRead again =
        engine::ReadPreferencesText(engine::WritePreferencesText(read.values));
    if (!again.damaged.empty() || again.values != read.values) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAs<TRUV::Player>(text);
    ReadAs<TRUV::CampFireModel>(text);
    ReadAs<TRUV::CoalMineModel>(text);
    ReadAs<TRUV::DiningHallModel>(text);
    ReadAs<TRUV::HospitalModel>(text);
    ReadAs<TRUV::IronFactoryModel>(text);
    ReadAs<TRUV::WaterTankModel>(text);
    ReadAs<TRUV::WoodFactoryModel>(text);
    ReadAs<TRUV::RefugeModel>(text);
    ReadAs<TRUV::FurnitureComponentModel>(text);
    ReadAs<TRUV::FurnitureModel>(text);
    ReadAs<TRUV::HumanModel>(text);
    ReadAsPreferences(text);
    return 0;
}
