#pragma once
// A stair run and the report's frame for the chapter tests: landings 50 and 50 on a flight of 300
// (400 between the axes), beams 30, a solid slab 16 thick, G1 450, G2 150, Q 400 on flight and
// landings, limit states, no seismic action, nothing favourable.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "modules/stair_slab/report/scala_capitoli.h"
#include "platform/ui/ui.h"
#include "runtime/numbers.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor::test {

struct FinestraRelazioneScala : platform::Form {
    FinestraRelazioneScala() : platform::Form("ScalaR") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

class RelazioneScala : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        c.UMForza = "[kg";
        c.SistemaUniMis = "ST";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "scala.scr";
        c.NomeFileBase = "scala";
        d = testing::ScalaTipo();
        d.LucePianerottoloSx = d.LucePianerottoloDx = 50;
        d.LuceRampa = 300;
        d.LuceSbalzoSx = d.LuceSbalzoDx = 0;
        d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 30;
        d.SolaioAlleggerito = 0;
        d.MetodoCalcolo = 1;
        d.AzioneSismica = 0;
        d.Favorevole = {};
        d.CaricoG1Pianerottolo = d.CaricoG1Rampa = 450;
        d.CaricoG2Pianerottolo = d.CaricoG2Rampa = 150;
        d.CaricoVariabile = 400;
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    // The run of d; the context points at it.
    const RisultatiScala& esegui(const OpzioniScala& o = {}) {
        run = AnalizzaScala(d, MaterialiCalcolo{}, o);
        EXPECT_TRUE(run.Riuscito) << run.Messaggio;
        c.Risultati = &run;
        return run;
    }
    // The chapters written by f into a fresh box: the box's text, line breaks, tabs and runs of
    // blanks as one blank.
    std::string scrivi(const std::function<void(CapitoliScala&)>& f) {
        FinestraRelazioneScala w;
        CapitoliScala k(w.RTBox, c);
        f(k);
        scritte = k.Scritte;
        tabelle = k.NumTabella;
        return piatto(w.RTBox.Text());
    }
    static std::string piatto(const std::string& s) {
        std::string t;
        for (char ch : s) {
            if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
            if (ch == ' ' && !t.empty() && t.back() == ' ') continue;
            t += ch;
        }
        return t;
    }

    ContestoRelazioneScala c;
    DatiScala d;
    RisultatiScala run;
    std::vector<CapitoliScala::Scritta> scritte;
    int tabelle = 0;
};

}  // namespace dunor::test
