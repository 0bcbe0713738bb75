#include "app/CommandLine.h"

#include "engine/platform/QuoteInput.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace app {

namespace {

// No run needs more game time than this (about 116 days); a larger figure is a slip, and one
// that never ends the run.
constexpr double MAX_SECONDS = 1e7;

using engine::QuoteInput;

// from_chars stops at the first character it cannot use, so "2x" is refused because ptr falls
// short of end, though out may already hold 2. It also reads "inf" and "nan", which is why the
// finite test is there.
bool ParseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A scene is content/scenes/NAME.json: a name with a folder in it would read another file, and
// no scene's name is longer than an error line quotes.
bool IsSceneName(const std::string& name) {
    if (name.empty() || name.size() > engine::QUOTE_LIMIT) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

// "-1" fails because an unsigned read takes no minus sign, and 18446744073709551616, one past the
// largest uint64_t, fails as out of range.
bool ParseUnsigned(const std::string& text, uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                result.error = "snowhold: " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            // An empty text would quietly mean the default (the real data folder, the start scene).
            if (out.empty()) {
                result.error = "snowhold: " + arg + " needs a value, not an empty text";
                return false;
            }
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return result;
        } else if (arg == "--seconds") {
            if (!value(text)) return result;
            double s = 0.0;
            if (!ParseDouble(text, s) || s < 0.0 || s > MAX_SECONDS) {
                result.error = "snowhold: --seconds takes a number of seconds from 0 to 10000000, not " +
                               QuoteInput(text);
                return result;
            }
            o.seconds = s;
        } else if (arg == "--seed") {
            if (!value(text)) return result;
            uint64_t seed = 0;
            if (!ParseUnsigned(text, seed)) {
                result.error = "snowhold: --seed takes a whole number, not " + QuoteInput(text);
                return result;
            }
            o.seed = seed;
        } else if (arg == "--input") {
            if (!value(o.inputFile)) return result;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshotFile)) return result;
        } else if (arg == "--scene") {
            if (!value(o.scene)) return result;
            if (!IsSceneName(o.scene)) {
                result.error = "snowhold: --scene takes a scene's name (letters, digits, '-' and '_'), not " +
                               QuoteInput(o.scene);
                return result;
            }
        } else if (arg == "--dev-keys") {
            o.devKeys = true;
        } else {
            result.error =
                "snowhold: unknown argument " + QuoteInput(arg) + " (see the README for the options)";
            return result;
        }
    }
    return result;
}

}  // namespace app
