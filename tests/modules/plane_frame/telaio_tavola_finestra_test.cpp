// The frame's construction sheet as a user meets it, headless: refused before a run, drawn by the
// run, shown by "Disegno", zoomed, scrolled and panned; printed; exported to DXF and read back
// with ezdxf (twice: the same bytes); a "\Doc" that cannot be written; and a second run with the
// spans doubled, whose sheet and steel are its own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/bars/quote.h"
#include "common/drawing/display_list.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/plane_frame/analysis/telaio_computo.h"
#include "modules/plane_frame/window/telaio.h"
#include "platform/ui/constants.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/plane_frame/telaio_sessione.h"
#include "tests/common/bars/etichette_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

std::string leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

struct Testo {
    int colore = 0;
    double x = 0, y = 0, h = 0, angolo = 0;
    std::string testo;
};

std::vector<Testo> Testi(const drawing_test::LetturaDxf& l) {
    std::vector<Testo> v;
    for (const std::string& e : l.entities) {
        std::istringstream s(e);
        std::string k;
        Testo t;
        if (s >> k >> t.colore >> t.x >> t.y >> t.h >> t.angolo && k == "TEXT") {
            std::getline(s, t.testo);
            if (!t.testo.empty() && t.testo[0] == ' ') t.testo.erase(0, 1);
            v.push_back(t);
        }
    }
    return v;
}

class TavolaTelaio : public testing::SessioneTelaio {
protected:
    void esegui() { dunor().BarraStrum.click_button(27); }
    fs::path dxf() { return lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf"); }
};

TEST_F(TavolaTelaio, DisegnoZoomStampaEDxf) {
    apri_modulo();
    // Before a run the drawing words say why and do nothing.
    const std::size_t m0 = messaggi().size();
    invia("Disegno");
    ASSERT_EQ(messaggi().size(), m0 + 1);
    EXPECT_EQ(messaggi().back(), kTavolaNonDisponibile);
    EXPECT_FALSE(w().Picture1.Visible());

    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito) << w().Risultati().Messaggio;
    ASSERT_TRUE(w().TavolaPronta());
    const std::vector<RecordDis> lista = LeggiDisplayList();
    ASSERT_GT(lista.size(), 1000u);
    // The sheet's steel is the run's: the same total as the computation from the results.
    const ParametriComputoTelaio k{w().dati().Copriferro, 50, 35, 0.00785};
    EXPECT_NEAR(w().PesoTotaleFerri(), ComputoFerriTelaio(w().Risultati(), k).PesoTotaleFerri, 1e-9);
    EXPECT_GT(w().PesoTotaleFerri(), 100);
    int linee_in_voci = 0;
    for (const VocePilastrata& v : w().UltimaTavola().Voci) linee_in_voci += v.NumPilastriGruppo();
    EXPECT_EQ(linee_in_voci, 3);  // every column line in exactly one elevation

    invia("Disegno");
    ASSERT_TRUE(w().Picture1.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    auto& p = w().Picture1;
    invia("Zoom Estensione");
    const double l0 = p.scale_left(), w0 = p.scale_width(), t0 = p.scale_top(), h0 = p.scale_height();
    invia("Zoom Piu");
    EXPECT_NEAR(p.scale_width(), w0 * 2 / 3, 1e-6 * w0);
    EXPECT_NEAR(p.scale_left(), l0 + w0 / 6, 1e-6 * w0);
    invia("Zoom Meno");
    EXPECT_NEAR(p.scale_width(), w0, 1e-6 * w0);
    EXPECT_NEAR(p.scale_left(), l0, 1e-6 * w0);
    EXPECT_NEAR(p.scale_top(), t0, 1e-6 * h0);
    invia("Zoom Precedente");
    EXPECT_NEAR(p.scale_width(), w0 * 2 / 3, 1e-6 * w0);
    w().HScroll1.SetValue(50);
    EXPECT_NEAR(p.scale_left(), Disegno.XMinDis + 0.5 * Disegno.XMaxDis, 1e-6 * w0);
    w().VScroll1.SetValue(20);
    EXPECT_NEAR(p.scale_top(), Disegno.YMinDis + 0.2 * Disegno.YMaxDis, 1e-6 * h0);
    invia("Zoom Estensione");
    EXPECT_NEAR(p.scale_left(), l0, 1e-6 * w0);
    // A zoom window dragged either way gives the same view.
    for (int verso = 0; verso < 2; ++verso) {
        invia("Zoom Estensione");
        invia("Zoom Finestra");
        const float xa = static_cast<float>(l0 + w0 / 4), xb = static_cast<float>(l0 + w0 / 2);
        const float ya = static_cast<float>(t0 + h0 / 4), yb = static_cast<float>(t0 + h0 / 3);
        if (verso == 0) {
            p.mouse_down(platform::vbLeftButton, 0, xa, ya);
            p.mouse_move(platform::vbLeftButton, 0, xb, yb);
            p.mouse_up(platform::vbLeftButton, 0, xb, yb);
        } else {
            p.mouse_down(platform::vbLeftButton, 0, xb, yb);
            p.mouse_move(platform::vbLeftButton, 0, xa, ya);
            p.mouse_up(platform::vbLeftButton, 0, xa, ya);
        }
        EXPECT_NEAR(p.scale_left() + p.scale_width() / 2, l0 + 3 * w0 / 8, 1e-3 * w0) << verso;
        EXPECT_LT(p.scale_width(), w0 / 3) << verso;
    }
    // Pan from the main toolbar: the grabbed point follows the pointer.
    invia("Zoom Estensione");
    dunor().BarraStrum.click_button(8);
    ASSERT_TRUE(Mouse.PanAttivo);
    const float mx = static_cast<float>(l0 + w0 / 2), my = static_cast<float>(t0 + h0 / 2), dx = static_cast<float>(w0 / 10);
    p.mouse_down(platform::vbLeftButton, 0, mx, my);
    p.mouse_move(platform::vbLeftButton, 0, mx + dx, my);
    p.mouse_up(platform::vbLeftButton, 0, mx + dx, my);
    EXPECT_NEAR(p.scale_left(), l0 - dx, 1e-3 * w0);
    dunor().BarraStrum.click_button(8);

    // The print: a page, the list untouched.
    invia("Stampa Disegno");
    ASSERT_FALSE(w().UltimaStampaTavola.empty());
    EXPECT_TRUE(fs::exists(w().UltimaStampaTavola)) << w().UltimaStampaTavola;
    EXPECT_EQ(LeggiDisplayList().size(), lista.size());

    // The DXF, twice: the same bytes; read back without an error.
    const std::size_t m1 = messaggi().size();
    invia("DXF");
    ASSERT_TRUE(fs::exists(dxf())) << dxf();
    EXPECT_EQ(dxf().filename().string(), "Senza Nome_tlp.dxf");
    etichette_test::NessunTestoSuLinee(dxf(), "telaio-tavola.png");
    ASSERT_EQ(messaggi().size(), m1 + 1);
    EXPECT_EQ(messaggi().back().rfind("Creazione del file completata.", 0), 0u) << messaggi().back();
    const std::string primo = leggi(dxf());
    invia("DXF");
    EXPECT_EQ(leggi(dxf()), primo);

    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf());
    ASSERT_TRUE(l.ok) << l.errors;
    std::map<std::string, std::map<int, int>> conti;  // entity → colour → count
    for (const std::string& e : l.entities) {
        std::istringstream s(e);
        std::string t;
        int c = 0;
        s >> t;
        if (t != "VERTEX" && s >> c) ++conti[t][c];
    }
    std::size_t registrati = 0, archi_lista = 0, cerchi_lista = 0;
    for (const RecordDis& r : lista) {
        const std::string t = rt::trim(r.TipoEntita);
        registrati += t == "Linea" || t == "Testo";
        archi_lista += t == "Arco";
        cerchi_lista += t == "Cerchio";
    }
    int linee = 0, testi = 0, archi = 0, polilinee = 0;
    for (const auto& [c, n] : conti["LINE"]) linee += n;
    for (const auto& [c, n] : conti["TEXT"]) testi += n;
    for (const auto& [c, n] : conti["ARC"]) archi += n;
    for (const auto& [c, n] : conti["POLYLINE"]) polilinee += n;
    // Every segment and text of the view once in the file; each arc and bar dot its twin.
    EXPECT_EQ(static_cast<std::size_t>(linee + testi), registrati);
    EXPECT_EQ(static_cast<std::size_t>(archi), archi_lista);
    EXPECT_EQ(static_cast<std::size_t>(polilinee), cerchi_lista);
    EXPECT_GT(conti["LINE"][2], 0);   // outlines, the moment diagram's frame
    EXPECT_GT(conti["LINE"][1], 0);   // bars, the moments
    EXPECT_GT(conti["LINE"][6], 0);   // web and bent bars
    EXPECT_GT(conti["LINE"][7], 0);   // the column table, the axes
    EXPECT_GT(conti["TEXT"][7], 0);   // titles
    EXPECT_GT(conti["POLYLINE"][1], 0);

    // The first bottom bar of the top storey's elevation: its start label B(1) = 30/2 − 3 = 12 at
    // (XP(1) − 12, Yb − 460 − 35) placed below on the right ("Q_BD").
    const double Yb = Vista.YOrigineSalv, Xs = 100 - 12, Yr = Yb - 460 - 35;
    PosizionaTestoQuota("12", 2, 0, "Q_BD");
    const double xa = Xs + Vista.DXTesto, ya = Yr + Vista.DYTesto;
    bool trovato = false;
    for (const Testo& t : Testi(l))
        trovato = trovato || (t.testo == "12" && std::abs(t.x - xa) < 1e-6 && std::abs(t.y - ya) < 1e-6);
    EXPECT_TRUE(trovato) << xa << "," << ya;
    // Each storey's title, the moment scale and the table.
    std::string tutti;
    for (const Testo& t : Testi(l)) tutti += t.testo + "\n";
    for (const char* s : {"TRAVATA PIANO 1\n", "TRAVATA PIANO 2\n", "TABELLA DEI PILASTRI\n", "DIAGRAMMA MOMENTI\n",
                          "S.L. 1:200\n", "INTERPIANO 2\n"})
        EXPECT_NE(tutti.find(s), std::string::npos) << s;
    EXPECT_NE(tutti.find("S.M. 1 cm =" + std::to_string(w().UltimaTavola().Sc) + " kgm"), std::string::npos);

    // A "\Doc" that cannot be written: the reason, no completion message.
    fs::remove(dxf());
    const fs::path doc = lavori() / "Doc";
    fs::permissions(doc, fs::perms::owner_read | fs::perms::owner_exec);
    if (std::FILE* f = std::fopen((doc / "prova").c_str(), "w")) {
        std::fclose(f);
        fs::remove(doc / "prova");
        fs::create_directories(dxf() / "x");
    }
    const std::size_t m2 = messaggi().size();
    invia("DXF");
    fs::permissions(doc, fs::perms::owner_all);
    ASSERT_EQ(messaggi().size(), m2 + 1);
    EXPECT_EQ(messaggi().back().rfind("Impossibile creare il file:", 0), 0u) << messaggi().back();
    EXPECT_FALSE(fs::is_regular_file(dxf()));
    fs::remove_all(dxf());

    // "Chiudi Vista" with the report's button down hides only the sheet; without it the input
    // comes back.
    invia("Disegno");
    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrPressed);
    invia("Chiudi Vista");
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrUnpressed);
    invia("Disegno");
    invia("Chiudi Vista");
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
}

TEST_F(TavolaTelaio, UnSecondoCalcoloHaLaSuaTavolaEIlSuoAcciaio) {
    // The sheet shown, every span doubled, run again: the sheet and the steel are the new frame's,
    // never the first's.
    apri_modulo();
    esegui();
    ASSERT_TRUE(w().TavolaPronta());
    invia("Disegno");
    const double primo = w().PesoTotaleFerri();
    invia("Chiudi Vista");
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().Picture1.Visible());
    cella(1, 1, 1, "1000");
    cella(1, 2, 1, "1000");
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito) << w().Risultati().Messaggio;
    ASSERT_TRUE(w().TavolaPronta());
    const ParametriComputoTelaio k{w().dati().Copriferro, 50, 35, 0.00785};
    EXPECT_NEAR(w().PesoTotaleFerri(), ComputoFerriTelaio(w().Risultati(), k).PesoTotaleFerri, 1e-9);
    EXPECT_GT(w().PesoTotaleFerri(), 1.5 * primo);
    // The bottom bars' spans on the sheet are the new ones.
    bool mille = false;
    for (const VoceComputoTelaio& v : w().Computo().Voci)
        mille = mille || (v.Famiglia == FamigliaFerri::Inferiori && v.Tratti[2] == 1000);
    EXPECT_TRUE(mille);
    // A run refused afterwards leaves no sheet that looks current.
    cella(1, 1, 1, "0");
    esegui();
    EXPECT_FALSE(w().Risultati().Riuscito);
    EXPECT_FALSE(w().TavolaPronta());
    EXPECT_EQ(w().PesoTotaleFerri(), 0);
    const std::size_t m = messaggi().size();
    invia("DXF");
    EXPECT_EQ(messaggi().size(), m + 1);
    EXPECT_EQ(messaggi().back(), kTavolaNonDisponibile);
}

}  // namespace
}  // namespace dunor
