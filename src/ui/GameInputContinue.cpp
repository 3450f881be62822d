/*
 * Runs the game-over screen as a state machine: Update steps any child screen, then RunState. Open
 * clears and saves the resume record, centres the three labels on the stage view and starts the
 * backdrop's dim-in. Opening waits for the parent to go Idle and for the fade to end, then shows
 * the labels and turns Active. A press fades the backdrop to full and enters kContinuing or
 * kReturning, which act once that fade ends. OnCovered keeps the state in m_coveredState, and the
 * Uncovered case brings it back after the child closes.
 */
#include "ui/GameInputContinue.h"

#include "framework/GameMain.h"
#include "framework/GameState.h"
#include "ui/GameInputMain.h"
#include "win/Sprite.h"

namespace {

constexpr SpriteKey kLabelKey{0, 0, 80, 80, 10, 0};
// The backdrop dims in from 0 to this alpha on opening, and a choice fades it from here to 255;
// both fades take kBackdropFrames.
constexpr int32_t kBackdropAlpha = 120;
constexpr int32_t kBackdropFrames = 20;

}  // namespace

CGameInputContinue* CGameInputContinue::GetInstance() {
    static CGameInputContinue instance;
    return &instance;
}

CGameInputContinue::CGameInputContinue() { CGameInputContinue::Init(); }

void CGameInputContinue::Init() {
    InitBackdrop(m_backdrop);
    InitLabelWidget(m_gameOverText, 180, 60, 320, 30, kLabelKey, 3.0f, 3, "GAME OVER!");
    InitLabelWidget(m_continueButton, 260, 150, 220, 30, kLabelKey, 2.0f, 2, "CONTINUE");
    InitLabelWidget(m_returnButton, 40, 210, 220, 30, kLabelKey, 2.0f, 2, "RETURN TO TITLE");
}

void CGameInputContinue::Open() {
    state_ = ScreenState::Opening;
    child_ = nullptr;
    CGameMain* game = CGameMain::GetInstance();
    game->ResetResumeRecord();
    game->SaveResumeRecords();
    // The x from Init is replaced: CentredInStage centres each label on the view width and shifts
    // it by the HUD pad's x.
    for (CWidget* w : {&m_gameOverText, &m_continueButton, &m_returnButton}) w->x = CentredInStage(w->width);
    m_backdrop.FadeTo(0, kBackdropAlpha, kBackdropFrames);
    m_backdrop.SetVisible(true);
    ShowTexts(false);
}

void CGameInputContinue::ShowTexts(bool visible) {
    for (CWidget* w : {&m_gameOverText, &m_continueButton, &m_returnButton}) w->SetVisible(visible);
}

// Covered (the pause key pauses over it), the screen hides and stands still
// where it was; uncovered, it shows what it showed and goes on from there:
// the choices come back only to the choice, and a fade goes on where it
// stopped.
void CGameInputContinue::OnCovered() {
    // Idle and Uncovered are not saved, so covering again before the restore keeps the state from
    // the first cover.
    if (state_ != ScreenState::Idle && state_ != ScreenState::Uncovered) m_coveredState = state_;
    state_ = ScreenState::Idle;
    m_backdrop.SetVisible(false);
    ShowTexts(false);
}

void CGameInputContinue::OnUncovered() {
    state_ = ScreenState::Uncovered;
    m_backdrop.SetVisible(true);
    // The labels return only when the screen was covered while Active; during either fade they
    // stay hidden.
    ShowTexts(m_coveredState == ScreenState::Active);
}

void CGameInputContinue::UpdateWidgets() {
    for (CWidget* w : {&m_backdrop, &m_gameOverText, &m_continueButton, &m_returnButton}) w->Update();
}

void CGameInputContinue::Update() {
    UpdateChild();
    RunState();
}

void CGameInputContinue::RunState() {
    CGameMain* game = CGameMain::GetInstance();
    switch (state_) {
        case ScreenState::Opening:
            // While the parent is not Idle nothing updates, so the dim-in does not advance.
            if (parent_ && parent_->GetState() != ScreenState::Idle) return;
            UpdateWidgets();
            if (m_backdrop.IsFading()) return;
            ShowTexts(true);
            state_ = ScreenState::Active;
            return;
        case ScreenState::Active:
            UpdateWidgets();
            // CONTINUE is checked first, so it wins if both presses begin in the same frame.
            if (m_continueButton.IsTouchBegan()) {
                Choose(kContinuing);
            } else if (m_returnButton.IsTouchBegan()) {
                Choose(kReturning);
            }
            return;
        case kContinuing:
            UpdateWidgets();
            if (!m_backdrop.IsFading()) game->RetryStage();
            return;
        case kReturning:
            UpdateWidgets();
            if (m_backdrop.IsFading()) return;
            LeavePlayFor(ScreenId::TitleTopEntry);
            return;
        case ScreenState::Uncovered:
            if (child_ && child_->GetState() != ScreenState::Closed) return;
            child_ = nullptr;
            // Back where it was covered: a fade goes on in this frame, the
            // choices take presses from the next.
            state_ = m_coveredState;
            if (state_ == ScreenState::Active) {
                UpdateWidgets();
                return;
            }
            // The restored state is never Uncovered, so this call runs that state's case once and
            // does not recurse again.
            RunState();
            return;
        default: return;
    }
}

void CGameInputContinue::Choose(int32_t state) {
    TakePress();
    m_backdrop.FadeTo(kBackdropAlpha, 255, kBackdropFrames);
    ShowTexts(false);
    state_ = state;
}

void CGameInputContinue::Draw() {
    // Screen shake is off only for this screen's widgets and is back on before the child draws.
    DrawParams::shakeEnabled = 0;
    for (CWidget* w : {&m_backdrop, &m_gameOverText, &m_continueButton, &m_returnButton}) w->Draw();
    // The texts draw after every sprite, so neither the backdrop nor a label sprite covers them.
    for (CWidget* w : {&m_gameOverText, &m_continueButton, &m_returnButton}) w->DrawOwnText();
    DrawParams::shakeEnabled = 1;
    DrawChild();
}
