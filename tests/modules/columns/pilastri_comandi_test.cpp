// The columns window's command words and its reinforcement toolbar, driven as a user drives them
// after a run: the views the words switch, every toolbar button with a group and with a block
// selected, the ".arm" saved, edited and loaded back, the project's own unsaved changes kept
// through a save of the bars, a storey's section through the section dialog, and the files and
// words that are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "modules/columns/reinforcement/pilastri_file_armatura.h"
#include "platform/ui/bars.h"
#include "runtime/text.h"
#include "tests/modules/columns/pilastri_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

class ComandiPilastri : public FinestraPilastri {
protected:
    void SetUp() override {
        FinestraPilastri::SetUp();
        apri();
        Metodo.InsArmatureAuto = true;
    }
    platform::Toolbar& barra() { return w().BarraArmature; }
    fs::path file_arm() { return lavori() / (Percorsi.NomeFileBase + ".arm"); }
    // A run of `piani` storeys saved as a project, its view shown.
    void esegui_pilastrata(const std::string& piani = "3") {
        scrivi_pilastrata(piani);
        ASSERT_TRUE(salva("comandi.pil"));
        esegui();
        ASSERT_TRUE(w().Risultati().Riuscito);
        ASSERT_TRUE(w().PicArm5.Visible());
        ASSERT_GT(Armature.NumFerri, 0);
    }
    // A group or block selected, with the buttons a pick on the elevation enables for it (the
    // mouse editor's part, stood in for here).
    void seleziona(const char* tipo, int i) {
        Armature.TipoSelezione = tipo;
        const bool ferro = std::string(tipo) == "Long";
        if (ferro) Armature.FerroSel = i;
        else Armature.StaffaSel = i;
        for (int b : ferro ? std::vector<int>{9, 12, 13, 15, 16, 21, 26} : std::vector<int>{3, 8, 9, 15, 16, 18, 19, 21, 26})
            barra().Buttons(b).SetEnabled(true);
    }
    // A click as the user's: a disabled button cannot be pressed (the view keeps 5, 6 and 22 … 24
    // disabled).
    bool premi(int b) {
        if (!barra().Buttons(b).Enabled()) {
            EXPECT_TRUE(b == 5 || b == 6 || (b >= 22 && b <= 24)) << b << " disabled";
            return false;
        }
        barra().click_button(b);
        return true;
    }
};

// Every button with a group and with a block selected: the words of the button's kind change
// the selection as they say, the others nothing; no button shows a message, and the selection's
// corners are marked after each.
TEST_F(ComandiPilastri, OgniPulsanteConGruppoEBlocco) {
    esegui_pilastrata();
    ASSERT_EQ(barra().ButtonCount(), 28);
    EXPECT_EQ(barra().Buttons(9).ToolTipText(), "Allinea alla base...");
    EXPECT_EQ(barra().Buttons(26).ToolTipText(), "Duplica ferro selezionato");
    EXPECT_EQ(barra().Buttons(28).ToolTipText(), "Aggiorna Calcoli");
    EXPECT_EQ(barra().Buttons(27).Style(), platform::tbrSeparator);
    const std::size_t m = messaggi().size();
    const auto& om = OpzioniModulo;
    const int fi_min = om.FiMinPrinc > 0 ? static_cast<int>(om.FiMinPrinc) : 12;
    const int fi_min_staf = om.FiMinStaf > 0 ? static_cast<int>(om.FiMinStaf) : 6;
    const double passo_min = std::max(om.PassoMinStaf, 1.0);
    for (int b : {3, 5, 6, 8, 9, 10, 12, 13, 15, 16, 18, 19, 22, 23, 24}) {
        seleziona("Long", 2);
        const int fi = Armature.Ferri.Diametro(2), n = Armature.Ferri.NumFerriGruppo(2);
        const std::string prima = ImprontaArmature(Armature);
        if (!premi(b)) continue;
        const int fi_dopo = Armature.Ferri.Diametro(2), n_dopo = Armature.Ferri.NumFerriGruppo(2);
        EXPECT_EQ(fi_dopo, b == 15 ? fi + 2 : b == 16 && fi - 2 >= fi_min ? fi - 2 : fi) << b;
        // Storey 2's only group keeps 4.
        EXPECT_EQ(n_dopo, b == 12 ? n + 2 : b == 13 ? std::max(n - 2, 4) : n) << b;
        if (b == 3 || b == 5 || b == 6 || b == 8 || b == 10 || b == 18 || b == 19 || b >= 22) {
            EXPECT_EQ(ImprontaArmature(Armature), prima) << b;
        }
    }
    for (int b : {3, 8, 9, 10, 12, 13, 15, 16, 18, 19, 22, 23, 24}) {
        seleziona("Staf", 2);
        auto& s = Armature.Staffe;
        const double passo = s.PasBloc(2);
        const int fi = s.FiBloc(2);
        const std::string prima = ImprontaArmature(Armature);
        if (!premi(b)) continue;
        EXPECT_EQ(s.FiBloc(2), b == 15 ? fi + 2 : b == 16 && fi - 2 >= fi_min_staf ? fi - 2 : fi) << b;
        EXPECT_DOUBLE_EQ(s.PasBloc(2), b == 18 ? passo + 1 : b == 19 && passo - 1 >= passo_min ? passo - 1 : passo) << b;
        // 10 with a block does nothing but mark the block's corners again.
        if (b == 3 || b == 10 || b == 12 || b == 13 || b >= 22) { EXPECT_EQ(ImprontaArmature(Armature), prima) << b; }
        if (b == 10) { EXPECT_FALSE(w().PicArm5.auto_redraw()); }
    }
    EXPECT_EQ(messaggi().size(), m);
    // 26 copies either kind, 21 deletes it; both leave nothing selected to copy again.
    const int ferri = Armature.NumFerri, staffe = Armature.NumStaffe;
    seleziona("Staf", 1);
    barra().click_button(26);
    EXPECT_EQ(Armature.NumStaffe, staffe + 1);
    seleziona("Staf", 2);
    barra().click_button(21);
    EXPECT_EQ(Armature.NumStaffe, staffe);
    seleziona("Long", 1);
    barra().click_button(26);
    EXPECT_EQ(Armature.NumFerri, ferri + 1);
    EXPECT_FALSE(barra().Buttons(26).Enabled());
    // The copy stands in the slot after its original; storey 1's only group is not deleted.
    seleziona("Long", 2);
    barra().click_button(21);
    EXPECT_EQ(Armature.NumFerri, ferri);
    seleziona("Long", 1);
    barra().click_button(21);
    EXPECT_EQ(Armature.NumFerri, ferri);
    EXPECT_FALSE(barra().Buttons(21).Enabled());
}

// Save through 2, edit, load through 1: the tables as saved. The save leaves the project's own
// unsaved change unsaved: closing the window still asks about it.
TEST_F(ComandiPilastri, SalvaModificaCarica) {
    esegui_pilastrata();
    Armature.Staffe.PasBloc(1) = 11.5;
    Armature.Ferri.Diametro(1) = 20;
    w().PaginaArmatura.RidisegnaFerri();
    // The storey count changed on the data tabs, then the view shown again.
    scheda(1);
    scrivi(kPiNumPiani, "4");
    ASSERT_TRUE(Modulo.DatiModificati);
    dunor().BarraStrum.click_button(29);
    ASSERT_TRUE(w().PicArm5.Visible());
    barra().click_button(2);
    ASSERT_TRUE(fs::exists(file_arm()));
    EXPECT_TRUE(Modulo.DatiModificati) << "saving the bars saves no project data";
    EXPECT_TRUE(barra().Buttons(1).Enabled());
    const std::vector<std::string> v = righe(file_arm());
    ASSERT_GT(v.size(), 3u);
    EXPECT_EQ(v[1], "Pilastri");
    EXPECT_EQ(v[2], "*Fe*");
    const StatoArmature salvata = Armature;

    Armature.Staffe.PasBloc(1) = 30;
    seleziona("Long", 1);
    barra().click_button(26);
    ASSERT_NE(Armature.NumFerri, salvata.NumFerri);
    const std::size_t m = messaggi().size();
    barra().click_button(1);
    EXPECT_EQ(messaggi().size(), m);
    // The file keeps 15 significant digits of a real: the tables as saved, to that.
    ASSERT_EQ(Armature.NumFerri, salvata.NumFerri);
    ASSERT_EQ(Armature.NumStaffe, salvata.NumStaffe);
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        const auto &f = Armature.Ferri, &g = salvata.Ferri;
        EXPECT_EQ(f.NumFerriGruppo(i), g.NumFerriGruppo(i)) << i;
        EXPECT_EQ(f.Diametro(i), g.Diametro(i)) << i;
        EXPECT_EQ(f.TestoFerro(i).str(), g.TestoFerro(i).str()) << i;
        ASSERT_EQ(f.NumVertici(i), g.NumVertici(i)) << i;
        for (int k = 1; k <= f.NumVertici(i); ++k) {
            EXPECT_NEAR(f.XVertice(i, k), g.XVertice(i, k), 1e-9) << i;
            EXPECT_NEAR(f.YVertice(i, k), g.YVertice(i, k), 1e-9) << i;
        }
    }
    for (int j = 1; j <= Armature.NumStaffe; ++j) {
        const auto &f = Armature.Staffe, &g = salvata.Staffe;
        EXPECT_EQ(f.FiBloc(j), g.FiBloc(j)) << j;
        EXPECT_EQ(f.PasBloc(j), g.PasBloc(j)) << j;
        EXPECT_EQ(f.TestoBlocco(j).str(), g.TestoBlocco(j).str()) << j;
        for (int k = 1; k <= 4; ++k) EXPECT_NEAR(f.YVerticeBlocco(j, k), g.YVerticeBlocco(j, k), 1e-9) << j;
    }
    EXPECT_DOUBLE_EQ(Armature.Staffe.PasBloc(1), 11.5);
    EXPECT_EQ(Armature.Ferri.Diametro(1), 20);
    EXPECT_EQ(Armature.TipoSelezione, "");

    // The project's change is still asked about at the close.
    ui.answer_message(platform::vbCancel);
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_GT(messaggi().size(), m);
    EXPECT_NE(dynamic_cast<Pilastri*>(Modulo.FormModulo), nullptr);
}

// Files refused by button 1: none, another window's, cut in a bar, 500 bars, a block of
// spacing 0, a bar of 9 vertices. Each says why; the tables stay; nothing hangs.
TEST_F(ComandiPilastri, CaricamentiRifiutati) {
    esegui_pilastrata();
    fs::remove(file_arm());
    const std::string prima = ImprontaArmature(Armature);
    std::size_t m = messaggi().size();
    barra().click_button(1);
    ASSERT_EQ(messaggi().size(), m + 1);
    EXPECT_EQ(messaggi().back(), "   Armatura precedente non trovata.          ");
    barra().click_button(2);
    const std::vector<std::string> buono = righe(file_arm());
    const std::size_t bar2 = 4 + 46 + 2 * static_cast<std::size_t>(Armature.Ferri.NumVertici(1));
    std::size_t blocchi = 4;
    for (int i = 1; i <= Armature.NumFerri; ++i) blocchi += 46 + 2 * static_cast<std::size_t>(Armature.Ferri.NumVertici(i));
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
        const char* messaggio;
    };
    std::vector<Caso> casi;
    auto v = buono;
    v[1] = "SbalzoLat";
    casi.push_back({"altra finestra", v, "   Armatura precedente non trovata.          "});
    casi.push_back({"tagliato", {buono.begin(), buono.begin() + static_cast<long>(bar2 + 20)}, "incompleto"});
    v = buono;
    v[3] = "500";
    casi.push_back({"500", v, "500"});
    v = buono;
    v[blocchi + 1 + 38] = "0";
    casi.push_back({"passo 0", v, "Il gruppo di staffe 1 ha passo nullo: armatura non caricata."});
    v = buono;
    v[4 + 33] = "9";
    casi.push_back({"9 vertici", v, "9 vertici"});
    for (const Caso& c : casi) {
        Armature.Ferri.Diametro(1) += 2;  // an edit since the save
        const std::string corrente = ImprontaArmature(Armature);
        scrivi_file(file_arm(), c.righe);
        m = messaggi().size();
        barra().click_button(1);
        ASSERT_EQ(messaggi().size(), m + 1) << c.nome;
        EXPECT_NE(messaggi().back().find(c.messaggio), std::string::npos) << c.nome << ": " << messaggi().back();
        EXPECT_EQ(ImprontaArmature(Armature), corrente) << c.nome;
    }
    EXPECT_NE(ImprontaArmature(Armature), prima);
}

// The view words: "Chiudi Vista" with the report button down hides only the sheet; otherwise
// it brings back the data tabs. "Nuovo" empties the 20 boxes and nothing else; the diagram
// words and a word with nothing selected change nothing, the latter saying why on the status bar.
TEST_F(ComandiPilastri, ParoleDelleViste) {
    esegui_pilastrata();
    const std::string prima = ImprontaArmature(Armature);
    for (const char* p : {"Mostra Diagrammi", "Chiudi Diagrammi", "Long_Ridistribuisci", "Long_Modifica", "Staf_Modifica",
                          "Parola Sconosciuta"}) {
        invia(p);
        EXPECT_EQ(w().Tag(), "") << p;
        EXPECT_TRUE(w().PicArm5.Visible()) << p;
        EXPECT_EQ(ImprontaArmature(Armature), prima) << p;
    }
    Armature.TipoSelezione.clear();
    invia("Long_AumentaFi");
    EXPECT_EQ(w().UltimoRifiuto(), "Nessun ferro selezionato.");
    EXPECT_EQ(ImprontaArmature(Armature), prima);

    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrPressed);
    invia("Nascondi Controlli");
    invia("Chiudi Vista");
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_FALSE(w().Picture1.Visible());
    dunor().BarraStrum.Buttons(30).SetValue(platform::tbrUnpressed);
    invia("Chiudi Vista");
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().PicArm5.Visible());

    invia("Nuovo");
    for (int i = 0; i < kNumCampiPilastri; ++i) EXPECT_EQ(box(i), "") << i;
    EXPECT_TRUE(w().Risultati().Riuscito);
    EXPECT_EQ(ImprontaArmature(Armature), prima);
}

// "ModificaSez" on storey 12 of 12 through the dialog: the storey takes the section and its
// blocks the new cover; a base of 0 is refused with its message and the storey keeps its own.
TEST_F(ComandiPilastri, ModificaSezioneDalDialogo) {
    esegui_pilastrata("12");
    const auto& s = w().Risultati();
    const double B = s.BaseSez[12], A = s.AltezzaSez[12], B11 = s.BaseSez[11];
    double nuova_base = 0, nuova_altezza = 0;
    w().DialogoSezione = [&](double& base, double& altezza) {
        EXPECT_DOUBLE_EQ(base, s.BaseSez[12]);
        EXPECT_DOUBLE_EQ(altezza, s.AltezzaSez[12]);
        base = nuova_base;
        altezza = nuova_altezza;
        return true;
    };
    Armature.TipoSelezione = "Sez12";
    nuova_base = 0, nuova_altezza = A;
    const std::size_t m = messaggi().size();
    invia("ModificaSez");
    ASSERT_EQ(messaggi().size(), m + 1);
    EXPECT_EQ(messaggi().back(), "Dimensioni della sezione non valide.");
    EXPECT_DOUBLE_EQ(s.BaseSez[12], B);
    Armature.TipoSelezione = "Sez12";
    nuova_base = B + 20, nuova_altezza = A + 10;
    invia("ModificaSez");
    EXPECT_DOUBLE_EQ(s.BaseSez[12], B + 20);
    EXPECT_DOUBLE_EQ(s.AltezzaSez[12], A + 10);
    EXPECT_DOUBLE_EQ(s.BaseSez[11], B11);
    const TelaioPilastri& t = w().PaginaArmatura.Telaio();
    const double c = w().dati().Copriferro;
    int blocchi = 0;
    for (int j = 1; j <= Armature.NumStaffe; ++j) {
        if (PianoBlocco(t, Armature.Staffe, j) != 12) continue;
        ++blocchi;
        EXPECT_DOUBLE_EQ(Armature.Staffe.XVerticeBlocco(j, 1), t.Sinistra[12] + c) << j;
        EXPECT_DOUBLE_EQ(Armature.Staffe.XVerticeBlocco(j, 3), t.Sinistra[12] + B + 20 - c) << j;
    }
    EXPECT_GT(blocchi, 0);
    EXPECT_EQ(messaggi().size(), m + 1);
}

}  // namespace
}  // namespace dunor::testing
