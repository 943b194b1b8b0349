// The reinforcement page after a run, headless as a user sees it: every picture placed inside
// the window and shown, the plan with only the picked item thick (each joist bar, the block, each
// main bar in every spacing) for a solid and a lightened cantilever, the main bars where the
// layout put them after the window was resized, the pointer over the plan rounded to the snap
// step, a loaded block of spacing 0, the three pictures saved only when asked, and the toolbar:
// duplicate and delete to the limits, the ".arm" saved and loaded into another layout.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "common/stato_metodo.h"
#include "common/bars/file_armature.h"
#include "common/bars/impronta_armature.h"
#include "common/comandi.h"
#include "common/drawing/finestra_tavola.h"
#include "common/stato_percorsi.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_file_armatura.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_sezione_cursore.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_mouse.h"
#include "platform/ui/constants.h"
#include "platform/ui/menu.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/modules/lateral_cantilever/sbalzo_lat_prova.h"
#include "tests/support/chiusura_armatura.h"

namespace dunor {
namespace {

using testing::FinestraSbalzoLat;

std::vector<SegmentoPiantaLat> Spessi(const PiantaSbalzoLat& p) {
    std::vector<SegmentoPiantaLat> v;
    for (const auto& s : p.segmenti)
        if (s.spesso) v.push_back(s);
    return v;
}

class PaginaSbalzoLat : public FinestraSbalzoLat {
protected:
    // Picks as the editors leave them: the row (or the block) selected, the plan drawn again.
    std::vector<SegmentoPiantaLat> scegli(int ferro, int staffa) {
        Armature.FerroSel = ferro, Armature.StaffaSel = staffa;
        w().PaginaArmatura.VistaPianta();
        return Spessi(w().PaginaArmatura.Pianta());
    }
    void esegui(int alleggerito) {
        if (w().dati().SbalzoAlleggerito != alleggerito) {
            scheda(SchedaCasellaSbalzoLat(kSlLuceSbalzo));
            w().chkTipoSol.click();
        }
        const std::size_t n = messaggi().size();
        w().Esegui();
        ASSERT_EQ(messaggi().size(), n) << messaggi().back();
        ASSERT_TRUE(w().Risultati().Riuscito) << w().Risultati().Messaggio;
    }
};

TEST_F(PaginaSbalzoLat, PaginaDopoIlCalcoloEScelte) {
    apri();
    for (int alleggerito : {0, 1}) {
        esegui(alleggerito);
        PaginaArmaturaSbalzoLat& p = w().PaginaArmatura;
        EXPECT_TRUE(p.Visibile());
        EXPECT_FALSE(w().SSTab1.Visible());
        const double W = w().client_width_twips() / 15, H = w().client_height_twips() / 15;
        for (platform::PictureBox* c : {&w().PicArm1, &w().PicArm2, &w().PicArm3, &w().PicArm4, &w().PicArm5,
                                        &w().PicArm6}) {
            EXPECT_TRUE(c->Visible()) << c->Name();
            EXPECT_LE((c->left_twips() + c->width_twips()) / 15, W + 1e-6) << c->Name();
            EXPECT_LE((c->top_twips() + c->height_twips()) / 15, H + 1e-6) << c->Name();
        }
        EXPECT_TRUE(w().VScroll5.Visible() && w().VScroll6.Visible());
        EXPECT_TRUE(Spessi(p.Pianta()).empty());
        const RisultatiSbalzoLat& r = w().Risultati();
        const int NS = r.NumFerriSupTrave, NI = r.NumFerriInfTrave;
        for (int k = 1; k <= NS + NI; ++k) {
            const auto s = scegli(k, 0);
            ASSERT_EQ(s.size(), 2u) << k;  // in both counterweight joists
            for (const auto& t : s) {
                EXPECT_EQ(t.parte, k <= NS ? PartePiantaLat::FerriSup : PartePiantaLat::FerriInf) << k;
                EXPECT_EQ(t.indice, k);
            }
        }
        const auto blocco = scegli(0, 1);
        ASSERT_FALSE(blocco.empty());
        for (const auto& s : blocco) EXPECT_EQ(s.parte, PartePiantaLat::Staffe);
        for (int k = NS + NI + 1; k <= Armature.NumFerri; ++k) {
            const auto s = scegli(k, 0);
            ASSERT_EQ(s.size(), static_cast<std::size_t>(p.Pianta().Spaziature)) << k;
            for (const auto& t : s) EXPECT_TRUE(t.parte == PartePiantaLat::Principali && t.indice == k) << k;
        }
        // Only the lightened cantilever shows block rows left of the beam.
        int righe = 0;
        for (const auto& s : p.Pianta().segmenti)
            righe += s.parte == PartePiantaLat::Solaio && std::max(s.u1, s.u2) < w().dati().LuceSbalzo - 15;
        EXPECT_EQ(righe > 0, alleggerito == 1);
        scegli(0, 0);
    }
}

// The window made smaller with an "inf_sup" bar picked, then larger, picked again: the page laid
// out on the window as it is now, the bar views at another scale, and the plan's main bars where
// the layout put them, from the cantilever's free end.
TEST_F(PaginaSbalzoLat, RidimensionataTraDueScelte) {
    apri();
    esegui(1);
    PaginaArmaturaSbalzoLat& p = w().PaginaArmatura;
    const RisultatiSbalzoLat& r = w().Risultati();
    const int riga = r.NumFerriSupTrave + r.NumFerriInfTrave + 1;
    ASSERT_EQ(rt::trim(Armature.Ferri.TipoFerro(riga).str()), "inf_sup");
    const double atteso = Armature.Ferri.XVertice(riga, 1) - w().TelaioArmature().OrigineXFeSbalzo;
    EXPECT_NEAR(atteso, w().dati().LuceSbalzo * 2 / 3, 1e-9);
    const auto prima = scegli(riga, 0);
    ASSERT_FALSE(prima.empty());
    const double scala = p.ScaleFerri().ScalaPicArm5, larga = w().PicArm5.width_twips();
    for (const double f : {0.7, 1.3}) {
        w().resize(w().Width() * f, w().Height() * f);
        EXPECT_NE(w().PicArm5.width_twips(), larga) << f;
        EXPECT_NE(p.ScaleFerri().ScalaPicArm5, scala) << f;
        const auto dopo = scegli(riga, 0);
        ASSERT_EQ(dopo.size(), prima.size());
        for (const auto& s : dopo) EXPECT_NEAR(s.u1, atteso, 1e-9) << f;
    }
}

TEST_F(PaginaSbalzoLat, PuntatoreSullaPianta) {
    apri();
    esegui(0);
    w().chkSnap.SetValue(platform::vbChecked);
    w().chkSnap_Click();
    EXPECT_EQ(Mouse.StatoSnap, "SNAP ON");
    EXPECT_TRUE(w().txt_snap.Enabled());
    struct Caso {
        std::string testo;
        double x, atteso, passo;
        std::string resta;  // the box afterwards
    };
    const std::string millesimi = std::string("0") + rt::decimal_separator() + "004";
    for (const Caso& c : {Caso{"5", 12.5, 15, 5, "5"}, Caso{"5", -12.5, -10, 5, "5"}, Caso{"0", 3.4, 3, 1, ""},
                          Caso{"abc", 3.6, 4, 1, ""}, Caso{millesimi, 3.456, 3.46, 0.01, millesimi}}) {
        const double xp = Mouse.XCursore, yp = Mouse.YCursore;
        w().txt_snap.SetText(c.testo);
        w().PicArm1.MouseMove(0, 0, static_cast<float>(c.x), static_cast<float>(-c.x));
        EXPECT_EQ(TestoPannello(7), rt::format_number(xp, "0.0") + "; " + rt::format_number(-yp, "0.0"));
        EXPECT_NEAR(Mouse.XCursore, c.atteso, 1e-6) << c.testo << " " << c.x;
        EXPECT_NEAR(Mouse.YCursore, c.atteso, 1e-6) << c.testo;
        EXPECT_DOUBLE_EQ(Mouse.PassoSnap, c.passo) << c.testo;
        EXPECT_EQ(w().txt_snap.Text(), c.resta) << c.testo;
    }
    w().chkSnap.SetValue(platform::vbUnchecked);
    w().chkSnap_Click();
    EXPECT_EQ(Mouse.StatoSnap, "SNAP OFF");
    w().PicArm1.MouseMove(0, 0, 12.49f, 3.0f);
    EXPECT_NEAR(Mouse.XCursore, 12.49, 1e-5);
    EXPECT_DOUBLE_EQ(Mouse.PassoSnap, 1);
    int k = '-';
    w().txt_snap_KeyPress(k);
    EXPECT_EQ(k, 0);
}

// A block of spacing 0, as only a file can give it: the plan without stirrups, the rest drawn,
// nothing said. The pictures are saved only when asked (the re-check asks), each under its name.
TEST_F(PaginaSbalzoLat, BloccoConPassoZeroEImmagini) {
    apri();
    esegui(1);
    const std::size_t n = messaggi().size();
    Armature.Staffe.PasBloc(1) = 0;
    w().PaginaArmatura.VistaPianta();
    w().PaginaArmatura.VistaStaffa();
    int staffe = 0;
    for (const auto& s : w().PaginaArmatura.Pianta().segmenti) staffe += s.parte == PartePiantaLat::Staffe;
    EXPECT_EQ(staffe, 0);
    EXPECT_FALSE(w().PaginaArmatura.Pianta().segmenti.empty());
    EXPECT_EQ(messaggi().size(), n);
    // Redraws write no file.
    ContestoViste c;
    c.CartellaImmagini = (lavori() / "Img").string();
    std::filesystem::create_directories(c.CartellaImmagini);
    c.NomeFileBase = "Prova";
    w().PaginaArmatura.RidisegnaFerri();
    w().VScroll5.SetValue(50);
    for (const char* s : {"_Pianta.bmp", "_FerSba.bmp", "_FerTra.bmp"}) EXPECT_FALSE(std::filesystem::exists(c.Immagine(s)));
    EXPECT_EQ(w().PaginaArmatura.ScriviImmagini(c), "");
    for (const char* s : {"_Pianta.bmp", "_FerSba.bmp", "_FerTra.bmp"}) EXPECT_TRUE(std::filesystem::exists(c.Immagine(s))) << s;
    // The re-check writes them where the report reads them.
    const ContestoViste corrente = ContestoVisteCorrente();
    ASSERT_FALSE(corrente.CartellaImmagini.empty());
    for (const char* s : {"_Pianta.bmp", "_FerSba.bmp", "_FerTra.bmp"}) std::filesystem::remove(corrente.Immagine(s));
    Armature.Staffe.PasBloc(1) = w().Risultati().PassoStaffe;
    ASSERT_TRUE(w().AggiornaCalcoli()) << messaggi().back();
    for (const char* s : {"_Pianta.bmp", "_FerSba.bmp", "_FerTra.bmp"})
        EXPECT_TRUE(std::filesystem::exists(corrente.Immagine(s))) << corrente.Immagine(s);
    EXPECT_EQ(messaggi().size(), n);
    c.CartellaImmagini = (lavori() / "manca").string();
    EXPECT_NE(w().PaginaArmatura.ScriviImmagini(c).find("Impossibile salvare"), std::string::npos);
}

// The toolbar as the user clicks it after picking a bar: the strip's bar duplicated (refused at
// three), deleted to two (refused then), the bars saved with the project's changes kept unsaved, a
// new run laying out three strip bars again, the saved file loaded: two strip bars counted, the
// earlier re-check dropped until button 28, which checks the loaded bars. A file of the corner
// window is refused with its message.
TEST_F(PaginaSbalzoLat, BarraDegliStrumentiEFileArmatura) {
    apri();
    esegui(1);
    ASSERT_EQ(w().BarraArmature.ButtonCount(), 28);
    const auto premi = [&](int b) { w().BarraArmature_ButtonClick(b); };
    const auto scegli_ferro = [&](int i) {
        Armature.TipoSelezione = "Long";
        Armature.FerroSel = i;
    };
    const int nb = w().Conteggi().NumFerriSupTrave + w().Conteggi().NumFerriInfTrave;
    ASSERT_EQ(Armature.NumFerri, nb + 3);
    scegli_ferro(nb + 1);
    premi(26);
    EXPECT_EQ(Armature.NumFerri, nb + 3);
    EXPECT_EQ(Armature.FerroSel, nb + 1);
    premi(21);
    EXPECT_EQ(Armature.NumFerri, nb + 2);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_EQ(w().Conteggi().NumFerriTravetto, 2);
    // Right after the deletion nothing is in use: a second click changes nothing.
    premi(21);
    EXPECT_EQ(Armature.NumFerri, nb + 2);
    scegli_ferro(nb + 1);
    premi(21);
    EXPECT_EQ(Armature.NumFerri, nb + 2);
    // The plan shows two main bars in each spacing.
    int principali = 0;
    for (const auto& t : w().PaginaArmatura.Pianta().segmenti) principali += t.parte == PartePiantaLat::Principali;
    EXPECT_EQ(principali, 2 * w().PaginaArmatura.Pianta().Spaziature);
    ASSERT_TRUE(w().AggiornaCalcoli());
    const std::string ferri_due = w().Riverifica().Risultati.FerriSbalzo;
    ASSERT_EQ(ferri_due.substr(0, 1), "2");
    Modulo.DatiModificati = true;
    const std::size_t n = messaggi().size();
    premi(2);
    EXPECT_EQ(messaggi().size(), n);
    EXPECT_TRUE(Modulo.DatiModificati);
    EXPECT_TRUE(std::filesystem::exists(rt::map_path(w().FileArmatura())));
    EXPECT_TRUE(w().BarraArmature.Buttons(1).Enabled());
    // A new run: three strip bars again, and a re-check on them.
    esegui(1);
    ASSERT_EQ(Armature.NumFerri, nb + 3);
    ASSERT_TRUE(w().AggiornaCalcoli());
    premi(1);
    EXPECT_EQ(messaggi().size(), n);
    EXPECT_EQ(Armature.NumFerri, nb + 2);
    EXPECT_EQ(w().Conteggi().NumFerriTravetto, 2);
    EXPECT_FALSE(w().Riverifica().Risultati.Riuscito);
    EXPECT_EQ(w().RTBox.Text(), "");
    premi(28);
    EXPECT_TRUE(w().Riverifica().Risultati.Riuscito) << messaggi().back();
    EXPECT_EQ(w().Riverifica().Risultati.FerriSbalzo, ferri_due);
    // Loaded again, the same bars the sheet shows: the report and the sheet are dropped all the
    // same until button 28 (nothing of them was worked out on the loaded file).
    ASSERT_TRUE(w().TavolaPronta());
    premi(1);
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    {
        const std::size_t m = messaggi().size();
        w().SetTag("Disegno");
        w().CosaFare();
        ASSERT_EQ(messaggi().size(), m + 1);
        EXPECT_EQ(messaggi().back(), kTavolaSuperata);
        EXPECT_FALSE(w().Picture1.Visible());
    }
    premi(28);
    EXPECT_TRUE(w().Riverifica().Risultati.Riuscito);
    // The file of another window: refused, the tables as they were.
    {
        std::vector<std::string> r = righe(rt::map_path(w().FileArmatura()));
        r[1] = "SbalzoAng";
        scrivi_file(rt::map_path(w().FileArmatura()), r);
    }
    const double x = Armature.Ferri.XVertice(1, 1);
    premi(1);
    EXPECT_EQ(messaggi().back(), std::string(kArmaturaNonTrovata));
    EXPECT_EQ(Armature.NumFerri, nb + 2);
    EXPECT_DOUBLE_EQ(Armature.Ferri.XVertice(1, 1), x);
    Modulo.DatiModificati = false;
}

// A bar of the joist raised from ø12 to ø14 from the toolbar after a run, "Aggiorna Calcoli",
// "Salva Come", "Chiudi Modulo": the question every bar editor asks; Annulla keeps the window
// and writes nothing, Sì writes the ".arm" with the ø14 beside the project and closes. A run and
// its re-check alone are no edit: nothing is asked for them.
TEST_F(PaginaSbalzoLat, FerroModificatoChiestoAllaChiusura) {
    apri();
    esegui(1);
    ASSERT_TRUE(w().AggiornaCalcoli());
    EXPECT_FALSE(w().ArmatureDaSalvare());
    auto& f = Armature.Ferri;
    ASSERT_EQ(f.Diametro(1), 12);
    Armature.TipoSelezione = "Long", Armature.FerroSel = 1;
    w().BarraArmature_ButtonClick(15);
    ASSERT_EQ(f.Diametro(1), 14);
    ASSERT_TRUE(w().AggiornaCalcoli());
    ASSERT_TRUE(salva("chiusura.slt"));
    const std::filesystem::path arm = lavori() / "chiusura.arm";
    ASSERT_FALSE(std::filesystem::exists(arm));
    ASSERT_NO_FATAL_FAILURE(testing::ChiudiConArmaturaModificata(ui, [&] { dunor().MNU_File_ChiudiMod.click(); }, arm));
    f.Diametro(1) = 0;
    ConteggiFerriSbalzoLat c;
    const EsitoCaricaArmatura letto = CaricaArmaturaSbalzoLat(arm, c);
    ASSERT_TRUE(letto.caricato) << letto.messaggio;
    EXPECT_EQ(f.Diametro(1), 14);
}

// The two editors as the user drags: the "pie_inf" bar picked on the cantilever picture and
// dragged 10 to the right (every vertex and label with it, its length as it was, the plan's thick
// line that bar), then, in vertex mode (a double click on its fifth vertex), its last vertex
// pulled 5 on (the developed length the test's own sum of segments and legs); the same place on
// the joist picture picks none of the strip's bars; Delete with nothing in use changes nothing.
TEST_F(PaginaSbalzoLat, TrascinamentiSuiDueEditori) {
    apri();
    esegui(1);
    FerriLongTab& f = Armature.Ferri;
    const int r = Armature.NumFerri;
    ASSERT_EQ(rt::trim(f.TipoFerro(r).str()), "pie_inf");
    const auto vertici = [&] {
        std::vector<std::pair<double, double>> v;
        for (int k = 1; k <= f.NumVertici(r); ++k) v.push_back({f.XVertice(r, k), f.YVertice(r, k)});
        return v;
    };
    const auto prima = vertici();
    const double xe = f.XEtichettaFi(r), lunghezza = f.LunghezzaFerro(r);
    platform::PictureBox& p5 = w().PicArm5;
    const auto muovi = [&](platform::PictureBox& p, double x, double y, bool sinistro) {
        p.MouseMove(sinistro ? platform::vbLeftButton : 0, 0, static_cast<float>(x), static_cast<float>(-y));
    };
    const auto [x3, y3] = prima[4];  // the free end's lower corner, away from the labels
    muovi(p5, x3, y3, false);
    p5.MouseDown(platform::vbLeftButton, 0, static_cast<float>(x3), static_cast<float>(-y3));
    ASSERT_EQ(Armature.TipoSelezione, "Long");
    ASSERT_EQ(Armature.FerroSel, r);
    muovi(p5, x3 + 4, y3, true);
    muovi(p5, x3 + 10, y3, true);
    p5.MouseUp(platform::vbLeftButton, 0, static_cast<float>(x3 + 10), static_cast<float>(-y3));
    p5.Click();
    const auto dopo = vertici();
    for (std::size_t k = 0; k < prima.size(); ++k) {
        EXPECT_NEAR(dopo[k].first, prima[k].first + 10, 1e-3) << k + 1;
        EXPECT_NEAR(dopo[k].second, prima[k].second, 1e-3) << k + 1;
    }
    EXPECT_NEAR(f.XEtichettaFi(r), xe + 10, 1e-3);
    EXPECT_NEAR(f.LunghezzaFerro(r), lunghezza, 1e-6);
    bool spesso = false;
    for (const auto& s : w().PaginaArmatura.Pianta().segmenti)
        if (s.spesso) {
            spesso = true;
            EXPECT_EQ(s.indice, r);
        }
    EXPECT_TRUE(spesso);
    EXPECT_TRUE(w().BarraArmature.Buttons(26).Enabled());
    // Vertex mode: the fifth vertex fixed, the last one pulled 5 further along X.
    muovi(p5, dopo[4].first, dopo[4].second, false);
    p5.DblClick();
    EXPECT_EQ(w().editor(false)->VerticeFisso, 5);
    const auto [x6, y6] = dopo[5];
    muovi(p5, x6, y6, false);
    p5.MouseDown(platform::vbLeftButton, 0, static_cast<float>(x6), static_cast<float>(-y6));
    muovi(p5, x6 + 2, y6, true);
    muovi(p5, x6 + 5, y6, true);
    p5.MouseUp(platform::vbLeftButton, 0, static_cast<float>(x6 + 5), static_cast<float>(-y6));
    EXPECT_NEAR(f.XVertice(r, 6), x6 + 5, 1e-3);
    EXPECT_NEAR(f.XVertice(r, 5), dopo[4].first, 1e-3);
    EXPECT_NEAR(f.XVertice(r, 1), dopo[0].first, 1e-3);
    double tratti = 0;
    for (int k = 1; k < f.NumVertici(r); ++k)
        tratti += std::hypot(f.XVertice(r, k + 1) - f.XVertice(r, k), f.YVertice(r, k + 1) - f.YVertice(r, k));
    EXPECT_NEAR(f.LunghezzaFerro(r), tratti, 1e-9);
    // The menu of a right-button release fits the bar: "pie_inf" aligns to the free end,
    // "inf_sup" centres on the edge beam.
    for (const int riga : {r, r - 1}) {
        // On the bar's run along the cantilever (4-5 of the "pie_inf", 1-2 of an "inf_sup"),
        // away from its labels.
        const int k = riga == r ? 4 : 1;
        const double xm = f.XVertice(riga, k) + 0.6 * (f.XVertice(riga, k + 1) - f.XVertice(riga, k));
        const double ym = f.YVertice(riga, k) + 0.6 * (f.YVertice(riga, k + 1) - f.YVertice(riga, k));
        muovi(p5, xm, ym, false);
        p5.MouseDown(platform::vbRightButton, 0, static_cast<float>(xm), static_cast<float>(-ym));
        ASSERT_EQ(Armature.FerroSel, riga);
        ASSERT_EQ(Armature.TipoSelezione, "Long") << riga;
        const std::size_t menu = ui.popups().size();
        ui.dismiss_popup();
        p5.MouseUp(platform::vbRightButton, 0, static_cast<float>(xm), static_cast<float>(-ym));
        ASSERT_EQ(ui.popups().size(), menu + 1);
        EXPECT_EQ(ui.popups().back(), "PopUp_Long");
        const auto voce = [&](const char* n) -> platform::Menu& { return dunor().control<platform::Menu>(n); };
        if (riga == r) {
            EXPECT_EQ(voce("PU_Long_AllineaAssiPil").Caption(), "Allinea a sinistra...");
            EXPECT_TRUE(voce("PU_Long_AllineaAssiPil").Visible());
            EXPECT_FALSE(voce("PU_Long_CentraAppog").Visible());
        } else {
            EXPECT_EQ(voce("PU_Long_CentraAppog").Caption(), "Centra in asse...");
            EXPECT_TRUE(voce("PU_Long_CentraAppog").Visible());
            EXPECT_FALSE(voce("PU_Long_AllineaAssiPil").Visible());
        }
        EXPECT_FALSE(voce("PU_Long_Copia").Visible());  // shown only while the menu is up
        EXPECT_TRUE(voce("PU_Long_Modifica").Visible());
    }
    // The joist picture picks no strip bar.
    platform::PictureBox& p6 = w().PicArm6;
    muovi(p6, f.XVertice(r, 2), f.YVertice(r, 2), false);
    p6.MouseDown(platform::vbLeftButton, 0, static_cast<float>(f.XVertice(r, 2)), static_cast<float>(-f.YVertice(r, 2)));
    p6.MouseUp(platform::vbLeftButton, 0, static_cast<float>(f.XVertice(r, 2)), static_cast<float>(-f.YVertice(r, 2)));
    EXPECT_FALSE(Armature.TipoSelezione == "Long" && Armature.FerroSel > w().Conteggi().NumFerriSupTrave +
                                                                           w().Conteggi().NumFerriInfTrave);
    // Delete with nothing in use.
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 0;
    const int n = Armature.NumFerri;
    int canc = kTastoCanc;
    p5.KeyDown(canc, 0);
    EXPECT_EQ(Armature.NumFerri, n);
}

// The bar words from the toolbar on a run's layout: the laid bars already sit where the
// alignments put them, the diameter buttons step a bar and the block within their bounds, and after
// a deletion (nothing in use) no button writes anywhere.
TEST_F(PaginaSbalzoLat, ParoleDeiFerriDallaBarra) {
    apri();
    esegui(1);
    const auto premi = [&](int b) { w().BarraArmature_ButtonClick(b); };
    const auto xs = [&](int i) {
        std::vector<double> x;
        for (int v = 1; v <= Armature.Ferri.NumVertici(i); ++v) x.push_back(Armature.Ferri.XVertice(i, v));
        x.push_back(Armature.Ferri.XEtichettaFi(i));
        return x;
    };
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        const std::string k = rt::trim(Armature.Ferri.TipoFerro(i).str());
        if (k == "inf_sup") continue;  // laid at the support's end, not on the face
        Armature.TipoSelezione = "Long", Armature.FerroSel = i;
        const auto prima = xs(i);
        premi(10);
        const auto dopo = xs(i);
        ASSERT_EQ(dopo.size(), prima.size());
        for (std::size_t v = 0; v < prima.size(); ++v) EXPECT_NEAR(dopo[v], prima[v], 1e-9) << k << " row " << i;
        EXPECT_EQ(w().Tag(), "");
    }
    Armature.TipoSelezione = "Long", Armature.FerroSel = 1;
    const int d = Armature.Ferri.Diametro(1);
    premi(15);
    EXPECT_EQ(Armature.Ferri.Diametro(1), std::min(d + 2, 30));
    for (int k = 0; k < 20; ++k) premi(16);
    EXPECT_EQ(Armature.Ferri.Diametro(1), OpzioniModulo.FiMinPrinc);
    Armature.TipoSelezione = "Staf", Armature.StaffaSel = 1, Armature.FerroSel = 0;
    for (int k = 0; k < 20; ++k) premi(15);
    EXPECT_EQ(Armature.Staffe.FiBloc(1), 30);
    for (int k = 0; k < 100; ++k) premi(19);
    ASSERT_GT(OpzioniModulo.PassoMinStaf, 0);
    EXPECT_EQ(Armature.Staffe.PasBloc(1), OpzioniModulo.PassoMinStaf);
    // A press on the joist picture names button 9 for the beams' face.
    w().PicArm6.MouseDown(platform::vbLeftButton, 0, -1000.0f, 1000.0f);
    EXPECT_EQ(w().BarraArmature.Buttons(9).ToolTipText(), "Allinea al filo delle travi");
    Armature.TipoSelezione = "Long", Armature.FerroSel = 1;
    premi(21);
    ASSERT_EQ(Armature.FerroSel, 0);
    const int d0 = Armature.Ferri.Diametro(0), d1 = Armature.Ferri.Diametro(1);
    premi(15);
    premi(10);
    EXPECT_EQ(Armature.Ferri.Diametro(0), d0);
    EXPECT_EQ(Armature.Ferri.Diametro(1), d1);
}

// The snap on the bar pictures: a step of 5 rounds the pointer (halves up), a step below the
// hundredth the rounding works in rounds to hundredths with the box kept as typed, a step of no
// number or not above 0 rounds with 1 and puts "0" in the box; nothing stops the window.
TEST_F(PaginaSbalzoLat, SnapSulleVisteDeiFerri) {
    apri();
    esegui(1);
    const std::string sep(1, rt::decimal_separator());
    struct Caso {
        std::string testo;
        double x, atteso;
        std::string box;
    } casi[] = {
        {"5", 7.5, 10, "5"},
        {"5", 7.4, 5, "5"},
        {"5", -7.5, -5, "5"},
        {"5", -7.8, -10, "5"},
        {"0" + sep + "004", 3.14159, 3.14, "0" + sep + "004"},
        {"abc", 7.6, 8, "0"},
        {"-5", 7.4, 7, "0"},
    };
    w().chkSnap.SetValue(platform::vbChecked);
    for (platform::PictureBox* p : {&w().PicArm5, &w().PicArm6}) {
        for (const auto& c : casi) {
            w().txt_snap.SetText(c.testo);
            p->MouseMove(0, 0, static_cast<float>(c.x), -50.0f);
            EXPECT_NEAR(Mouse.XCursore, c.atteso, 1e-9) << c.testo << " at " << c.x;
            EXPECT_EQ(w().txt_snap.Text(), c.box) << c.testo;
        }
    }
}

// The strip as the user meets it: 26 duplicates, 28 re-checks through the real button, the snap
// box past it inside the strip; a right click on the block offers the alignment to the beams'
// face with the properties and the deletion hidden, and the item chosen aligns it; a double click
// on a block corner leaves two filled squares and no outline; the joist's section follows the
// pointer.
TEST_F(PaginaSbalzoLat, StrisciaMenuDelBloccoEDoppioClick) {
    apri();
    esegui(1);
    platform::Toolbar& barra = w().BarraArmature;
    ASSERT_EQ(barra.ButtonCount(), 28);
    EXPECT_EQ(barra.Buttons(26).ToolTipText(), "Duplica ferro selezionato");
    EXPECT_EQ(barra.Buttons(27).Style(), platform::tbrSeparator);
    EXPECT_EQ(barra.Buttons(28).ToolTipText(), "Aggiorna Calcoli");
    ASSERT_FALSE(w().TavolaPronta());
    barra.click_button(28);
    EXPECT_TRUE(w().TavolaPronta());
    // The snap box past the last button, inside the strip.
    const platform::ToolbarButton& ultimo = barra.Buttons(28);
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{&w().chkSnap, &w().txt_snap}) {
        EXPECT_TRUE(c->usable()) << c->Name();
        EXPECT_GE(c->left_twips(), ultimo.Left() + ultimo.Width()) << c->Name();
        EXPECT_LE(c->left_twips() + c->width_twips(), w().PicArm3.width_twips()) << c->Name();
        EXPECT_LE(c->top_twips() + c->height_twips(), w().PicArm3.height_twips()) << c->Name();
    }
    EXPECT_EQ(w().chkSnap.Caption(), "Snap");

    StaffeTab& b = Armature.Staffe;
    platform::PictureBox& p6 = w().PicArm6;
    const auto muovi = [&](double x, double y, int tasto = 0) {
        p6.MouseMove(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    };
    // The block's menu: picked on its top side, away from its corners and labels.
    const double xm = b.XVerticeBlocco(1, 1) + 0.4 * (b.XVerticeBlocco(1, 2) - b.XVerticeBlocco(1, 1));
    const double ym = b.YVerticeBlocco(1, 1);
    muovi(xm, ym);
    p6.MouseDown(platform::vbRightButton, 0, static_cast<float>(xm), static_cast<float>(-ym));
    ASSERT_EQ(Armature.TipoSelezione, "Staf");
    ui.choose_popup_item("PU_Staf_AllineaFiloPil");
    p6.MouseUp(platform::vbRightButton, 0, static_cast<float>(xm), static_cast<float>(-ym));
    EXPECT_EQ(ui.popups().back(), "PopUp_Staffe");
    const auto voce = [&](const char* n) -> platform::Menu& { return dunor().control<platform::Menu>(n); };
    EXPECT_EQ(voce("PU_Staf_AllineaFiloPil").Caption(), "Allinea al filo delle travi...");
    for (const char* n : {"PU_Staf_Modifica", "PU_Staf_Elimina", "PU_Staf_separa4", "PU_Staf_separa5"})
        EXPECT_TRUE(voce(n).Visible()) << n;  // shown again after the menu
    const TelaioArmatureSbalzoLat& t = w().TelaioArmature();
    const double x1 = t.OrigineXFeContrappeso + w().Risultati().BaseTraveContrappeso / 2 + w().dati().FasciaPiena +
                      w().dati().BaseTraveBordo;
    EXPECT_NEAR(b.XVerticeBlocco(1, 1), x1, 1e-9);
    EXPECT_NEAR(b.XVerticeBlocco(1, 3), x1, 1e-9);
    // The popup's items hidden while it is up, as the table gives them.
    for (const auto& v : PopupBloccoSbalzi())
        EXPECT_EQ(v.visibile, std::string(v.nome) == "PU_Staf_AllineaFiloPil") << v.nome;

    // A double click on corner 2: two filled light-red squares, at the corner and under it.
    const double xc = b.XVerticeBlocco(1, 2), yc = b.YVerticeBlocco(1, 2);
    muovi(xc, yc);
    p6.MouseDown(platform::vbLeftButton, 0, static_cast<float>(xc), static_cast<float>(-yc));
    p6.MouseUp(platform::vbLeftButton, 0, static_cast<float>(xc), static_cast<float>(-yc));
    p6.Click();
    const std::size_t prima = p6.ops().size();
    p6.DblClick();
    p6.MouseUp(platform::vbLeftButton, 0, static_cast<float>(xc), static_cast<float>(-yc));
    EXPECT_EQ(w().editor(true)->VerticeFisso, 2);
    std::vector<platform::BoxOp> pieni, vuoti;
    for (std::size_t k = prima; k < p6.ops().size(); ++k)
        if (const auto* q = std::get_if<platform::BoxOp>(&p6.ops()[k]); q && q->color == platform::qb_color(12))
            (q->filled ? pieni : vuoti).push_back(*q);
    ASSERT_EQ(pieni.size(), 2u);
    EXPECT_TRUE(vuoti.empty());
    const double lato = Mouse.TollSelezione * w().PaginaArmatura.ScaleFerri().ScalaPicArm6;
    for (const auto& q : pieni) {
        EXPECT_NEAR((q.x1 + q.x2) / 2, xc, 1e-9);
        EXPECT_NEAR(q.x2 - q.x1, lato, 1e-9);
    }
    const double yq[] = {-(pieni[0].y1 + pieni[0].y2) / 2, -(pieni[1].y1 + pieni[1].y2) / 2};
    EXPECT_NEAR(std::min(yq[0], yq[1]), std::min(yc, b.YVerticeBlocco(1, 3)), 1e-9);
    EXPECT_NEAR(std::max(yq[0], yq[1]), std::max(yc, b.YVerticeBlocco(1, 3)), 1e-9);

    // The section follows the pointer: over the joist's bars they are cut, past them none is.
    const FerriLongTab& f = Armature.Ferri;
    muovi((f.XVertice(1, 1) + f.XVertice(1, 2)) / 2, f.YVertice(1, 1) + 30);
    EXPECT_NE(f.YSezioneFerro(1, 1), 999);
    muovi(std::max(f.XVertice(1, 2), f.XVertice(1, 1)) + 40, f.YVertice(1, 1) + 30);
    for (int i = 1; i <= w().Conteggi().NumFerriSupTrave + w().Conteggi().NumFerriInfTrave; ++i)
        EXPECT_EQ(f.YSezioneFerro(i, 1), 999) << i;
    // A duplication and a deletion with the pointer over the bars: the section is that of the
    // rows as they are afterwards, not the places the rows had before they moved.
    muovi(f.XVertice(1, 1) + 0.3 * (f.XVertice(1, 2) - f.XVertice(1, 1)), f.YVertice(1, 1) + 30);
    const double xs = Mouse.XCursore;
    const RisultatiSbalzoLat& r = w().Risultati();
    for (const char* p : {"Long_Duplica", "Long_Elimina"}) {
        Armature.TipoSelezione = "Long", Armature.FerroSel = 1;
        w().SetTag(p);
        w().CosaFare();
        StatoArmature atteso = Armature;
        const int ns = w().Conteggi().NumFerriSupTrave, ni = w().Conteggi().NumFerriInfTrave;
        SezioneTravettoSbalzoLat(atteso, ns, ni, xs, r.RaggioFerroSezione, r.BaseTraveContrappeso, r.AltezzaInternaTrave);
        int tagliati = 0;
        for (int i = 1; i <= ns + ni; ++i) {
            EXPECT_EQ(f.XSezioneFerro(i, 1), atteso.Ferri.XSezioneFerro(i, 1)) << p << " " << i;
            EXPECT_EQ(f.YSezioneFerro(i, 1), atteso.Ferri.YSezioneFerro(i, 1)) << p << " " << i;
            tagliati += f.YSezioneFerro(i, 1) != 999;
        }
        EXPECT_EQ(tagliati, ns + ni) << p;
    }
}

// The dispatcher's words as the main window and the toolbar send them: every one ends with the
// tag empty; with nothing in use (after a deletion) no bar or block word changes a table; the
// deletion turns off its own and the duplication's button; "Mostra Diagrammi" and an unknown
// word change no view; "DXF" from the reinforcement view keeps the focus there; "Nuovo" empties
// the boxes.
TEST_F(PaginaSbalzoLat, ParoleDelDispatcherSullaPagina) {
    apri();
    ASSERT_TRUE(salva("Parole.slt"));
    esegui(1);
    ASSERT_TRUE(w().AggiornaCalcoli());
    const auto parola = [&](const std::string& p) {
        w().SetTag(p);
        w().CosaFare();
        EXPECT_EQ(w().Tag(), "") << p;
    };
    w().PicArm5.SetFocus();
    const std::size_t n = messaggi().size();
    parola("DXF");
    EXPECT_TRUE(w().PicArm5.focused());
    EXPECT_GT(messaggi().size(), n);
    EXPECT_NE(messaggi().back().find("Creazione del file completata."), std::string::npos) << messaggi().back();
    Armature.TipoSelezione = "Long", Armature.FerroSel = 1;
    w().BarraArmature.Buttons(21).SetEnabled(true);
    w().BarraArmature.Buttons(26).SetEnabled(true);
    parola("Long_Elimina");
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_FALSE(w().BarraArmature.Buttons(21).Enabled());
    EXPECT_FALSE(w().BarraArmature.Buttons(26).Enabled());
    const std::string impronta = ImprontaArmature(Armature);
    for (const auto& c : SbalzoLat::TabellaComandi()) {
        const std::string p = c.parola;
        if (!p.starts_with("Long_") && !p.starts_with("Staf_")) continue;
        parola(p);
        EXPECT_EQ(ImprontaArmature(Armature), impronta) << p;
    }
    Armature.TipoSelezione = "Staf", Armature.StaffaSel = 0;
    for (const char* p : {"Staf_AumentaFi", "Staf_AumentaPasso", "Staf_AllineaCopriFe", "Staf_AllineaFiloPil"}) {
        parola(p);
        EXPECT_EQ(ImprontaArmature(Armature), impronta) << p;
    }
    // Views: the page stays as it is for the words that are not its.
    ASSERT_TRUE(w().PicArm5.Visible());
    for (const char* p : {"Mostra Diagrammi", "Chiudi Diagrammi", "Parola Sconosciuta"}) {
        parola(p);
        EXPECT_TRUE(w().PicArm5.Visible()) << p;
        EXPECT_FALSE(w().SSTab1.Visible()) << p;
    }
    // "Mostra Armatura" writes the snap and ortho states into the status bar.
    ScriviPannello(5, "");
    parola("Mostra Armatura");
    EXPECT_EQ(TestoPannello(5), Mouse.StatoSnap);
    EXPECT_EQ(TestoPannello(6), Mouse.StatoOrtho);
    // "Nuovo" empties the boxes; the automatic loads then show what an open of that project does.
    parola("Nuovo");
    for (int i = 0; i < kNumCampiSbalzoLat; ++i) {
        const bool carico = Metodo.ModoCarichi == 1 && (i == kSlCaricoG1 || i == kSlCaricoG2);
        EXPECT_EQ(w().TXT_Dati[i].Text(), carico ? "0,00" : "") << i;
    }
}

// The editors' other events on both pictures: panel 7 shows the position the previous move left
// (snapped); a press on the joist picture at a strip bar's vertex grabs no vertex; after an arrow
// key the marked vertex is framed like the others (an outline on every vertex of the bar where it
// now lies); a double click on a block corner seen from the cantilever picture leaves two filled
// squares there too and no outline.
TEST_F(PaginaSbalzoLat, TastiVerticiEPannello) {
    apri();
    esegui(1);
    FerriLongTab& f = Armature.Ferri;
    platform::PictureBox& p5 = w().PicArm5;
    platform::PictureBox& p6 = w().PicArm6;
    const auto muovi = [](platform::PictureBox& p, double x, double y) {
        p.MouseMove(0, 0, static_cast<float>(x), static_cast<float>(-y));
    };
    w().txt_snap.SetText("5");
    w().chkSnap.SetValue(platform::vbChecked);
    for (platform::PictureBox* p : {&p5, &p6}) {
        muovi(*p, 12.4, -31);
        muovi(*p, 40, 40);
        EXPECT_EQ(TestoPannello(7), rt::format_number(10.0, "0.0") + "; " + rt::format_number(30.0, "0.0")) << p->Name();
    }
    w().txt_snap.SetText("1");
    const int r = Armature.NumFerri;  // the "pie_inf" bar
    // The joist picture grabs no vertex of a strip bar.
    muovi(p6, f.XVertice(r, 3), f.YVertice(r, 3));
    p6.MouseDown(platform::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(w().editor(true)->VerticeAfferrato, 0);
    p6.MouseUp(platform::vbLeftButton, 0, 0, 0);
    // Vertex 5 fixed by a double click, then the left arrow: six outlines, vertex 5's included.
    muovi(p5, f.XVertice(r, 5), f.YVertice(r, 5));
    p5.MouseDown(platform::vbLeftButton, 0, 0, 0);
    p5.MouseUp(platform::vbLeftButton, 0, 0, 0);
    p5.Click();
    p5.DblClick();
    p5.MouseUp(platform::vbLeftButton, 0, 0, 0);
    ASSERT_EQ(w().editor(false)->VerticeFisso, 5);
    ASSERT_EQ(Armature.FerroSel, r);
    const double x5 = f.XVertice(r, 5);
    int tasto = kTastoSinistra;  // the bar's first vertex lies near the right edge
    p5.KeyDown(tasto, 0);
    EXPECT_NEAR(f.XVertice(r, 5), x5 - 1, 1e-9);
    const auto quadrati = [](const platform::PictureBox& p, bool pieni) {
        std::vector<platform::BoxOp> v;
        for (const auto& op : p.ops())
            if (const auto* q = std::get_if<platform::BoxOp>(&op); q && q->color == platform::qb_color(12) && q->filled == pieni)
                v.push_back(*q);
        return v;
    };
    const auto contorni = quadrati(p5, false);
    ASSERT_EQ(contorni.size(), static_cast<std::size_t>(f.NumVertici(r)));
    for (int k = 1; k <= f.NumVertici(r); ++k) {
        EXPECT_NEAR((contorni[k - 1].x1 + contorni[k - 1].x2) / 2, f.XVertice(r, k), 1e-9) << k;
        EXPECT_NEAR(-(contorni[k - 1].y1 + contorni[k - 1].y2) / 2, f.YVertice(r, k), 1e-9) << k;
    }
    // A block corner under the cantilever picture's pointer: its two filled squares, no outline.
    const StaffeTab& b = Armature.Staffe;
    muovi(p5, b.XVerticeBlocco(1, 3), b.YVerticeBlocco(1, 3));
    p5.MouseDown(platform::vbLeftButton, 0, 0, 0);
    p5.MouseUp(platform::vbLeftButton, 0, 0, 0);
    p5.Click();
    const std::size_t prima = p5.ops().size();
    p5.DblClick();
    std::vector<platform::BoxOp> nuovi;
    for (std::size_t k = prima; k < p5.ops().size(); ++k)
        if (const auto* q = std::get_if<platform::BoxOp>(&p5.ops()[k]); q && q->color == platform::qb_color(12))
            nuovi.push_back(*q);
    ASSERT_EQ(nuovi.size(), 2u);
    for (const auto& q : nuovi) {
        EXPECT_TRUE(q.filled);
        EXPECT_NEAR((q.x1 + q.x2) / 2, b.XVerticeBlocco(1, 3), 1e-9);
    }
    EXPECT_TRUE(quadrati(p5, false).empty());
}

// A joist bar dragged on the joist picture, snap off: the first move draws the views again
// without the bar (as many persistent ops fewer as the bar takes), and every move leaves that
// picture as it is and draws over it only the bar, whole, where the pointer took it (the first
// move's drawing shifted by the pointer's further travel, nothing left of the move before); the
// picture shown is the one the same list gives when painted afresh; after the release the
// picture is all persistent and is what a fresh full redraw of the views draws, op for op and
// pixel for pixel.
TEST_F(PaginaSbalzoLat, TrascinamentoSulTravettoComeUnRidisegno) {
    apri();
    esegui(1);
    w().chkSnap.SetValue(platform::vbUnchecked);
    platform::PictureBox& p6 = w().PicArm6;
    const FerriLongTab& f = Armature.Ferri;
    const double x0 = f.XVertice(1, 1) + 0.25 * (f.XVertice(1, 2) - f.XVertice(1, 1)), y0 = f.YVertice(1, 1);
    const auto muovi = [&](double x, double y, int tasto) {
        p6.MouseMove(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    };
    const auto persistenti = [](const platform::PictureBox& p, bool si) {
        std::vector<platform::DrawOp> v;
        for (const auto& op : p.ops())
            if (std::visit([](const auto& o) { return o.state.persistent; }, op) == si) v.push_back(op);
        return v;
    };
    // The picture as the list gives it painted afresh: the rasters dropped, painted again.
    const auto da_capo = [](platform::PictureBox& p) {
        p.resize(p.width_pixels(), p.height_pixels());
        return p.render();
    };
    const double x11 = f.XVertice(1, 1);
    // The views as the run drew them (the press frames the picked bar over them).
    const std::size_t intera = persistenti(p6, true).size();
    muovi(x0, y0, 0);
    p6.MouseDown(platform::vbLeftButton, 0, static_cast<float>(x0), static_cast<float>(-y0));
    ASSERT_EQ(Armature.TipoSelezione, "Long");
    ASSERT_EQ(Armature.FerroSel, 1);
    std::vector<platform::DrawOp> base, primo;
    const double passo = 3.5;
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        muovi(x0 + passo * k, y0 + 1, platform::vbLeftButton);
        const std::vector<platform::DrawOp> bar = persistenti(p6, false);
        ASSERT_FALSE(bar.empty());
        if (k == 1) {
            base = persistenti(p6, true);
            primo = bar;
            EXPECT_EQ(base.size() + bar.size(), intera);
        }
        EXPECT_TRUE(persistenti(p6, true) == base);
        ASSERT_EQ(bar.size(), primo.size());
        const double d = passo * (k - 1);
        for (std::size_t i = 0; i < bar.size(); ++i) {
            if (const auto* l = std::get_if<platform::LineOp>(&bar[i])) {
                const auto& l1 = std::get<platform::LineOp>(primo[i]);
                EXPECT_NEAR(l->x1, l1.x1 + d, 1e-3) << i;
                EXPECT_NEAR(l->x2, l1.x2 + d, 1e-3) << i;
                EXPECT_NEAR(l->y1, l1.y1, 1e-3) << i;
            } else if (const auto* t = std::get_if<platform::TextOp>(&bar[i])) {
                const auto& t1 = std::get<platform::TextOp>(primo[i]);
                EXPECT_EQ(t->text, t1.text) << i;
                EXPECT_NEAR(t->x, t1.x + d, 1e-3) << i;
            }
        }
        if (k % 4 == 0) {
            const platform::Image mostrata = p6.render();
            EXPECT_TRUE(da_capo(p6) == mostrata);
        }
    }
    p6.MouseUp(platform::vbLeftButton, 0, static_cast<float>(x0 + passo * 12), static_cast<float>(-(y0 + 1)));
    EXPECT_NEAR(f.XVertice(1, 1), x11 + passo * 12, 1e-3);
    EXPECT_TRUE(persistenti(p6, false).empty());
    const std::vector<platform::DrawOp> rilasciata = p6.ops(), sbalzo = w().PicArm5.ops();
    const platform::Image mostrata = p6.render(), mostrata5 = w().PicArm5.render();
    w().PaginaArmatura.RidisegnaFerri();
    EXPECT_TRUE(p6.ops() == rilasciata);
    EXPECT_TRUE(p6.render() == mostrata);
    EXPECT_TRUE(w().PicArm5.ops() == sbalzo);
    EXPECT_TRUE(w().PicArm5.render() == mostrata5);
    // A drag whose release never came: the next press draws the views with the bar again.
    const double x1 = f.XVertice(1, 1) + 0.25 * (f.XVertice(1, 2) - f.XVertice(1, 1)), y1 = f.YVertice(1, 1);
    muovi(x1, y1, 0);
    p6.MouseDown(platform::vbLeftButton, 0, static_cast<float>(x1), static_cast<float>(-y1));
    muovi(x1 + 5, y1, platform::vbLeftButton);
    ASSERT_TRUE(w().PaginaArmatura.SenzaElemento());
    p6.MouseDown(platform::vbLeftButton, 0, static_cast<float>(x1 + 5), static_cast<float>(-y1));
    EXPECT_FALSE(w().PaginaArmatura.SenzaElemento());
    EXPECT_GE(persistenti(p6, true).size(), intera);
    p6.MouseUp(platform::vbLeftButton, 0, static_cast<float>(x1 + 5), static_cast<float>(-y1));
    Modulo.DatiModificati = false;
}

}  // namespace
}  // namespace dunor
