// The in-stage root screen: the touch pad the players read, the pause button
// and key, the notices of its message box, the message window over it, and
// the equip slots' weapon chooser.
#include <cstring>

#include "framework/TextTable.h"
#include "ui/GameInputMessageWindow.h"
#include "ui/GameInputPause.h"
#include "ui/UiTestSupport.h"

namespace {

using testing_support::PlayTest;

// Adds nothing to PlayTest; the cases below rely on its stage being in play with the HUD as the
// root's only child, as the first case checks.
class Hud : public PlayTest {};

TEST_F(Hud, AStageStartLeavesTheHudAloneInPlayWithAPadOverTheWholeView) {
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Root()->GetChild(), hud);
    EXPECT_EQ(hud->GetState(), ScreenState::Active);
    EXPECT_TRUE(PlainPlay());
    // The pad starts at 0, 0 and spans the whole 480 x 320 view, so its local pointer coordinates
    // equal view coordinates in every check below.
    const CWidget& pad = hud->m_touchPad;
    EXPECT_EQ(pad.GetX(), 0);
    EXPECT_EQ(pad.GetY(), 0);
    EXPECT_EQ(pad.width, 480);
    EXPECT_EQ(pad.height, 320);

    // A touch in the play field: the pad sees it begin, held, and where.
    MoveTo(321, 207);
    Press();
    // The press is seen only once polled; on that same poll the pad reports it both as entering
    // and as held.
    Poll();
    EXPECT_TRUE(pad.IsTouchEntered());
    EXPECT_TRUE(pad.IsPressed());
    EXPECT_EQ(pad.GetPointerLocalX(), 321);
    EXPECT_EQ(pad.GetPointerLocalY(), 207);
    // A fresh press counts as entering for ten frames, then only as held.
    Poll(9);
    EXPECT_TRUE(pad.IsTouchEntered());
    // The check above is on the tenth poll since the press (one plus nine); this eleventh poll is
    // the first that reports the touch as held only.
    Poll();
    EXPECT_FALSE(pad.IsTouchEntered());
    EXPECT_TRUE(pad.IsPressed());
    // Dragged in from outside the view.
    Release();
    // 700 lies past the 480-wide pad, so the press lands outside it and is held there for twelve
    // polls, past the ten-poll window.
    MoveTo(700, 100);
    Poll();
    Press();
    Poll(12);
    MoveTo(470, 100);
    Poll();
    // Entering counts from the poll where the held touch crosses onto the pad at 470, not from the
    // press made outside it.
    EXPECT_TRUE(pad.IsTouchEntered());
    EXPECT_EQ(pad.GetPointerLocalX(), 470);
}

TEST_F(Hud, ThePauseButtonPausesPlayAndItsPressNeverReachesThePlayers) {
    // 30, 20 lies inside the pad's area, yet the HUD's pause button takes the press in the same
    // frame it is made.
    MoveTo(30, 20);
    Press();
    Frame();
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Root()->GetTop(), CGameInputPause::GetInstance());
    EXPECT_EQ(hud->GetState(), ScreenState::Idle);
    EXPECT_FALSE(hud->m_touchPad.IsPressed()) << "taken by the HUD";
    EXPECT_FALSE(hud->m_touchPad.IsTouchEntered());
    EXPECT_TRUE(sounds.empty()) << "the HUD's button makes no sound";
}

TEST_F(Hud, ThePauseKeyPausesPlayAlsoOverThePauseScreenStillClosing) {
    PressPauseKey();
    EXPECT_TRUE(Paused());
    CGameInputPause* pause = CGameInputPause::GetInstance();
    ASSERT_EQ(Root()->GetTop(), pause);
    // One frame after the key, the pause screen is already Active, so the second press below is
    // tested against a settled screen.
    Frame();
    ASSERT_EQ(pause->GetState(), ScreenState::Active);
    // Held or pressed again while paused it does nothing.
    PressPauseKey();
    EXPECT_EQ(pause->GetState(), ScreenState::Active);
    Click(240, 145);  // "RESUME"
    EXPECT_TRUE(Playing());
    // Pressed while the pause screen is still fading out, it opens that
    // screen afresh over the HUD, and "RESUME" plays on again.
    PressPauseKey();
    EXPECT_TRUE(Paused());
    Frame();
    Click(240, 145);
    EXPECT_TRUE(Playing());
    // After twenty frames the pause screen has finished closing, the HUD is back to plain play,
    // and the key opens the pause screen again from Closed.
    Frame(20);
    EXPECT_TRUE(PlainPlay());
    EXPECT_EQ(pause->GetState(), ScreenState::Closed);
    PressPauseKey();
    EXPECT_TRUE(Paused());
}

TEST_F(Hud, ANoticeGrowsShowsForEightyFramesAndShrinks) {
    hud->ShowMessage(GetText(243));  // "GAME SAVED"
    CWidgetWindow& box = hud->m_messageWindow;
    EXPECT_TRUE(box.IsVisible());
    // The box is placed at x 240, half the 480-wide view.
    EXPECT_EQ(box.x, 240);
    EXPECT_EQ(box.y, 90);
    Frame(10);
    // Ten frames of growth reach full size: 12 per character of the 10-character "GAME SAVED" plus
    // 40 gives 160 across, and 30 from top to bottom.
    EXPECT_EQ(box.left + box.right, 12 * 10 + 40);
    EXPECT_EQ(box.top + box.bottom, 30);
    EXPECT_EQ(box.typewriterIndex, 0) << "grown: the text starts";
    Frame();
    EXPECT_EQ(box.typewriterIndex, 10) << "the whole text at once";
    // A tap does not shorten it.
    Frame(40);
    Click(240, 200);
    // The tap falls midway through the showing period; the state is still Showing on the frame
    // before closing, so the tap neither closed nor shortened the notice.
    Frame(38);
    EXPECT_EQ(hud->m_messageState, CGameInputMain::kMessageShowing);
    Frame();
    EXPECT_EQ(hud->m_messageState, CGameInputMain::kMessageClosing);
    EXPECT_EQ(box.left + box.right, 160) << "shrinking from its full size";
    // Shrinking also takes ten frames: the box is still visible after nine, and the tenth returns
    // the state to idle and hides it.
    Frame(9);
    EXPECT_TRUE(box.IsVisible());
    Frame();
    EXPECT_EQ(hud->m_messageState, CGameInputMain::kMessageIdle);
    EXPECT_FALSE(box.IsVisible());
}

TEST_F(Hud, ANoticeIsSizedForItsLanguageAndItsTextIsKeptWithinItsBuffer) {
    // With language 1 the width is 9 per byte of the table's text plus the same 40, and the text
    // style comes from slot 0.
    game->m_language = 1;
    hud->ShowMessage(GetText(243));
    Frame(10);
    const int32_t bytes = static_cast<int32_t>(std::strlen(GetText(243)));
    EXPECT_EQ(hud->m_messageWindow.left + hud->m_messageWindow.right, 9 * bytes + 40);
    EXPECT_EQ(hud->m_messageWindow.GetTextStyleKey(WidgetTable::Normal).style, &game->m_textStyles[0]);

    // 5000 bytes overflow the notice buffer: the copy is cut to 4095 bytes and still terminated,
    // and a second ShowMessage while one is up restarts it from Opening.
    std::string longText(5000, 'A');
    hud->ShowMessage(longText.c_str());
    EXPECT_EQ(std::strlen(hud->m_messageText), 4095u);
    EXPECT_EQ(hud->m_messageState, CGameInputMain::kMessageOpening) << "a new notice starts over";
}

TEST_F(Hud, AStageRestartHidesTheNoticeTheBannerAndEveryNewMark) {
    hud->ShowMessage("GAME SAVED");
    hud->m_clearLabel.SetVisible(true);
    hud->ShowNewMarks(2);
    hud->m_icons[1][3].MoveTo(6, 200, 136, 136, 10, 2);
    Frame(3);
    game->RetryStage();
    EXPECT_FALSE(hud->m_messageWindow.IsVisible());
    EXPECT_FALSE(hud->m_clearLabel.visible);
    EXPECT_EQ(hud->m_messageState, CGameInputMain::kMessageIdle);
    // ShowNewMarks(2) lit column 2; after the retry none of the three rows shows it.
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(hud->m_newMarks[r][2].visible);
    Frame();
    EXPECT_EQ(hud->m_icons[1][3].x, 6);
    EXPECT_EQ(hud->m_icons[1][3].y, 136);
}

TEST_F(Hud, TheWideLayoutMasksTheEdgesAndTheOthersMaskNothing) {
    game->m_screenWidth = 512;
    game->m_screenHeight = 384;
    hud->Open();
    EXPECT_EQ(hud->m_touchPad.width, 512);
    EXPECT_EQ(hud->m_edgeMaskTop.y, -32);
    // At 512 x 384 the bottom band sits 64 above the bottom, at 320, as wide as the view, black,
    // from sprite slot 1; reopening at 480 drops both its width and its sprite width to 0.
    EXPECT_EQ(hud->m_edgeMaskBottom.y, 384 - 64);
    EXPECT_EQ(hud->m_edgeMaskBottom.width, 512);
    EXPECT_EQ(hud->m_edgeMaskBottom.GetSpriteTable(WidgetTable::Normal)[0].slot, 1);
    EXPECT_EQ(hud->m_edgeMaskBottom.red, 0);
    game->m_screenWidth = 480;
    game->m_screenHeight = 320;
    hud->Open();
    EXPECT_EQ(hud->m_edgeMaskBottom.width, 0);
    EXPECT_EQ(hud->m_edgeMaskBottom.GetSpriteTable(WidgetTable::Normal)[0].width, 0);
}

// --- The message window over the HUD ----------------------------------------------

class MessageWindow : public PlayTest {
protected:
    CGameInputMessageWindow* window = CGameInputMessageWindow::GetInstance();
    // The screen is pushed over the HUD first and given its text afterwards; SetText is the paged
    // path, while the place-name case uses ShowText.
    void Open(const char* text) {
        Root()->PushInput(ScreenId::MessageWindow);
        window->SetText(text);
    }
    // The middle of the 480 x 320 view.
    void Tap() { Click(240, 160); }
};

TEST_F(MessageWindow, APickUpMessageOfTwoPagesIsTappedThroughAndHandsBackToTheHud) {
    // The form feed splits the text into two pages, "ONE" and "TWO!".
    Open("ONE\fTWO!");
    EXPECT_EQ(hud->GetState(), ScreenState::Idle);
    EXPECT_TRUE(Playing()) << "the message window runs over live play";
    Frame(10);
    EXPECT_EQ(window->m_window.left, 180);
    EXPECT_EQ(window->m_window.top, 40);
    EXPECT_EQ(window->GetState(), ScreenState::Active);
    Frame(3);
    // Ten frames of growth, then three frames type the three characters of the first page.
    EXPECT_EQ(window->m_window.typewriterIndex, 3) << "one character a frame";
    Frame(5);
    // The first tap turns the page and plays sound 35.
    Tap();
    EXPECT_EQ(sounds, std::vector<int32_t>{35});
    Frame(4);
    // The index counts through the whole string: "ONE" (3) plus the form feed (1) plus "TWO!" (4)
    // is 8, the end.
    EXPECT_EQ(window->m_window.typewriterIndex, 8);
    // A tap on the last page closes the window, again with sound 35.
    Tap();
    EXPECT_EQ(sounds, (std::vector<int32_t>{35, 35}));
    EXPECT_EQ(window->GetState(), ScreenState::Closing);
    // Closing takes nine frames: the HUD stays idle through the eighth and becomes Active and top
    // again on the ninth.
    Frame(8);
    EXPECT_EQ(hud->GetState(), ScreenState::Idle);
    Frame();
    EXPECT_EQ(window->GetState(), ScreenState::Closed);
    EXPECT_EQ(hud->GetState(), ScreenState::Active);
    EXPECT_EQ(Root()->GetTop(), hud);
}

TEST_F(MessageWindow, APlaceNameShowsAtOnceStaysAndClosesByItself) {
    Player()->controlled = 0;  // only the window could sound
    Root()->PushInput(ScreenId::MessageWindow);
    window->ShowText("TENGU CASTLE");
    Frame(10);
    EXPECT_EQ(window->m_window.left, 100);
    EXPECT_EQ(window->m_window.top, 15);
    Frame();
    // All twelve characters of "TENGU CASTLE" appear on the first frame after growing, not one per
    // frame.
    EXPECT_EQ(window->m_window.typewriterIndex, 12);
    Tap();  // ignored
    // It holds in kCaptionShowing until the 79th frame after the full text, then closes by itself
    // with no tap needed.
    Frame(78);
    EXPECT_EQ(window->GetState(), CGameInputMessageWindow::kCaptionShowing);
    Frame();
    EXPECT_EQ(window->GetState(), ScreenState::Closing);
    EXPECT_EQ(window->m_window.left, 90) << "it shrinks from 180 wide";
    // Closing takes ten frames, and neither the caption nor the ignored tap made any sound.
    Frame(10);
    EXPECT_EQ(window->GetState(), ScreenState::Closed);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(MessageWindow, ThePauseKeyDuringAMessagePausesOverItAndTheMessageGoesOnAfterwards) {
    Open("HELLO");
    Frame(12);
    PressPauseKey();
    EXPECT_TRUE(Paused());
    CGameInputPause* pause = CGameInputPause::GetInstance();
    EXPECT_EQ(Root()->GetTop(), pause);
    Frame(10);
    EXPECT_EQ(pause->GetState(), ScreenState::Active);
    Click(240, 145);  // "RESUME"
    EXPECT_TRUE(Playing());
    Frame(20);
    EXPECT_EQ(Root()->GetTop(), window);
    Frame(5);
    // The message goes on from where the pause left it, and this tap closes its single page;
    // twelve frames later the HUD is top again and the key pauses as usual.
    Tap();
    Frame(12);
    EXPECT_EQ(Root()->GetTop(), hud);
    EXPECT_TRUE(PlainPlay());
    PressPauseKey();
    EXPECT_TRUE(Paused());
}

TEST_F(MessageWindow, AScreenOpenedOverItFreezesItAndItGoesOnAfterwards) {
    Open("ABCDEFGH");
    Frame(13);
    const int32_t typed = window->m_window.typewriterIndex;
    // As the pause button would, with the window on top.
    CGameStateController::GetInstance()->ChangeState(8);
    Root()->PushInput(ScreenId::Pause);
    Frame(2);
    CGameInputPause* pause = CGameInputPause::GetInstance();
    EXPECT_EQ(window->GetState(), ScreenState::Idle);
    EXPECT_EQ(pause->GetState(), ScreenState::Active);
    Frame(10);
    EXPECT_EQ(window->m_window.typewriterIndex, typed) << "frozen under the pause screen";
    Click(240, 145);  // "RESUME"
    EXPECT_TRUE(Playing());
    Frame(20);
    EXPECT_EQ(pause->GetState(), ScreenState::Closed);
    EXPECT_EQ(window->GetState(), ScreenState::Active) << "back where it was";
    Frame(3);
    // Typing picks up from the frozen index, so the count has grown within three frames.
    EXPECT_GT(window->m_window.typewriterIndex, typed);
    Frame(5);
    Tap();
    Frame(12);
    EXPECT_EQ(Root()->GetTop(), hud);
    EXPECT_TRUE(PlainPlay());
}

// --- Equip slots and the weapon chooser (hidden in play, complete) ----------------

class WeaponChooser : public PlayTest {
protected:
    // The icons are hidden in play; every row is shown first so the taps and text checks below
    // have icons to hit.
    void SetUp() override {
        PlayTest::SetUp();
        for (auto& row : hud->m_icons)
            for (CWidget& icon : row) icon.SetVisible(true);
    }
    // The equip button of slot i, and where icon k of an open chooser lies.
    void TapSlot(int i) { Click(30, 88 + 72 * i); }
    // A spread icon k stands at x 62 + 56k; the tap lands 24 to its right, e.g. k = 2 taps 198
    // against an icon at 174.
    void TapSpread(int row, int k) { Click(86 + 56 * k, 88 + 72 * row); }
};

TEST_F(WeaponChooser, OnlyTheSlotsOfOwnedWeaponsReact) {
    CCharacterPlayer* p = Player();
    p->shurikenAmmo = p->bombAmmo = -1;
    p->fireNinjutsu = p->windNinjutsu = p->waterNinjutsu = 0;
    p->controlled = 0;  // only the chooser could sound
    // Not owned (-1) does not react; owned, even with none left (0), does.
    struct Case {
        int32_t ammo;
        bool reacts;
    };
    // SCOPED_TRACE names the ammo value in any failure from one pass of the loop.
    for (const Case c : {Case{-1, false}, Case{0, true}, Case{5, true}}) {
        SCOPED_TRACE(c.ammo);
        p->shurikenAmmo = c.ammo;
        p->currentWeapon = WeaponId::Katana;
        p->equipSlots[0] = WeaponId::Katana;
        p->equipSlots[1] = WeaponId::Shuriken;
        // The NEW mark is lit for shuriken before each tap so the check can see whether taking it
        // up clears the mark.
        hud->ShowNewMarks(WeaponId::Shuriken);
        sounds.clear();
        TapSlot(1);
        EXPECT_EQ(sounds, c.reacts ? std::vector<int32_t>{35} : std::vector<int32_t>{});
        EXPECT_EQ(p->currentWeapon, c.reacts ? WeaponId::Shuriken : WeaponId::Katana);
        // Taking up the new weapon puts out its "NEW" in every row.
        for (int r = 0; r < CGameInputMain::kEquipSlots; ++r) {
            // A tap that does not react leaves the mark lit in every row; one that does clears it
            // in all of them.
            EXPECT_EQ(hud->m_newMarks[r][WeaponId::Shuriken].visible, !c.reacts) << "row " << r;
        }
    }
    // The last case left 5 shuriken, shown as the count on its icon in the third row.
    EXPECT_STREQ(hud->m_icons[2][WeaponId::Shuriken].GetText(), "5");
    // Each count on its own icon, in all three rows.
    p->bombAmmo = 7;
    p->SetHealingPotions(1);
    p->SetExHealingPotions(2);
    p->SetMagicPotions(3);
    p->SetExMagicPotions(4);
    // The counts are refreshed on a frame, not when the setters are called.
    Frame();
    struct Count {
        int column;
        const char* text;
    };
    for (const Count& c : {Count{WeaponId::Bomb, "7"}, Count{WeaponId::PotionOfHealing, "1"},
                           Count{WeaponId::PotionOfExHealing, "2"}, Count{WeaponId::PotionOfMagic, "3"},
                           Count{WeaponId::PotionOfExMagic, "4"}}) {
        for (int r = 0; r < CGameInputMain::kEquipSlots; ++r) {
            EXPECT_STREQ(hud->m_icons[r][c.column].GetText(), c.text) << "column " << c.column << " row " << r;
        }
    }
}

TEST_F(WeaponChooser, ChoosingASecondSlotsWeaponSwapsTheSlotsAndPlayWaitsForTheIcons) {
    CCharacterPlayer* p = Player();
    p->equipSlots[0] = WeaponId::Katana;
    p->equipSlots[1] = WeaponId::Bomb;
    hud->ShowNewMarks(WeaponId::Bomb);
    TapSlot(0);  // slot 0 holds the weapon in use: the chooser opens
    // Opening the chooser also pauses play, held until the rows are back in place.
    EXPECT_EQ(hud->GetState(), CGameInputMain::kChooserOpen);
    EXPECT_TRUE(Paused());
    Frame(9);
    // Katana, shuriken, bomb, then the three ninjutsu, spread to the right.
    EXPECT_EQ(hud->m_icons[0][WeaponId::Bomb].x, 62 + 2 * 56);
    // Potions are not part of the spread and are parked off screen at -200.
    EXPECT_EQ(hud->m_icons[0][WeaponId::PotionOfHealing].x, -200);
    TapSpread(0, 2);
    // The bomb came from slot 1, so choosing it swaps the two slots and makes it the weapon in
    // use, clearing its NEW mark in that row.
    EXPECT_EQ(p->equipSlots[0], WeaponId::Bomb);
    EXPECT_EQ(p->equipSlots[1], WeaponId::Katana);
    EXPECT_EQ(p->currentWeapon, WeaponId::Bomb);
    EXPECT_FALSE(hud->m_newMarks[1][WeaponId::Bomb].visible);
    EXPECT_EQ(hud->GetState(), CGameInputMain::kChooserClosing);
    // Closing takes nine frames; play resumes only on the ninth, with the bomb's icon back at x 6.
    Frame(8);
    EXPECT_TRUE(Paused()) << "until every row has come to rest";
    Frame();
    EXPECT_TRUE(Playing());
    EXPECT_EQ(hud->GetState(), ScreenState::Active);
    EXPECT_EQ(hud->m_icons[0][WeaponId::Bomb].x, 6);
}

TEST_F(WeaponChooser, ATouchElsewhereClosesItUnchangedAndIsTaken) {
    CCharacterPlayer* p = Player();
    TapSlot(0);
    Frame(10);
    // 400, 300 lies away from the slot and the spread, inside the pad's area.
    MoveTo(400, 300);
    Press();
    Frame();
    EXPECT_EQ(hud->GetState(), CGameInputMain::kChooserClosing);
    EXPECT_EQ(p->currentWeapon, WeaponId::Katana);
    // The chooser takes the touch that closes it, so the players never see a press there.
    EXPECT_FALSE(hud->m_touchPad.IsPressed()) << "the players never see it";
}

}  // namespace
