// Pausing over "GAME OVER!" at every frame of its life: the player falls into
// 1-1's first pit, the pause key goes down on one frame of the game-over
// screen (or of the defeat just before it), play resumes, and the game must
// end back in play, with the game-over menu working, or at the title.
#include <vector>

#include "framework/StateTitle.h"
#include "stage/StageData.h"
#include "ui/GameInputContinue.h"
#include "ui/GameInputPause.h"
#include "ui/GameInputTitleTop.h"
#include "ui/UiTestSupport.h"

namespace {

class PauseOverGameOver : public testing_support::PlayTest {
protected:
    // A fresh 1-1 with the player dropped into the pit of columns 52 and 53;
    // frames until the fall has stopped it. The defeat opens the game-over
    // screen 40 frames later, on frame 0 of its life.
    void FallIntoPit() {
        game->StartStage(266);
        CStageData* stage = game->m_stageControl.GetStage();
        CCharacter* p = Player();
        for (int i = 0; i < 2000; ++i) {  // the view settles over the pit
            p->x = 21200 - stage->m_cameraX;
            p->y = 3600 - stage->m_cameraY;
            p->vx = p->vy = 0;
            const int32_t x = stage->m_cameraX, y = stage->m_cameraY;
            stage->UpdateCamera();
            if (stage->m_cameraX == x && stage->m_cameraY == y) break;
        }
        for (int i = 0; i < 100 && p->frame != 120; ++i) Frame();
        ASSERT_EQ(p->frame, 120);
        clock = -40;
    }
    // One frame; `clock` counts the game-over screen's life. Whatever
    // happens, its texts show only over the backdrop at its resting 120.
    void Tick() {
        ++clock;
        Frame();
        for (CGameInput* s = Root()->GetChild(); s != nullptr; s = s->GetChild()) {
            if (s == gameOver && gameOver->m_continueButton.IsVisible()) {
                EXPECT_EQ(gameOver->m_backdrop.GetAlpha(), 120) << "frame " << clock;
            }
        }
    }
    // Frames up to `k`, then frame k with a tap at (x, y) and the pause key
    // going down in it, as asked.
    void On(int k, bool pauseKey, int32_t x = -1, int32_t y = -1) {
        EXPECT_LT(clock, k);
        while (clock < k - 1) Tick();
        if (x >= 0) {
            MoveTo(x, y);
            Press();
        }
        if (pauseKey) KeyDown('P');
        Tick();
        if (x >= 0) Release();
        if (pauseKey) KeyUp('P');
    }
    // While paused, a tap just below "RESUME" and the pause key do nothing
    // and what lies under the pause screen stands still; then "RESUME", or
    // the HUD's pause button.
    void WaitAndResume(bool hudButton) {
        if (!Paused()) return;
        const int32_t alpha = gameOver->m_backdrop.GetAlpha();
        On(clock + 3, false, 240, 165);
        On(clock + 3, true);
        EXPECT_TRUE(Paused());
        EXPECT_EQ(gameOver->m_backdrop.GetAlpha(), alpha) << "its fade stands still";
        On(clock + 3, false, hudButton ? 30 : 240, hudButton ? 20 : 145);
        EXPECT_TRUE(Playing());
    }
    bool Offered() { return Root()->GetTop() == gameOver && gameOver->GetState() == ScreenState::Active; }
    // Frames until "GAME OVER!" offers its choices, then CONTINUE.
    void ContinueWhenOffered() {
        for (int i = 0; i < 120 && !Offered(); ++i) Tick();
        ASSERT_TRUE(Offered());
        On(clock + 2, false, 240, 165);
    }
    // A new start of the stage, one try spent, with a living player in play.
    void ExpectBackInPlay() {
        for (int i = 0; i < 40; ++i) Tick();
        EXPECT_TRUE(Playing() && Root()->GetTop() == hud && game->m_triesLeft == 2);
        ASSERT_NE(Player(), nullptr);
        EXPECT_TRUE(Player()->hp > 0 && (Player()->frame < 110 || Player()->frame > 129)) << Player()->frame;
    }

    int clock = 0;
    CGameInputContinue* gameOver = CGameInputContinue::GetInstance();
};

TEST_F(PauseOverGameOver, EveryFrameOfItsOpeningChoiceAndClosingFadeEndsInPlayInItsMenuOrAtTheTitle) {
    // Defeat: paused on the last frames of the defeat and resumed at once,
    // "GAME OVER!" opens while the pause screen still fades out, and is
    // paused over again. A choice falls on frame 25 of the screen's life.
    enum Phase { Defeat, Opening, Continuing, Returning };
    struct Case {
        Phase phase;
        int frame;  // the pause key's
    };
    std::vector<Case> cases;
    for (int k = -22; k < 0; ++k) cases.push_back({Defeat, k});
    for (int k = 0; k <= 60; k += k < 20 ? 1 : 20) cases.push_back({Opening, k});
    for (int k = 25; k <= 45; ++k) cases.push_back({Continuing, k});
    for (int k = 25; k <= 45; ++k) cases.push_back({Returning, k});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", paused on frame " << c.frame);
        FallIntoPit();
        if (c.phase >= Continuing) On(25, c.frame == 25, 240, c.phase == Continuing ? 165 : 225);
        if (c.frame != 25) On(c.frame, true);
        EXPECT_EQ(Paused(), c.phase != Returning || c.frame != 45) << "no pause over the title";
        WaitAndResume(c.frame % 2 != 0);
        if (c.frame % 3 == 0 && Playing()) {  // again while the pause screen fades out
            On(clock + 3, true);
            WaitAndResume(false);
        }
        if (c.phase == Defeat) {
            for (int i = 0; i < 120 && !Offered(); ++i) Tick();
            On(clock + 2, true);
            WaitAndResume(false);
        }
        if (c.phase <= Opening) ContinueWhenOffered();
        if (c.phase != Returning) {
            ExpectBackInPlay();
            continue;
        }
        for (int i = 0; i < 40; ++i) Tick();
        EXPECT_EQ(CGameStateController::GetInstance()->GetCurrent(), CGameStateTitleMain::GetInstance());
        EXPECT_EQ(Root()->GetChild(), CGameInputTitleTop::GetInstance());
        EXPECT_EQ(game->m_mapId, 0);
    }
    // The HUD's pause button on the frame the defeat opens "GAME OVER!",
    // with the pause key or without: it opens over the pause screen and
    // offers its choices over paused play.
    for (bool key : {false, true}) {
        FallIntoPit();
        On(0, key, 30, 20);
        EXPECT_TRUE(Paused());
        ContinueWhenOffered();
        ExpectBackInPlay();
    }
}

}  // namespace
