// The construction sheet as a user gets it: refused before any re-check, recorded after "Aggiorna
// Calcoli", shown, zoomed, printed to PDF and exported to DXF (the same file whatever the
// window's size), refused again once a bar is edited.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/cantilevers/calcolo_sbalzo.h"
#include "common/comandi.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/lateral_cantilever/sbalzo_lat_prova.h"
#include "tests/common/bars/etichette_prova.h"

namespace dunor {
namespace {

using testing::FinestraSbalzoLat;

std::string contenuto(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST_F(FinestraSbalzoLat, TavolaDopoAggiornaCalcoli) {
    apri();
    ASSERT_TRUE(salva("Balcone.slt"));
    for (int alleggerito : {1, 0}) {
        scheda(1);
        if (w().dati().SbalzoAlleggerito != alleggerito) w().chkTipoSol.click();
        w().Esegui();
        ASSERT_TRUE(w().Risultati().Riuscito);
        // Before the re-check there is no sheet: the reason said, nothing drawn.
        const std::size_t prima = messaggi().size();
        EXPECT_TRUE(w().ComandoTavola("DXF"));
        ASSERT_EQ(messaggi().size(), prima + 1);
        EXPECT_EQ(messaggi().back(), kTavolaNonDisponibile);
        EXPECT_FALSE(w().ComandoTavola("Long_Modifica"));

        ASSERT_TRUE(w().AggiornaCalcoli());
        ASSERT_TRUE(w().TavolaPronta());
        EXPECT_EQ(w().UltimaTavola().Errore, "");
        EXPECT_EQ(w().UltimaTavola().RigheBlocchi > 0, alleggerito == 1);
        // "Esecutivi" from the main window's menu, the zoom words, "Esporta in formato DXF".
        dunor().MNU_Vista_Disegni.click();
        EXPECT_TRUE(w().Picture1.Visible());
        for (const char* z : {"Zoom Piu", "Zoom Meno", "Zoom Precedente", "Zoom Estensione"}) EXPECT_TRUE(w().ComandoTavola(z)) << z;
        // The DXF: its sections and the same bytes after the window was resized.
        const std::size_t n = messaggi().size();
        auto& p = w().Picture1;
        const double l = p.scale_left(), t = p.scale_top(), sw = p.scale_width(), sh = p.scale_height();
        // The closing message already stands over the user's view, not over the replay.
        bool chiusura = false;
        ui.answer_message([&](const platform::MessageBoxRequest& m) {
            chiusura = m.text.rfind("Creazione del file completata.", 0) == 0;
            EXPECT_TRUE(chiusura) << m.text;
            EXPECT_DOUBLE_EQ(p.scale_left(), l);
            EXPECT_DOUBLE_EQ(p.scale_top(), t);
            EXPECT_DOUBLE_EQ(p.scale_width(), sw);
            EXPECT_DOUBLE_EQ(p.scale_height(), sh);
            return platform::vbOK;
        });
        dunor().MNU_File_Esporta.click();
        EXPECT_TRUE(chiusura);
        // The export draws the sheet again from its start view; the user's view comes back.
        EXPECT_DOUBLE_EQ(p.scale_left(), l);
        EXPECT_DOUBLE_EQ(p.scale_top(), t);
        EXPECT_DOUBLE_EQ(p.scale_width(), sw);
        EXPECT_DOUBLE_EQ(p.scale_height(), sh);
        const VistaInizialeTavolaSbalzoLat& v = kVistaInizialeTavolaSbalzoLat;
        // … and the sheet lies about it (the extents, in the view's ordinates, with their
        // margins): its middle inside, no side more than a tenth of the view beyond it.
        const double mx = (Disegno.XMinDis + Disegno.XMaxDis) / 2, my = (Disegno.YMinDis + Disegno.YMaxDis) / 2;
        EXPECT_GT(mx, v.X1);
        EXPECT_LT(mx, v.X2);
        EXPECT_GT(my, v.Y1);
        EXPECT_LT(my, v.Y2);
        const double ex = (v.X2 - v.X1) / 10, ey = (v.Y2 - v.Y1) / 10;
        EXPECT_GE(Disegno.XMinDis, v.X1 - ex);
        EXPECT_LE(Disegno.XMaxDis, v.X2 + ex);
        EXPECT_GE(Disegno.YMinDis, v.Y1 - ey);
        EXPECT_LE(Disegno.YMaxDis, v.Y2 + ey);
        const std::filesystem::path dxf = rt::map_path(Disegno.PercorsoDXF);
        ASSERT_TRUE(std::filesystem::exists(dxf)) << dxf;
        const std::string primo = contenuto(dxf);
        etichette_test::NessunTestoSuLinee(dxf, "sbalzo-laterale-tavola.png");
        // ENTITIES only: the two pairs "0 SECTION", "2 ENTITIES" first, "0 ENDSEC", "0 EOF" last.
        std::vector<std::string> righe;
        {
            std::istringstream in(primo);
            for (std::string l; std::getline(in, l);) {
                if (!l.empty() && l.back() == '\r') l.pop_back();
                righe.push_back(rt::trim(l));
            }
        }
        ASSERT_GE(righe.size(), 8u);
        EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 4), (std::vector<std::string>{"0", "SECTION", "2", "ENTITIES"}));
        EXPECT_EQ(std::vector<std::string>(righe.end() - 4, righe.end()), (std::vector<std::string>{"0", "ENDSEC", "0", "EOF"}));
        w().Move(0, 0, w().Width() - 1500, w().Height() - 1000);
        EXPECT_TRUE(w().ComandoTavola("DXF"));
        EXPECT_EQ(contenuto(dxf), primo);
        EXPECT_GT(messaggi().size(), n);  // the export's completion
        // "Stampa Disegno" from the menu: a PDF without a printer (the second over the first's
        // page of the same project: the user is asked, and agrees).
        w().UltimaStampaTavola.clear();
        if (alleggerito == 0) ui.answer_message(platform::vbYes);
        dunor().MNU_File_Stampa_Doc[2].click();
        EXPECT_FALSE(w().UltimaStampaTavola.empty());
        EXPECT_TRUE(std::filesystem::exists(rt::map_path(w().UltimaStampaTavola))) << w().UltimaStampaTavola;
        dunor().MNU_Vista_Disegni.click();  // closed again
    }
    // A bar edited after the re-check: the sheet is refused with its reason.
    Armature.Ferri.Diametro(Armature.NumFerri) = 16;
    EXPECT_TRUE(w().ComandoTavola("Disegno"));
    EXPECT_EQ(messaggi().back(), kTavolaSuperata);
    // A new re-check draws the edited bars; an input changed after the run then refuses the
    // sheet (its numbers are the earlier input's), the zoom words silently, until a new run.
    ASSERT_TRUE(w().AggiornaCalcoli());
    ASSERT_TRUE(w().TavolaPronta());
    scrivi(kSlCaricoQ, "500");
    for (const char* p : {"Disegno", "DXF", "Stampa Disegno"}) {
        const std::size_t n = messaggi().size();
        w().UltimaStampaTavola.clear();
        EXPECT_TRUE(w().ComandoTavola(p)) << p;
        ASSERT_EQ(messaggi().size(), n + 1) << p;
        EXPECT_EQ(messaggi().back(), kRisultatiSuperatiSbalzo) << p;
        EXPECT_TRUE(w().UltimaStampaTavola.empty()) << p;
    }
    const std::size_t n = messaggi().size();
    EXPECT_TRUE(w().ComandoTavola("Zoom Piu"));
    EXPECT_EQ(messaggi().size(), n);
}

// The main window's words through the window's dispatcher: the sheet's (refused with the reason
// before a re-check, then shown and zoomed), the bar dialogs' words that change nothing here, the
// sheet's view closed, and the report view's layout.
// One length a bar, whichever view gives it, after a run of the window's defaults and "Aggiorna
// Calcoli": the joists' stirrup of the editor and of the bill is the one "LT=" writes on the sheet
// and in its DXF (as ezdxf reads it back), by hand two legs round the joist inside the cover,
// 2 (b − 2c) + 2 (H − 2c), and two hooks of the options' "AncStaf"; every "L=" of the DXF is a
// bar's own length, its label's and the bill's.
TEST_F(FinestraSbalzoLat, UnaLunghezzaPerFerro) {
    apri();
    ASSERT_TRUE(salva("Lunghezze.slt"));
    w().Esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    ASSERT_TRUE(w().AggiornaCalcoli());
    ASSERT_TRUE(w().ComandoTavola("DXF"));
    const std::filesystem::path dxf = rt::map_path(Disegno.PercorsoDXF);
    ASSERT_TRUE(std::filesystem::exists(dxf));
    const RisultatiSbalzoLat& r = w().Risultati();
    const DatiSbalzoLat& d = w().dati();
    const double Ls = 2 * (r.BaseTraveContrappeso - 2 * d.Copriferro) + 2 * (d.AltezzaSolaio - 2 * d.Copriferro) +
                      2 * OpzioniModulo.AncStaf;
    EXPECT_EQ(Armature.Staffe.LunghezzaStaffa(1), Ls);
    std::set<std::string> lunghezze;
    const FerriLongTab& f = Armature.Ferri;
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        const std::string t = f.TestoFerro(i).str();
        lunghezze.insert("L=" + rt::number_text(std::stod(t.substr(t.find("L=") + 2))));
    }
    bool staffe = false;
    for (const RigaComputoSbalzoLat& riga : w().Computo().Righe) {
        if (riga.Riferimento.find("Staffe") != std::string::npos) {
            staffe = true;
            EXPECT_EQ(riga.Lunghezza, Ls) << riga.Riferimento;
        } else if (riga.Riferimento.rfind("Pos. ", 0) == 0) {
            EXPECT_EQ(lunghezze.count("L=" + rt::number_text(riga.Lunghezza)), 1u) << riga.Riferimento;
        }
    }
    EXPECT_TRUE(staffe);
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf);
    ASSERT_TRUE(l.ok) << l.errors;
    int lt = 0;
    for (const std::string& e : l.entities) {
        if (e.rfind("TEXT ", 0) != 0) continue;
        std::istringstream s(e);
        std::vector<std::string> t{std::istream_iterator<std::string>(s), std::istream_iterator<std::string>()};
        for (std::size_t k = 6; k < t.size(); ++k) {
            if (t[k].rfind("LT=", 0) == 0) {
                ++lt;
                EXPECT_EQ(t[k] == "LT=" && k + 1 < t.size() ? "LT=" + t[k + 1] : t[k], "LT=" + rt::number_text(Ls)) << e;
            } else if (t[k].rfind("L=", 0) == 0) {
                EXPECT_EQ(lunghezze.count(t[k]), 1u) << e;
            }
        }
    }
    EXPECT_EQ(lt, 1);
}

TEST_F(FinestraSbalzoLat, ParoleDelDispatcher) {
    apri();
    ASSERT_TRUE(salva("Balcone.slt"));
    const auto parola = [&](const char* p) {
        w().SetTag(p);
        w().CosaFare();
        EXPECT_EQ(w().Tag(), "") << p;
    };
    w().Esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    std::size_t n = messaggi().size();
    parola("Disegno");
    ASSERT_EQ(messaggi().size(), n + 1);
    EXPECT_EQ(messaggi().back(), kTavolaNonDisponibile);
    EXPECT_FALSE(w().Picture1.Visible());

    ASSERT_TRUE(w().AggiornaCalcoli());
    n = messaggi().size();
    parola("Disegno");
    ASSERT_TRUE(w().Picture1.Visible());
    const auto vista = [&] {
        return std::vector<double>{w().Picture1.scale_left(), w().Picture1.scale_top(), w().Picture1.scale_width(),
                                   w().Picture1.scale_height()};
    };
    const std::vector<double> adattata = vista();
    // "Zoom Piu": the middle two thirds fill the picture; "Zoom Precedente" brings the fit back,
    // and with nothing saved leaves the view as it is.
    parola("Zoom Piu");
    const std::vector<double> piu = vista();
    EXPECT_NEAR(piu[2], adattata[2] * 2 / 3, 1e-6 * adattata[2]);
    EXPECT_NEAR(piu[3], adattata[3] * 2 / 3, 1e-6 * adattata[3]);
    parola("Zoom Precedente");
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(vista()[k], adattata[k], 1e-6 * adattata[2]) << k;
    parola("Zoom Precedente");
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(vista()[k], adattata[k], 1e-6 * adattata[2]) << k;
    parola("Zoom Meno");
    EXPECT_NEAR(vista()[2], adattata[2] * 1.5, 1e-6 * adattata[2]);
    parola("Zoom Estensione");
    for (int k = 2; k < 4; ++k) EXPECT_NEAR(vista()[k], adattata[k], 1e-6 * adattata[k]) << k;
    // "Pan": a drag of 30 units to the right moves the view by as much.
    parola("Pan");
    const float xa = static_cast<float>(adattata[0] + adattata[2] / 4), ya = static_cast<float>(adattata[1] + adattata[3] / 4);
    w().Picture1.MouseDown(1, 0, xa, ya);
    w().Picture1.MouseMove(1, 0, xa + 30, ya);
    w().Picture1.MouseUp(1, 0, xa + 30, ya);
    EXPECT_NEAR(vista()[0], adattata[0] - 30, 1e-3);
    EXPECT_NEAR(vista()[2], adattata[2], 1e-6 * adattata[2]);
    Mouse.PanAttivo = false;
    parola("Zoom Estensione");
    EXPECT_EQ(messaggi().size(), n);

    // The bar dialogs are not this window's: the bars, the sheet and the view stay as they are.
    Armature.FerroSel = Armature.NumFerri;
    const std::string impronta = ImprontaArmature(Armature);
    const std::vector<double> prima = vista();
    for (const char* p : {"Long_Modifica", "Staf_Modifica"}) {
        parola(p);
        EXPECT_EQ(ImprontaArmature(Armature), impronta) << p;
        EXPECT_EQ(vista(), prima) << p;
        EXPECT_TRUE(w().TavolaPronta()) << p;
        EXPECT_TRUE(w().Picture1.Visible()) << p;
    }
    EXPECT_EQ(messaggi().size(), n);

    parola("Chiudi Vista");
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_FALSE(w().HScroll1.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
    // The report view: every other view hidden, then the rulers with the report, and the input
    // back when it closes.
    parola("Disegno");
    parola("Nascondi Controlli");
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{&w().SSTab1, &w().PicTop, &w().RTBox, &w().Picture1})
        EXPECT_FALSE(c->Visible()) << c->Name();
    for (const char* p : {"Mostra Relazione", "Apri Relazione"}) {
        parola(p);
        EXPECT_TRUE(w().PicTop.Visible()) << p;
        EXPECT_TRUE(w().PicLef.Visible()) << p;
        EXPECT_FALSE(w().SSTab1.Visible()) << p;
        // The box laid out 760 pixels wide under its top ruler.
        EXPECT_NEAR(w().RTBox.width_twips(), 760 * 15, 15) << p;
        EXPECT_GT(w().RTBox.height_twips(), 0) << p;
        EXPECT_GE(w().RTBox.top_twips(), w().PicTop.top_twips() + w().PicTop.height_twips() - 15) << p;
    }
    parola("Chiudi Relazione");
    EXPECT_FALSE(w().PicTop.Visible());
    EXPECT_FALSE(w().PicLef.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
    // Closed while the drawing button is down, the report is only hidden: the tabs stay hidden
    // and the drawing's zoom on (the corner window brings its input back).
    parola("Nascondi Controlli");
    parola("Disegno");
    parola("Apri Relazione");
    ASSERT_TRUE(PulsanteBarraStrum(9)->Enabled());
    PulsanteBarraStrum(31)->SetValue(platform::tbrPressed);
    parola("Chiudi Relazione");
    EXPECT_FALSE(w().RTBox.Visible());
    EXPECT_FALSE(w().PicLef.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_TRUE(PulsanteBarraStrum(9)->Enabled());
    PulsanteBarraStrum(31)->SetValue(platform::tbrUnpressed);
    EXPECT_EQ(messaggi().size(), n);
}

}  // namespace
}  // namespace dunor
