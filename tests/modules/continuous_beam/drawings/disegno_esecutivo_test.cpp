// The construction drawing: its plain rules, the sheet after a real run, and its three passes
// (screen and display list, DXF read back by an independent reader, printer to PDF).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/continuous_beam/drawings/diagrammi.h"
#include "modules/continuous_beam/drawings/disegno_esecutivo.h"
#include "common/drawing/dxf_trave.h"
#include "platform/draw/printer.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/continuous_beam/drawings/tavola_support.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

using tavola_test::conta;
using tavola_test::TavolaTest;

TEST(RegoleTavola, TitleBlock) {
    // Without a cantilever the title starts 17.6 heights left of X0; with one, further by its length.
    const auto t = TitoloTavola(240, 0, -300, 20, 150, 50, "[kg");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], (TestoTavola{"TRAVE CONTINUA  ", 240 - 17.6 * 20, -300, 20}));
    EXPECT_EQ(t[1].testo, "S.L. 1 u = 100 cm");
    EXPECT_EQ(t[2].testo, "S.M. 1 u = 150 kgm");
    EXPECT_EQ(t[3], (TestoTavola{"S.F. 1 u = 50 kg", 240 - 17.6 * 20, -300 - 4.5 * 20, 20}));
    const auto s = TitoloTavola(240, 155, -300, 20, 150, 50, "[daN");
    EXPECT_DOUBLE_EQ(s[0].x, 240 - 155 - 17.6 * 20);
    EXPECT_EQ(s[2].testo, "S.M. 1 u = 150 daNm");
    EXPECT_EQ(s[3].testo, "S.F. 1 u = 50 daN");
}

TEST(RegoleTavola, ViewSetUpLaysThePictureAndItsScrollBarsOverTheWindow) {
    platform::HeadlessBackend ui;
    platform::Form f("TraveCon");
    platform::PictureBox Picture1(f, "Picture1");
    platform::HScrollBar HScroll1(f, "HScroll1");
    platform::VScrollBar VScroll1(f, "VScroll1");
    platform::PictureBox Picture2(f, "Picture2");
    f.set_client_size_twips(15000, 9000);
    HScroll1.SetHeight(255);
    VScroll1.SetWidth(255);
    f.SetScaleTop(-40);
    ApplicaSettaggioVista(f, Picture1, HScroll1, VScroll1, &Picture2);
    EXPECT_FALSE(Picture2.Visible());
    EXPECT_EQ(f.ScaleTop(), 0);
    EXPECT_EQ(Picture1.Left(), 0);
    EXPECT_EQ(Picture1.Width(), 15000 - 255);
    EXPECT_EQ(Picture1.Height(), 9000 - 255);
    EXPECT_EQ(Picture1.scale_width(), 15000 - 255);
    EXPECT_EQ(Picture1.scale_top(), 0);
    EXPECT_EQ(HScroll1.Top(), 9000 - 255);
    EXPECT_EQ(HScroll1.Width(), 15000 - 255);
    EXPECT_EQ(VScroll1.Left(), 15000 - 255);
    EXPECT_EQ(VScroll1.Height(), 9000 - 255);
    // The origin is the middle of the picture of fixed size, whatever the window's: a taller
    // window leaves the sheet (and its DXF) where it was.
    EXPECT_EQ(Vista.XOrigineSalv, static_cast<float>(kLarghezzaOrigineTavola / 2));
    EXPECT_EQ(Vista.YOrigineSalv, static_cast<float>(-kAltezzaOrigineTavola / 2));
    f.set_client_size_twips(15000, 12000);
    ApplicaSettaggioVista(f, Picture1, HScroll1, VScroll1, &Picture2);
    EXPECT_GT(Picture1.Height(), 9000 - 255);
    EXPECT_EQ(Vista.XOrigineSalv, static_cast<float>(kLarghezzaOrigineTavola / 2));
    EXPECT_EQ(Vista.YOrigineSalv, static_cast<float>(-kAltezzaOrigineTavola / 2));
}

// The weights against the test's own sum over the records.
double SommaPropria(const StatoArmature& a) {
    const double pi = 3.14159265358979;
    double p = 0;
    for (int i = 1; i <= a.NumFerri; ++i) {
        const std::string e = a.Ferri.TestoFerro(i).str();
        const double l = rt::val(e.substr(e.find('=') + 1));
        const int k = rt::trim(a.Ferri.TipoFerro(i).str()) == "dir_par" ? 2 : 1;
        const double d = a.Ferri.Diametro(i) / 10.0;
        p += k * a.Ferri.NumFerriGruppo(i) * pi * d * d / 4 * l * 0.007845;
    }
    for (int j = 1; j <= a.NumStaffe; ++j) {
        const double d = a.Staffe.FiBloc(j) / 10.0;
        const double n = rt::val(a.Staffe.TestoBlocco(j).str());
        p += pi * d * d / 4 * (a.Staffe.LunghezzaStaffa(j) + a.Staffe.LunghezzaStaffaAla(j)) * a.Staffe.BracBloc(j) /
             2 * n * 0.007845;
    }
    return p;
}

TEST_F(TavolaTest, WeightsOfTheBarScheduleAndTheEmptyBeam) {
    Calcola(tavola_test::TraveConSbalzo155());
    ASSERT_GT(Armature.NumFerri, 6);
    PassoSchermo();
    EXPECT_GT(esito.PesoTotaleFerri, 50);
    EXPECT_NEAR(esito.PesoTotaleFerri, SommaPropria(Armature), 1e-6 * esito.PesoTotaleFerri);
    EXPECT_EQ(Armature.PesoTotaleFerri, esito.PesoTotaleFerri);

    // A side-bar group of 2 weighs as 4 bars; a block of 4 legs twice its cut lengths.
    auto& f = Armature.Ferri;
    for (int i = 1; i <= Armature.NumFerri; ++i)
        if (rt::trim(f.TipoFerro(i).str()) == "dir_par") {
            f.NumFerriGruppo(i) = 2;
            f.Diametro(i) = 12;
            f.TestoFerro(i) = "2+2ø12   L=400";
            EXPECT_NEAR(PesoFerroTavola(f, i), 4 * 1.130973 * 400 * 0.007845, 1e-4);
            break;
        }
    auto& s = Armature.Staffe;
    s.TestoBlocco(1) = "10 ø8/20\"", s.FiBloc(1) = 8, s.LunghezzaStaffa(1) = 150, s.LunghezzaStaffaAla(1) = 50;
    s.BracBloc(1) = 4;
    const double due = PesoBloccoTavola(s, 1);
    s.BracBloc(1) = 2;
    EXPECT_NEAR(due, 2 * PesoBloccoTavola(s, 1), 1e-12);
    EXPECT_NEAR(PesoBloccoTavola(s, 1), 10 * 0.5026548 * 200 * 0.007845, 1e-4);

    // No bars: the schedule is empty, the weight 0, and every support axis a single dash 4 long.
    SvuotaArmature();
    const auto lista = PassoSchermo();
    EXPECT_EQ(esito.PesoTotaleFerri, 0);
    int trattini = 0;
    for (const auto& x : lista)
        if (tipo_record(x) == "Linea" && x.Colore == 8 && x.XInizio == x.XFine && x.XInizio == t.XA[2]) {
            ++trattini;
            EXPECT_DOUBLE_EQ(x.YInizio - x.YFine, 4);
        }
    EXPECT_EQ(trattini, 1);
}

TEST_F(TavolaTest, SheetPlacesEveryPartFromTheEditorsSupportOne) {
    Calcola(tavola_test::TraveConSbalzo155());
    ASSERT_EQ(t.XA[1], 240);
    ASSERT_EQ(r.XInizioCampata[1], 230);
    const auto lista = PassoSchermo();
    EXPECT_EQ(esito.PartiFallite, 0);
    // The title texts: at X0 − LS − 17.6 h, the moment axis at the saved origin.
    std::vector<std::string> testi;
    for (const auto& x : lista)
        if (tipo_record(x) == "Testo" && rt::trim(x.Stringa).starts_with("TRAVE CONTINUA")) {
            EXPECT_DOUBLE_EQ(x.XInizio, 240 - 155 - 17.6 * 20);
            EXPECT_DOUBLE_EQ(x.YInizio, Vista.YOrigineSalv);
        }
    EXPECT_EQ(esito.Y0, Vista.YOrigineSalv);
    EXPECT_EQ(esito.SM, ScalaMomentiTavola(MomentoMassimoDiagramma(r)));
    EXPECT_EQ(esito.Sezioni, 4);  // the left cantilever and three spans
    // The support triangles of both axes and the dashed axis lines stand at the editor's
    // abscissas, where the bars are.
    for (int k = 1; k <= t.n + 1; ++k) {
        int apici = 0, assi = 0;
        for (const auto& x : lista) {
            if (tipo_record(x) != "Linea") continue;
            if (x.XInizio == t.XA[k] && x.XFine == t.XA[k] - 5 && (x.Colore == 2 || x.Colore == 0)) ++apici;
            if (x.Colore == 8 && x.XInizio == t.XA[k] && x.XFine == t.XA[k]) ++assi;
        }
        EXPECT_EQ(apici, 2) << k;
        EXPECT_GT(assi, 5) << k;
    }
}

TEST_F(TavolaTest, DxfReadBackHoldsTheScreenPassAndASecondExportChangesNothing) {
    Calcola(tavola_test::TraveConSbalzo155());
    const auto lista = PassoSchermo();
    const double peso = esito.PesoTotaleFerri;
    const auto carichi = [&] {
        std::ostringstream s;
        for (const auto& c : r.Trave.Campate) {
            s << c.CaricoG1 << ' ' << c.CaricoG2;
            for (const auto& q : c.CarDistr) s << ' ' << q.Iniziale;
            for (const auto& q : c.Forze) s << ' ' << q.Valore;
            for (const auto& q : c.Coppie) s << ' ' << q.Valore << '@' << q.Distanza;
        }
        return s.str();
    };
    const std::string prima = carichi();

    Percorsi.NomeFileBase = "Trave.2";  // the project "Trave.2.trc"
    std::vector<std::string> stati;
    ASSERT_TRUE(CreaFileDXFTrave(w, settaggio, [&](const std::string& s) { stati.push_back(s); }));
    const auto file = doc() / "Trave.2.dxf";
    ASSERT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages()[0].text.starts_with("Creazione del file completata."));
    const auto lettura = drawing_test::leggi_dxf(file);
    ASSERT_TRUE(lettura.ok) << lettura.errors;
    int linee = 0, testi = 0, archi = 0, punti = 0;
    for (const auto& e : lettura.entities) {
        linee += e.starts_with("LINE ") ? 1 : 0;
        testi += e.starts_with("TEXT ") ? 1 : 0;
        archi += e.starts_with("ARC ") ? 1 : 0;
        punti += e.starts_with("POLYLINE ") ? 1 : 0;
    }
    EXPECT_GT(linee, 200);
    EXPECT_EQ(linee, conta(lista, "Linea"));
    EXPECT_EQ(testi, conta(lista, "Testo"));
    // The sections' and the schedule's arcs and bar dots: picture arcs and circles on screen,
    // ARC entities and filled two-vertex polylines in the file.
    EXPECT_GT(punti, 8);
    EXPECT_EQ(archi, conta(lista, "Arco"));
    EXPECT_EQ(punti, conta(lista, "Cerchio"));
    const auto righe = drawing_test::righe(rt::read_file(file));
    ASSERT_GE(righe.size(), 8u);
    EXPECT_EQ(righe.back(), "EOF");

    // Again: the same file, the same weight, the loads as they were (nothing factored twice).
    const std::string byte = rt::read_file(file);
    ASSERT_TRUE(CreaFileDXFTrave(w, settaggio));
    EXPECT_EQ(rt::read_file(file), byte);
    EXPECT_EQ(esito.PesoTotaleFerri, peso);
    EXPECT_EQ(carichi(), prima);
    EXPECT_FALSE(Disegno.EsportazioneDXF);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);
    EXPECT_TRUE(Disegno.NoRegDis);
}

TEST_F(TavolaTest, DxfNamesAndAFolderThatCannotBeWritten) {
    Calcola(tavola_test::TraveConSbalzo155());
    Percorsi.NomeFileBase = "Senza Nome";
    ASSERT_TRUE(CreaFileDXFTrave(w, settaggio));
    EXPECT_TRUE(std::filesystem::exists(doc() / "Senza Nome.dxf"));
    // A folder stands where the file should go: the shared message and no "completata".
    std::filesystem::create_directories(doc() / "trave.dxf");
    Percorsi.NomeFileBase = "trave";
    EXPECT_FALSE(CreaFileDXFTrave(w, settaggio));
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_TRUE(ui.messages()[1].text.starts_with("Impossibile creare il file:")) << ui.messages()[1].text;
    EXPECT_EQ(ui.messages()[1].text.find("completata"), std::string::npos);
    EXPECT_FALSE(Disegno.EsportazioneDXF);
}

TEST_F(TavolaTest, PrinterPassDrawsFromTheSavedOriginOnOneLandscapePage) {
    Calcola(tavola_test::TraveConSbalzo155());
    PassoSchermo();
    const double y0 = esito.Y0;
    const double peso = esito.PesoTotaleFerri;
    Vista.YOrigine = 12345;  // another view moved the origin since
    platform::Printer stampante(doc().string());
    const std::string pagina = StampaTavola(w, stampante);
    EXPECT_EQ(esito.Y0, y0);
    EXPECT_EQ(esito.PesoTotaleFerri, peso);
    ASSERT_TRUE(std::filesystem::exists(pagina)) << pagina;
    const tavola_test::InfoPdf info = tavola_test::info_pdf(pagina);
    EXPECT_EQ(info.pagine, 1);
    EXPECT_GT(info.larghezza, info.altezza);  // landscape
    const platform::Image png = drawing_test::pdf_pagina(pagina, 60);
    ASSERT_FALSE(png.empty());
    if (const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR"))
        png.save_png((std::filesystem::path(dir) / "trave-tavola-stampa.png").string());
}

TEST_F(TavolaTest, ScreenPassSavesItsBitmapAndAMissingImgFolderIsOnlyLogged) {
    Calcola(tavola_test::TraveConSbalzo155());
    PassoSchermo();
    EXPECT_TRUE(std::filesystem::exists(img() / "trave.bmp"));
    if (const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR"))
        Picture1.save_png((std::filesystem::path(dir) / "trave-tavola.png").string());
    EXPECT_TRUE(Disegno.NoRegDis);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);
    std::filesystem::remove_all(img());
    std::vector<std::string> log;
    rt::set_log_sink([&](std::string_view s) { log.emplace_back(s); });
    const auto lista = PassoSchermo();
    EXPECT_GT(conta(lista, "Linea"), 200);
    EXPECT_FALSE(Picture1.ops().empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].starts_with("02-PD  cl: 10\r\nErrore 75: ")) << log[0];

    // A part that fails is logged under the sheet's tag and step and skipped; the rest is drawn,
    // but a sheet short of a part does not stand for the beam: the pass fails.
    log.clear();
    std::filesystem::create_directories(img());
    tavola.PicArm5 = nullptr;
    EXPECT_FALSE(PredisposizioneDisegni(w, Picture1, settaggio));
    EXPECT_NE(MotivoPassoDisegnoFallito().find("procedura 02-E.D.D al passo 14"), std::string::npos)
        << MotivoPassoDisegnoFallito();
    const auto senza = LeggiDisplayList();
    rt::set_log_sink({});
    EXPECT_EQ(esito.PartiFallite, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].starts_with("02-E.D.D  cl: 14\r\nErrore ")) << log[0];
    EXPECT_EQ(conta(senza, "Cerchio"), conta(lista, "Cerchio"));  // the sections' dots are there
    EXPECT_LT(conta(senza, "Linea"), conta(lista, "Linea"));      // the schedule's copy is not
}

}  // namespace
}  // namespace dunor
