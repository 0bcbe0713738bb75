/*
 * Gives interface tests an engine with a UiSystem and helpers that build canvases and the elements
 * below them. Canvases are created without a parent and elements under the one given, so the order
 * of the calls sets the sibling order that decides what lies on top.
 */
#pragma once
// Builds small interface trees in code: a canvas and rect elements with the layout given.

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>

struct Layout {
    // The defaults make a 100 by 100 rect centred on its parent. The size is a size delta: with
    // the anchors spread over the whole parent, 0 means exactly as large as the parent.
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 pivot{0.5f};
    engine::Vec2 size{100.0f};
    engine::Vec2 position{0.0f};
};

class UiFixture : public ::testing::Test {
protected:
    engine::GameObject* MakeCanvas(const std::string& name, int sortOrder = 0, bool worldSpace = false) {
        engine::GameObject* go = scene.CreateObject(name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortOrder(sortOrder);
        canvas->SetWorldSpace(worldSpace);
        go->AddComponent<engine::UiRect>();
        return go;
    }

    // An element with a rect; `image` adds an Image so it draws and catches rays.
    engine::GameObject* MakeElement(const std::string& name, engine::GameObject* parent, const Layout& layout,
                                    bool image = true) {
        engine::GameObject* go = scene.CreateObject(name, &parent->GetTransform());
        auto* rect = go->AddComponent<engine::UiRect>();
        rect->SetAnchors(layout.anchorMin, layout.anchorMax);
        rect->SetPivot(layout.pivot);
        rect->SetSizeDelta(layout.size);
        rect->SetAnchoredPosition(layout.position);
        if (image) go->AddComponent<engine::Image>();
        return go;
    }

    static engine::UiRect& Rect(engine::GameObject* go) { return *go->GetComponent<engine::UiRect>(); }

    // Must stay above scene and ui, whose initialisers use it; members are initialised in
    // declaration order.
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    engine::UiSystem& ui = engine.AddSystem<engine::UiSystem>();
};
