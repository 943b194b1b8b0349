#pragma once
// What the cantilevers' desktop tests do alike: a window opened from "&Struttura" as the user
// opens it, and the pictures of the window or of one of its widgets under the screenshots folder.
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/qt/qt_views.h"
#include "qt_support.h"

namespace platform::sbalzi {

// The module's item `voce` of "&Struttura" triggered, then the window named `nome` once shown.
template <class W>
W* apri_sbalzo(Form& main, const char* voce, const char* nome) {
    Menu* m = testing::menu_item(main, "&Struttura", voce);
    if (!m) return nullptr;
    qt_action(*m)->trigger();
    if (!testing::wait_until([nome] { return testing::shown_form(nome) != nullptr; })) return nullptr;
    testing::pump(300);
    return dynamic_cast<W*>(testing::shown_form(nome));
}

inline void fotografa(QWidget* finestra, const std::string& nome) {
    testing::pump(150);
    EXPECT_TRUE(testing::save_screenshot(finestra, nome)) << nome;
}

// A widget inside the main window, as it draws itself.
inline void fotografa_widget(QWidget* w, const std::string& nome) {
    testing::pump(150);
    const std::filesystem::path file = std::filesystem::path(testing::screenshots_dir()) / nome;
    EXPECT_TRUE(w->grab().save(QString::fromStdString(file.string()), "PNG")) << nome;
}

}  // namespace platform::sbalzi
