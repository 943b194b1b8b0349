// The steel of the frame: each item weighed by hand from the design (each bar string's area ×
// its length × 0.00785 kg/cm³, the stirrup positions counted zone by zone) and the edge cases
// of the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/analysis/telaio_computo.h"
#include "modules/plane_frame/analysis/telaio_ferri_superiori.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"

namespace dunor {
namespace {

using prova_telaio::Materiali;
using prova_telaio::Opzioni;
using prova_telaio::Telaio;

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Area of a string by hand: count × π d² / 4 of each group.
double area(const std::string& s) {
    double a = 0;
    std::size_t k = 0;
    while (k < s.size()) {
        const auto segno = s.find("\u00F8", k);
        if (segno == std::string::npos) break;
        const double n = std::stod(s.substr(k, segno - k));
        std::size_t fine = s.find('+', segno);
        const double d = std::stod(s.substr(segno + 2, fine == std::string::npos ? std::string::npos : fine - segno - 2));
        a += n * 3.14159265 * (d / 10) * (d / 10) / 4;
        k = fine == std::string::npos ? s.size() : fine + 1;
    }
    return a;
}

// Stirrups of a zone from `da` by `passo` not past `a` (either direction), by counting.
int conta(double da, double a, double passo) {
    if (passo < 1) return 0;
    return static_cast<int>(std::floor(std::abs(a - da) / passo + 1e-9)) + 1;
}

TEST(ComputoFerriTelaio, PesoTotaleDelTelaio2x2PerVociContateAMano) {
    DatiTelaio d = Telaio({500, 450}, {320, 300});
    const RisultatiTelaio r = AnalizzaTelaio(d, Materiali(), Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const ProgettoTelaio& p = r.Progetto;
    const ParametriComputoTelaio k;  // cover 3, lap 50, bends 35
    const ComputoTelaio c = ComputoFerriTelaio(r, k);
    const double gs = 0.00785, La = 35, c0 = 3;
    const double luce[] = {0, 500, 450}, h[] = {0, 320, 300};
    const double Bn = std::round(30.0 / 2 - c0);  // every column 30 wide
    double atteso = 0;
    for (int i = 1; i <= 2; ++i) {
        for (int b = 1; b <= 2; ++b) {
            // Bottom bar: two bends, the two half columns less the cover, the span.
            atteso += area(p.FerriInfCampata[u(i)][u(b)]) * (2 * La + 2 * Bn + luce[b]) * gs;
            // Top span bar.
            const double primo = b == 1 ? Bn : std::round(luce[b - 1] - p.InizioFerriSupCampata[u(i)][u(b)]);
            const double ultimo = b == 2 ? Bn : std::round(p.FineFerriSupCampata[u(i)][u(b)]);
            atteso += area(p.FerriSupCampata[u(i)][u(b)]) * (2 * La + primo + luce[b] + ultimo) * gs;
            // Web bars: two of the diameter of the end's string, 45° legs La √2.
            const std::string fp = p.FerriPiegatiSin[u(i)][u(b)];
            const double d1 = std::stod(fp.substr(fp.find("\u00F8") + 2));
            atteso += 2 * 3.14159265 * d1 * d1 / 400 * (2 * std::round(La * std::sqrt(2.0)) + 2 * Bn + luce[b]) * gs;
            // Stirrups: 30 × 50 beams, 2 (24 + 44) + 20 = 156 cm each.
            const double sL = p.PassoStaffeSin[u(i)][u(b)], sR = p.PassoStaffeDes[u(i)][u(b)];
            const double sM = r.RisultatiTrave[u(i)][u(b)].PassoStaffe[3];
            const double q = std::round(luce[b] / 4), zL = q - std::fmod(q, sL), zR = q - std::fmod(q, sR);
            const double Lf = 15, Rf = luce[b] - 15, m = luce[b] / 2;
            const int n = conta(Lf, Lf + zL, sL) + conta(Lf + zL + sM, m, sM) + conta(Rf, Rf - zR, sR) +
                          conta(Rf - zR - sM, m, sM);
            atteso += n * 3.14159265 * p.DiametroStaffe * p.DiametroStaffe / 400 * 156 * gs;
        }
        // Node bars by group, bent bars (none expected in a frame this light: checked below).
        for (int nd = 1; nd <= 3; ++nd) {
            const std::vector<std::string> gr = DividiFerriInGruppi(p.FerriSupNodo[u(i)][u(nd)]);
            for (int g = 1; g <= static_cast<int>(gr.size()); ++g) {
                const double ini = p.InizioGruppoNodo[u(g)][u(i)][u(nd)], fine = p.FineGruppoNodo[u(g)][u(i)][u(nd)];
                const double tratto = nd == 1   ? Bn + std::round(fine)
                                      : nd == 3 ? Bn + std::round(450 - ini)
                                                : std::round(500 - ini) + std::round(fine);
                atteso += area(gr[u(g - 1)]) * (2 * La + tratto) * gs;
            }
        }
        // Columns: bars with the lap below the top storey, stirrups over the storey at their spacing.
        for (int nd = 1; nd <= 3; ++nd) {
            atteso += area(p.FerriRitto[u(i)][u(nd)]) * (i == 2 ? h[i] : h[i] + 50) * gs;
            const double s = p.PassoStaffeRitto[u(i)][u(nd)];
            const std::string st = p.StaffeRitto[u(i)][u(nd)];
            const double ds = std::stod(st.substr(2, st.find('/') - 2));
            atteso += h[i] / s * 3.14159265 * ds * ds / 400 * (2 * 24 + 2 * 34 + 20) * gs;
        }
    }
    for (const VoceComputoTelaio& v : c.Voci) EXPECT_NE(v.Famiglia, FamigliaFerri::Piegati);
    EXPECT_NEAR(c.PesoTotaleFerri, atteso, 1e-4 * atteso);
    EXPECT_GT(c.PesoTotaleFerri, 100);
}

TEST(ComputoFerriTelaio, LunghezzaDiOgniFerroLaSommaDeiSuoiTrattiScritti) {
    // The top storey's column bars without the lap; each bottom bar's length the sum of its five
    // labels; a failed run weighs nothing.
    const RisultatiTelaio r = AnalizzaTelaio(Telaio({475, 473, 500}, {300, 300, 280}), Materiali(), Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const ComputoTelaio c = ComputoFerriTelaio(r, {});
    int inferiori = 0, pilastri_alti = 0;
    for (const VoceComputoTelaio& v : c.Voci) {
        double somma = 0;
        for (double t : v.Tratti) somma += t;
        EXPECT_DOUBLE_EQ(v.Lunghezza, somma);
        if (v.Famiglia == FamigliaFerri::Inferiori) {
            ++inferiori;
            ASSERT_EQ(v.Tratti.size(), 5u);
            EXPECT_EQ(v.Tratti[2], std::round(r.Telaio.LuceTrave[u(v.Posizione)] * 100));
        }
        if (v.Famiglia == FamigliaFerri::Pilastro && v.Piano == 3) {
            ++pilastri_alti;
            EXPECT_DOUBLE_EQ(v.Lunghezza, 280);
        }
        if (v.Famiglia == FamigliaFerri::Pilastro && v.Piano == 1) {
            EXPECT_DOUBLE_EQ(v.Lunghezza, 350);
        }
    }
    EXPECT_EQ(inferiori, 9);
    EXPECT_EQ(pilastri_alti, 4);
    RisultatiTelaio fallito = r;
    fallito.Riuscito = false;
    EXPECT_EQ(ComputoFerriTelaio(fallito, {}).PesoTotaleFerri, 0);
}

TEST(ComputoFerriTelaio, StaffeAMetaLuceContateDaEntrambiILati) {
    // Span 400, columns 40 (faces at 20 and 380), end spacing 10, middle 20: a quarter is 100,
    // the left zone 20 … 120 (11), the middle 140 … 200 (4, midspan included), the same from
    // the right: the stirrup at 200 twice. A spacing below 1 cm lays none.
    RisultatiTelaio r;
    r.Telaio.NumPilastri = 2;
    r.Telaio.NumImpalcati = 1;
    r.Telaio.NumCampate = 1;
    r.Telaio.LuceTrave = {0, 4};
    r.Telaio.LuceRitto = {0, 3};
    r.Telaio.BaseRitto = {{0, 0, 0}, {0, 0.4, 0.4}};
    r.RisultatiTrave = {{}, {RisultatoTrave{}, RisultatoTrave{}}};
    r.RisultatiTrave[1][1].PassoStaffe[3] = 20;
    r.Progetto.PassoStaffeSin = r.Progetto.PassoStaffeDes = {{0, 0}, {0, 10}};
    const GeometriaTelaioCm g = GeometriaInCm(r.Telaio);
    std::vector<double> x = PosizioniStaffeTrave(g, r, 1, 1);
    EXPECT_EQ(x.size(), 30u);
    EXPECT_EQ(std::count(x.begin(), x.end(), 200.0), 2);
    r.Progetto.PassoStaffeSin = {{0, 0}, {0, 0.5}};
    x = PosizioniStaffeTrave(g, r, 1, 1);
    EXPECT_EQ(x.size(), 24u);  // no left zone: the middle spacing from the face, 40 … 200
}

TEST(ComputoFerriTelaio, ContoEDiametroDellaStringa) {
    EXPECT_EQ(ContoFerri("4\u00F816"), 4);
    EXPECT_EQ(ContoFerri(""), 0);
    EXPECT_EQ(DiametroDiFerri("6\u00F820"), "\u00F820");
    EXPECT_EQ(DiametroDiFerri("2\u00F812+1\u00F810"), "\u00F810");
    EXPECT_EQ(LunghezzaStaffa(30, 50, 3), 156);
}

}  // namespace
}  // namespace dunor
