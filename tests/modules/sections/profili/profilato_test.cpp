// Steel-profile outlines: the worked values of each family, and the outlines checked by
// integrals written here (Green's formulas over the polygon) against published constants.
#include "modules/sections/outlines/profilato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/catalogo_profili.h"
#include "tests/modules/sections/profili/profili_support.h"

namespace dunor::sez {
namespace {

using prova::Green;
using prova::Integrali;

// The part of the polygon with y ≥ 0 (Sutherland–Hodgman against one half-plane: its area and
// moments are exact even for a concave outline).
Contorno SopraZero(const Contorno& c) {
    Contorno out;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Punto p = c[i], q = c[(i + 1) % c.size()];
        const bool pin = p.y >= 0, qin = q.y >= 0;
        if (pin) out.push_back(p);
        if (pin != qin) {
            const double t = p.y / (p.y - q.y);
            out.push_back({p.x + t * (q.x - p.x), 0});
        }
    }
    return out;
}

using prova::Semplice;

ProfiloAcciaio Profilo(const std::string& nome, float H, float B, float tf, float tw, float r, float r1 = 0,
                       float p = 0, float r2 = 0) {
    ProfiloAcciaio q;
    ImpostaNomeProfilo(q, nome);
    q.Altezza = H;
    q.Base = B;
    q.SpessoreAla = tf;
    q.SpessoreAnima = tw;
    q.RaggioRaccordo = r;
    RaggioRaccordoAla(q) = r1;
    RaggioRaccordoAnima(q) = r2;
    q.PendenzaAla = p;
    NumeroLati(q) = 10;
    return q;
}
ProfiloAcciaio Ipe80() { return Profilo("IPE", 8, 4.6f, 0.52f, 0.38f, 0.5f); }
ProfiloAcciaio Ipn80() { return Profilo("IPN", 8, 4.2f, 0.59f, 0.39f, 0.39f, 0.23f, 0.14f); }
ProfiloAcciaio Upn80() { return Profilo("UPN", 8, 4.5f, 0.8f, 0.6f, 0.8f, 0.4f, 0.08f); }
ProfiloAcciaio Uap80() { return Profilo("UAP", 8, 4.5f, 0.8f, 0.5f, 0.8f); }
ProfiloAcciaio L20() {
    ProfiloAcciaio q = Profilo("L", 2, 2, 0, 0.3f, 0.35f, 0.2f);
    PosBaricentroY(q) = PosBaricentroZ(q) = 0.596;
    return q;
}
ProfiloAcciaio T20() { return Profilo("T tondi", 2, 2, 0.3f, 0.3f, 0, 0.15f, 0.02f, 0.1f); }
ProfiloAcciaio Tubo(float D, float s) { return Profilo("Tubi", D, 0, 0, s, 0); }
ProfiloAcciaio Scatola(const char* nome, float H, float B, float s) { return Profilo(nome, H, B, 0, s, 0); }

double Area(const Contorno& c) { return Green(c).A; }  // clockwise outlines: negative
double MinY(const Contorno& c) {
    double m = 1e300;
    for (auto p : c) m = std::min(m, p.y);
    return m;
}
double MaxY(const Contorno& c) {
    double m = -1e300;
    for (auto p : c) m = std::max(m, p.y);
    return m;
}
// The outline maps onto itself mirrored about x = 0 (compared at four decimals).
bool SimmetricoX(const Contorno& c) {
    for (auto p : c) {
        bool trovato = false;
        for (auto q : c)
            if (std::abs(q.x + p.x) < 5e-5 && std::abs(q.y - p.y) < 5e-5) trovato = true;
        if (!trovato) return false;
    }
    return true;
}

TEST(ContornoProfilato, ValoriDelleFamiglie) {
    struct Caso {
        const char* voce;
        ProfiloAcciaio p;
        std::size_t vertici;
        double area;
        double tolleranza;
    };
    const std::vector<Caso> casi{
        {"IPE 80", Ipe80(), 52, 7.647, 5e-4},
        {"IPN 80", Ipn80(), 92, 7.574, 5e-4},
        {"UPN 80", Upn80(), 48, 11.026, 5e-4},
        {"UAP 80", Uap80(), 28, 10.679, 5e-4},
        {"L 20x3", L20(), 36, 1.119, 5e-4},
        {"T 20x20x3", T20(), 68, 1.119, 5e-4},
        {"Tubo 17.2x2", Tubo(1.72f, 0.2f), 130, 0.9535, 5e-5},
        {"Scat 40x40x2.9", Scatola("Scat Quad", 4, 4, 0.29f), 76, 4.297, 5e-4},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.voce);
        const EsitoProfilato e = ContornoProfilato(k.p, 7850);
        ASSERT_TRUE(e.valido);
        EXPECT_EQ(e.Poligono.size(), k.vertici);
        EXPECT_NEAR(-Area(e.Poligono), k.area, k.tolleranza);
        EXPECT_GT(AreaConSegno(e.Poligono), 0);  // clockwise
        EXPECT_TRUE(Semplice(e.Poligono));
    }
}

TEST(ContornoProfilato, VerticiDelleFamiglie) {
    const Contorno ipe = ContornoProfilato(Ipe80(), 7850).Poligono;
    EXPECT_EQ(ipe.front(), (Punto{-2.3, 4}));
    EXPECT_EQ(ipe.back(), (Punto{-2.3, 3.48}));  // six decimals: no −2.3000004

    const Contorno ipn = ContornoProfilato(Ipn80(), 7850).Poligono;
    EXPECT_NEAR(ipn.back().x, -2.1, 1e-6);
    EXPECT_NEAR(4 - ipn.back().y, 0.243, 5e-4);
    EXPECT_TRUE(SimmetricoX(ipn));

    // UPN 80: symmetric about mid-depth; its own centroid 1.452 from the back of the web, which
    // lies at x = −PosBaricentroZ (0 here).
    const Contorno upn = ContornoProfilato(Upn80(), 7850).Poligono;
    const Integrali gu = Green(upn);
    EXPECT_NEAR(gu.Sy / gu.A, 1.452, 5e-4);
    EXPECT_NEAR(gu.Sx / gu.A, 0, 1e-9);

    const Integrali gl = Green(ContornoProfilato(L20(), 7850).Poligono);
    EXPECT_NEAR(gl.Sy / gl.A, 0, 5e-4);  // the catalogue's 0.596 from both backs
    EXPECT_NEAR(gl.Sx / gl.A, 0, 5e-4);

    const Contorno t = ContornoProfilato(T20(), 7850).Poligono;
    EXPECT_NEAR(MinY(t), 0, 1e-6);
    EXPECT_NEAR(MaxY(t), 2, 1e-6);
    EXPECT_TRUE(SimmetricoX(t));

    const Contorno tubo = ContornoProfilato(Tubo(1.72f, 0.2f), 7850).Poligono;
    EXPECT_NEAR(tubo[0].x, 0.86, 1e-6);
    EXPECT_NEAR(tubo[64].x, 0.86, 1e-6);
    EXPECT_NEAR(tubo[64].y, 0, 1e-6);
    EXPECT_NEAR(tubo[65].x, 0.66, 1e-6);
    EXPECT_EQ(tubo[65].y, 0);

    const EsitoProfilato shs = ContornoProfilato(Scatola("Scat Quad", 4, 4, 0.29f), 7850);
    EXPECT_EQ(shs.Poligono[37], (Punto{2, 0}));
    EXPECT_NEAR(shs.Poligono[38].x, 1.71, 1e-6);
    EXPECT_NEAR(shs.Profilato.RaggioRaccordo, 0.0967, 5e-5);
    EXPECT_NEAR(RaggioRaccordoAla(shs.Profilato), 0.0483, 5e-5);
    EXPECT_FLOAT_EQ(shs.Profilato.SpessoreAla, 0.29f);
    EXPECT_EQ(NumeroLati(shs.Profilato), 8);
    EXPECT_TRUE(shs.ProfiloChiuso);
    EXPECT_FALSE(ContornoProfilato(Ipe80(), 7850).ProfiloChiuso);
}

TEST(ContornoProfilato, SaldatiSenzaArchi) {
    ProfiloAcciaio p = Profilo("HSA", 30, 20, 1.5f, 0.8f, 0.5f);
    NumeroLati(p) = 25;
    const Contorno c = ContornoProfilato(p, 7850).Poligono;
    ASSERT_EQ(c.size(), 16u);
    // Two flanges, the web and four weld triangles of legs r.
    EXPECT_NEAR(-Area(c), 2 * 20 * 1.5 + 27 * 0.8 + 4 * 0.25 / 2 * 0.5 * 2, 1e-4);
    EXPECT_EQ(c[3], (Punto{0.4 + 0.5, 15 - 1.5}));
    EXPECT_EQ(c[4], (Punto{0.4, 15 - 2}));

    // HSD: the origin on the centroid of the polygon itself.
    ProfiloAcciaio d = Profilo("HSD", 40, 0, 0, 1, 0.6f);
    LarghezzaAlaSup(d) = 30;
    d.SpessoreAlaSup = 2;
    LarghezzaAlaInf(d) = 20;
    d.SpessoreAlaInf = 1.5f;
    const Contorno cd0 = ContornoHSD(d).punti;
    d.AreaProfilo = -Area(cd0);
    const EsitoProfilato e = ContornoProfilato(d, 7850);
    const Integrali g = Green(e.Poligono);
    EXPECT_NEAR(g.Sx / g.A, 0, 1e-5);
    EXPECT_NEAR(g.Sy / g.A, 0, 1e-5);
}

TEST(ContornoProfilato, TeeVivaESpazi) {
    const EsitoProfilato e = ContornoProfilato(Profilo("T vivi  ", 6, 6, 0.2f, 0.7f, 0), 7850);
    ASSERT_TRUE(e.valido);  // the name is trimmed
    ASSERT_EQ(e.Poligono.size(), 8u);
    EXPECT_NEAR(MinY(e.Poligono), -6, 1e-9);
    EXPECT_NEAR(MaxY(e.Poligono), 0, 1e-9);
    EXPECT_FLOAT_EQ(e.Profilato.SpessoreAla, 0.7f);
    EXPECT_NEAR(-Area(e.Poligono), 6 * 0.7 + 5.3 * 0.7, 1e-9);
}

TEST(ContornoProfilato, Rotaie) {
    struct Caso {
        const char* nome;
        double H, B;
    };
    for (const Caso k : {Caso{"Rotaia P", 6.5, 15}, Caso{"Rotaia M", 8.5, 20}, Caso{"Rotaia G", 9.5, 20}}) {
        SCOPED_TRACE(k.nome);
        ProfiloAcciaio p;
        ImpostaNomeProfilo(p, k.nome);
        p.AreaProfilo = 999;  // the previous profile's: must not give the weight
        const EsitoProfilato e = ContornoProfilato(p, 7850);
        ASSERT_TRUE(e.valido);
        const int n = NumeroLati(e.Profilato);
        EXPECT_EQ(e.Poligono.size(), static_cast<std::size_t>(10 * n + 14));
        EXPECT_EQ(e.Poligono.front(), (Punto{-k.B / 2, 0}));
        EXPECT_EQ(e.Poligono.back(), (Punto{k.B / 2, 0}));
        EXPECT_NEAR(MaxY(e.Poligono), k.H, 1e-9);
        EXPECT_TRUE(SimmetricoX(e.Poligono));
        EXPECT_TRUE(Semplice(e.Poligono));
        EXPECT_GT(AreaConSegno(e.Poligono), 0);
        // The weight of the outline drawn, not of the record's old area.
        EXPECT_NEAR(e.Profilato.AreaProfilo, -Area(e.Poligono), 1e-4);
        EXPECT_NEAR(e.PesoProfilo, e.Profilato.AreaProfilo * 0.785, 1e-9);
    }
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "Rotaia P");
    EXPECT_EQ(ContornoProfilato(p, 7850).Poligono.size(), 194u);
    ProfiloAcciaio q = Ipe80();  // whatever else the record holds
    ImpostaNomeProfilo(q, "Rotaia P");
    EXPECT_EQ(ContornoProfilato(q, 7850).Poligono, ContornoProfilato(p, 7850).Poligono);
}

TEST(ContornoProfilato, ProfiloNonNelCatalogo) {
    ProfiloAcciaio ignoto = Ipe80();
    ImpostaNomeProfilo(ignoto, "XYZ");
    ProfiloAcciaio vuoto;  // an entry the catalogue lacks: the name, no dimensions
    ImpostaNomeProfilo(vuoto, "HEB");
    NumeroLati(vuoto) = 10;
    ProfiloAcciaio lamiera;  // a sheet name the outlines do not know
    ImpostaNomeProfilo(lamiera, "A99/P999");
    for (const ProfiloAcciaio& p : {ignoto, vuoto, lamiera}) {
        SCOPED_TRACE(p.Nome);
        const EsitoProfilato e = ContornoProfilato(p, 7850);
        EXPECT_FALSE(e.valido);
        EXPECT_TRUE(e.Poligono.empty());
        EXPECT_EQ(e.Messaggio, "Profilo non presente nel catalogo: " + NomeProfilo(p));
    }
}

// IPE 200 (H 20, B 10, tf 0.85, tw 0.56, r 1.2, n 10) by Green's formulas against the
// catalogue's A 28.48 cm², Iy 1943 cm⁴, Wel,y 194.3 cm³, Wpl,y 220.6 cm³ (Euronorm 19-57).
TEST(ContornoProfilato, Ipe200ControIlCatalogo) {
    const Contorno c = ContornoProfilato(Profilo("IPE", 20, 10, 0.85f, 0.56f, 1.2f), 7850).Poligono;
    const Integrali g = Green(c);
    const double A = -g.A;
    const double yg = g.Sx / g.A;
    const double Iy = -g.Ixx - A * yg * yg;
    const Integrali sopra = Green(SopraZero(c));
    const double Wpl = 2 * std::abs(sopra.Sx);
    EXPECT_NEAR(yg, 0, 1e-9);
    EXPECT_NEAR(A, 28.48, 28.48 * 0.002);
    EXPECT_NEAR(Iy, 1943, 1943 * 0.002);
    EXPECT_NEAR(Iy / 10, 194.3, 194.3 * 0.002);
    EXPECT_NEAR(Wpl, 220.6, 220.6 * 0.002);
}

// Every I and H row of the catalogue: its outline's area against the record's AreaProfilo (the
// fillets as chords), clockwise and simple.
TEST(ContornoProfilato, OgniRigaIeHDelCatalogo) {
    int righe = 0;
    for (const FamigliaProfili& f : FamiglieProfili()) {
        if (f.Forma != FormaProfilo::Laminato && f.Forma != FormaProfilo::IPN && f.Forma != FormaProfilo::Saldato)
            continue;  // the other families have tables of their own shape
        const TabellaProfili t =
            LeggiTabellaProfili(std::string(DUNOR_DATA_DIR) + "/profili/" + std::string(f.File), f.Voci, f.Colonne);
        ASSERT_TRUE(t.valida()) << f.File << ": " << t.Errore;
        for (const RigaProfilo& riga : t.Righe) {
            SCOPED_TRACE(riga.Didascalia);
            const ProfiloAcciaio p = ProfiloDaRiga(f, riga);
            const EsitoProfilato e = ContornoProfilato(p, 7850);
            ASSERT_TRUE(e.valido);
            EXPECT_NEAR(-Area(e.Poligono), p.AreaProfilo, p.AreaProfilo * 0.005);
            EXPECT_GT(AreaConSegno(e.Poligono), 0);
            EXPECT_TRUE(Semplice(e.Poligono));
            EXPECT_NEAR(e.PesoProfilo, p.AreaProfilo * 0.785, 1e-9);
            ++righe;
        }
    }
    EXPECT_GT(righe, 500);
}

// The other families at two sizes against their published areas (EN 10365 / EN 10220); for the
// hollow sections of the catalogue's formula, the sharp-cornered ring.
TEST(ContornoProfilato, FamiglieADueMisure) {
    auto L = [](float a, float s, float r, float r1) { return Profilo("L", a, a, 0, s, r, r1); };
    struct Caso {
        const char* voce;
        ProfiloAcciaio p;
        double area;
    };
    const std::vector<Caso> casi{
        {"IPN 80", Ipn80(), 7.57},
        {"IPN 200", Profilo("IPN", 20, 9, 1.13f, 0.75f, 0.75f, 0.45f, 0.14f), 33.4},
        {"UPN 80", Upn80(), 11.0},
        {"UPN 200", prova::Upn200(), 32.2},
        {"UAP 80", Uap80(), 10.67},
        {"UAP 200", Profilo("UAP", 20, 7.5f, 1.15f, 0.8f, 1.15f), 31.98},
        {"L 20x3", L(2, 0.3f, 0.35f, 0.2f), 1.12},
        {"L 100x10", L(10, 1, 1.2f, 0.6f), 19.2},
        {"T 20x20x3", T20(), 1.12},
        {"T 100x100x11", Profilo("T tondi", 10, 10, 1.1f, 1.1f, 0, 0.55f, 0.02f, 0.3f), 20.9},
        {"Tubo 17.2x2", Tubo(1.72f, 0.2f), 3.14159265 * (0.86 * 0.86 - 0.66 * 0.66)},
        {"Tubo 168.3x8", Tubo(16.83f, 0.8f), 40.29},
        {"Scat 40x40x2.9", Scatola("Scat Quad", 4, 4, 0.29f), 16 - 3.42 * 3.42},
        {"Scat 200x100x8", Scatola("Scat Rett", 20, 10, 0.8f), 200 - 18.4 * 8.4},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.voce);
        const EsitoProfilato e = ContornoProfilato(k.p, 7850);
        ASSERT_TRUE(e.valido);
        EXPECT_NEAR(-Area(e.Poligono), k.area, k.area * 0.005);
        EXPECT_GT(AreaConSegno(e.Poligono), 0);
        EXPECT_TRUE(Semplice(e.Poligono));
    }
}

}  // namespace
}  // namespace dunor::sez
