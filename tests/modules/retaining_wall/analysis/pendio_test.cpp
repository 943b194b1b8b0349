// The global-stability check: slices, Bishop's factor and the grid search, against Bishop's
// simplified method written here over vertical columns 0.1 cm wide (Bishop, "The use of the slip
// circle in the stability analysis of slopes", Géotechnique 5, 1955: F = Σ[c'b + (W − ub)tan φ'] /
// m_α / ΣW sin α, m_α = cos α (1 + tan φ' tan α / F)), with the wall's own polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <numbers>
#include <vector>

#include "modules/retaining_wall/analysis/pendio_bishop.h"
#include "modules/retaining_wall/analysis/pendio_ricerca.h"
#include "modules/retaining_wall/analysis/pendio_strisce.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;

// H 400, stem 40 with vertical faces, foundation 300 with a 200 heel, heights 60, D 100, wall
// 2500, one layer γ 1900 φ' 30° c' 0, level unloaded ground, no water, γφ 1.25, γR 1.1.
DatiPendio Fissa() {
    DatiPendio d;
    d.AltezzaMuro = 400;
    d.SpessoreTesta = 40;
    d.SpessorePiede = 40;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 200;
    d.AltezzaFondValle = d.AltezzaFondCentro = d.AltezzaFondMonte = 60;
    d.ProfonditaPosa = 100;
    d.PesoSpecificoMuro = 2500;
    d.Strati = {{500, 1900, 2000, 30, 0}};
    d.Profilo = {{1000, 0, 0}};
    d.GammaTanPhi = d.GammaCoesione = 1.25;
    d.GammaR = 1.1;
    d.AmpiezzaStrisce = 1;
    return d;
}

// ---- The independent method: columns of the fixture's level-ground wall. ----------------

struct Colonna {
    double b, W, alfa, d, tanPhi, c;
};

struct Strati2 {  // layers by depth below y = 0 (the last unbounded)
    std::vector<double> fondo;  // bottoms of all but the last
    std::vector<double> phi, c;
};

Strati2 StratiDi(const DatiPendio& f) {
    Strati2 s;
    double z = 0;
    for (std::size_t i = 0; i < f.Strati.size(); ++i) {
        if (i + 1 < f.Strati.size()) s.fondo.push_back(z += f.Strati[i].AltezzaStrato);
        s.phi.push_back(f.Strati[i].AngoloAttrito);
        s.c.push_back(f.Strati[i].Coesione);
    }
    return s;
}

// The columns between the valley exit and Q for a level profile at y = 0 and vertical faces.
std::vector<Colonna> Colonne(const DatiPendio& f, double xc, double yc, double r, double passo = 0.1) {
    const double h = f.AltezzaMuro, st = f.SpessoreTesta;
    const double xHeel = st + f.LarghezzaSbalzoMonte, xToe = xHeel - f.LarghezzaFondazione;
    const double yBase = -(h + f.AltezzaFondCentro), yV = yBase + f.ProfonditaPosa;
    const double xq = xc + std::sqrt(r * r - yc * yc);
    const double xv = xc - std::sqrt(r * r - (yc - yV) * (yc - yV));
    const Strati2 s = StratiDi(f);
    std::vector<Colonna> out;
    for (double x0 = xv; x0 < xq; x0 += passo) {
        const double b = std::min(passo, xq - x0), xm = x0 + b / 2;
        const double yb = yc - std::sqrt(r * r - (xm - xc) * (xm - xc));
        const double top = xm < 0 ? yV : 0;
        if (top <= yb) continue;
        double wall = 0;
        if (xm >= 0 && xm <= st) wall += 0 - std::max(yb, -h);
        if (xm >= xToe && xm <= xHeel && yb < -h) wall += -h - std::max(yb, yBase);
        const double soil = (top - yb) - wall;
        int l = 0;
        while (l < static_cast<int>(s.fondo.size()) && -yb > s.fondo[static_cast<std::size_t>(l)]) ++l;
        const double gSoil = f.Strati[static_cast<std::size_t>(l)].PesoSpecifico;
        Colonna c;
        c.b = b;
        c.W = (soil * gSoil + wall * f.PesoSpecificoMuro) * b / 10000;
        c.alfa = std::asin((xm - xc) / r);
        c.d = yc - (yb + top) / 2;
        c.tanPhi = std::tan(s.phi[static_cast<std::size_t>(l)] * kPi / 180) / f.GammaTanPhi;
        c.c = s.c[static_cast<std::size_t>(l)] / f.GammaCoesione;
        out.push_back(c);
    }
    return out;
}

struct Cond {
    double fV = 1, kh = 0;
    bool sism = false;
};

double G(const std::vector<Colonna>& cs, double F, double gR, double r, Cond k) {
    double res = 0, drv = 0;
    for (const Colonna& c : cs) {
        res += (100 * c.c * c.b + k.fV * c.W * c.tanPhi) / (std::cos(c.alfa) * (1 + c.tanPhi * std::tan(c.alfa) / F));
        drv += k.sism ? c.W * (k.fV * std::sin(c.alfa) + k.kh * c.d / r) : c.W * std::sin(c.alfa);
    }
    return res / gR / drv;
}

double Bishop(const std::vector<Colonna>& cs, double gR, double r, Cond k = {}) {
    double F = 1;
    for (int i = 0; i < 1000; ++i) {
        const double n = G(cs, F, gR, r, k);
        if (std::abs(n - F) < 1e-9) return n;
        F = n;
    }
    return F;
}

double R0(double xc, double yc) { return std::hypot(240 - xc, -460 - yc); }

// ---- The module's circle. ------------------------------------------------------------------

CerchioPendio Cerchio(const DatiPendio& d, double xc, double yc, double r) {
    const GeometriaPendio g(d);
    return ValoriStrip(g, xc, yc, r, PuntoQ(g, xc, yc, r));
}

EsitoBishop FattoreModulo(const DatiPendio& d, CerchioPendio& c, double r, int cond = 0) {
    ParametriBishop p;
    p.Strati = ResistenzeStrati(d);
    p.GammaR = d.GammaR;
    p.Raggio = r;
    p.Sismica = cond != 0;
    p.F = cond == 1 ? 1 + d.KvSito : cond == 2 ? 1 - d.KvSito : 1;
    p.Kh = cond ? d.KhSito : 0;
    return FattoreBishop(c.Strisce, p);
}

double PesoTotale(const CerchioPendio& c) {
    double w = 0;
    for (std::size_t i = 1; i < c.Strisce.size(); ++i) w += c.Strisce[i].Peso;
    return w;
}

TEST(PendioBishop, FissaControIlMetodoDelleColonne) {
    // The stated values of the fixture, the columns' own result and the module with 1 cm slices.
    struct Caso {
        double dr, c, kh, kv;
        int cond;
        double atteso;
    };
    const Caso casi[] = {
        {0, 0, 0, 0, 0, 1.4713},     {20, 0, 0, 0, 0, 1.5556},   {40, 0, 0, 0, 0, 1.6404},
        {0, 0.1, 0, 0, 0, 2.0603},   {0, 0, 0.1, 0.05, 1, 1.2195}, {0, 0, 0.1, 0.05, 2, 1.1976},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "dr " << k.dr << " c " << k.c << " cond " << k.cond);
        DatiPendio d = Fissa();
        d.Strati[0].Coesione = k.c;
        d.KhSito = k.kh;
        d.KvSito = k.kv;
        const double r = R0(-100, 100) + k.dr;
        const Cond cond{k.cond == 1 ? 1 + k.kv : k.cond == 2 ? 1 - k.kv : 1, k.kh, k.cond != 0};
        const double fCol = Bishop(Colonne(d, -100, 100, r), d.GammaR, r, cond);
        EXPECT_NEAR(fCol, k.atteso, 0.0006);
        CerchioPendio c = Cerchio(d, -100, 100, r);
        ASSERT_EQ(c.Stato, CerchioPendio::Esito::Valido);
        const EsitoBishop e = FattoreModulo(d, c, r, k.cond);
        ASSERT_TRUE(e.Valido);
        EXPECT_NEAR(e.Fs / fCol, 1, 0.005);
    }
}

TEST(PendioStrisce, MassaEPesoDellaFissa) {
    DatiPendio d = Fissa();
    const double r = R0(-100, 100);
    EXPECT_NEAR(r, 655.13, 0.005);
    const CerchioPendio c = Cerchio(d, -100, 100, r);
    double wCol = 0;
    for (const Colonna& k : Colonne(d, -100, 100, r)) wCol += k.W;
    EXPECT_NEAR(wCol, 58770.8, 5);
    EXPECT_NEAR(PesoTotale(c) / wCol, 1, 0.005);
    // The mass by area: soil and wall at one unit weight of 10000 give the area in cm².
    d.Strati[0].PesoSpecifico = d.PesoSpecificoMuro = 10000;
    EXPECT_NEAR(PesoTotale(Cerchio(d, -100, 100, r)), 298580, 300);
    // The wall alone: 3.4 m².
    d.Strati[0].PesoSpecifico = 0;
    EXPECT_NEAR(PesoTotale(Cerchio(d, -100, 100, r)), 34000, 1);
}

// The module's slices as columns for the test's own g.
std::vector<Colonna> ComeColonne(const DatiPendio& d, const CerchioPendio& c) {
    std::vector<Colonna> out;
    const auto rs = ResistenzeStrati(d);
    for (std::size_t i = 1; i < c.Strisce.size(); ++i) {
        const StrisciaPendio& s = c.Strisce[i];
        const auto& r = rs[static_cast<std::size_t>(s.Strato - 1)];
        out.push_back({s.Larghezza, s.Peso, s.AngoloBase, s.BraccioSisma, r.TanPhi, r.Coesione});
    }
    return out;
}

// Pins: the factor's passes had no guard on m_α and no cap; a circle leaving the valley ground
// almost vertically drove them to F_low and below (a division by zero at α −60°, φd 30°).
TEST(PendioBishop, PassiSottoFLimiteTrovanoLaRadice) {
    const DatiPendio d = Fissa();
    const double r = std::hypot(240 + 150, -460 + 330) + 250;
    CerchioPendio c = Cerchio(d, -150, -330, r);
    ASSERT_EQ(c.Stato, CerchioPendio::Esito::Valido);
    const std::vector<Colonna> col = ComeColonne(d, c);
    double fLow = 0;
    for (const Colonna& k : col) fLow = std::max(fLow, -k.tanPhi * std::tan(k.alfa));
    ASSERT_GT(fLow, 1);
    // The passes from 1.1·F_low fall to F_low or below.
    double f = 1.1 * fLow;
    bool caduta = false;
    for (int i = 0; i < 100 && !caduta; ++i) {
        f = G(col, f, d.GammaR, r, {});
        caduta = !(f > fLow);
    }
    EXPECT_TRUE(caduta);
    const EsitoBishop e = FattoreModulo(d, c, r);
    ASSERT_TRUE(e.Valido);
    EXPECT_TRUE(e.Bisezione);
    for (const Colonna& k : col) EXPECT_GT(std::cos(k.alfa) * (1 + k.tanPhi * std::tan(k.alfa) / e.Fs), 0);
    EXPECT_LT(std::abs(G(col, e.Fs, d.GammaR, r, {}) - e.Fs), 1e-6);
}

TEST(PendioBishop, SommaInstabilizzanteNonPositivaNonDaFattore) {
    // A circle whose slices all dip toward the hill (α < 0 everywhere) drives nothing.
    std::vector<StrisciaPendio> s(3);
    for (int i = 1; i <= 2; ++i) {
        s[static_cast<std::size_t>(i)].Peso = 1000;
        s[static_cast<std::size_t>(i)].Larghezza = 10;
        s[static_cast<std::size_t>(i)].AngoloBase = -0.2;
        s[static_cast<std::size_t>(i)].Strato = 1;
    }
    ParametriBishop p;
    p.Strati = {{0.5, 0}};
    p.Raggio = 500;
    p.GammaR = 1;
    EXPECT_FALSE(FattoreBishop(s, p).Valido);
}

// Pins: every slice took the last layer's strength (the slice numbers that choose it started at
// 0), so a circle wholly in a weak upper layer got the strong lower layer's factor.
TEST(PendioBishop, OgniStrisciaPrendeLoStratoDellaSuaBase) {
    DatiPendio d = Fissa();
    d.Strati = {{1000, 1900, 2000, 25, 0}, {500, 1900, 2000, 36, 0}};
    const double r = R0(-100, 100);
    const double fCol = Bishop(Colonne(d, -100, 100, r), d.GammaR, r);
    EXPECT_NEAR(fCol, 1.188, 0.001);
    CerchioPendio c = Cerchio(d, -100, 100, r);
    for (std::size_t i = 1; i < c.Strisce.size(); ++i) EXPECT_EQ(c.Strisce[i].Strato, 1);
    const EsitoBishop e = FattoreModulo(d, c, r);
    ASSERT_TRUE(e.Valido);
    EXPECT_NEAR(e.Fs / fCol, 1, 0.005);
    // A deeper circle reaches layer 2: its slices there take φ' 36°, the others 25°.
    const double rp = 1300;
    CerchioPendio cp = Cerchio(d, -100, 100, rp);
    ASSERT_EQ(cp.Stato, CerchioPendio::Esito::Valido);
    bool due = false;
    for (std::size_t i = 1; i < cp.Strisce.size(); ++i) {
        const auto& s = cp.Strisce[i];
        const double dMedia = -(s.YBase + cp.Strisce[i - 1].YBase) / 2;
        EXPECT_EQ(s.Strato, dMedia > 1000 ? 2 : 1) << i;
        due = due || s.Strato == 2;
    }
    EXPECT_TRUE(due);
    const double fColp = Bishop(Colonne(d, -100, 100, rp), d.GammaR, rp);
    const EsitoBishop ep = FattoreModulo(d, cp, rp);
    ASSERT_TRUE(ep.Valido);
    EXPECT_NEAR(ep.Fs / fColp, 1, 0.005);
}

// Pins: the last slice closed at the stem-foot level, with a negative width, losing the mass
// up to the valley exit.
TEST(PendioStrisce, UltimaStrisciaFinisceAllUscitaDiValle) {
    DatiPendio d = Fissa();
    d.AmpiezzaStrisce = 40;
    const double r = R0(-100, 100);
    const CerchioPendio c = Cerchio(d, -100, 100, r);
    ASSERT_EQ(c.Stato, CerchioPendio::Esito::Valido);
    EXPECT_NEAR(c.Xq, 547.46, 0.01);
    EXPECT_NEAR(c.Yq, 0, 1e-9);
    EXPECT_NEAR(c.Xv, -566.48, 0.01);
    EXPECT_NEAR(c.Yv, -360, 1e-6);
    double somma = 0;
    for (std::size_t i = 1; i < c.Strisce.size(); ++i) {
        EXPECT_GT(c.Strisce[i].Larghezza, 0) << i;
        somma += c.Strisce[i].Larghezza;
    }
    EXPECT_NEAR(somma, c.Xq - c.Xv, 1e-6);
    EXPECT_NEAR(c.Strisce.back().Larghezza, -532.54 + 566.48, 0.02);
    EXPECT_EQ(c.Strisce.back().AltezzaSinistra, 0);
    // The arc runs counter-clockwise from V to Q.
    EXPECT_NEAR(c.AngoloValle, std::atan2(-460, -466.48) + 2 * kPi, 1e-3);
    EXPECT_GT(c.AngoloMonte, c.AngoloValle);
}

// Pins: a width of 0 never moved the slices, and a circle whose valley half stays under the
// top outline laid slices at its leftmost point forever.
TEST(PendioStrisce, StrisceSenzaFine) {
    DatiPendio d = Fissa();
    // Widths below 1 cm only multiply a circle's slices (0.0001 cm held some 2·10^7 of them
    // and ended in bad_alloc): refused before any circle, with the bound in the message.
    for (double b : {0.0, -1.0, 0.0001, 0.999}) {
        SCOPED_TRACE(b);
        d.AmpiezzaStrisce = b;
        RisultatiPendio r;
        r.Condizioni[0].Calcolata = true;
        int cerchi = 0;
        const EsitoPendio e = VerificaPendio(d, r, [&](const EventoPendio& ev) {
            cerchi += ev.Evento == EventoPendio::Tipo::Cerchio;
            return true;
        });
        EXPECT_EQ(e.Esito, EsitoPendio::Stato::Errore);
        EXPECT_EQ(e.Messaggio, "L'ampiezza delle strisce deve essere almeno di 1 cm.");
        EXPECT_FALSE(r.PendioVerificato);
        EXPECT_EQ(cerchi, 0);
    }
    // 1 cm runs; the critical circle's slices are those of its own circle laid again.
    d.AmpiezzaStrisce = 1;
    {
        RisultatiPendio r;
        ASSERT_EQ(VerificaPendio(d, r).Esito, EsitoPendio::Stato::Completata);
        const CondizionePendio& k = r.Condizioni[0];
        ASSERT_TRUE(k.Calcolata);
        EXPECT_EQ(static_cast<int>(k.Strisce.size()) - 1, k.NumStrisceCritico);
        double somma = 0;
        for (std::size_t i = 1; i < k.Strisce.size(); ++i) somma += k.Strisce[i].Larghezza;
        EXPECT_NEAR(somma, k.XqCritico - k.XvCritico, 1e-6);  // the slices span the arc's ends
        EXPECT_LE(k.Strisce.size(), 1 + static_cast<std::size_t>(2 * k.RaggioCritico / 1) + 20);
    }
    // 10 cm slices: past the old store of 100, all laid.
    d.AmpiezzaStrisce = 10;
    const CerchioPendio c = Cerchio(d, 200, 0, 1000);
    ASSERT_EQ(c.Stato, CerchioPendio::Esito::Valido);
    EXPECT_GT(c.Strisce.size(), 191u);
    // A centre below the valley ground: no candidate.
    d.AmpiezzaStrisce = 40;
    EXPECT_EQ(Cerchio(d, -150, -400, 700).Stato, CerchioPendio::Esito::NonValido);
    // Slice 1 already past the valley exit.
    d.AmpiezzaStrisce = 5000;
    EXPECT_EQ(Cerchio(d, -100, 100, 700).Stato, CerchioPendio::Esito::StrisceTroppoLarghe);
    // A circle of a kilometre's radius at 1 cm would take some 10^5 slices: refused unlaid, and
    // a search whose centres lie that far up stops on its message.
    d.AmpiezzaStrisce = 1;
    {
        const GeometriaPendio g(d);
        const UscitaMonte q = PuntoQ(g, 200, 100000, 100300);
        ASSERT_TRUE(q.Trovata);
        const CerchioPendio c = ValoriStrip(g, 200, 100000, 100300, q);
        EXPECT_EQ(c.Stato, CerchioPendio::Esito::TroppeStrisce);
        EXPECT_LE(c.Strisce.size(), 1u);
        EXPECT_EQ(ValoriStrip(g, 200, 0, 1000, PuntoQ(g, 200, 0, 1000)).Stato, CerchioPendio::Esito::Valido);
    }
    d.GrigliaY = 100000;
    d.NodiH1 = d.NodiV1 = 1;
    RisultatiPendio r;
    const EsitoPendio e = VerificaPendio(d, r);
    EXPECT_EQ(e.Esito, EsitoPendio::Stato::Errore);
    EXPECT_EQ(e.Messaggio, kMsgTroppeStrisce);
}

// A grid of one node at (x, y).
DatiPendio UnNodo(DatiPendio d, double x, double y) {
    d.GrigliaX = x;
    d.GrigliaY = y;
    d.NodiH1 = d.NodiV1 = 1;
    d.GrigliaSecondaria = false;
    return d;
}

struct Visto : EventoPendio {
    bool Prosegui = true;
};

// What the search reports: the circles by centre and condition, the conditions in their order;
// stop: the run is stopped at the first node of that condition.
struct Traccia {
    std::map<std::tuple<int, int, double, double>, std::vector<Visto>> cerchi;  // condition, grid, centre
    std::vector<int> condizioni;
    int ferma = -1;
    RichiamoPendio Richiamo() {
        return [this](const EventoPendio& e) {
            if (e.Evento == EventoPendio::Tipo::Cerchio) {
                Visto c;
                static_cast<EventoPendio&>(c) = e;
                c.Prosegui = e.Cerchio->ProseguiRaggi;
                c.Cerchio = nullptr;
                cerchi[{e.Condizione, e.Griglia, e.Xc, e.Yc}].push_back(c);
            } else if (e.Evento == EventoPendio::Tipo::Condizione) {
                condizioni.push_back(e.Condizione);
            }
            return !(e.Evento == EventoPendio::Tipo::Nodo && e.Condizione == ferma);
        };
    }
};

// Pins: the radius search at a centre had no bound and a store of 20 circles; here the factor
// keeps falling, with single rises only, down to circle 27.
TEST(PendioRicerca, RaggiOltreVentiCerchi) {
    DatiPendio d = UnNodo(Fissa(), 400, 0);
    d.Strati[0].AngoloAttrito = 5;
    d.Strati[0].Coesione = 0.3;
    d.AmpiezzaStrisce = 2;
    CondizionePendio c;
    Traccia t;
    ASSERT_EQ(StabPendio(d, 0, c, t.Richiamo()).Esito, EsitoPendio::Stato::Completata);
    const auto& seq = t.cerchi.begin()->second;
    EXPECT_NEAR(seq.front().Raggio, 650.5, 0.05);
    EXPECT_NEAR(seq.front().Fs, 4.169, 0.01 * 4.169);
    EXPECT_EQ(c.SuperficieCritica, 27);
    EXPECT_NEAR(c.RaggioCritico, 1170.5, 0.05);
    EXPECT_NEAR(c.FsMin, 2.928, 0.01 * 2.928);
    const double fCol = Bishop(Colonne(d, 400, 0, c.RaggioCritico), d.GammaR, c.RaggioCritico);
    EXPECT_NEAR(c.FsMin / fCol, 1, 0.005);
    // It ends on the second rise in a row.
    ASSERT_EQ(seq.size(), 29u);
    EXPECT_GT(seq[28].Fs, seq[27].Fs);
    EXPECT_GT(seq[27].Fs, seq[26].Fs);
}

// Pins: the secondary grid, moved to (0, 0), replaced the better primary minimum.
TEST(PendioRicerca, GrigliaSecondariaNonPeggiora) {
    DatiPendio d = Fissa();
    d.LarghezzaFondazione = 800;
    d.LarghezzaSbalzoMonte = 700;
    d.GrigliaX = 200;
    d.GrigliaY = -150;
    d.NodiH1 = d.NodiV1 = 4;
    d.GrigliaSecondaria = true;
    d.NodiH2 = d.NodiV2 = 3;
    d.AmpiezzaStrisce = 10;
    CondizionePendio c;
    ASSERT_EQ(StabPendio(d, 0, c).Esito, EsitoPendio::Stato::Completata);
    const NodoPendio& best = c.Griglia1.Nodi[static_cast<std::size_t>(c.NodoMinGriglia1 - 1)];
    EXPECT_EQ(best.Xc, 150);
    EXPECT_EQ(best.Yc, 0);
    EXPECT_NEAR(c.FsMinGriglia1, 2.72, 0.01);
    // Placed at (0, 0) as its ordinate would be negative; its best is worse.
    EXPECT_EQ(c.Griglia2.X0, 0);
    EXPECT_EQ(c.Griglia2.Y0, 0);
    EXPECT_EQ(c.Griglia2.MagliaX, 25);
    EXPECT_NEAR(c.FsMinGriglia2, 2.77, 0.01);
    EXPECT_EQ(c.GrigliaCritica, 1);
    EXPECT_EQ(c.FsMin, c.FsMinGriglia1);
    EXPECT_EQ(c.XcCritico, 150);
    EXPECT_EQ(c.YcCritico, 0);
}

// The rules of the radius search, over every centre of a run with both grids and the three
// conditions: circles from R0 by 20; a centre stops on the second rise in a row (an equal or
// smaller factor resets the count), after a circle that clears ProseguiRaggi (which still
// counts), or below the working bottom; its best is the first smallest factor.
TEST(PendioRicerca, RegoleDellaRicercaARaggiCrescenti) {
    DatiPendio d = Fissa();
    d.GrigliaX = 150;
    d.GrigliaY = 50;
    d.MagliaX = 150;  // the high centres exit the valley ground gently: no steep slice, p = 0
    d.MagliaY = 375;
    d.NodiH1 = d.NodiV1 = 3;
    d.GrigliaSecondaria = true;
    d.AnalisiSismica = true;
    d.KhSito = 0.1;
    d.KvSito = 0.05;
    d.AmpiezzaStrisce = 20;
    RisultatiPendio r;
    Traccia t;
    ASSERT_EQ(VerificaPendio(d, r, t.Richiamo()).Esito, EsitoPendio::Stato::Completata);
    EXPECT_EQ(t.condizioni, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(r.PendioVerificato);
    int prosegui = 0, salite = 0;
    for (const auto& [chiave, seq] : t.cerchi) {
        const auto [cond, griglia, xc, yc] = chiave;
        SCOPED_TRACE(testing::Message() << cond << " " << griglia << " (" << xc << ", " << yc << ")");
        const double r0 = std::max(R0(xc, yc), std::hypot(-60 - xc, -460 - yc));
        int conta = 0;
        double prec = 999, best = 999;
        int sBest = 0;
        for (std::size_t i = 0; i < seq.size(); ++i) {
            const Visto& v = seq[i];
            EXPECT_EQ(v.Superficie, static_cast<int>(i) + 1);
            EXPECT_NEAR(v.Raggio, r0 + 20 * static_cast<double>(i), 1e-9);
            const bool ultimo = i + 1 == seq.size();
            if (!v.FsValido) continue;
            if (v.Fs < best) {
                best = v.Fs;
                sBest = v.Superficie;
            }
            bool ferma = !v.Prosegui;
            if (!ferma) {
                conta = v.Fs > prec ? conta + 1 : 0;
                ferma = conta == 2;
            }
            prec = v.Fs;
            EXPECT_EQ(ferma, ultimo && (ferma || yc - v.Raggio - 20 < -5500)) << i;
            if (ultimo) (ferma && conta == 2 ? salite : prosegui)++;
        }
        const auto& c = r.Condizioni[static_cast<std::size_t>(cond)];
        const auto& g = griglia == 1 ? c.Griglia1 : c.Griglia2;
        for (const NodoPendio& n : g.Nodi)
            if (n.Xc == xc && n.Yc == yc) {
                EXPECT_EQ(n.Superficie, sBest);
                EXPECT_EQ(n.Fs, best);
            }
    }
    // Both ways of stopping occur.
    EXPECT_GT(prosegui, 0);
    EXPECT_GT(salite, 0);
    // Node numbers from the lower right node, rows upward, columns leftward.
    const GrigliaPendio& g1 = r.Condizioni[0].Griglia1;
    ASSERT_EQ(g1.Nodi.size(), 9u);
    EXPECT_EQ(g1.Nodi[0].Xc, 150);
    EXPECT_EQ(g1.Nodi[0].Yc, 50);
    EXPECT_EQ(g1.Nodi[1].Xc, 0);
    EXPECT_EQ(g1.Nodi[3].Xc, 150);
    EXPECT_EQ(g1.Nodi[3].Yc, 425);
    // The secondary grid: lower right node one secondary mesh right of and below the best node.
    for (const auto& c : r.Condizioni) {
        ASSERT_TRUE(c.Calcolata);
        const NodoPendio& b = c.Griglia1.Nodi[static_cast<std::size_t>(c.NodoMinGriglia1 - 1)];
        EXPECT_EQ(c.Griglia2.X0, b.Yc - 187.5 < 0 ? 0 : b.Xc + 75);
        EXPECT_EQ(c.Griglia2.Y0, b.Yc - 187.5 < 0 ? 0 : b.Yc - 187.5);
        EXPECT_EQ(c.FsMin, std::min(c.FsMinGriglia1, c.FsMinGriglia2));
        EXPECT_EQ(c.NumStrisceCritico + 1, static_cast<int>(c.Strisce.size()));
        // The minimum over a grid: the first node of smallest factor.
        int k = 0;
        for (std::size_t i = 0; i < c.Griglia1.Nodi.size(); ++i)
            if (c.Griglia1.Nodi[i].Valido && (k == 0 || c.Griglia1.Nodi[i].Fs < c.Griglia1.Nodi[static_cast<std::size_t>(k - 1)].Fs))
                k = static_cast<int>(i) + 1;
        EXPECT_EQ(k, c.NodoMinGriglia1);
    }
    // Seismic conditions are worse than the static one.
    EXPECT_LT(r.Condizioni[1].FsMin, r.Condizioni[0].FsMin);
    EXPECT_LT(r.Condizioni[2].FsMin, r.Condizioni[0].FsMin);
}

TEST(PendioRicerca, SoloStaticaEInterruzione) {
    DatiPendio d = UnNodo(Fissa(), -100, 100);
    d.AmpiezzaStrisce = 20;
    d.KhSito = 0.1;
    d.KvSito = 0.05;
    // Without the seismic analysis only condition 0 runs; older seismic entries stay.
    RisultatiPendio r;
    r.Condizioni[1].Calcolata = true;
    r.Condizioni[1].FsMin = 7;
    Traccia t;
    ASSERT_EQ(VerificaPendio(d, r, t.Richiamo()).Esito, EsitoPendio::Stato::Completata);
    EXPECT_EQ(t.condizioni, (std::vector<int>{0}));
    EXPECT_TRUE(r.Condizioni[0].Calcolata);
    EXPECT_EQ(r.Condizioni[1].FsMin, 7);
    // A stop during condition 1 keeps condition 2, leaves 1 and 0 not computed and the run
    // not verified, even where older results stood.
    d.AnalisiSismica = true;
    RisultatiPendio s;
    s.Condizioni[0].Calcolata = true;
    Traccia u;
    u.ferma = 1;
    std::vector<std::pair<int, bool>> dopo;
    const EsitoPendio e = VerificaPendio(d, s, u.Richiamo(), [&](int k, bool ok) { dopo.push_back({k, ok}); });
    EXPECT_EQ(e.Esito, EsitoPendio::Stato::Interrotta);
    EXPECT_EQ(e.CondizioneInterrotta, 1);
    EXPECT_TRUE(s.Condizioni[2].Calcolata);
    EXPECT_FALSE(s.Condizioni[1].Calcolata);
    EXPECT_FALSE(s.Condizioni[0].Calcolata);
    EXPECT_FALSE(s.PendioVerificato);
    EXPECT_EQ(dopo, (std::vector<std::pair<int, bool>>{{2, true}, {1, false}}));
    // A grid without any valid circle: every centre below the valley ground.
    DatiPendio v = UnNodo(Fissa(), -150, -400);
    v.AmpiezzaStrisce = 20;
    RisultatiPendio w;
    const EsitoPendio ev = VerificaPendio(v, w);
    EXPECT_EQ(ev.Esito, EsitoPendio::Stato::Errore);
    EXPECT_EQ(ev.Messaggio, "Nessuna superficie di scorrimento valida: spostare la griglia dei centri.");
    EXPECT_FALSE(w.Condizioni[0].Calcolata);
}

TEST(PendioStrisce, PuntoQSulProfilo) {
    // Level, sloping and vertical sides: Q is the larger root on the first side whose end lies
    // outside the circle.
    DatiPendio d = Fissa();
    d.Profilo = {{100, 0, 0}, {200, 100, 0}, {0, 50, 0}, {300, 0, 0}};
    const GeometriaPendio g(d);
    ASSERT_EQ(g.AngoliLati().size(), 4u);
    EXPECT_DOUBLE_EQ(g.AngoliLati()[2], kPi / 2 - 0.001);
    EXPECT_DOUBLE_EQ(g.AngoliLati()[1], std::atan(0.5));
    struct Caso {
        double r;
        int lato;
        double xq, yq;
    };
    // Centre (0, 0): side 1 runs y = 0 from x 40 to 140, side 2 y = (x − 140)/2 to (340, 100).
    const double x2 = [] {  // (1 + m²)x² + Bx + C = 0, m = 1/2, through (140, 0), R 300
        const double m = 0.5, a = 1 + m * m, b = 2 * m * (-m * 140), c = m * m * 140 * 140 - 300.0 * 300;
        return (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
    }();
    const Caso casi[] = {{120, 1, 120, 0}, {300, 2, x2, (x2 - 140) / 2}};
    for (const Caso& k : casi) {
        const UscitaMonte q = PuntoQ(g, 0, 0, k.r);
        ASSERT_TRUE(q.Trovata);
        EXPECT_EQ(q.Lato, k.lato);
        EXPECT_NEAR(q.Xq, k.xq, 1e-9);
        EXPECT_NEAR(q.Yq, k.yq, 1e-9);
        EXPECT_NEAR(std::hypot(q.Xq, q.Yq), k.r, 1e-9);
    }
    // The top outline: valley ground, stem crown, profile.
    EXPECT_EQ(g.Sommita(-200), -360);
    EXPECT_EQ(g.Sommita(20), 0);
    EXPECT_EQ(g.Sommita(0), 0);
    EXPECT_EQ(g.Sommita(0, -1), -360);
    EXPECT_NEAR(g.Sommita(240), 50, 1e-12);
}

TEST(PendioStrisce, TagliAlFondoStratoEAllaFalda) {
    // One layer: the slices are cut 500 below its thickness, on the circle's hill-side half.
    DatiPendio d = Fissa();
    d.AmpiezzaStrisce = 40;
    auto haLato = [](const CerchioPendio& c, double y, double xc) {
        for (const auto& s : c.Strisce)
            if (s.XBase > xc && std::abs(s.YBase - y) < 1e-6) return true;
        return false;
    };
    const CerchioPendio c1 = Cerchio(d, -100, 100, 1300);
    ASSERT_EQ(c1.Stato, CerchioPendio::Esito::Valido);
    EXPECT_TRUE(haLato(c1, -1000, -100));
    // Two layers and the water: sides at both the layer bottom and the water level.
    d.Strati = {{600, 1900, 2100, 30, 0}, {500, 1800, 2000, 32, 0}};
    d.Falda = true;
    d.ProfonditaFalda = 300;
    const CerchioPendio c2 = Cerchio(d, -100, 100, 1000);
    ASSERT_EQ(c2.Stato, CerchioPendio::Esito::Valido);
    EXPECT_TRUE(haLato(c2, -600, -100));
    EXPECT_TRUE(haLato(c2, -300, -100));
    EXPECT_FALSE(haLato(c2, -1000, -100));
    // No pore force in front of the wall; behind it, below the water, U = γw·hw·l.
    d.ProfonditaFalda = 380;
    d.Strati = {{500, 1900, 2100, 30, 0}};
    const CerchioPendio c3 = Cerchio(d, -100, 100, 800);
    int davanti = 0, dietro = 0;
    for (std::size_t i = 1; i < c3.Strisce.size(); ++i) {
        const auto& s = c3.Strisce[i];
        if (s.XBase <= 0) {
            if (s.YBase < -380) ++davanti;
            EXPECT_EQ(s.SpintaNeutra, 0) << i;
        } else if (s.YBase < -381) {
            ++dietro;
            const double hw = -(s.YBase + c3.Strisce[i - 1].YBase) / 2 - 380;
            EXPECT_NEAR(s.SpintaNeutra, 1000 * hw / 100 * s.LunghezzaBase / 100, 1e-6 * s.SpintaNeutra + 1e-9);
        }
    }
    EXPECT_GT(davanti, 0);
    EXPECT_GT(dietro, 0);
}

TEST(PendioStrisce, AreeDelMuroNelleStrisce) {
    // With weightless soil the slices weigh the wall's area inside them; a circle passing under
    // the whole wall counts the full stem H·(Sp + St)/2 and the foundation, whatever the width.
    struct Caso {
        double sp, b;
    };
    for (const Caso k : {Caso{40, 1}, Caso{40, 37}, Caso{80, 13}, Caso{80, 100}}) {
        SCOPED_TRACE(testing::Message() << "Sp " << k.sp << " b " << k.b);
        DatiPendio d = Fissa();
        d.SpessorePiede = k.sp;
        d.PendenzaEsterna = (k.sp - 40) / 400;
        d.Strati[0].PesoSpecifico = 0;
        d.AmpiezzaStrisce = k.b;
        const CerchioPendio c = Cerchio(d, -100, 100, 760);
        ASSERT_EQ(c.Stato, CerchioPendio::Esito::Valido);
        const double area = 400 * (k.sp + 40) / 2 + 300 * 60;
        EXPECT_NEAR(PesoTotale(c), area * 2500 / 10000, 1e-6);
    }
}

// The wall's record feeds the check with the static A2+M2 factors and the global-stability γR.
TEST(PendioDati, DalRecordDelMuro) {
    DatiMuro m = DatiMuroIniziali("Muro a mensola");
    m.AltezzaMuro = 400;
    m.NumStrati = 1;
    m.Strati.resize(2);
    m.Strati[1].AngoloAttrito = 30;
    m.Strati[1].Coesione = 0.1;
    m.NumLatiProfilo = 1;
    m.LatoLx = {0, 500, 0};
    m.LatoDh = {0, 50, 0};
    m.LatoQ = {0, 1000, 0};
    m.CoeffStatici.GammaTanPhi[kSetA2M2] = 1.25;
    m.CoeffStatici.GammaCoesione[kSetA2M2] = 1.4;
    m.CoeffStatici.GammaR[kVerStabilitaGlobale] = 1.1;
    m.AnalisiSismica = 1;
    const DatiPendio d = DatiPendioDa(m);
    ASSERT_EQ(d.Strati.size(), 1u);
    EXPECT_EQ(d.Strati[0].Coesione, 0.1);
    ASSERT_EQ(d.Profilo.size(), 1u);
    EXPECT_EQ(d.Profilo[0].Q, 1000);
    EXPECT_EQ(d.GammaCoesione, 1.4);
    EXPECT_EQ(d.GammaTanPhi, 1.25);
    EXPECT_EQ(d.GammaR, 1.1);
    EXPECT_TRUE(d.AnalisiSismica);
}

TEST(PendioRicerca, ContaDelleSalite) {
    // Two rises in a row end a centre; an equal factor resets the count.
    struct Caso {
        std::vector<double> fs;
        int fine;  // index of the factor that ends the centre, −1 none
    };
    const Caso casi[] = {
        {{3.0, 2.9, 3.1, 3.2}, 3},
        {{3.0, 3.1, 3.1, 3.2, 3.1}, -1},
        {{3.0, 3.1, 3.0, 3.1, 3.0}, -1},
        {{3.0, 3.1, 3.2}, 2},
    };
    for (const Caso& k : casi) {
        SalitePendio s;
        int fine = -1;
        for (std::size_t i = 0; i < k.fs.size() && fine < 0; ++i)
            if (s.Aggiungi(k.fs[i])) fine = static_cast<int>(i);
        EXPECT_EQ(fine, k.fine) << k.fs.size();
    }
}

}  // namespace
}  // namespace dunor
