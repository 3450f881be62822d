/*
 * Runs the shared mechanics of the screen chain: looking up a screen singleton by id, replacing or
 * pushing screens onto the chain, and the generic state machine that each screen advances once per
 * frame. PushInput links a new screen under the deepest one and tells that one it is covered.
 * RunGenericStates then moves a pushed screen out of Opening only once its parent is Idle, and a
 * closing screen reports to its parent through OnUncovered. The parent drops the child once it
 * reads Closed. The screen fade fields of CEffect are shared state, written by CloseWithFade,
 * StartScreenFade and the closing step, and read to decide when each wait ends.
 */
#include "ui/GameInput.h"

#include "framework/Effect.h"
#include "framework/GameMain.h"
#include "ui/GameInputContinue.h"
#include "ui/GameInputEnding.h"
#include "ui/GameInputMain.h"
#include "ui/GameInputMainMenu.h"
#include "ui/GameInputMainShop.h"
#include "ui/GameInputMessageWindow.h"
#include "ui/GameInputOption.h"
#include "ui/GameInputPause.h"
#include "ui/GameInputSaveSlot.h"
#include "ui/GameInputStageClear.h"
#include "ui/GameInputStageStart.h"
#include "ui/GameInputTitleCredits.h"
#include "ui/GameInputTitleScore.h"
#include "ui/GameInputTitleShop.h"
#include "ui/GameInputTitleStageSelect.h"
#include "ui/GameInputTitleState.h"
#include "ui/GameInputTitleTop.h"
#include "ui/Widget.h"
#include "ui/WidgetWindow.h"
#include "win/SoundManager.h"
#include "win/SoundTables.h"

namespace {

// The fade step used both ways: +16 toward 255 on a fading close, then -16 back to 0.
constexpr int32_t kFadeStep = 16;
// Alignment value for the label and title text boxes; InitPageWindow passes 9 instead.
constexpr int32_t kCentredBothWays = 10;

}  // namespace

void InitLabelWidget(CWidget& widget, int32_t x, int32_t y, int32_t width, int32_t height, const SpriteKey& key,
                     float scale, int32_t style, const char* label) {
    // The animation is set up before the text box, which then covers the whole widget from (0, 0).
    widget.InitAnimation(x, y, width, height, key, scale);
    widget.SetTextRect(0, 0, width, height, kCentredBothWays);
    widget.InitTextStyleKeys(&CGameMain::GetInstance()->m_textStyles[style]);
    widget.SetText(label);
}

bool ScreenFadeDone() {
    const CEffect* e = CEffect::GetInstance();
    // Exact equality, so this holds only once the fade lands on its target value.
    return e->m_fade == e->m_fadeTarget;
}

void StartScreenFade(int32_t from, int32_t to, int32_t step) {
    CEffect* e = CEffect::GetInstance();
    // Overwrites any fade already in progress.
    e->m_fade = from;
    e->m_fadeTarget = to;
    e->m_fadeStep = step;
}

void SwitchScreenMusic(int32_t entry) {
    CSoundManager* sound = CSoundManager::GetInstance();
    // Read before the stop, then released only after the new entry has started; -1 means nothing
    // was playing, so there is nothing to release.
    const int32_t playing = sound->GetPlayingMusic();
    sound->StopAllMusic();
    PlayMusic(entry);
    if (playing != -1) sound->ReleaseMusic(playing);
}

void InitTitleBar(CWidget& bar, const char* text) {
    // An empty sprite key, drawn at scale 2.
    bar.InitAnimation(0, 0, 480, 20, SpriteKey{}, 1.0f);
    bar.SetScale(2.0f);
    bar.SetTextRect(0, 0, 480, 20, kCentredBothWays);
    bar.InitTextStyleKeys(&CGameMain::GetInstance()->m_textStyles[3]);
    bar.SetText(text);
}

void InitPageWindow(CWidgetWindow& window) {
    window.InitAnimation(40, 15, 400, 270, SpriteKey{12, 0, 0, 512, 512, 0}, 1.0f);
    window.SetScale(2.0f);
    window.SetFrameTexture(7, 5);
    window.SetPivot(200, 145);
    window.SetTextRect(0, 5, 400, 280, 9);
    window.InitTextStyleKeys(&CGameMain::GetInstance()->m_textStyles[3]);
}

void InitBackdrop(CWidget& backdrop) {
    backdrop.InitAnimation(-100, -100, 680, 520, SpriteKey{1, 0, 0, 680, 520, 0}, 1.0f);
    // Tinted black with SetColor(0, 0, 0).
    backdrop.SetColor(0, 0, 0);
}

CGameInput* CGameInput::GetInput(int32_t screenId) {
    // The three title-top ids share one screen; an id not listed here, such as 4, returns null.
    switch (screenId) {
        case ScreenId::TitleTop:
        case ScreenId::TitleTopAfterEnding:
        case ScreenId::TitleTopEntry: return CGameInputTitleTop::GetInstance();
        case ScreenId::TitleCredits: return CGameInputTitleCredits::GetInstance();
        case ScreenId::SaveSlot: return CGameInputSaveSlot::GetInstance();
        case ScreenId::Option: return CGameInputOption::GetInstance();
        case ScreenId::TitleStageSelect: return CGameInputTitleStageSelect::GetInstance();
        case ScreenId::TitleShop: return CGameInputTitleShop::GetInstance();
        case ScreenId::TitleState: return CGameInputTitleState::GetInstance();
        case ScreenId::TitleScore: return CGameInputTitleScore::GetInstance();
        case ScreenId::Main: return CGameInputMain::GetInstance();
        case ScreenId::MainMenu: return CGameInputMainMenu::GetInstance();
        case ScreenId::MainShop: return CGameInputMainShop::GetInstance();
        case ScreenId::Pause: return CGameInputPause::GetInstance();
        case ScreenId::MessageWindow: return CGameInputMessageWindow::GetInstance();
        case ScreenId::Continue: return CGameInputContinue::GetInstance();
        case ScreenId::StageStart: return CGameInputStageStart::GetInstance();
        case ScreenId::StageClear: return CGameInputStageClear::GetInstance();
        case ScreenId::Ending: return CGameInputEnding::GetInstance();
        default: return nullptr;
    }
}

void CGameInput::SetInput(int32_t screenId) {
    CGameInput* screen = GetInput(screenId);
    if (!screen) return;
    // The old child is neither closed nor told. The new screen's parent is set to null even though
    // it now sits under this node, so its closing notifies no one.
    child_ = screen;
    screen->SetParent(nullptr);
    screen->child_ = nullptr;
    screen->Open();
}

void CGameInput::PushInput(int32_t screenId) {
    CGameInput* screen = GetInput(screenId);
    if (!screen) return;
    CGameInput* top = GetTop();
    // A top that has handed the chain back to the screen under it (the pause
    // screen fading out after a resume) is on its way out: it leaves the
    // chain as closed, and the new screen opens over the one under it.
    // Covered instead, it would never close, the screen under it would wait
    // for it for good, and a later pause would put it into the chain twice.
    if (top->parent_ && top->parent_->GetState() == ScreenState::Uncovered) {
        top->state_ = ScreenState::Closed;
        top = top->parent_;
    }
    // A screen already on top is reopened in place; linking it as its own child would make GetTop
    // loop forever.
    if (top == screen) {
        screen->Open();
        return;
    }
    // The new screen opens before the old top hears that it is covered.
    top->child_ = screen;
    screen->SetParent(top);
    screen->Open();
    top->OnCovered();
}

CGameInput* CGameInput::GetTop() {
    // Follows the child links to the end; this node itself when it has no child.
    CGameInput* node = this;
    while (node->child_) node = node->child_;
    return node;
}

void CGameInput::CloseWithFade() {
    // Only enters Closing and starts a fade from 0 to 255; the Closing step of RunGenericStates
    // waits for that fade before the screen counts as closed.
    state_ = ScreenState::Closing;
    CEffect* effect = CEffect::GetInstance();
    effect->m_fade = 0;
    effect->m_fadeTarget = 255;
    effect->m_fadeStep = kFadeStep;
}

bool CGameInput::RunGenericStates(bool fading) {
    const CEffect* effect = CEffect::GetInstance();
    // A screen that does not fade never waits on CEffect.
    const bool fadeDone = !fading || effect->m_fade == effect->m_fadeTarget;
    switch (state_) {
        case ScreenState::Opening:
            // A pushed screen holds in Opening until its parent has finished covering; the root
            // controller goes Idle at once, so it never holds here.
            if (parent_ && parent_->GetState() != ScreenState::Idle) return false;
            UpdateWidgets();
            if (fadeDone) state_ = ScreenState::Active;
            return false;
        case ScreenState::Active:
            UpdateWidgets();
            return true;
        case ScreenState::Closing:
            UpdateWidgets();
            if (!fadeDone) return false;
            if (fading) {
                CEffect* e = CEffect::GetInstance();
                // Once the fade-out reaches its target, it is turned around, from 255 back toward
                // 0 by 16, before the parent is told.
                e->m_fade = 255;
                e->m_fadeTarget = 0;
                e->m_fadeStep = -kFadeStep;
            }
            state_ = ScreenState::Closed;
            if (parent_) parent_->OnUncovered();
            return false;
        case ScreenState::Covered:
            UpdateWidgets();
            if (fadeDone) state_ = ScreenState::Idle;
            return false;
        case ScreenState::Uncovered:
            // Waits until the child reads Closed, then drops the link to it.
            if (child_ && child_->GetState() != ScreenState::Closed) return false;
            child_ = nullptr;
            UpdateWidgets();
            if (fadeDone) state_ = ScreenState::Active;
            return false;
        default:
            return false;
    }
}

void CGameInput::TakePress(int32_t repeats) {
    // The touch is consumed before the button sound plays.
    ConsumeTouch();
    CSoundManager::GetInstance()->PlaySE(kButtonSound, repeats);
}

CGameInputController* CGameInputController::GetInstance() {
    // A function-local static, built on the first call and returned on every later call.
    static CGameInputController instance;
    return &instance;
}
