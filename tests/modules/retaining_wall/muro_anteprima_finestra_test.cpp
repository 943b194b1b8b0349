// The wall's preview, lower-profile dialog, checks and command words as a user meets them,
// headless: every keystroke in a box redraws the preview once with the box retraced in light
// red; the "..." of a layer opens "Profilo strati", and what "Applica" handed back stays after
// "Annulla"; a run on each input the analysis cannot use stops on its message with the focus
// on the box and no result; the toolbar's words reach the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "modules/retaining_wall/window/frm_profili.h"
#include "modules/retaining_wall/window/muro_comandi.h"
#include "muro_prova.h"
#include "platform/ui/bars.h"
#include "runtime/text.h"

namespace dunor::testing {
namespace {

class AnteprimaFinestraMuro : public FinestraMuro {
protected:
    void esegui() { dunor().BarraStrum.click_button(27); }
    platform::PictureBox& anteprima() { return dunor().Picture3; }
    long rosse() {
        return std::count_if(anteprima().ops().begin(), anteprima().ops().end(), [](const platform::DrawOp& op) {
            const auto* l = std::get_if<platform::LineOp>(&op);
            return l && l->color == platform::qb_color(12);
        });
    }
    // A key typed into box i (its tab shown, its text selected by the focus first).
    void tasto(int i, int tab, const std::string& k) {
        scheda(tab);
        auto& b = w().TXT_Dati[i];
        if (!b.focused()) b.SetFocus();
        w().type(k);
    }
};

TEST_F(AnteprimaFinestraMuro, EachKeystrokeRedrawsOnceWithTheBoxRetraced) {
    apri(2);
    dunor().CheckAnte.SetValue(platform::vbChecked);
    scheda(1);
    w().TXT_Dati[kMuroSpessoreTesta].SetFocus();
    w().TXT_Dati[kMuroSpessoreTesta].SetSelStart(0);
    w().TXT_Dati[kMuroSpessoreTesta].SetSelLength(2);
    for (const char* k : {"5", "0"}) {
        const int prima = w().AnteprimeDisegnate;
        tasto(kMuroSpessoreTesta, 1, k);
        EXPECT_EQ(w().AnteprimeDisegnate, prima + 1) << k;
        EXPECT_GT(rosse(), 0) << k;
    }
    EXPECT_EQ(w().dati().SpessoreTesta, 50);
    // Vertex 1 of layer 1 follows its thickness, also with the preview unticked.
    dunor().CheckAnte.SetValue(platform::vbUnchecked);
    digita(w().GridStrati, 2, 1, 1, "250");
    EXPECT_DOUBLE_EQ(w().dati().Strati[1].YProfiloInf[1], 600 - 250);
    EXPECT_TRUE(anteprima().ops().empty());
}

TEST_F(AnteprimaFinestraMuro, ProfileDialogApplyThenCancelKeepsTheSides) {
    apri(2);
    scheda(2);
    ui.on_modal("frmProfili", [](platform::Form& f) {
        auto& d = dynamic_cast<FrmProfili&>(f);
        EXPECT_EQ(d.Label1.Caption(), "Profilo inferiore strato n. 1");
        const auto lato = [&d](int r, const std::string& lx, const std::string& dy) {
            for (int c : {1, 2}) {
                const std::string& t = c == 1 ? lx : dy;
                d.GridProfiloStrato.click_cell(r, c);
                d.GridProfiloStrato.type(t.substr(0, 1));
                if (t.size() > 1) d.type(t.substr(1));
                d.press_key(13);
            }
        };
        lato(1, "100", "-20");
        lato(2, "200", "0");
        lato(3, "150", "-30");
        d.cmdApplica.click();
        d.cmdAnnulla.click();
    });
    w().GridStrati.click_cell(1, 10);
    w().cmdProfilo.click();
    const StratoTerreno& s = w().dati().Strati[1];
    ASSERT_EQ(s.NumLatiProfiloInf, 3);
    EXPECT_DOUBLE_EQ(s.XProfiloInf[1], 0);
    EXPECT_DOUBLE_EQ(s.YProfiloInf[1], 400);
    EXPECT_DOUBLE_EQ(s.XProfiloInf[4], 450);
    EXPECT_DOUBLE_EQ(s.YProfiloInf[4], 350);
    EXPECT_TRUE(Modulo.DatiModificati);
}

// Regression: these inputs passed the checks; the run then reported the thrusts of the run
// before (a negative side), worked with negative weights (a vertical coefficient above 1) or
// never ended (a thickness not beyond the cover).
TEST_F(AnteprimaFinestraMuro, RunsOnInputsTheAnalysisCannotUseStopOnTheirMessage) {
    struct Caso {
        int tipo;
        std::function<void()> prepara;
        std::string messaggio;
        int fuoco;
    };
    const Caso casi[] = {
        // Box 22 is locked and follows box 21 as its half.
        {3, [this] { scrivi(kMuroKhMuro, "2,4", 2); }, "Verificare i dati sui coefficienti sismici.\r\n", -1},
        {2, [this] { scrivi(kMuroSpessorePiede, "5", 1); },
         "Spessore al piede=5: Valore non ammesso.\r\nIl valore deve essere maggiore del copriferro: 5", kMuroSpessorePiede},
        {2,
         [this] {
             scheda(1);
             w().chkSperone.SetValue(platform::vbChecked);
             scrivi(kMuroSpessoreSperoneIncastro, "40", 1);
             scrivi(kMuroLunghezzaSperone, "5", 1);
         },
         "Lunghezza sperone=5: Valore non ammesso.\r\nIl valore deve essere maggiore del copriferro: 5", kMuroLunghezzaSperone},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        Modulo.DatiModificati = false;
        apri(c.tipo);
        c.prepara();
        const std::size_t n = messaggi().size();
        esegui();
        EXPECT_FALSE(w().risultati().Riuscito);
        ASSERT_EQ(messaggi().size(), n + 1);
        EXPECT_EQ(messaggi().back(), c.messaggio);
        if (c.fuoco >= 0) {
            EXPECT_TRUE(w().TXT_Dati[c.fuoco].focused());
        }
        EXPECT_FALSE(dunor().BarraStrum.Buttons(28).Enabled());
    }

    // A side of −100 comes from a file only (the grid takes no minus there).
    Modulo.DatiModificati = false;
    apri(2);
    ASSERT_TRUE(salva("lato.mur"));
    std::vector<std::string> r = righe(lavori() / "lato.mur");
    // Two header lines, 22 options, 54 boxes, then side 1 (three lines) and side 2.
    ASSERT_EQ(rt::trim(r[2 + 22 + 54 + 3]), "300");
    r[2 + 22 + 54 + 3] = "-100";
    scrivi_file(lavori() / "lato.mur", r);
    ASSERT_TRUE(riapri("lato.mur"));
    ASSERT_DOUBLE_EQ(w().dati().LatoLx[2], -100);
    const std::size_t n = messaggi().size();
    esegui();
    EXPECT_FALSE(w().risultati().Riuscito);
    ASSERT_EQ(messaggi().size(), n + 1);
    EXPECT_EQ(messaggi().back(), "Verificare i dati del profilo terreno.\r\n");
}

TEST_F(AnteprimaFinestraMuro, ToolbarWordsReachTheWindow) {
    apri(2);
    scrivi(kMuroPesoSpecificoRiporto, "1800", 2);
    scrivi(kMuroForzaOrizzontaleTesta, "500", 2);
    ui.answer_message(platform::vbNo);  // the wall typed is not saved
    dunor().BarraStrum.click_button(1);  // "Nuovo"
    EXPECT_EQ(box(kMuroPesoSpecificoRiporto), "1800");
    EXPECT_EQ(box(kMuroForzaOrizzontaleTesta), "0");
    EXPECT_EQ(box(kMuroAltezzaMuro), "600");
    EXPECT_EQ(w().dati().ForzaOrizzontaleTesta, 0);
    // The zoom words keep Picture1's history.
    w().Picture1.scale(0, 0, 900, 600);
    w().SetTag("Zoom Piu");
    w().CosaFare();
    EXPECT_TRUE(w().Tag().empty());
    EXPECT_EQ(w().Comandi().Zoom.livello, 1);
    w().SetTag("Zoom Precedente");
    w().CosaFare();
    EXPECT_DOUBLE_EQ(w().Picture1.scale_width(), 900);
    // "Chiudi Vista" while the report is shown keeps the input tabs hidden.
    for (const char* p : {"Nascondi Controlli", "Disegno"}) {
        w().SetTag(p);
        w().CosaFare();
    }
    EXPECT_TRUE(w().Picture1.Visible());
    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrPressed);
    w().SetTag("Chiudi Vista");
    w().CosaFare();
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrUnpressed);
    w().SetTag("Chiudi Vista");
    w().CosaFare();
    EXPECT_TRUE(w().SSTab1.Visible());
}

}  // namespace
}  // namespace dunor::testing
