// The run of the section checks as a plain function: two sections with different materials
// checked side by side from two threads get exactly what each gets alone, and a run that stops
// at a step shows nothing of it.
#include "modules/sections/analysis/esegui_verifica.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "runtime/numbers.h"

namespace dunor::sez {
namespace {

void Strato(StratoFerri& s, const std::vector<FerroSezione>& f) {
    s.Dimensiona(static_cast<int>(f.size()));
    s.NumFerri1 = static_cast<std::int16_t>(f.size());
    for (std::size_t i = 0; i < f.size(); ++i) {
        s.AscissaFerro(static_cast<long>(i + 1)) = f[i].x;
        s.OrdinataFerro(static_cast<long>(i + 1)) = f[i].y;
        s.DiametroFerro(static_cast<long>(i + 1)) = static_cast<std::int16_t>(f[i].diametro);
    }
}

// 30 × 50, 3ø16 at 4 cm from each face.
DatiVerifica Rettangolo() {
    DatiVerifica d;
    d.Poligono = {{0, 0}, {0, 50}, {30, 50}, {30, 0}};
    Strato(d.FerriSup, {{4, 46, 16}, {15, 46, 16}, {26, 46, 16}});
    Strato(d.FerriInf, {{4, 4, 16}, {15, 4, 16}, {26, 4, 16}});
    d.TipoSezione = "rettangolare";
    d.TipoAcciaio = "B450C";
    d.CopriferroSup = d.CopriferroInf = 4;
    d.SforzoNormale = 40000;
    d.MomentoX = 18000;
    d.Taglio = 12000;
    d.AreaStaffe = 1;
    d.PassoStaffe = 20;
    return d;
}

// 40 × 60, 4ø20 below and 2ø14 above, in tension and bending.
DatiVerifica RettangoloAlto() {
    DatiVerifica d;
    d.Poligono = {{0, 0}, {0, 60}, {40, 60}, {40, 0}};
    Strato(d.FerriSup, {{5, 55, 14}, {35, 55, 14}});
    Strato(d.FerriInf, {{5, 5, 20}, {15, 5, 20}, {25, 5, 20}, {35, 5, 20}});
    d.TipoSezione = "rettangolare";
    d.TipoAcciaio = "B450A";
    d.CopriferroSup = d.CopriferroInf = 5;
    d.SforzoNormale = -10000;
    d.MomentoX = 25000;
    d.Taglio = 20000;
    d.AreaStaffe = 1;
    d.PassoStaffe = 15;
    return d;
}

StatoMateriali Calcola(double rck, double fyk, const char* acciaio) {
    Materiali = {};
    Materiali.Rck = rck;
    Materiali.Fyk = fyk;
    Materiali.TipoAcciaio = acciaio;
    CalcolaMateriali();
    return Materiali;
}

// What a run shows and reports, as one comparable text.
std::string Impronta(const EsitiVerificaSezione& e) {
    std::string s = e.valida ? "valida|" : "no|";
    for (const std::string& m : e.messaggi) s += m + "|";
    for (const auto& [i, t] : e.valori) s += std::to_string(i) + "=" + t + "|";
    char b[64];
    auto num = [&](double v) {
        std::snprintf(b, sizeof b, "%.17g|", v);
        s += b;
    };
    if (e.flessione) {
        num(e.flessione->GradoSicurezza), num(e.flessione->MomentoUltimo), num(e.flessione->YAsseNeutro);
        num(e.SigmaAcciaioTeso);
        for (double t : e.flessione->TensioneVertice) num(t);
    }
    if (e.taglio) num(e.taglio->CotTheta), num(e.taglio->SpessoreTorsione);
    if (e.esercizio) num(e.esercizio->SigmaC), num(e.esercizio->SigmaS), num(e.esercizio->AltezzaUtile);
    if (e.dominio) {
        num(e.dominio->NMax), num(e.dominio->MMax), num(e.dominio->MMin);
        for (const PuntoMN& p : e.dominio->positivo) num(p.N), num(p.M);
        for (const PuntoMN& p : e.dominio->negativo) num(p.N), num(p.M);
    }
    for (const auto* v : {&e.diagramma.asse, &e.diagramma.tratti})
        for (const TrattoDiagramma& g : *v) num(g.x1), num(g.y1), num(g.x2), num(g.y2);
    for (const ScrittaDiagramma& t : e.diagramma.scritte) s += t.Testo + "|";
    return s;
}

const char* const kTipi[] = {"SLU_PresFles", "SLU_Dominio", "SLU_TagTor", "SLE_Fessur", "SLE_TensEserc"};

std::vector<std::string> Giro(const DatiVerifica& base, const StatoMateriali& m) {
    std::vector<std::string> r;
    for (const char* t : kTipi) {
        DatiVerifica d = base;
        d.TipoVerifica = t;
        r.push_back(Impronta(EseguiVerifica(d, m)));
    }
    return r;
}

TEST(EseguiVerifica, TwoSectionsWithTheirOwnMaterialsFromTwoThreadsGetWhatEachGetsAlone) {
    const StatoMateriali ma = Calcola(300, 4500, "B450C");
    const StatoMateriali mb = Calcola(450, 4500, "B450A");
    ASSERT_TRUE(ma.Valido && mb.Valido);
    ASSERT_NE(ma.Fcd, mb.Fcd);
    // Nothing program-wide stands for either of them while they run.
    Materiali = {};
    const DatiVerifica a = Rettangolo(), b = RettangoloAlto();
    const std::vector<std::string> sola_a = Giro(a, ma), sola_b = Giro(b, mb);
    for (std::size_t i = 0; i < sola_a.size(); ++i) {
        EXPECT_EQ(sola_a[i].rfind("valida|", 0), 0u) << kTipi[i] << ": " << sola_a[i];
        EXPECT_EQ(sola_b[i].rfind("valida|", 0), 0u) << kTipi[i] << ": " << sola_b[i];
    }
    // The materials reach every step: the same section with the other constants differs.
    const std::vector<std::string> a_con_b = Giro(a, mb);
    for (std::size_t i = 0; i < sola_a.size(); ++i) EXPECT_NE(a_con_b[i], sola_a[i]) << kTipi[i];

    constexpr int kGiri = 6;
    std::vector<std::vector<std::string>> ra, rb;
    std::thread ta([&] {
        for (int k = 0; k < kGiri; ++k) ra.push_back(Giro(a, ma));
    });
    std::thread tb([&] {
        for (int k = 0; k < kGiri; ++k) rb.push_back(Giro(b, mb));
    });
    ta.join();
    tb.join();
    for (int k = 0; k < kGiri; ++k) {
        EXPECT_EQ(ra[k], sola_a) << k;
        EXPECT_EQ(rb[k], sola_b) << k;
    }
}

// The bending check finds nothing to check: the run stops there, with the solver's word and no
// box; a refusal computes nothing at all.
TEST(EseguiVerifica, AStepThatGivesNoRecordLeavesNoNumberAndARefusalNoRecord) {
    const StatoMateriali m = Calcola(300, 4500, "B450C");
    DatiVerifica d = Rettangolo();
    d.TipoVerifica = "SLU_PresFles";
    d.SforzoNormale = 0;
    d.MomentoX = 0;
    const EsitiVerificaSezione e = EseguiVerifica(d, m);
    EXPECT_TRUE(e.piano.ammessa);
    EXPECT_FALSE(e.valida);
    EXPECT_FALSE(e.flessione);
    EXPECT_TRUE(e.valori.empty());
    ASSERT_FALSE(e.messaggi.empty());

    d.TipoVerifica = "SLU_TagTor";
    d.Poligono = {{0, 0}, {30, 50}, {0, 50}, {30, 0}};  // crosses itself
    const EsitiVerificaSezione r = EseguiVerifica(d, m);
    EXPECT_FALSE(r.piano.ammessa);
    EXPECT_EQ(r.piano.messaggio, kMsgContornoIntrecciato);
    EXPECT_FALSE(r.taglio);
    EXPECT_TRUE(r.messaggi.empty());
}

// Actions of 10⁹ and 10¹² (kg, kg·cm) on the concrete rectangle, in every check of both methods:
// each run ends, and either shows only numbers or shows nothing and says why.
TEST(EseguiVerifica, HugeActionsEndWithNumbersOrAMessage) {
    const StatoMateriali m = Calcola(300, 4500, "B450C");
    const char* const tipi[] = {"SLU_PresFles", "SLU_Dominio", "SLU_TagTor", "SLE_Fessur", "SLE_TensEserc",
                                "TA_PresFles",  "TA_FlesTag",  "TA_TagTor"};
    for (const double P : {1e9, 1e12})
        for (const char* t : tipi) {
            SCOPED_TRACE(std::string(t) + " " + std::to_string(P));
            DatiVerifica d = Rettangolo();
            d.TipoVerifica = t;
            d.SforzoNormale = d.Taglio = d.MomentoX = d.MomentoY = d.MomentoTorcente = P;
            const EsitiVerificaSezione e = EseguiVerifica(d, m);
            if (e.valida) {
                for (const auto& [i, v] : e.valori) {
                    std::string basso;
                    for (char c : v) basso += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    EXPECT_TRUE(basso.find("inf") == std::string::npos && basso.find("nan") == std::string::npos &&
                                std::isfinite(rt::typed_number(v)))
                        << i << ": " << v;
                }
            } else {
                EXPECT_TRUE(e.valori.empty());
                EXPECT_FALSE(e.messaggi.empty() && e.piano.messaggio.empty());
            }
        }
}

// A steel still elastic at its ultimate strain (Fyk 24150 with εud = 1 % and γs = 1.15): the
// concrete section's bending check and domain take its bars yielded at εud, and the run refuses
// it by name before any step, leaving no number; the shear and service checks take no εud.
TEST(EseguiVerifica, AcciaioElasticoAllaDeformazioneUltimaRifiutatoDalleVerificheUltime) {
    const std::string rifiuto = "Fyk=24150: Valore non ammesso.\r\nValore massimo: 24149 (oltre, l'acciaio resta "
                                "elastico fino all'allungamento ultimo \u03B5ud = 1 %)";
    for (const char* t : kTipi) {
        const bool ultima = std::string(t) == "SLU_PresFles" || std::string(t) == "SLU_Dominio";
        DatiVerifica d = Rettangolo();
        d.TipoVerifica = t;
        const EsitiVerificaSezione e = EseguiVerifica(d, Calcola(300, 24150, "B450C"));
        EXPECT_EQ(AcciaioNonAmmessoVerifica(d, Calcola(300, 24150, "B450C")), ultima ? rifiuto : "") << t;
        if (ultima) {
            EXPECT_FALSE(e.valida) << t;
            EXPECT_EQ(e.messaggi, std::vector<std::string>{rifiuto}) << t;
            EXPECT_FALSE(e.flessione || e.dominio) << t;
            EXPECT_TRUE(e.valori.empty()) << t;
        }
        const EsitiVerificaSezione f = EseguiVerifica(d, Calcola(300, 24149, "B450C"));
        EXPECT_TRUE(f.valida) << t << ": " << ::testing::PrintToString(f.messaggi);
        // A steel profile takes none of the bars' strains.
        d.Materiale = "Acciaio";
        EXPECT_EQ(AcciaioNonAmmessoVerifica(d, Calcola(300, 24150, "B450C")), "") << t;
    }
}

}  // namespace
}  // namespace dunor::sez
