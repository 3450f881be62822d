// A stored language of 1 is Japanese and any other value English, on every
// screen that picks its text style by it.
#include "ui/GameInputMainMenu.h"
#include "ui/GameInputMainShop.h"
#include "ui/GameInputMessageWindow.h"
#include "ui/GameInputSaveSlot.h"
#include "ui/UiTestSupport.h"

namespace {

using LanguageStyles = testing_support::PlayTest;

TEST_F(LanguageStyles, OneIsJapaneseAndEveryOtherStoredValueEnglishOnEveryScreen) {
    auto* slots = CGameInputSaveSlot::GetInstance();
    auto* menu = CGameInputMainMenu::GetInstance();
    auto* shop = CGameInputMainShop::GetInstance();
    // Each screen with the widgets whose text style follows the stored language; the HUD's notice
    // is shown, not pushed.
    const std::vector<std::pair<int32_t, std::vector<CWidget*>>> screens = {
        {ScreenId::Main, {&hud->m_messageWindow}},  // the HUD's notice
        {ScreenId::MessageWindow, {&CGameInputMessageWindow::GetInstance()->m_window}},
        {ScreenId::SaveSlot, {&slots->m_confirmWindow, &slots->m_yesButton, &slots->m_noButton}},
        {ScreenId::MainMenu, {&menu->m_useButton, &menu->m_itemText, &menu->m_stateText}},
        {ScreenId::MainShop, {&shop->m_speechText, &shop->m_infoText, &shop->m_goldText, &shop->m_buyButton}}};
    // 0, 2 and 255 cover other values that must all fall back to English, and 1 is the only
    // Japanese value.
    for (int32_t language : {0, 1, 2, 255}) {
        game->m_language = language;
        const CDrawString* style = &game->m_textStyles[language == 1 ? 0 : 4];  // Japanese in 0, English in 4
        for (const auto& [screen, texts] : screens) {
            // A fresh stage start for each screen, so no earlier push is still on the stack when
            // the next screen opens.
            ASSERT_TRUE(game->StartStage(266));
            screen == ScreenId::Main ? hud->ShowMessage("GAME SAVED") : Root()->PushInput(screen);
            for (CWidget* w : texts)
                EXPECT_EQ(w->GetTextStyleKey(WidgetTable::Normal).style, style) << screen << ", language " << language;
        }
    }
}

}  // namespace
