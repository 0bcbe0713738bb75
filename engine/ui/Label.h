#pragma once
// Text on the interface. The text is kept as written (tags and all) so code and tests read back
// what was set; with rich text on, Runs() gives the styled pieces the renderer draws.
//
// Content fields: text, color, rayTarget, fontSize (reference pixels), align ("left", "center",
// "right"), valign ("top", "middle", "bottom"), richText (bool).

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class TextVAlign { TOP, MIDDLE, BOTTOM };

class Label final : public Graphic {
    ENGINE_COMPONENT(Label)
public:
    // The text as written, tags included.
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    // The text without its tags.
    std::string PlainText() const;

    float GetFontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    TextAlign GetAlign() const { return m_align; }
    void SetAlign(TextAlign align) { m_align = align; }
    TextVAlign GetVAlign() const { return m_valign; }
    void SetVAlign(TextVAlign valign) { m_valign = valign; }
    bool IsRichText() const { return m_richText; }
    void SetRichText(bool rich);

    // The styled runs, in reading order, starting from the label's colour and size.
    const std::vector<TextRun>& Runs() const;

    void VisitFields(FieldVisitor& v) override;
    void Validate(const ContentReport& report) const override;

private:
    std::string m_text;
    float m_fontSize = 36.0f;
    TextAlign m_align = TextAlign::LEFT;
    TextVAlign m_valign = TextVAlign::TOP;
    bool m_richText = true;
    // A bad name read from content, reported by Validate.
    std::string m_contentProblem;
    // Parsed on first use after a change.
    mutable std::vector<TextRun> m_runs;
    mutable TextStyle m_runsStyle;
    mutable bool m_runsValid = false;
};

}  // namespace engine
