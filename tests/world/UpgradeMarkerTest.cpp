// The building marker: a quick in-and-out of its zone ends hidden, a quick out-and-in ends shown;
// the second tween always replaces the first.
#include "WorldFixture.h"

#include "game/world/UpgradePanelCanvasComponent.h"

using namespace TRUV;

// Each case makes its second call while the first is only 0.1 s old, about six frames at 1/60 s,
// so the outcome depends on which call wins.
TEST_F(WorldFixture, UpgradeMarkerEndsAsTheLastCallAsks) {
    struct Case {
        const char* name;
        bool openFirst;
        bool shownAtEnd;
    };
    const Case cases[] = {{"enter then leave at once", true, false},
                          {"leave then enter again at once", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* zone = Make("Marker");
        engine::GameObject* model = Make("Model", zone);
        model->SetActive(false);
        auto* marker = zone->AddComponent<UpgradePanelCanvasComponent>();
        marker->UpgradeModel = engine::HandleOf(*model);
        // The leaving case needs a model that is already shown, so it opens first and waits 0.5 s
        // before the calls under test.
        if (!c.openFirst) {
            marker->OpenModel();
            Run(0.5);
        }
        if (c.openFirst)
            marker->OpenModel();
        else
            marker->CloseModel();
        Run(0.1);
        if (c.openFirst)
            marker->CloseModel();
        else
            marker->OpenModel();
        // The wait starts at the second call, and only the end state is compared: both the active
        // flag and the scale have to match it.
        Run(0.6);
        EXPECT_EQ(model->ActiveSelf(), c.shownAtEnd);
        const float expected = c.shownAtEnd ? UpgradePanelCanvasComponent::SHOWN_SCALE : 0.0f;
        EXPECT_FLOAT_EQ(model->GetTransform().GetLocalScale().x, expected);
    }
}
