/*
 * Holds a label's text settings and turns them into styled runs on demand. Changes to text, size
 * or the rich-text flag mark the cached runs stale, and Runs() rebuilds them at its next call. Bad
 * alignment names found by VisitFields wait in m_contentProblem for Validate.
 */
#include "engine/ui/Label.h"

#include "engine/content/ContentError.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/EnumField.h"

namespace engine {

namespace {
constexpr EnumName<TextAlign> ALIGNS[] = {
    {"left", TextAlign::LEFT}, {"center", TextAlign::CENTER}, {"right", TextAlign::RIGHT}};
constexpr EnumName<TextVAlign> VALIGNS[] = {
    {"top", TextVAlign::TOP}, {"middle", TextVAlign::MIDDLE}, {"bottom", TextVAlign::BOTTOM}};
}  // namespace

void Label::SetText(std::string text) {
    // Setting the same text again keeps the parsed runs.
    if (text == m_text) return;
    m_text = std::move(text);
    m_runsValid = false;
}

std::string Label::PlainText() const {
    return m_richText ? StripRichText(m_text) : m_text;
}

void Label::SetFontSize(float size) {
    m_fontSize = size;
    m_runsValid = false;
}

void Label::SetRichText(bool rich) {
    m_richText = rich;
    m_runsValid = false;
}

// Returns a reference to the cache, whose contents a later call may replace.
const std::vector<TextRun>& Label::Runs() const {
    TextStyle base;
    base.color = GetColor();
    base.size = m_fontSize;
    // The colour setters in Graphic do not clear m_runsValid, so comparing the base style is what
    // catches a colour or alpha change.
    if (m_runsValid && base == m_runsStyle) return m_runs;
    m_runsStyle = base;
    m_runsValid = true;
    if (m_richText) {
        m_runs = ParseRichText(m_text, base);
    } else {
        m_runs.clear();
        // Plain text becomes a single run with tags left as written; empty text gives no runs.
        if (!m_text.empty()) m_runs.push_back(TextRun{m_text, base, {}, -1});
    }
    return m_runs;
}

void Label::Validate(const ContentReport& report) const {
    report.Require(m_contentProblem.empty(), m_contentProblem);
}

void Label::VisitFields(FieldVisitor& v) {
    v.Field("text", m_text);
    VisitGraphicFields(v);
    v.Field("fontSize", m_fontSize);
    std::string problem = EnumField(v, TYPE_NAME, "align", m_align, ALIGNS);
    if (problem.empty()) problem = EnumField(v, TYPE_NAME, "valign", m_valign, VALIGNS);
    if (v.IsReading()) m_contentProblem = problem;
    v.Field("richText", m_richText);
    // Reading fills the members without going through the setters, so the cache must be dropped
    // here.
    if (v.IsReading()) m_runsValid = false;
}

}  // namespace engine
