/*
 * Looks a text up by id in the English or Japanese table. An id outside 0..kTextCount-1 or a null
 * entry gives the empty string, so callers never get null.
 */
#include "framework/TextTable.h"

#include "framework/GameMain.h"

const char* GetTextForLanguage(int32_t id, int32_t language) {
    if (id < 0 || id >= kTextCount) return "";
    const char* text = language == kLanguageJapanese ? kTextsJapanese[id] : kTextsEnglish[id];
    return text ? text : "";
}

const char* GetText(int32_t id) { return GetTextForLanguage(id, CGameMain::GetInstance()->m_language); }

bool InJapanese() { return CGameMain::GetInstance()->m_language == kLanguageJapanese; }
