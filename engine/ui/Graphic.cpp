/*
 * Reads or writes the fields shared by graphics, called from their own VisitFields.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/FieldVisitor.h"

namespace engine {

void Graphic::VisitGraphicFields(FieldVisitor& v) {
    v.Field("color", m_color);
    v.Field("rayTarget", m_rayTarget);
}

}  // namespace engine
