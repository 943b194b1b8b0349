// The drawings the checks leave beside the section: the allowable-stress bending diagram against
// Navier's σ = N/A + M·y/I of a rectangle (each hatch line's length times the scale), the hatched
// part of a cracked section against the depth of the cracked rectangle, the scale table; the
// ultimate strain diagram against the strain plane of its two edge strains (each hatch line) and
// its neutral axis; labels and what is drawn without the diagram switch.
#include "modules/sections/analysis/diagrammi_sezione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "modules/sections/analysis/verifica_ta.h"
#include "runtime/format.h"

namespace dunor::sez {
namespace {

const Contorno kRett = {{0, 0}, {0, 50}, {30, 50}, {30, 0}};

TensioniFlessione Tensioni(const Contorno& c, const std::vector<FerroSezione>& ferri, bool escludi, double N,
                           double M, ProprietaOmogenee* p_out = nullptr, bool parziale = false) {
    DatiVerificaTA d;
    d.contorno = c;
    d.ferri = ferri;
    d.EscludiFerri = escludi;
    d.Parziale = parziale;
    d.N = N, d.Mx = M;
    const EsitoVerificaTA e = VerificaTA(d);
    EXPECT_TRUE(e.valido);
    if (p_out) *p_out = e.proprieta;
    return e.tensioni;
}

// The hatch lines: the strokes across the diagram that are neither the base line nor its ends.
std::vector<TrattoDiagramma> Tratteggio(const DiagrammaSezione& g) {
    return std::vector<TrattoDiagramma>(g.tratti.begin() + 4, g.tratti.end());
}

TEST(DiagrammaTensioni, ScalaPerCasi) {
    struct Caso { double R, L, F; };
    const Caso casi[] = {{40, 50, 1.6}, {300, 50, 15}, {251, 50, 10}, {260, 50, 15}, {125, 50, 5}, {15, 50, 1}, {5, 50, 0.5},
                         {1, 50, 0.2}, {0, 50, 0.2}, {40, -50, 1.6}};
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(ScalaDiagrammaTensioni(c.R, c.L), c.F) << c.R << " " << c.L;
}

// A plain rectangle 30 × 50 in pure bending, M = 5000 kg·m: σ = M·y/I with I = b h³/12, the
// neutral axis through the centroid, the whole depth hatched (no bars), labels ±40,0.
TEST(DiagrammaTensioni, RettangoloInFlessioneSecondoNavier) {
    ProprietaOmogenee p;
    const TensioniFlessione t = Tensioni(kRett, {}, true, 0, 5000, &p);
    DatiDiagrammaTensioni d;
    d.contorno = kRett;
    d.EscludiFerri = true;
    d.XBaricentro = p.XBaricentro, d.YBaricentro = p.YBaricentro;
    const DiagrammaSezione g = DiagrammaTensioniTA(d, t);
    const double I = 30 * std::pow(50.0, 3) / 12, M = 500000;
    ASSERT_EQ(g.asse.size(), 1u);
    EXPECT_NEAR(g.asse[0].y1, 25, 1e-9);
    EXPECT_NEAR(g.asse[0].y2, 25, 1e-9);
    EXPECT_EQ(g.asse[0].Colore, 12);
    EXPECT_EQ(g.asse[0].ColoreDXF, "     3");
    EXPECT_EQ(g.asse[0].TipoLineaDXF, "ACAD_ISO12W100");
    EXPECT_DOUBLE_EQ(g.Scala, 1.6);
    // The base line at XG + L + 0.5, over the whole height.
    EXPECT_NEAR(g.tratti[0].x1, 15 + 50.5, 1e-9);
    EXPECT_NEAR(std::abs(g.tratti[0].y1 - g.tratti[0].y2), 50, 1e-9);
    const auto h = Tratteggio(g);
    ASSERT_EQ(h.size(), 51u);  // every centimetre from the top to the bottom
    for (const TrattoDiagramma& l : h) {
        EXPECT_NEAR(l.y1, l.y2, 1e-9);
        const double y = l.y1 - 25;  // above the centroid: compression, drawn towards the section
        const double sigma = M * y / I;
        EXPECT_NEAR((l.x1 - l.x2) * g.Scala, sigma, 1e-6 * M / I * 25) << y;
    }
    ASSERT_EQ(g.scritte.size(), 2u);
    EXPECT_EQ(g.scritte[0].Testo, "-40.0 kg/cm");
    EXPECT_EQ(g.scritte[1].Testo, "40.0 kg/cm");
    EXPECT_EQ(g.scritte[0].Apice, "2");
    EXPECT_NEAR(g.scritte[0].Angolo, 0, 1e-9);
}

// With the bars and the cracked option only the compressed part is hatched, down to the neutral
// axis of the cracked rectangle b·x²/2 = n·As·(d − x); a centred compression is a rectangle.
TEST(DiagrammaTensioni, SezioneFessurataEDCompressioneCentrata) {
    std::vector<FerroSezione> ferri;
    for (double x : {4.0, 12.0, 18.0, 26.0}) ferri.push_back({x, 3, 16});
    ProprietaOmogenee p;
    const TensioniFlessione t = Tensioni(kRett, ferri, false, 0, 8000, &p, true);
    DatiDiagrammaTensioni d;
    d.contorno = kRett;
    d.ferri = ferri;
    d.XBaricentro = p.XBaricentro, d.YBaricentro = p.YBaricentro;
    const DiagrammaSezione g = DiagrammaTensioniTA(d, t);
    const double As = 4 * M_PI * 0.64, n = 15, b = 30, dd = 47;
    const double x = (-n * As + std::sqrt(n * n * As * As + 2 * b * n * As * dd)) / b;
    ASSERT_EQ(g.asse.size(), 1u);
    EXPECT_NEAR(g.asse[0].y1, 50 - x, 0.01 * x);
    const auto h = Tratteggio(g);
    ASSERT_FALSE(h.empty());
    EXPECT_EQ(h.size(), static_cast<size_t>(std::floor(t.ProfAsseNeutro + 1e-9)) + 1);
    for (const TrattoDiagramma& l : h) EXPECT_GE(l.y1, 50 - x - 1e-6);

    // M = 0, N > 0: one uniform stress, no neutral axis, the whole depth hatched.
    const TensioniFlessione c = Tensioni(kRett, {}, true, 30000, 0, &p);
    d.ferri.clear();
    d.EscludiFerri = true;
    d.XBaricentro = p.XBaricentro, d.YBaricentro = p.YBaricentro;
    const DiagrammaSezione u = DiagrammaTensioniTA(d, c);
    EXPECT_TRUE(u.asse.empty());
    const auto hu = Tratteggio(u);
    ASSERT_EQ(hu.size(), 51u);
    for (const TrattoDiagramma& l : hu) EXPECT_NEAR(std::abs(l.x2 - l.x1) * u.Scala, 30000.0 / 1500, 1e-9);
    EXPECT_EQ(u.scritte[0].Testo, "20.0 kg/cm");

    // A result that is not valid draws nothing.
    EXPECT_TRUE(DiagrammaTensioniTA(d, TensioniFlessione{}).vuoto());
}

void Materiali450() {
    Materiali = {};
    Materiali.Rck = 300;
    Materiali.Fyk = 4500;
    Materiali.TipoAcciaio = "B450C";
    CalcolaMateriali();
}

DatiFlessioneSLU SezioneSLU(double N, double M) {
    DatiFlessioneSLU d;
    d.contorno = kRett;
    for (StratoFerri* s : {&d.FerriInf, &d.FerriSup}) {
        s->Dimensiona(3);
        s->NumFerri1 = 3;
        for (int i = 1; i <= 3; ++i) {
            s->AscissaFerro(i) = 4 + 11 * (i - 1);
            s->OrdinataFerro(i) = s == &d.FerriInf ? 4 : 46;
            s->DiametroFerro(i) = 16;
        }
    }
    d.N = N, d.M = M;
    return d;
}

// The strain diagram: each hatch line is the strain of the plane through the two edge strains
// at its height over the scale (0.001 per cm with B450C, 0.0006 otherwise); the neutral axis at
// x below the compressed edge, where that plane is zero.
TEST(DiagrammaDeformazioni, PianoDelleDeformazioniEAsseNeutro) {
    Materiali450();
    struct Caso { double N, M; const char* acciaio; double s; };
    for (const Caso& c : {Caso{0, 15000, "B450C", 0.001}, Caso{0, -15000, "B450C", 0.001}, Caso{40000, 9000, "FeB44k", 0.0006}}) {
        const DatiFlessioneSLU dd = SezioneSLU(c.N, c.M);
        const EsitoFlessioneSLU e = FlessioneSLU(dd, dunor::Materiali);
        ASSERT_TRUE(e.valido);
        DatiDiagrammaDeformazioni d;
        d.contorno = kRett;
        d.TipoAcciaio = c.acciaio;
        const DiagrammaSezione g = DiagrammaDeformazioniSLU(d, e);
        EXPECT_DOUBLE_EQ(g.Scala, c.s);
        const double eps_base = e.LatoCompresso == "sup" ? e.EpsClsInf : e.EpsClsSup;
        EXPECT_DOUBLE_EQ(g.XBase, 30 + 7.5 + std::floor(std::abs(eps_base) / c.s));
        auto piano = [&](double y) { return e.EpsClsInf + (e.EpsClsSup - e.EpsClsInf) * y / 50; };
        ASSERT_EQ(g.asse.size(), 1u) << c.M;
        const double yn = c.M > 0 ? 50 - e.YAsseNeutro : e.YAsseNeutro;
        EXPECT_NEAR(g.asse[0].y1, yn, 1e-9);
        EXPECT_NEAR(piano(yn), 0, 1e-9);
        EXPECT_EQ(g.asse[0].ColoreDXF, "     1");
        const auto h = Tratteggio(g);
        ASSERT_FALSE(h.empty());
        for (const TrattoDiagramma& l : h) {
            EXPECT_NEAR(l.x1, g.XBase, 1e-12);
            EXPECT_NEAR((l.x1 - l.x2) * c.s, piano(l.y1), 1e-12);  // compression to the left
        }
        // The edge offsets and the per-mille labels.
        EXPECT_NEAR((g.tratti[1].x1 - g.tratti[1].x2) * c.s, e.EpsClsInf, 1e-12);
        EXPECT_NEAR((g.tratti[2].x1 - g.tratti[2].x2) * c.s, e.EpsClsSup, 1e-12);
        ASSERT_EQ(g.scritte.size(), 2u);
        EXPECT_EQ(g.scritte[1].Testo, rt::format_number(1000 * e.EpsClsSup, "0.00") + "%");
        EXPECT_EQ(g.scritte[1].Apice, "o");
    }
    // With the cracked option the hatching stops at the neutral axis on the compressed side.
    const EsitoFlessioneSLU e = FlessioneSLU(SezioneSLU(0, 15000), dunor::Materiali);
    DatiDiagrammaDeformazioni d;
    d.contorno = kRett;
    d.TipoAcciaio = "B450C";
    d.Parziale = true;
    for (const TrattoDiagramma& l : Tratteggio(DiagrammaDeformazioniSLU(d, e))) EXPECT_GE(l.y1, 50 - e.YAsseNeutro - 1e-9);
    // A pure compression has no neutral axis across the section; an invalid result nothing.
    const EsitoFlessioneSLU c = FlessioneSLU(SezioneSLU(100000, 0), dunor::Materiali);
    ASSERT_TRUE(c.valido);
    d.Parziale = false;
    EXPECT_TRUE(DiagrammaDeformazioniSLU(d, c).asse.empty());
    EXPECT_EQ(Tratteggio(DiagrammaDeformazioniSLU(d, c)).size(), 51u);
    EXPECT_TRUE(DiagrammaDeformazioniSLU(d, EsitoFlessioneSLU{}).vuoto());
}

}  // namespace
}  // namespace dunor::sez
