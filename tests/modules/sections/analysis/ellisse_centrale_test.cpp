// The central ellipse of inertia and the principal axes: every point of the chain on the ellipse
// u²/ρη² + v²/ρξ² = 1 of the principal frame, the axes through the centroid along ξ and η, and
// their DXF entities as ezdxf's recovering reader sees them.
#include "modules/sections/analysis/ellisse_centrale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato.h"
#include "platform/draw/surface.h"
#include "modules/sections/drawing/disegni_verifica.h"
#include "modules/sections/drawing/disegno_sezione.h"
#include "tests/support/temp_root.h"

namespace dunor::sez {
namespace {

ProprietaOmogenee L() {
    DatiGeoMasseCA d;
    d.contorno = {{0, 0}, {0, 20}, {1.5, 20}, {1.5, 1.5}, {8, 1.5}, {8, 0}};
    return GeoMasseCA(d);
}

TEST(EllisseCentrale, PuntiSullEllisseEAssiPrincipali) {
    const auto p = L();
    ASSERT_TRUE(p.valida);
    ASSERT_NE(p.AngoloAssePrinc, 0);
    const auto s = SegmentiEllisseCentrale(p, -40, -30, 80, 60);
    const double ca = std::cos(p.AngoloAssePrinc), sa = std::sin(p.AngoloAssePrinc);
    int assi = 0;
    for (const auto& q : s) {
        if (q.asse) {
            ++assi;
            continue;
        }
        for (auto [x, y] : {std::pair{q.x1, q.y1}, {q.x2, q.y2}}) {
            const double u = (x - p.XBaricentro) * ca + (y - p.YBaricentro) * sa;
            const double v = -(x - p.XBaricentro) * sa + (y - p.YBaricentro) * ca;
            EXPECT_NEAR(u * u / (p.RaggioEta * p.RaggioEta) + v * v / (p.RaggioXi * p.RaggioXi), 1, 1e-9);
        }
    }
    EXPECT_EQ(assi, 2);
    // the ξ axis through the centroid at α, across the view from its left edge to W/2
    const auto& xi = s[s.size() - 2];
    EXPECT_NEAR(std::atan2(xi.y2 - xi.y1, xi.x2 - xi.x1), p.AngoloAssePrinc, 1e-12);
    EXPECT_NEAR((p.YBaricentro - xi.y1) * (xi.x2 - xi.x1) - (p.XBaricentro - xi.x1) * (xi.y2 - xi.y1), 0, 1e-9);
    EXPECT_EQ(xi.x1, -40);
    EXPECT_EQ(xi.x2, 40);
    // the η axis normal to it through the centroid
    const auto& eta = s.back();
    EXPECT_NEAR((xi.x2 - xi.x1) * (eta.x2 - eta.x1) + (xi.y2 - xi.y1) * (eta.y2 - eta.y1), 0, 1e-6);
    // a section without values draws nothing
    EXPECT_TRUE(SegmentiEllisseCentrale(ProprietaOmogenee{}, -40, -30, 80, 60).empty());
}

// During a DXF export: LINE entities of colour 9, the axes with "ACAD_ISO12W100", read back by
// ezdxf's recovering reader without errors.
TEST(EllisseCentrale, EntitaDXF) {
    AzzeraStatoProgramma();
    platform::Surface vista{640, 640};
    vista.scale(-40, -40, 40, 40);
    auto& g = Disegno;
    g.PicDisegno = &vista;
    const auto percorso = dunor::testing::temp_root() / "ellisse.dxf";
    g.PercorsoDXF = percorso.string();
    ApriFileDXF();
    g.EsportazioneDXF = true;
    const auto p = L();
    DisegnaEllisseCentrale(vista, SegmentiEllisseCentrale(p, -40, -40, 80, 80));
    g.EsportazioneDXF = false;
    ChiudiFileDXF();
    EXPECT_EQ(g.TipoLineaDXF, "");

    const std::string cmd = "/usr/bin/python3 " + std::string(DUNOR_SOURCE_DIR) + "/tests/common/drawing/leggi_dxf.py " +
                            percorso.string() + " 2>&1";
    std::string out;
    FILE* f = ::popen(cmd.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    ASSERT_EQ(::pclose(f), 0) << out;
    std::istringstream righe(out);
    int linee = 0, altre = 0;
    for (std::string r; std::getline(righe, r);) {
        if (r.rfind("LINE 9 ", 0) == 0) ++linee;
        else ++altre;
    }
    EXPECT_GT(linee, 100);
    EXPECT_EQ(altre, 0) << out;
    // The line type of the two axes is in the file (its table is the export's, which this file
    // lacks: the reader then drops the name, so it is counted in the file itself).
    std::ifstream in(percorso, std::ios::binary);
    const std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t assi = 0;
    for (size_t i = testo.find("\r\nACAD_ISO12W100\r\n"); i != std::string::npos; i = testo.find("\r\nACAD_ISO12W100\r\n", i + 1))
        ++assi;
    EXPECT_EQ(assi, 2u);
}

// The view with the section, its central ellipse, the principal axes and the letters of the
// axes at the view's edges (as the window prints them), saved for the docs when DUNOR_DOCS_DIR
// is set.
TEST(EllisseCentrale, VistaConEllisseAssiELettere) {
    AzzeraStatoProgramma();
    platform::Surface vista{640, 640};
    vista.scale(-40, -40, 40, 40);
    DatiDisegnoSez ds;
    ds.poligono = {{-10, -20}, {-10, 20}, {-4, 20}, {-4, -14}, {14, -14}, {14, -20}};
    ds.Materiale = "Acciaio";
    StratoFerri sup, inf;
    const auto e = DisegnoSez(vista, ds, sup, inf);
    DatiGeoMasseCA d;
    d.contorno = ds.poligono;
    const auto p = GeoMasseCA(d);
    ASSERT_TRUE(p.valida);
    DisegnaEllisseCentrale(vista, SegmentiEllisseCentrale(p, -40, -40, 80, 80));
    const double xm = (e.XMin + e.XMax) / 2, ym = (e.YMin + e.YMax) / 2, W = 80, H = 80;
    auto scrivi = [&](const char* t, double x, double y) {
        vista.set_current_x(x);
        vista.set_current_y(y);
        vista.print(t);
    };
    const double xg = p.XBaricentro, yg = p.YBaricentro, ta = std::tan(p.AngoloAssePrinc);
    scrivi("Y", xg - W / 2 + xm + vista.text_width("Y"), -yg - vista.text_height("Y"));
    scrivi("Y", xg + W / 2 + xm - 2 * vista.text_width("Y"), -yg - vista.text_height("Y"));
    scrivi("Z", xg, -yg - H / 2 - ym);
    scrivi("Z", xg, -yg + H / 2 - ym - vista.text_height("Z"));
    const double x1 = xg - W / 2 + xm + vista.text_width("Y"), x2 = xg + W / 2 + xm - 2 * vista.text_width("Y");
    scrivi("\u03be", x1, -(yg + ta * (x1 - xg)) - vista.text_height("Y"));
    scrivi("\u03be", x2, -(yg + ta * (x2 - xg)) - vista.text_height("Y"));
    const double y1 = -yg - H / 2 - ym, y2 = -yg + H / 2 - ym - vista.text_height("Z");
    scrivi("\u03b7", xg - ta * (-y1 - yg), y1);
    scrivi("\u03b7", xg - ta * (-y2 - yg), y2);
    const auto img = vista.render();
    int grigio = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) grigio += (img.pixel(x, y) & 0xFFFFFF) == (platform::qb_color(8) & 0xFFFFFF);
    EXPECT_GT(grigio, 100);
    if (const char* dir = std::getenv("DUNOR_DOCS_DIR")) {
        ASSERT_TRUE(img.save_png((std::filesystem::path(dir) / "sezione-ellisse-centrale.png").string()));
    }
}

}  // namespace
}  // namespace dunor::sez
