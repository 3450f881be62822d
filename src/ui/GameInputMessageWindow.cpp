/*
 * Runs one message window, placed below the touch pad, as a state machine stepped by Update,
 * either as a typed message (Open) or as a short caption (ShowText). Each path sets its state and
 * grows the window from zero size. Update then waits for the resize to end, types m_text, and once
 * typing ends shrinks the window into Closing, which tells the parent it is uncovered. Open types
 * whatever m_text already holds, so SetText has to come before it. OnCovered and OnUncovered save
 * and restore the working state around a child screen.
 */
#include "ui/GameInputMessageWindow.h"

#include "framework/GameMain.h"
#include "framework/TextTable.h"
#include "ui/GameInputMain.h"
#include "ui/Lifebar.h"
#include "win/DrawString.h"
#include "win/Sprite.h"

namespace {

constexpr int32_t kFrameSheet = 13;
constexpr int32_t kResizeFrames = 10;
constexpr int32_t kMessageWidth = 360;
constexpr int32_t kMessageHeight = 80;
constexpr int32_t kCaptionWidth = 200;
constexpr int32_t kCaptionHeight = 30;
// The caption shrinks from this width: a little narrower than it grew.
constexpr int32_t kCaptionShrinkWidth = 180;
constexpr int32_t kTopLeft = kAlignTop | kAlignLeft;
constexpr int32_t kCentredBothWays = 10;
// A caption shows up to 80 characters a frame (the whole page at once) and
// stays 80 frames after each page.
constexpr int32_t kCaptionSpeed = -80;
constexpr int32_t kCaptionWait = 80;

}  // namespace

// Function-local static: one window, built on first call, shared by every caller.
CGameInputMessageWindow* CGameInputMessageWindow::GetInstance() {
    static CGameInputMessageWindow instance;
    return &instance;
}

CGameInputMessageWindow::CGameInputMessageWindow() { CGameInputMessageWindow::Init(); }

void CGameInputMessageWindow::Init() {
    // The window starts at zero size at the origin; Open and ShowText grow it with StartResize.
    m_window.InitAnimation(0, 0, 0, 0, SpriteKey{kFrameSheet, 0, 0, 512, 512, 0}, 1.0f);
    m_window.SetScale(2.0f);
    m_window.SetPivot(0, 0);
    m_window.SetFrameTexture(2, 2);
    m_window.SetTextRect(-170, -30, 340, 60, kTopLeft);
    m_window.InitTextStyleKeys(&CGameMain::GetInstance()->m_textStyles[0], 1.0, 1);
}

void CGameInputMessageWindow::PlaceWindow() {
    const CWidget& pad = CGameInputMain::GetInstance()->m_touchPad;
    // Horizontally centred on the pad and 90 pixels below its top, recomputed at each opening so
    // it follows the pad.
    m_window.x = pad.x + pad.width / 2;
    m_window.y = pad.y + 90;
}

void CGameInputMessageWindow::Open() {
    state_ = ScreenState::Opening;
    child_ = nullptr;
    CGameMain* game = CGameMain::GetInstance();
    // Style 0 in Japanese, style 4 otherwise.
    m_window.InitTextStyleKeys(&game->m_textStyles[InJapanese() ? 0 : 4], 1.0, 1);
    PlaceWindow();
    // Grows from 0 x 0 to 360 x 80 over 10 frames; the Opening case waits for this before typing.
    m_window.StartResize(0, kMessageWidth, 0, kMessageHeight, kResizeFrames, CWidgetWindow::kTogether);
    // Puts back the top-left text rect, since ShowText may have left the centred one.
    m_window.SetTextRect(-170, -30, 340, 60, kTopLeft);
    m_window.StopTypewriter();
}

void CGameInputMessageWindow::ShowText(const char* text) {
    // Captions run through their own two states and rejoin the message path at Closing.
    state_ = kCaptionOpening;
    child_ = nullptr;
    SetText(text);
    PlaceWindow();
    m_window.StartResize(0, kCaptionWidth, 0, kCaptionHeight, kResizeFrames, CWidgetWindow::kTogether);
    m_window.SetTextRect(-170, -30, 340, 60, kCentredBothWays);
    m_window.StopTypewriter();
}

void CGameInputMessageWindow::SetText(const char* text) { CopyBoundedText(m_text, kTextSize, text); }

void CGameInputMessageWindow::Close() {
    state_ = ScreenState::Closing;
    // Always shrinks from the message size; a caption does its own shrink in Update.
    m_window.StartResize(kMessageWidth, 0, kMessageHeight, 0, kResizeFrames, CWidgetWindow::kTogether);
}

void CGameInputMessageWindow::OnCovered() {
    // Only a working state is saved, so a second cover while covered, idle or uncovered keeps the
    // first saved state.
    if (state_ != ScreenState::Covered && state_ != ScreenState::Idle && state_ != ScreenState::Uncovered) {
        m_coveredState = state_;
    }
    state_ = ScreenState::Covered;
}

void CGameInputMessageWindow::OnUncovered() { state_ = ScreenState::Uncovered; }

void CGameInputMessageWindow::Update() {
    UpdateChild();
    CLifebarController::GetInstance()->Update();
    switch (state_) {
        case ScreenState::Opening:
            UpdateWidgets();
            if (m_window.IsResizing()) return;
            state_ = ScreenState::Active;
            m_window.StartTypewriter(m_text, 0, 0, 0);
            return;
        case ScreenState::Active:
            UpdateWidgets();
            // The message closes itself as soon as typing has finished.
            if (!m_window.IsTypewriting()) Close();
            return;
        case ScreenState::Closing:
            UpdateWidgets();
            if (m_window.IsResizing()) return;
            // Closed has no case of its own, so the window does nothing further until reopened.
            if (parent_) parent_->OnUncovered();
            state_ = ScreenState::Closed;
            return;
        // Covered lasts one frame, then Idle, in which nothing runs until OnUncovered.
        case ScreenState::Covered: state_ = ScreenState::Idle; return;
        case ScreenState::Uncovered:
            // Waits while a child exists and is not yet Closed, then resumes the state saved in
            // OnCovered.
            if (child_ && child_->GetState() != ScreenState::Closed) return;
            child_ = nullptr;
            state_ = m_coveredState;
            return;
        case kCaptionOpening:
            UpdateWidgets();
            if (m_window.IsResizing()) return;
            state_ = kCaptionShowing;
            m_window.StartTypewriter(m_text, kCaptionSpeed, kCaptionWait, 1);
            return;
        case kCaptionShowing:
            UpdateWidgets();
            if (m_window.IsTypewriting()) return;
            m_window.StartResize(kCaptionShrinkWidth, 0, kCaptionHeight, 0, kResizeFrames, CWidgetWindow::kTogether);
            // Sharing Closing means the caption also tells the parent when its shrink ends.
            state_ = ScreenState::Closing;
            return;
        default: return;
    }
}

void CGameInputMessageWindow::Draw() {
    // The window is drawn with shakeEnabled cleared, then it is set back to 1 before the child
    // draws.
    DrawParams::shakeEnabled = 0;
    m_window.Draw();
    DrawParams::shakeEnabled = 1;
    DrawChild();
}
