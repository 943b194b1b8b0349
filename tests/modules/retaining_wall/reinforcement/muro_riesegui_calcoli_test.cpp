// The re-check's reading of the edited bars and the crack table of the indirect method.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/analysis/verifiche_sezioni.h"
#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string fi(rt::kDiameterSign);

// Table points: the break points of the indirect method's table and one point inside a
// segment, interpolated here by hand (σ 220 lies halfway from 200 to 240).
TEST(MuroFessure, DiametroEPassoDellaTabella) {
    struct Caso { double sigma, limite, diametro, passo; };
    const Caso casi[] = {
        {160, 0.3, 32, 300}, {160, 0.2, 25, 200},
        {280, 0.3, 12, 150}, {280, 0.2, 8, 50},
        {220, 0.3, (25 + 16) / 2.0, 225}, {220, 0.2, (16 + 12) / 2.0, 125},
        {240, 0.3, 16, 200},
        {100, 0.3, 32, 300},  // below the table: held to the largest
        // Regression: beyond the last stress the table admits for a width the limits were held to
        // its last values (6 mm and 50 mm under 0.2), passing bars the code admits nowhere; no bar
        // is admissible there (0), inside the table the interpolation stays.
        {320, 0.2, 6, 0}, {320.5, 0.2, 0, 0},     // 0.2: diameters up to 320, spacings up to 280
        {280.5, 0.2, 8 - 0.5 / 20, 0},
        {360, 0.3, 8, 50}, {360.5, 0.3, 0, 0},    // 0.3: both up to the last row, 360
        {400, 0.3, 0, 0}, {400, 0.2, 0, 0},       // above the last row for every width
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "sigma " << c.sigma << " limite " << c.limite);
        EXPECT_NEAR(DiametroMaxFessure(c.sigma, c.limite), c.diametro, 1e-9);
        EXPECT_NEAR(PassoMaxFessure(c.sigma, c.limite), c.passo, 1e-9);
    }
}

TEST(MuroFessure, LimiteDelleCondizioniAmbientali) {
    EXPECT_EQ(LimiteAperturaFessure("Ordinarie", 0.1), 0.3);
    EXPECT_EQ(LimiteAperturaFessure("Aggressive", 0.1), 0.2);
    EXPECT_EQ(LimiteAperturaFessure("Molto Aggressive", 0.1), 0.2);
    EXPECT_EQ(LimiteAperturaFessure("Sconosciute", 0.25), 0.25);  // keeps the previous
}

// Regression: reading only the first group of a text took 5 bars of 12 mm out of
// "5ø12/m+3ø20/m", so the 20 mm bars standing in the section passed a limit of 16 mm.
TEST(MuroFessure, TestoConDueDiametriContaTuttiIGruppiEPrendeIlMaggiore) {
    const auto f = FerriSezioneFessure("5" + fi + "12/m+3" + fi + "20/m");
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->Diametro, 20);
    EXPECT_DOUBLE_EQ(f->Passo, 12.5);
    // σs 2400 kg/cm² under 0.3 admits 16 mm: the section fails.
    EXPECT_GT(f->Diametro, DiametroMaxFessure(240, 0.3));
    EXPECT_FALSE(FerriSezioneFessure("").has_value());
}

TEST(MuroRipartitori, TestiValidiVuotiEMalformati) {
    Ripartitori r;
    ASSERT_FALSE(LeggiRipartitori("1+1" + fi + "10/20 cm", "paramento", r).has_value());
    EXPECT_EQ(r.Numero, 2);
    EXPECT_EQ(r.Diametro, "10");
    EXPECT_DOUBLE_EQ(r.Area, 2 * AreaFerro(10));
    EXPECT_DOUBLE_EQ(r.Passo, 20);
    // 0.9 (h − c) σs A / s, h 50, c 4, σs 2600: 0.9 × 46 × 2600 × 1.5708 / 20 = 8454 kg.
    EXPECT_NEAR(ResistenzaRipartitori(50, 4, 2600, r.Area, r.Passo), 8454, 0.5);

    // An empty zone is no bars, not an error.
    r.Numero = 9;
    ASSERT_FALSE(LeggiRipartitori("  ", "fondazione", r).has_value());
    EXPECT_EQ(r.Numero, 0);
    EXPECT_EQ(r.Area, 0);
    EXPECT_EQ(ResistenzaRipartitori(50, 4, 2600, r.Area, r.Passo), 0);

    // Regression: a text without "+", the sign or "/" stopped the re-check half-way; now it is
    // a message naming the zone and the record is left as it was.
    for (const std::string& bad : {"1" + fi + "10/20 cm", "1+1" + fi + "10 cm", "a+1" + fi + "10/20", std::string("1+1x10/20")}) {
        SCOPED_TRACE(bad);
        Ripartitori prima;
        prima.Numero = 4;
        const auto msg = LeggiRipartitori(bad, "dente", prima);
        ASSERT_TRUE(msg.has_value());
        EXPECT_EQ(*msg, "Ripartitori dente: testo non valido");
        EXPECT_EQ(prima.Numero, 4);
    }
}

// Two "dir_des" rows merge into one text whose area is the rows' bars; "dir_sup" also counts for
// a spur at an edge, "fer_den" only for the spur; an unknown kind is skipped.
TEST(MuroRiesegui, FerriDallaTabella) {
    StatoArmature a;
    a.Ferri.Dimensiona(8, 4);
    auto riga = [&](const char* tipo, int n, int d) {
        ++a.NumFerri;
        a.Ferri.TipoFerro(a.NumFerri) = tipo;
        a.Ferri.NumFerriGruppo(a.NumFerri) = n;
        a.Ferri.Diametro(a.NumFerri) = d;
    };
    riga("dir_des", 5, 12);
    riga("dir_des", 3, 12);
    riga("dir_sup", 4, 14);
    riga("fer_den", 2, 16);
    riga("staffa", 9, 8);
    riga("dir_sin", 5, 10);
    for (bool alBordo : {false, true}) {
        SCOPED_TRACE(alBordo);
        RisultatiMuro r;
        r.TestoFerriDes = "vecchio";
        r.AreaFerriDes = 99;
        r.DiametroParamento = 12;
        FerriDaTabella(a, alBordo, r);
        EXPECT_EQ(r.TestoFerriDes, "8" + fi + "12/m");
        EXPECT_NEAR(r.AreaFerriDes, 8 * AreaFerro(12), 1e-5);
        EXPECT_NEAR(r.AreaFerriFondSup, 4 * AreaFerro(14), 1e-5);
        EXPECT_EQ(r.NumFerriDente, alBordo ? 6 : 2);
        EXPECT_NEAR(r.AreaFerriDente, (alBordo ? 4 * AreaFerro(14) : 0) + 2 * AreaFerro(16), 1e-5);
        EXPECT_EQ(r.TestoFerriDente, alBordo ? "4" + fi + "14/m+2" + fi + "16/m" : "2" + fi + "16/m");
        EXPECT_EQ(r.DiametroParamento, 10);  // lowered by the 10 mm bar, not by the skipped 8 mm
        EXPECT_EQ(r.TestoFerriFondInf, "");
        // Running twice gives the same.
        RisultatiMuro r2 = r;
        FerriDaTabella(a, alBordo, r2);
        EXPECT_EQ(r2.TestoFerriDes, r.TestoFerriDes);
        EXPECT_EQ(r2.AreaFerriDente, r.AreaFerriDente);
    }
}

MaterialiCalcolo Materiali(const DatiMuro& d) {
    const auto o = [](double v, double altrimenti) { return v > 0 ? v : altrimenti; };
    DatiMateriali m;
    m.Rck = o(d.Rck, 300);
    m.Fyk = o(d.Fyk, 4500);
    m.Copriferro = o(d.Copriferro, 5);
    m.CoeffOmog = o(d.CoeffOmog, 15);
    m.SigmaCAmm = o(d.SigmaCAmm, 97.5);
    m.SigmaFeAmm = o(d.SigmaFeAmm, 2600);
    m.TauC0 = o(d.TauC0, 6);
    m.TauC1 = o(d.TauC1, 18);
    return CalcolaMateriali(m);
}

// One bar row per group of a designed text ("5ø12+3ø20" two rows), as the layout lays them.
void Righe(StatoArmature& a, const char* tipo, const std::string& testo) {
    std::string_view s = testo;
    while (!s.empty()) {
        const auto piu = s.find('+');
        const std::string g(s.substr(0, piu));
        const auto seg = g.find(fi);
        if (seg != std::string::npos) {
            ++a.NumFerri;
            a.Ferri.TipoFerro(a.NumFerri) = tipo;
            a.Ferri.NumFerriGruppo(a.NumFerri) = std::stoi(g.substr(0, seg));
            a.Ferri.Diametro(a.NumFerri) = std::stoi(g.substr(seg + fi.size()));
        }
        if (piu == std::string_view::npos) break;
        s.remove_prefix(piu + 1);
    }
}

// The designed bars of a wall, one table row per group, as the layout lays them.
StatoArmature FerriProgettati(const RisultatiMuro& r) {
    StatoArmature a;
    a.Ferri.Dimensiona(40, 4);
    Righe(a, "dir_des", r.TestoFerriDes);
    Righe(a, "pie_des", r.TestoFerriPiedeDes);
    Righe(a, "dir_sin", r.TestoFerriSin);
    Righe(a, "dir_sup", r.TestoFerriFondSup);
    Righe(a, "dir_inf", r.TestoFerriFondInf);
    if (r.Calcolo.Muro.Sperone == 1) Righe(a, "fer_den", r.TestoFerriDente);
    return a;
}

// The example cantilever wall by limit states: the re-check on the designed bars gives back the
// design's areas, resisting moments and stresses; a back-face bar raised by hand moves the foot's
// area and resisting moment to the section check of the new area.
TEST(MuroRiesegui, SulProgettoESuUnFerroModificato) {
    const DatiMuro d = DatiDemo("Muro a mensola");
    const MaterialiCalcolo m = Materiali(d);
    const RisultatiMuro progetto = AnalizzaMuro(d, m, OpzioniMuro{});
    ASSERT_TRUE(progetto.Riuscito) << progetto.Messaggio;
    ASSERT_EQ(progetto.Calcolo.Muro.MetodoCalcolo, 1);
    ASSERT_FALSE(progetto.TestoFerriDes.empty());

    const StatoArmature a = FerriProgettati(progetto);

    RisultatiMuro r = progetto;
    const EsitoRiverificaMuro e = RiEseguiCalcoliMuro(r, a, m, FessureMuro{});
    ASSERT_EQ(e.Messaggio, "");
    const auto vicino = [](double a, double b) { return std::abs(a - b) <= 1e-3 * std::max(1.0, std::abs(b)); };
    struct Campo { const char* nome; double RisultatiMuro::*p; };
    const Campo campi[] = {
        {"AreaFerriDes", &RisultatiMuro::AreaFerriDes}, {"AreaFerriSin", &RisultatiMuro::AreaFerriSin},
        {"AreaFerriFondSup", &RisultatiMuro::AreaFerriFondSup}, {"AreaFerriFondInf", &RisultatiMuro::AreaFerriFondInf},
        {"MomentoUltimoPiede", &RisultatiMuro::MomentoUltimoPiede}, {"MomentoUltimo23H", &RisultatiMuro::MomentoUltimo23H},
        {"MomentoUltimo13H", &RisultatiMuro::MomentoUltimo13H}, {"MomentoUltimoMonte", &RisultatiMuro::MomentoUltimoMonte},
        {"MomentoUltimoValle", &RisultatiMuro::MomentoUltimoValle}, {"TaglioResistentePiede", &RisultatiMuro::TaglioResistentePiede},
        {"TensioneFerroPiedeSLE", &RisultatiMuro::TensioneFerroPiedeSLE}, {"TensioneClsPiedeSLE", &RisultatiMuro::TensioneClsPiedeSLE},
    };
    for (const Campo& c : campi) EXPECT_PRED2(vicino, r.*c.p, progetto.*c.p) << c.nome;
    // The crack table reads the steel stresses of the sections and their own bars.
    EXPECT_DOUBLE_EQ(e.Fessure.TensioneFerro[3], r.TensioneFerroPiedeSLE);
    EXPECT_DOUBLE_EQ(e.Fessure.DiametroMax[3], DiametroMaxFessure(r.TensioneFerroPiedeSLE / 10, e.Fessure.Limite));
    EXPECT_GT(e.Fessure.Diametro[1], 0);

    // Twice in a row: the same.
    RisultatiMuro r2 = r;
    RiEseguiCalcoliMuro(r2, a, m, e.Fessure);
    EXPECT_DOUBLE_EQ(r2.MomentoUltimoPiede, r.MomentoUltimoPiede);

    // The first back-face row raised to 26 mm.
    StatoArmature b = a;
    const int n = b.Ferri.NumFerriGruppo(1), d0 = b.Ferri.Diametro(1);
    b.Ferri.Diametro(1) = 26;
    RisultatiMuro q = progetto;
    ASSERT_EQ(RiEseguiCalcoliMuro(q, b, m, FessureMuro{}).Messaggio, "");
    const double attesa = progetto.AreaFerriDes + n * (AreaFerro(26) - AreaFerro(d0));
    EXPECT_NEAR(q.AreaFerriDes, attesa, 1e-4);
    const EsitoSezioneMuro s = VerificaSLUSezioneMuro(m, d.SpessorePiede, attesa + q.AreaFerriPiedeDes, q.AreaFerriSin,
                                                      q.NormalePiede, q.MomentoPiede);
    EXPECT_NEAR(q.MomentoUltimoPiede, s.MomentoUltimo, 1e-6 * std::abs(s.MomentoUltimo));
    EXPECT_GT(q.MomentoUltimoPiede, progetto.MomentoUltimoPiede);
    EXPECT_NE(q.TestoFerriDes.find("26"), std::string::npos);
}

// A bad distribution text stops the re-check with nothing in the record changed.
TEST(MuroRiesegui, RipartitoreMalformatoNonTocca) {
    const DatiMuro d = DatiDemo("Muro a mensola");
    const MaterialiCalcolo m = Materiali(d);
    RisultatiMuro r = AnalizzaMuro(d, m, OpzioniMuro{});
    ASSERT_TRUE(r.Riuscito);
    r.TestoRipartitoriFond = "1+1" + fi + "12";
    const double prima = r.AreaFerriDes;
    StatoArmature a;
    a.Ferri.Dimensiona(4, 4);
    const EsitoRiverificaMuro e = RiEseguiCalcoliMuro(r, a, m, FessureMuro{});
    EXPECT_EQ(e.Messaggio, "Ripartitori fondazione: testo non valido");
    EXPECT_EQ(r.AreaFerriDes, prima);  // an empty bar table would have cleared it
}

// Distribution bars as shear reinforcement, by the truss of NTC 2018 §4.1.2.3.5.2 (eq. 4.1.27)
// with bars at α = 90° and struts at cot θ = 1: V_Rsd = 0.9 d (A_sw / s) f_yd, so a metre of wall
// needs A_sw = V / (0.9 d f_yd) [cm²/m], with d = h − c and f_yd = f_yk / γs, γs = 1.15.
double AreaNecessariaTraliccio(double V, double h, double c, double fyk) {
    return std::abs(V) * 100 / (0.9 * (h - c) * (fyk / 1.15));
}

// Regression: the walls' own layout failed its own check, so the shipped cantilever wall's report
// came out red with nothing to change: the re-check took the distribution bars' stress as the
// allowable one (2600) where the design had sized them with f_yd (3913); the upper stem's bars,
// at twice the foot's spacing, were never sized for the upper stem's shear (a force at the top
// leaves them short); the spur's were checked against a force nothing set (0). Every zone's
// designed bars now carry its shear, and the area each needs is the truss's.
TEST(MuroRipartitori, IlProgettoReggeIlTaglioCheIlTraliccioChiede) {
    struct Caso {
        const char* nome;
        const char* tipo;
        std::function<void(DatiMuro&)> modifica;
        const char* ripartitori2;  // the upper stem's designed text; null: not pinned
    };
    const Caso casi[] = {
        {"shipped cantilever wall", "Muro a mensola", [](DatiMuro&) {}, "1+1\xC3\xB8" "8/30 cm"},
        {"shipped basement wall", "Muro di cantina", [](DatiMuro&) {}, nullptr},
        // Twice the foot's 12 cm (24 cm) carries 3.43 of the 5.82 cm²/m the upper stem needs.
        {"a force of 5000 kg at the top", "Muro a mensola", [](DatiMuro& d) { d.ForzaOrizzontaleTesta = 5000; },
         "1+1\xC3\xB8" "8/17 cm"},
        {"a spur under the heel", "Muro a mensola",
         [](DatiMuro& d) {
             d.Sperone = 1, d.LunghezzaSperone = 60, d.SpessoreSperoneIncastro = 40, d.SpessoreSperoneEstremita = 40;
             d.PosizioneSperone = d.LarghezzaFondazione - 40;
         },
         nullptr},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        DatiMuro d = DatiDemo(k.tipo);
        k.modifica(d);
        AggiornaDerivatiMuro(d);
        const MaterialiCalcolo m = Materiali(d);
        const RisultatiMuro progetto = AnalizzaMuro(d, m, OpzioniMuro{});
        ASSERT_TRUE(progetto.Riuscito) << progetto.Messaggio;
        RisultatiMuro r = progetto;
        const EsitoRiverificaMuro e = RiEseguiCalcoliMuro(r, FerriProgettati(progetto), m, FessureMuro{});
        ASSERT_EQ(e.Messaggio, "");
        if (k.ripartitori2) EXPECT_EQ(r.TestoRipartitori2, k.ripartitori2);

        const double c = d.Copriferro;
        // The upper stem's section: a third of the n stem sections down plus one, its shear at that
        // section rounded, its thickness where it lies.
        const int n = r.NumSezioniParamento;
        const double mu = n / 3.0 + 1;
        const double hu = d.SpessoreTesta + d.AltezzaMuro * mu / n * (d.SpessorePiede - d.SpessoreTesta) / d.AltezzaMuro;
        const double Vu = r.TagliParamento.at(static_cast<std::size_t>(std::nearbyint(mu)));
        const double Vf = std::max(std::abs(r.TagliValle.back()), std::abs(r.TagliMonte.back()));
        struct Zona {
            const char* nome;
            bool regge;
            double necessaria, attesa, area, passo;
        };
        const AreeRipartitori& a = e.AreeRipartitoriNecessarie;
        std::vector<Zona> zone = {
            {"foot", e.VerificaRipartitoriPiede, a.Piede, AreaNecessariaTraliccio(r.TaglioPiede, d.SpessorePiede, c, d.Fyk),
             r.AreaRipartitori1, r.PassoRipartitori1},
            {"upper stem", e.VerificaRipartitoriParamento, a.Paramento, AreaNecessariaTraliccio(Vu, hu, c, d.Fyk),
             r.AreaRipartitori2, r.PassoRipartitori2},
            {"foundation", e.VerificaRipartitoriFond, a.Fondazione, AreaNecessariaTraliccio(Vf, d.AltezzaFondCentro, c, d.Fyk),
             r.AreaRipartitoriFond, r.PassoRipartitoriFond}};
        if (d.Sperone == 1)
            zone.push_back({"spur", e.VerificaRipartitoriDente, a.Dente,
                            AreaNecessariaTraliccio(r.TaglioBaseProgetto, d.SpessoreSperoneIncastro, c, d.Fyk),
                            r.AreaRipartitoriDente, r.PassoRipartitoriDente});
        for (const Zona& z : zone) {
            SCOPED_TRACE(z.nome);
            EXPECT_GT(z.attesa, 0.5);  // a shear worth carrying
            EXPECT_NEAR(z.necessaria, z.attesa, 1e-3 * z.attesa);  // f_yd to the record's 3913.04
            EXPECT_TRUE(z.regge);
            EXPECT_GE(z.area * 100 / z.passo, z.attesa * (1 - 1e-3));
        }
        // The upper stem's spacing is the largest that carries its shear, and the foot's rule's
        // twice the foot's spacing (at most 30 cm) where that is enough.
        const double s2 = std::min(2.0 * static_cast<int>(r.PassoRipartitori1), 30.0);
        if (r.PassoRipartitori2 < s2) {
            EXPECT_LT(r.AreaRipartitori2 * 100 / (r.PassoRipartitori2 + 1), zone[1].attesa);
            EXPECT_LT(r.AreaRipartitori2 * 100 / s2, zone[1].attesa);
        } else {
            EXPECT_EQ(r.PassoRipartitori2, s2);
        }
    }
}

// Edited distribution bars thinner than the shear asks fail their zone, the spur's too.
TEST(MuroRipartitori, RipartitoriModificatiTroppoRadiNonReggono) {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.Sperone = 1, d.LunghezzaSperone = 60, d.SpessoreSperoneIncastro = 40, d.SpessoreSperoneEstremita = 40;
    d.PosizioneSperone = d.LarghezzaFondazione - 40;
    AggiornaDerivatiMuro(d);
    const MaterialiCalcolo m = Materiali(d);
    const RisultatiMuro progetto = AnalizzaMuro(d, m, OpzioniMuro{});
    ASSERT_TRUE(progetto.Riuscito) << progetto.Messaggio;
    const std::string rado = "1+1" + fi + "6/30 cm";  // 1.88 cm²/m
    for (std::string RisultatiMuro::*testo : {&RisultatiMuro::TestoRipartitori1, &RisultatiMuro::TestoRipartitoriFond,
                                              &RisultatiMuro::TestoRipartitoriDente}) {
        RisultatiMuro r = progetto;
        r.*testo = rado;
        const EsitoRiverificaMuro e = RiEseguiCalcoliMuro(r, FerriProgettati(progetto), m, FessureMuro{});
        ASSERT_EQ(e.Messaggio, "");
        EXPECT_EQ(e.VerificaRipartitoriPiede, testo != &RisultatiMuro::TestoRipartitori1);
        EXPECT_EQ(e.VerificaRipartitoriFond, testo != &RisultatiMuro::TestoRipartitoriFond);
        EXPECT_EQ(e.VerificaRipartitoriDente, testo != &RisultatiMuro::TestoRipartitoriDente);
        EXPECT_TRUE(e.VerificaRipartitoriParamento);
    }
}

}  // namespace
}  // namespace dunor
