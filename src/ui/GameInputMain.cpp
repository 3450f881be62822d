/*
 * Runs the in-play HUD and holds helpers the other screens share: PlayerInPlay, CentredInStage and
 * LeavePlayFor. The constructor installs a touch pad that forwards to the HUD's full-screen pad,
 * and a callback that lights NEW marks. Each equip slot owns a row of icons, one per column,
 * stacked in the panel corner, each with its own NEW mark; the slot's own weapon draws on top. In
 * Active, UpdatePlay steps the widgets, counts, lifebars and message box, then takes at most one
 * press: pause, menu, or a slot icon, which either selects that slot's weapon or opens the chooser
 * that spreads the owned weapons out. The message box runs its own cycle in m_messageState: grow,
 * type, shrink, hide.
 */
#include "ui/GameInputMain.h"

#include <cstdio>
#include <cstring>

#include "framework/GameMain.h"
#include "framework/GameState.h"
#include "framework/TextTable.h"
#include "player/CharacterPlayer.h"
#include "player/TouchPad.h"
#include "ui/Lifebar.h"
#include "win/DrawString.h"
#include "win/MyInput.h"
#include "win/Sprite.h"

namespace {

constexpr int32_t kHudSheet = 16;
constexpr int32_t kFrameSheet = 13;
constexpr int32_t kWhiteSheet = 1;
constexpr int32_t kCountStyle = 2;
constexpr int32_t kBannerStyle = 3;
// Icons are 48 pixels wide, drawn from 24-pixel cells at scale 2.
constexpr int32_t kIconSize = 48;
constexpr int32_t kIconSource = 24;
constexpr int32_t kIconX = 6;
constexpr int32_t kChooserFirstX = 62;
// With the first at x 62 and steps of 56, the chooser puts the first three owned weapons at 62,
// 118 and 174.
constexpr int32_t kChooserStep = 56;
constexpr int32_t kOffScreenX = -200;
constexpr int32_t kIconMoveFrames = 10;
constexpr int32_t kEaseOut = 2;
// Blinks on a 60-frame cycle: shown while frameCount % 60 is below 30, hidden for the other 30
// frames.
constexpr int32_t kBlinkPeriod = 60;
constexpr int32_t kBlinkOn = 30;
constexpr int32_t kWideLayout = 512;
// Height of the black bars, used only by the 512-wide layout.
constexpr int32_t kEdgeMaskHeight = 32;
// The message box: 90 pixels below the pad's top, 30 high, growing and
// shrinking over 10 frames; the whole text at once, then 80 frames.
constexpr int32_t kMessageTop = 90;
constexpr int32_t kMessageHeight = 30;
constexpr int32_t kMessageResizeFrames = 10;
constexpr int32_t kMessageSpeed = -80;
constexpr int32_t kMessageWait = 80;
constexpr int32_t kCentredBothWays = 10;

// Source cells (x, y) of the eleven icons of a row on the HUD sheet: the
// slot's button, then the icon of each weapon.
constexpr int32_t kIconCells[CGameInputMain::kIconColumns][2] = {
    {180, 150}, {210, 150}, {240, 150}, {270, 150}, {300, 150}, {360, 150},
    {330, 150}, {180, 180}, {240, 180}, {210, 180}, {120, 180},
};

// A shade of 255 draws the row at full colour, and 128 dims it to half.
void TintRow(CWidget (&row)[CGameInputMain::kIconColumns], int32_t shade) {
    for (CWidget& icon : row) icon.SetColor(shade, shade, shade);
}

void DrawIcon(CWidget& icon) {
    icon.Draw();
    icon.DrawOwnText();
}

}  // namespace

// dynamic_cast gives null when m_player is null or is not a CCharacterPlayer; every caller here
// returns early on null.
CCharacterPlayer* PlayerInPlay() { return dynamic_cast<CCharacterPlayer*>(CGameMain::GetInstance()->m_player); }

// Centres on the view width rather than the screen, then shifts by the pad's x, so other screens
// line up with the play area.
int32_t CentredInStage(int32_t width) {
    return CentredX(CGameMain::GetInstance()->GetViewWidth(), width) + CGameInputMain::GetInstance()->m_touchPad.x;
}

// The continue screen uses this to leave for a title screen; the map id and stage are cleared
// after the input is switched.
void LeavePlayFor(int32_t screenId) {
    CGameMain* game = CGameMain::GetInstance();
    CGameStateController::GetInstance()->ChangeState(2);
    CGameInputController::GetInstance()->SetInput(screenId);
    game->m_mapId = 0;
    game->m_stageControl.SetStage(0);
}

CGameInputMain* CGameInputMain::GetInstance() {
    static CGameInputMain instance;
    return &instance;
}

namespace {

// The player characters read their touches from the HUD's full-screen pad,
// so a press that a HUD button has taken never reaches them.
class CHudTouchPad : public CTouchPad {
public:
    bool IsPressed() override { return Pad().IsPressed(); }
    bool IsTouchEntered() override { return Pad().IsTouchEntered(); }
    int32_t GetPointerLocalX() override { return Pad().GetPointerLocalX(); }
    int32_t GetPointerLocalY() override { return Pad().GetPointerLocalY(); }

private:
    static CWidget& Pad() { return CGameInputMain::GetInstance()->m_touchPad; }
};

// Lights the NEW mark of that weapon's column in every row.
void AnnounceNewWeapon(int32_t weapon) { CGameInputMain::GetInstance()->ShowNewMarks(weapon); }

}  // namespace

CGameInputMain::CGameInputMain() {
    CGameInputMain::Init();
    // A function-local static lives for the whole program, so the pointer handed to SetCurrent
    // stays valid.
    static CHudTouchPad hudPad;
    CTouchPad::SetCurrent(&hudPad);
    CCharacterPlayer::SetWeaponNotice(&AnnounceNewWeapon);
}

void CGameInputMain::Init() {
    CGameMain* game = CGameMain::GetInstance();
    // Starts 480 wide; Open resets its width to the view width.
    m_touchPad.InitAnimation(0, 0, 480, 320, SpriteKey{}, 1.0f);
    m_panel.InitAnimation(0, 0, 120, 320, SpriteKey{kHudSheet, 0, 0, 0, 160, 0}, 2.0f);
    m_panel.SetColor(0, 0, 0);
    m_pauseButton.InitAnimation(0, 2, 60, 40, SpriteKey{kHudSheet, 80, 120, 30, 20, 0}, 2.0f);
    m_pauseButton.parent = &m_panel;
    m_menuButton.InitAnimation(0, 278, 60, 40, SpriteKey{kHudSheet, 80, 100, 30, 20, 0}, 2.0f);
    m_menuButton.parent = &m_panel;
    m_menuButton.SetVisible(false);
    for (int r = 0; r < kEquipSlots; ++r) {
        for (int w = 0; w < kIconColumns; ++w) {
            CWidget& icon = m_icons[r][w];
            icon.InitAnimation(kIconX, IconY(r), kIconSize, kIconSize,
                               SpriteKey{kHudSheet, kIconCells[w][0], kIconCells[w][1], kIconSource, kIconSource, 0},
                               2.0f);
            icon.parent = &m_panel;
            icon.SetVisible(false);
            // The count sits bottom-right in a 46-pixel box inside the 48-pixel icon.
            icon.SetTextRect(0, 0, 46, 46, kAlignBottom | kAlignRight);
            icon.InitTextStyleKeys(&game->m_textStyles[kCountStyle]);
            icon.SetText("");
            CWidget& mark = m_newMarks[r][w];
            mark.InitAnimation(0, 0, kIconSize, kIconSize, SpriteKey{}, 2.0f);
            // Each mark is parented to its icon and has the same 48-pixel size.
            mark.parent = &icon;
            mark.SetColor(255, 255, 0);
            mark.SetVisible(false);
            mark.SetTextRect(0, 0, 46, 46, kAlignTop | kAlignCentre);
            mark.InitTextStyleKeys(&game->m_textStyles[kCountStyle]);
            mark.SetText("NEW");
        }
    }
    m_clearLabel.InitAnimation(0, 0, 0, 0, SpriteKey{kFrameSheet, 0, 0, 512, 512, 0}, 1.0f);
    m_clearLabel.SetTextRect(0, 80, 480, 60, kAlignTop | kAlignCentre);
    m_clearLabel.InitTextStyleKeys(&game->m_textStyles[kBannerStyle], 3.0);
    m_clearLabel.SetText("CLEAR!");
    m_messageWindow.InitAnimation(0, 0, 0, 0, SpriteKey{kFrameSheet, 0, 0, 512, 512, 0}, 2.0f);
    m_messageWindow.SetPivot(0, 0);
    m_messageWindow.SetFrameTexture(2, 2);
    m_messageWindow.SetTextRect(-160, -30, 320, 60, kAlignTop | kAlignLeft);
    m_messageWindow.InitTextStyleKeys(&game->m_textStyles[0]);
    m_edgeMaskBottom.SetColor(0, 0, 0);
    m_edgeMaskTop.SetColor(0, 0, 0);
}

void CGameInputMain::Open() {
    state_ = ScreenState::Active;
    child_ = nullptr;
    // Setting Idle and hiding the window drops any message left mid-animation from the last play.
    m_messageState = kMessageIdle;
    CGameMain* game = CGameMain::GetInstance();
    // The stage learns the view width from the pad once the stages keep one.
    m_touchPad.width = game->GetViewWidth();
    m_messageWindow.SetVisible(false);
    m_clearLabel.SetVisible(false);
    // Every row's icons go back to the corner and lose their NEW marks.
    for (int r = 0; r < kEquipSlots; ++r) ResetWeaponIcons(r);
    // Widths 480 and 568 get zero-size masks. Width 512 gets two 32-high black bars, the top at y
    // -32 and the bottom at screen height minus 64. Any other width keeps the masks as they were.
    switch (game->m_screenWidth) {
        case 480:
        case 568:
            for (CWidget* mask : {&m_edgeMaskBottom, &m_edgeMaskTop}) mask->InitAnimation(0, 0, 0, 0, SpriteKey{}, 1.0f);
            break;
        case kWideLayout: {
            const int32_t w = game->m_screenWidth;
            const SpriteKey band{kWhiteSheet, 0, 0, w, kEdgeMaskHeight, 0};
            m_edgeMaskTop.InitAnimation(0, -kEdgeMaskHeight, w, kEdgeMaskHeight, band, 1.0f);
            m_edgeMaskBottom.InitAnimation(0, game->m_screenHeight - 2 * kEdgeMaskHeight, w, kEdgeMaskHeight, band,
                                           1.0f);
            break;
        }
        default: break;
    }
}

void CGameInputMain::UpdateWidgets() {
    // Only the icons, marks and edge masks step here; UpdatePlay steps the message window itself.
    for (int r = 0; r < kEquipSlots; ++r) {
        for (int w = 0; w < kIconColumns; ++w) {
            m_icons[r][w].Update();
            m_newMarks[r][w].Update();
        }
    }
    m_edgeMaskBottom.Update();
    m_edgeMaskTop.Update();
}

void CGameInputMain::Update() {
    UpdateChild();
    switch (state_) {
        case ScreenState::Active: UpdatePlay(); return;
        case ScreenState::Uncovered:
            // The HUD turns Active again only once the child has Closed.
            if (child_ && child_->GetState() != ScreenState::Closed) return;
            child_ = nullptr;
            state_ = ScreenState::Active;
            return;
        case kChooserOpen: UpdateChooser(); return;
        case kChooserClosing: UpdateChooserClosing(); return;
        default: return;
    }
}

void CGameInputMain::UpdatePlay() {
    UpdateWidgets();
    RefreshHudNumbers();
    CLifebarController::GetInstance()->Update();
    m_messageWindow.Update();
    StepMessage();

    // Pause, then menu, then the slot icons: each handled press returns, so a frame acts at most
    // once.
    if (m_pauseButton.IsTouchBegan()) {
        ConsumeTouch();
        OpenPause();
        return;
    }
    if (m_menuButton.IsTouchBegan()) {
        ConsumeTouch();
        CGameStateController::GetInstance()->ChangeState(8);
        CGameInputController::GetInstance()->PushInput(ScreenId::MainMenu);
        return;
    }
    CCharacterPlayer* player = PlayerInPlay();
    if (!player) return;
    int32_t owned[6];
    // A slot row takes presses only while its index is below the owned count: owning only katana
    // and shuriken, rows 0 and 1 respond.
    const int32_t ownedCount = OwnedWeapons(*player, owned);
    for (int32_t i = 0; i < kEquipSlots; ++i) {
        if (ownedCount <= i || !m_icons[i][0].IsTouchBegan()) continue;
        TakePress();
        const int32_t weapon = player->GetEquipSlot(i);
        // Tapping the slot that already holds the current weapon opens its chooser; any other slot
        // switches to its weapon and clears that weapon's NEW marks in every row.
        if (weapon == player->GetCurrentWeapon()) {
            OpenWeaponChooser(i);
        } else {
            player->SetCurrentWeapon(weapon);
            if (weapon >= 0 && weapon < kIconColumns) {
                for (auto& row : m_newMarks) row[weapon].SetVisible(false);
            }
        }
        return;
    }
}

void CGameInputMain::StepMessage() {
    switch (m_messageState) {
        case kMessageOpening:
            // The text is typed only after the grow has finished.
            if (m_messageWindow.IsResizing()) return;
            m_messageState = kMessageShowing;
            m_messageWindow.StartTypewriter(m_messageText, kMessageSpeed, kMessageWait, 1);
            return;
        case kMessageShowing:
            if (m_messageWindow.IsTypewriting()) return;
            m_messageState = kMessageClosing;
            // Shrinks from the current extents, left+right wide and top+bottom high, to zero over
            // the same 10 frames.
            m_messageWindow.StartResize(m_messageWindow.left + m_messageWindow.right, 0,
                                        m_messageWindow.top + m_messageWindow.bottom, 0, kMessageResizeFrames,
                                        CWidgetWindow::kTogether);
            return;
        case kMessageClosing:
            if (m_messageWindow.IsResizing()) return;
            m_messageState = kMessageIdle;
            m_messageWindow.SetVisible(false);
            return;
        default: return;
    }
}

// Katana always comes first; an ammo count of 0 or more, or any nonzero ninjutsu value, counts as
// owned. The order fixes the chooser's positions, and the six possible entries fit the array.
int32_t CGameInputMain::OwnedWeapons(CCharacterPlayer& player, int32_t (&weapons)[6]) {
    int32_t n = 0;
    weapons[n++] = WeaponId::Katana;
    if (player.GetShurikenAmmo() >= 0) weapons[n++] = WeaponId::Shuriken;
    if (player.GetBombAmmo() >= 0) weapons[n++] = WeaponId::Bomb;
    if (player.GetFireNinjutsu() != 0) weapons[n++] = WeaponId::NinjutsuFire;
    if (player.GetWindNinjutsu() != 0) weapons[n++] = WeaponId::NinjutsuWind;
    if (player.GetWaterNinjutsu() != 0) weapons[n++] = WeaponId::NinjutsuWater;
    return n;
}

void CGameInputMain::OpenPause() {
    CGameStateController::GetInstance()->ChangeState(8);
    CGameInputController::GetInstance()->PushInput(ScreenId::Pause);
}

void CGameInputMain::RefreshHudNumbers() {
    CCharacterPlayer* player = PlayerInPlay();
    if (!player) return;
    // Each pair is a weapon id, used as a column, and its count; the count is written into that
    // column of every row.
    const int32_t counts[][2] = {
        {WeaponId::Shuriken, player->GetShurikenAmmo()},
        {WeaponId::Bomb, player->GetBombAmmo()},
        {WeaponId::PotionOfHealing, player->GetHealingPotions()},
        {WeaponId::PotionOfExHealing, player->GetExHealingPotions()},
        {WeaponId::PotionOfMagic, player->GetMagicPotions()},
        {WeaponId::PotionOfExMagic, player->GetExMagicPotions()},
    };
    char text[16];
    for (const auto& count : counts) {
        // A 16-byte buffer holds any int printed with %d.
        std::snprintf(text, sizeof text, "%d", static_cast<int>(count[1]));
        for (auto& row : m_icons) row[count[0]].SetText(text);
    }
}

void CGameInputMain::ResetWeaponIcons(int32_t row) {
    if (row < 0 || row >= kEquipSlots) return;
    const int32_t y = IconY(row);
    for (int w = 0; w < kIconColumns; ++w) {
        // A 1-frame move sets the icon at the corner with no visible slide.
        m_icons[row][w].MoveTo(kIconX, kIconX, y, y, 1, kEaseOut);
        m_newMarks[row][w].SetVisible(false);
    }
}

void CGameInputMain::OpenWeaponChooser(int32_t row) {
    // The state changes only when the move started, which needs a player and a valid row.
    if (!MoveChooserIcons(row, true)) return;
    CGameStateController::GetInstance()->ChangeState(8);
    state_ = kChooserOpen;
}

void CGameInputMain::CloseWeaponChooser(int32_t row) {
    if (MoveChooserIcons(row, false)) state_ = kChooserClosing;
}

bool CGameInputMain::MoveChooserIcons(int32_t row, bool spread) {
    CCharacterPlayer* player = PlayerInPlay();
    if (!player || row < 0 || row >= kEquipSlots) return false;
    const int32_t y = IconY(row);
    int32_t owned[6];
    const int32_t count = OwnedWeapons(*player, owned);
    bool listed[kIconColumns] = {};
    // The owned weapons spread out to the right of the slot and come back;
    // the others wait off the screen and then return to the corner.
    for (int32_t k = 0; k < count; ++k) {
        // Weapon ids double as column indices, so listed marks the columns the first loop moved.
        listed[owned[k]] = true;
        const int32_t out = kChooserFirstX + kChooserStep * k;
        // Spreading moves each owned icon from the corner out to its place; closing moves it back.
        m_icons[row][owned[k]].MoveTo(spread ? kIconX : out, spread ? out : kIconX, y, y, kIconMoveFrames, kEaseOut);
    }
    // Column 0, the slot's button, is left alone; columns not owned go to x -200 when spreading
    // and return to the corner when closing.
    const int32_t rest = spread ? kOffScreenX : kIconX;
    for (int w = 1; w < kIconColumns; ++w) {
        if (!listed[w]) m_icons[row][w].MoveTo(rest, rest, y, y, kIconMoveFrames, kEaseOut);
    }
    return true;
}

void CGameInputMain::UpdateChooser() {
    UpdateWidgets();
    RefreshHudNumbers();
    CCharacterPlayer* player = PlayerInPlay();
    if (!player) return;
    // The chooser row is the first slot holding the current weapon, or row 0 if none does.
    int32_t r = 0;
    for (int32_t s = 0; s < kEquipSlots; ++s) {
        if (player->GetEquipSlot(s) == player->GetCurrentWeapon()) {
            r = s;
            break;
        }
    }
    // Column 1 is moved by one of the two loops in MoveChooserIcons, so while it moves the spread
    // is unfinished and presses wait.
    if (m_icons[r][1].IsMoving()) return;
    for (int32_t w = 1; w < kIconColumns; ++w) {
        if (!m_icons[r][w].IsTouchBegan()) continue;
        TakePress();
        // A weapon another slot holds changes places with this slot's.
        for (int32_t s = 0; s < kEquipSlots; ++s) {
            if (player->GetEquipSlot(s) != w) continue;
            // Example: slot 0 holds A and slot 1 holds B; choosing B on row 0 gives slot 1 A, then
            // slot 0 B.
            player->SetEquipSlot(s, player->GetEquipSlot(r));
            for (auto& row : m_newMarks) row[w].SetVisible(false);
        }
        player->SetEquipSlot(r, w);
        player->SetCurrentWeapon(w);
        CloseWeaponChooser(r);
        return;
    }
    // Any other touch closes the chooser with nothing changed.
    if (CMyInput::GetInstance()->IsTouchPressed()) {
        ConsumeTouch();
        CloseWeaponChooser(r);
    }
}

void CGameInputMain::UpdateChooserClosing() {
    UpdateWidgets();
    RefreshHudNumbers();
    for (auto& row : m_icons) {
        // Waits until column 1 of every row has stopped, not just the chooser's row.
        if (row[1].IsMoving()) return;
    }
    CGameStateController::GetInstance()->ChangeState(6);
    state_ = ScreenState::Active;
}

void CGameInputMain::ShowMessage(const char* text) {
    m_messageState = kMessageOpening;
    CopyBoundedText(m_messageText, kMessageSize, text);
    CGameMain* game = CGameMain::GetInstance();
    const bool japanese = InJapanese();
    const int32_t length = static_cast<int32_t>(std::strlen(m_messageText));
    // The width is a byte-count estimate plus 40, at 9 per byte in Japanese and 12 otherwise:
    // "HELLO" gives 5 × 12 + 40 = 100.
    const int32_t width = (japanese ? 9 : 12) * length + 40;
    m_messageWindow.InitTextStyleKeys(&game->m_textStyles[japanese ? 0 : 4]);
    m_messageWindow.x = m_touchPad.x + m_touchPad.width / 2;
    m_messageWindow.y = m_touchPad.y + kMessageTop;
    // Grows from zero to width by 30; StepMessage waits for this before typing.
    m_messageWindow.StartResize(0, width, 0, kMessageHeight, kMessageResizeFrames, CWidgetWindow::kTogether);
    m_messageWindow.SetTextRect(-320, -30, 640, 60, kCentredBothWays);
    // Stops any message still typing, so the new text is typed from its start once the grow ends.
    m_messageWindow.StopTypewriter();
    m_messageWindow.SetVisible(true);
}

void CGameInputMain::ShowNewMarks(int32_t weapon) {
    if (weapon < 0 || weapon >= kIconColumns) return;
    for (auto& row : m_newMarks) row[weapon].SetVisible(true);
}

void CGameInputMain::Draw() {
    DrawParams::shakeEnabled = 0;
    for (CWidget* w : {&m_touchPad, &m_panel, &m_edgeMaskTop, &m_edgeMaskBottom, &m_pauseButton, &m_menuButton}) {
        w->Draw();
    }
    // The counts are refreshed in Draw as well, so they stay current in states that skip
    // UpdatePlay.
    RefreshHudNumbers();
    if (CCharacterPlayer* player = PlayerInPlay()) {
        for (int32_t r = 0; r < kEquipSlots; ++r) DrawIconRow(r, player);
    }
    m_messageWindow.Draw();
    const CGameMain* game = CGameMain::GetInstance();
    if (game->m_frameCount % kBlinkPeriod < kBlinkOn) m_clearLabel.DrawOwnText();
    CLifebarController::GetInstance()->Draw();
    DrawParams::shakeEnabled = 1;
    DrawChild();
}

void CGameInputMain::DrawIconRow(int32_t r, CCharacterPlayer* player) {
    const int32_t current = player->GetCurrentWeapon();
    const int32_t own = player->GetEquipSlot(r);
    const bool holdsCurrent = own == current;
    // Rows holding the current weapon draw at full colour, the others at half.
    TintRow(m_icons[r], holdsCurrent ? 255 : 128);
    // All columns draw back to front, then the slot's own weapon draws again on top of the stack
    // in the corner.
    for (int w = kIconColumns - 1; w >= 0; --w) DrawIcon(m_icons[r][w]);
    if (own >= 0 && own < kIconColumns) DrawIcon(m_icons[r][own]);

    if (own == WeaponId::None) return;
    // Marks show in the same half of the 60-frame cycle as the clear label.
    if (CGameMain::GetInstance()->m_frameCount % kBlinkPeriod >= kBlinkOn) return;
    for (int32_t w = kIconColumns - 1; w >= 0; --w) {
        bool inSomeSlot = false, inOtherSlot = false;
        for (int32_t s = 0; s < kEquipSlots; ++s) {
            if (player->GetEquipSlot(s) != w) continue;
            inSomeSlot = true;
            if (s != r) inOtherSlot = true;
        }
        // A visible mark draws for the slot's own weapon. When this row holds the current weapon,
        // it also draws for weapons in no slot, and, while the chooser is open, for weapons
        // another slot holds.
        const bool shows = w == own || (!inSomeSlot && holdsCurrent) ||
                           (state_ == kChooserOpen && inOtherSlot && holdsCurrent);
        CWidget& mark = m_newMarks[r][w];
        if (shows && mark.IsVisible()) {
            mark.Draw();
            mark.DrawOwnText();
        }
    }
}
