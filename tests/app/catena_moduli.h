#pragma once
// A module's shipped project run through its chain as the user runs it, headless: Esegui with
// the first answer to the module's own questions, the wall's slope check and its "Aggiorna
// Calcoli", and back to the input from the view a run ended on.
#include <gtest/gtest.h>

#include <functional>

#include "app/dunor.h"
#include "common/finestra_calcolo.h"
#include "common/stato_modulo.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/ui/bars.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {

class CatenaModuli : public SessioneProgramma {
protected:
    // "No" to saving what is put away, the first button to the module's own questions on its
    // shipped data (the run goes on).
    static int risposta(const platform::MessageBoxRequest& r) {
        return r.text.rfind("Salvare le modifiche", 0) == 0 ? platform::vbNo : r.answers().front();
    }
    void rispondi(int n) {
        for (int k = 0; k < n; ++k) ui.answer_message(risposta);
    }
    FinestraCalcolo& w() { return *Modulo.FormModulo; }
    void chiudi_modulo() {
        Modulo.DatiModificati = false;
        if (Modulo.ModuloAperto) dunor().MNU_File_ChiudiMod.click();
    }
    void esegui() {
        rispondi(4);
        dunor().BarraStrum.click_button(27);
    }
    // The wall's slope check (a gravity wall's report), then "Aggiorna Calcoli" of a reinforced one.
    void calcola_muro(bool armato) {
        esegui();
        auto& m = dynamic_cast<Muro&>(w());
        m.Pendio.Mostra(true);
        rispondi(4);
        m.Pendio.cmdVerPendio.click();
        ASSERT_TRUE(m.RisultatiStabilita.PendioVerificato);
        if (armato) {
            rispondi(6);
            m.Armatura.Clic(28);
        }
        torna_ai_dati();
    }
    // The module's window opened from "&Struttura", a wall of kind `tipo` from its "&Muro" menu.
    std::function<void()> da_menu(int m) {
        return [this, m] { dunor().MNU_Struttura[m].click(); };
    }
    std::function<void()> da_menu_muro(int tipo) {
        return [this, tipo] { dunor().MNU_Struttura_muro[tipo].click(); };
    }
    // Esegui, then "Aggiorna Calcoli" where the window has it.
    std::function<void()> esegui_e_aggiorna() {
        return [this] {
            esegui();
            rispondi(6);
            aggiorna_calcoli();
        };
    }
    // Back on the input tabs from the view a run or a check ended on.
    void torna_ai_dati() {
        for (int b = 28; b <= 32; ++b)
            if (dunor().BarraStrum.Buttons(b).Value() == platform::tbrPressed) {
                rispondi(1);
                dunor().BarraStrum.click_button(b);
            }
    }
};

}  // namespace dunor::testing
