// The wall's construction sheet as the user meets it, headless: a run prepares it (display list,
// bitmap; a cantilever's and a basement wall's with their bars and distribution bars), the
// drawings button shows it, the zoom words move it, "DXF" writes it twice the same (named after
// the whole project name), "Stampa Disegno" prints one landscape page; an input change leaves no
// sheet that looks current.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>

#include "common/drawing/display_list.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "common/drawing/primitive.h"
#include "common/stato_opzioni.h"
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/drawings/ripartitori_esecutivo.h"
#include "platform/ui/bars.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/retaining_wall/muro_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

class DisegnoMuro : public FinestraMuro {
protected:
    void invia(const std::string& parola) {
        w().SetTag(parola);
        w().CosaFare();
    }
    void esegui() { dunor().BarraStrum.click_button(27); }
    struct Scala {
        double l, t, w, h;
    };
    Scala scala() { return {w().Picture1.scale_left(), w().Picture1.scale_top(), w().Picture1.scale_width(), w().Picture1.scale_height()}; }
};

TEST_F(DisegnoMuro, GravitaDalCalcoloAlDxfEAllaStampa) {
    apri(1);
    ASSERT_TRUE(salva("a.b.mur"));
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ASSERT_TRUE(w().DisegnoPronto);
    EXPECT_TRUE(fs::exists(lavori() / "Img" / "a.b.bmp"));
    EXPECT_FALSE(w().Picture1.Visible());  // prepared out of sight
    const auto lista = LeggiDisplayList();
    EXPECT_GT(lista.size(), 100u);

    dunor().BarraStrum.click_button(31);  // "Disegno"
    ASSERT_TRUE(w().Picture1.Visible());
    EXPECT_FALSE(w().Picture1.ops().empty());
    const Scala adattata = scala();
    // Right after the preparation the previous view is the sheet's own scale.
    invia("Zoom Piu");
    EXPECT_NEAR(scala().w, adattata.w * 2 / 3, 1e-3 * adattata.w);
    invia("Zoom Precedente");
    EXPECT_NEAR(scala().w, adattata.w, 1e-3 * adattata.w);
    EXPECT_NEAR(scala().l, adattata.l, 1e-3 * adattata.w);
    invia("Zoom Precedente");
    EXPECT_NEAR(scala().l, -500, 1e-3);
    EXPECT_NEAR(scala().w, 2000, 1e-3);
    invia("Zoom Estensione");
    EXPECT_NEAR(scala().w, adattata.w, 1e-3 * adattata.w);

    // The DXF: named after the whole project name, the same bytes twice, the recorded entities.
    invia("DXF");
    const fs::path f = lavori() / "Doc" / "a.b.dxf";
    ASSERT_TRUE(fs::exists(f));
    etichette_test::NessunTestoSuLinee(f, "muro-gravita-tavola.png");
    // The dimension figures clear of the wall's outline (colour 7): the bottom chain's "50" stood
    // against the sloped base.
    {
        const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(f);
        ASSERT_TRUE(l.ok) << l.errors;
        std::vector<SegmentoFoglio> contorno;
        for (const std::string& e : l.entities)
            if (e.starts_with("LINE 7 ")) {
                std::istringstream in(e.substr(7));
                std::string tipo;
                SegmentoFoglio s;
                in >> tipo >> s.x1 >> s.y1 >> s.x2 >> s.y2;
                contorno.push_back(s);
            }
        ASSERT_FALSE(contorno.empty());
        for (const std::string& e : l.entities)
            if (e.starts_with("TEXT 8 ")) {
                std::istringstream in(e.substr(7));
                double x = 0, y = 0, h = 0, angolo = 0;
                std::string testo;
                in >> x >> y >> h >> angolo >> testo;
                if (angolo != 0 || EtichettaMobile(testo)) continue;
                const Riquadro r = RiquadroTesto(x, y, MisuraTestoVettoriale(testo, h), 0);
                for (const SegmentoFoglio& s : contorno) EXPECT_FALSE(Attraversa(s, r)) << testo << " at " << x << ", " << y;
            }
    }
    EXPECT_FALSE(fs::exists(lavori() / "Doc" / "a.dxf"));
    const std::string primo = rt::read_file(f);
    invia("DXF");
    EXPECT_EQ(rt::read_file(f), primo);
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(f);
    ASSERT_TRUE(l.ok) << l.errors;
    // Every record once (a text's strokes are its one TEXT).
    std::size_t letti = 0, registrati = 0;
    for (const std::string& e : l.entities) letti += !e.starts_with("VERTEX");
    for (const RecordDis& r : lista) registrati += tipo_record(r) != "LineaT";
    EXPECT_EQ(letti, registrati);
    EXPECT_FALSE(Disegno.EsportazioneDXF);
    // Pins the title's shift: left of the foundation's middle by the screen font's width of the
    // title in pixels (some 80), not in the window's twips (fifteen times as far, off the wall).
    bool titolo = false;
    for (const std::string& e : l.entities)
        if (e.starts_with("TEXT 5 ") && e.ends_with("SEZIONE MURO")) {
            std::istringstream in(e.substr(7));
            double x = 0;
            in >> x;
            const double meta = w().dati().LarghezzaFondazione / 2;
            EXPECT_LT(x, meta);
            EXPECT_GT(x, meta - 200);
            titolo = true;
        }
    EXPECT_TRUE(titolo);

    const std::string pdf = w().StampaTavola();
    ASSERT_FALSE(pdf.empty());
    std::string out;
    if (FILE* p = ::popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("Pages:\\s+(\\d+)"))) << out;
    EXPECT_EQ(std::stoi(m[1]), 1);
    ASSERT_TRUE(std::regex_search(out, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))) << out;
    EXPECT_GT(std::stod(m[1]), std::stod(m[2]));  // landscape

    invia("Chiudi Vista");
    EXPECT_FALSE(w().Picture1.Visible());
    // An input change: no sheet of the old wall is left to export.
    scrivi(kMuroAltezzaMuro, "310", 1);
    EXPECT_FALSE(w().DisegnoPronto);
    fs::remove(f);
    invia("DXF");
    EXPECT_FALSE(fs::exists(f));
}

// A cantilever and a basement wall: the run lays the bars out and prepares the sheet with them
// (bars in colour 12 with their shape texts, the distribution dots and ties the geometry counts,
// the two callouts), the shapes' labels clear of every other text, the DXF holds every record
// once, twice the same bytes; "Zoom Estensione" fits the sheet's own extent even after another
// drawing widened the shared one.
TEST_F(DisegnoMuro, MensolaECantinaConFerriERipartitori) {
    for (int tipo : {2, 3}) {
        SCOPED_TRACE(tipo);
        Modulo.DatiModificati = false;
        apri(tipo);
        ASSERT_TRUE(salva("ferri.mur"));
        esegui();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_TRUE(w().DisegnoPronto);
        ASSERT_GT(Armature.NumFerri, 0);
        EXPECT_TRUE(fs::exists(lavori() / "Img" / "ferri.bmp"));
        const auto lista = LeggiDisplayList();
        const RipartitoriEsecutivo g = RipartitoriEsecutivoMuro(
            w().dati(), DatiRipartitoriDa(w().risultati(), w().Armatura.Coda.TestiRipartitori), OpzioniModulo.AltTesto);
        int barre = 0, punti = 0, archi = 0;
        for (const RecordDis& r : lista) {
            const std::string t = tipo_record(r);
            barre += t == "Linea" && r.Colore == 12;
            punti += t == "Cerchio";
            archi += t == "Arco";
        }
        EXPECT_GT(barre, 4 * Armature.NumFerri);  // each bar in place and as a shape, with its legs
        EXPECT_EQ(punti, g.NumPunti);
        EXPECT_GT(g.NumLegature, 10);
        EXPECT_EQ(w().NumLegature, g.NumLegature);
        EXPECT_NEAR(w().LunghezzaLegature, g.LunghezzaLegature, 1e-9);
        EXPECT_EQ(archi % 2, 0);

        dunor().BarraStrum.click_button(31);  // "Disegno"
        const Scala adattata = scala();
        // Another drawing through the primitives widens the shared extent far beyond the sheet.
        platform::Surface altrove(100, 100);
        Disegno.PicDisegno = &altrove;
        Disegno.NoRegDis = true;
        Disegno.UsaCoordAss = 0;
        Disegno.X1 = -40000;
        Disegno.Y1 = 0;
        Disegno.X2 = 40000;
        Disegno.Y2 = 30000;
        Linea();
        Disegno.PicDisegno = &w().Picture1;
        invia("Zoom Estensione");
        EXPECT_NEAR(scala().w, adattata.w, 1e-3 * adattata.w);
        EXPECT_NEAR(scala().l, adattata.l, 1e-3 * adattata.w);

        invia("DXF");
        const fs::path f = lavori() / "Doc" / "ferri.dxf";
        ASSERT_TRUE(fs::exists(f));
        etichette_test::NessunTestoSuLinee(f, "muro-tavola-tipo-" + std::to_string(tipo) + ".png");
        const std::string primo = rt::read_file(f);
        invia("DXF");
        EXPECT_EQ(rt::read_file(f), primo);
        const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(f);
        ASSERT_TRUE(l.ok) << l.errors;
        std::size_t letti = 0, registrati = 0, sagome = 0, poligoni = 0;
        for (const std::string& e : l.entities) {
            letti += !e.starts_with("VERTEX");
            sagome += e.starts_with("TEXT 1 ") && e.find("%%c") != std::string::npos;  // "5ø12/m   L=374"
            poligoni += e.starts_with("POLYLINE 1 1 ");
        }
        for (const RecordDis& r : lista) registrati += tipo_record(r) != "LineaT";
        EXPECT_EQ(letti, registrati);
        EXPECT_EQ(poligoni, static_cast<std::size_t>(g.NumPunti));
        EXPECT_GT(sagome, 0u);
        // Regression: the stem bars' labels ("6ø12/m L=611", the starters' "6ø12/m L=207") were
        // written at −86.2° beside legs drawn at +86.2°, leaning against their leg and reading the
        // other way from its figures. Each is now along its leg, read upwards as the figures on
        // it are: the direction of the leg 1 → 2 from its lower end, worked here from the bar's
        // vertices, as a length figure at the same angle reads.
        struct TestoDxf {
            double rotazione;
            std::string testo;
        };
        std::vector<TestoDxf> testi_dxf;
        for (const std::string& e : l.entities)
            if (e.starts_with("TEXT ")) {
                std::istringstream in(e.substr(5));
                double colore = 0, x = 0, y = 0, h = 0, a = 0;
                in >> colore >> x >> y >> h >> a;
                std::string t;
                std::getline(in, t);
                testi_dxf.push_back({std::fmod(std::fmod(a, 360) + 360, 360), rt::trim(t)});
            }
        const auto dxf = [](std::string t) {
            t = rt::rtrim(t);
            for (std::size_t k; (k = t.find("\xC3\xB8")) != std::string::npos;) t.replace(k, 2, "%%c");
            return t;
        };
        int gambe = 0;
        for (int i = w().Armatura.Coda.NumFerriFondazione + 1; i <= Armature.NumFerri; ++i) {
            const std::string k = rt::trim(Armature.Ferri.TipoFerro(i).str());
            if (k != "dir_des" && k != "dir_sin" && k != "pie_des") continue;
            SCOPED_TRACE(k);
            const auto& fe = Armature.Ferri;
            double dx = fe.XVertice(i, 2) - fe.XVertice(i, 1), dy = fe.YVertice(i, 2) - fe.YVertice(i, 1);
            if (dy < 0) dx = -dx, dy = -dy;
            const double su = std::atan2(dy, dx) * 180 / std::numbers::pi;
            std::vector<std::string> etichette = {fe.TestoFerro(i).str()};
            if (!rt::trim(fe.EtichettaFe1(i).str()).empty())
                etichette = {fe.EtichettaFe1(i).str(), fe.EtichettaFe2(i).str()};
            for (const std::string& e : etichette) {
                const std::string t = dxf(rt::trim(e));
                const bool lungo = std::any_of(testi_dxf.begin(), testi_dxf.end(), [&](const TestoDxf& x) {
                    return x.testo == t && std::abs(x.rotazione - su) < 1e-6;
                });
                EXPECT_TRUE(lungo) << t << " at " << su;
                ++gambe;
            }
            // A figure (a number alone) at the same angle: the leg's own, which reads that way.
            EXPECT_TRUE(std::any_of(testi_dxf.begin(), testi_dxf.end(), [&](const TestoDxf& x) {
                return std::abs(x.rotazione - su) < 1e-6 && !x.testo.empty() &&
                       x.testo.find_first_not_of("0123456789") == std::string::npos;
            })) << su;
        }
        EXPECT_GE(gambe, 5);
        // The distribution bars' callouts as high as the bar labels: readable fitted and printed.
        const auto altezze = [&](std::string_view parte) {
            std::vector<double> h;
            for (const std::string& e : l.entities)
                if (e.starts_with("TEXT ") && e.find(parte) != std::string::npos) {
                    std::istringstream in(e.substr(5));
                    double c = 0, x = 0, y = 0, a = 0;
                    in >> c >> x >> y >> a;
                    h.push_back(a);
                }
            return h;
        };
        const std::vector<double> richiami = altezze("Ripartitori"), etichette = altezze("   L=");
        ASSERT_EQ(richiami.size(), 2u);
        ASSERT_FALSE(etichette.empty());
        for (const double h : richiami) EXPECT_DOUBLE_EQ(h, etichette.front());
        // The shapes' labels clear of one another and of every other text (dimension numbers,
        // callouts), and the DXF's texts where the list put them.
        const std::vector<etichette_test::Scritta> testi = etichette_test::TestiLista(lista);
        EXPECT_GT(etichette_test::NumeroEtichette(testi), 4);
        const std::vector<std::string> difetti = etichette_test::Difetti(testi, {});
        EXPECT_TRUE(difetti.empty()) << etichette_test::Elenco(difetti);
        // Nor written against one another ("Pos.3Pos.4"), nor printed twice.
        const std::vector<std::string> accostate = etichette_test::DifettiScritte(testi, {}, {});
        EXPECT_TRUE(accostate.empty()) << etichette_test::Elenco(accostate);
        etichette_test::FotoFoglio(testi, "muro-tavola-" + std::to_string(tipo) + ".png");
        etichette_test::TestiDxfComeLista(f, testi);
        // Printed with its bars: one PDF (the basement wall's over the cantilever's page of the
        // same project: the user is asked, and agrees).
        if (tipo == 3) ui.answer_message(platform::vbYes);
        const std::string pdf = w().StampaTavola();
        ASSERT_FALSE(pdf.empty());
        EXPECT_GT(fs::file_size(pdf), 1000u);
        // The page as paper shows it, for a person to look at its lines' weight.
        const platform::Image pagina = drawing_test::pdf_pagina(pdf, 150);
        EXPECT_GT(pagina.width(), 0);
        pagina.save_png((drawing_test::cartella_immagini() / ("muro-tavola-stampata-" + std::to_string(tipo) + ".png")).string());
        if (const char* docs = std::getenv("DUNOR_DOCS_DIR"))
            fs::copy_file(f, fs::path(docs) / ("muro-esecutivo-" + std::to_string(tipo) + ".dxf"),
                          fs::copy_options::overwrite_existing);
        invia("Chiudi Vista");
    }
}

// The DXF commands of the main window, "Genera File DXF..." (button 5) and File › "Esporta in
// formato DXF", stayed greyed for a cantilever and a basement wall, whose path has no slope check
// to enable them: every kind offers them once its sheet exists, and each writes the sheet.
TEST_F(DisegnoMuro, OgniTipoEsportaIlDxfDaiSuoiComandi) {
    for (int tipo : {1, 2, 3}) {
        SCOPED_TRACE(tipo);
        Modulo.DatiModificati = false;
        apri(tipo);
        const std::string nome = "tipo" + std::to_string(tipo);
        ASSERT_TRUE(salva(nome + ".mur"));
        EXPECT_FALSE(dunor().MNU_File_Esporta.Enabled());
        esegui();
        ASSERT_TRUE(w().DisegnoPronto) << w().risultati().Messaggio;
        if (tipo != 1) w().AggiornaCalcoli();
        ASSERT_TRUE(dunor().BarraStrum.Buttons(5).Enabled());
        ASSERT_TRUE(dunor().MNU_File_Esporta.Enabled());
        const fs::path f = lavori() / "Doc" / (nome + ".dxf");
        fs::remove(f);
        dunor().BarraStrum.click_button(5);
        ASSERT_TRUE(fs::exists(f));
        const std::string primo = rt::read_file(f);
        fs::remove(f);
        dunor().MNU_File_Esporta.click();
        ASSERT_TRUE(fs::exists(f));
        EXPECT_EQ(rt::read_file(f), primo);
        const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(f);
        ASSERT_TRUE(l.ok) << l.errors;
        bool titolo = false;
        std::size_t ferri = 0;
        for (const std::string& e : l.entities) {
            titolo = titolo || (e.starts_with("TEXT 5 ") && e.ends_with("SEZIONE MURO"));
            ferri += e.starts_with("TEXT 1 ") && e.find("%%c") != std::string::npos;
        }
        EXPECT_TRUE(titolo);
        EXPECT_EQ(ferri > 0, tipo != 1);  // the bars' shape texts but for a gravity wall
        // An input change leaves nothing to export.
        scrivi(kMuroAltezzaMuro, "310", 1);
        EXPECT_FALSE(dunor().MNU_File_Esporta.Enabled());
        EXPECT_FALSE(dunor().BarraStrum.Buttons(5).Enabled());
    }
}

// An unsaved wall exports under the name every unsaved project's files take.
TEST_F(DisegnoMuro, MuroSenzaNome) {
    apri(1);
    esegui();
    ASSERT_TRUE(w().DisegnoPronto);
    invia("DXF");
    EXPECT_TRUE(fs::exists(lavori() / "Doc" / "Senza Nome_mur.dxf"));
}

// The sheet's picture had no mouse: "Zoom Finestra" and "Pan" started drags that never ended,
// and the pointer's place was not read out. Now a zoom window dragged either way gives the same
// view and raises the toolbar's button, a pan drag moves the view by the drag, a move shows the
// place on panel 7; with no sheet prepared the picture's mouse does nothing.
TEST_F(DisegnoMuro, LeTrascinateSulDisegno) {
    apri(1);
    esegui();
    ASSERT_TRUE(w().DisegnoPronto);
    dunor().BarraStrum.click_button(31);  // "Disegno"
    ASSERT_TRUE(w().Picture1.Visible());
    const Scala adattata = scala();
    const float xa = static_cast<float>(adattata.l + adattata.w / 4), ya = static_cast<float>(adattata.t + adattata.h / 4);
    const auto finestra = [&](float x1, float y1, float x2, float y2) {
        invia("Zoom Estensione");
        invia("Zoom Finestra");
        w().Picture1.MouseDown(1, 0, x1, y1);
        w().Picture1.MouseMove(1, 0, x2, y2);
        w().Picture1.MouseUp(1, 0, x2, y2);
        return std::array<double, 3>{scala().l, scala().t, scala().w};
    };
    const float dx = static_cast<float>(adattata.w / 5), dy = static_cast<float>(adattata.h / 5);
    const auto avanti = finestra(xa, ya, xa + dx, ya + dy), indietro = finestra(xa + dx, ya + dy, xa, ya);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(avanti[k], indietro[k], 1e-3 * adattata.w) << k;
    EXPECT_LT(avanti[2], adattata.w / 2);
    EXPECT_NE(dunor().BarraStrum.Buttons(11).Value(), platform::tbrPressed);
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);
    invia("Pan");
    const double prima = scala().l;
    w().Picture1.MouseDown(1, 0, xa, ya);
    w().Picture1.MouseMove(1, 0, xa + 30, ya);
    w().Picture1.MouseUp(1, 0, xa + 30, ya);
    EXPECT_NEAR(scala().l, prima - 30, 1e-3);
    Mouse.PanAttivo = false;
    w().Picture1.MouseMove(0, 0, 12.34f, 56.78f);
    EXPECT_EQ(dunor().StatusBar1.Panels(7).Text(), rt::format_number(12.34, "0.0") + "; " + rt::format_number(56.78, "0.0"));
    // An input change: no sheet stands, the picture's mouse leaves the view alone.
    invia("Chiudi Vista");
    scrivi(kMuroAltezzaMuro, "310", 1);
    ASSERT_FALSE(w().DisegnoPronto);
    Mouse.PanAttivo = true;
    const double ferma = scala().l;
    w().Picture1.MouseDown(1, 0, xa, ya);
    w().Picture1.MouseMove(1, 0, xa + 30, ya);
    w().Picture1.MouseUp(1, 0, xa + 30, ya);
    EXPECT_DOUBLE_EQ(scala().l, ferma);
    Mouse.PanAttivo = false;
}

// A sheet whose bitmap cannot be written still stands, and the message panel names the file (it
// went only to the log, and the user took the sheet as saved).
TEST_F(DisegnoMuro, UnaImmagineNonSalvataEDetta) {
    apri(1);
    ASSERT_TRUE(salva("img.mur"));
    esegui();
    ASSERT_TRUE(w().DisegnoPronto);
    const fs::path img = lavori() / "Img";
    ASSERT_TRUE(fs::exists(img / "img.bmp"));
    fs::remove_all(img);
    scrivi_file(img, {"non una cartella"});
    esegui();
    EXPECT_TRUE(w().DisegnoPronto);
    EXPECT_EQ(dunor().StatusBar1.Panels(4).Text().rfind("Immagine non salvata: ", 0), 0u)
        << dunor().StatusBar1.Panels(4).Text();
    fs::remove(img);
    fs::create_directories(img);
}

}  // namespace
}  // namespace dunor::testing
