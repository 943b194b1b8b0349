// The first part of the wall's run: the working copy, the geometry, the heel surcharge, the
// passive calls of every combination, the bend points of the stem bars.
#include "modules/retaining_wall/analysis/muro_analisi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/retaining_wall/analysis/spinta_passiva.h"
#include "muro_prova_support.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;

RisultatiMuro Esegui(const DatiMuro& d) { return AnalizzaMuro(d, prova::MaterialiMuro(d), OpzioniMuro{}); }

DatiMuro Mensola() {
    DatiMuro d = prova::MuroSemplice();
    d.LarghezzaFondazione = 400;
    d.LarghezzaSbalzoMonte = 300;  // toe 70
    d.KhMuro = 0.1;
    d.KvMuro = 0.05;
    d.SpintaPassiva = 1;
    d.QuotaSpintaPassiva = 0.25;
    return d;
}

TEST(AnalisiMuro, CantinaConDueTerziESenzaPassiveSismiche) {
    DatiMuro d = Mensola();
    d.TipoMuro = "Muro di cantina";
    d.Strati[1].Coesione = 0.03;
    d.Strati[1].AttritoTerraMuro = 21;
    const DatiMuro prima = d;
    const RisultatiMuro r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_EQ(d, prima);  // the window's record is never written by the run
    const StratoTerreno& s = r.Calcolo.Muro.Strati[1];
    EXPECT_NEAR(s.AngoloAttrito, 20, 1e-12);
    EXPECT_NEAR(s.Coesione, 0.02, 1e-12);
    EXPECT_NEAR(s.AttritoTerraMuro, 14, 1e-12);
    EXPECT_TRUE(r.PendioVerificato);
    for (int i = 4; i <= 7; ++i) EXPECT_EQ(r.SpintaPassivaIdeale[i], 0) << i;
    for (int i = 3; i <= 6; ++i) EXPECT_EQ(r.SpintaPassivaTot[i], 0) << i;
    EXPECT_GT(r.SpintaPassivaIdeale[8], 0);
    // The last call left the design angle of "par" index 2 (set 1 of the static table).
    EXPECT_NEAR(s.AngoloAttritoCalcolo, 20 * kPi / 180, 1e-12);

    d.TipoMuro = "Muro a mensola";
    const RisultatiMuro m = Esegui(d);
    EXPECT_FALSE(m.PendioVerificato);
    EXPECT_GT(m.SpintaPassivaIdeale[5], 0);
    EXPECT_NEAR(m.Calcolo.Muro.Strati[1].AngoloAttrito, 30, 1e-12);
}

TEST(AnalisiMuro, GeometriaEPianoDiScorrimento) {
    DatiMuro d = Mensola();
    RisultatiMuro r = Esegui(d);
    EXPECT_EQ(r.NumSezioniValle, 1);  // Int(10·70/370)
    EXPECT_EQ(r.NumSezioniMonte, 9);
    EXPECT_EQ(r.MomentiValle.size(), 2u);
    EXPECT_EQ(r.QuotaBaseInclinata, 1);
    EXPECT_EQ(r.InclinazioneBase, 0);
    EXPECT_EQ(r.ProfonditaPassivaFondazione, 100);
    EXPECT_NEAR(r.QuotaSpintaPassiva, 0.25, 1e-12);
    // No toe: every overhang section goes to the heel.
    d.LarghezzaSbalzoMonte = 370;
    r = Esegui(d);
    EXPECT_EQ(r.NumSezioniValle, 0);
    EXPECT_EQ(r.NumSezioniMonte, 10);
    // A sloping base without spur.
    d = Mensola();
    d.AltezzaFondMonte = 90;
    EXPECT_NEAR(Esegui(d).InclinazioneBase, std::atan(40.0 / 400), 1e-12);
    // Spur at the toe: a horizontal plane and the spur lengthens the embedment.
    d = Mensola();
    d.Sperone = 1;
    d.LunghezzaSperone = 60;
    d.SpessoreSperoneIncastro = 40;
    d.AltezzaFondMonte = 90;
    r = Esegui(d);
    EXPECT_EQ(r.InclinazioneBase, 0);
    EXPECT_EQ(r.QuotaBaseInclinata, 0);
    EXPECT_EQ(r.ProfonditaPassivaFondazione, 160);
    EXPECT_EQ(r.Calcolo.Muro.AltezzaFondMonte, 50);  // flat base with a spur
    EXPECT_FALSE(r.SperoneIntermedio);
    // Near the toe (position < Ls / tan(45° − φ/2)): the plane at 45° − φ/2.
    d.PosizioneSperone = 50;
    r = Esegui(d);
    EXPECT_NEAR(r.InclinazioneBase, kPi / 4 - kPi / 12, 1e-12);
    EXPECT_EQ(r.ProfonditaPassivaFondazione, 160);
    EXPECT_TRUE(r.SperoneIntermedio);
    // Far from the toe: atan(Ls / position), and the embedment alone.
    d.PosizioneSperone = 200;
    r = Esegui(d);
    EXPECT_NEAR(r.InclinazioneBase, std::atan(60.0 / 200), 1e-12);
    EXPECT_NEAR(r.QuotaBaseInclinata, 0.5, 1e-12);
    EXPECT_EQ(r.ProfonditaPassivaFondazione, 100);
    // No passive resistance in sliding, though the thrusts are still there.
    d.SpintaPassiva = 0;
    r = Esegui(d);
    EXPECT_EQ(r.QuotaSpintaPassiva, 0);
    EXPECT_GT(r.SpintaPassivaIdeale[3], 0);
}

TEST(AnalisiMuro, SovraccaricoSulloSbalzoDiMonte) {
    struct Caso {
        double pendenza;
        std::vector<std::pair<double, double>> lati;  // (Lx, q)
        double atteso;                               // kg/m
    };
    const Caso casi[] = {
        {0, {{1000, 2000}}, 2000 * 3.0},                     // exactly Lh 300
        {0.1, {{1000, 2000}}, 2000 * 3.3},                   // Lh + H·batter
        {0, {{300, 1000}, {200, 5000}}, 1000 * 3.0},         // a side ending at the reach: whole
        {0, {{100, 0}, {100, 1000}, {400, 500}}, 1000 + 500}, // partly loaded
    };
    for (const Caso& k : casi) {
        DatiMuro d = Mensola();
        d.PendenzaInterna = k.pendenza;
        d.SpessorePiede = 30 + 300 * k.pendenza;
        prova::Lati(d, static_cast<int>(k.lati.size()));
        for (size_t i = 0; i < k.lati.size(); ++i) {
            d.LatoLx[i + 1] = k.lati[i].first;
            d.LatoQ[i + 1] = k.lati[i].second;
        }
        EXPECT_NEAR(Esegui(d).Pesi.PesiTerreno[0], k.atteso, 1e-9) << k.lati.size();
    }
}

// The passive calls: each slot its own group, set and seismic terms.
TEST(AnalisiMuro, SpintePassiveDiOgniCombinazione) {
    DatiMuro d = Mensola();
    d.CoeffStatici.GammaTanPhi = {1, 1, 1.25, 1.25, 1, 1};
    d.CoeffSismici.GammaTanPhi = {1, 1, 1.25, 1.25, 1, 1};
    d.CoeffStatici.GammaG1Fav = {1, 1, 0.9, 1, 1, 1};
    const RisultatiMuro r = Esegui(d);
    ASSERT_TRUE(r.Riuscito);
    const CalcoloMuro c = CopiaCalcoloMuro(d);
    auto fon = [&](int set, int i) { return CalcolaSpintaPassiva(c, 100, set, GruppoPassiva::Fondazione, i).Spinta; };
    auto par = [&](int set, int i) { return CalcolaSpintaPassiva(c, 50, set, GruppoPassiva::Paramento, i).Spinta; };
    EXPECT_NEAR(r.SpintaPassivaIdeale[8], 0.5 * 1800 * 3, 1e-9);
    EXPECT_EQ(r.SpintaPassivaIdeale[1], fon(2, 1));
    EXPECT_EQ(r.SpintaPassivaIdeale[2], fon(3, 2));
    EXPECT_EQ(r.SpintaPassivaIdeale[3], fon(1, 3));
    EXPECT_EQ(r.SpintaPassivaIdeale[6], fon(3, 6));
    EXPECT_EQ(r.SpintaPassivaTot[0], par(0, 0));
    EXPECT_EQ(r.SpintaPassivaTot[5], par(3, 5));
    EXPECT_LT(r.SpintaPassivaIdeale[6], r.SpintaPassivaIdeale[4]);  // Kv(−) under Kv(+)
    EXPECT_NEAR(r.SpintaPassivaIdeale[1] / r.SpintaPassivaIdeale[2], 0.9, 1e-12);
    // Static combinations have no seismic shares.
    EXPECT_FALSE(r.SpintaIdrodinamica[2].has_value());
    EXPECT_TRUE(r.SpintaIdrodinamica[4].has_value());
    EXPECT_FALSE(r.InerziaIdeale[3].has_value());
    EXPECT_TRUE(r.InerziaIdeale[5].has_value());
}

TEST(AnalisiMuro, DatiCheFermanoIlCalcolo) {
    DatiMuro d = Mensola();
    d.KhMuro = 0.7;
    RisultatiMuro r = Esegui(d);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "Verificare i dati sui coefficienti sismici.");
    d = Mensola();
    d.LarghezzaFondazione = d.SpessorePiede;
    r = Esegui(d);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_FALSE(r.Messaggio.empty());
    // A partial factor of 0 (the empty record's sets) would divide by zero.
    d = Mensola();
    d.CoeffSismici.GammaPeso[3] = 0;
    r = Esegui(d);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "I coefficienti parziali devono essere maggiori di zero.");
}

// The bend points lie at the cover's distance from the face line and from the base line.
TEST(AnalisiMuro, PuntiDiPiegaAlCopriferro) {
    for (const auto& [batter, monte] : {std::pair{0.0, 50.0}, {0.1, 90.0}, {-0.05, 20.0}, {0.2, 50.0}}) {
        DatiMuro d = Mensola();
        d.PendenzaInterna = batter;
        d.SpessorePiede = 60;
        d.PendenzaEsterna = (60 - 30 - 300 * batter) / 300;
        d.AltezzaFondMonte = monte;
        d.Copriferro = 4;
        const RisultatiMuro r = Esegui(d);
        ASSERT_TRUE(r.Riuscito);
        const double i = r.InclinazioneBase, c = std::atan(batter), e = std::atan(d.PendenzaEsterna);
        const double X0 = 100 + 50 * std::tan(c), X1 = 40 - 50 * std::tan(e);
        // Base line y = x·tan i (y downward); inner face x = X0 + y·tan c; outer face x = X1 − y·tan e.
        auto base = [&](double x, double y) { return (x * std::tan(i) - y) * std::cos(i); };
        EXPECT_NEAR(base(r.XPiegaInterna, r.YPiegaInterna), 4, 1e-9);
        EXPECT_NEAR((X0 + r.YPiegaInterna * std::tan(c) - r.XPiegaInterna) * std::cos(c), 4, 1e-9);
        EXPECT_NEAR(base(r.XPiegaEsterna, r.YPiegaEsterna), 4, 1e-9);
        EXPECT_NEAR((r.XPiegaEsterna - X1 + r.YPiegaEsterna * std::tan(e)) * std::cos(e), 4, 1e-9);
        EXPECT_EQ(r.XPiedeFerriDes(), r.XPiegaInterna);
    }
}

}  // namespace
}  // namespace dunor

#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/spinta_cuneo.h"

namespace dunor {
namespace {

// The example walls of the three kinds, by both methods: the first part of the run and every
// thrust call the combinations and the allowable-stress checks make.
TEST(AnalisiMuro, MuriDiEsempio) {
    for (const char* tipo : {"Muro a gravità", "Muro a mensola", "Muro di cantina"}) {
        for (int metodo : {0, 1}) {
            DatiMuro d = DatiDemo(tipo);
            d.MetodoCalcolo = metodo;
            d.Normativa = metodo;
            d.Falda = 1;
            const DatiMuro prima = d;
            const RisultatiMuro r = Esegui(d);
            ASSERT_TRUE(r.Riuscito) << tipo << " " << r.Messaggio;
            EXPECT_EQ(d, prima);
            if (std::string(tipo) == "Muro a mensola") {
                EXPECT_EQ(r.NumSezioniValle, 1);  // Int(10·70/370)
            }
            CalcoloMuro c = r.Calcolo;
            c.KhCorrente = d.KhMuro;
            c.KvCorrente = d.KvMuro;
            const double H = d.AltezzaMuro, X = d.PendenzaInterna * H + d.LarghezzaSbalzoMonte;
            for (const auto& [x0, riga, segno] : {std::tuple{0.0, 3, 1}, {0.0, 3, -1}, {0.0, 1, 1}, {0.0, 1, -1},
                                                  {0.0, 0, 1}, {X, 2, 1}, {X, 2, -1}, {X, 3, 1}, {X, 1, 1},
                                                  {X, 1, -1}, {X, 0, 1}}) {
                const RisultatoSpinta s = SpintaCuneo(c, x0, riga, segno, H);
                ASSERT_TRUE(s.Riuscito) << tipo << " " << s.Messaggio;
                EXPECT_GT(s.SpintaStaticaTot, 0);
                EXPECT_GT(s.SpintaIdrostaticaCalc, 0);
                EXPECT_GT(s.Pesi.PesoMuro, 0);
            }
            for (int i = 1; i <= 9; ++i) {
                const RisultatoSpinta s = SpintaCuneoTA(c, 0, i * H / 9);
                ASSERT_TRUE(s.Riuscito) << tipo << " " << s.Messaggio;
            }
            EXPECT_TRUE(SpintaCuneoTA(c, X, H).Riuscito);
        }
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The search samples every 0.25° and refines around each local maximum: on every call of the
// example walls (two layers, water, a loaded side), with cohesion, with a narrow loaded band far
// out and on a battered face, it gives the thrusts and angles of the full scan of every 0.01°.
TEST(AnalisiMuro, RicercaCampionataComeScansioneCompleta) {
    std::vector<DatiMuro> muri;
    for (const char* tipo : {"Muro a gravità", "Muro a mensola", "Muro di cantina"}) {
        DatiMuro d = DatiDemo(tipo);
        d.Falda = 1;
        muri.push_back(d);
        d.Strati[1].Coesione = 0.05;
        d.Strati[2].Adesione = 0.02;
        muri.push_back(d);
        d = DatiDemo(tipo);
        d.LatoLx = {0, 350, 40, 0};
        d.LatoQ = {0, 0, 20000, 0};
        muri.push_back(d);
        d.PendenzaParamento = 20;
        d.PendenzaInterna = 0.2;
        d.SpessorePiede += 0.2 * d.AltezzaMuro;
        muri.push_back(d);
    }
    for (const DatiMuro& d : muri) {
        CalcoloMuro c = CopiaCalcoloMuro(d);
        c.KhCorrente = d.KhMuro;
        c.KvCorrente = d.KvMuro;
        const double H = d.AltezzaMuro, X = d.PendenzaInterna * H + d.LarghezzaSbalzoMonte;
        for (double x0 : {0.0, X})
            for (int riga : {0, 1, 2, 3})
                for (int segno : {1, -1}) {
                    const RisultatoSpinta a = SpintaCuneo(c, x0, riga, segno, H);
                    const RisultatoSpinta b = SpintaCuneo(c, x0, riga, segno, H, 9, 1);
                    ASSERT_TRUE(a.Riuscito && b.Riuscito);
                    EXPECT_EQ(a.SpintaStaticaTot, b.SpintaStaticaTot) << d.TipoMuro << " " << x0 << " " << riga;
                    EXPECT_EQ(a.IncrementoSismico, b.IncrementoSismico) << d.TipoMuro << " " << x0 << " " << riga;
                    EXPECT_EQ(a.AngoloCuneo, b.AngoloCuneo);
                    EXPECT_EQ(a.AngoloCuneoSismico, b.AngoloCuneoSismico);
                }
        for (double x0 : {0.0, X}) {
            const RisultatoSpinta a = SpintaCuneoTA(c, x0, H), b = SpintaCuneoTA(c, x0, H, 1);
            EXPECT_EQ(a.SpintaStaticaTot, b.SpintaStaticaTot);
            EXPECT_EQ(a.IncrementoSismico, b.IncrementoSismico);
        }
    }
}

}  // namespace
}  // namespace dunor
