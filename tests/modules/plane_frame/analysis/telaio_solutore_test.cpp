// The frame solver against independent answers: the slope-deflection closed forms of the
// fixed-base portal (any structural analysis text, e.g. Norris & Wilbur, "Elementary Structural
// Analysis", the portal by slope deflection) and the general stiffness model of telaio_prova.h.
// Tolerances: 1 kg m for moments and forces, 0.01 mm for displacements, unless a closed form
// allows rounding only.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/analysis/telaio_carichi.h"
#include "modules/plane_frame/analysis/telaio_rigidezze.h"
#include "modules/plane_frame/analysis/telaio_solutore.h"
#include "modules/plane_frame/analysis/telaio_validazione.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"

namespace dunor {
namespace {

using prova_telaio::Materiali;
using prova_telaio::Riferimento;
using prova_telaio::RisolviRiferimento;
using prova_telaio::Telaio;

constexpr double kTolForza = 1.0;      // kg, kg m
constexpr double kTolSpostamento = 0.01;  // mm

const double kEcm = Materiali().Ecm;

// The solver's steps on d at characteristic values (allowable stresses), without the input
// checks, so that a load kind can act alone.
RisultatiTelaio Soluzione(DatiTelaio d) {
    d.MetodoCalcolo = 0;
    RisultatiTelaio r;
    r.PesoPilastroCaratteristico = PesiPilastri(d, 2500);
    r.Telaio = TelaioInMetri(d, r.PesoPilastroCaratteristico, kEcm);
    CombinaCarichiTelaio(r.Telaio, {});
    RigidezzeTelaio(r.Telaio, r);
    TerminiNotiTelaio(r.Telaio, r);
    r.Riuscito = RisolviSistemaTelaio(r.Telaio, r) && SollecitazioniTelaio(r.Telaio, r);
    EXPECT_TRUE(r.Riuscito);
    return r;
}

void SenzaCarichiTravi(DatiTelaio& d) {
    for (int i = 1; i <= d.NumImpalcati; ++i)
        for (int j = 1; j <= d.NumCampate; ++j) d.CaricoPermTrave[i][j] = d.CaricoVarTrave[i][j] = 0;
    FormaCaricoTotale(d);
}

void ComeIlRiferimento(const RisultatiTelaio& r, const Riferimento& x, const std::string& caso) {
    const int ni = r.Telaio.NumImpalcati, np = r.Telaio.NumPilastri;
    for (int i = 1; i <= ni; ++i) {
        EXPECT_NEAR(1000 * r.SpostamentoPiano[i], x.spostamento[i], kTolSpostamento) << caso << " level " << i;
        for (int j = 1; j <= np; ++j) {
            EXPECT_NEAR(r.RotazioneNodo[i][j], x.rotazione[i][j], 1e-7) << caso << " node " << i << "," << j;
            const RisultatoRitto& c = r.RisultatiRitto[i][j];
            const auto& e = x.ritto[i][j];
            EXPECT_NEAR(c.MomentoTesta, e[0], kTolForza) << caso << " column " << i << "," << j;
            EXPECT_NEAR(c.MomentoPiede, e[1], kTolForza) << caso << " column " << i << "," << j;
            EXPECT_NEAR(c.Taglio, e[2], kTolForza) << caso << " column " << i << "," << j;
            EXPECT_NEAR(c.SforzoNormale, e[3], kTolForza) << caso << " column " << i << "," << j;
        }
        for (int j = 1; j < np; ++j) {
            const RisultatoTrave& b = r.RisultatiTrave[i][j];
            const auto& e = x.trave[i][j];
            EXPECT_NEAR(b.MomentoSin, e[0], kTolForza) << caso << " beam " << i << "," << j;
            EXPECT_NEAR(b.MomentoDes, e[1], kTolForza) << caso << " beam " << i << "," << j;
            EXPECT_NEAR(b.TaglioSin, e[2], kTolForza) << caso << " beam " << i << "," << j;
            EXPECT_NEAR(b.TaglioDes, e[3], kTolForza) << caso << " beam " << i << "," << j;
        }
    }
}

// Every node's moments, every storey's shears and the feet's axial forces from the records.
void InEquilibrio(const RisultatiTelaio& r, const std::string& caso) {
    const TelaioCalcolo& t = r.Telaio;
    const int ni = t.NumImpalcati, np = t.NumPilastri;
    double carichi = 0, piedi = 0;
    for (int i = 1; i <= ni; ++i) {
        double taglio = 0;
        for (int j = 1; j <= np; ++j) {
            // Clockwise end moments on the members meeting at the node add up to the node's moment.
            double m = -r.RisultatiRitto[i][j].MomentoTesta;
            if (j < np) m += r.RisultatiTrave[i][j].MomentoSin;
            if (j > 1) m -= r.RisultatiTrave[i][j - 1].MomentoDes;
            if (i < ni) m += r.RisultatiRitto[i + 1][j].MomentoPiede;
            EXPECT_NEAR(m, t.CarichiNodali == 1 ? 1000 * t.MomentoNodo[i][j] : 0.0, kTolForza)
                << caso << " node " << i << "," << j;
            taglio += r.RisultatiRitto[i][j].Taglio;
            carichi += 1000 * t.PesoPilastro[i][j];
        }
        for (int j = 1; j < np; ++j) carichi += 1000 * t.CaricoTotTrave[i][j] * t.LuceTrave[j];
        EXPECT_NEAR(taglio, 1000 * r.TaglioPiano[i], kTolForza) << caso << " storey " << i;
    }
    for (int j = 1; j <= np; ++j) piedi += r.RisultatiRitto[1][j].SforzoNormale;
    EXPECT_NEAR(piedi, carichi, kTolForza) << caso;
}

// ---- Closed forms of the portal ---------------------------------------------------------------

TEST(SolutoreTelaio, PortaleSimmetricoSottoCaricoVerticale) {
    // One bay 600, storey 350, beam 30 × 60, columns 30 × 40: θ = m / (4 kc + 2 kb) and the end
    // moments −m 2 kc / (2 kc + kb), m = q L² / 12.
    DatiTelaio d = Telaio({600}, {350});
    d.AltezzaTrave[1][1] = 60;
    FormaCaricoTotale(d);
    const RisultatiTelaio r = AnalizzaTelaio(d, Materiali(), {});
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double E = 10 * kEcm, kc = E * 0.3 * std::pow(0.4, 3) / 12 / 3.5, kb = E * 0.3 * std::pow(0.6, 3) / 12 / 6;
    const double m = 2.0 * 36 / 12;
    EXPECT_NEAR(r.RotazioneNodo[1][1], m / (4 * kc + 2 * kb), 1e-12);
    EXPECT_NEAR(r.RotazioneNodo[1][2], -m / (4 * kc + 2 * kb), 1e-12);
    EXPECT_NEAR(r.SpostamentoPiano[1], 0, 1e-12);
    const auto& b = r.RisultatiTrave[1][1];
    EXPECT_NEAR(b.MomentoSin, -1000 * m * 2 * kc / (2 * kc + kb), 1e-6);
    EXPECT_NEAR(b.MomentoDes, b.MomentoSin, 1e-6);
    EXPECT_LT(-b.MomentoSin, 1000 * m);
    // qL/2 plus the column's own weight, 2500 × 0.3 × 0.4 × 3.5 = 1050 kg.
    for (int j : {1, 2}) EXPECT_NEAR(r.RisultatiRitto[1][j].SforzoNormale, 6000 + 1050, 1e-6);
}

TEST(SolutoreTelaio, PortaleDiUgualeRigidezza) {
    // Beam and columns 30 × 50, span and storey 500: every k = E I / 5.
    DatiTelaio d = Telaio({500}, {500});
    d.AltezzaRitto[1][1] = d.AltezzaRitto[1][2] = 50;
    const double k = 10 * kEcm * 0.3 * std::pow(0.5, 3) / 12 / 5, q = 2.0, L = 5.0;
    const double qL2 = 2000 * L * L;  // kg m
    const RisultatiTelaio r = Soluzione(d);
    EXPECT_NEAR(r.RotazioneNodo[1][1], q * L * L / (72 * k), 1e-12);
    EXPECT_NEAR(r.RotazioneNodo[1][2], -q * L * L / (72 * k), 1e-12);
    EXPECT_NEAR(r.RisultatiTrave[1][1].MomentoSin, -qL2 / 18, 1e-6);
    EXPECT_NEAR(r.RisultatiTrave[1][1].MomentoDes, -qL2 / 18, 1e-6);
    EXPECT_NEAR(r.RisultatiRitto[1][1].MomentoTesta, -qL2 / 18, 1e-6);
    EXPECT_NEAR(r.RisultatiRitto[1][1].MomentoPiede, qL2 / 36, 1e-6);
    EXPECT_NEAR(r.RisultatiRitto[1][2].MomentoTesta, qL2 / 18, 1e-6);
    EXPECT_NEAR(r.RisultatiRitto[1][2].MomentoPiede, -qL2 / 36, 1e-6);
    EXPECT_NEAR(r.SpostamentoPiano[1], 0, 1e-15);

    // The storey force F alone: Δ = F H² / (16.8 k), θ = 0.6 Δ / H clockwise at both nodes,
    // foot moments −2 F H / 7, top moments 3 F H / 14, the beam's ends ±3 F H / 14.
    SenzaCarichiTravi(d);
    d.CarichiOrizzontali = 1;
    d.ForzaOrizzontale[1] = 4000;
    const RisultatiTelaio f = Soluzione(d);
    const double F = 4.0, H = 5.0, Delta = F * H * H / (16.8 * k);
    EXPECT_NEAR(f.SpostamentoPiano[1], Delta, 1e-12);
    for (int j : {1, 2}) {
        EXPECT_NEAR(f.RotazioneNodo[1][j], 0.6 * Delta / H, 1e-12);
        EXPECT_NEAR(f.RisultatiRitto[1][j].MomentoPiede, -1000 * 2 * F * H / 7, 1e-6);
        EXPECT_NEAR(f.RisultatiRitto[1][j].MomentoTesta, 1000 * 3 * F * H / 14, 1e-6);
    }
    EXPECT_NEAR(f.RisultatiTrave[1][1].MomentoSin, 1000 * 3 * F * H / 14, 1e-6);
    EXPECT_NEAR(f.RisultatiTrave[1][1].MomentoDes, -1000 * 3 * F * H / 14, 1e-6);
    EXPECT_NEAR(f.RisultatiRitto[1][1].Taglio + f.RisultatiRitto[1][2].Taglio, 4000, 1e-6);
}

TEST(SolutoreTelaio, SimmetricoSenzaForzeNonSiSposta) {
    DatiTelaio d = Telaio({450, 450}, {350, 300, 300});
    const RisultatiTelaio r = Soluzione(d);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(r.SpostamentoPiano[i], 0, 1e-15) << i;
    // A small force, a small drift of its sign, in proportion.
    d.CarichiOrizzontali = 1;
    d.ForzaOrizzontale[3] = 0.4;
    const RisultatiTelaio piccola = Soluzione(d);
    d.ForzaOrizzontale[3] = 400;
    const RisultatiTelaio grande = Soluzione(d);
    EXPECT_GT(piccola.SpostamentoPiano[3], 0);
    EXPECT_NEAR(piccola.SpostamentoPiano[3] * 1000, grande.SpostamentoPiano[3], 1e-12);
}

// ---- The general stiffness model --------------------------------------------------------------

// Two bays 500 and 350, storeys 400 and 320, every member its own section.
DatiTelaio DueCampateDuePiani() {
    DatiTelaio d = Telaio({500, 350}, {400, 320});
    const double travi[2][2][2] = {{{30, 55}, {30, 45}}, {{25, 50}, {30, 40}}};
    const double pilastri[2][3][2] = {{{30, 50}, {40, 45}, {30, 35}}, {{30, 40}, {30, 45}, {25, 30}}};
    const double carichi[2][2] = {{2400, 1800}, {1600, 1200}};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            d.BaseTrave[i][j] = travi[i - 1][j - 1][0];
            d.AltezzaTrave[i][j] = travi[i - 1][j - 1][1];
            d.CaricoPermTrave[i][j] = carichi[i - 1][j - 1];
            d.CaricoVarTrave[i][j] = 500;
            d.CodiceCaricoTrave[i][j] = 2;
        }
        for (int j = 1; j <= 3; ++j) {
            d.BaseRitto[i][j] = pilastri[i - 1][j - 1][0];
            d.AltezzaRitto[i][j] = pilastri[i - 1][j - 1][1];
        }
    }
    d.CarichiOrizzontali = 1;
    d.ForzaOrizzontale[1] = 3000;
    d.ForzaOrizzontale[2] = 2000;
    FormaCaricoTotale(d);
    return d;
}

TEST(SolutoreTelaio, ComeIlModelloARigidezzaGenerale) {
    struct Caso {
        const char* nome;
        void (*cambia)(DatiTelaio&);
    } casi[] = {
        {"sway", [](DatiTelaio&) {}},
        {"symmetric gravity",
         [](DatiTelaio& d) {
             d = Telaio({420, 420}, {400, 320});
             d.AltezzaRitto[1][2] = 60;
             d.CaricoVarTrave[2][1] = d.CaricoVarTrave[2][2] = 700;
             FormaCaricoTotale(d);
         }},
        {"node moments",
         [](DatiTelaio& d) {
             SenzaCarichiTravi(d);
             d.CarichiOrizzontali = 0;
             d.CarichiNodali = 1;
             d.MomentoNodo[1][1] = 3000;
             d.MomentoNodo[2][2] = -1500;
             d.MomentoNodo[2][3] = 800;
         }},
        {"no beam, no column",
         [](DatiTelaio& d) {
             d.BaseTrave[1][2] = 0;
             d.CaricoPermTrave[1][2] = d.CaricoVarTrave[1][2] = 0;
             d.BaseRitto[1][2] = 0;
             FormaCaricoTotale(d);
         }},
    };
    for (const Caso& c : casi) {
        DatiTelaio d = DueCampateDuePiani();
        c.cambia(d);
        const RisultatiTelaio r = Soluzione(d);
        ComeIlRiferimento(r, RisolviRiferimento(d, kEcm), c.nome);
        InEquilibrio(r, c.nome);
    }
}

TEST(SolutoreTelaio, SimmetricoDiSoloPesoSpeculare) {
    DatiTelaio d = Telaio({420, 420}, {400, 320});
    d.AltezzaRitto[1][2] = 60;
    const RisultatiTelaio r = Soluzione(d);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(r.SpostamentoPiano[i], 0, 1e-15);
        EXPECT_NEAR(r.RisultatiTrave[i][1].MomentoSin, r.RisultatiTrave[i][2].MomentoDes, 1e-6);
        EXPECT_NEAR(r.RisultatiTrave[i][1].MomentoDes, r.RisultatiTrave[i][2].MomentoSin, 1e-6);
        EXPECT_NEAR(r.RisultatiRitto[i][1].MomentoTesta, -r.RisultatiRitto[i][3].MomentoTesta, 1e-6);
        EXPECT_NEAR(r.RisultatiRitto[i][2].MomentoTesta, 0, 1e-6);
        EXPECT_NEAR(r.RisultatiRitto[i][1].SforzoNormale, r.RisultatiRitto[i][3].SforzoNormale, 1e-6);
    }
}

TEST(SolutoreTelaio, LeTreSpecieDiCarichiSiSommano) {
    DatiTelaio tutto = DueCampateDuePiani();
    tutto.CarichiNodali = 1;
    tutto.MomentoNodo[1][2] = 2000;
    tutto.MomentoNodo[2][1] = -900;
    DatiTelaio verticali = tutto, nodali = tutto, orizzontali = tutto;
    verticali.CarichiNodali = verticali.CarichiOrizzontali = 0;
    SenzaCarichiTravi(nodali);
    nodali.CarichiOrizzontali = 0;
    SenzaCarichiTravi(orizzontali);
    orizzontali.CarichiNodali = 0;
    DatiTelaio scarico = nodali;
    scarico.CarichiNodali = 0;
    const RisultatiTelaio a = Soluzione(tutto), v = Soluzione(verticali), n = Soluzione(nodali),
                          o = Soluzione(orizzontali), pesi = Soluzione(scarico);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(a.SpostamentoPiano[i], v.SpostamentoPiano[i] + n.SpostamentoPiano[i] + o.SpostamentoPiano[i],
                    1e-8);
        for (int j = 1; j <= 3; ++j) {
            const auto somma = [&](double RisultatoRitto::*m) {
                return v.RisultatiRitto[i][j].*m + n.RisultatiRitto[i][j].*m + o.RisultatiRitto[i][j].*m;
            };
            EXPECT_NEAR(a.RisultatiRitto[i][j].MomentoTesta, somma(&RisultatoRitto::MomentoTesta), 1e-6);
            EXPECT_NEAR(a.RisultatiRitto[i][j].MomentoPiede, somma(&RisultatoRitto::MomentoPiede), 1e-6);
            EXPECT_NEAR(a.RisultatiRitto[i][j].Taglio, somma(&RisultatoRitto::Taglio), 1e-6);
            // The column weights act in each of the three runs: twice too many in the sum.
            EXPECT_NEAR(a.RisultatiRitto[i][j].SforzoNormale,
                        somma(&RisultatoRitto::SforzoNormale) - 2 * pesi.RisultatiRitto[i][j].SforzoNormale, 1e-6);
        }
        for (int j = 1; j <= 2; ++j) {
            EXPECT_NEAR(a.RisultatiTrave[i][j].MomentoSin,
                        v.RisultatiTrave[i][j].MomentoSin + n.RisultatiTrave[i][j].MomentoSin +
                            o.RisultatiTrave[i][j].MomentoSin,
                        1e-6);
            EXPECT_NEAR(a.RisultatiTrave[i][j].MomentoDes,
                        v.RisultatiTrave[i][j].MomentoDes + n.RisultatiTrave[i][j].MomentoDes +
                            o.RisultatiTrave[i][j].MomentoDes,
                        1e-6);
        }
    }
}

// ---- A mechanism ends the run -----------------------------------------------------------------

TEST(SolutoreTelaio, SistemaSingolareRifiutato) {
    // A storey whose columns have no section could sway freely: no solution, and the run ends.
    DatiTelaio d = Telaio({500, 400}, {320, 300});
    for (int j = 1; j <= 3; ++j) d.BaseRitto[2][j] = 0;
    RisultatiTelaio r;
    r.Telaio = TelaioInMetri(d, PesiPilastri(d, 2500), kEcm);
    RigidezzeTelaio(r.Telaio, r);
    TerminiNotiTelaio(r.Telaio, r);
    EXPECT_FALSE(RisolviSistemaTelaio(r.Telaio, r));
    // The run refuses it before the solve, naming the storey.
    const RisultatiTelaio a = AnalizzaTelaio(d, Materiali(), {});
    EXPECT_FALSE(a.Riuscito);
    EXPECT_EQ(a.Messaggio, "Piano 2: nessun pilastro con sezione.\r\n\r\nValore non ammesso.");
    EXPECT_TRUE(a.RisultatiTrave.empty());

    MatriceBanda m(3, 1);
    m(0, 0) = 1;
    m(1, 0) = 1;
    m(1, 1) = 1;  // rows 0 and 1 equal
    m(2, 2) = 4;
    EXPECT_FALSE(m.Fattorizza());
}

TEST(SolutoreTelaio, MatriceABandaRisolve) {
    // [4 2 0; 2 5 1; 0 1 3] x = [8, 15, 11] has x = (1, 2, 3).
    MatriceBanda m(3, 1);
    m(0, 0) = 4;
    m(1, 0) = 2;
    m(1, 1) = 5;
    m(2, 1) = 1;
    m(2, 2) = 3;
    ASSERT_TRUE(m.Fattorizza());
    const auto x = m.Risolvi({8, 15, 11});
    EXPECT_NEAR(x[0], 1, 1e-14);
    EXPECT_NEAR(x[1], 2, 1e-14);
    EXPECT_NEAR(x[2], 3, 1e-14);
}

}  // namespace
}  // namespace dunor
