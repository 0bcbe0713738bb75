// The real main scene while the disk refuses every write (full, or read-only): play goes on, and
// the records, the preferences and the analytics log catch up once the disk works again.

#include "tests/buildings/MainSceneFixture.h"

#include "engine/platform/FileSystem.h"
#include "engine/platform/PendingWrites.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

using namespace TRUV;
namespace fs = std::filesystem;

namespace {

class FullDiskTest : public testsupport::MainSceneFixture {
protected:
    void TearDown() override {
        engine::FileSystem::SetWriteFault({});
        engine::PendingWrites::Reset();
        MainSceneFixture::TearDown();
    }
    static size_t LinesWith(const std::string& text) {
        size_t n = 0;
        for (const std::string& line : engine::Log::Lines()) n += line.find(text) != std::string::npos;
        return n;
    }
    std::string Text(const std::string& name) const {
        std::ifstream in(folder / name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

}  // namespace

TEST_F(FullDiskTest, PlayGoesOnWhileTheDiskRefusesAndEveryFileCatchesUpWhenItWorksAgain) {
    for (const int error : {ENOSPC, EROFS}) {
        SCOPED_TRACE(std::strerror(error));
        SetUp();
        engine::PendingWrites::Reset();
        engine::Log::Clear();
        WoodFactoryComponent& lumberjack = Lumberjack();
        SetRemaining(lumberjack, 3.0f);
        engine::FileSystem::SetWriteFault([error](const fs::path&) { return error; });
        // A countdown saving every tick and the rise (records and the analytics log), a harvest
        // (the player record), and a pause (the welcome-back time in the preferences).
        EventService::Dispatch(BuyAndUpgradeWoodFactoryEvent(0, false));
        ThePlayer().IncreaseWood(50.0f);
        game->SetPaused(true);
        game->SetPaused(false);
        EXPECT_NO_THROW(Run(5.0));
        EXPECT_EQ(lumberjack.GetLevel(), 1) << "play went on";
        EXPECT_TRUE(File("wood_factory_data0").is_null());
        EXPECT_TRUE(File("player_data").is_null());
        EXPECT_EQ(LinesWith("saves cannot be written"), 1u);

        engine::FileSystem::SetWriteFault({});
        Run(engine::PendingWrites::RETRY_SECONDS + 0.1);
        const float wood = ThePlayer().WoodCount;
        EXPECT_EQ(File("wood_factory_data0")["Level"], 1);
        EXPECT_FLOAT_EQ(File("player_data")["WoodCount"].get<float>(), wood);
        EXPECT_NE(Text("logs/analytics.log").find("\tLumberjack Level 1\n"), std::string::npos);
        EXPECT_NE(Text("prefs/preferences.json").find("LAST_LOGIN_PLAYER"), std::string::npos);
        EXPECT_EQ(LinesWith("saves cannot be written"), 1u);
        EXPECT_EQ(LinesWith("saves are written again"), 1u);

        // A kill now loses nothing.
        Stop();
        Start();
        EXPECT_EQ(Lumberjack().GetLevel(), 1);
        EXPECT_FLOAT_EQ(ThePlayer().WoodCount, wood);
    }
}
