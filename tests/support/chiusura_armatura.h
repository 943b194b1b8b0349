#pragma once
// The open module closed as a user closes it with bars edited since their last save.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>

#include "common/stato_modulo.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/constants.h"

namespace dunor::testing {

// `chiudi` (the menu's "Chiudi Modulo", or the main window's routine) asks "Salvare le modifiche
// all'armatura?" with Sì/No/Annulla: Annulla keeps the window and writes no `arm`; Sì writes it
// and closes the window. Called under ASSERT_NO_FATAL_FAILURE.
inline void ChiudiConArmaturaModificata(platform::HeadlessBackend& ui, const std::function<void()>& chiudi,
                                        const std::filesystem::path& arm) {
    const FinestraCalcolo* finestra = Modulo.FormModulo;
    ASSERT_NE(finestra, nullptr);
    const std::size_t n = ui.messages().size();
    ui.answer_message(platform::vbCancel);
    chiudi();
    ASSERT_EQ(ui.messages().size(), n + 1);
    EXPECT_EQ(ui.messages().back().text, "Salvare le modifiche all'armatura?");
    EXPECT_EQ(ui.messages().back().button_set(), platform::vbYesNoCancel);
    ASSERT_EQ(Modulo.FormModulo, finestra) << "Annulla keeps the window";
    EXPECT_FALSE(std::filesystem::exists(arm));
    ui.answer_message(platform::vbYes);
    chiudi();
    EXPECT_EQ(Modulo.FormModulo, nullptr);
    ASSERT_TRUE(std::filesystem::exists(arm));
}

}  // namespace dunor::testing
