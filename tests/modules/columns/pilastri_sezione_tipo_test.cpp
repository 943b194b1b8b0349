// The section dialog of a storey ("Sezione Tipo") as a user answers it after a run of four
// storeys: storey 2's section picked and "ModificaSez" sent, the real dialog driven through its
// list, boxes, keys and buttons. The rectangle on the storey's base and height at every opening,
// a new base taken and the storey checked with it at "Aggiorna Calcoli"; Annulla and the close
// box keeping the section; the rules of the boxes as they are typed; OK refusing an empty box
// and any shape but the rectangle, the dialog kept open with the focus where the message says;
// the sketch with its red mark; and the project saved and opened again byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/records/stato_sezione.h"
#include "common/stato_metodo.h"
#include "modules/columns/dialogs/frm_sez_pil.h"
#include "platform/ui/bars.h"
#include "platform/ui/constants.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "tests/modules/columns/pilastri_prova.h"

namespace dunor::testing {
namespace {

class SezioneTipoPilastri : public FinestraPilastri {
protected:
    void SetUp() override {
        FinestraPilastri::SetUp();
        apri();
        Metodo.InsArmatureAuto = true;
        scrivi_pilastrata("4");
        ASSERT_TRUE(salva("sezioni.pil"));
        esegui();
        ASSERT_TRUE(w().Risultati().Riuscito);
    }
    const StatoPilastrata& s() { return w().Risultati(); }
    // "ModificaSez" on storey n with `azioni` done in the dialog, which they must close.
    void modifica(int n, std::function<void(FrmSezPil&)> azioni) {
        ui.on_modal("frmSezPil", [azioni](platform::Form& f) { azioni(dynamic_cast<FrmSezPil&>(f)); });
        Armature.TipoSelezione = "Sez" + std::to_string(n);
        invia("ModificaSez");
    }
    // Box k typed over as a user types: its text selected whole, the keys.
    static void digita(FrmSezPil& d, int k, const std::string& t) {
        auto& b = d.txtSez[k];
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        if (t.empty())
            b.SetSelText("");
        else
            b.type(t);
    }
    static std::vector<int> righe_visibili(const FrmSezPil& d) {
        std::vector<int> v;
        for (int k = 1; k <= 13; ++k)
            if (d.txtSez[k].Visible()) v.push_back(k);
        return v;
    }
    static int rosse(const FrmSezPil& d) {
        int n = 0;
        for (const auto& op : d.Picture3.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op)) n += l->color == platform::qb_color(12);
        return n;
    }
    std::string pannello4() { return dunor().StatusBar1.Panels(4).Text(); }
};

// Storey 2 made 30 × 45 through the dialog; opened again it shows the rectangle with 30 and 45
// (only "Base:" and "Altezza:", in the first two rows), and OK with Base 40 makes it 40 × 45:
// the outline of the rectangle about its centre for the section routines, "Sezione
// rettangolare" on the status bar, the storeys above and below untouched, and "Aggiorna
// Calcoli" checking the storey with 40 × 45 of concrete.
TEST_F(SezioneTipoPilastri, RettangoloAccettatoEPianoRicalcolato) {
    const double B1 = s().BaseSez[1], A3 = s().AltezzaSez[3];
    modifica(2, [](FrmSezPil& d) {
        digita(d, 1, "30");
        digita(d, 2, "45");
        d.cmdOK.click();
        EXPECT_FALSE(d.shown());
    });
    ASSERT_DOUBLE_EQ(s().BaseSez[2], 30);
    ASSERT_DOUBLE_EQ(s().AltezzaSez[2], 45);
    modifica(2, [](FrmSezPil& d) {
        EXPECT_EQ(d.Caption(), "Sezione Tipo");
        EXPECT_EQ(d.cmbSez.SelectedItem(), 1);
        EXPECT_EQ(d.cmbSez.Text(), "Sez. Rettangolare");
        ASSERT_EQ(d.cmbSez.ComboItemCount(), 12);
        EXPECT_EQ(d.cmbSez.ComboItems(12).Text(), "Sez. Poligonale");
        EXPECT_EQ(d.cmbSez.ComboItems(12).Image(), 12);
        EXPECT_EQ(d.txtSez[1].Text(), "30");
        EXPECT_EQ(d.txtSez[2].Text(), "45");
        EXPECT_EQ(righe_visibili(d), (std::vector<int>{1, 2}));
        EXPECT_EQ(d.Label1[1].Caption(), "Base:");
        EXPECT_EQ(d.Label1[2].Caption(), "Altezza:");
        EXPECT_EQ(d.LB_UniMis[2].Caption(), "[cm]");
        EXPECT_DOUBLE_EQ(d.Label1[2].top_twips(), 990);
        EXPECT_DOUBLE_EQ(d.txtSez[2].top_twips(), 935);
        EXPECT_DOUBLE_EQ(d.txtSez[2].left_twips(), 4545);
        EXPECT_EQ(d.DimIniziali, (std::array<double, 2>{30, 45}));
        digita(d, 1, "40");
        d.cmdOK.click();
    });
    EXPECT_DOUBLE_EQ(s().BaseSez[2], 40);
    EXPECT_DOUBLE_EQ(s().AltezzaSez[2], 45);
    EXPECT_DOUBLE_EQ(s().BaseSez[1], B1);
    EXPECT_DOUBLE_EQ(s().AltezzaSez[3], A3);
    EXPECT_EQ(pannello4(), "Sezione rettangolare");
    const auto& sv = SezioneVerifica;
    EXPECT_EQ(sv.TipoSezione, "Sezione rettangolare");
    ASSERT_EQ(sv.NumVerticiPoligono, 4);
    EXPECT_DOUBLE_EQ(sv.XPoligono(1), -20);
    EXPECT_DOUBLE_EQ(sv.YPoligono(1), -22.5);
    EXPECT_DOUBLE_EQ(sv.XPoligono(3), 20);
    EXPECT_DOUBLE_EQ(sv.YPoligono(3), 22.5);
    w().BarraArmature.click_button(28);
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    EXPECT_DOUBLE_EQ(w().Verifica().AreaCls[2], 40 * 45);
}

// Annulla after a new base, and the close box, leave the storey as it was and the bars as they
// were; the next opening starts again from the storey's own section.
TEST_F(SezioneTipoPilastri, AnnullaEChiusuraTengonoLaSezione) {
    const double B = s().BaseSez[2], A = s().AltezzaSez[2];
    const std::string prima = ImprontaArmature(Armature);
    modifica(2, [](FrmSezPil& d) {
        digita(d, 1, "55");
        d.cmbSez.choose(sez::kCircolare);
        d.cmdAnnulla.click();
    });
    EXPECT_DOUBLE_EQ(s().BaseSez[2], B);
    EXPECT_DOUBLE_EQ(s().AltezzaSez[2], A);
    modifica(2, [&](FrmSezPil& d) {
        EXPECT_EQ(d.cmbSez.SelectedItem(), 1);
        EXPECT_EQ(d.txtSez[1].Text(), rt::format_number(B, "0.####"));
        digita(d, 2, "70");
        int cancel = 0;
        d.QueryUnload(cancel, platform::vbFormControlMenu);
        EXPECT_EQ(cancel, 1);
        EXPECT_FALSE(d.shown());
    });
    EXPECT_DOUBLE_EQ(s().AltezzaSez[2], A);
    EXPECT_EQ(ImprontaArmature(Armature), prima);
}

// A T, an L or a circle would be designed as its bounding rectangle: OK refuses every shape but
// the rectangle with the reason and the focus on the list, after an empty required box was
// named first with the focus on it ("Spess. Anima:" of the T). The storey keeps its section and
// the section routines their outline.
TEST_F(SezioneTipoPilastri, AltreFormeRifiutateConIlFuoco) {
    const double B = s().BaseSez[2], A = s().AltezzaSez[2];
    SezioneVerifica.TipoSezione = "prima";
    SezioneVerifica.NumVerticiPoligono = 0;
    const std::size_t m = messaggi().size();
    modifica(2, [](FrmSezPil& d) {
        d.cmbSez.choose(sez::kT);
        EXPECT_EQ(righe_visibili(d), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(d.Label1[4].Caption(), "Spess. Anima:");
        digita(d, 3, "10");
        digita(d, 4, "");
        d.cmdOK.click();
        EXPECT_TRUE(d.shown());
        EXPECT_TRUE(d.txtSez[4].focused());
        digita(d, 4, "20");
        d.cmdOK.click();
        EXPECT_TRUE(d.shown());
        EXPECT_TRUE(d.cmbSez.focused());
        EXPECT_EQ(d.UltimoOk().TipoSezione, "Sezione a T");
        EXPECT_EQ(d.UltimoOk().NumVerticiPoligono, 8);
        d.cmbSez.choose(sez::kCircolare);
        digita(d, 5, "25");
        d.cmdOK.click();
        EXPECT_TRUE(d.shown());
        d.cmdAnnulla.click();
    });
    const std::vector<std::string> v = messaggi();
    ASSERT_EQ(v.size(), m + 3);
    EXPECT_EQ(v[m], "Campo dati vuoto non ammesso!");
    EXPECT_EQ(v[m + 1], kSoloRettangoliPilastri);
    EXPECT_EQ(v[m + 2], kSoloRettangoliPilastri);
    EXPECT_EQ(ui.messages()[m].title, "Sezione Tipo");
    EXPECT_DOUBLE_EQ(s().BaseSez[2], B);
    EXPECT_DOUBLE_EQ(s().AltezzaSez[2], A);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "prima");
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 0);
}

// The boxes as they are typed: the box section's wall of 15 on 30 × 45 back to 0; the polygon's
// 2 sides raised to 3 once the box is left, while 12 typed digit by digit stays 12; "-", letters
// and Enter refused, "." taken as ",", a second comma refused. The sketch marks in red the box
// being typed.
TEST_F(SezioneTipoPilastri, RegoleETastiDelleCaselle) {
    modifica(2, [](FrmSezPil& d) {
        digita(d, 1, "30");
        digita(d, 2, "45");
        d.cmbSez.choose(sez::kScatolare);
        EXPECT_EQ(righe_visibili(d), (std::vector<int>{1, 2, 6}));
        EXPECT_DOUBLE_EQ(d.txtSez[6].top_twips(), 575 + 2 * 360);
        digita(d, 6, "15");
        EXPECT_EQ(d.txtSez[6].Text(), "0");
        digita(d, 6, "14");
        EXPECT_EQ(d.txtSez[6].Text(), "14");
        EXPECT_EQ(rosse(d), 2) << "the wall marked above and at the right";
        // A base under the wall's double zeroes it again.
        digita(d, 1, "28");
        EXPECT_EQ(d.txtSez[6].Text(), "0");

        d.cmbSez.choose(sez::kPoligonale);
        EXPECT_EQ(righe_visibili(d), (std::vector<int>{5, 6, 13}));
        EXPECT_EQ(d.LB_UniMis[13].Caption(), "");
        digita(d, 5, "20");
        digita(d, 13, "2");
        EXPECT_EQ(d.txtSez[13].Text(), "2");
        d.txtSez[5].focus();
        EXPECT_EQ(d.txtSez[13].Text(), "3");
        digita(d, 13, "12");
        d.txtSez[5].focus();
        EXPECT_EQ(d.txtSez[13].Text(), "12");
        EXPECT_EQ(rosse(d), 1) << "the apothem marked";

        digita(d, 5, "-2a.5,");
        EXPECT_EQ(d.txtSez[5].Text(), "2,5");
        d.txtSez[5].press_key(13);
        EXPECT_TRUE(d.shown()) << "Enter swallowed";
        EXPECT_DOUBLE_EQ(d.DimSezioneTipo[5], 2.5);
        d.cmdAnnulla.click();
    });
}

// The sketch of the rectangle: the picture square on the larger side + 20, the four sides in
// green and, for the base, the red mark 5 below the bottom edge between its two dots.
TEST_F(SezioneTipoPilastri, SchizzoConLaQuotaRossa) {
    modifica(2, [](FrmSezPil& d) {
        digita(d, 1, "30");
        digita(d, 2, "45");
        d.txtSez[1].focus();
        int verdi = 0, punti = 0;
        std::vector<platform::LineOp> rosse;
        for (const auto& op : d.Picture3.ops()) {
            if (const auto* l = std::get_if<platform::LineOp>(&op)) {
                if (l->color == platform::qb_color(2)) ++verdi;
                if (l->color == platform::qb_color(12)) rosse.push_back(*l);
            }
            if (const auto* c = std::get_if<platform::CircleOp>(&op))
                punti += c->color == platform::qb_color(12) && c->state.fill_style == platform::FillStyle::Solid;
        }
        EXPECT_EQ(verdi, 4);
        EXPECT_EQ(punti, 2);
        ASSERT_EQ(rosse.size(), 1u);
        // Drawn at (x, −y): 5 below the bottom edge is +5 on the picture.
        EXPECT_DOUBLE_EQ(rosse[0].y1, 5);
        EXPECT_DOUBLE_EQ(rosse[0].x1, 0.6);
        EXPECT_DOUBLE_EQ(rosse[0].x2, 29.4);
        EXPECT_DOUBLE_EQ(d.Picture3.scale_width(), 65);
        EXPECT_DOUBLE_EQ(std::abs(d.Picture3.scale_height()), 65);
        d.cmdAnnulla.click();
    });
}

// The project saved after a section changed through the dialog opens again and saves the same
// bytes.
TEST_F(SezioneTipoPilastri, ProgettoSalvatoERiapertoUguale) {
    modifica(2, [](FrmSezPil& d) {
        digita(d, 1, "40");
        d.cmdOK.click();
    });
    ASSERT_DOUBLE_EQ(s().BaseSez[2], 40);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    const std::string prima = rt::read_file(lavori() / "sezioni.pil");
    // The stirrups the new section re-aligned are an edit of the bars: closing asks about them.
    ui.answer_message(platform::vbNo);
    ASSERT_TRUE(riapri("sezioni.pil"));
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "sezioni.pil"), prima);
}

}  // namespace
}  // namespace dunor::testing
