#include "common/outlines/sezioni_tipo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "modules/sections/analysis/geo_masse.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {
namespace {

constexpr double kPi = std::numbers::pi;

DatiSezioneTipo Forma(int indice, std::initializer_list<std::pair<int, double>> valori, bool saldata = false,
                      double saldatura_mm = 0) {
    DatiSezioneTipo d;
    d.indice = indice;
    for (const auto& [i, v] : valori) d.dim[i] = v;
    d.saldata = saldata;
    d.saldatura_mm = saldatura_mm;
    return d;
}

// Independent of the code under test: the shoelace sums, counterclockwise positive.
struct Integrali {
    double area, xg, yg;
};
Integrali Shoelace(const Contorno& c) {
    double a = 0, sx = 0, sy = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Punto p = c[i], q = c[(i + 1) % c.size()];
        const double cr = p.x * q.y - q.x * p.y;
        a += cr;
        sx += cr * (p.x + q.x);
        sy += cr * (p.y + q.y);
    }
    a /= 2;
    return {std::abs(a), sx / (6 * a), sy / (6 * a)};
}

// Plastic modulus by horizontal strips: at each strip's mid-height the width is the sum of the
// intervals cut by the outline (even-odd rule); the equal-area axis from the cumulative area.
double ModuloPerStrisce(const Contorno& c, bool orizzontale, int strisce = 40000) {
    Contorno k = c;
    if (!orizzontale)
        for (auto& p : k) std::swap(p.x, p.y);
    double lo = k[0].y, hi = k[0].y;
    for (const auto& p : k) { lo = std::min(lo, p.y); hi = std::max(hi, p.y); }
    const double dy = (hi - lo) / strisce;
    std::vector<double> w(strisce);
    for (int s = 0; s < strisce; ++s) {
        const double y = lo + (s + 0.5) * dy;
        std::vector<double> xs;
        for (std::size_t i = 0; i < k.size(); ++i) {
            const Punto a = k[i], b = k[(i + 1) % k.size()];
            if ((a.y > y) != (b.y > y)) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) w[s] += xs[i + 1] - xs[i];
    }
    double tot = 0;
    for (double v : w) tot += v * dy;
    double cum = 0, asse = lo;
    for (int s = 0; s < strisce; ++s) {
        if (cum + w[s] * dy >= tot / 2) {
            asse = lo + s * dy + (tot / 2 - cum) / w[s];
            break;
        }
        cum += w[s] * dy;
    }
    double W = 0;
    for (int s = 0; s < strisce; ++s) W += w[s] * dy * std::abs(lo + (s + 0.5) * dy - asse);
    return W;
}

struct CasoForma {
    std::string nome;
    DatiSezioneTipo dati;
    double area;          // closed form of the outline's area
    double xg, yg;        // closed form of its centroid, local frame
    double area_profilo;  // AreaProfilo written at the take-over
};

std::ostream& operator<<(std::ostream& o, const CasoForma& c) { return o << c.nome; }

std::vector<CasoForma> Forme() {
    const double b = 30, h = 50;
    std::vector<CasoForma> v;
    v.push_back({"rettangolo", Forma(kRettangolare, {{1, b}, {2, h}}), b * h, b / 2, h / 2, b * h});
    {   // T b 20, h 20, tf 2, tw 1: flange 40 at 19, web 18 at 9
        const double af = 40, aw = 18;
        v.push_back({"T", Forma(kT, {{1, 20}, {2, 20}, {3, 2}, {4, 1}}), af + aw, 10, (af * 19 + aw * 9) / (af + aw), 58});
        v.push_back({"T_rovescia", Forma(kTRovescia, {{1, 20}, {2, 20}, {3, 2}, {4, 1}}), af + aw, 10, (af * 1 + aw * 11) / (af + aw), 58});
    }
    {   // I bs 20, h 40, ts 2, tw 1, bi 30, ti 3: flanges centred on x = 15
        const double as = 40, ai = 90, aw = 35;
        const double a = as + ai + aw;
        v.push_back({"I", Forma(kI, {{1, 20}, {2, 40}, {3, 2}, {4, 1}, {5, 30}, {6, 3}}), a, 15,
                     (as * 39 + ai * 1.5 + aw * 20.5) / a, a});
        // welded, leg 10 mm = 1 cm: four triangles of r²/2 each, beside the web at the flanges
        const double r = 1, at = r * r / 2;
        const double aws = a + 4 * at;
        const double yws = (as * 39 + ai * 1.5 + aw * 20.5 + 2 * at * (3 + r / 3) + 2 * at * (38 - r / 3)) / aws;
        v.push_back({"I_saldata", Forma(kI, {{1, 20}, {2, 40}, {3, 2}, {4, 1}, {5, 30}, {6, 3}}, true, 10), aws, 15, yws,
                     35 * 1 + 20 * 2 + 30 * 3 + 2 * r * r});
    }
    {   // L b 20, h 30, ta 2, tv 3: vertical leg 3 x 30, horizontal 17 x 2
        const double a1 = 90, a2 = 34;
        v.push_back({"L", Forma(kL, {{1, 20}, {2, 30}, {3, 2}, {4, 3}}), a1 + a2, (a1 * 1.5 + a2 * 11.5) / (a1 + a2),
                     (a1 * 15 + a2 * 1) / (a1 + a2), 124});
    }
    {   // C b 10, h 30, tf 2, tw 1.5: web 1.5 x 30, flanges 8.5 x 2
        const double aw = 45, af = 2 * 17;
        v.push_back({"C", Forma(kC, {{1, 10}, {2, 30}, {3, 2}, {4, 1.5}}), aw + af, (aw * 0.75 + af * 5.75) / (aw + af), 15, 79});
    }
    {   // 64 chords of R 20: N/2 R² sin(2π/N)
        const double R = 20, a = 32 * R * R * std::sin(2 * kPi / 64);
        v.push_back({"cerchio", Forma(kCircolare, {{5, R}}), a, 0, 0, kPi * R * R});
        const double Ri = 15;
        v.push_back({"anello", Forma(kAnulare, {{5, R}, {6, 5}}), 32 * (R * R - Ri * Ri) * std::sin(2 * kPi / 64), 0, 0,
                     kPi * (R * R - Ri * Ri)});
        // hole Ri 8 about (5, 0): outer rim of 66 chords, hole of 64
        const double ae = 33 * R * R * std::sin(2 * kPi / 66), af = 32 * 64 * std::sin(2 * kPi / 64);
        v.push_back({"anello_asimmetrico", Forma(kAnulareAsimmetrica, {{5, R}, {11, 8}, {12, 5}}), ae - af, -af * 5 / (ae - af), 0,
                     kPi * (R * R - 64)});
        v.push_back({"anello_asimmetrico_tangente", Forma(kAnulareAsimmetrica, {{5, R}, {11, 8}, {12, 12}}), ae - af,
                     -af * 12 / (ae - af), 0, kPi * (R * R - 64)});
    }
    v.push_back({"scatolare", Forma(kScatolare, {{1, 20}, {2, 10}, {6, 1}}), 200 - 18 * 8, 10, 5, 56});
    {   // walls ss 1, si 2, sl 1.5, sd 0.5 of a 20 x 10 box: hole 18 x 7 from (1.5, 2)
        const double ah = 18 * 7, a = 200 - ah;
        v.push_back({"scatolare_asimmetrico", Forma(kScatolareAsimmetrica, {{1, 20}, {2, 10}, {7, 1}, {8, 2}, {9, 1.5}, {10, 0.5}}),
                     a, (200 * 10 - ah * 10.5) / a, (200 * 5 - ah * 5.5) / a, a});
    }
    {   // hexagon of apothem 10: n R² tan(π/n)
        const double R = 10, a = 6 * R * R * std::tan(kPi / 6);
        v.push_back({"esagono", Forma(kPoligonale, {{5, R}, {13, 6}}), a, 0, 0, a});
        const double ai = 6 * 64 * std::tan(kPi / 6);
        v.push_back({"esagono_cavo", Forma(kPoligonale, {{5, R}, {6, 2}, {13, 6}}), a - ai, 0, 0, a - ai});
        v.push_back({"quadrato_cavo", Forma(kPoligonale, {{5, R}, {6, 2}, {13, 4}}), 400 - 256, 0, 0, 400 - 256});
    }
    return v;
}

class FormeTipo : public ::testing::TestWithParam<CasoForma> {};

// Area and centroid of each outline against its closed form, through the outline itself and
// through the triangulation; the take-over writes the closed-form area of the shape.
TEST_P(FormeTipo, AreaEBaricentroInFormaChiusa) {
    const auto& caso = GetParam();
    ASSERT_FALSE(ValidaSezioneTipo(caso.dati)) << caso.nome;
    const Contorno c = ContornoSezioneTipo(caso.dati);
    const auto s = Shoelace(c);
    EXPECT_NEAR(s.area, caso.area, 1e-4 * caso.area) << caso.nome;
    EXPECT_NEAR(s.xg, caso.xg, 1e-4) << caso.nome;
    EXPECT_NEAR(s.yg, caso.yg, 1e-4) << caso.nome;
    const auto g = GeoMasse(c);
    ASSERT_EQ(g.esito, EsitoGeometria::Calcolata) << caso.nome;
    EXPECT_NEAR(g.Area, caso.area, 1e-4 * caso.area) << caso.nome;
    EXPECT_NEAR(g.XBaricentro, caso.xg, 1e-4) << caso.nome;
    EXPECT_NEAR(g.YBaricentro, caso.yg, 1e-4) << caso.nome;
    const auto a = AssumiSezioneTipo(caso.dati, {});
    EXPECT_NEAR(a.Profilato.AreaProfilo, caso.area_profilo, 1e-3) << caso.nome;
}

// Every plastic modulus written at the take-over is taken about the equal-area axis: a fine
// strip sum agrees within 0.1 % (the round shapes write the true circle's closed form, which
// the 64-chord outline approaches from below).
TEST_P(FormeTipo, ModuliPlasticiAttornoAllAsseEquiarea) {
    const auto& caso = GetParam();
    const Contorno c = ContornoSezioneTipo(caso.dati);
    const auto a = AssumiSezioneTipo(caso.dati, {});
    const bool tondo = caso.dati.indice == kCircolare || caso.dati.indice == kAnulare || caso.dati.indice == kAnulareAsimmetrica;
    const double tol = tondo ? 5e-3 : 1e-3;
    EXPECT_NEAR(a.Profilato.ModuloPlasticoY, ModuloPerStrisce(c, true), tol * a.Profilato.ModuloPlasticoY) << caso.nome;
    EXPECT_NEAR(a.Profilato.ModuloPlasticoZ, ModuloPerStrisce(c, false), tol * a.Profilato.ModuloPlasticoZ) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(Dodici, FormeTipo, ::testing::ValuesIn(Forme()),
                         [](const auto& info) { return info.param.nome; });

// A steel T b 20, h 20, tf 2, tw 1: the equal-area axis lies 1.45 below the top, and the plastic
// modulus is 20·1.45²/2 + 20·0.55²/2 + (18.55² − 0.55²)/2 = 195.95 cm³ (twice the static moment
// about the centroidal axis would give 252.7, 29 % more).
TEST(ModuloPlastico, TAcciaio) {
    const auto a = AssumiSezioneTipo(Forma(kT, {{1, 20}, {2, 20}, {3, 2}, {4, 1}}), {});
    EXPECT_NEAR(a.Profilato.ModuloPlasticoY, 195.95, 1e-6);
    const auto m = ModuloPlasticoEquiarea(ContornoSezioneTipo(Forma(kT, {{1, 20}, {2, 20}, {3, 2}, {4, 1}})), true);
    EXPECT_NEAR(m.asse, 18.55, 1e-9);
}

TEST(SezioniTipo, RettangoloAssunto) {
    ProfiloAcciaio prec;
    prec.PendenzaAla = 0.14f;  // a member the shape does not set
    const auto a = AssumiSezioneTipo(Forma(kRettangolare, {{1, 30}, {2, 50}}), prec);
    const Contorno atteso{{-15, -25}, {-15, 25}, {15, 25}, {15, -25}};
    EXPECT_EQ(a.poligono, atteso);
    EXPECT_EQ(a.TipoSezione, "rettangolare");
    EXPECT_EQ(NomeProfilo(a.Profilato), "rettangolare");
    EXPECT_DOUBLE_EQ(a.Profilato.AreaProfilo, 1500);
    EXPECT_DOUBLE_EQ(a.Profilato.ModuloPlasticoY, 18750);
    EXPECT_DOUBLE_EQ(a.Profilato.ModuloPlasticoZ, 11250);
    EXPECT_FLOAT_EQ(a.Profilato.PendenzaAla, 0.14f);
    EXPECT_EQ(a.SpessoreTorsione, 0.0);
}

TEST(SezioniTipo, ContiDiVerticiEPosizioni) {
    EXPECT_EQ(ContornoSezioneTipo(Forma(kI, {{1, 20}, {2, 40}, {3, 2}, {4, 1}, {5, 30}, {6, 3}}, true, 0)).size(), 16u);
    EXPECT_EQ(ContornoSezioneTipo(Forma(kAnulareAsimmetrica, {{5, 20}, {11, 8}, {12, 12}})).size(), 130u);
    EXPECT_EQ(ContornoSezioneTipo(Forma(kAnulareAsimmetrica, {{5, 20}, {11, 8}, {12, 5}})).size(), 132u);
    EXPECT_EQ(ContornoSezioneTipo(Forma(kPoligonale, {{5, 10}, {13, 2}})).size(), 3u);
    EXPECT_EQ(LatiPoligono(2), 3);
    EXPECT_EQ(LatiPoligono(5.6), 6);
    // a solid square stands on a corner, a hollow one lies on a side
    const auto pieno = ContornoSezioneTipo(Forma(kPoligonale, {{5, 10}, {13, 4}}));
    EXPECT_NEAR(pieno[0].x, 10 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(pieno[0].y, 0, 1e-9);
    const auto cavo = ContornoSezioneTipo(Forma(kPoligonale, {{5, 10}, {6, 2}, {13, 4}}));
    EXPECT_NEAR(cavo[0].x, 10, 1e-6);
    EXPECT_NEAR(cavo[0].y, 10, 1e-6);
    // the circle's first vertex lies at 5.625°, the last at (R, 0)
    const auto cerchio = ContornoSezioneTipo(Forma(kCircolare, {{5, 10}}));
    EXPECT_NEAR(std::atan2(cerchio[0].y, cerchio[0].x) * 180 / kPi, 5.625, 1e-4);
    EXPECT_EQ(cerchio.back(), (Punto{10, 0}));
    // an I with the wider flange at the bottom: the common axis at (bi − bs)/2 after the take-over
    const auto i = AssumiSezioneTipo(Forma(kI, {{1, 20}, {2, 40}, {3, 2}, {4, 1}, {5, 30}, {6, 3}}), {});
    EXPECT_DOUBLE_EQ(i.poligono[0].x + 15, 5);  // left end of the bottom flange at −15 + 5
    const auto saldata = AssumiSezioneTipo(Forma(kI, {{1, 20}, {2, 40}, {3, 2}, {4, 1}, {5, 30}, {6, 3}}, true, 5), {});
    EXPECT_EQ(saldata.poligono[0], (Punto{0, 0}));
    EXPECT_FLOAT_EQ(saldata.Profilato.RaggioRaccordo, 0.5f);
    // a fixed 15-character name
    EXPECT_EQ(NomeProfilo(AssumiSezioneTipo(Forma(kScatolareAsimmetrica, {{1, 20}, {2, 10}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}), {}).Profilato),
              "scatolare asimm");
}

struct CasoRifiuto {
    std::string nome;
    DatiSezioneTipo dati;
    std::string messaggio;
};
std::ostream& operator<<(std::ostream& o, const CasoRifiuto& c) { return o << c.nome; }

class SezioniRifiutate : public ::testing::TestWithParam<CasoRifiuto> {};

// Dimensions that would make the outline cross itself are refused, naming the dimension.
TEST_P(SezioniRifiutate, MessaggioCheNominaLaDimensione) {
    const auto& caso = GetParam();
    const auto m = ValidaSezioneTipo(caso.dati);
    ASSERT_TRUE(m) << caso.nome;
    EXPECT_EQ(*m, caso.messaggio) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Forme, SezioniRifiutate,
    ::testing::Values(
        CasoRifiuto{"base_nulla", Forma(kRettangolare, {{1, 0}, {2, 50}}), "La dimensione b deve essere maggiore di zero."},
        CasoRifiuto{"T_anima_larga", Forma(kT, {{1, 20}, {2, 20}, {3, 2}, {4, 25}}), "Lo spessore dell'anima tw non può superare la base b."},
        CasoRifiuto{"T_ala_alta", Forma(kTRovescia, {{1, 20}, {2, 20}, {3, 20}, {4, 2}}), "Lo spessore dell'ala tf deve essere minore dell'altezza h."},
        CasoRifiuto{"I_ali_alte", Forma(kI, {{1, 20}, {2, 10}, {3, 5}, {4, 1}, {5, 20}, {6, 5}}), "Gli spessori delle ali ts + ti devono essere minori dell'altezza h."},
        CasoRifiuto{"I_anima_larga", Forma(kI, {{1, 20}, {2, 40}, {3, 2}, {4, 12}, {5, 10}, {6, 2}}), "Lo spessore dell'anima tw non può superare la larghezza dell'ala inferiore bi."},
        CasoRifiuto{"I_saldatura", Forma(kI, {{1, 20}, {2, 40}, {3, 2}, {4, 1}, {5, 10}, {6, 2}}, true, 50), "La saldatura non può sporgere oltre le ali: tw + 2 volte la saldatura supera la larghezza dell'ala."},
        CasoRifiuto{"L_ala", Forma(kL, {{1, 10}, {2, 30}, {3, 2}, {4, 10}}), "Lo spessore dell'ala verticale tv deve essere minore della base b."},
        CasoRifiuto{"C_ali", Forma(kC, {{1, 10}, {2, 30}, {3, 15}, {4, 1}}), "Due volte lo spessore delle ali tf deve essere minore dell'altezza h."},
        CasoRifiuto{"anello_spessore", Forma(kAnulare, {{5, 10}, {6, 10}}), "Lo spessore s deve essere minore del raggio R."},
        CasoRifiuto{"foro_fuori", Forma(kAnulareAsimmetrica, {{5, 20}, {11, 15}, {12, 9.8}}), "Il foro esce dalla sezione: Ri + e deve essere minore del raggio R."},
        CasoRifiuto{"scatolare_pareti", Forma(kScatolare, {{1, 20}, {2, 10}, {6, 5}}), "Due volte lo spessore s deve essere minore dell'altezza h."},
        CasoRifiuto{"scatolare_asimm", Forma(kScatolareAsimmetrica, {{1, 20}, {2, 10}, {7, 1}, {8, 1}, {9, 12}, {10, 8}}), "Gli spessori laterali sl + sd devono essere minori della base b."},
        CasoRifiuto{"poligono_spessore", Forma(kPoligonale, {{5, 10}, {6, 12}, {13, 6}}), "Lo spessore s deve essere minore dell'apotema R."}),
    [](const auto& info) { return info.param.nome; });

TEST(Poligono, SensoOrarioDelRettangoloAntiorario) {
    // counterclockwise 30 × 50 from its corner, centroid at the middle: all four corners equally
    // far, so the first stays first
    Contorno c{{0, 0}, {30, 0}, {30, 50}, {0, 50}};
    EXPECT_DOUBLE_EQ(OrdinaSensoOrario(c, 15, 25), -1500);
    EXPECT_EQ(c, (Contorno{{0, 0}, {0, 50}, {30, 50}, {30, 0}}));
    const Contorno prima = c;
    EXPECT_DOUBLE_EQ(OrdinaSensoOrario(c, 15, 25), 1500);
    EXPECT_EQ(c, prima);
    OrdinaSensoOrario(c, 15, 25, true);
    EXPECT_EQ(c[0], (Punto{0, 50}));
    // the farthest vertex from an off-centre point goes first
    Contorno d{{0, 0}, {0, 50}, {30, 50}, {30, 0}};
    OrdinaSensoOrario(d, 1, 1);
    EXPECT_EQ(d[0], (Punto{30, 50}));
}

TEST(Poligono, RotazioneAttornoAlBaricentro) {
    std::vector<Punto> p{{6, 2}};
    Ruota(p, 5, 2, kPi / 2);
    EXPECT_NEAR(p[0].x, 5, 1e-12);
    EXPECT_NEAR(p[0].y, 3, 1e-12);
}

// The same section (built counterclockwise), its mirror (clockwise) and its rotation by 30° give one area and
// matching centroids through the triangulation.
TEST(Poligono, SpecchioERotazioneInvarianti) {
    const Contorno l = ContornoSezioneTipo(Forma(kL, {{1, 20}, {2, 30}, {3, 2}, {4, 3}}));
    const auto g = GeoMasse(l);
    ASSERT_EQ(g.esito, EsitoGeometria::Calcolata);
    Contorno specchio = l;
    for (auto& p : specchio) p.x = -p.x;  // a mirror reverses the winding
    ASSERT_LT(AreaConSegno(l) * AreaConSegno(specchio), 0);
    const auto gs = GeoMasse(specchio);
    ASSERT_EQ(gs.esito, EsitoGeometria::Calcolata);
    EXPECT_NEAR(gs.Area, g.Area, 1e-9);
    EXPECT_NEAR(gs.XBaricentro, -g.XBaricentro, 1e-5);
    EXPECT_NEAR(gs.YBaricentro, g.YBaricentro, 1e-5);
    std::vector<Punto> ruotato = l;
    Ruota(ruotato, 0, 0, kPi / 6);
    const auto gr = GeoMasse(ruotato);
    ASSERT_EQ(gr.esito, EsitoGeometria::Calcolata);
    std::vector<Punto> c{{g.XBaricentro, g.YBaricentro}};
    Ruota(c, 0, 0, kPi / 6);
    EXPECT_NEAR(gr.Area, g.Area, 1e-9);
    EXPECT_NEAR(gr.XBaricentro, c[0].x, 2e-5);
    EXPECT_NEAR(gr.YBaricentro, c[0].y, 2e-5);
}

}  // namespace
}  // namespace dunor::sez

namespace dunor::sez {
namespace {

TEST(SezioniTipo, CaselleRichieste) {
    std::array<std::string, 14> t{};
    EXPECT_EQ(kMsgCampoVuoto, std::string("Campo dati vuoto non ammesso!"));
    t[1] = "30";
    EXPECT_EQ(CasellaMancante(kRettangolare, false, t), 2);
    t[2] = "50";
    EXPECT_FALSE(CasellaMancante(kRettangolare, false, t));
    // the last missing box in the order listed
    EXPECT_EQ(CasellaMancante(kT, false, t), 4);
    t[3] = "2"; t[4] = "1";
    EXPECT_FALSE(CasellaMancante(kI, false, t));
    EXPECT_EQ(CasellaMancante(kI, true, t), 6);
    // a box wall that reads 0 is missing too
    t[6] = "0";
    EXPECT_EQ(CasellaMancante(kScatolare, false, t), 6);
    t[6] = "0,5";
    EXPECT_FALSE(CasellaMancante(kScatolare, false, t));
    EXPECT_EQ(CasellaMancante(kPoligonale, false, t), 13);
}

}  // namespace
}  // namespace dunor::sez
