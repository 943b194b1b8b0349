#pragma once
// The continuous beam's window opened in the program started headless, and a user who types a
// beam into it: the boxes, then the cells of the grids.
#include <string>

#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "tests/app/programma_prova.h"

namespace dunor::testing {

class TraveDigitataProva : public ProgrammaProva {
protected:
    void SetUp() override {
        ProgrammaProva::SetUp();
        if (cartella_fornita) ImpostaCartellaProgramma(DUNOR_DATA_DIR);
        avvia();
        // The module options as the options page sets them.
        OpzioniModulo.OpzFiMinPrinc = 12;
        OpzioniModulo.OpzFiMinPar = 10;
        OpzioniModulo.OpzFiMinStaf = 8;
        OpzioniModulo.OpzPassoMinStaf = 5;
        // The rest within their bounds, at what the beam takes for an option never set: the
        // bar-end shape 3, two sections a span, titles of 20 and bar dimensions of 10.
        OpzioniModulo.OpzTipoEstremi = 3;
        OpzioniModulo.OpzNumSez = 2;
        OpzioniModulo.OpzAltTitolo = 20;
        OpzioniModulo.OpzAltTesto = 3;
        OpzioniModulo.OpzAltQuote = 10;
        scegli_modulo(kModuloTraveContinua);
    }
    TraveCon& trave() { return dynamic_cast<TraveCon&>(*Modulo.FormModulo); }
    // True: the program starts from the shipped program folder, and a new beam takes the
    // shipped defaults of "Dunor.ini".
    bool cartella_fornita = false;

    void casella(int i, const std::string& testo) {
        trave().SSTab1.select_tab(0);
        trave().TXT_Dati[i].SetText("");
        trave().TXT_Dati[i].type(testo);
    }
    // A cell of grid page p, as the user types it: the first key opens the cell editor, the
    // rest goes into it, Enter ends it.
    void cella(int p, int r, int c, const std::string& testo) {
        trave().SSTab1.select_tab(p + 1);
        auto& g = trave().GridTraCon[p];
        g.click_cell(r, c);
        g.type(testo.substr(0, 1));
        if (testo.size() > 1) trave().txtCella[p].type(testo.substr(1));
        trave().txtCella[p].press_key(13);
    }
    // The user ticks "Inserimento automatico armature": the run lays the bars out from the design.
    void armature_automatiche() {
        dunor().Check_InsArmature.SetValue(platform::vbChecked);
        ASSERT_TRUE(Metodo.InsArmatureAuto);
    }
    // Row r of the spans' grid as the user types it: the length, G1 1500, a 30 wide section of
    // depth h.
    void campata(int r, const std::string& luce, const std::string& h = "50") {
        cella(0, r, 1, luce);
        cella(0, r, 2, "1500");
        cella(0, r, 4, "30");
        cella(0, r, 5, "30");
        cella(0, r, 6, h);
        cella(0, r, 7, h);
    }
    // Three spans, cover 3, Rck 300 and the allowable stresses and design values that go with
    // it. The boxes of each method are shown under it: the user fills the limit-state ones, then
    // goes back to allowable stresses and fills the rest.
    void scrivi_caselle() {
        const char* valori[kNumCampiTrave] = {"3", "3", "300", "97", "6", "18", "12", "130",
                                              "2,5", "10", "4500", "3900", "2600", "15"};
        dunor().OpzSL.click();
        for (int i = 0; i < kNumCampiTrave; ++i)
            if (trave().TXT_Dati[i].Visible()) casella(i, valori[i]);
        dunor().OpzTA.click();
        for (int i = 0; i < kNumCampiTrave; ++i)
            if (trave().TXT_Dati[i].Visible()) casella(i, valori[i]);
    }
};

}  // namespace dunor::testing
