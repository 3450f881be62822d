// The language a stored setting gives every screen that picks a text style
// by it: 1 is Japanese, any other stored value English, on the HUD's notice,
// the message window, the save slots, the in-stage menu and the in-stage shop.
#include <cstring>
#include <functional>
#include <vector>

#include "ui/GameInputMainMenu.h"
#include "ui/GameInputMainShop.h"
#include "ui/GameInputMessageWindow.h"
#include "ui/GameInputSaveSlot.h"
#include "ui/UiTestSupport.h"

namespace {

using LanguageStyles = testing_support::PlayTest;

TEST_F(LanguageStyles, OneIsJapaneseAndEveryOtherStoredValueEnglishOnEveryScreen) {
    auto* window = CGameInputMessageWindow::GetInstance();
    auto* slots = CGameInputSaveSlot::GetInstance();
    auto* menu = CGameInputMainMenu::GetInstance();
    auto* shop = CGameInputMainShop::GetInstance();
    const char* notice = "GAME SAVED";
    struct Screen {
        const char* name;
        std::function<void()> open;
        std::vector<CWidget*> texts;
        const CWidgetWindow* sized = nullptr;  // a box as wide as its text
    };
    const Screen screens[] = {
        {"notice", [&] { hud->ShowMessage(notice); }, {&hud->m_messageWindow}, &hud->m_messageWindow},
        {"message window", [&] { Root()->PushInput(ScreenId::MessageWindow); }, {&window->m_window}},
        {"save slots",
         [&] { Root()->SetInput(ScreenId::SaveSlot); },
         {&slots->m_confirmWindow, &slots->m_yesButton, &slots->m_noButton}},
        {"in-stage menu",
         [&] {
             CGameStateController::GetInstance()->ChangeState(8);
             Root()->PushInput(ScreenId::MainMenu);
         },
         {&menu->m_useButton, &menu->m_itemText, &menu->m_stateText}},
        {"in-stage shop",
         [&] {
             CGameStateController::GetInstance()->ChangeState(8);
             shop->SetOrigin(300, 200);
             Root()->PushInput(ScreenId::MainShop);
         },
         {&shop->m_speechText, &shop->m_infoText, &shop->m_goldText, &shop->m_buyButton}},
    };
    struct Stored {
        int32_t language;
        bool japanese;
    };
    for (const Stored& s : {Stored{0, false}, Stored{1, true}, Stored{2, false}, Stored{255, false}}) {
        game->m_language = s.language;
        // English in text style 4, Japanese in style 0.
        const CDrawString* style = &game->m_textStyles[s.japanese ? 0 : 4];
        for (const Screen& screen : screens) {
            ASSERT_TRUE(game->StartStage(266));
            Frame();
            screen.open();
            Frame(20);  // open and at rest
            for (CWidget* w : screen.texts) {
                EXPECT_EQ(w->GetTextStyleKey(WidgetTable::Normal).style, style)
                    << screen.name << ", language " << s.language;
            }
            // 12 pixels a letter in English, 9 in Japanese, and 40 more.
            if (screen.sized) {
                const int32_t letters = static_cast<int32_t>(std::strlen(notice));
                EXPECT_EQ(screen.sized->left + screen.sized->right, (s.japanese ? 9 : 12) * letters + 40)
                    << screen.name << ", language " << s.language;
            }
        }
    }
}

}  // namespace
