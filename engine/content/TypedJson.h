#pragma once
// The save-file form of a record: one compact JSON object whose first member "$type" names the
// record's class, then its fields in declaration order; nested records carry their own "$type",
// and lists are {"$type": <list tag>, "$values": [...]}. Floats are written as the shortest text
// that reads back to the same value (FormatFloat). The reader is lenient where files of another
// shape are expected (missing members keep their initial values, unknown members are skipped) and
// strict where the text cannot be trusted (malformed JSON, a "$type" that does not fit, a value of
// the wrong kind): those throw TypedJsonError. A number that no field may hold (not finite, or
// out of the field's range) is damage to that field alone: it keeps its value and is reported.

#include "engine/content/FloatFormat.h"
#include "engine/content/TypedJsonReader.h"
#include "engine/json/TypedJsonValue.h"
#include "engine/content/TypedJsonWriter.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The save-file text of a record (a class with VisitFields and TYPE_TAG).
template <class T>
std::string ToTypedJson(T& record) {
    TypedJsonWriter writer(T::TYPE_TAG);
    record.VisitFields(writer);
    return writer.Finish();
}

// Fills `record` from save-file text. False when the text holds no record (empty, blank, null);
// TypedJsonError when it is malformed or names another class. A field holding a damaged number
// keeps its value and is named in `damaged` (when given); the other fields are read.
template <class T>
bool FromTypedJson(std::string_view text, T& record, std::vector<std::string>* damaged = nullptr) {
    TypedJsonValue root;
    if (!ParseTypedJson(text, root)) return false;
    TypedJsonReader reader(root, T::TYPE_TAG);
    record.VisitFields(reader);
    if (damaged) *damaged = reader.Damaged();
    return true;
}

}  // namespace engine
