// The section drawing exported to DXF and printed: the file's head, the outline read back by an
// independent reader (ezdxf's recovering reader), the export of an empty drawing refused, the
// file names, the printer's scale and a printed page.
#include "modules/sections/window/dxf_sezione.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "common/dxf_import/lettore_dxf.h"
#include "common/stato.h"
#include "common/stato_percorsi.h"
#include "modules/sections/drawing/disegno_sezione.h"
#include "modules/sections/outlines/profilato.h"
#include "modules/sections/window/stampa_sezione.h"
#include "platform/draw/printer.h"
#include "platform/draw/surface.h"
#include "tests/support/temp_root.h"

namespace dunor::sez {
namespace {

namespace fs = std::filesystem;

struct Lettura {
    bool ok = false;
    std::vector<std::string> righe;
};
// tests/common/drawing/leggi_dxf.py: one line per entity, exit status 0 when the reader and its
// audit find no error.
Lettura LeggiDxf(const fs::path& p) {
    Lettura l;
    const std::string cmd = "PYTHONIOENCODING=utf-8 /usr/bin/python3 '" + std::string(DUNOR_SOURCE_DIR) +
                            "/tests/common/drawing/leggi_dxf.py' '" + p.string() + "' 2>&1";
    std::string testo;
    if (FILE* f = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) testo.append(buf, n);
        l.ok = ::pclose(f) == 0;
    }
    std::istringstream s(testo);
    for (std::string r; std::getline(s, r);) l.righe.push_back(r);
    return l;
}

ProfiloAcciaio T20() {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "T tondi");
    p.Altezza = p.Base = 2;
    p.SpessoreAla = p.SpessoreAnima = 0.3f;
    RaggioRaccordoAla(p) = 0.15f;
    RaggioRaccordoAnima(p) = 0.1f;
    p.PendenzaAla = 0.02f;
    NumeroLati(p) = 10;
    return p;
}

struct Esportazione : ::testing::Test {
    platform::Surface vista{640, 640};
    DatiDisegnoSez dati;
    StratoFerri sup, inf;
    fs::path cartella = dunor::testing::temp_root() / "dxf_sezione";
    void SetUp() override {
        AzzeraStatoProgramma();
        vista.scale(-4, -4, 4, 4);
        dati.poligono = ContornoProfilato(T20(), 7850).Poligono;
        dati.Materiale = "Acciaio";
        dati.TipoSezione = "Profilato T 20x20x3";
        dati.SpessoreAnima = 0.3f;
        fs::create_directories(cartella);
    }
    std::function<void()> Disegna() {
        return [this] { DisegnoSez(vista, dati, sup, inf); };
    }
};

TEST_F(Esportazione, IlDisegnoDellaSezioneSenzaVerifica) {
    const fs::path f = cartella / "t20.dxf";
    const EsitoDXFSezione e = EsportaDXFSezione(f, Disegna());
    ASSERT_TRUE(e.scritto) << e.Messaggio;
    EXPECT_EQ(e.Messaggio, "Creazione del file completata.\r\n\r\n     " + f.string());
    EXPECT_FALSE(Disegno.EsportazioneDXF);
    std::ifstream in(f, std::ios::binary);
    const std::string byte((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(byte.starts_with(" 0 \r\nSECTION\r\n 2 \r\nHEADER\r\n 9 \r\n$LTSCALE\r\n 40 \r\n0.2000\r\n"));
    EXPECT_NE(byte.find(" 2 \r\nACAD_ISO10W100\r\n 70 \r\n     0\r\n 3 \r\nTratto ISO Punto __ . __ . __ . __ . __ . __ .\r\n"),
              std::string::npos);
    EXPECT_TRUE(byte.ends_with(" 0 \r\nENDSEC\r\n 0 \r\nEOF\r\n"));

    const Lettura l = LeggiDxf(f);
    ASSERT_TRUE(l.ok) << (l.righe.empty() ? "" : l.righe.back());
    // The outline's LINE entities (colour 7): one per side, from each vertex to the next.
    std::vector<std::array<double, 4>> lati;
    for (const std::string& r : l.righe) {
        std::istringstream s(r);
        std::string tipo, tratto;
        int colore = 0;
        std::array<double, 4> v{};
        if (s >> tipo >> colore >> tratto >> v[0] >> v[1] >> v[2] >> v[3] && tipo == "LINE" && colore == 7) lati.push_back(v);
    }
    const Contorno& c = dati.poligono;
    ASSERT_EQ(lati.size(), c.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Punto a = c[i], b = c[(i + 1) % c.size()];
        EXPECT_NEAR(lati[i][0], a.x, 1e-4);
        EXPECT_NEAR(lati[i][1], a.y, 1e-4);
        EXPECT_NEAR(lati[i][2], b.x, 1e-4);
        EXPECT_NEAR(lati[i][3], b.y, 1e-4);
    }

    // Those lines alone in a file of their own import back as the same outline, up to its first
    // vertex and its direction.
    std::ostringstream solo;
    solo << "0\nSECTION\n2\nENTITIES\n";
    for (const auto& v : lati)
        solo << "0\nLINE\n8\n0\n10\n" << v[0] << "\n20\n" << v[1] << "\n30\n0\n11\n" << v[2] << "\n21\n" << v[3]
             << "\n31\n0\n";
    solo << "0\nENDSEC\n0\nEOF\n";
    const PuntiDXF punti = LeggiPuntiDXF(solo.str());
    ASSERT_TRUE(punti.valido);
    const ContornoDXF letto = ConcatenaSegmenti(punti.x, punti.y);
    ASSERT_TRUE(letto.chiuso);
    ASSERT_EQ(letto.x.size(), c.size());
    std::size_t inizio = 0;
    while (inizio < c.size() && !(std::abs(c[inizio].x - letto.x[0]) < 1e-4 && std::abs(c[inizio].y - letto.y[0]) < 1e-4)) ++inizio;
    ASSERT_LT(inizio, c.size());
    const std::size_t n = c.size();
    const bool avanti = std::abs(c[(inizio + 1) % n].x - letto.x[1]) < 1e-4 && std::abs(c[(inizio + 1) % n].y - letto.y[1]) < 1e-4;
    for (std::size_t k = 0; k < n; ++k) {
        const Punto q = c[avanti ? (inizio + k) % n : (inizio + n - k) % n];
        EXPECT_NEAR(letto.x[k], q.x, 1e-4);
        EXPECT_NEAR(letto.y[k], q.y, 1e-4);
    }
}

TEST_F(Esportazione, UnDisegnoVuotoNonDiventaUnFile) {
    const fs::path f = cartella / "vuoto.dxf";
    fs::remove(f);
    const EsitoDXFSezione e = EsportaDXFSezione(f, [] {});
    EXPECT_FALSE(e.scritto);
    EXPECT_EQ(e.Messaggio.find("Creazione del file completata."), std::string::npos);
    EXPECT_FALSE(fs::exists(f));
    EXPECT_FALSE(Disegno.EsportazioneDXF);
    EXPECT_EQ(Disegno.FileDXF, nullptr);

    const EsitoDXFSezione g = EsportaDXFSezione(cartella / "manca" / "x.dxf", Disegna());
    EXPECT_FALSE(g.scritto);
    EXPECT_TRUE(g.Messaggio.starts_with("Impossibile creare il file:")) << g.Messaggio;
}

TEST_F(Esportazione, SenzaVerificaSiEsportaIlDisegno) {
    const fs::path f = cartella / "scelta.dxf";
    int verifiche = 0;
    std::vector<std::string> stati;
    const auto barra = [&](const std::string& s) { stati.push_back(s); };
    const EsitoDXFSezione e = CreaFileDXFSezione("", f, [&] { ++verifiche; }, Disegna(), barra);
    EXPECT_TRUE(e.scritto);
    EXPECT_EQ(verifiche, 0);
    EXPECT_EQ(e.Entita, static_cast<int>(dati.poligono.size()) + 2);  // the sides and the two axes
    ASSERT_EQ(stati.size(), 3u);
    EXPECT_EQ(stati[1], "Creazione del file " + f.string() + " in corso... Fatto.");
    EXPECT_EQ(stati[2], "");
    // With a check chosen its redraw is what goes to the file.
    const EsitoDXFSezione v = CreaFileDXFSezione("TA_PresFles", f, [&] {
        ++verifiche;
        DisegnoSez(vista, dati, sup, inf);
    }, [] {}, barra);
    EXPECT_TRUE(v.scritto);
    EXPECT_EQ(verifiche, 1);
}

// The section's file takes the rule of every module: the base name without the extension, and an
// unsaved project's carries the module's extension.
TEST(NomiDXF, LaRegolaDiOgniModulo) {
    EXPECT_EQ(PercorsoFileDXF("C:\\Lavori\\", "trave.v2"), "C:\\Lavori\\Doc\\trave.v2.dxf");
    EXPECT_EQ(PercorsoFileDXF("C:\\Lavori", "pilastro"), "C:\\Lavori\\Doc\\pilastro.dxf");
    EXPECT_EQ(PercorsoFileDXF("/home/u/lavori", NomeBaseSenzaNome(".sez")), "/home/u/lavori/Doc/Senza Nome_sez.dxf");
    for (const char* base : {"", ".", "..", "a/b", "..\\fuori", "a\tb"}) EXPECT_EQ(PercorsoFileDXF("C:\\Lavori", base), "") << base;
}

struct VistaStampa {
    const char* nome;
    double L, T, W, H;  // the view's scale
};

// The printer's scale was (L, T) to (L + W, 1.75·(L + W)) or ((T + H)/1.75, T + H): on a portrait
// A4 page (1.414 high for 1 wide) a unit printed down was not a unit across (the window's view of
// an HEB 300 came out 21 % taller than wide), and a view with its corner off the origin could
// fall partly off the page. Every view now prints at one scale, its top left corner at the
// page's, all of it on the page and one side spanning it.
TEST(StampaSezione, LaVistaAUnaScalaSullaPagina) {
    const VistaStampa viste[] = {
        {"the window's view, centred on the section", -64, -38.4, 128, 76.8},
        {"tall", -10, -64, 20, 128},
        {"corner at the origin", 0, 0, 128, 77},
        {"corner right of and below the origin", 40, 30, 60, 20},
        {"taller than the page, off the origin", -200, 100, 50, 300},
    };
    const fs::path cartella = dunor::testing::temp_root() / "stampe";
    fs::create_directories(cartella);
    for (const VistaStampa& v : viste) {
        platform::Surface vista{640, 640};
        vista.scale(v.L, v.T, v.L + v.W, v.T + v.H);
        platform::Printer stampante(cartella.string());
        double sx = 0, sy = 0, l = 0, t = 0, pw = 0, ph = 0;
        const EsitoStampa e = StampaDisegnoSezione(stampante, vista, [&](platform::Surface& s) {
            l = s.scale_left(), t = s.scale_top();
            pw = s.width_pixels(), ph = s.height_pixels();
            sx = pw / s.scale_width(), sy = ph / s.scale_height();  // dots a unit
            s.line(v.L, v.T, v.L + v.W, v.T + v.H);
        });
        ASSERT_TRUE(e.stampato) << v.nome << ": " << e.Errore;
        ASSERT_GT(pw, 0);
        EXPECT_NEAR(sx, sy, 1e-9 * sx) << v.nome;
        EXPECT_DOUBLE_EQ(l, v.L) << v.nome;
        EXPECT_DOUBLE_EQ(t, v.T) << v.nome;
        // The view's far corner on the page, and the view as wide or as high as the page.
        EXPECT_LE(v.W * sx, pw * (1 + 1e-9)) << v.nome;
        EXPECT_LE(v.H * sy, ph * (1 + 1e-9)) << v.nome;
        EXPECT_TRUE(std::fabs(v.W * sx - pw) < 1e-6 * pw || std::fabs(v.H * sy - ph) < 1e-6 * ph) << v.nome;
    }
}

TEST_F(Esportazione, StampaDelDisegno) {
    const fs::path pdf = cartella / "stampa";
    fs::create_directories(pdf);
    platform::Printer stampante(pdf.string());
    const EsitoStampa e = StampaDisegnoSezione(stampante, vista, [this](platform::Surface& s) { DisegnoSez(s, dati, sup, inf); });
    ASSERT_TRUE(e.stampato) << e.Errore;
    EXPECT_TRUE(fs::exists(e.Documento));
    // The page rendered by pdftoppm (grey levels): dark pixels where the outline is drawn.
    const fs::path pgm = cartella / "pagina";
    const std::string cmd = "pdftoppm -gray -r 40 -singlefile '" + e.Documento + "' '" + pgm.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(pgm.string() + ".pgm", std::ios::binary);
    std::string magia;
    int w = 0, h = 0, massimo = 0;
    in >> magia >> w >> h >> massimo;
    in.get();
    ASSERT_EQ(magia, "P5");
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    in.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size()));
    int scuri = 0;
    for (unsigned char v : px) scuri += v < 100;
    EXPECT_GT(scuri, 50);
}

}  // namespace
}  // namespace dunor::sez
