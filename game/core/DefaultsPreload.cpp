/*
 * Passes the defaults path named by the scene to SaveManager on waking; an empty path means there
 * is nothing to prepare.
 */
#include "game/core/DefaultsPreload.h"

#include "engine/content/AssetCheck.h"
#include "game/core/SaveManager.h"

namespace TRUV {

void DefaultsPreload::VisitFields(engine::FieldVisitor& v) {
    v.Asset("m_defaults", engine::AssetSlot(&m_defaultsPath, "defaults"));
}

void DefaultsPreload::Awake() {
    if (!m_defaultsPath.empty()) SaveManager::PrepareDefaults(m_defaultsPath);
}

}  // namespace TRUV
