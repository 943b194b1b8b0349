// Pictures of generated profiles drawn by the section drawing: the outline's pixels are dark
// where its vertices lie. The PNGs go to $DUNOR_SCREENSHOTS_DIR when it is set (docs/ is
// updated from there), else into the test's own folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "catalog/catalogo_profili.h"
#include "common/stato.h"
#include "modules/sections/drawing/disegno_sezione.h"
#include "modules/sections/drawing/pieghe_lamiera.h"
#include "modules/sections/outlines/profilato.h"
#include "platform/draw/surface.h"
#include "tests/modules/sections/profili/profili_support.h"
#include "tests/support/temp_root.h"

namespace dunor::sez {
namespace {

namespace fs = std::filesystem;

fs::path Cartella() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    fs::path p = d && *d ? fs::path(d) : dunor::testing::temp_root() / "screenshots";
    fs::create_directories(p);
    return p;
}

ProfiloAcciaio DaCatalogo(std::string_view parola, int voce) {
    const FamigliaProfili* f = FamigliaDaParola(parola);
    EXPECT_NE(f, nullptr);
    const TabellaProfili t = LeggiTabellaProfili(std::string(DUNOR_DATA_DIR) + "/profili/" + std::string(f->File), f->Voci, f->Colonne);
    EXPECT_TRUE(t.valida());
    return ProfiloDaRiga(*f, t.Righe.at(static_cast<std::size_t>(voce - 1)));
}

// Draws the outline on a view `lato` cm across, origin in the middle, saves it and checks that
// the pixels at a sample of its vertices are dark.
void Disegna(const Contorno& c, const std::string& tipo, float spessore, double lato, const std::string& file) {
    AzzeraStatoProgramma();
    platform::Surface vista{640, 640};
    vista.scale(-lato / 2, -lato / 2, lato / 2, lato / 2);
    DatiDisegnoSez d;
    d.poligono = c;
    d.Materiale = "Acciaio";
    d.TipoSezione = tipo;
    d.SpessoreAnima = spessore;
    StratoFerri sup, inf;
    DisegnoSez(vista, d, sup, inf);
    const platform::Image img = vista.render();
    int scuri = 0, campioni = 0;
    for (std::size_t i = 0; i < c.size(); i += 7) {
        const int px = static_cast<int>((c[i].x + lato / 2) / lato * 640);
        const int py = static_cast<int>((-c[i].y + lato / 2) / lato * 640);
        if (px < 1 || py < 1 || px >= 639 || py >= 639) continue;
        ++campioni;
        bool scuro = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const std::uint32_t p = img.pixel(px + dx, py + dy);
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                scuro |= r + g + b < 3 * 160;
            }
        scuri += scuro;
    }
    EXPECT_GT(campioni, 0);
    EXPECT_EQ(scuri, campioni) << file;
    std::string errore;
    EXPECT_TRUE(vista.save_png((Cartella() / file).string(), &errore)) << errore;
}

TEST(ImmaginiProfili, ProfiliDisegnati) {
    {
        const ProfiloAcciaio heb = DaCatalogo("HEB", 11);  // HEB 300
        ASSERT_FLOAT_EQ(heb.Altezza, 30);
        Disegna(ContornoProfilato(heb, 7850).Poligono, "Profilato HEB 300", heb.SpessoreAnima, 40, "sezioni-heb300.png");
    }
    {
        const ProfiloAcciaio ipe = DaCatalogo("IPE", 7);  // IPE 200
        ASSERT_FLOAT_EQ(ipe.Altezza, 20);
        Disegna(ContornoProfilato(ipe, 7850).Poligono, "Profilato IPE 200", ipe.SpessoreAnima, 28, "sezioni-ipe200.png");
    }
    {
        const ProfiloAcciaio u = prova::Upn200();
        Disegna(ProfilatoDoppio(u, true, 0, 1).Poligono, "Profilato UPN 200", u.SpessoreAnima, 28,
                "sezioni-2upn200-anime.png");
        Disegna(ProfilatoDoppio(u, true, 1, 1).Poligono, "Profilato UPN 200", u.SpessoreAnima, 28,
                "sezioni-2upn200-ali.png");
    }
    {
        // The second part of the catalogue: a welded asymmetric I, an unequal angle, a rail.
        const ProfiloAcciaio hsd = DaCatalogo("HSD", 1);  // HSD 1000/155
        Disegna(ContornoProfilato(hsd, 7850).Poligono, "Profilato HSD 1000/155", hsd.SpessoreAnima, 120,
                "sezioni-hsd1000.png");
        const ProfiloAcciaio l = DaCatalogo("L_disuguali", 31);
        Disegna(ContornoProfilato(l, 7850).Poligono, "Angolare a lati disuguali", l.SpessoreAnima, 30,
                "sezioni-l-disuguale.png");
        const ProfiloAcciaio rotaia = DaCatalogo("Rotaie", 1);  // Rotaia P
        const EsitoProfilato e = ContornoProfilato(rotaia, 7850);
        ASSERT_TRUE(e.valido) << e.Messaggio;
        Disegna(e.Poligono, "Rotaia Tipo Piccolo", rotaia.SpessoreAnima, 20, "sezioni-rotaia-p.png");
    }
    {
        ProfiloAcciaio l;
        ImpostaNomeProfilo(l, "A70/P850");
        l.SpessoreAnima = 0.1f;
        const EsitoProfilato e = ContornoProfilato(l, 7850);
        ASSERT_TRUE(e.valido);
        Disegna(e.Poligono, "Lamiera Grecata Tipo A70/P850 s=1.0 mm", 0.1f, 26, "sezioni-a70p850.png");
        // Its folds rounded (bend radius 0.1), the view on the end flange, the first web and its
        // step.
        const LamieraPiegata pieghe = PiegheLamiera(e.Poligono, 0.1, 0.1);
        platform::Surface vista{640, 640};
        vista.scale(-11, -1, -5, 5);
        for (const Tratto& t : pieghe.tratti) vista.line(t.a.x, -t.a.y, t.b.x, -t.b.y, platform::qb_color(0));
        for (const ArcoPiega& a : pieghe.archi)
            vista.arc(a.centro.x, -a.centro.y, a.raggio, a.inizio, a.fine, platform::qb_color(4));
        const platform::Image img = vista.render();
        // The middle of each arc in the view is drawn.
        int su_arco = 0;
        for (const ArcoPiega& a : pieghe.archi) {
            const double m = (a.inizio + a.fine + (a.fine < a.inizio ? 2 * 3.14159265358979 : 0)) / 2;
            auto scuro = [&](double x, double y) {
                const int px = static_cast<int>((x + 11) / 6 * 640), py = static_cast<int>((-y + 1) / 6 * 640);
                if (px < 1 || py < 1 || px >= 639 || py >= 639) return -1;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if ((img.pixel(px + dx, py + dy) & 0xFF00) >> 8 < 128) return 1;
                return 0;
            };
            if (scuro(a.centro.x + a.raggio * std::cos(m), a.centro.y + a.raggio * std::sin(m)) == 1) ++su_arco;
        }
        EXPECT_GE(su_arco, 4);
        EXPECT_TRUE(vista.save_png((Cartella() / "sezioni-a70p850-pieghe.png").string()));
    }
}

}  // namespace
}  // namespace dunor::sez
