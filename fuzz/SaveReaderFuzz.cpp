// libFuzzer target for the save reader: any bytes, read as each kind of save record, must either
// be refused with TypedJsonError or give a record whose own save text reads back cleanly (no
// damage, no error, the same text again) and never holds a non-finite number.
#include "engine/content/TypedJson.h"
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
    try {
        if (!engine::FromTypedJson(text, record)) return;
    } catch (const engine::TypedJsonError&) {
        return;
    }
    const std::string saved = engine::ToTypedJson(record);
    if (saved.find("NaN") != std::string::npos || saved.find("Infinity") != std::string::npos) std::abort();
    T again;
    std::vector<std::string> damaged;
    // What the game writes must read back whole: a throw here escapes and is reported.
    engine::FromTypedJson(saved, again, &damaged);
    if (!damaged.empty() || engine::ToTypedJson(again) != saved) std::abort();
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
    ReadAs<TRUV::FurnitureModel>(text);
    return 0;
}
