#pragma once
// The game's enumerations. Save files store their integer values, so the numbers are part of the
// file format and must never be renumbered.

namespace TRUV {

enum class EBuildType {
    NONE = 0,
    REFUGE = 1,
    HOSPITAL = 2,
    DINING_HALL = 3,
    WOOD_FACTORY = 4,
    IRON_FACTORY = 5,
    COAL_MINE_FACTORY = 6,
    CAMP_FIRE = 7,
    WATER_TANK = 8,
};

enum class EResourcesType { NONE = 0, WOOD = 1, IRON = 2, COAL = 3, WATER = 4 };

enum class EWorkerType {
    NONE = 0,
    WOOD = 1,
    IRON = 2,
    SNOW = 3,
    COAL_MINE = 4,
    DOCTOR = 5,
    DINING_ROOM_WORKER = 6
};

enum class EWorkSlotType { NONE = 0, WOOD = 1, IRON = 2, SNOW = 3, MINE = 4, DOCTOR = 5, DINING_ROOM = 6 };

enum class EFurnitureType {
    NONE = 0,
    REFUGE = 1,
    CAMP_FIRE = 2,
    DINING_HALL = 3,
    HOSPITAL = 4,
    IRON_FACTORY = 5,
    WATER_TANK = 6,
    WOOD_FACTORY = 7,
    COAL_MINE = 8,
};

enum class EFurnitureSpecificType {
    NONE = 0,
    BARINAK_RANZA = 1,                         // hut bunk bed
    HASTANE_YATAK = 2,                         // hospital bed
    YEMEKHANE_OCAK = 3,                        // dining-hall stove
    YEMEKHANE_TEZGAH = 4,                      // dining-hall counter
    YEMEKHANE_MASA = 5,                        // dining-hall table
    SU_DEPOSU_KAZAN = 6,                       // water-tank boiler
    SU_DEPOSU_DEPO = 7,                        // water-tank store
    ODUNCU_IS_TEZGAHI = 8,                     // lumberjack's workbench
    DEMIRCI_DEMIR_DOVME_TEZGAHI = 9,           // smith's forging bench
    TAS_MADENI_TAS_SEKILLENDIRME_TEZGAHI = 10  // stone mine's shaping bench
};

enum class EWalkPointType { NONE = 0, RAFTAN_KITAP_SECME = 1, CALISMA_MASASINA_OTURMA = 2, EL_YIKAMA = 3 };

enum class EJobType { NONE = 0, ASCI = 1 };

enum class EGameState { NONE = 0, STAND_BY = 1, STARTED = 2, WIN = 3, LOSE = 4 };

// The kind of feedback a caller asks the vibration manager for.
enum class EHapticType {
    SELECTION = 0,
    SUCCESS = 1,
    WARNING = 2,
    FAILURE = 3,
    LIGHT_IMPACT = 4,
    MEDIUM_IMPACT = 5,
    HEAVY_IMPACT = 6,
};

}  // namespace TRUV
