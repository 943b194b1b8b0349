// One session of the slab's bar editor as a user works it, headless, through the window's events:
// a three-span slab with both cantilevers run with automatic bars, then a drag, the drop of each
// of the eight kinds from the palette with its dialog returned (or cancelled), a stretch about a
// fixed vertex, the arrow keys, the deletions, the popup's words, the ".arm" saved from the
// toolbar, "Elimina Longitudinali" and the file loaded back. After every step the table keeps
// its rules and the section under the pointer shows the bars as they lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/floor_slab/reinforcement/comandi_solaio.h"
#include "modules/floor_slab/reinforcement/sezione_puntatore.h"
#include "modules/floor_slab/reinforcement/viste_armatura.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/reinforcement/campi_ferro.h"
#include "tests/modules/floor_slab/solaio_editor_utente.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

// NumPosizione among a bar's values: member 37 of its 46 file lines.
constexpr std::size_t kCampoNumPosizione = 36;

std::string Tipo(int i) { return rt::trim(Armature.Ferri.TipoFerro(i).str()); }

std::vector<std::vector<prova::Valore>> Tabella() {
    std::vector<std::vector<prova::Valore>> t;
    for (int i = 1; i <= Armature.NumFerri; ++i) t.push_back(prova::CampiFerro(Armature.Ferri, i));
    return t;
}

class SessioneEditorSolaio : public testing::EditorSolaioUtente {
protected:
    platform::Toolbar& barra() { return w().BarraArmature; }

    // The table's rules, and the section under the pointer drawn with the bars as they lie: one
    // circle in a place of its own for every bar of every group whose polyline spans the
    // pointer's abscissa (a hairpin's two runs each), the selected bar's light red, under the
    // title of the part there.
    void Controlla(const std::string& passo) {
        SCOPED_TRACE(passo);
        const auto& f = Armature.Ferri;
        ASSERT_LE(Armature.NumFerri, w().Risultati()->NumMaxFerri);
        for (int i = 1; i <= Armature.NumFerri; ++i) {
            ASSERT_EQ(f.NumPosizione(i), i);
            const std::string t = f.TestoFerro(i).str();
            w().AggiornaValori(Tipo(i), i);
            ASSERT_EQ(f.TestoFerro(i).str(), t) << "bar " << i;
        }
        const double x = e().XCursore;
        int attesi = 0, attesi_chiari = 0;
        const auto attraversa = [&](int i, int k0, int k1) {
            double lo = f.XVertice(i, k0), hi = lo;
            for (int k = k0 + 1; k <= k1; ++k) lo = std::min(lo, f.XVertice(i, k)), hi = std::max(hi, f.XVertice(i, k));
            return lo <= x && x <= hi;
        };
        for (int i = 1; i <= Armature.NumFerri; ++i) {
            // A hairpin over its cantilever is in the section twice, by its top and bottom runs.
            const int volte = Tipo(i).starts_with("mol_") ? attraversa(i, 1, 2) + attraversa(i, 3, 4)
                                                          : attraversa(i, 1, f.NumVertici(i));
            const int m = std::min(f.NumFerriGruppo(i), kMaxFerriGruppoSolaio) * volte;
            attesi += m;
            if (i == Armature.FerroSel) attesi_chiari += m;
        }
        std::set<std::pair<double, double>> centri, chiari;
        std::vector<std::string> testi;
        for (const auto& op : w().PicArm1.ops()) {
            if (const auto* c = std::get_if<platform::CircleOp>(&op)) {
                centri.insert({c->x, c->y});
                if (c->state.fill_color == platform::qb_color(12)) chiari.insert({c->x, c->y});
            } else if (const auto* t = std::get_if<platform::TextOp>(&op)) {
                testi.push_back(rt::trim(t->text));
            }
        }
        EXPECT_EQ(static_cast<int>(centri.size()), attesi) << "at x " << x;
        EXPECT_EQ(static_cast<int>(chiari.size()), attesi_chiari) << "at x " << x;
        const PartiSezione p = PartiSezioneSolaio(s(), x);
        ASSERT_GT(p.n, 0);
        const std::string titolo = TitoloSezioneSolaio(p.parte[p.n - 1], s().N);
        EXPECT_NE(std::find(testi.begin(), testi.end(), titolo), testi.end()) << titolo;
    }
    // The palette's button of a kind pressed and released, the pointer then moved to (x, y).
    void Rilascia(const std::string& tipo, double x, double y) {
        static const std::vector<std::string> tipi = {"dir_inf", "dir_sup", "pie_inf", "pie_sup",
                                                      "sup_inf", "inf_sup", "mol_sin", "mol_des"};
        const auto k = std::find(tipi.begin(), tipi.end(), tipo) - tipi.begin();
        premi_palette(k % 2 == 0 ? 700 : 2200, 250 + 540 * static_cast<double>(k / 2));
        ASSERT_EQ(w().Tag(), tipo);
        rilascia_palette();
        muovi(x, y);
    }
    // The next bar dialog: what it opened with, and the count and diameter chosen before OK, or
    // "Annulla" when numero is 0.
    struct Aperto {
        std::string tag, didascalia;
        int vertici = 0;
        double x1 = 0;
    };
    void Dialogo(Aperto& aperto, int numero, int diametro) {
        ui.on_modal("frmFerriLong", [&aperto, numero, diametro](platform::Form& form) {
            auto& d = dynamic_cast<FrmFerriLong&>(form);
            aperto = {d.Tag(), d.LabelPos.Caption(), DialogoFerri.FeDlg_NumVertici, DialogoFerri.FeDlg_XVertici(1)};
            if (numero == 0) {
                d.cmbNumFer.choose("9");
                d.cmdAnnulla.click();
                return;
            }
            d.cmbNumFer.choose(std::to_string(numero));
            d.cmbFi.choose(std::to_string(diametro));
            d.cmdOK.click();
        });
    }
    fs::path file_arm() { return rt::map_path(w().armatura().FileArmatura()); }
};

TEST_F(SessioneEditorSolaio, DragDropsStretchKeysDeletionsPopupSaveDeleteAllAndLoad) {
    auto& f = Armature.Ferri;
    snap(false, "5");
    const double xa2 = s().XA[2], l2 = s().L[2];
    muovi(xa2 + l2 / 2 + 3, 0);
    Controlla("after the run");

    // A drag of a straight bottom bar of span 2 at its middle: the polyline and labels move.
    int d = 0;
    for (int i = 1; i <= Armature.NumFerri && !d; ++i)
        if (Tipo(i) == "dir_inf" && f.XVertice(i, 1) >= xa2 - 60 && f.XVertice(i, 2) <= xa2 + l2 + 60) d = i;
    ASSERT_GT(d, 0);
    const std::vector<double> xd = X(d);
    const double yd = f.YVertice(d, 1), xl = f.XEtichettaFi(d), xm = (xd[0] + xd[1]) / 2 + 7;
    trascina(xm, yd, xm + 30, yd);
    EXPECT_EQ(Armature.FerroSel, d);
    EXPECT_EQ(X(d), (std::vector<double>{xd[0] + 30, xd[1] + 30}));
    EXPECT_EQ(f.YVertice(d, 2), yd);
    EXPECT_EQ(f.XEtichettaFi(d), xl + 30);
    Controlla("drag");

    // Each kind dropped from the palette below the automatic layout, its own row each: the
    // dialog opens on the new bar; OK brings its count and diameter, "Annulla" keeps the bar as
    // it was made.
    double y_min = 0;
    for (int i = 1; i <= Armature.NumFerri; ++i)
        for (int k = 1; k <= f.NumVertici(i); ++k) y_min = std::min(y_min, f.YVertice(i, k));
    struct Caduta {
        const char* tipo;
        int parte;
        int numero, diametro;  // 0: "Annulla"
    };
    const Caduta cadute[] = {{"dir_inf", 2, 3, 12}, {"dir_sup", 2, 2, 10}, {"pie_inf", 2, 1, 14}, {"pie_sup", 2, 0, 0},
                             {"sup_inf", 1, 2, 16}, {"inf_sup", 3, 4, 8},  {"mol_sin", 0, 5, 10}, {"mol_des", 4, 6, 12}};
    int piegato = 0;
    double y = y_min - 100;
    for (const Caduta& c : cadute) {
        SCOPED_TRACE(c.tipo);
        const int n = Armature.NumFerri;
        const std::size_t mostrati = ui.modal_shows().size();
        Aperto aperto;
        Dialogo(aperto, c.numero, c.diametro);
        Rilascia(c.tipo, s().XA[static_cast<std::size_t>(c.parte)] + s().L[static_cast<std::size_t>(c.parte)] / 2 + 3, y);
        ASSERT_EQ(Armature.NumFerri, n + 1);
        const int i = n + 1;
        ASSERT_EQ(ui.modal_shows().size(), mostrati + 1);
        EXPECT_EQ(Tipo(i), c.tipo);
        EXPECT_EQ(e().CampataCorrente, c.parte);
        EXPECT_EQ(aperto.tag, c.tipo);
        EXPECT_EQ(aperto.didascalia, DidascaliaPosizioneSolaio(Armature, i));
        EXPECT_EQ(aperto.vertici, f.NumVertici(i));
        EXPECT_EQ(aperto.x1, f.XVertice(i, 1));
        EXPECT_EQ(Armature.FerroSel, i);
        EXPECT_EQ(f.NumFerriGruppo(i), c.numero ? c.numero : 1);
        if (c.numero) {
            EXPECT_EQ(f.Diametro(i), c.diametro);
        }
        if (c.tipo == std::string("pie_inf")) piegato = i;
        Controlla(std::string("drop of ") + c.tipo);
        y -= 80;
    }
    // Refused drops open nothing: a hairpin away from its cantilever, a bar beyond the slab.
    const auto prima_rifiuti = Tabella();
    const std::size_t mostrati = ui.modal_shows().size();
    Rilascia("mol_sin", xa2 + 100, y);
    Rilascia("dir_inf", s().XA.back() + s().L.back() + 50, y);
    EXPECT_EQ(ui.modal_shows().size(), mostrati);
    EXPECT_EQ(Tabella(), prima_rifiuti);
    muovi(xa2 + l2 / 2 + 3, y);
    Controlla("refused drops");

    // The bent bar stretched about its vertex 3, fixed by a double click: vertex 5 drags 4 to 6.
    ASSERT_GT(piegato, 0);
    const std::vector<double> xp = X(piegato);
    const double y3 = f.YVertice(piegato, 3), y5 = f.YVertice(piegato, 5);
    doppio_clic(xp[2], y3);
    ASSERT_EQ(Armature.FerroSel, piegato);
    EXPECT_EQ(w().armatura().editor_mouse()->VerticeFisso, 3);
    trascina(xp[4], y5, xp[4] + 40, y5);
    EXPECT_EQ(X(piegato), (std::vector<double>{xp[0], xp[1], xp[2], xp[3] + 40, xp[4] + 40, xp[5] + 40}));
    Controlla("stretch");

    // Keys on the selected bar, the snap on at 5: Right, then Up.
    snap(true, "5");
    const std::vector<double> xk = X(piegato);
    const double yk = f.YVertice(piegato, 1);
    w().PicArm6.press_key(39);
    w().PicArm6.press_key(38);
    std::vector<double> attese = xk;
    for (double& v : attese) v += 5;
    EXPECT_EQ(X(piegato), attese);
    EXPECT_EQ(f.YVertice(piegato, 1), yk + 5);
    Controlla("keys");
    snap(false, "5");

    // Deletions: the Delete key on the bar dragged first, button 21 on the last one; the rows
    // after each move up.
    auto righe = Tabella();
    premi(xm + 30, yd);
    rilascia(xm + 30, yd);
    ASSERT_EQ(Armature.FerroSel, d);
    w().PicArm6.press_key(46);
    righe.erase(righe.begin() + (d - 1));
    ASSERT_EQ(Armature.NumFerri, static_cast<int>(righe.size()));
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        auto r = prova::CampiFerro(f, i);
        auto& attesa = righe[static_cast<std::size_t>(i - 1)];
        // The position number follows the row: the only field a deletion changes.
        EXPECT_EQ(std::get<int>(r[kCampoNumPosizione]), i);
        r[kCampoNumPosizione] = attesa[kCampoNumPosizione];
        EXPECT_EQ(r, attesa) << "bar " << i;
    }
    Controlla("Delete key");
    const int ultimo = Armature.NumFerri;
    const double xu = (f.XVertice(ultimo, 1) + f.XVertice(ultimo, 2)) / 2, yu = f.YVertice(ultimo, 1);
    premi(xu, yu);
    rilascia(xu, yu);
    ASSERT_EQ(Armature.FerroSel, ultimo);
    barra().click_button(21);
    EXPECT_EQ(Armature.NumFerri, ultimo - 1);
    Controlla("button 21");

    // The popup's words on the bent bar (now one row up): one more bar, a larger diameter.
    --piegato;
    ASSERT_EQ(Tipo(piegato), "pie_inf");
    const int numero = f.NumFerriGruppo(piegato), diametro = f.Diametro(piegato);
    const double xq = (f.XVertice(piegato, 3) + f.XVertice(piegato, 4)) / 2, yq = f.YVertice(piegato, 3);
    for (const char* voce : {"PU_Long_AumentaNum", "PU_Long_AumentaFi"}) {
        ui.choose_popup_item(voce);
        premi(xq, yq, platform::vbRightButton);
        rilascia(xq, yq, platform::vbRightButton);
        ASSERT_EQ(Armature.FerroSel, piegato);
    }
    EXPECT_EQ(ui.popups().back(), "PopUp_Long");
    EXPECT_EQ(f.NumFerriGruppo(piegato), numero + 1);
    EXPECT_EQ(f.Diametro(piegato), diametro + 2);
    Controlla("popup");

    // Saved from the toolbar, every bar deleted, loaded back: the bars saved, field for field.
    const auto salvate = Tabella();
    barra().click_button(2);
    ASSERT_TRUE(fs::exists(file_arm()));
    const std::string salvato = rt::read_file(file_arm());
    ui.answer_message(platform::vbYes);
    barra().click_button(23);
    ASSERT_EQ(Armature.NumFerri, 0);
    Controlla("Elimina Longitudinali");
    const std::size_t m0 = messaggi().size();
    barra().click_button(1);
    EXPECT_EQ(messaggi().size(), m0) << "a good load says nothing";
    ASSERT_EQ(Armature.NumFerri, static_cast<int>(salvate.size()));
    for (int i = 1; i <= Armature.NumFerri; ++i)
        EXPECT_TRUE(prova::StessiCampi(prova::CampiFerro(f, i), salvate[static_cast<std::size_t>(i - 1)])) << "bar " << i;
    Controlla("load");
    barra().click_button(2);
    EXPECT_EQ(rt::read_file(file_arm()), salvato);
    // Every dialog and popup item scripted was asked for, and nothing else was.
    EXPECT_NO_THROW(ui.verify_script_used());
}

}  // namespace
}  // namespace dunor
