#pragma once
// What a tween is known by, for the id-based calls of the tween manager: none, a text, or an
// object's instance number. A text and a number never match each other ("7" is not 7).

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class Object;

class TweenId {
public:
    TweenId() = default;
    TweenId(std::string text) : m_kind(Kind::TEXT), m_text(std::move(text)) {}
    TweenId(const char* text) : TweenId(std::string(text)) {}
    explicit TweenId(int32_t instanceNumber) : m_kind(Kind::NUMBER), m_number(instanceNumber) {}
    // The object's instance number as the id.
    static TweenId Of(const Object& object);

    bool IsNone() const { return m_kind == Kind::NONE; }
    bool operator==(const TweenId& other) const {
        return m_kind == other.m_kind && m_number == other.m_number && m_text == other.m_text;
    }

private:
    enum class Kind : uint8_t { NONE, TEXT, NUMBER };
    Kind m_kind = Kind::NONE;
    int32_t m_number = 0;
    std::string m_text;
};

}  // namespace engine
