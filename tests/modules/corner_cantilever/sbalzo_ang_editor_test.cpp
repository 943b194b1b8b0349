// The corner cantilever's bar editors and reinforcement toolbar, headless as a user works them
// after a run: a bar of the beam dragged whole with snap and ortho, a U-bar's end dragged beyond
// its fixed vertex, the keys, the bars duplicated and deleted from the toolbar to each group's
// limits with the other group left where it was, the popup fitted and put back, the ".arm"
// saved and loaded back (the checks of the bars before it dropped), and closing asking for the
// project the save left unsaved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/snap.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_duplica_elimina.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_file_armatura.h"
#include "platform/ui/constants.h"
#include "platform/ui/menu.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/modules/corner_cantilever/sbalzo_ang_prova.h"
#include "tests/support/chiusura_armatura.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::FinestraSbalzoAng;

// The developed length by hand: segments, anchorages, and one leg an end as long as its code
// draws it (90 and 270 vertical, 180 and 0 horizontal).
double SviluppoAMano(int i) {
    const FerriLongTab& f = Armature.Ferri;
    double l = f.LancSin(i) + f.LancDes(i);
    for (int k = 2; k <= f.NumVertici(i); ++k)
        l += std::hypot(f.XVertice(i, k) - f.XVertice(i, k - 1), f.YVertice(i, k) - f.YVertice(i, k - 1));
    const auto gamba = [](double c, double dx, double dy) {
        return c == 90 || c == 270 ? std::abs(dy) : c == 180 || c == 0 ? std::abs(dx) : 0.0;
    };
    return l + gamba(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i)) + gamba(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
}

// The length the label shows, "2ø12   L=490".
double LunghezzaEtichetta(int i) {
    const std::string t = rt::rtrim(Armature.Ferri.TestoFerro(i).str());
    return std::stod(t.substr(t.find("L=") + 2));
}

// Two files line for line, a number equal to the fifteenth digit (a length the redraw worked out
// again from the vertices may differ in the last one).
::testing::AssertionResult StessoFile(const std::string& a, const std::string& b) {
    const auto righe = [](const std::string& t) {
        std::vector<std::string> v;
        std::size_t i = 0;
        for (std::size_t j; (j = t.find('\n', i)) != std::string::npos; i = j + 1) v.push_back(t.substr(i, j - i));
        return v;
    };
    const auto va = righe(a), vb = righe(b);
    if (va.size() != vb.size()) return ::testing::AssertionFailure() << va.size() << " lines against " << vb.size();
    for (std::size_t k = 0; k < va.size(); ++k) {
        if (va[k] == vb[k]) continue;
        const auto numero = [](std::string s) {
            std::replace(s.begin(), s.end(), ',', '.');
            return std::stod(s);
        };
        const double x = numero(va[k]), y = numero(vb[k]);
        if (std::abs(x - y) > 1e-12 * std::max(1.0, std::abs(y)))
            return ::testing::AssertionFailure() << "line " << k + 1 << ": " << va[k] << " against " << vb[k];
    }
    return ::testing::AssertionSuccess();
}

class EditorSbalzoAngTest : public FinestraSbalzoAng {
protected:
    void esegui() {
        apri();
        w().Esegui();
        ASSERT_TRUE(w().Risultati().Riuscito) << w().Risultati().Messaggio;
    }
    // Pointer events in drawing units (y upward) on one of the two views.
    static void muovi(platform::PictureBox& p, double x, double y, int tasti = 0) {
        p.mouse_move(tasti, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    static void premi(platform::PictureBox& p, double x, double y, int tasto = platform::vbLeftButton) {
        muovi(p, x, y);
        p.mouse_down(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    static void rilascia(platform::PictureBox& p, double x, double y, int tasto = platform::vbLeftButton) {
        p.mouse_up(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
        if (tasto == platform::vbLeftButton) p.click();
    }
    // A click on a bar away from its labels: a beam bar's segment three tenths along, past its
    // position label and before its count label; a U-bar's lower leg, under both labels.
    static void scegli(platform::PictureBox& p, int i, int tasto = platform::vbLeftButton) {
        const FerriLongTab& f = Armature.Ferri;
        const int k = rt::trim(f.TipoFerro(i).str()) == "mol_sin" && f.NumVertici(i) >= 4 ? 3 : 1;
        const double x = 0.7 * f.XVertice(i, k) + 0.3 * f.XVertice(i, k + 1);
        const double y = 0.7 * f.YVertice(i, k) + 0.3 * f.YVertice(i, k + 1);
        premi(p, x, y, tasto);
        rilascia(p, x, y, tasto);
    }
    ConteggiFerriSbalzoAng conta() { return ContaFerriSbalzoAng(Armature); }
};

TEST_F(EditorSbalzoAngTest, TrascinamentiTastiEScelte) {
    esegui();
    auto& f = Armature.Ferri;
    const ConteggiFerriSbalzoAng c = conta();
    const int nB = c.Superiori + c.Inferiori;
    ScriviPannello(6, "ORTHO ON");
    // A top bar of the beam picked and dragged 40 right and 40 down: ortho takes it straight
    // down (a tie goes vertical); its length stays its own sum.
    scegli(w().PicArm6, 1);
    ASSERT_EQ(Armature.TipoSelezione, "Long");
    ASSERT_EQ(Armature.FerroSel, 1);
    const double x1 = f.XVertice(1, 1), y1 = f.YVertice(1, 1), x2 = f.XVertice(1, 2);
    const double xm = 0.7 * x1 + 0.3 * x2;
    premi(w().PicArm6, xm, y1);
    muovi(w().PicArm6, xm + 20, y1 - 20, platform::vbLeftButton);
    muovi(w().PicArm6, xm + 40, y1 - 40, platform::vbLeftButton);
    rilascia(w().PicArm6, xm + 40, y1 - 40);
    const double dy = SnapValore(y1 - 40, 5) - SnapValore(y1, 5);
    EXPECT_DOUBLE_EQ(f.XVertice(1, 1), x1);
    EXPECT_DOUBLE_EQ(f.YVertice(1, 1), y1 + dy);
    EXPECT_NEAR(LunghezzaEtichetta(1), std::round(SviluppoAMano(1)), 0.5);
    // A right press selects without dragging; the popup is the bar's.
    ui.dismiss_popup();
    premi(w().PicArm6, 0.7 * f.XVertice(2, 1) + 0.3 * f.XVertice(2, 2), f.YVertice(2, 1), platform::vbRightButton);
    muovi(w().PicArm6, f.XVertice(2, 1) + 50, f.YVertice(2, 1) - 50, platform::vbRightButton);
    const double y2 = f.YVertice(2, 1);
    rilascia(w().PicArm6, f.XVertice(2, 1) + 50, y2 - 50, platform::vbRightButton);
    EXPECT_EQ(Armature.FerroSel, 2);
    EXPECT_DOUBLE_EQ(f.YVertice(2, 1), y2);
    ASSERT_FALSE(ui.popups().empty());
    EXPECT_EQ(ui.popups().back(), "PopUp_Long");
    // A press on empty picture clears the selection: the moves after it drag nothing.
    premi(w().PicArm6, x1 - 500, y1 + 500);
    EXPECT_TRUE(Armature.TipoSelezione.empty());
    muovi(w().PicArm6, x1 - 450, y1 + 450, platform::vbLeftButton);
    rilascia(w().PicArm6, x1 - 450, y1 + 450);
    EXPECT_DOUBLE_EQ(f.YVertice(2, 1), y2);

    // U-bar 2 on the slab's view: its vertex 2 fixed by a double click, vertex 1 dragged 40 on:
    // only vertex 1 moves, and the fan's length of bar 2 is the new first segment.
    ScriviPannello(6, "ORTHO OFF");
    const int u = nB + 2;
    const double ux1 = f.XVertice(u, 1), uy1 = f.YVertice(u, 1), ux2 = f.XVertice(u, 2), uy2 = f.YVertice(u, 2);
    scegli(w().PicArm5, u);
    ASSERT_EQ(Armature.FerroSel, u);
    muovi(w().PicArm5, ux2, uy2);
    w().PicArm5.double_click_at(static_cast<float>(ux2), static_cast<float>(-uy2));
    ASSERT_EQ(w().MacchinaSbalzo()->VerticeFisso, 2);
    premi(w().PicArm5, ux1, uy1);
    muovi(w().PicArm5, ux1 + 20, uy1, platform::vbLeftButton);
    muovi(w().PicArm5, ux1 + 40, uy1, platform::vbLeftButton);
    rilascia(w().PicArm5, ux1 + 40, uy1);
    const double dx = SnapValore(ux1 + 40, 5) - SnapValore(ux1, 5);
    EXPECT_DOUBLE_EQ(f.XVertice(u, 1), ux1 + dx);
    EXPECT_DOUBLE_EQ(f.XVertice(u, 2), ux2);
    EXPECT_DOUBLE_EQ(f.YVertice(u, 2), uy2);
    EXPECT_NEAR(w().Risultati().LunghezzeFerriSbalzo[2], std::hypot(f.XVertice(u, 1) - ux2, f.YVertice(u, 1) - uy2), 1e-9);
    EXPECT_NEAR(LunghezzaEtichetta(u), std::round(SviluppoAMano(u)), 0.5);

    // A beam bar duplicated after that drag: U-bar 2 keeps its dragged end.
    scegli(w().PicArm6, 1);
    w().BarraArmature.click_button(26);
    EXPECT_EQ(conta().Superiori, c.Superiori + 1);
    EXPECT_DOUBLE_EQ(f.XVertice(u + 1, 1), ux1 + dx);
    EXPECT_EQ(rt::trim(f.TipoFerro(u + 1).str()), "mol_sin");

    // The arrows nudge by the step; any key, even one that moves nothing, draws both views.
    scegli(w().PicArm5, u + 1);
    const double xa = f.XVertice(u + 1, 1);
    w().PicArm5.press_key(37);
    EXPECT_DOUBLE_EQ(f.XVertice(u + 1, 1), xa - 5);
    // A mark left on both pictures is gone after a key that moves nothing.
    const platform::Color marca = platform::RGB(1, 2, 3);
    const auto marcata = [&](platform::PictureBox& p) {
        for (const auto& op : p.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == marca) return true;
        return false;
    };
    for (platform::PictureBox* p : {&w().PicArm5, &w().PicArm6}) {
        p->set_auto_redraw(true);
        p->line(0, 0, 10, 10, marca);
        ASSERT_TRUE(marcata(*p));
    }
    w().PicArm5.press_key(65);
    EXPECT_DOUBLE_EQ(f.XVertice(u + 1, 1), xa - 5);
    EXPECT_FALSE(marcata(w().PicArm5));
    EXPECT_FALSE(marcata(w().PicArm6));
}

TEST_F(EditorSbalzoAngTest, DuplicaEliminaFinoAiLimitiEFileArmatura) {
    esegui();
    auto& f = Armature.Ferri;
    // The beam's top bars up to 16 and back to 2, from the toolbar; the fan to 15 bars and back
    // to 3, from the popup's "Duplica ferro" and the Delete key.
    for (int volte = 0; volte < 20; ++volte) {
        scegli(w().PicArm6, 1);
        w().BarraArmature.click_button(26);
    }
    EXPECT_EQ(conta().Superiori, 16);
    for (int volte = 0; volte < 20; ++volte) {
        scegli(w().PicArm6, 1);
        w().BarraArmature.click_button(21);
    }
    EXPECT_EQ(conta().Superiori, 2);
    const auto ultima_molla = [&] { return Armature.NumFerri; };
    for (int volte = 0; volte < 10; ++volte) {
        ui.choose_popup_item("PU_Long_Copia");
        scegli(w().PicArm5, ultima_molla(), platform::vbRightButton);
    }
    EXPECT_EQ(conta().FerriSbalzo(), 15);
    // The popup's items as they were before it.
    auto& principale = dunor();
    EXPECT_FALSE(principale.control<platform::Menu>("PU_Long_Copia").Visible());
    EXPECT_TRUE(principale.control<platform::Menu>("PU_Long_AumentaNum").Visible());
    EXPECT_EQ(principale.control<platform::Menu>("PU_Long_AllineaAssiPil").Caption(), "Allinea agli assi dei pilastri...");
    for (int volte = 0; volte < 10; ++volte) {
        scegli(w().PicArm5, ultima_molla());
        w().PicArm5.press_key(46);
    }
    EXPECT_EQ(conta().FerriSbalzo(), 3);
    EXPECT_EQ(f.NumFerriGruppo(Armature.NumFerri), 1);
    // Nothing selected: Delete changes nothing, and the toolbar's 21 and 26 cannot be pressed.
    const int n = Armature.NumFerri;
    premi(w().PicArm6, -1e4, 1e4);
    rilascia(w().PicArm6, -1e4, 1e4);
    w().PicArm6.press_key(46);
    EXPECT_EQ(Armature.NumFerri, n);
    EXPECT_FALSE(w().BarraArmature.Buttons(21).Enabled());
    EXPECT_FALSE(w().BarraArmature.Buttons(26).Enabled());

    // Save with the project changed: the ".arm" written, the project still to be saved.
    Modulo.DatiModificati = true;
    w().BarraArmature.click_button(2);
    EXPECT_TRUE(Modulo.DatiModificati);
    const fs::path arm = rt::map_path(w().FileArmatura());
    ASSERT_TRUE(fs::exists(arm));
    const std::string salvato = rt::read_file(arm);
    scegli(w().PicArm6, 1);
    w().BarraArmature.click_button(26);
    ASSERT_EQ(Armature.NumFerri, n + 1);
    // The re-check of the edited bars, then a load: the checks of the bars before it stand no more.
    w().BarraArmature.click_button(28);
    ASSERT_TRUE(w().Riverifica().has_value());
    w().BarraArmature.click_button(1);
    EXPECT_EQ(Armature.NumFerri, n);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_FALSE(w().Riverifica().has_value());
    w().BarraArmature.click_button(2);
    EXPECT_TRUE(StessoFile(rt::read_file(arm), salvato));
    // A file out of the window's order: refused with the reader's message, the bars kept.
    std::vector<std::string> v = righe(arm);
    // The first bottom bar written as a U-bar: a U-bar before the beam's bottom bars.
    for (std::string& r : v)
        if (rt::trim(r) == "dir_inf") {
            r = "mol_sin";
            break;
        }
    scrivi_file(arm, v);
    const std::size_t messaggi = ui.messages().size();
    w().BarraArmature.click_button(1);
    ASSERT_EQ(ui.messages().size(), messaggi + 1);
    EXPECT_NE(ui.messages().back().text.find("ordine"), std::string::npos) << ui.messages().back().text;
    EXPECT_EQ(Armature.NumFerri, n);
    // Closing asks for the project the bars' save left unsaved.
    ui.answer_message(platform::vbNo);
    const std::size_t prima = ui.messages().size();
    dunor().ChiudiModulo();
    ASSERT_GT(ui.messages().size(), prima);
}

// Pos.9 raised from ø12 to ø14 from the toolbar after a run, "Aggiorna Calcoli", "Salva Come",
// "Chiudi Modulo": the question every bar editor asks; Annulla keeps the window and writes
// nothing, Sì writes the ".arm" with the ø14 beside the project and closes. A run, its re-check
// and its sheet alone are no edit: nothing is asked for them.
TEST_F(EditorSbalzoAngTest, FerroModificatoChiestoAllaChiusura) {
    esegui();
    w().BarraArmature.click_button(28);
    EXPECT_FALSE(w().ArmatureDaSalvare());
    auto& f = Armature.Ferri;
    int i = 0;
    for (int k = 1; k <= Armature.NumFerri; ++k)
        if (f.NumPosizione(k) == 9) i = k;
    ASSERT_GT(i, 0);
    ASSERT_EQ(f.Diametro(i), 12);
    scegli(rt::trim(f.TipoFerro(i).str()) == "mol_sin" ? w().PicArm5 : w().PicArm6, i);
    ASSERT_EQ(Armature.FerroSel, i);
    w().BarraArmature.click_button(15);
    ASSERT_EQ(f.Diametro(i), 14);
    w().BarraArmature.click_button(28);
    ASSERT_TRUE(salva("chiusura.sba"));
    const fs::path arm = lavori() / "chiusura.arm";
    ASSERT_FALSE(fs::exists(arm));
    EXPECT_TRUE(w().ArmatureDaSalvare());
    ASSERT_NO_FATAL_FAILURE(testing::ChiudiConArmaturaModificata(ui, [&] { dunor().MNU_File_ChiudiMod.click(); }, arm));
    f.Diametro(i) = 0;
    const EsitoCaricaArmatura letto = CaricaArmaturaSbalzoAng(arm);
    ASSERT_TRUE(letto.caricato) << letto.messaggio;
    EXPECT_EQ(f.NumPosizione(i), 9);
    EXPECT_EQ(f.Diametro(i), 14);
}

// The toolbar's diameter and spacing buttons on a bar and on the stirrup block, to their bounds:
// the main bars' diameters FiMinPrinc … 30, the stirrups' FiMinStaf … 30, the spacing down to
// PassoMinStaf; each step's label and the stirrup count follow.
TEST_F(EditorSbalzoAngTest, DiametriEPassoFinoAiLimiti) {
    esegui();
    auto& f = Armature.Ferri;
    auto& st = Armature.Staffe;
    const int fi_min = OpzioniModulo.FiMinPrinc > 0 ? static_cast<int>(OpzioniModulo.FiMinPrinc) : 12;
    const int fs_min = OpzioniModulo.FiMinStaf > 0 ? static_cast<int>(OpzioniModulo.FiMinStaf) : 8;
    const double p_min = OpzioniModulo.PassoMinStaf > 0 ? OpzioniModulo.PassoMinStaf : 5;
    for (const auto& [pulsante, atteso] : {std::pair{15, 30}, {16, fi_min}}) {
        for (int volte = 0; volte < 15; ++volte) {
            scegli(w().PicArm6, 1);
            w().BarraArmature.click_button(pulsante);
        }
        EXPECT_EQ(f.Diametro(1), atteso) << pulsante;
        EXPECT_NE(f.TestoFerro(1).str().find(std::string(rt::kDiameterSign) + std::to_string(atteso) + " "),
                  std::string::npos)
            << f.TestoFerro(1).str();
    }
    // The block picked on its top side, between two stirrups.
    const double xb = 0.5 * (st.XVerticeBlocco(1, 1) + st.XVerticeBlocco(1, 2)) + 0.5 * st.PasBloc(1) / 2;
    const double yb = st.YVerticeBlocco(1, 1);
    const auto blocco = [&] {
        premi(w().PicArm6, xb, yb);
        rilascia(w().PicArm6, xb, yb);
        return Armature.TipoSelezione == "Staf" && Armature.StaffaSel == 1;
    };
    ASSERT_TRUE(blocco()) << Armature.TipoSelezione;
    for (const auto& [pulsante, atteso] : {std::pair{15, 30}, {16, fs_min}}) {
        for (int volte = 0; volte < 15; ++volte) {
            ASSERT_TRUE(blocco());
            w().BarraArmature.click_button(pulsante);
        }
        EXPECT_EQ(st.FiBloc(1), atteso) << pulsante;
    }
    for (int volte = 0; volte < 40; ++volte) {
        ASSERT_TRUE(blocco());
        w().BarraArmature.click_button(19);
    }
    EXPECT_DOUBLE_EQ(st.PasBloc(1), p_min);
    const int n = static_cast<int>(std::floor(st.Lbloc(1) / st.PasBloc(1))) + 1;
    EXPECT_EQ(rt::rtrim(st.TestoBlocco(1).str()).substr(0, std::to_string(n).size() + 1), std::to_string(n) + " ");
}

}  // namespace
}  // namespace dunor
