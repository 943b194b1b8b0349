// The columns' construction drawing as a user gets it: a run of 6 storeys, "Aggiorna Calcoli",
// "Esecutivi"; the view zoomed in and out, to a window dragged either way, panned, scrolled and
// back by "Zoom Precedente", without the drawing drawn again; the DXF the same file whatever
// the window's size; the print to a PDF; the report's strip of the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/drawing/mouse_disegno.h"
#include "common/drawing/posa_testo.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "modules/columns/report/pilastri_tabelle_ferri.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "platform/image.h"
#include "platform/draw/report_picture.h"
#include "tests/modules/columns/pilastri_prova.h"
#include "tests/support/immagini_relazione.h"
#include "tests/support/pdf_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

class TavolaFinestraPilastri : public FinestraPilastri {
protected:
    void SetUp() override {
        FinestraPilastri::SetUp();
        apri();
    }
    void sei_piani() {
        scrivi_pilastrata();
        ASSERT_TRUE(salva("Torre.v2.pil"));
        esegui();
        ASSERT_TRUE(w().Risultati().Riuscito);
    }
    void parola(const char* p) {
        w().SetTag(p);
        w().CosaFare();
        EXPECT_EQ(w().Tag(), "") << p;
    }
    struct Scala {
        double l, t, w, h;
    };
    Scala scala() {
        return {w().Picture1.scale_left(), w().Picture1.scale_top(), w().Picture1.scale_width(),
                w().Picture1.scale_height()};
    }
    static void uguale(const Scala& a, const Scala& b, double tol) {
        EXPECT_NEAR(a.l, b.l, tol);
        EXPECT_NEAR(a.t, b.t, tol);
        EXPECT_NEAR(a.w, b.w, tol);
        EXPECT_NEAR(a.h, b.h, tol);
    }
};

TEST_F(TavolaFinestraPilastri, DalCalcoloAlDxfEAllaStampa) {
    sei_piani();
    w().BarraArmature.click_button(28);  // "Aggiorna Calcoli"
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    const TavolaPilastri& r = w().UltimaTavola();
    ASSERT_EQ(r.Piani.size(), 7u);
    EXPECT_EQ(r.Quote.size(), 7u);
    EXPECT_EQ(r.Quote.back().testo, "0,00");
    EXPECT_GT(r.PesoTotaleFerri, 0);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(r.Piani[static_cast<std::size_t>(i)].Pallini, w().Verifica().NumFerriLiv[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(r.Piani[static_cast<std::size_t>(i)].TestoDistinta.rfind(w().Verifica().StringaFerri[static_cast<std::size_t>(i)], 0), 0u) << i;
    }
    // The report's picture (its texts and size in ImmagineRelazioneLeggibile) states the
    // resolution it was painted at.
    const fs::path bmp = lavori() / "Img" / "Torre.v2.bmp";
    platform::Image immagine;
    ASSERT_TRUE(immagine.load_file(bmp.string()));
    EXPECT_EQ(platform::bmp_dots_per_inch(bmp.string()), 96 * platform::kReportPictureScale);

    dunor().BarraStrum.click_button(31);  // "Esecutivi"
    ASSERT_TRUE(w().Picture1.Visible());
    const Scala adattata = scala();
    const double tol = 1e-4 * adattata.w;
    // "Zoom Piu" then "Zoom Meno": the starting scale; "Zoom Precedente" goes back to the
    // enlarged view first, then to the fit.
    parola("Zoom Piu");
    const Scala piu = scala();
    EXPECT_NEAR(piu.w, adattata.w * 2 / 3, tol);
    parola("Zoom Meno");
    uguale(scala(), adattata, tol);
    parola("Zoom Precedente");
    uguale(scala(), piu, tol);
    parola("Zoom Precedente");
    uguale(scala(), adattata, tol);

    // A zoom window dragged either way gives one view, in the window's proportions.
    const float xa = static_cast<float>(adattata.l + adattata.w / 4), ya = static_cast<float>(adattata.t + adattata.h / 4);
    const float dx = static_cast<float>(adattata.w / 5), dy = static_cast<float>(adattata.h / 10);
    const auto finestra = [&](float x1, float y1, float x2, float y2) {
        parola("Zoom Estensione");
        parola("Zoom Finestra");
        w().Picture1.MouseDown(1, 0, x1, y1);
        w().Picture1.MouseMove(1, 0, x2, y2);
        w().Picture1.MouseUp(1, 0, x2, y2);
        return scala();
    };
    const Scala avanti = finestra(xa, ya, xa + dx, ya + dy), indietro = finestra(xa + dx, ya + dy, xa, ya);
    uguale(avanti, indietro, tol);
    EXPECT_NEAR(avanti.w, dx, 1e-3 * dx);
    EXPECT_NEAR(avanti.w / avanti.h, w().LarghezzaInterna() / w().AltezzaInterna(), 1e-3);
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);
    // "Zoom Precedente" after it: the view the zoom window started from.
    parola("Zoom Precedente");
    uguale(scala(), adattata, tol);
    // The window's rule: 200 × 50 on a proportion of 1.5 becomes 200 × 133.3 about its centre,
    // 50 × 200 becomes 300 × 200.
    const FinestraZoom largo = FinestraDaTrascinamento(0, 0, 200, 50, 1.5);
    EXPECT_NEAR(largo.x2 - largo.x1, 200, 1e-9);
    EXPECT_NEAR(largo.y2 - largo.y1, 400.0 / 3, 1e-9);
    EXPECT_NEAR(largo.y1 + largo.y2, 50, 1e-9);
    const FinestraZoom alto = FinestraDaTrascinamento(50, 200, 0, 0, 1.5);
    EXPECT_NEAR(alto.x2 - alto.x1, 300, 1e-9);
    EXPECT_NEAR(alto.y2 - alto.y1, 200, 1e-9);

    // A pan 30 to the right moves the scale left by −30: the drawing follows the pointer.
    parola("Zoom Estensione");
    parola("Pan");
    const double prima = scala().l;
    w().Picture1.MouseDown(1, 0, xa, ya);
    w().Picture1.MouseMove(1, 0, xa + 30, ya);
    w().Picture1.MouseUp(1, 0, xa + 30, ya);
    EXPECT_NEAR(scala().l, prima - 30, 1e-3);
    Mouse.PanAttivo = false;
    // The scroll at 0 puts the scale left at the drawing's smallest x.
    w().HScroll1.SetValue(50);
    w().HScroll1.SetValue(0);
    EXPECT_NEAR(scala().l, Disegno.XMinDis, 1e-6);
    // 101 zoom steps: the history holds 100 views, the newest the one before the last step.
    parola("Zoom Estensione");
    Scala penultima{};
    for (int k = 0; k < 101; ++k) {
        penultima = scala();
        parola(k % 2 ? "Zoom Meno" : "Zoom Piu");
    }
    EXPECT_EQ(w().StoriaTavola().livello, 100);
    parola("Zoom Precedente");
    uguale(scala(), penultima, 1e-3 * penultima.w);

    // The DXF: one file for the state, whatever the window's size.
    parola("DXF");
    const fs::path dxf = lavori() / "Doc" / "Torre.v2.dxf";
    ASSERT_TRUE(fs::exists(dxf));
    EXPECT_EQ(messaggi().back().rfind("Creazione del file completata.", 0), 0u) << messaggi().back();
    const std::string primo = leggi(dxf);
    w().Move(0, 0, w().Width() - 1500, w().Height() - 1000);
    parola("DXF");
    EXPECT_EQ(leggi(dxf), primo);
    // The print goes to a PDF without a printer.
    parola("Stampa Disegno");
    ASSERT_FALSE(w().UltimaStampaTavola.empty());
    EXPECT_TRUE(fs::exists(w().UltimaStampaTavola)) << w().UltimaStampaTavola;
}

// A text drawn by a pass of the drawing, with the picture it went to.
struct TestoDisegnato {
    std::string testo;
    double altezza = 0;
    const platform::Surface* pic = nullptr;
    int larghezza = 0, altezza_pic = 0;  // that picture's pixels then
    double pixel_per_cm = 0;             // of that picture, as the report's bitmap paints it
};

// The report's picture as it prints: the bitmap "Aggiorna Calcoli" leaves for the report is a
// drawing of the whole sheet in which every text stands at least 15 pixels high at the 192 dots
// per inch it states (2 mm on paper), that fits the text of an A4 page (17 × 23 cm), and whose
// texts are the sheet's: the stirrup labels read the counts and diameters of the report's bar
// list (storey 1's ø6, not ø8). The sheet on the screen keeps its own heights.
TEST_F(TavolaFinestraPilastri, ImmagineRelazioneLeggibile) {
    sei_piani();
    std::vector<TestoDisegnato> testi;
    PosaTesto() = [&] {
        const platform::Surface* p = Disegno.PicDisegno;
        const double k = p && p->scale_width() != 0 ? platform::kReportPictureScale * p->width_pixels() / std::fabs(p->scale_width()) : 0;
        testi.push_back({Disegno.TestoDis, Disegno.AltezzaTesto, p, p ? p->width_pixels() : 0, p ? p->height_pixels() : 0, k});
        return true;
    };
    w().BarraArmature.click_button(28);  // "Aggiorna Calcoli"
    PosaTesto() = nullptr;
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    const fs::path bmp = lavori() / "Img" / "Torre.v2.bmp";
    platform::Image immagine;
    ASSERT_TRUE(immagine.load_file(bmp.string()));
    const int dpi = platform::bmp_dots_per_inch(bmp.string());
    ASSERT_EQ(dpi, 192);
    EXPECT_LE(immagine.width() * 25.4 / dpi, 170);
    EXPECT_LE(immagine.height() * 25.4 / dpi, 230);
    // The pass whose picture the bitmap is (its pixels painted twice as fine), and the sheet's.
    std::vector<TestoDisegnato> figura, foglio;
    for (const TestoDisegnato& t : testi) {
        if (t.pic == &w().Picture1) foglio.push_back(t);
        else if (t.larghezza * platform::kReportPictureScale == immagine.width() &&
                 t.altezza_pic * platform::kReportPictureScale == immagine.height())
            figura.push_back(t);
    }
    ASSERT_FALSE(foglio.empty());
    ASSERT_EQ(figura.size(), foglio.size()) << "the bitmap is no drawing of the whole sheet";
    for (std::size_t i = 0; i < figura.size(); ++i) {
        EXPECT_EQ(figura[i].testo, foglio[i].testo) << i;
        EXPECT_GE(figura[i].altezza * figura[i].pixel_per_cm, 15) << figura[i].testo;
        EXPECT_GE(figura[i].altezza, foglio[i].altezza) << figura[i].testo;
    }
    // The sheet keeps the module's heights: the markers at AltTesto, the stirrup labels at their
    // font's.
    EXPECT_EQ(foglio.front().testo.find(','), 1u) << foglio.front().testo;
    EXPECT_DOUBLE_EQ(foglio.front().altezza, OpzioniModulo.AltTesto > 0 ? OpzioniModulo.AltTesto : 10);
    // The stirrup labels, block by block, against the bar list's stirrup rows.
    const std::vector<RigaFerriPilastri> righe =
        RigheFerriPilastri(Armature, w().PaginaArmatura.Telaio(),
                           LegatureDaSezioni(w().PaginaArmatura.Sezioni(), w().Verifica().NumPiani), 0.007845);
    std::vector<std::string> attese, lette;
    for (const RigaFerriPilastri& r : righe)
        if (r.Tipo == TipoRigaFerriPilastri::Staffe)
            attese.push_back(std::to_string(r.Numero) + " " + std::string(rt::kDiameterSign) + std::to_string(r.Diametro));
    for (const TestoDisegnato& t : figura)
        if (const auto q = t.testo.find('/'); q != std::string::npos && t.testo.find(rt::kDiameterSign) != std::string::npos &&
                                              t.testo.find("L=") == std::string::npos)
            lette.push_back(t.testo.substr(0, q));
    EXPECT_EQ(lette, attese);
    ASSERT_FALSE(lette.empty());
    EXPECT_NE(lette.front().find(std::string(rt::kDiameterSign) + "6"), std::string::npos) << lette.front();
    // The report prints the picture at the resolution it states: its texts keep their size.
    const fs::path rtf = rt::map_path(w().UltimaRelazione().File);
    int trovate = 0;
    for (const ImmagineRelazione& im : immagini_relazione(leggi(rtf)))
        if (im.punti_x == immagine.width() && im.punti_y == immagine.height()) {
            ++trovate;
            EXPECT_NEAR(im.punti_per_pollice(), dpi, 1);
        }
    EXPECT_EQ(trovate, 1);
    // For a person to look at: the report's page with the picture, as LibreOffice prints it.
    if (const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR")) {
        const ConversionePdf pdf = converti_in_pdf(rtf, lavori() / "pdf");
        ASSERT_TRUE(pdf) << pdf.uscita;
        for (int pagina = 1; pagina <= 12; ++pagina) {
            const fs::path testo = lavori() / "pagina.txt";
            const std::string n = std::to_string(pagina);
            if (std::system(("pdftotext -f " + n + " -l " + n + " '" + pdf.pdf.string() + "' '" + testo.string() + "' 2>/dev/null").c_str()) != 0)
                break;
            if (leggi(testo).find("Sezioni e armature pilastro") == std::string::npos) continue;
            EXPECT_EQ(std::system(("pdftoppm -r 150 -png -singlefile -f " + n + " -l " + n + " '" + pdf.pdf.string() + "' '" +
                                   (fs::path(dir) / "relazione-pagina-immagine-150dpi").string() + "'")
                                      .c_str()),
                      0);
            break;
        }
    }
}

// A storey's block of spacing 0 (the file refuses one, an edit may leave one): the drawing draws
// it with one stirrup and stands, the re-check reports it once, nothing loops.
TEST_F(TavolaFinestraPilastri, BloccoDiPassoNulloUnaStaffa) {
    sei_piani();
    Armature.Staffe.PasBloc(2) = 0;
    w().BarraArmature.click_button(28);
    EXPECT_EQ(w().UltimaTavola().StaffeBlocco[2], 1);
    int passo_nullo = 0;
    for (const RilievoPilastri& x : w().Rilievi()) passo_nullo += x.Regola == 11;
    EXPECT_EQ(passo_nullo, 1);
    parola("DXF");
    EXPECT_TRUE(fs::exists(lavori() / "Doc" / "Torre.v2.dxf"));
}

}  // namespace
}  // namespace dunor::testing
