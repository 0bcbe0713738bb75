// The 40-wood step's counter: every wood strike of the character from the start of the game.
#include "game/tutorial/TutorialManager.h"

#include "engine/content/FloatFormat.h"
#include "engine/time/Routine.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/tutorial/TutorialSteps.h"

namespace TRUV {

namespace {

// "{0}/{1}" of a float in its shortest form: 15 reads "15", 15.5 "15.5".
std::string Number(float value) {
    std::string text = engine::FormatFloat(value);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}

}  // namespace

void TutorialManager::UpdateCollect100WoodsText(float count) {
    // Every strike counts from the start of the game, also before the step is shown: forty cut
    // early end the step there and then. Once it has ended its flag stops the count.
    if (const Player* player = ThePlayer(); player && player->Collect100Wood) return;
    LineOff();
    if (WoodCount < WOOD_GOAL) {
        WoodCount += count;
        if (engine::Label* label = WoodText.Get())
            label->SetText(Number(WoodCount) + "/" + Number(WOOD_GOAL));
    }
    if (WoodCount >= WOOD_GOAL) Collect100WoodsCompleteText();
}

void TutorialManager::Collect100WoodsCompleteText() {
    if (engine::Label* label = WoodText.Get()) label->SetText(std::string());
    EndStep(ETutorialStep::COLLECT_40_WOODS);
    if (Player* player = ThePlayer()) player->SetTutorialFlag(&Player::Collect100Wood);
    engine::StartRoutine(*this, BuildHutText());
}

}  // namespace TRUV
