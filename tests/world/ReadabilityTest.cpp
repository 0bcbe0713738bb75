// The signs, countdowns, pop-ups, pile badge, open-panel fill and joystick read on snow: each
// colour (blended over the snow where it is see-through) holds at least 3:1 against the snow,
// and each text's digits are at least 14 px high in the 540x960 window from the player's camera.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using Colour = std::array<double, 4>;  // 0..1, alpha last

const Colour SNOW{0xE6 / 255.0, 0xEE / 255.0, 0xF5 / 255.0, 1.0};
// The player's camera: 17 m up and 12 m back, 60 degrees high, at 960 pixels; 25 m reaches the
// signs of the buildings around the character.
const double PIXELS_PER_METRE = 960.0 / (2.0 * 25.0 * std::tan(30.0 * M_PI / 180.0));
// The rendered font's digits are this share of its size.
constexpr double DIGIT_SHARE = 0.626;

Json Load(const std::string& path) {
    std::ifstream in(std::string(SNOWHOLD_CONTENT_DIR) + "/" + path);
    return Json::parse(in);
}

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(const Colour& c) {
    return 0.2126 * Linear(c[0]) + 0.7152 * Linear(c[1]) + 0.0722 * Linear(c[2]);
}
double Contrast(const Colour& a, const Colour& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// `top` drawn over `under`, as the window blends it.
Colour Over(const Colour& top, const Colour& under) {
    Colour out{};
    for (size_t i = 0; i < 3; ++i) out[i] = top[i] * top[3] + under[i] * (1.0 - top[3]);
    out[3] = 1.0;
    return out;
}

Colour FromSprite(const std::string& hex) {
    auto byte = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
    return {byte(1), byte(3), byte(5), hex.size() >= 9 ? byte(7) : 1.0};
}
Colour FromArray(const Json& a) {
    return {a[0].get<double>(), a[1].get<double>(), a[2].get<double>(),
            a.size() > 3 ? a[3].get<double>() : 1.0};
}

const Json* Component(const Json& node, const std::string& type) {
    if (!node.contains("components")) return nullptr;
    for (const Json& c : node["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

double Scale(const Json& node) {
    if (!node.contains("scale")) return 1.0;
    return node["scale"].is_number() ? node["scale"].get<double>() : node["scale"][1].get<double>();
}

struct Found {
    std::string path;
    const Json* node;
    double scale;  // the world scale of the object
};

// Every object whose path ends with `tail` ("Sign/Level"), with its world scale.
void FindAll(const Json& node, const std::string& tail, std::vector<Found>& out, const std::string& path = "",
             double scale = 1.0) {
    const std::string here = path.empty() ? node.value("name", "") : path + "/" + node.value("name", "");
    const double s = scale * Scale(node);
    if (here.size() >= tail.size() && here.compare(here.size() - tail.size(), tail.size(), tail) == 0 &&
        (here.size() == tail.size() || here[here.size() - tail.size() - 1] == '/'))
        out.push_back({here, &node, s});
    if (node.contains("children"))
        for (const Json& child : node["children"]) FindAll(child, tail, out, here, s);
}

void ExpectReadableText(const Found& f, const Colour& background) {
    SCOPED_TRACE(f.path);
    const Json* label = Component(*f.node, "Label");
    ASSERT_NE(label, nullptr);
    const Colour text = Over(FromArray((*label)["color"]), background);
    EXPECT_GE(Contrast(text, background), 3.0);
    const double digits = DIGIT_SHARE * (*label)["fontSize"].get<double>() * f.scale * PIXELS_PER_METRE;
    EXPECT_GE(digits, 14.0) << "digits of " << digits << " px";
}

void ExpectReadableImage(const Found& f) {
    SCOPED_TRACE(f.path);
    const Json* image = Component(*f.node, "Image");
    ASSERT_NE(image, nullptr);
    EXPECT_GE(Contrast(Over(FromSprite((*image)["sprite"]), SNOW), SNOW), 3.0);
}

TEST(ReadabilityTest, SignsCountdownsPopUpsFillsAndTheJoystickReadOnSnow) {
    const Json level = Load("levels/LevelTemplate0.json");
    const Json player = Load("templates/Player.json");
    const Json popUp = Load("templates/ShowResourcesItem.json");
    struct Case {
        const Json* tree;
        const char* tail;
        size_t atLeast;  // how many the content has, so a renamed object is noticed
        bool text;
        double canvasScale;  // for templates placed under a world canvas (the pop-up's)
    };
    const Case cases[] = {
        {&level, "Sign/Level", 8, true, 1.0},
        {&level, "TimeCanvas/Time", 8, true, 1.0},
        {&level, "OpenPanel/Fill", 8, false, 1.0},
        {&popUp, "ShowResourcesItem/Count", 1, true, 0.01},
        {&player, "Joystick/Background", 1, false, 1.0},
        {&player, "Joystick/Background/Knob", 1, false, 1.0},
        {&player, "Canvas2/Badge", 1, false, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        std::vector<Found> found;
        FindAll(*c.tree, c.tail, found, "", c.canvasScale);
        EXPECT_GE(found.size(), c.atLeast);
        for (const Found& f : found) c.text ? ExpectReadableText(f, SNOW) : ExpectReadableImage(f);
    }
    // The badge's count stands on the badge.
    std::vector<Found> badge, count;
    FindAll(player, "Canvas2/Badge", badge);
    FindAll(player, "Canvas2/Badge/Count", count);
    ASSERT_EQ(badge.size(), 1u);
    ASSERT_EQ(count.size(), 1u);
    ExpectReadableText(count[0], Over(FromSprite((*Component(*badge[0].node, "Image"))["sprite"]), SNOW));
}

}  // namespace
