/*
 * Splits tagged text into runs of one style each. ParseRichText scans for angle brackets and
 * passes each tag body to a Parser, which updates its open colours, sizes and bold and italic
 * counts; text appended afterwards takes the style those give. Bodies the Parser rejects are
 * appended as ordinary text. Stripping reuses the same parse and joins the text of the runs, so
 * both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include "engine/content/ContentPaths.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, so bytes above 127 must pass through unsigned
    // char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Strips one matching pair of quotes; an unpaired quote stays, and spaces inside the quotes are
// kept.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// The whole text must be a number: "40" parses, while "40px" and empty text give nullopt.
std::optional<float> ParseNumber(std::string_view s) {
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<Vec4> NamedColour(std::string_view name) {
    struct Named {
        std::string_view name;
        Vec4 colour;
    };
    static const Named NAMES[] = {
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    // The table is in lower case, so lowering the name makes the match ignore case.
    const std::string lower = Lower(name);
    for (const Named& n : NAMES)
        if (n.name == lower) return n.colour;
    return std::nullopt;
}

// One recognised tag, already applied to the style stacks; nullopt for text that is no tag.
struct Tag {
    enum Kind { STYLE, SPRITE, BREAK } kind = STYLE;
    std::string spriteName;
    int spriteIndex = -1;
};

// Colours and sizes are stacks whose first entry is the base style and is never popped, so Style()
// can read back() without a check. Bold and italic only need a count of open tags.
class Parser {
public:
    explicit Parser(const TextStyle& base) : m_colors{base.color}, m_sizes{base.size}, m_base(base) {}

    // Applies the tag body (between < and >) and says what it was, or nullopt to keep it as text.
    std::optional<Tag> Apply(std::string_view body) {
        body = Trim(body);
        if (body.empty()) return std::nullopt;
        if (body.front() == '/') return Close(Lower(Trim(body.substr(1))));
        // npos is the largest size_t, so min picks whichever separator comes first, or npos if
        // there is neither. "color=red" splits into "color" and "=red", and the separator stays in
        // rest so the branches can test for it.
        const size_t split = std::min(body.find('='), body.find(' '));
        const std::string name = Lower(body.substr(0, split));
        const std::string_view rest =
            split == std::string_view::npos ? std::string_view() : body.substr(split);
        // Requiring an empty rest keeps something like "b x" as text.
        if (name == "b" && rest.empty()) {
            ++m_bold;
            return Tag{};
        }
        if (name == "i" && rest.empty()) {
            ++m_italic;
            return Tag{};
        }
        if (name == "br" && rest.empty()) return Tag{Tag::BREAK, {}, -1};
        if (name == "color" && !rest.empty() && rest.front() == '=') {
            const std::string_view value = Unquote(rest.substr(1));
            std::optional<Vec4> colour = ParseHexColour(value);
            if (!colour) colour = NamedColour(value);
            // Returning before the push leaves the stack unchanged for a tag that stays as text.
            if (!colour) return std::nullopt;
            m_colors.push_back(*colour);
            return Tag{};
        }
        if (name == "size" && !rest.empty() && rest.front() == '=') {
            std::string_view value = Unquote(rest.substr(1));
            const bool percent = !value.empty() && value.back() == '%';
            if (percent) value.remove_suffix(1);
            // from_chars does not accept a leading plus, so it is dropped; "+40" means the same as
            // "40".
            if (!value.empty() && value.front() == '+') value.remove_prefix(1);
            const std::optional<float> n = ParseNumber(value);
            if (!n || *n <= 0.0f) return std::nullopt;
            // A percentage is of the base size, not of the enclosing size: with a base of 36, 150%
            // gives 54 even inside a size of 40.
            m_sizes.push_back(percent ? m_base.size * *n / 100.0f : *n);
            return Tag{};
        }
        if (name == "sprite") return Sprite(rest);
        return std::nullopt;
    }

    TextStyle Style() const {
        TextStyle s = m_base;
        s.color = m_colors.back();
        s.size = m_sizes.back();
        // A base style that is already bold or italic stays so, whatever tags are closed.
        s.bold = m_base.bold || m_bold > 0;
        s.italic = m_base.italic || m_italic > 0;
        return s;
    }

private:
    // Each closing tag undoes the latest opening tag of its own kind, so tags of different kinds
    // may overlap. An unknown name gives nullopt and stays in the text.
    std::optional<Tag> Close(const std::string& name) {
        // A closing tag with nothing open is ignored, as the style has nothing to pop.
        if (name == "b") {
            m_bold = std::max(0, m_bold - 1);
            return Tag{};
        }
        if (name == "i") {
            m_italic = std::max(0, m_italic - 1);
            return Tag{};
        }
        if (name == "color") {
            if (m_colors.size() > 1) m_colors.pop_back();
            return Tag{};
        }
        if (name == "size") {
            if (m_sizes.size() > 1) m_sizes.pop_back();
            return Tag{};
        }
        return std::nullopt;
    }

    // Reads both sprite forms: a number straight after the equals sign, or a list of attributes.
    // Nothing in the parser's state changes, hence static.
    static std::optional<Tag> Sprite(std::string_view rest) {
        Tag tag{Tag::SPRITE, {}, -1};
        if (!rest.empty() && rest.front() == '=') {
            const std::optional<float> n = ParseNumber(Unquote(rest.substr(1)));
            // The range test is written so that NaN fails too, and it keeps the value within what
            // an int can hold. A fraction is cut off by the cast, so 2.7 becomes 2.
            if (!n || !(*n >= 0.0f && *n < 1e6f)) return std::nullopt;
            tag.spriteIndex = static_cast<int>(*n);
            return tag;
        }
        // Attributes: name="x" or index=N.
        rest = Trim(rest);
        // Each pass consumes one key and value. For name="icon" index=3, the first pass takes
        // "name" and "icon", leaving index=3 for the second. Unknown keys are skipped along with
        // their values.
        while (!rest.empty()) {
            const size_t eq = rest.find('=');
            if (eq == std::string_view::npos) return std::nullopt;
            const std::string key = Lower(Trim(rest.substr(0, eq)));
            rest = Trim(rest.substr(eq + 1));
            size_t end = 0;
            if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
                end = rest.find(rest.front(), 1);
                if (end == std::string_view::npos) return std::nullopt;
                // Step past the closing quote so that Unquote sees the pair and the next attribute
                // starts after it.
                ++end;
            } else {
                end = std::min(rest.find(' '), rest.size());
            }
            const std::string_view value = Unquote(rest.substr(0, end));
            rest = Trim(rest.substr(end));
            if (key == "name") {
                tag.spriteName = std::string(value);
            } else if (key == "index") {
                const std::optional<float> n = ParseNumber(value);
                if (!n || !(*n >= 0.0f && *n < 1e6f)) return std::nullopt;
                tag.spriteIndex = static_cast<int>(*n);
            }
        }
        // Without a name or an index the run would not count as a sprite, so the tag stays as
        // text.
        if (tag.spriteName.empty() && tag.spriteIndex < 0) return std::nullopt;
        return tag;
    }

    std::vector<Vec4> m_colors;
    std::vector<float> m_sizes;
    int m_bold = 0;
    int m_italic = 0;
    TextStyle m_base;
};

// Extends the last run when the style matches, so pieces split by a kept tag or a lone bracket
// join up again. Text must not join a sprite run, which is meant to have none.
void AppendText(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    if (!runs.empty() && !runs.back().IsSprite() && runs.back().style == style) {
        runs.back().text += text;
        return;
    }
    runs.push_back(TextRun{std::string(text), style, {}, -1});
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    Parser parser(base);
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            AppendText(runs, text.substr(i), parser.Style());
            break;
        }
        // Text before the tag must be added before Apply changes the style.
        AppendText(runs, text.substr(i, open - i), parser.Style());
        const size_t close = text.find('>', open + 1);
        const size_t nextOpen = text.find('<', open + 1);
        // Another opening bracket before the closing one means this one starts no tag. In "a < b
        // <b>x</b>" the first bracket becomes text and the scan resumes just after it, so the bold
        // tag is still found.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            // A lone '<' is plain text.
            AppendText(runs, "<", parser.Style());
            i = open + 1;
            continue;
        }
        const std::optional<Tag> tag = parser.Apply(text.substr(open + 1, close - open - 1));
        if (!tag) {
            AppendText(runs, text.substr(open, close - open + 1), parser.Style());
        } else if (tag->kind == Tag::BREAK) {
            AppendText(runs, "\n", parser.Style());
        } else if (tag->kind == Tag::SPRITE) {
            // A style tag needs no branch, since its effect is already in the parser. A sprite
            // takes the style in force at its place.
            runs.push_back(TextRun{{}, parser.Style(), tag->spriteName, tag->spriteIndex});
        }
        i = close + 1;
    }
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    // Sprite runs have empty text and add nothing; the default style is enough because styles are
    // ignored here.
    for (const TextRun& run : ParseRichText(text, TextStyle{})) plain += run.text;
    return plain;
}

}  // namespace engine
