// The section routines in use against their frozen reference (tests/common/sections/riferimento/,
// the routines as they were before they were made fast): a seeded sweep of sections and cuts,
// where every result must agree within 1e-9 relative (the polygonal check's to the last bit) and
// every refusal must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "common/sections/campi_rottura.h"
#include "common/sections/dominio_mn.h"
#include "common/sections/proprieta_poligono.h"
#include "common/sections/sezione_poligonale.h"
#include "common/sections/sezione_slu.h"
#include "tests/common/sections/poligonale_support.h"
#include "tests/common/sections/riferimento/dominio_mn.h"
#include "tests/common/sections/riferimento/proprieta_poligono.h"
#include "tests/common/sections/riferimento/sezione_poligonale.h"
#include "tests/common/sections/riferimento/sezione_slu.h"

namespace dunor {
namespace {

::testing::AssertionResult vicini(const char* nome, double nuovo, double vecchio) {
    if (nuovo == vecchio || std::fabs(nuovo - vecchio) <= 1e-9 * std::max(std::fabs(nuovo), std::fabs(vecchio)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << nome << ": " << nuovo << " in use, " << vecchio << " in the reference";
}

// A box 40 × 60 with a 20 × 40 opening joined to the bottom by a seam: edges of the opening lie
// on cuts at its top and bottom, the seam's edges must not count.
prova::Sezione cassone() {
    prova::Sezione s;
    s.x = {0, 0, 40, 40, 20, 20, 30, 30, 10, 10, 20, 20};
    s.y = {0, 60, 60, 0, 0, 10, 10, 50, 50, 10, 10, 0};
    s.ferri = {{5, 55, 16, true}, {35, 55, 16, true}, {5, 5, 20, false}, {35, 5, 20, false}};
    return s;
}

// An upright T as a polygon: flange B × hf over a web bw, bars near both faces.
prova::Sezione sezione_t(double B, double hf, double bw, double H, int fi) {
    prova::Sezione s;
    const double a = (B - bw) / 2;
    s.x = {0, 0, B, B, a + bw, a + bw, a, a};
    s.y = {H - hf, H, H, H - hf, H - hf, 0, 0, H - hf};
    s.ferri = {{4, H - 4, fi, true}, {B - 4, H - 4, fi, true}, {a + 4, 4, fi, false}, {a + bw - 4, 4, fi, false}};
    return s;
}

// A trapezoid whose upper corners differ below the fourth decimal, and one whose ordinates sit
// on a half of the fourth decimal: the edge between them is "on the cut" as the texts show it.
prova::Sezione quasi_piana(double y1, double y2) {
    prova::Sezione s;
    s.x = {0, 5, 35, 40};
    s.y = {0, y1, y2, 0};
    s.ferri = {{10, 4, 16, false}, {30, 4, 16, false}};
    return s;
}

std::vector<prova::Sezione> sezioni(std::mt19937& g) {
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<prova::Sezione> v = {prova::cerchio(25, 72, 12, 16, 20), prova::sezione_l(), cassone(),
                                     quasi_piana(30.00001, 30.00004), quasi_piana(30.00005, 30.00015),
                                     quasi_piana(12.34565, 12.34565)};
    for (int i = 0; i < 6; ++i) {
        const double b = 20 + 40 * u(g), h = 30 + 50 * u(g);
        v.push_back(prova::rettangolo(b, h, 1 + i % 3, 2 + i % 2, 12 + 2 * (i % 4)));
        v.push_back(sezione_t(b + 40 * u(g), 5 + 10 * u(g), 15 + 10 * u(g), h, 14 + 2 * (i % 3)));
    }
    return v;
}

void confronta(const EsitoPuntoDominioMN& n, const riferimento::EsitoPuntoDominioMN& r, const std::string& dove) {
    SCOPED_TRACE(dove);
    ASSERT_EQ(n.Valido, r.Valido);
    EXPECT_EQ(n.Errore, r.Errore);
    EXPECT_TRUE(vicini("M", n.M, r.M));
    EXPECT_TRUE(vicini("N", n.N, r.N));
    EXPECT_TRUE(vicini("Nmax", n.Nmax, r.Nmax));
    EXPECT_TRUE(vicini("EpsCls", n.EpsCls, r.EpsCls));
    EXPECT_TRUE(vicini("EpsAcciaio", n.EpsAcciaio, r.EpsAcciaio));
    EXPECT_TRUE(vicini("EpsAcciaioTeso", n.EpsAcciaioTeso, r.EpsAcciaioTeso));
    ASSERT_EQ(n.Barre.size(), r.Barre.size());
    for (std::size_t i = 0; i < n.Barre.size(); ++i) {
        EXPECT_EQ(n.Barre[i].Indice, r.Barre[i].Indice);
        EXPECT_TRUE(vicini("Deformazione", n.Barre[i].Deformazione, r.Barre[i].Deformazione));
        EXPECT_TRUE(vicini("TensioneFerro", n.Barre[i].TensioneFerro, r.Barre[i].TensioneFerro));
    }
}

// Every domain point of a seeded sweep (depths above the edge, at each vertex and bar depth,
// inside, past the far edge, deep below) from both edges, for the edge prepared once and for
// the single-point entry, against the reference; and the refusals (a height that is not the
// outline's, materials with no strain domain) refused alike.
TEST(RiferimentoSezioni, PuntiDelDominioComeIlRiferimento) {
    AzzeraStatoProgramma();
    prova::materiali();
    std::mt19937 g(35);
    std::uniform_real_distribution<double> u(0, 1);
    int confrontati = 0;
    for (const prova::Sezione& ps : sezioni(g)) {
        const double H = prova::imposta(ps);
        const SezionePoligonale s = prova::sezione_di(SezioneVerifica);
        for (int lato : {1, -1}) {
            std::vector<double> xs = {-10, -1e-9, 0, 1e-9, H, 3 * H, H + 1e5};
            const double ymin = *std::min_element(ps.y.begin(), ps.y.end()), ymax = ymin + H;
            for (double y : ps.y) xs.push_back(lato == 1 ? ymax - y : y - ymin);  // the vertex depths
            for (const prova::Ferro& f : ps.ferri) xs.push_back(lato == 1 ? ymax - f.y : f.y - ymin);
            for (int i = 0; i < 40; ++i) xs.push_back(-10 + (2 * H + 10) * u(g));
            const LatoDominioMN bordo(s, Materiali, lato, H);
            for (double x : xs) {
                std::ostringstream dove;
                dove << "lato " << lato << ", x " << x << ", H " << H;
                const riferimento::EsitoPuntoDominioMN r = riferimento::PuntoDominioMN(s, Materiali, lato, x, H);
                confronta(bordo.Punto(x), r, dove.str());
                confronta(PuntoDominioMN(s, Materiali, lato, x, H), r, dove.str());
                ++confrontati;
            }
        }
        for (double Hx : {H + 5, -H})
            confronta(PuntoDominioMN(s, Materiali, 1, 10, Hx), riferimento::PuntoDominioMN(s, Materiali, 1, 10, Hx),
                      "altezza sbagliata");
    }
    StatoMateriali m = Materiali;
    m.EpsCu = m.EpsC2 / 2;
    const double H = prova::imposta(sezione_t(60, 10, 20, 50, 16));
    const SezionePoligonale s = prova::sezione_di(SezioneVerifica);
    const EsitoPuntoDominioMN rifiuto = PuntoDominioMN(s, m, 1, 10, H);
    EXPECT_FALSE(rifiuto.Valido);
    confronta(rifiuto, riferimento::PuntoDominioMN(s, m, 1, 10, H), "materiali");
    EXPECT_GT(confrontati, 1500);
}

// The cuts of the outlines: widths, area and strip ordinates at seeded depths and at every vertex
// ordinate, the widths-only and the remembered forms among them, against the reference.
TEST(RiferimentoSezioni, TagliComeIlRiferimento) {
    std::mt19937 g(36);
    std::uniform_real_distribution<double> u(0, 1);
    int confrontati = 0;
    for (const prova::Sezione& ps : sezioni(g)) {
        const PoligonoSezione p(ps.x, ps.y);
        const riferimento::PoligonoSezione r(ps.x, ps.y);
        std::vector<double> quote(ps.y);
        for (int i = 0; i < 30; ++i) quote.push_back(p.y_min() - 1 + (p.y_max() - p.y_min() + 2) * u(g));
        for (int giro = 0; giro < 2; ++giro)  // the second time from what was remembered
            for (double y : quote) {
                SCOPED_TRACE("y " + std::to_string(y));
                std::vector<double> on, or_, oq;
                const TaglioPoligono tn = p.taglia_quota(y, &on);
                const riferimento::TaglioPoligono tr = r.taglia_quota(y, &or_);
                p.ordinate_quota(y, oq);
                EXPECT_EQ(on, or_);
                EXPECT_EQ(oq, or_);
                EXPECT_EQ(tn.NumStrisce, tr.NumStrisce);
                EXPECT_TRUE(vicini("Area", tn.Area, tr.Area));
                for (const TaglioPoligono& t : {tn, p.larghezze_quota(y), p.larghezze_quota_ricordate(y)}) {
                    EXPECT_TRUE(vicini("LarghezzaSotto", t.LarghezzaSotto, tr.LarghezzaSotto));
                    EXPECT_TRUE(vicini("LarghezzaSopra", t.LarghezzaSopra, tr.LarghezzaSopra));
                }
                ++confrontati;
            }
    }
    EXPECT_GT(confrontati, 700);
}


// ---- The rectangular and T check ----------------------------------------------------------------

void confronta(const EsitoSLU& n, const EsitoSLU& r, const std::string& dove) {
    SCOPED_TRACE(dove);
    ASSERT_EQ(n.Valido, r.Valido);
    EXPECT_EQ(n.Errore, r.Errore);
    EXPECT_EQ(n.Messaggio, r.Messaggio);
    EXPECT_EQ(n.CampoRottura, r.CampoRottura);
    const std::pair<const char*, double> valori[][2] = {
        {{"MomentoUltimo", n.MomentoUltimo}, {"", r.MomentoUltimo}},
        {{"SforzoNormaleUltimo", n.SforzoNormaleUltimo}, {"", r.SforzoNormaleUltimo}},
        {{"RapportoAsseNeutro", n.RapportoAsseNeutro}, {"", r.RapportoAsseNeutro}},
        {{"GradoSicurezza", n.GradoSicurezza}, {"", r.GradoSicurezza}},
        {{"EpsCls", n.EpsCls}, {"", r.EpsCls}},
        {{"EpsAcciaio", n.EpsAcciaio}, {"", r.EpsAcciaio}},
        {{"EpsAcciaioTeso", n.EpsAcciaioTeso}, {"", r.EpsAcciaioTeso}},
        {{"EpsClsOpposto", n.EpsClsOpposto}, {"", r.EpsClsOpposto}},
        {{"EpsClsAla", n.EpsClsAla}, {"", r.EpsClsAla}},
        {{"SigmaCls", n.SigmaCls}, {"", r.SigmaCls}},
        {{"SigmaClsOpposto", n.SigmaClsOpposto}, {"", r.SigmaClsOpposto}},
        {{"SigmaClsAla", n.SigmaClsAla}, {"", r.SigmaClsAla}},
        {{"SigmaAcciaio", n.SigmaAcciaio}, {"", r.SigmaAcciaio}},
        {{"SigmaAcciaioTeso", n.SigmaAcciaioTeso}, {"", r.SigmaAcciaioTeso}}};
    for (const auto& v : valori) EXPECT_TRUE(vicini(v[0].first, v[0].second, v[1].second));
}

MaterialiCalcolo materiali_slu(int legge, double rck) {
    DatiMateriali d;
    d.TipoAcciaio = "B450C";
    d.Fyk = 4500;
    d.Rck = rck;
    d.OpzLegameAcciaio = legge;
    return CalcolaMateriali(d);
}

// Seeded N–M pairs over rectangles, T's and inverted T's (both steel laws, one layer or both
// empty, the layers equal or not), each pair's result passed as the next one's previous record
// as the windows pass it: pairs across the whole domain, beyond it in tension and in
// compression, on the axes (N = 0, M = 0, |N| below 0.001), near the cap, and the refusals of
// inputs the check cannot use.
TEST(RiferimentoSezioni, VerificaRettangoliETComeIlRiferimento) {
    std::mt19937 g(3535);
    std::uniform_real_distribution<double> u(0, 1);
    const char* forme[] = {"R", "T", "Trov"};
    int confrontati = 0, validi = 0, campi[7] = {};
    for (int caso = 0; caso < 90; ++caso) {
        const MaterialiCalcolo m = materiali_slu(caso % 2, caso % 3 == 0 ? 250 : 300 + 200 * u(g));
        SezioneRettT s;
        s.forma = forme[caso % 3];
        s.H = 30 + 60 * u(g);
        s.B = 25 + 60 * u(g);
        s.Bw = 15 + 15 * u(g);
        s.hf = caso % 9 == 4 ? 0 : 4 + 0.3 * s.H * u(g);
        s.c = 2.5 + 3 * u(g);
        s.A1 = caso % 7 == 3 ? 0 : 2 + 20 * u(g);
        s.A2 = caso % 5 == 2 ? 0 : (caso % 4 == 1 ? s.A1 : 1 + 15 * u(g));
        const double Ab = s.A1 + s.A2;
        const double area = s.forma == std::string("R") ? s.B * s.H : s.B * s.hf + s.Bw * (s.H - s.hf);
        const double n_trazione = -Ab * m.Fyd, n_cap = area * m.Fcd + Ab * m.Fyd;
        const double m_scala = (area * m.Fcd * s.H / 8 + Ab * m.Fyd * s.H / 2) / 100;
        std::vector<std::pair<double, double>> coppie = {{0, 0},        {0, m_scala},  {0, -m_scala},
                                                         {n_cap / 2, 0}, {n_trazione / 2, 0}, {0.0005, m_scala / 3},
                                                         {n_cap * 0.999, m_scala / 50}, {n_cap * 1.2, 0},
                                                         {n_trazione * 1.1, m_scala / 10}};
        for (int i = 0; i < 60; ++i) {
            const double N = n_trazione * 1.2 + (n_cap * 1.1 - n_trazione * 1.2) * u(g);
            coppie.emplace_back(N, (2 * u(g) - 1) * 1.3 * m_scala);
        }
        EsitoSLU n, r;
        for (const auto& [N, M] : coppie) {
            std::ostringstream dove;
            dove << "caso " << caso << " " << s.forma << " B " << s.B << " Bw " << s.Bw << " hf " << s.hf << " H "
                 << s.H << " A1 " << s.A1 << " A2 " << s.A2 << " c " << s.c << ", N " << N << " M " << M;
            n = CalcolaSLU_Sezione(s, m, N, M, n);
            r = riferimento::CalcolaSLU_Sezione(s, m, N, M, r);
            confronta(n, r, dove.str());
            if (::testing::Test::HasFailure()) return;  // one case shown, not a flood
            ++confrontati;
            if (n.Valido && !n.CampoRottura.empty()) {
                ++validi;
                const char* nomi[] = {"A", "B1", "B2", "C", "D", "E", "F"};
                for (int k = 0; k < 7; ++k) campi[k] += n.CampoRottura == nomi[k];
            }
        }
    }
    // Refusals, each after a valid result so that what they clear or keep is compared too.
    const MaterialiCalcolo m = materiali_slu(0, 300);
    MaterialiCalcolo rotti = m;
    rotti.EpsCu = rotti.EpsC2 / 2;
    const SezioneRettT buona{30, 30, 0, 50, 12, 6, 4, "R"};
    const SezioneRettT rifiuti[] = {{30, 30, 0, 8, 12, 6, 4, "R"}, {0, 30, 0, 50, 12, 6, 4, "R"},
                                    {60, -5, 10, 50, 12, 6, 4, "T"}, {30, 30, 0, 50, -1, 6, 4, "R"},
                                    {30, 30, 0, NAN, 12, 6, 4, "R"}};
    for (const SezioneRettT& s : rifiuti) {
        const EsitoSLU prima = CalcolaSLU_Sezione(buona, m, 1000, 5000);
        confronta(CalcolaSLU_Sezione(s, m, 1000, 5000, prima), riferimento::CalcolaSLU_Sezione(s, m, 1000, 5000, prima),
                  "rifiuto " + std::to_string(confrontati));
        ++confrontati;
    }
    const EsitoSLU prima = CalcolaSLU_Sezione(buona, m, 1000, 5000);
    const EsitoSLU rifiuto = CalcolaSLU_Sezione(buona, rotti, 1000, 5000, prima);
    EXPECT_FALSE(rifiuto.Valido);
    confronta(rifiuto, riferimento::CalcolaSLU_Sezione(buona, rotti, 1000, 5000, prima), "materiali");
    EXPECT_GT(confrontati, 6000);
    EXPECT_GT(validi, 4000);
    for (int k = 0; k < 7; ++k) EXPECT_GT(campi[k], 20) << "region " << k;  // every region reached
}

// Loads whose line passes through the limit configurations of the regions, as the search finds
// them from either face, and a hair to each side: the residual is then nil at a region's limit,
// where the search must still take the same region as the reference. A strain there can be a
// difference of nearly equal ones (the far layer at the neutral axis), and the neutral axis can
// be at the top fibre: the neutral-axis ratio, strains and stresses are compared within 1e-9 of
// their scale, 1, εcu and fyd. (The far end of region F, the uniform
// compression, puts the neutral axis kilometres deep, where the depth is ill-conditioned.)
TEST(RiferimentoSezioni, CarichiSuiLimitiDeiCampiComeIlRiferimento) {
    const SezioneRettT sezioni[] = {{30, 30, 0, 50, 12, 6, 4, "R"}, {40, 40, 0, 60, 10, 10, 3, "R"},
                                    {80, 25, 5, 50, 15, 4, 4, "T"}, {100, 30, 12, 70, 20, 8, 5, "T"}};
    int confrontati = 0;
    for (int legge = 0; legge < 2; ++legge) {
        const MaterialiCalcolo m = materiali_slu(legge, 300);
        auto vicino = [](double a, double b, double scala) {
            return a == b || std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), scala});
        };
        for (const SezioneRettT& s : sezioni) {
            const bool rettangolo = s.forma == "R";
            for (bool superiore : {true, false}) {
                const slu::Sezione v = slu::vista_sezione(m, 1, 1, s.B, s.Bw, rettangolo ? 0.0 : s.hf, s.H, s.A1,
                                                          s.A2, s.c, rettangolo, superiore);
                for (int k = static_cast<int>(slu::Campo::B1); k <= static_cast<int>(slu::Campo::F); ++k) {
                    const slu::Estremi e = slu::estremi(v, static_cast<slu::Campo>(k));
                    for (const auto& [Nu, Mu] : {std::pair{e.Ns, e.Ms}, std::pair{e.Ne, e.Me}}) {
                        if (k == static_cast<int>(slu::Campo::F) && Nu == e.Ne) continue;
                        for (double scarto : {1.0, 1 + 1e-9, 1 - 1e-9, 1 + 1e-6, 1 - 1e-6}) {
                            const double N = Nu, M = (superiore ? 1 : -1) * Mu * scarto / 100;
                            SCOPED_TRACE(::testing::Message() << s.forma << " H " << s.H << " legge " << legge
                                                              << (superiore ? " dall'alto" : " dal basso") << " campo "
                                                              << k << ", N " << N << " M " << M);
                            const EsitoSLU n = CalcolaSLU_Sezione(s, m, N, M);
                            const EsitoSLU r = riferimento::CalcolaSLU_Sezione(s, m, N, M);
                            ASSERT_EQ(n.CampoRottura, r.CampoRottura);
                            ASSERT_EQ(n.Valido, r.Valido);
                            const double forze[][2] = {{n.MomentoUltimo, r.MomentoUltimo},
                                                       {n.SforzoNormaleUltimo, r.SforzoNormaleUltimo},
                                                       {n.GradoSicurezza, r.GradoSicurezza}};
                            for (const auto& f : forze) EXPECT_TRUE(vicino(f[0], f[1], 0)) << f[0] << " " << f[1];
                            EXPECT_TRUE(vicino(n.RapportoAsseNeutro, r.RapportoAsseNeutro, 1))
                                << n.RapportoAsseNeutro << " " << r.RapportoAsseNeutro;
                            const double eps[][2] = {{n.EpsCls, r.EpsCls}, {n.EpsAcciaio, r.EpsAcciaio},
                                                     {n.EpsAcciaioTeso, r.EpsAcciaioTeso},
                                                     {n.EpsClsOpposto, r.EpsClsOpposto}, {n.EpsClsAla, r.EpsClsAla}};
                            for (const auto& f : eps) EXPECT_TRUE(vicino(f[0], f[1], m.EpsCu)) << f[0] << " " << f[1];
                            const double sigma[][2] = {{n.SigmaCls, r.SigmaCls}, {n.SigmaClsOpposto, r.SigmaClsOpposto},
                                                       {n.SigmaClsAla, r.SigmaClsAla}, {n.SigmaAcciaio, r.SigmaAcciaio},
                                                       {n.SigmaAcciaioTeso, r.SigmaAcciaioTeso}};
                            for (const auto& f : sigma) EXPECT_TRUE(vicino(f[0], f[1], m.Fyd)) << f[0] << " " << f[1];
                            if (::testing::Test::HasFailure()) return;  // one case shown, not a flood
                            ++confrontati;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(confrontati, 2 * 4 * 2 * (6 * 2 - 1) * 5);
}

// One layer and the long steel law: region C runs from a tension to a compression, and the line
// of this tension load crosses it twice, so that its residual has one sign at both limits. The
// search must still solve it.
TEST(RiferimentoSezioni, CampoConLeDueIntersezioniDellaRetta) {
    const MaterialiCalcolo m = materiali_slu(1, 250);
    const SezioneRettT s{30, 30, 0, 30, 14, 0, 4, "R"};
    const EsitoSLU n = CalcolaSLU_Sezione(s, m, -25000, 2500);
    EXPECT_EQ(n.CampoRottura, "C");
    EXPECT_LT(n.SforzoNormaleUltimo, 0);
    confronta(n, riferimento::CalcolaSLU_Sezione(s, m, -25000, 2500), "trazione in C");
}


// ---- The polygonal check ------------------------------------------------------------------------

// A column's rectangle b × h with n bars of diameter fi at their places along the depth, all in
// one perimeter layer, as the column stack checks it.
SezionePoligonale pilastro(double b, double h, const std::vector<double>& quote, int fi) {
    SezionePoligonale s;
    s.XPoligono = {0, 0, b, b};
    s.YPoligono = {0, h, h, 0};
    s.ArmaturaPerimetrale = 1;
    const long n = static_cast<long>(quote.size());
    s.FerriSup.Dimensiona(n);
    s.FerriSup.NumFerri1 = static_cast<std::int16_t>(n);
    s.FerriSup.Diametro1 = static_cast<std::int16_t>(fi);
    for (long i = 1; i <= n; ++i) {
        s.FerriSup.DiametroFerro(i) = s.FerriSup.Diametro1;
        s.FerriSup.OrdinataFerro(i) = quote[static_cast<std::size_t>(i - 1)];
        s.FerriSup.AscissaFerro(i) = b / 2;
    }
    s.FerriSup.Assegnato = 1;
    s.XBaricentroSez = b / 2;
    s.YBaricentroSez = h / 2;
    return s;
}

void confronta(const EsitoSLU_SezioneGenerica& n, const EsitoSLU_SezioneGenerica& r, const std::string& dove) {
    SCOPED_TRACE(dove);
    EXPECT_EQ(n.Equilibrio, r.Equilibrio);
    EXPECT_EQ(n.LatoCompresso, r.LatoCompresso);
    EXPECT_EQ(n.Forma, r.Forma);
    EXPECT_EQ(n.x, r.x);
    EXPECT_TRUE(static_cast<const EsitoSLU&>(n) == static_cast<const EsitoSLU&>(r))
        << "M " << n.MomentoUltimo << " / " << r.MomentoUltimo << ", N " << n.SforzoNormaleUltimo << " / "
        << r.SforzoNormaleUltimo << ", GS " << n.GradoSicurezza << " / " << r.GradoSicurezza << ", " << n.Errore
        << " / " << r.Errore;
    ASSERT_EQ(n.Barre.size(), r.Barre.size());
    for (std::size_t i = 0; i < n.Barre.size(); ++i) {
        EXPECT_EQ(n.Barre[i].Deformazione, r.Barre[i].Deformazione) << i;
        EXPECT_EQ(n.Barre[i].TensioneFerro, r.Barre[i].TensioneFerro) << i;
    }
}

// Seeded N–M pairs over the sweep's outlines (the circle also as "circolare", with its coarser
// step), columns with their bars along the depth, both steel laws, each result passed on as the
// next pair's previous record: across the domain, beyond it, on the axes, near the cap, with
// eccentricities past a metre, and the outline of too many strips. The search that finds where
// the march stops must give the march's own results, to the last bit.
TEST(RiferimentoSezioni, VerificaPoligonaleComeLaMarcia) {
    AzzeraStatoProgramma();
    std::mt19937 g(3536);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<std::pair<SezionePoligonale, double>> casi;
    prova::materiali();
    for (const prova::Sezione& ps : sezioni(g)) {
        const double H = prova::imposta(ps);
        casi.emplace_back(prova::sezione_di(SezioneVerifica), H);
    }
    casi.push_back(casi.front());
    casi.back().first.TipoSezione = "circolare";
    for (int i = 0; i < 6; ++i) {
        const double b = 30 + 10 * i, h = 30 + 60 * u(g), c = 5;
        std::vector<double> quote;
        for (int k = 0; k < 2 + i; ++k) quote.push_back(c + (h - 2 * c) * k / (1 + i));
        quote.push_back(h / 2);
        casi.emplace_back(pilastro(b, h, quote, 12 + 2 * i), h);
    }
    const double H_molti = prova::imposta(prova::cerchio(25, 300, 12, 16, 20));
    casi.emplace_back(prova::sezione_di(SezioneVerifica), H_molti);
    const char* forme[] = {"R", "T", "Trov"};
    int confrontati = 0, equilibri = 0;
    for (int legge = 0; legge < 2; ++legge) {
        prova::materiali(legge);
        const StatoMateriali m = Materiali;
        for (std::size_t caso = 0; caso < casi.size(); ++caso) {
            const auto& [s, H] = casi[caso];
            double area = 0, As = 0;
            for (std::size_t i = 0, n = s.XPoligono.size(); i < n; ++i) {
                const std::size_t j = (i + 1) % n;
                area += (s.XPoligono[j] * s.YPoligono[i] - s.XPoligono[i] * s.YPoligono[j]) / 2;
            }
            for (const StratoFerri* f : {&s.FerriSup, &s.FerriInf})
                for (long i = 1; i <= f->NumeroFerri(); ++i) As += AreaFerro(f->DiametroFerro(i));
            const double n_cap = std::fabs(area) * m.Fcd / 1.25 + As * m.Fyd, n_traz = -As * m.Fyd;
            const double m_scala = (std::fabs(area) * m.Fcd * H / 8 + As * m.Fyd * H / 2) / 100;
            std::vector<std::pair<double, double>> coppie = {
                {0, m_scala},           {0, -m_scala},          {n_cap / 2, 0},         {n_traz / 2, 0},
                {0.0005, m_scala / 3},  {n_cap * 0.999, m_scala / 50}, {n_cap * 1.2, 0}, {n_traz * 1.1, m_scala / 10},
                {n_cap / 500, m_scala}, {-n_cap / 500, -m_scala}, {0, 0}};
            for (int i = 0; i < 25; ++i)
                coppie.emplace_back(n_traz * 1.2 + (n_cap * 1.1 - n_traz * 1.2) * u(g), (2 * u(g) - 1) * 1.3 * m_scala);
            EsitoSLU_SezioneGenerica n, r;
            for (const auto& [N, M] : coppie) {
                const char* forma = forme[confrontati % 3];
                std::ostringstream dove;
                dove << "legge " << legge << " caso " << caso << " H " << H << ", N " << N << " M " << M << " " << forma;
                n = CalcolaSLU_SezioneGenerica(s, m, N, M, H, forma, n);
                r = riferimento::CalcolaSLU_SezioneGenerica(s, m, N, M, H, forma, r);
                confronta(n, r, dove.str());
                if (::testing::Test::HasFailure()) return;  // one case shown, not a flood
                ++confrontati;
                equilibri += n.Equilibrio;
            }
        }
    }
    EXPECT_GT(confrontati, 1800);
    EXPECT_GT(equilibri, 1500);
}

}  // namespace
}  // namespace dunor
