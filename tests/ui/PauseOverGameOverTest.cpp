// Pausing at any frame of "GAME OVER!" and of the defeat before it, a fall into
// 1-1's first pit: play resumes, and goes on to the stage anew or the title.
#include "stage/StageData.h"
#include "ui/GameInputContinue.h"
#include "ui/GameInputPause.h"
#include "ui/GameInputTitleTop.h"
#include "ui/UiTestSupport.h"

namespace {

class PauseOverGameOver : public testing_support::PlayTest {
protected:
    // Frames on the screen's clock (0 opens it); its texts show only at rest.
    void Frame(int frames = 1) override {
        for (int i = 0; i < frames; ++i, ++clock) {
            PlayTest::Frame();
            const bool shown = screen->GetState() != ScreenState::Closed && screen->m_continueButton.IsVisible();
            EXPECT_TRUE(!shown || screen->m_backdrop.GetAlpha() == 120) << "frame " << clock + 1;
        }
    }
    // The pause key if asked; paused, a tap on CONTINUE and the key do nothing
    // and the fade holds, then RESUME (or the HUD's button) plays on.
    void PauseAndResume(bool key, bool hudButton) {
        if (key) PressPauseKey();
        if (!Paused() || Root()->GetTop() != CGameInputPause::GetInstance()) return;
        const int32_t alpha = screen->m_backdrop.GetAlpha();
        Click(240, 165);
        PressPauseKey();
        EXPECT_TRUE(Paused() && screen->m_backdrop.GetAlpha() == alpha);
        Click(hudButton ? 30 : 240, hudButton ? 20 : 145);
        EXPECT_TRUE(Playing());
    }

    int clock = 0;
    CGameInputContinue* screen = CGameInputContinue::GetInstance();
};

TEST_F(PauseOverGameOver, EveryFrameOfItsOpeningChoiceAndClosingFadeEndsInPlayInItsMenuOrAtTheTitle) {
    // {tap frame, x, y, pause key from, to}: none, CONTINUE, RETURN TO TITLE, or
    // the HUD's pause button as the screen opens, the key with it or (idle) after.
    const int cases[][5] = {{99, -1, -1, -22, 24}, {25, 240, 165, 25, 45}, {25, 240, 225, 25, 45}, {0, 30, 20, 0, 1}};
    for (const auto& [tapFrame, x, y, from, to] : cases) {
        for (int k = from; k <= to; ++k) {
            SCOPED_TRACE(testing::Message() << "tap at y " << y << ", pause key on frame " << k);
            ASSERT_TRUE(game->StartStage(266));
            Player()->x = 21200 - game->m_stageControl.GetStage()->m_cameraX;  // over the pit of columns 52 and 53
            Player()->y = 3600 - game->m_stageControl.GetStage()->m_cameraY;
            for (int i = 0; i < 100 && Player()->frame != 120; ++i) Frame();
            clock = -40;  // the fall has ended: the defeat opens "GAME OVER!" 40 frames later
            MoveTo(x, y);
            while (clock < k) {  // the tap and the pause key, each on its frame
                if (clock + 1 == tapFrame) Press();
                clock + 1 == k ? PressPauseKey() : Frame();
                Release();
            }
            EXPECT_EQ(Paused(), y != 225 || k != 45) << "no pause over the title";
            PauseAndResume(false, k % 2 != 0);
            if (k % 3 == 0 && Playing()) PauseAndResume(true, false);  // again while the pause screen fades out
            for (int pass = tapFrame == 25 ? 2 : 0; pass < 2; ++pass) {  // paused over its choices, then CONTINUE
                for (int i = 0; i < 120 && screen->GetState() != ScreenState::Active; ++i) Frame();
                pass == 0 ? PauseAndResume(true, false) : Click(240, 165);
            }
            Frame(40);  // at the title, or the stage anew with a try spent
            const bool play = PlainPlay() && game->m_triesLeft == 2 && Player() && Player()->hp > 0;
            EXPECT_TRUE(y == 225 ? Root()->GetTop() == CGameInputTitleTop::GetInstance() : play);
        }
    }
}

}  // namespace
