// The resisting diagrams drawn over the design envelopes of a run, as the reinforcement view
// draws them: the stepped lines land where their value says, in palette colour 3. With
// DUNOR_DOCS_DIR set the pictures are also saved there as PNG, for the documentation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "modules/continuous_beam/analysis/trave_con_fasi.h"
#include "modules/continuous_beam/analysis/trave_con_resistenti.h"
#include "modules/continuous_beam/drawings/diagrammi_resistenti.h"
#include "platform/draw/surface.h"
#include "tests/modules/continuous_beam/relazione_prova.h"

namespace dunor::test {
namespace {

class DiagrammiResistenti : public Relazioni {
protected:
    // The design envelope of moment (or shear) at every cm, all conditions.
    void disegna_progetto(platform::Surface& s, double scala, bool taglio) {
        const TraveCalcolo& tc = r.Trave;
        for (int i = 1; i <= r.n; ++i) {
            const double L = tc.campata(i).LuceCampata;
            double xp = 0, maxp = 0, minp = 0;
            for (int cm = 0; cm <= static_cast<int>(std::lround(100 * L)); ++cm) {
                double mx = -1e30, mn = 1e30;
                for (int h = 1; h <= r.n + 1; ++h) {
                    double V = 0;
                    const double M = MomentoX(r, h, i, std::min(cm / 100.0, L), V);
                    const double v = taglio ? V : M;
                    mx = std::max(mx, v);
                    mn = std::min(mn, v);
                }
                const double x = r.XInizioCampata[z(i)] + cm;
                // Moments sagging downward, as the views draw them.
                const double a = taglio ? mx : -mx, b = taglio ? mn : -mn;
                if (cm > 0) {
                    s.line(xp, -maxp / scala, x, -a / scala, platform::qb_color(12));
                    s.line(xp, -minp / scala, x, -b / scala, platform::qb_color(9));
                }
                xp = x, maxp = a, minp = b;
            }
        }
        s.line(r.XInizioCampata[0], 0, r.XInizioCampata[z(r.n + 2)], 0, platform::qb_color(0));
    }
    void salva(const platform::Surface& s, const char* nome) {
        if (const char* d = std::getenv("DUNOR_DOCS_DIR")) {
            ASSERT_TRUE(s.render().save_png((std::filesystem::path(d) / nome).string()));
        }
    }
};

// Palette colour 3 (red 0, green and blue 128).
bool colore3(std::uint32_t argb) { return (argb & 0xFFFFFF) == 0x008080; }
int ciano(const platform::Image& img, int px) {
    int k = 0;
    for (int y = 0; y < img.height(); ++y) k += colore3(img.pixel(px, y)) ? 1 : 0;
    return k;
}

TEST_F(DiagrammiResistenti, MomentLinesOverTheDesignEnvelope) {
    esegui(TraveTreCampate(true));
    // The fixture's bars, a second bottom layer in span 1 and extra top bars over support 3.
    const double x0 = r.XInizioCampata[1];
    const int f = AggiungiFerro();
    Armature.Ferri.TipoFerro(f) = "dir_inf";
    Armature.Ferri.NumFerriGruppo(f) = 2;
    Armature.Ferri.Diametro(f) = 14;
    Armature.Ferri.XVertice(f, 1) = x0 + 80;
    Armature.Ferri.XVertice(f, 2) = x0 + 420;
    const int g = AggiungiFerro();
    Armature.Ferri.TipoFerro(g) = "dir_sup";
    Armature.Ferri.NumFerriGruppo(g) = 3;
    Armature.Ferri.Diametro(g) = 16;
    Armature.Ferri.XVertice(g, 1) = x0 + 850;
    Armature.Ferri.XVertice(g, 2) = x0 + 1150;
    const TraveResistente t = TraveDaRisultati(r, 0);
    const InviluppoResistente inv = InviluppoMomentoResistente(t, Armature);
    ASSERT_GT(inv.Massimo, 0);
    const double H = 2 * 1.02 * std::max(inv.Massimo, std::max(std::fabs(r.MomentoMaxCampate), std::fabs(r.MomentoMaxAppoggi)));
    platform::Surface s(1100, 500);
    const double L = r.XInizioCampata[z(r.n + 2)] + 85;
    const double scala = H / 500;  // moment per drawing unit: the picture's height holds ±H/2
    s.scale(0, -250, L, 250);
    disegna_progetto(s, scala, false);
    // The resisting lines: top above the axis (hogging), bottom below.
    DisegnaInviluppo(SegmentiInviluppo(inv, scala, 0), &s, false);
    const platform::Image img = s.render();
    salva(s, "trave-momento-resistente.png");
    // Mid-span 1: the bottom line at −B/scale drawing units.
    const double xm = x0 + 250;
    const auto p = s.to_pixels(xm, inv.Inferiore[z(static_cast<int>(xm - inv.X0))] / scala);
    EXPECT_GT(ciano(img, static_cast<int>(p.x)), 0);
    bool trovato = false;
    for (int dy = -2; dy <= 2; ++dy) {
        const int y = static_cast<int>(std::lround(p.y)) + dy;
        if (y >= 0 && y < img.height() && colore3(img.pixel(static_cast<int>(p.x), y))) trovato = true;
    }
    EXPECT_TRUE(trovato);
}

TEST_F(DiagrammiResistenti, ShearLinesOverTheDesignEnvelope) {
    esegui(TraveTreCampate(true));
    const TraveResistente t = TraveDaRisultati(r, 1);
    const InviluppoResistente inv = InviluppoTaglioResistente(t, Armature);
    ASSERT_GT(inv.Massimo, 0);
    const double H = 2 * 1.02 * std::max(inv.Massimo, r.TaglioMax);
    platform::Surface s(1100, 500);
    const double L = r.XInizioCampata[z(r.n + 2)] + 85;
    const double scala = H / 500;
    s.scale(0, -250, L, 250);
    disegna_progetto(s, scala, true);
    DisegnaInviluppo(SegmentiInviluppo(inv, scala, 0), &s, false);
    salva(s, "trave-taglio-resistente.png");
    const double xm = r.XInizioCampata[1] + 250;
    EXPECT_GE(ciano(s.render(), static_cast<int>(s.to_pixels(xm, 0).x)), 2);  // both lines
}

}  // namespace
}  // namespace dunor::test
