// The character's earnings pop-up and badge, as the main camera sees them once their canvas has
// turned to it: each icon stands left of its amount, as authored, and the amount reads from the
// canvas's front. (Their places were once lost, which put the amount left of the icon.)

#include "tests/buildings/MainSceneFixture.h"

#include "engine/camera/MainCamera.h"
#include "engine/input/ObjectPath.h"
#include "engine/ui/UiLookup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/core/CameraManager.h"
#include "game/world/PlayerComponent.h"

#include <gtest/gtest.h>

#include <string>

using testsupport::Must;

namespace {

class PopUpLayoutTest : public testsupport::MainSceneFixture {};

TEST_F(PopUpLayoutTest, IconsStandLeftOfTheirAmountsAsTheCameraSeesThem) {
    TRUV::PlayerComponent& player = Must(Must(TRUV::GameManager::Registered()).GetPlayerComponent());
    player.ShowEarnedResources();
    Must(engine::PickByPath(game->GetScene(), "Player/Canvas2/Badge")).SetActive(true);
    Run(0.1);
    const engine::MainCamera& camera = Must(Must(TRUV::CameraManager::Registered()).GetCamera());
    const engine::Vec3 eye = camera.GetTransform().GetPosition();
    // Where the renderer draws an element's centre, in screen pixels.
    const auto drawnX = [&](const std::string& path) {
        engine::GameObject& object = Must(engine::PickByPath(game->GetScene(), path));
        engine::UiRect& rect = Must(engine::FindUi<engine::UiRect>(object));
        const std::array<engine::Vec3, 4> corners = rect.WorldCorners();
        const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        engine::Transform* canvas = &object.GetTransform();
        while (canvas->GetParent() && canvas->GetGameObject().GetName().rfind("Canvas", 0) != 0)
            canvas = canvas->GetParent();
        const engine::Mat4 turn = engine::ReadableFrom(canvas->LocalToWorldMatrix(), eye);
        return camera.WorldToScreenPoint(engine::Vec3(turn * engine::Vec4(centre, 1.0f))).x;
    };
    EXPECT_LT(drawnX("ShowResourcesItem/Icon"), drawnX("ShowResourcesItem/Count") - 5.0f) << "the pop-up";
    EXPECT_LT(drawnX("Canvas2/Badge/Type"), drawnX("Canvas2/Badge/Count") - 5.0f) << "the badge";
}

}  // namespace
