#pragma once
// A stack designed by hand and laid out by the automatic layout, for the tests of the columns'
// bar words and of their ".arm" file.
#include <gtest/gtest.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/columns/reinforcement/pilastri_comandi_ferri.h"
#include "modules/columns/reinforcement/pilastri_predisposizione.h"
#include "runtime/text.h"

namespace dunor::testing {

inline std::size_t u(int i) { return static_cast<std::size_t>(i); }

// A stack designed by hand, every storey B × A with n bars of diameter fi, laid out.
class PilastrataDisposta : public ::testing::Test {
protected:
    DatiPilastri d;
    StatoPilastrata s;
    TelaioPilastri t;

    void SetUp() override { Armature = {}; }
    void TearDown() override { Armature = {}; }

    void pilastrata(int piani, double B, double A, int n = 4, int fi = 16, int filo = kFiloSinistra) {
        d.NumPiani = piani;
        d.QuotaPrimoPiano = 400;
        d.Interpiano = 320;
        d.Copriferro = 3;
        d.FiloFisso = filo;
        s = PilastrataVuota(d);
        s.QuotaPiano[1] = 0;
        for (int i = 1; i <= piani; ++i) {
            s.QuotaPiano[u(i + 1)] = s.QuotaPiano[u(i)] + AltezzaPiano(d, i);
            s.BaseSez[u(i)] = B;
            s.AltezzaSez[u(i)] = A;
            s.NumFerriLiv[u(i)] = n;
            s.StringaFerri[u(i)] = std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(fi);
            s.FiStaffe[u(i)] = 8;
            s.PassoStaffe[u(i)] = 15;
        }
        t = TelaioPilastrata(s, filo);
        OpzioniFerriPilastri o;
        o.FiMinPrinc = 12;
        o.FiMinStaf = 6;
        o.AncorDiritto = 60;
        o.AncorL = 15;
        o.AncStaf = 10;
        o.TipoEstremi = 1;
        MisureTestoPilastri m;
        m.ScalaPixel = 1000.0 / 584;
        m.AltezzaPos = 12;
        m.Larghezza = [](std::string_view x) { return 6.0 * static_cast<double>(x.size()); };
        PredisposizioneFerriPilastri(s, d, t, o, m);
    }
    ContestoFerriPilastri contesto() const { return {s, t, 3, 12, 6, 8}; }
    EsitoFerriPilastri ferro(int i, const char* parola) {
        Armature.TipoSelezione = "Long";
        Armature.FerroSel = i;
        return ComandoFerriPilastri(Armature, contesto(), parola);
    }
    EsitoFerriPilastri blocco(int j, const char* parola) {
        Armature.TipoSelezione = "Staf";
        Armature.StaffaSel = j;
        return ComandoFerriPilastri(Armature, contesto(), parola);
    }
    // The first block of storey n.
    int blocco_del_piano(int n) const {
        for (int j = 1; j <= Armature.NumStaffe; ++j)
            if (PianoBlocco(t, Armature.Staffe, j) == n) return j;
        return 0;
    }
};

}  // namespace dunor::testing
