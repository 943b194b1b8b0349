// The section window as a user works it, headless: the bar layers dialog "Armatura" (the layers
// typed, OK, Annulla after a drag and a new shape, the refused layers, the save and reopen), the
// view's history with its scroll bars, "Chiudi Vista" with the pan down, the DXF import during a
// freehand outline, the rubber bands of the mouse, the symbols beside the stress boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "common/records/stato_sezione.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "modules/sections/window/sezioni.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/support/sessione_modulo.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

std::string Fi(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }

struct Ferro {
    double x, y;
    int d;
};
std::vector<Ferro> ferri(const StratoFerri& s) {
    std::vector<Ferro> f;
    for (int i = 1; i <= s.NumeroFerri(); ++i) f.push_back({s.AscissaFerro(i), s.OrdinataFerro(i), s.DiametroFerro(i)});
    return f;
}
std::vector<sez::Punto> poligono() {
    std::vector<sez::Punto> p;
    for (int i = 1; i <= SezioneVerifica.NumVerticiPoligono; ++i) p.push_back({SezioneVerifica.XPoligono(i), SezioneVerifica.YPoligono(i)});
    return p;
}

class ArmaturaSezione : public testing::SessioneModulo<Sezioni, 19> {
protected:
    void SetUp() override {
        SessioneModulo::SetUp();
        apri_modulo();
    }
    // The dialog opened from "Modifica" › "Armatura", worked by `azioni`.
    void armatura(std::function<void(sez::FrmFerriSez&)> azioni) {
        ui.on_modal("frmFerriSez", [azioni](platform::Form& f) {
            auto& d = dynamic_cast<sez::FrmFerriSez&>(f);
            azioni(d);
            if (d.shown()) d.cmdAnnulla.click();
        });
        dunor().MNU_Modifica_Armatura.click();
    }
    static void scrivi(platform::TextBox& t, const std::string& testo) {
        t.SetFocus();
        t.type(testo);
    }
    void premi(sez::Punto p, int pulsante = platform::vbLeftButton) {
        w().Picture1.mouse_move(0, 0, static_cast<float>(p.x), static_cast<float>(-p.y));
        w().Picture1.mouse_down(pulsante, 0, static_cast<float>(p.x), static_cast<float>(-p.y));
    }
    void muovi(sez::Punto p, int pulsante = platform::vbLeftButton) {
        w().Picture1.mouse_move(pulsante, 0, static_cast<float>(p.x), static_cast<float>(-p.y));
    }
    void rilascia(sez::Punto p) { w().Picture1.mouse_up(platform::vbLeftButton, 0, static_cast<float>(p.x), static_cast<float>(-p.y)); }
    // What the view shows over the section until the next move.
    std::vector<platform::LineOp> transitorie(platform::DrawStyle stile) const {
        std::vector<platform::LineOp> r;
        for (const auto& op : w().Picture1.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op); l && !l->state.persistent && l->state.draw_style == stile)
                r.push_back(*l);
        return r;
    }
    std::vector<platform::CircleOp> cerchi_transitori() const {
        std::vector<platform::CircleOp> r;
        for (const auto& op : w().Picture1.ops())
            if (const auto* c = std::get_if<platform::CircleOp>(&op); c && !c->state.persistent) r.push_back(*c);
        return r;
    }
    Sezioni& w() const { return dynamic_cast<Sezioni&>(*Modulo.FormModulo); }
};

// The layers typed in the dialog become the section's; they are drawn, saved and reopened.
TEST_F(ArmaturaSezione, LayersTypedInTheDialogAreDrawnSavedAndReopened) {
    armatura([&](sez::FrmFerriSez& d) {
        EXPECT_EQ(d.Caption(), "Armatura");
        // B450C: eighteen diameters 6 … 40; the shipped 2ø16 top and bottom.
        ASSERT_EQ(d.cmbFiSup1.ListCount(), 18);
        EXPECT_EQ(d.cmbFiSup1.Text(), "16");
        EXPECT_EQ(d.lbFeSup.Caption(), Fi(2, 16) + "  (4,02 cm²)");
        EXPECT_TRUE(d.txtNumFeSup1.Enabled());
        EXPECT_FALSE(d.txtAreaFeSup.Enabled());
        // Upper: 3ø16 + 2ø20.
        scrivi(d.txtNumFeSup1, "3");
        scrivi(d.txtNumFeSup2, "2");
        d.cmbFiSup2.choose(std::string("20"));
        EXPECT_EQ(d.lbFeSup.Caption(), Fi(3, 16) + " + " + Fi(2, 20) + "  (12,32 cm²)");
        // Lower: by area, 10 cm² in one diameter of at least 12.
        d.OpzAreaFeInf.click();
        EXPECT_TRUE(d.txtAreaFeInf.Enabled());
        EXPECT_FALSE(d.txtNumFeInf1.Enabled());
        d.chkFiUnicoInf.click();
        d.cmbFiInfMin.choose(std::string("12"));
        scrivi(d.txtAreaFeInf, "10");
        EXPECT_EQ(d.lbFeInf.Caption().substr(0, Fi(7, 14).size()), Fi(7, 14));
        // The perimeter ring shrinks the dialog and greys the lower layer; off again, back.
        d.chkArmRad.click();
        EXPECT_EQ(d.Height(), 4530);
        EXPECT_FALSE(d.Picture2.Enabled());
        EXPECT_TRUE(d.chkOttimizArm.Enabled());
        EXPECT_EQ(d.Label2.Caption(), "Armatura Perimetrale");
        d.chkArmRad.click();
        EXPECT_EQ(d.Height(), 6870);
        EXPECT_TRUE(d.Picture2.Enabled());
        d.cmdOK.click();
        EXPECT_FALSE(d.shown());
        EXPECT_EQ(d.Tag(), "OK");
    });
    const auto sup = ferri(SezioneVerifica.FerriSup);
    ASSERT_EQ(sup.size(), 5u);
    const int attesi[] = {16, 20, 20, 16, 16};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sup[static_cast<std::size_t>(i)].d, attesi[i]) << i;
    // Laid afresh 3 cm under the top, inside the width, left to right.
    for (std::size_t i = 0; i < sup.size(); ++i) {
        EXPECT_NEAR(sup[i].y, 22, 1e-6);
        EXPECT_LT(std::abs(sup[i].x), 15);
        if (i > 0) {
            EXPECT_GT(sup[i].x, sup[i - 1].x);
        }
    }
    EXPECT_EQ(SezioneVerifica.FerriInf.TestoFerri, Fi(7, 14));
    EXPECT_EQ(ferri(SezioneVerifica.FerriInf).size(), 7u);
    EXPECT_EQ(w().chkBloccaArm.Value(), platform::vbUnchecked);
    EXPECT_TRUE(Modulo.DatiModificati);
    // Twelve red discs on the view.
    int dischi = 0;
    for (const auto& op : w().Picture1.ops())
        if (const auto* c = std::get_if<platform::CircleOp>(&op); c && c->color == platform::qb_color(4) && c->state.persistent) ++dischi;
    EXPECT_EQ(dischi, 12);
    ui.answer_file_dialog((lavori() / "armatura.sez").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const std::string prima = rt::read_file(lavori() / "armatura.sez");
    dunor().MNU_File_ChiudiMod.click();
    ui.answer_file_dialog((lavori() / "armatura.sez").string());
    dunor().MNU_File_Apri.click();
    ASSERT_NE(dynamic_cast<Sezioni*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(SezioneVerifica.FerriSup.TestoFerri, Fi(3, 16) + " + " + Fi(2, 20));
    EXPECT_EQ(SezioneVerifica.FerriInf.TestoFerri, Fi(7, 14));
    // The reopened dialog shows what was saved.
    armatura([&](sez::FrmFerriSez& d) {
        EXPECT_EQ(d.txtNumFeSup1.Text(), "3");
        EXPECT_EQ(d.cmbFiSup2.Text(), "20");
        EXPECT_TRUE(d.OpzAreaFeInf.Value());
        EXPECT_EQ(d.txtAreaFeInf.Text(), "10");
        EXPECT_EQ(d.cmbFiInfMin.Text(), "12");
    });
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "armatura.sez"), prima);
}

// Annulla finds everything as it was: the dragged (locked) bar where it was dropped, the ring's
// rectangle arrangement, the cover; also after a new standard shape, whose bars must not jump.
TEST_F(ArmaturaSezione, AnnullaKeepsTheDraggedBarsTheRingOptionAndTheCovers) {
    armatura([](sez::FrmFerriSez& d) {
        d.chkArmRad.click();
        d.chkOttimizArm.click();
        scrivi(d.txtNumFeSup1, "6");
        d.cmdOK.click();
    });
    ASSERT_EQ(w().OttimizzaRettangolare, 1);
    ASSERT_EQ(SezioneVerifica.ArmaturaPerimetrale, 1);
    // A bar dragged into the middle: locked there.
    const auto prima = ferri(SezioneVerifica.FerriSup);
    ASSERT_EQ(prima.size(), 6u);
    premi({prima[0].x, prima[0].y});
    muovi({0, 0});
    rilascia({0, 0});
    const auto trascinati = ferri(SezioneVerifica.FerriSup);
    ASSERT_NEAR(trascinati[0].x, 0, 1e-9);
    ASSERT_NEAR(trascinati[0].y, 0, 1e-9);
    armatura([](sez::FrmFerriSez& d) {
        EXPECT_EQ(d.chkOttimizArm.Value(), platform::vbChecked);
        scrivi(d.txtCopriFeSup, "5");
        d.chkOttimizArm.click();
        d.chkArmRad.click();
        scrivi(d.txtNumFeSup1, "2");
        d.cmdAnnulla.click();
        EXPECT_EQ(d.Tag(), "");
    });
    EXPECT_EQ(w().OttimizzaRettangolare, 1);
    EXPECT_EQ(SezioneVerifica.ArmaturaPerimetrale, 1);
    EXPECT_EQ(w().dati().CopriferroSup, 3);
    // The redraw keeps the locked bar where it was dropped and every other bar in its place.
    w().SetTag("Zoom Piu");
    w().CosaFare();
    w().chkCoord.click();
    const auto dopo = ferri(SezioneVerifica.FerriSup);
    ASSERT_EQ(dopo.size(), trascinati.size());
    for (std::size_t i = 0; i < dopo.size(); ++i) {
        EXPECT_NEAR(dopo[i].x, trascinati[i].x, 1e-9) << i;
        EXPECT_NEAR(dopo[i].y, trascinati[i].y, 1e-9) << i;
        EXPECT_EQ(dopo[i].d, trascinati[i].d) << i;
    }
    // A new standard shape, then the dialog cancelled: the bars are the new shape's, none at (0, 0).
    ui.on_modal("frmSezTipo", [](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmSezTipo&>(f);
        d.cmbSez.choose(sez::kRettangolare);
        d.txtSez[1].SetText("40");
        d.txtSez[2].SetText("60");
        d.cmdOK.click();
    });
    dunor().MNU_SezTipo.click();
    const auto nuova = ferri(SezioneVerifica.FerriSup);
    armatura([](sez::FrmFerriSez& d) { d.cmdAnnulla.click(); });
    const auto annullata = ferri(SezioneVerifica.FerriSup);
    ASSERT_EQ(annullata.size(), nuova.size());
    for (std::size_t i = 0; i < nuova.size(); ++i) {
        EXPECT_NEAR(annullata[i].x, nuova[i].x, 1e-9) << i;
        EXPECT_NEAR(annullata[i].y, nuova[i].y, 1e-9) << i;
    }
}

// Bad input in the dialog: a comma in any count box is refused (the lower first one included), a
// cover deeper than the section is refused at OK naming its layer, and nothing is taken.
TEST_F(ArmaturaSezione, ACommaInACountAndBarsOutsideTheConcreteAreRefused) {
    const auto sup = ferri(SezioneVerifica.FerriSup);
    armatura([&](sez::FrmFerriSez& d) {
        for (platform::TextBox* t : {&d.txtNumFeInf1, &d.txtNumFeInf2, &d.txtNumFeSup1, &d.txtNumFeSup2}) {
            scrivi(*t, "2,5");
            EXPECT_EQ(t->Text(), "25") << t->Name();
            scrivi(*t, "2");
        }
        scrivi(d.txtCopriFeSup, "-60");
        EXPECT_EQ(d.txtCopriFeSup.Text(), "60");
        d.cmdOK.click();
        EXPECT_TRUE(d.shown());
        EXPECT_NE(messaggi().back().find("Armatura superiore"), std::string::npos) << messaggi().back();
        d.cmdAnnulla.click();
    });
    const auto dopo = ferri(SezioneVerifica.FerriSup);
    ASSERT_EQ(dopo.size(), sup.size());
    for (std::size_t i = 0; i < sup.size(); ++i) EXPECT_NEAR(dopo[i].y, sup[i].y, 1e-9);
    EXPECT_EQ(w().dati().CopriferroSup, 3);
    // "Escludi le armature" on and off again under the shear and torsion check: "Sezione
    // parzializzata" stays off.
    dunor().MNU_Verif_TA_TagTor.click();
    armatura([&](sez::FrmFerriSez& d) {
        d.chkEscludiFe.click();
        EXPECT_FALSE(w().chkParziale.Enabled());
        EXPECT_FALSE(d.chkArmRad.Enabled());
        d.chkEscludiFe.click();
        EXPECT_FALSE(w().chkParziale.Enabled());
        EXPECT_TRUE(d.chkArmRad.Enabled());
        d.cmdAnnulla.click();
    });
}

// "Zoom Precedente" gives back each view with the scroll bars it had; a zoom window moves the
// bars by its shift of the centre without moving the view a second time.
TEST_F(ArmaturaSezione, ThePreviousZoomGivesBackTheScrollBars) {
    auto& p = w().Picture1;
    struct Vista {
        double l, t, w;
        int h, v;
    };
    auto ora = [&] { return Vista{p.scale_left(), p.scale_top(), p.scale_width(), w().HScroll1.Value(), w().VScroll1.Value()}; };
    std::vector<Vista> storia{ora()};
    w().HScroll1.SetValue(25);
    EXPECT_NEAR(p.scale_left(), storia[0].l + 25, 1e-9);
    storia.push_back(ora());
    w().VScroll1.SetValue(-10);
    EXPECT_NEAR(p.scale_top(), storia[0].t - 10, 1e-9);
    storia.push_back(ora());
    dunor().BarraStrum.click_button(11);  // "Zoom Finestra"
    EXPECT_TRUE(Mouse.ZoomFinestraAttivo);
    // A window around (20, −5) of the section: the view's centre goes there.
    premi({15, -1});
    muovi({25, -9});
    rilascia({25, -9});
    const Vista z = ora();
    EXPECT_NEAR(z.l + z.w / 2, 20, 1e-6);
    const double cx = storia.back().l + storia.back().w / 2;
    EXPECT_EQ(z.h, storia.back().h + static_cast<int>(std::lround(20 - cx)));
    storia.push_back(z);
    w().SetTag("Zoom Piu");
    w().CosaFare();
    for (std::size_t k = storia.size(); k-- > 0;) {
        w().SetTag("Zoom Precedente");
        w().CosaFare();
        const Vista v = ora();
        EXPECT_NEAR(v.l, storia[k].l, 1e-9) << k;
        EXPECT_NEAR(v.t, storia[k].t, 1e-9) << k;
        EXPECT_NEAR(v.w, storia[k].w, 1e-9) << k;
        EXPECT_EQ(v.h, storia[k].h) << k;
        EXPECT_EQ(v.v, storia[k].v) << k;
    }
}

// "Chiudi Vista" with the main toolbar's "Pan" down only hides the view; with it up it also
// clears it and switches the zoom commands off.
TEST_F(ArmaturaSezione, ChiudiVistaWithThePanDownOnlyHidesTheView) {
    auto& barra = dunor().BarraStrum;
    barra.click_button(8);
    ASSERT_EQ(barra.Buttons(8).Value(), platform::tbrPressed);
    EXPECT_TRUE(Mouse.PanAttivo);
    const std::size_t disegno = w().Picture1.ops().size();
    ASSERT_GT(disegno, 0u);
    w().SetTag("Chiudi Vista");
    w().CosaFare();
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_FALSE(w().HScroll1.Visible());
    EXPECT_EQ(w().Picture1.ops().size(), disegno);
    EXPECT_TRUE(dunor().MNU_Vista_ZoomPiu.Enabled());
    EXPECT_TRUE(barra.Buttons(9).Enabled());
    barra.click_button(8);
    ASSERT_EQ(barra.Buttons(8).Value(), platform::tbrUnpressed);
    w().Picture1.SetVisible(true);
    w().SetTag("Chiudi Vista");
    w().CosaFare();
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_TRUE(w().Picture1.ops().empty());
    EXPECT_FALSE(dunor().MNU_Vista_ZoomPiu.Enabled());
    EXPECT_FALSE(barra.Buttons(9).Enabled());
}

// An import cancelled or refused changes nothing: a section off the origin stays where it is
// (no move to the origin follows), and a freehand outline under way goes on from its vertices.
TEST_F(ArmaturaSezione, ARefusedImportMovesNothingAndTheFreehandOutlineGoesOn) {
    const std::string cerchi = std::string(DUNOR_FIXTURES_DIR) + "/dxf/cerchi.dxf";
    // A section typed from its corner: its centroid is not at the origin.
    ui.on_modal("frmCoord", [](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmCoord&>(f);
        d.TabellaVertici({{0, 0}, {0, 40}, {20, 40}, {20, 0}}, {});
        d.cmdOK.click();
    });
    dunor().MNU_Modifica_coordVert.click();
    const auto da_angolo = poligono();
    ASSERT_EQ(da_angolo.size(), 4u);
    ui.answer_file_dialog(cerchi);
    w().Toolbar1.click_button(2);
    EXPECT_EQ(messaggi().back(), "File DXF non valido.");
    // The import item of "File" (the main window keeps it disabled; its handler is the same).
    ui.answer_file_dialog(cerchi);
    dunor().MNU_File_Importa.Click();
    ui.cancel_file_dialog();
    dunor().MNU_File_Importa.Click();
    const auto dopo = poligono();
    ASSERT_EQ(dopo.size(), da_angolo.size());
    for (std::size_t i = 0; i < dopo.size(); ++i) {
        EXPECT_NEAR(dopo[i].x, da_angolo[i].x, 1e-9);
        EXPECT_NEAR(dopo[i].y, da_angolo[i].y, 1e-9);
    }
    // "Modifica" › "Sposta" still moves it.
    dunor().MNU_Modifica_Sposta.click();
    EXPECT_NEAR(poligono()[0].x, da_angolo[0].x - 10, 1e-6);
    // A freehand outline of two vertices, an import refused and one cancelled in between.
    w().SetTag("Nuovo");
    w().CosaFare();
    ui.cancel_file_dialog();  // before the first vertex
    w().Toolbar1.click_button(2);
    EXPECT_EQ(w().PoligonoIniziato, 0);
    premi({0, 0});
    premi({30, 0});
    ui.answer_file_dialog(cerchi);
    w().Toolbar1.click_button(2);
    ui.cancel_file_dialog();
    w().Toolbar1.click_button(2);
    EXPECT_EQ(w().Tag(), "DisSez");
    premi({30, 20});
    premi({0, 20});
    premi({0, 20}, platform::vbRightButton);
    EXPECT_EQ(w().Tag(), "");
    const auto p = poligono();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[0].x, 0, 1e-9);
    EXPECT_NEAR(p[1].x, 30, 1e-9);
    EXPECT_NEAR(p[3].y, 20, 1e-9);
}

// The rubber bands: the freehand side to the cursor, a dragged vertex's two sides and a dragged
// bar's line and circle dotted, the zoom window's rectangle; each gone at the release.
TEST_F(ArmaturaSezione, RubberBandsFollowTheCursorAndGoAtTheRelease) {
    const auto v = poligono();
    // A vertex dragged: its two sides dotted from the neighbours to the cursor.
    premi(v[0]);
    muovi({v[0].x - 4, v[0].y + 2});
    const auto punteggiate = transitorie(platform::DrawStyle::Dot);
    auto c_e = [&](sez::Punto a, sez::Punto b) {
        for (const auto& l : punteggiate)
            if (std::hypot(l.x1 - a.x, l.y1 + a.y) < 1e-9 && std::hypot(l.x2 - b.x, l.y2 + b.y) < 1e-9) return true;
        return false;
    };
    const sez::Punto cur{v[0].x - 4, v[0].y + 2};
    EXPECT_TRUE(c_e(v.back(), cur));
    EXPECT_TRUE(c_e(cur, v[1]));
    rilascia(cur);
    EXPECT_TRUE(transitorie(platform::DrawStyle::Dot).empty());
    // A bar dragged: a dotted line from it and a red circle of its radius at the cursor.
    const auto f = ferri(SezioneVerifica.FerriSup);
    premi({f[0].x, f[0].y});
    muovi({0, 5});
    const auto cerchi = cerchi_transitori();
    ASSERT_EQ(cerchi.size(), 1u);
    EXPECT_NEAR(cerchi[0].radius, f[0].d / 20.0, 1e-12);
    EXPECT_NEAR(cerchi[0].x, 0, 1e-12);
    EXPECT_EQ(cerchi[0].color, platform::qb_color(4));
    rilascia({0, 5});
    EXPECT_TRUE(cerchi_transitori().empty());
    // A freehand outline: the side from the last vertex to the cursor, solid.
    w().SetTag("Nuovo");
    w().CosaFare();
    premi({0, 0});
    muovi({10, 0}, 0);
    bool lato = false;
    for (const auto& l : transitorie(platform::DrawStyle::Solid))
        if (std::abs(l.x1) < 1e-9 && std::abs(l.y1) < 1e-9 && std::abs(l.x2 - 10) < 1e-9 && std::abs(l.y2) < 1e-9) lato = true;
    EXPECT_TRUE(lato);
    // The crosshair: a dotted line across the whole view at the cursor's height.
    bool croce = false;
    for (const auto& l : transitorie(platform::DrawStyle::Dot))
        if (std::abs(l.y1) < 1e-9 && std::abs(l.y2) < 1e-9 && std::abs(l.x2 - l.x1 - w().Picture1.scale_width()) < 1e-9) croce = true;
    EXPECT_TRUE(croce);
}

// Each stress box has its symbol picture just before its caption, in the same row; the mouse over
// the picture gives the box's hint.
TEST_F(ArmaturaSezione, EachStressBoxHasItsSymbolBesideIt) {
    struct Caso {
        int casella, immagine;
        const char* didascalia;
        const char* suggerimento;
        int materiale, pagina;  // the material combo's item and the panel's page showing the box
    };
    const Caso casi[] = {
        {0, 0, "", "Resistenza caratteristica cubica del calcestruzzo.", 0, 1},
        {1, 1, "", "Tensione normale ammissibile del calcestruzzo.", 0, 1},
        {2, 2, "", "Tensione normale ammissibile dell'acciaio.", 0, 1},
        {3, 3, "", "Tensione tangenziale minima ammissibile del calcestruzzo.", 0, 1},
        {4, 4, "", "Tensione tangenziale massima ammissibile del calcestruzzo.", 0, 1},
        {5, 5, "", "Tensione tangenziale ammissibile per sezioni solecitate a taglio e torsione.", 0, 1},
        {8, 9, "amm", "Tensione normale ammissibile per acciaio laminato a caldo.", 1, 2},
        {9, 10, "amm", "Tensione tangenziale ammissibile per acciaio laminato a caldo.", 1, 2},
        {14, 11, "t amm", "Tensione ammissibile a trazione assiale (lungo le fibre).", 2, 3},
        {15, 12, "c amm", "Tensione ammissibile a compressione assiale (lungo le fibre).", 2, 3},
        {16, 13, "f amm", "Tensione ammissibile a flessione.", 2, 3},
        {17, 14, "amm", "Tensione ammissibile a taglio.", 2, 3},
    };
    int immagini = 0;
    for (const auto& im : w().Image1) (void)im, ++immagini;
    EXPECT_EQ(immagini, 12);
    for (const Caso& c : casi) {
        ASSERT_TRUE(w().Image1.exists(c.immagine)) << c.immagine;
        const platform::ImageBox& im = w().Image1[c.immagine];
        const platform::TextBox& box = w().TXT_Dati[c.casella];
        const platform::Label& voce = w().LB_Casella[c.casella];
        EXPECT_EQ(&im.parent(), &box.parent()) << c.casella;
        EXPECT_LT(im.top_twips(), box.top_twips() + box.height_twips()) << c.casella;
        EXPECT_GT(im.top_twips() + im.height_twips(), box.top_twips()) << c.casella;
        EXPECT_LE(im.left_twips() + im.width_twips(), voce.left_twips()) << c.casella;
        EXPECT_EQ(voce.Caption(), c.didascalia) << c.casella;
        // The picture is the one drawn for it.
        platform::Image atteso;
        ASSERT_TRUE(atteso.load_file(rt::map_path(Percorsi.PercorsoProgramma + "icons/Sezioni_Image1_" +
                                                  rt::format_number(c.immagine, "00") + ".png")
                                         .string()));
        EXPECT_TRUE(im.Picture() == atteso) << c.immagine;
        if (w().cmbMateriale.ListIndex() != c.materiale) {
            w().SSTab2.SetTab(0);
            w().cmbMateriale.choose(c.materiale);
        }
        w().SSTab2.SetTab(c.pagina);
        w().SSTab1.SetTab(0);
        w().Image1[c.immagine].mouse_move(0, 0, 1, 1);
        EXPECT_EQ(dunor().StatusBar1.Panels(4).Text(), c.suggerimento) << c.immagine;
    }
    // Two different symbols are two different pictures.
    EXPECT_FALSE(w().Image1[1].Picture() == w().Image1[3].Picture());
}


// A profiled sheet chosen from the catalogue: its folds are arcs on the view and in the display
// list (a zoom shows them again), its pitch and depth are dimensioned on the side where the sheet
// is not; an upside-down sheet has them below. The view is pictured for docs/.
TEST_F(ArmaturaSezione, AProfiledSheetShowsItsFoldsAndItsDimensions) {
    auto voce = [](platform::Menu& m, const std::string& c) -> platform::Menu* {
        for (platform::Menu* v : m.items())
            if (v->Caption() == c) return v;
        return nullptr;
    };
    w().SSTab2.SetTab(0);
    w().cmbMateriale.choose(1);  // "Acciaio"
    platform::Menu* tipo = voce(dunor().MNU_Profili_Lamiere_, "Tipo A 70/P 212,5");
    ASSERT_NE(tipo, nullptr);
    voce(*tipo, "S 1.0")->click();
    ASSERT_EQ(SezioneVerifica.TipoSezione, "Lamiera Grecata Tipo A70/P850 s=1.0 mm");
    auto archi = [&] {
        int n = 0;
        for (const auto& op : w().Picture1.ops())
            if (const auto* c = std::get_if<platform::CircleOp>(&op); c && c->arc && c->color == platform::qb_color(0)) ++n;
        return n;
    };
    auto testi = [&] {
        std::vector<platform::TextOp> t;
        for (const auto& op : w().Picture1.ops())
            if (const auto* x = std::get_if<platform::TextOp>(&op)) t.push_back(*x);
        return t;
    };
    const int pieghe = archi();
    EXPECT_GE(pieghe, 20);  // every fold of both faces
    // The pitch 21.25 above the upright sheet (view y −2), the depth 10 at its left.
    bool passo = false, altezza = false;
    for (const auto& t : testi()) {
        if (t.text == rt::format_number(21.25, "0.0#") && std::abs(t.y + 2) < 1e-9) passo = true;
        if (t.text == "10" && std::abs(t.x - (-(21.25 / 2 + 2) + 0.1)) < 1e-9) altezza = true;
    }
    EXPECT_TRUE(passo);
    EXPECT_TRUE(altezza);
    // Zoom in: replayed from the display list, the arcs are there again.
    w().SetTag("Zoom Estensione");
    w().CosaFare();
    EXPECT_EQ(archi(), pieghe);
    std::string errore;
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    const std::filesystem::path cartella = d && *d ? std::filesystem::path(d) : dunor::testing::temp_root() / "screenshots";
    std::filesystem::create_directories(cartella);
    w().SetTag("Disegno");
    w().CosaFare();
    w().DisegnoSez();
    EXPECT_TRUE(w().Picture1.save_png((cartella / "sezioni-finestra-lamiera.png").string(), &errore)) << errore;
    // "1H53" is drawn upside down: its pitch below it.
    platform::Menu* h53 = voce(dunor().MNU_Profili_Lamiere_, "Tipo 1 H 53");
    ASSERT_NE(h53, nullptr);
    voce(*h53, "S 0,7")->click();
    bool sotto = false;
    for (const auto& t : testi())
        if (t.text == rt::format_number(13.5, "0.0#") && std::abs(t.y - 2) < 1e-9) sotto = true;
    EXPECT_TRUE(sotto);
}

}  // namespace
}  // namespace dunor
