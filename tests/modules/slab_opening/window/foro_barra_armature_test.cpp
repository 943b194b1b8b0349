// The reinforcement toolbar of the slab-opening editor, headless as a user works it after a run:
// the buttons as built and as each pick leaves them, each button on a bar, a block, a label and
// nothing, deleting and duplicating through it, the ".arm" saved and loaded back, button 28's
// re-check ending in the report file, a steel rim beam's profile changed from its chooser, the
// snap controls, and the questions at close.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "modules/slab_opening/analysis/foro_profili.h"
#include "platform/image.h"
#include "platform/ui/bars.h"
#include "platform/ui/constants.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

class BarraForo : public FinestraForo {
protected:
    void esegui() {
        elabora();
        ASSERT_NE(w().Risultati(), nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
    }
    platform::Toolbar& barra() { return w().BarraArmature; }
    void premi(int b) { barra().click_button(b); }
    // A pick as the views' press leaves it: the kind, its row, the view; then the buttons.
    void scegli(const std::string& tipo, int riga, int vista) {
        Armature.TipoSelezione = tipo;
        Armature.FerroSel = tipo == "Long" || tipo == "LabFer" || tipo == "LabPos" ? riga : 0;
        Armature.StaffaSel = tipo == "Staf" ? riga : 0;
        w().Comandi.Profili.PicArmCorrente = vista;
        w().AbilitaPulsantiSelezione();
    }
    std::set<int> abilitati() {
        std::set<int> s;
        for (int b = 1; b <= barra().ButtonCount(); ++b)
            if (barra().Buttons(b).Style() != platform::tbrSeparator && barra().Buttons(b).Enabled()) s.insert(b);
        return s;
    }
    std::filesystem::path file_arm() { return lavori() / (Percorsi.NomeFileBase + ".arm"); }
};

// The 28 buttons with their tooltips and pictures, and which are usable: as built, after the
// run's layout, after each kind of pick and after a deletion.
TEST_F(BarraForo, PulsantiComeCostruitiEDopoOgniScelta) {
    struct Pulsante {
        int indice;
        const char* suggerimento;  // nullptr: a separator
        int immagine;
    };
    const std::vector<Pulsante> tabella = {
        {1, "Carica armatura ultimo salvataggio", 1}, {2, "Salva armatura corrente", 2}, {3, "Proprietà", 3},
        {4, nullptr, 0}, {5, "Finestra grafici", 4}, {6, "Aggiorna finestra grafici", 5}, {7, nullptr, 0},
        {8, "Allinea al copriferro", 6}, {9, "Allinea gli estremi", 7}, {10, "Centra sull'appoggio", 8},
        {11, nullptr, 0}, {12, "Aumenta numero ferri", 9}, {13, "Riduci numero ferri", 10}, {14, nullptr, 0},
        {15, "Aumenta diametro", 11}, {16, "Riduci diametro", 12}, {17, nullptr, 0},
        {18, "Aumenta passo staffe", 13}, {19, "Riduci passo staffe", 14}, {20, nullptr, 0},
        {21, "Elimina selezione", 15}, {22, "Elimina Staffe", 16}, {23, "Elimina Longitudinali", 17},
        {24, "Elimina Tutto", 18}, {25, nullptr, 0}, {26, "Duplica ferro selezionato", 20}, {27, nullptr, 0},
        {28, "Aggiorna Calcoli", 19}};
    ASSERT_EQ(barra().ButtonCount(), 28);
    for (const Pulsante& p : tabella) {
        const platform::ToolbarButton& b = barra().Buttons(p.indice);
        SCOPED_TRACE(p.indice);
        if (!p.suggerimento) {
            EXPECT_EQ(b.Style(), platform::tbrSeparator);
            continue;
        }
        EXPECT_EQ(b.ToolTipText(), p.suggerimento);
        EXPECT_NE(b.Key().find(p.immagine < 10 ? "_0" + std::to_string(p.immagine) : "_" + std::to_string(p.immagine)),
                  std::string::npos)
            << b.Key();
    }
    ASSERT_EQ(barra().Buttons(5).ButtonMenuCount(), 2);
    EXPECT_EQ(barra().Buttons(5).ButtonMenus(1).Text(), "Momento Resistente");
    EXPECT_EQ(barra().Buttons(5).ButtonMenus(2).Text(), "Taglio Resistente");
    EXPECT_EQ(abilitati(), (std::set<int>{1, 2, 5, 6, 21, 22, 23, 24, 26, 28}));

    esegui();
    // The layout leaves only the file buttons and the re-check; each pick adds what suits it.
    EXPECT_EQ(abilitati(), (std::set<int>{1, 2, 28}));
    EXPECT_TRUE(barra().Visible() && w().PicArm3.Visible());
    scegli("Long", 1, 5);
    EXPECT_EQ(abilitati(), (std::set<int>{1, 2, 9, 15, 16, 21, 26, 28}));
    scegli("Staf", 2, 6);
    EXPECT_EQ(abilitati(), (std::set<int>{1, 2, 3, 8, 9, 15, 16, 18, 19, 28}));
    for (const char* t : {"LabFer", "LabPos", ""}) {
        scegli(t, 1, 5);
        EXPECT_EQ(abilitati(), (std::set<int>{1, 2, 28})) << t;
    }
    // A bar row a load or a deletion took away enables nothing.
    scegli("Long", Armature.NumFerri + 1, 8);
    EXPECT_EQ(abilitati(), (std::set<int>{1, 2, 28}));
    // Deleting the picked bar takes delete and duplicate off again.
    scegli("Long", 1, 5);
    ASSERT_EQ(w().ConteggiFerri()[0], w().Risultati()->Sup.NumFerriSup);
    premi(21);
    EXPECT_FALSE(barra().Buttons(21).Enabled());
    EXPECT_FALSE(barra().Buttons(26).Enabled());
}

// Every button with a bar, a block, a label and nothing picked: the words change what the table
// says and nothing else; the buttons without a word of their own leave the tables as they were.
TEST_F(BarraForo, OgniPulsanteSullaSelezione) {
    esegui();
    struct Caso {
        const char* tipo;
        int riga;
        int pulsante;
        bool cambia;
    };
    // Upper beam (view 5): bar 1 of the top layer; block 1.
    const std::vector<Caso> casi = {
        {"Long", 1, 9, true},   {"Long", 1, 10, true},  {"Long", 1, 15, true},  {"Long", 1, 16, true},
        {"Long", 1, 8, false},  {"Long", 1, 18, false}, {"Long", 1, 19, false}, {"Staf", 1, 9, true},
        {"Staf", 1, 15, true},  {"Staf", 1, 18, true},  {"Staf", 1, 19, true},  {"Staf", 1, 10, false},
        {"LabFer", 1, 15, false}, {"LabFer", 1, 9, false}, {"", 0, 15, false}, {"", 0, 18, false},
        {"Staf", 1, 21, false}, {"LabFer", 1, 26, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << '"' << c.tipo << "\" " << c.riga << " button " << c.pulsante);
        scegli(c.tipo, c.riga, 5);
        const ConteggiFerriForo conteggi = w().ConteggiFerri();
        const int fi = Armature.Ferri.Diametro(1), fib = Armature.Staffe.FiBloc(1), passo = Armature.Staffe.PasBloc(1);
        // The bar and the block dragged 7 to the right first, so that centring and aligning
        // have something to do.
        if (c.pulsante == 9 || c.pulsante == 10) {
            for (int v = 1; v <= Armature.Ferri.NumVertici(1); ++v) Armature.Ferri.XVertice(1, v) += 7;
            for (int v = 1; v <= Armature.Staffe.NumVerticiBlocco(1); ++v) Armature.Staffe.XVerticeBlocco(1, v) += 7;
        }
        const std::string prima = ImprontaArmature(Armature);
        // The button is pressed as a user can press it: its state set by the pick, or enabled
        // for the test of a word the pick does not suit.
        barra().Buttons(c.pulsante).SetEnabled(true);
        premi(c.pulsante);
        EXPECT_EQ(ImprontaArmature(Armature) != prima, c.cambia);
        EXPECT_EQ(w().ConteggiFerri(), conteggi);
        EXPECT_EQ(w().Tag(), "");
        if (c.pulsante == 15 && c.cambia && c.tipo == std::string("Long")) {
            EXPECT_EQ(Armature.Ferri.Diametro(1), fi + 2);
        }
        if (c.pulsante == 15 && c.cambia && c.tipo == std::string("Staf")) {
            EXPECT_EQ(Armature.Staffe.FiBloc(1), fib + 2);
        }
        if (c.pulsante == 18 && c.cambia) {
            EXPECT_EQ(Armature.Staffe.PasBloc(1), passo + 1);
        }
    }
    // The buttons that have no action here only mark the selection again.
    scegli("Long", 2, 5);
    const std::string prima = ImprontaArmature(Armature);
    const std::size_t messaggi_prima = ui.messages().size();
    for (int b : {3, 5, 6, 12, 13, 22, 23, 24}) {
        barra().Buttons(b).SetEnabled(true);
        premi(b);
    }
    EXPECT_TRUE(ImprontaArmature(Armature) == prima);
    EXPECT_EQ(ui.messages().size(), messaggi_prima);
    EXPECT_EQ(Armature.FerroSel, 2);
}

// Delete and duplicate through buttons 21 and 26: the counts, the rows' numbers and the Y of the
// moved rows by hand; a layer of two keeps its bars; a full table refuses the copy with its
// message and nothing changed.
TEST_F(BarraForo, EliminaEDuplicaDallaBarra) {
    esegui();
    const ConteggiFerriForo c0 = w().ConteggiFerri();
    const int n0 = Armature.NumFerri;
    const int s1 = c0[0] + c0[1];
    const int s2 = s1 + c0[2] + c0[3];
    // The first bar of the left beam duplicated: the copy right after it 25 lower with the left
    // beam's later bars; the upper and lower beams' bars keep their Y, one row down.
    const double y_sup = Armature.Ferri.YVertice(1, 1), y_sin = Armature.Ferri.YVertice(s1 + 1, 1),
                 y_sin2 = Armature.Ferri.YVertice(s1 + 2, 1), y_inf = Armature.Ferri.YVertice(s2 + 1, 1);
    scegli("Long", s1 + 1, 5);
    premi(26);
    ConteggiFerriForo c = w().ConteggiFerri();
    EXPECT_EQ(c[2], c0[2] + 1);
    EXPECT_EQ(Armature.NumFerri, n0 + 1);
    EXPECT_EQ(w().Comandi.Profili.PicArmCorrente, 6);
    EXPECT_DOUBLE_EQ(Armature.Ferri.YVertice(s1 + 2, 1), y_sin - 25);
    EXPECT_DOUBLE_EQ(Armature.Ferri.YVertice(s1 + 3, 1), y_sin2 - 25);
    EXPECT_DOUBLE_EQ(Armature.Ferri.YVertice(s2 + 2, 1), y_inf);
    EXPECT_DOUBLE_EQ(Armature.Ferri.YVertice(1, 1), y_sup);
    EXPECT_EQ(Armature.FerroSel, 0);
    for (int r = 1; r <= Armature.NumFerri; ++r) ASSERT_EQ(Armature.Ferri.NumPosizione(r), r);
    // The first bar deleted: the copy moves up into its row, the count back to two.
    scegli("Long", s1 + 1, 5);
    premi(21);
    c = w().ConteggiFerri();
    EXPECT_EQ(c, c0);
    EXPECT_EQ(Armature.NumFerri, n0);
    EXPECT_DOUBLE_EQ(Armature.Ferri.YVertice(s1 + 1, 1), y_sin - 25);
    EXPECT_DOUBLE_EQ(Armature.Ferri.YVertice(s2 + 1, 1), y_inf);
    for (int r = 1; r <= Armature.NumFerri; ++r) ASSERT_EQ(Armature.Ferri.NumPosizione(r), r);
    // Pressed again: no bar is picked any more, nothing goes.
    barra().Buttons(21).SetEnabled(true);
    premi(21);
    EXPECT_EQ(Armature.NumFerri, n0);
    // The layer down to two bars, which it then keeps.
    for (int k = c0[2]; k > 2; --k) {
        scegli("Long", s1 + 1, 5);
        premi(21);
    }
    ASSERT_EQ(w().ConteggiFerri()[2], 2);
    const std::string due = ImprontaArmature(Armature);
    const int n2 = Armature.NumFerri;
    scegli("Long", s1 + 1, 5);
    premi(21);
    EXPECT_TRUE(ImprontaArmature(Armature) == due);
    EXPECT_EQ(Armature.NumFerri, n2);
    EXPECT_EQ(w().ConteggiFerri()[2], 2);

    // The last bar of the right beam duplicated: a new last row 25 below it.
    const int ultimo = Armature.NumFerri;
    const double y = Armature.Ferri.YVertice(ultimo, 1);
    scegli("Long", ultimo, 8);
    premi(26);
    EXPECT_EQ(Armature.NumFerri, ultimo + 1);
    EXPECT_EQ(Armature.Ferri.NumPosizione(ultimo + 1), ultimo + 1);
    EXPECT_DOUBLE_EQ(Armature.Ferri.YVertice(ultimo + 1, 1), y - 25);
    EXPECT_EQ(w().Comandi.Profili.PicArmCorrente, 8);

    // The table filled to its last row: the copy is refused with its message.
    while (Armature.NumFerri < kMaxFerriLongForo) {
        scegli("Long", 1, 5);
        w().DuplicaSel();
    }
    scegli("Long", 1, 5);
    const std::string pieno = ImprontaArmature(Armature);
    const ConteggiFerriForo cp = w().ConteggiFerri();
    premi(26);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, "Numero massimo di ferri raggiunto: il ferro non è stato duplicato.");
    EXPECT_TRUE(ImprontaArmature(Armature) == pieno);
    EXPECT_EQ(w().ConteggiFerri(), cp);
    EXPECT_EQ(Armature.NumFerri, kMaxFerriLongForo);
}

// Button 2 writes the ".arm", an edit through button 15 changes the bars, button 1 brings the
// saved ones back, and saved again the file is the same byte for byte; button 28 then re-checks
// the bars, prepares the sheet and ends in the report file.
TEST_F(BarraForo, SalvaCaricaERiverificaConRelazione) {
    dunor().OpzSL.click();
    ASSERT_TRUE(salva("foro.for"));
    esegui();
    // Nothing saved yet: the load says so and changes nothing.
    premi(1);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, kArmaturaNonTrovata);
    premi(2);
    ASSERT_TRUE(std::filesystem::exists(file_arm()));
    const std::string salvato = contenuto(file_arm());
    const int fi0 = Armature.Ferri.Diametro(1);
    scegli("Long", 1, 5);
    premi(15);
    ASSERT_EQ(Armature.Ferri.Diametro(1), fi0 + 2);
    premi(1);
    EXPECT_EQ(Armature.Ferri.Diametro(1), fi0);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_EQ(abilitati(), (std::set<int>{1, 2, 28}));
    premi(2);
    EXPECT_TRUE(contenuto(file_arm()) == salvato);

    // The top bar of the upper beam two sizes up, then the re-check of button 28.
    scegli("Long", 1, 5);
    const int fi = Armature.Ferri.Diametro(1);
    premi(15);
    premi(15);
    const RisultatiForo prima = *w().Risultati();
    premi(28);
    const RisultatiForo& dopo = *w().Risultati();
    EXPECT_NE(dopo.Sup.DescrFerriSup, prima.Sup.DescrFerriSup);
    EXPECT_NE(dopo.Sup.DescrFerriSup.find(std::to_string(fi + 4)), std::string::npos) << dopo.Sup.DescrFerriSup;
    EXPECT_TRUE(w().DisegnoCorrente());
    ASSERT_FALSE(Percorsi.FileRelazione.empty());
    const auto rtf = rt::map_path(Percorsi.PercorsoLavori + "\\Doc\\" + Percorsi.FileRelazione);
    ASSERT_TRUE(std::filesystem::exists(rtf));
    EXPECT_EQ(contenuto(rtf).rfind("{\\rtf", 0), 0u);
    EXPECT_NE(w().RTBox.Text().find(dopo.Sup.DescrFerriSup), std::string::npos);
    EXPECT_TRUE(dunor().BarraStrum.Buttons(30).Enabled());
    EXPECT_FALSE(w().RelazioneNonAggiornata());
}

// Steel rim beams: the left beam's profile changed from its chooser applies at once to the
// beam's record and reaches the results at button 28, is saved with button 2 and loaded back
// with button 1; a choice with no view clicked only hides the list.
TEST_F(BarraForo, ProfiloDalSuoElencoEAggiornaCalcoli) {
    w().SSTab1.SetTab(kSchedaForoForo);
    w().OpzMateriale2.click();
    ASSERT_TRUE(salva("foro.for"));
    esegui();
    const ProfiliForo run = w().ProfiliScelti();
    ASSERT_GE(run[1], 0);
    const std::string nome_run = w().Risultati()->Sin.Profilo.Nome;
    const std::string nome_sup = w().Risultati()->Sup.Profilo.Nome;
    const int heb300 = PosizioneProfiloForo("HEB 300") - 1;
    ASSERT_NE(run[1], heb300);

    const platform::Image vista_run = w().PicArm6.image();
    w().ScegliProfilo(6);
    ASSERT_TRUE(w().NewComboProf.Visible());
    // The chooser opens on the beam's own profile, and that selection applies nothing.
    EXPECT_EQ(w().NewComboProf.ListIndex(), run[1]);
    EXPECT_EQ(w().ProfiliScelti(), run);
    EXPECT_EQ(w().NewComboProf.ListCount(), w().cmbProfilo.ListCount());
    w().NewComboProf.choose(heb300);
    EXPECT_FALSE(w().NewComboProf.Visible());
    ProfiliForo atteso = run;
    atteso[1] = heb300;
    EXPECT_EQ(w().ProfiliScelti(), atteso);
    // Nothing is recomputed or drawn until button 28, which draws the left beam's new profile.
    EXPECT_EQ(w().Risultati()->Sin.Profilo.Nome, nome_run);
    EXPECT_TRUE(w().PicArm6.image() == vista_run);
    premi(28);
    EXPECT_FALSE(w().PicArm6.image() == vista_run);
    EXPECT_EQ(rt::trim(w().Risultati()->Sin.Profilo.Nome), "HEB 300");
    EXPECT_EQ(w().Risultati()->Sup.Profilo.Nome, nome_sup);
    EXPECT_FALSE(Percorsi.FileRelazione.empty());

    premi(2);
    const std::string salvato = contenuto(file_arm());
    w().ScegliProfilo(8);
    ASSERT_NE(run[3], heb300 - 1);
    w().NewComboProf.choose(heb300 - 1);
    EXPECT_EQ(w().ProfiliScelti()[3], heb300 - 1);
    premi(1);
    EXPECT_EQ(w().ProfiliScelti(), atteso);
    premi(2);
    EXPECT_TRUE(contenuto(file_arm()) == salvato);

    // The chooser shown with no beam view clicked: a choice only hides it.
    w().Comandi.Profili.PicArmCorrente = 0;
    w().Invia("ModificaProfilato");
    ASSERT_TRUE(w().NewComboProf.Visible());
    w().NewComboProf.choose(5);
    w().NewComboProf.choose(6);
    EXPECT_FALSE(w().NewComboProf.Visible());
    EXPECT_EQ(w().ProfiliScelti(), atteso);
    // Concrete rim beams have no profile to choose.
    torna_ai_dati();
    w().OpzMateriale1.click();
    esegui();
    w().ScegliProfilo(5);
    EXPECT_FALSE(w().NewComboProf.Visible());
}

// The snap controls: ticked at the window's load with step 1; the box's keys; unticked it is
// disabled and grey and the status bar says "SNAP OFF".
TEST_F(BarraForo, ControlliDelloSnap) {
    EXPECT_EQ(w().txt_snap.Text(), "1");
    EXPECT_DOUBLE_EQ(Mouse.PassoSnap, 1);
    EXPECT_EQ(w().chkSnap.Value(), platform::vbChecked);
    EXPECT_EQ(w().chkSnap.Caption(), "Snap");
    EXPECT_EQ(Mouse.StatoSnap, "SNAP ON");
    esegui();
    struct Caso {
        const char* testo;
        int cursore;
        const char* tasti;
        const char* risultato;
    };
    // The separator is ",".
    const std::vector<Caso> casi = {{"1", 1, ".5", "1,5"}, {"1,5", 3, ",.", "1,5"}, {"2", 1, "-x", "2"},
                                    {"0", 0, "0", "0"},     {"0", 0, "5", "50"},     {"", 0, "25", "25"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.testo << " + " << c.tasti);
        w().txt_snap.SetText(c.testo);
        w().txt_snap.focus();
        w().txt_snap.SetSelStart(c.cursore);
        w().txt_snap.SetSelLength(0);
        // Typed key by key from the caret.
        for (const char* k = c.tasti; *k; ++k) {
            int tasto = *k;
            w().txt_snap_KeyPress(tasto);
            if (tasto) {
                std::string t = w().txt_snap.Text();
                const int s = w().txt_snap.SelStart();
                t.insert(static_cast<std::size_t>(s), 1, static_cast<char>(tasto));
                w().txt_snap.SetText(t);
                w().txt_snap.SetSelStart(s + 1);
            }
        }
        EXPECT_EQ(w().txt_snap.Text(), c.risultato);
    }
    // And through the box as typed: the point becomes the comma.
    w().txt_snap.SetText("");
    w().txt_snap.type("2.5.-a");
    EXPECT_EQ(w().txt_snap.Text(), "2,5");
    w().chkSnap.click();
    EXPECT_FALSE(w().txt_snap.Enabled());
    EXPECT_EQ(w().txt_snap.BackColor(), 14737632);
    EXPECT_EQ(Mouse.StatoSnap, "SNAP OFF");
    EXPECT_EQ(dunor().StatusBar1.Panels(5).Text(), "SNAP OFF");
    w().chkSnap.click();
    EXPECT_TRUE(w().txt_snap.Enabled());
    EXPECT_EQ(dunor().StatusBar1.Panels(5).Text(), "SNAP ON");
    // Letters pasted into the box: the pointer's next move takes step 1 and shows "0".
    w().txt_snap.SetText("abc");
    w().PicArm1.MouseMove(0, 0, 10, 10);
    EXPECT_DOUBLE_EQ(Mouse.PassoSnap, 1);
    EXPECT_EQ(w().txt_snap.Text(), "0");
}

// Pins the reinforcement save forgetting the project's own changes: after a live load typed and
// button 2 the close still asks about the project (and the ".for" keeps its old load until the
// user says yes); edited bars have their own question at close; a save that cannot be written
// says so, and the bars stay to be asked about.
TEST_F(BarraForo, SalvataggioArmaturaEDomandeAllaChiusura) {
    scrivi(kForoCaricoAccidentale, "200");
    ASSERT_TRUE(salva("foro.for"));
    scrivi(kForoCaricoAccidentale, "300");
    esegui();
    premi(2);
    ASSERT_TRUE(std::filesystem::exists(file_arm()));
    EXPECT_TRUE(Modulo.DatiModificati);
    // A bar edited after the save.
    scegli("Long", 1, 5);
    premi(15);
    std::vector<std::string> domande;
    ui.answer_message([&](const platform::MessageBoxRequest& m) {
        domande.push_back(m.text);
        return platform::vbCancel;
    });
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_EQ(domande.size(), 1u);
    // Cancelled: the window stays with its bars.
    ASSERT_NE(dynamic_cast<Foro*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(domande[0], "Salvare le modifiche in: foro.for");

    // The ".arm" cannot be written (a folder stands in its place): the message, and the bars are
    // still asked about at close.
    std::filesystem::remove(file_arm());
    std::filesystem::create_directory(file_arm());
    const std::size_t prima = ui.messages().size();
    premi(2);
    ASSERT_GT(ui.messages().size(), prima);
    EXPECT_EQ(ui.messages().back().text.rfind("Impossibile salvare il file ", 0), 0u) << ui.messages().back().text;
    EXPECT_TRUE(w().ArmatureDaSalvare());
    std::filesystem::remove(file_arm());
    premi(2);
    EXPECT_FALSE(w().ArmatureDaSalvare());
    EXPECT_TRUE(std::filesystem::exists(file_arm()));

    // Bars edited again: at close the bars' question (yes: saved) and the project's (no).
    premi(15);
    domande.clear();
    const auto tempo_file = std::filesystem::last_write_time(file_arm());
    ui.answer_message([&](const platform::MessageBoxRequest& m) {
        domande.push_back(m.text);
        return m.text == "Salvare le modifiche all'armatura?" ? platform::vbYes : platform::vbNo;
    });
    ui.answer_message([&](const platform::MessageBoxRequest& m) {
        domande.push_back(m.text);
        return m.text == "Salvare le modifiche all'armatura?" ? platform::vbYes : platform::vbNo;
    });
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(Modulo.FormModulo, nullptr);
    ASSERT_EQ(domande.size(), 2u);
    EXPECT_TRUE(std::find(domande.begin(), domande.end(), "Salvare le modifiche all'armatura?") != domande.end());
    EXPECT_GE(std::filesystem::last_write_time(file_arm()), tempo_file);
    // The project kept the load it was saved with.
    std::vector<std::string> righe;
    {
        std::istringstream f(contenuto(lavori() / "foro.for"));
        for (std::string r; std::getline(f, r);) {
            if (!r.empty() && r.back() == '\r') r.pop_back();
            righe.push_back(rt::trim(r));
        }
    }
    // Box i on line 13 + i, after the header and the twelve switch lines.
    ASSERT_GT(righe.size(), 13u + kForoCaricoAccidentale);
    EXPECT_EQ(righe[13 + kForoCaricoAccidentale], "200");
}

// Pins a new run wiping edited bars without a word: the run asks first. Annulla leaves the bars
// and no run; No runs and lays the bars out again; Sì saves them to the ".arm" and runs, also
// once the data changed since the bars' run (the ".arm" then holds the bars as edited).
TEST_F(BarraForo, NuovoCalcoloSuFerriModificati) {
    ASSERT_TRUE(salva("foro.for"));
    const std::string carico = box(kForoCaricoAccidentale);
    esegui();
    const std::string disposti = ImprontaArmature(Armature);
    const int ferri0 = Armature.NumFerri;
    const int fi0 = Armature.Ferri.Diametro(1);
    scegli("Long", 1, 5);
    premi(15);
    const std::string modificati = ImprontaArmature(Armature);
    ASSERT_FALSE(modificati == disposti);
    std::vector<platform::MessageBoxRequest> domande;
    const auto rispondi = [&](int r) {
        ui.answer_message([&domande, r](const platform::MessageBoxRequest& m) {
            domande.push_back(m);
            return r;
        });
    };

    // Annulla, with a box typed since the run: no run, the bars and the typed data as they were.
    scrivi(kForoCaricoAccidentale, "350");
    rispondi(platform::vbCancel);
    elabora();
    ASSERT_EQ(domande.size(), 1u);
    EXPECT_EQ(domande[0].text, "Salvare le modifiche all'armatura?");
    EXPECT_EQ(domande[0].button_set(), platform::vbYesNoCancel);
    EXPECT_TRUE(ImprontaArmature(Armature) == modificati);
    EXPECT_EQ(box(kForoCaricoAccidentale), "350");
    // The data typed since do not make the edited bars nothing to ask about (here, or at close).
    ASSERT_EQ(w().Risultati(), nullptr);
    EXPECT_TRUE(w().ArmatureDaSalvare());
    EXPECT_FALSE(std::filesystem::exists(file_arm()));

    // Sì over changed data: the edited bars saved, then the run of the new data.
    rispondi(platform::vbYes);
    ui.accept_ok_only_messages(true);
    elabora();
    ASSERT_EQ(domande.size(), 2u);
    ASSERT_NE(w().Risultati(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(file_arm()));
    EXPECT_FALSE(w().ArmatureDaSalvare());
    premi(1);
    EXPECT_EQ(Armature.Ferri.Diametro(1), fi0 + 2);

    // No, on bars edited again over the first data: the run lays them out afresh and the ".arm"
    // keeps what it had.
    scegli("Long", 1, 5);
    premi(15);
    ASSERT_TRUE(w().ArmatureDaSalvare());
    scrivi(kForoCaricoAccidentale, carico);
    const std::string salvato = contenuto(file_arm());
    rispondi(platform::vbNo);
    elabora();
    ASSERT_EQ(domande.size(), 3u);
    ASSERT_NE(w().Risultati(), nullptr);
    EXPECT_EQ(Armature.NumFerri, ferri0);
    EXPECT_EQ(Armature.Ferri.Diametro(1), fi0);
    EXPECT_TRUE(contenuto(file_arm()) == salvato);

    // Bars as the run laid them, re-checked by button 28 (whose sheet writes its labels into
    // the rows): the next run asks nothing.
    premi(28);
    ASSERT_TRUE(w().DisegnoCorrente());
    elabora();
    EXPECT_EQ(domande.size(), 3u);
    EXPECT_NE(w().Risultati(), nullptr);
}

// Before any run the toolbar is not shown and its buttons do nothing, without an error.
TEST_F(BarraForo, PrimaDelCalcoloNiente) {
    EXPECT_FALSE(w().PicArm3.Visible());
    const std::string prima = ImprontaArmature(Armature);
    const std::size_t messaggi = ui.messages().size();
    for (int b = 1; b <= 28; ++b) w().BarraArmature_ButtonClick(b);
    w().ScegliProfilo(5);
    EXPECT_FALSE(w().NewComboProf.Visible());
    EXPECT_TRUE(ImprontaArmature(Armature) == prima);
    EXPECT_EQ(ui.messages().size(), messaggi);
    EXPECT_FALSE(std::filesystem::exists(file_arm()));
}

}  // namespace
}  // namespace dunor
