// The wall in its ground: the fill rule, where the ground in front ends (a level toe top
// included), the heel's vertical for a vertical profile side, the arrow heads, the water line's
// start, the scene's scale, and the bitmap with the small copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <variant>

#include "common/stato_percorsi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/drawings/sezione_terreno.h"
#include "platform/draw/surface.h"

namespace dunor {
namespace {

constexpr double kW = 1000, kH = 800, kK = 2;

SezioneTerrenoMuro misura(const DatiMuro& d, const RisultatiMuro& r = {}) {
    return MisuraSezioneTerrenoMuro(d, r, kW, kH, kK, kW / 2, -kH / 2);
}

bool tutto_finito(const platform::Surface& s) {
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            if (!std::isfinite(l->x1 + l->y1 + l->x2 + l->y2)) return false;
    return true;
}

TEST(SezioneTerrenoMuro, RiempimentoSoloConLeMisurePrincipaliSopra5) {
    const DatiMuro base = DatiDemo("Muro a mensola");
    EXPECT_TRUE(misura(base).Riempito);
    double DatiMuro::*campi[] = {&DatiMuro::AltezzaMuro, &DatiMuro::SpessoreTesta, &DatiMuro::SpessorePiede,
                                 &DatiMuro::AltezzaFondValle, &DatiMuro::LarghezzaFondazione};
    for (auto c : campi) {
        DatiMuro d = base;
        d.*c = 5;
        const auto m = misura(d);
        EXPECT_FALSE(m.Riempito);
        // The soil block over the heel is filled all the same.
        platform::Surface s(500, 400);
        s.scale(0, 0, kW, kH);
        SezMuro(s, m);
        int riempimenti = 0;
        for (const auto& op : s.ops()) riempimenti += std::holds_alternative<platform::FloodFillOp>(op);
        EXPECT_EQ(riempimenti, m.VerticaleTallone ? 1 : 0);
        EXPECT_TRUE(m.VerticaleTallone);
    }
}

// The ground in front: to the toe's top by the closed form, to the outer face above the toe,
// and, with a level toe top (no meeting point of its own), to the toe edge.
TEST(SezioneTerrenoMuro, TerrenoDiValle) {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.AltezzaFondValle = 40;
    d.AltezzaFondCentro = 80;
    d.ProfonditaPosa = 60;
    auto m = misura(d);
    const double T = d.LarghezzaFondazione - d.LarghezzaSbalzoMonte - d.SpessorePiede;
    EXPECT_NEAR(m.XFineTerrenoValle, m.x0 + T * (60 - 40) / (80.0 - 40), 1e-9);
    EXPECT_NEAR(m.YTerrenoValle, m.y0 + 60, 1e-9);
    // Level toe top, ground below it.
    d.AltezzaFondValle = d.AltezzaFondCentro = 40;
    d.ProfonditaPosa = 25;
    m = misura(d);
    EXPECT_DOUBLE_EQ(m.XFineTerrenoValle, m.x0);
    EXPECT_DOUBLE_EQ(m.YTerrenoValle, m.y0 + 25);
}

// A first side that is vertical and stands on the heel edge (no heel, a plumb back face): the
// heel's vertical goes up to its end, with no division by its zero length.
TEST(SezioneTerrenoMuro, LatoVerticaleSulBordoDelTallone) {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.LarghezzaSbalzoMonte = 0;
    d.PendenzaParamento = 0;
    d.PendenzaInterna = 0;
    d.NumLatiProfilo = 2;
    d.LatoLx.assign(3, 0);
    d.LatoDh.assign(3, 0);
    d.LatoQ.assign(3, 0);
    d.LatoDh[1] = 50;
    d.LatoLx[2] = 200;
    const auto m = misura(d);
    ASSERT_TRUE(m.VerticaleTallone);
    EXPECT_DOUBLE_EQ(m.YTerrenoTallone, m.y0 + d.AltezzaFondCentro + d.AltezzaMuro + 50);
    platform::Surface s(500, 400);
    s.scale(0, 0, kW, kH);
    SezMuro(s, m);
    EXPECT_TRUE(tutto_finito(s));
}

// The ground hatching: the front run ends at the outer face, 15 pixels short of the face or
// of the toe-top meeting point, or at the toe edge, by the ground's level (the ends worked here
// from the wall's measures); at or below the toe's top a run goes down the toe edge; every other
// stroke lies in the band under one profile side (a vertical step down included) and each side
// is hatched to its end.
TEST(SezioneTerrenoMuro, Tratteggio) {
    const double q = 10 * kK / std::sqrt(2.0), eps = 1e-9;
    struct Caso {
        double hv, hc, Pp;
        int fine;  // 0 outer face, 1 face less 15 px, 2 meeting point less 15 px, 3 toe edge
    } casi[] = {{40, 80, 100, 0}, {40, 80, 85, 1}, {40, 80, 60, 2}, {40, 80, 30, 3}, {40, 40, 25, 3}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Pp);
        DatiMuro d = DatiDemo("Muro a mensola");
        d.AltezzaFondValle = c.hv;
        d.AltezzaFondCentro = c.hc;
        d.ProfonditaPosa = c.Pp;
        d.NumLatiProfilo = 3;
        d.LatoLx = {0, 150, 0, 200};
        d.LatoDh = {0, 60, -40, 0};
        d.LatoQ = {0, 0, 0, 0};
        const auto m = misura(d);
        const double B = d.LarghezzaFondazione, Bm = d.LarghezzaSbalzoMonte, H = d.AltezzaMuro;
        const double T = B - Bm - d.SpessorePiede, Yv = m.y0 + c.Pp;
        const double faccia = m.x0 + T + (d.SpessorePiede - d.SpessoreTesta - H * d.PendenzaInterna) * (c.Pp - c.hv) / H;
        const double incontro = m.x0 + T * (c.Pp - c.hv) / (c.hc - c.hv);
        const double attesa[] = {faccia, faccia - 15 * kK, incontro - 15 * kK, m.x0};
        const double xe = attesa[c.fine];

        double xmax_valle = -1;
        int valle = 0, piede = 0, lati = 0;
        std::vector<double> fine_lato(3, 0);
        for (const auto& t : m.Tratteggio) {
            ASSERT_TRUE(std::isfinite(t.a.x + t.a.y + t.b.x + t.b.y));
            const double ymax = std::max(t.a.y, t.b.y), ymin = std::min(t.a.y, t.b.y);
            if (ymax <= Yv + eps && ymax > Yv - q + eps) {  // along the ground in front
                ++valle;
                EXPECT_GE(ymin, Yv - q - eps);
                EXPECT_GE(std::min(t.a.x, t.b.x), -eps);
                xmax_valle = std::max({xmax_valle, t.a.x, t.b.x});
            } else if (ymax <= Yv - q + eps) {  // down the toe edge, on the soil's side
                ++piede;
                EXPECT_GE(std::min(t.a.x, t.b.x), m.x0 - q - eps);
                EXPECT_LE(std::max(t.a.x, t.b.x), m.x0 + eps);
                EXPECT_GE(ymin, Yv - q - c.hv / 2 - eps);
            } else {  // under a profile side, in its own frame
                ++lati;
                double x = m.Profilo[0].x, y = m.Profilo[0].y;
                bool dentro = false;
                for (int j = 1; j <= 3 && !dentro; ++j) {
                    const double lx = d.LatoLx[j], dh = d.LatoDh[j], L = std::hypot(lx, dh);
                    const double ux = lx / L, uy = dh / L, vx = uy, vy = -ux;  // v into the soil
                    bool tutti = true;
                    double umax = 0;
                    for (const PuntoMuro p : {t.a, t.b}) {
                        const double u = (p.x - x) * ux + (p.y - y) * uy, v = (p.x - x) * vx + (p.y - y) * vy;
                        tutti &= u >= -eps && u <= L + eps && v >= -eps && v <= q + eps;
                        umax = std::max(umax, u);
                    }
                    if (tutti) {
                        dentro = true;
                        fine_lato[j - 1] = std::max(fine_lato[j - 1], umax);
                    }
                    x += lx;
                    y += dh;
                }
                EXPECT_TRUE(dentro) << t.a.x << "," << t.a.y << " " << t.b.x << "," << t.b.y;
            }
        }
        EXPECT_GT(valle, 0);
        EXPECT_LE(xmax_valle, xe + eps);
        EXPECT_GE(xmax_valle, xe - 2 * q);
        EXPECT_EQ(piede > 0, c.Pp <= c.hv);
        EXPECT_GT(lati, 0);
        for (int j = 1; j <= 3; ++j) EXPECT_GE(fine_lato[j - 1], std::hypot(d.LatoLx[j], d.LatoDh[j]) - 2 * q) << j;

        // Drawn in the ground's colour, straight on the picture.
        platform::Surface s(500, 400);
        s.scale(0, 0, kW, kH);
        SezMuro(s, m);
        std::size_t rossi = 0;
        for (const auto& op : s.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op)) rossi += l->color == platform::qb_color(4);
        EXPECT_GE(rossi, m.Tratteggio.size());
        EXPECT_TRUE(tutto_finito(s));
    }
}

// A vertical force of either sign has its head pointing down at the top of the wall.
TEST(SezioneTerrenoMuro, FrecciaVerticale) {
    for (double Fv : {3000.0, -3000.0}) {
        DatiMuro d = DatiDemo("Muro a mensola");
        d.ForzaVerticaleTesta = Fv;
        const auto m = misura(d);
        ASSERT_EQ(m.FrecciaVerticale.size(), 3u);
        const double Yt = m.FrecciaVerticale[0].b.y;
        EXPECT_DOUBLE_EQ(m.FrecciaVerticale[0].a.y, Yt + (Fv > 0 ? 150 : -150));
        for (int j = 1; j <= 2; ++j) {
            EXPECT_DOUBLE_EQ(m.FrecciaVerticale[j].a.y, Yt);
            EXPECT_GT(m.FrecciaVerticale[j].b.y, Yt);  // the head's arms above the tip
        }
    }
}

// The water line starts at the picture's left edge below the base, at the inner face above the
// shelf's top, at the shelf's free end inside its end thickness.
TEST(SezioneTerrenoMuro, InizioFalda) {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.Falda = 1;
    d.ProfonditaFalda = d.AltezzaMuro + d.AltezzaFondCentro + 50;
    EXPECT_EQ(misura(d).XInizioFalda, 0);
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 100;
    d.LunghezzaMensolaAerea = 80;
    d.SpessoreMensolaAereaEstremita = 20;
    d.SpessoreMensolaAereaIncastro = 40;
    d.ProfonditaFalda = 50;
    auto m = misura(d);
    const double faccia = m.x0 + d.LarghezzaFondazione - d.LarghezzaSbalzoMonte - d.AltezzaMuro * d.PendenzaInterna;
    EXPECT_NEAR(m.XInizioFalda, faccia + d.PendenzaInterna * 50, 1e-9);
    d.ProfonditaFalda = 110;
    m = misura(d);
    EXPECT_NEAR(m.XInizioFalda, faccia + d.PendenzaInterna * 100 + 80, 1e-9);
}

// The labels show the layers as typed and as Tab. 2 prints them: the cohesion in kg/cm² (the
// picture said "c = 300 [kg/m²]" beside a table of kg/cm²), and a basement wall's φ and c as
// well (the record holds the typed values; its labels showed them times 3/2: 30° for 20°).
TEST(SezioneTerrenoMuro, EtichetteStrati) {
    Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";  // the dimensions' stroke font
    for (const char* tipo : {"Muro di cantina", "Muro a mensola"}) {
        SCOPED_TRACE(tipo);
        DatiMuro d = DatiDemo(tipo);
        ASSERT_GE(d.Strati.size(), 2u);
        d.Strati[1].AngoloAttrito = 20;
        d.Strati[1].Coesione = 0.02;
        d.Strati[1].PesoSpecifico = 1800.5;
        const auto e = EtichetteStratiMuro(d);
        ASSERT_FALSE(e.empty());
        EXPECT_EQ(e[0].Attrito, "20");
        EXPECT_EQ(e[0].Coesione, "0,02");
        EXPECT_EQ(e[0].Peso, "1800,5");
    }
    // The picture's labels of every kind, in both unit systems.
    for (const char* tipo : {"Muro a gravit\xC3\xA0", "Muro a mensola", "Muro di cantina"}) {
        for (const char* um : {"[kg", "[daN"}) {
            SCOPED_TRACE(std::string(tipo) + " " + um);
            DatiMuro w = DatiDemo(tipo);
            w.Strati[2].Coesione = 0.1;
            platform::Surface pic(400, 250);
            const SezioneTerrenoMuro m = misura(w);
            QuoteEStratiMuro(pic, w, m, um);
            std::vector<std::string> coesioni, attriti;
            for (const auto& op : pic.ops())
                if (const auto* t = std::get_if<platform::TextOp>(&op)) {
                    if (t->text.starts_with("c = ")) coesioni.push_back(t->text);
                    if (t->text.starts_with("\xCF\x86 = ")) attriti.push_back(t->text);
                }
            const std::string u = std::string(" ") + um + "/cm\xC2\xB2] ";
            EXPECT_EQ(coesioni, (std::vector<std::string>{"c = 0" + u, "c = 0,1" + u}));
            EXPECT_EQ(attriti, (std::vector<std::string>{"\xCF\x86 = 32\xC2\xB0", "\xCF\x86 = 36\xC2\xB0"}));
        }
    }
}

// The report bitmap and the small copy: a wide wall scales by its width; both pictures finite,
// the bitmap written, the small copy titled and without the caption.
TEST(SezioneTerrenoMuro, VistaMuroBitmapECopia) {
    Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";  // the dimensions' stroke font
    const auto dir = std::filesystem::temp_directory_path() / "dunor_sezione_muro";
    std::filesystem::create_directories(dir);
    ContestoViste c;
    c.CartellaImmagini = dir.string();
    c.NomeFileBase = "prova";
    for (const char* tipo : {"Muro a gravità", "Muro a mensola", "Muro di cantina"}) {
        SCOPED_TRACE(tipo);
        DatiMuro d = DatiDemo(tipo);
        platform::Surface p0, arm(300, 260);
        Vista_Muro(p0, &arm, d, RisultatiMuro{}, c);
        EXPECT_EQ(p0.width_pixels(), 400);
        EXPECT_TRUE(tutto_finito(p0));
        EXPECT_TRUE(tutto_finito(arm));
        EXPECT_TRUE(std::filesystem::exists(dir / "prova_Muro.bmp"));
        bool titolo = false, didascalia = false;
        for (const auto& op : arm.ops())
            if (const auto* t = std::get_if<platform::TextOp>(&op)) {
                titolo |= t->text == "Vista terreno-muro";
                didascalia |= t->text == d.TipoMuro;
            }
        EXPECT_TRUE(titolo);
        EXPECT_FALSE(didascalia);
        // The small copy has no dimensions and no layer labels; the bitmap has both.
        const auto testi = [](const platform::Surface& s, const std::string& pezzo) {
            int n = 0;
            for (const auto& op : s.ops())
                if (const auto* t = std::get_if<platform::TextOp>(&op)) n += t->text.find(pezzo) != std::string::npos;
            return n;
        };
        EXPECT_EQ(testi(arm, "φ = "), 0);
        EXPECT_GT(testi(p0, "φ = "), 0);
        // Dimensions are drawn in palette colour 7, which nothing else of the picture uses for lines.
        const auto quote = [](const platform::Surface& s) {
            int n = 0;
            for (const auto& op : s.ops())
                if (const auto* l = std::get_if<platform::LineOp>(&op)) n += l->color == platform::qb_color(7);
            return n;
        };
        EXPECT_GT(quote(p0), 20);
        EXPECT_EQ(quote(arm), 0);
        if (const char* out = std::getenv("DUNOR_PNG_MURO")) {
            p0.save_png(std::string(out) + "/muro_" + std::string(d.TipoMuro == "Muro a gravità" ? "gravita" : d.TipoMuro.substr(d.TipoMuro.rfind(' ') + 1)) + ".png");
            arm.save_png(std::string(out) + "/arm_" + std::string(d.TipoMuro == "Muro a gravità" ? "gravita" : d.TipoMuro.substr(d.TipoMuro.rfind(' ') + 1)) + ".png");
        }
    }
    DatiMuro d = DatiDemo("Muro a mensola");
    d.LarghezzaFondazione = 2000;
    d.LarghezzaSbalzoMonte = 1500;
    platform::Surface p0;
    Vista_Muro(p0, nullptr, d, RisultatiMuro{}, c);
    EXPECT_DOUBLE_EQ(p0.scale_width(), 2000 + 150);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dunor
