#include <gtest/gtest.h>

#include "common/comandi.h"

#include <memory>
#include <vector>

#include "common/stato.h"
#include "common/stato_modulo.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/bars.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace dunor {
namespace {

TEST(TestoBarraStato, DropsTheHBeforeWOrUAtPositionEleven) {
    struct Caso {
        const char* testo;
        const char* mostrato;
    };
    const Caso casi[] = {
        {"Profilato HWE 300", "Profilato WE 300"},
        {"0123456789HU", "0123456789U"},
        {"0123456789HX", "0123456789HX"},
        {"0123456789H", "0123456789H"},
        {"corto", "corto"},
        {"", ""},
        {"àèìòùàèìòùHW", "àèìòùàèìòùW"},  // characters, not bytes
    };
    for (const Caso& c : casi) EXPECT_EQ(TestoBarraStato(c.testo), c.mostrato) << c.testo;
}

TEST(Comandi, WithoutAMainWindowTheyDoNothing) {
    AttivaMenuFile();
    DisattivaZoom();
    AttivaStampa(0);
    ScriviBarraStato("x");
    EXPECT_EQ(PulsanteBarraStrum(1), nullptr);
}

// A main window with the toolbar and status bar but a file menu that lacks "MNU_File_Salva": the
// switch that used to pass over it names the window and the menu.
class FinestraSenzaSalva : public platform::MdiForm {
public:
    FinestraSenzaSalva() : platform::MdiForm("Principale") {
        for (int i = 1; i <= 34; ++i) BarraStrum.add_button();
        for (const char* nome : {"MNU_Opzioni_SalvaINI", "MNU_File_Nuovo", "MNU_File_ChiudiMod"})
            voci.push_back(std::make_unique<platform::Menu>(*this, nome));
    }
    platform::Toolbar BarraStrum{*this, "BarraStrum"};
    std::vector<std::unique_ptr<platform::Menu>> voci;
};

TEST(Comandi, AMenuTheMainWindowLacksIsAnErrorNamingIt) {
    platform::HeadlessBackend ui;
    FinestraSenzaSalva w;
    Modulo.FinestraPrincipale = &w;
    try {
        AttivaMenuFile();
        ADD_FAILURE() << "no error";
    } catch (const platform::MissingControl& e) {
        EXPECT_STREQ(e.what(), "form Principale has no control MNU_File_Salva");
    }
    AzzeraStatoProgramma();
}

}  // namespace
}  // namespace dunor
