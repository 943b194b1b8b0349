// The thin-vault window's command words, headless through the window opened from the menu:
// every word clears the tag, "Nuovo" empties the boxes, the drawing words refuse while no sheet
// stands; with a sheet: "Disegno" records it with the vault's origin and an empty zoom history,
// the zoom words and their history, the zoom window dragged either way, "Chiudi Vista" with and
// without the report button, "DXF" under the project's base name, the printout, and a run clearing
// the sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/comandi.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/display_list.h"
#include "common/drawing/primitive.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/stato_vista.h"
#include "platform/ui/bars.h"
#include "tests/modules/thin_vault/volta_prova.h"

namespace dunor {
namespace {

using testing::FinestraVolta;

constexpr const char* kParole[] = {"Nuovo", "Stampa Disegno", "DXF", "Chiudi Vista", "Apri Relazione",
                                   "Chiudi Relazione", "Hscroll Cambiato", "Vscroll Cambiato", "Zoom Piu",
                                   "Zoom Meno", "Zoom Finestra", "Zoom Estensione", "Zoom Precedente", "Pan",
                                   "Disegno", "Mostra Relazione", "Nascondi Controlli", "Sconosciuta", ""};

// A sheet of four lines, a 1000 × 500 frame from the drawing's origin.
void Cornice() {
    const double x = Vista.XOrigine, y = Vista.YOrigine;
    const double p[4][4] = {{0, 0, 1000, 0}, {1000, 0, 1000, 500}, {1000, 500, 0, 500}, {0, 500, 0, 0}};
    Disegno.ColoreDis = 2;
    for (const auto& s : p) {
        Disegno.X1 = x + s[0], Disegno.Y1 = y + s[1], Disegno.X2 = x + s[2], Disegno.Y2 = y + s[3];
        Linea();
    }
}

class ComandiVolta : public FinestraVolta {
protected:
    void SetUp() override {
        FinestraVolta::SetUp();
        apri();
    }
    struct Vista_ {
        double l, t, w, h;
    };
    Vista_ vista() {
        const auto& p = w().Picture1;
        return {p.scale_left(), p.scale_top(), p.scale_width(), p.scale_height()};
    }
    void uguale(const Vista_& a, const Vista_& b, const char* dove) {
        const double tol = 1e-3 * std::max(1.0, std::fabs(a.w));
        EXPECT_NEAR(a.l, b.l, tol) << dove;
        EXPECT_NEAR(a.t, b.t, tol) << dove;
        EXPECT_NEAR(a.w, b.w, tol) << dove;
        EXPECT_NEAR(a.h, b.h, tol) << dove;
    }
    void disegno() {
        w().Invia("Nascondi Controlli");
        w().Invia("Disegno");
    }
    void trascina(double xa, double ya, double xb, double yb) {
        auto& p = w().Picture1;
        w().Invia("Zoom Finestra");
        p.mouse_down(platform::vbLeftButton, 0, static_cast<float>(xa), static_cast<float>(ya));
        p.mouse_move(platform::vbLeftButton, 0, static_cast<float>(xb), static_cast<float>(yb));
        p.mouse_up(platform::vbLeftButton, 0, static_cast<float>(xb), static_cast<float>(yb));
    }
};

TEST_F(ComandiVolta, OgniParolaSvuotaIlTagENuovoSvuotaLeCaselle) {
    for (const char* parola : kParole) {
        w().Invia(parola);
        EXPECT_EQ(w().Tag(), "") << parola;
    }
    w().Invia("Nuovo");
    for (int i = 0; i < kNumCampiVolta; ++i) EXPECT_EQ(box(i), "") << i;
}

TEST_F(ComandiVolta, SenzaTavolaIComandiDelDisegnoRifiutano) {
    for (const char* parola : {"Disegno", "DXF", "Stampa Disegno"}) {
        const std::size_t prima = ui.messages().size();
        w().Invia(parola);
        EXPECT_TRUE(detto(kTavolaNonDisponibile, prima)) << parola;
        EXPECT_FALSE(w().Picture1.Visible()) << parola;
    }
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(std::filesystem::exists(lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf")));
    EXPECT_TRUE(w().UltimaStampa().empty());
}

TEST_F(ComandiVolta, DisegnoZoomEStoria) {
    w().TavolaCorrente = Cornice;
    disegno();
    ASSERT_TRUE(w().Picture1.Visible());
    EXPECT_TRUE(w().HScroll1.Visible());
    EXPECT_TRUE(w().VScroll1.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_EQ(w().Zoom().livello, 0);
    // The sheet's origin: half the picture of fixed size (whatever the window's) less a quarter
    // of Lx across, less half of Ly down.
    const OrigineTavolaVolta o = OrigineDellaTavolaVolta(kLarghezzaOrigineTavola, kAltezzaOrigineTavola, 1000, 800);
    EXPECT_FLOAT_EQ(static_cast<float>(Vista.XOrigineSalv), o.x);
    EXPECT_FLOAT_EQ(static_cast<float>(Vista.YOrigineSalv), o.y);
    EXPECT_FLOAT_EQ(OrigineDellaTavolaVolta(1200, 700, 1000, 800).x, 350);
    EXPECT_FLOAT_EQ(OrigineDellaTavolaVolta(1200, 700, 1000, 800).y, -750);
    // The four lines were recorded, 1000 apart across.
    int linee = 0;
    double xmin = 1e300, xmax = -1e300;
    for (const RecordDis& r : LeggiDisplayList())
        if (tipo_record(r) == "Linea") {
            ++linee;
            xmin = std::min({xmin, r.XInizio, r.XFine});
            xmax = std::max({xmax, r.XInizio, r.XFine});
        }
    EXPECT_EQ(linee, 4);
    EXPECT_NEAR(xmax - xmin, 1000, 1e-3);

    const Vista_ iniziale = vista();
    w().Invia("Zoom Precedente");
    uguale(vista(), iniziale, "an empty history redraws the view");
    EXPECT_EQ(w().Zoom().livello, 0);
    w().Invia("Zoom Piu");
    EXPECT_NEAR(vista().w, iniziale.w / 1.5, 1e-6 * iniziale.w);
    w().Invia("Zoom Meno");
    uguale(vista(), iniziale, "2/3 times 1.5");
    EXPECT_EQ(w().Zoom().livello, 2);
    w().Invia("Zoom Precedente");
    w().Invia("Zoom Precedente");
    uguale(vista(), iniziale, "two steps back");
    EXPECT_EQ(w().Zoom().livello, 0);
    for (int k = 0; k < 105; ++k) w().Invia("Zoom Piu");
    EXPECT_EQ(w().Zoom().livello, 100) << "the history holds 100 views";

    // The zoom window dragged either way gives the same view; a click changes nothing.
    w().Invia("Zoom Estensione");
    const Vista_ e = vista();
    const double xa = e.l + e.w / 4, ya = e.t + e.h / 4, xb = e.l + e.w / 2, yb = e.t + e.h / 3;
    trascina(xa, ya, xb, yb);
    const Vista_ avanti = vista();
    EXPECT_LT(avanti.w, e.w);
    w().Invia("Zoom Estensione");
    trascina(xb, yb, xa, ya);
    uguale(vista(), avanti, "dragged back to front");
    const Vista_ prima_del_clic = vista();
    trascina(xa, ya, xa, ya);
    uguale(vista(), prima_del_clic, "a click is no window");
}

TEST_F(ComandiVolta, FacceEDxf) {
    w().TavolaCorrente = Cornice;
    disegno();
    // With the report button down "Chiudi Vista" hides only the drawing view.
    platform::ToolbarButton& relazione = *PulsanteBarraStrum(30);
    relazione.SetValue(platform::tbrPressed);
    w().Invia("Chiudi Vista");
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    relazione.SetValue(platform::tbrUnpressed);
    disegno();
    w().Invia("Chiudi Vista");
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
    w().Invia("Apri Relazione");
    EXPECT_FALSE(w().SSTab1.Visible());
    w().Invia("Mostra Relazione");
    EXPECT_TRUE(w().PicTop.Visible());
    w().Invia("Chiudi Relazione");
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().RTBox.Visible());

    // The DXF file under the project's base name, with the sheet's four lines.
    ASSERT_TRUE(salva("volta.prova.vlt"));
    const std::filesystem::path dxf = lavori() / "Doc" / "volta.prova.dxf";
    disegno();
    const std::size_t prima = ui.messages().size();
    w().Invia("DXF");
    ASSERT_TRUE(std::filesystem::exists(dxf));
    EXPECT_TRUE(ui.messages().size() > prima &&
                ui.messages().back().text.rfind("Creazione del file completata.", 0) == 0);
    std::ifstream in(dxf);
    std::stringstream s;
    s << in.rdbuf();
    const std::string testo = s.str();
    std::size_t linee = 0;
    for (std::size_t p = testo.find("\nLINE"); p != std::string::npos; p = testo.find("\nLINE", p + 1)) ++linee;
    EXPECT_EQ(linee, 4u);
    EXPECT_NE(testo.find("ENTITIES"), std::string::npos);
    EXPECT_NE(testo.find("EOF"), std::string::npos);

    // The printout of the sheet goes to a page (a PDF in "Doc" where no printer is).
    w().Invia("Stampa Disegno");
    EXPECT_FALSE(w().UltimaStampa().empty());

    // A run that is refused leaves no earlier sheet current.
    w().Invia("Chiudi Vista");
    scrivi(kVoLuceY, "2000");
    dunor().BarraStrum.click_button(27);
    const std::size_t dopo = ui.messages().size();
    w().Invia("Disegno");
    EXPECT_TRUE(detto(kTavolaNonDisponibile, dopo));
}

}  // namespace
}  // namespace dunor
