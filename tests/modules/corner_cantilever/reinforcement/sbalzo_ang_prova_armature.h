#pragma once
// A corner cantilever run laid out into bar tables of its own, as the run command does, ready for
// the re-check and the reports: the defaults of the window by either method.
#include <gtest/gtest.h>

#include <string>

#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "runtime/text.h"
#include "tests/modules/corner_cantilever/analysis/sbalzo_ang_prova_calcolo.h"

namespace dunor::prova {

struct CorsaSbalzoAng {
    DatiSbalzoAng Dati;
    RisultatiSbalzoAng Risultati;
    StatoArmature Armature;
    TelaioArmatureSbalzoAng Telaio;
};

// Text metrics of a fixed-pitch font: 12 units high, 7 a character.
inline TelaioArmatureSbalzoAng MisureFisse() {
    TelaioArmatureSbalzoAng t;
    t.AltezzaTesto6 = t.AltezzaTesto5 = 12;
    t.LarghezzaTesto6 = t.LarghezzaTesto5 = [](std::string_view s) { return 7.0 * static_cast<double>(s.size()); };
    t.LarghezzaVScroll6 = 4;
    return t;
}

inline CorsaSbalzoAng Corsa(const DatiSbalzoAng& d) {
    CorsaSbalzoAng c;
    c.Dati = d;
    c.Risultati = AnalisiSbalzoAng(d, Materiali(d), Opzioni());
    EXPECT_TRUE(c.Risultati.Riuscito) << c.Risultati.Messaggio;
    DatiArmatureSbalzoAng a;
    a.BaseTraveBordo = d.BaseTraveBordo;
    a.AltezzaSolaio = d.AltezzaSolaio;
    a.Copriferro = d.Copriferro;
    a.AncorL = 15;
    a.AncStaf = 10;
    c.Telaio = MisureFisse();
    EXPECT_EQ(PredisposizioneFerriSbalzoAng(c.Armature, c.Telaio, c.Risultati, a), "");
    return c;
}

inline std::string TipoFerro(const StatoArmature& a, int i) { return rt::trim(a.Ferri.TipoFerro(i).str()); }

// Every bar of kind `tipo` to `fi` mm.
inline void Diametro(StatoArmature& a, const char* tipo, int fi) {
    for (int i = 1; i <= a.NumFerri; ++i)
        if (TipoFerro(a, i) == tipo) a.Ferri.Diametro(i) = fi;
}

}  // namespace dunor::prova
