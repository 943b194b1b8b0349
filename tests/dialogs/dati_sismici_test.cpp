// The dialog "Parametri Sismici" as the user meets it, opened as the callers open it, over the
// real hazard database, and its exchange array.
#include "dialogs/sismica/dati_sismici.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/drawing/simboli_griglie.h"
#include "platform/headless/headless_backend.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "tests/dialogs/sismica/archivio_sintetico_support.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using namespace platform;

DatiSismici& dlg(Form& f) { return dynamic_cast<DatiSismici&>(f); }

class DialogoSismico : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        Modulo.IndiceModulo = kModuloMuro;
        ui.accept_ok_only_messages(true);
        rt::set_decimal_separator(',');
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
    // Opens the dialog through the callers' function and runs `azioni` in it.
    bool apri(std::function<void(DatiSismici&)> azioni) {
        ui.on_modal("DatiSismici", [azioni](Form& f) { azioni(dlg(f)); });
        return ApriDatiSismici("Muro a mensola");
    }
    void scegli_cella(DatiSismici& d, int riga, const std::string& voce) {
        d.GridDati.click_cell(riga, 1);
        d.cmbDati.choose(voce);
    }
    // The wall's site: coordinates typed, SLV, soil and topography chosen.
    void sito_muro(DatiSismici& d, const char* suolo = "B", const char* topografia = "T2") {
        d.txtLON.type("13,4");
        d.txtLAT.type("42,35");
        scegli_cella(d, 0, "SLV --> Pvr=10%");
        scegli_cella(d, 1, suolo);
        scegli_cella(d, 2, topografia);
    }
    HeadlessBackend ui;
};

TEST_F(DialogoSismico, OneSearchPerTypedCoordinateAtMostTwoForAMunicipality) {
    EXPECT_TRUE(apri([&](DatiSismici& d) {
        sito_muro(d);
        int n = d.RicercheEseguite();
        d.txtLAT.SetText("42,36");
        EXPECT_EQ(d.RicercheEseguite(), n + 1);
        n = d.RicercheEseguite();
        d.opzInput1.click();
        EXPECT_LE(d.RicercheEseguite(), n + 2);
        n = d.RicercheEseguite();
        d.cmbNomeComune.choose(2);
        EXPECT_LE(d.RicercheEseguite(), n + 2);
        EXPECT_GE(d.RicercheEseguite(), n + 1);
        EXPECT_EQ(d.cmbIstatComune.ListIndex(), 2);
        EXPECT_EQ(d.txtLON.Text(), "9,334");
        EXPECT_EQ(d.Grid4punti.TextMatrix(1, 2).empty(), false);
        EXPECT_FALSE(d.GridRis.TextMatrix(1, 7).empty());
        n = d.RicercheEseguite();
        d.opzInput2.click();
        EXPECT_LE(d.RicercheEseguite(), n + 2);
        EXPECT_TRUE(d.Lb_NomeIstat.Visible());
        EXPECT_EQ(d.Lb_NomeIstat.Caption(), "Abbadia Lariana");
        d.cmdOK.click();
    }));
    EXPECT_EQ(ValoriSismici(0).numero(), 2);
    EXPECT_EQ(ValoriSismici(34).testo(), "Abbadia Lariana");
}

TEST_F(DialogoSismico, RoundTripOfTheWallsUse) {
    ASSERT_TRUE(apri([&](DatiSismici& d) {
        sito_muro(d);
        d.GridDati.click_cell(3, 1);
        d.txtCellaDati.type("0,5");
        d.txtVitaNom.type("50");
        d.cmbClasseUso.choose("III");
        EXPECT_EQ(d.Stato().QuotaRelativa, 0.5);
        d.cmdOK.click();
    }));
    const ScambioSismico primo = ValoriSismici;
    EXPECT_DOUBLE_EQ(primo(2).numero(), 13.4);
    EXPECT_EQ(primo(9).testo(), "B");
    EXPECT_EQ(primo(11).testo(), "0,5");
    EXPECT_EQ(primo(35).testo(), "III");
    EXPECT_EQ(primo(36).numero(), 75);  // SLD at VR 75
    EXPECT_FALSE(primo(21).vuoto());

    ASSERT_TRUE(apri([&](DatiSismici& d) {
        EXPECT_TRUE(d.opzInput0.Value());
        EXPECT_EQ(d.txtLON.Text(), "13,4");
        EXPECT_EQ(d.GridDati.TextMatrix(0, 1), "SLV --> Pvr=10%");
        EXPECT_EQ(d.GridDati.TextMatrix(3, 1), "0,5");
        EXPECT_EQ(d.cmbClasseUso.Text(), "II");  // the list always opens on II
        EXPECT_FALSE(d.GridRis.TextMatrix(1, 0).empty());  // the load ends with a recalculation
        EXPECT_EQ(d.RicercheEseguite(), 1);
        d.cmbClasseUso.choose("III");
        d.cmdOK.click();
    }));
    for (int slot = 0; slot < ScambioSismico::kSlot; ++slot)
        EXPECT_EQ(ValoriSismici(slot), primo(slot)) << slot << " " << ValoriSismici(slot).testo();

    // Class IV, then reopen: II is shown, slot 35 still says IV.
    ASSERT_TRUE(apri([&](DatiSismici& d) {
        d.cmbClasseUso.choose("IV");
        d.cmdOK.click();
    }));
    EXPECT_FALSE(apri([&](DatiSismici& d) {
        EXPECT_EQ(d.cmbClasseUso.Text(), "II");
        d.cmdAnnulla.click();
    }));
    EXPECT_EQ(ValoriSismici(35).testo(), "IV");
}

TEST_F(DialogoSismico, OkAfterAFailedSearchStaysOpen) {
    ScambioSismico prima;
    EXPECT_FALSE(apri([&](DatiSismici& d) {
        d.txtLON.SetText("10,628");
        d.txtLAT.SetText("44,8");
        scegli_cella(d, 0, "SLV --> Pvr=10%");
        scegli_cella(d, 1, "C");
        scegli_cella(d, 2, "T1");
        prima = ValoriSismici;
        const std::size_t m = ui.messages().size();
        d.txtLAT.SetText("36");
        ASSERT_EQ(ui.messages().size(), m + 1);
        EXPECT_EQ(ui.messages().back().text, "Coordinate del punto non valide!");
        EXPECT_TRUE(d.GridRis.TextMatrix(1, 7).empty());
        d.cmdOK.click();
        EXPECT_EQ(ui.messages().back().text, "Coordinate del punto non valide!");
        EXPECT_TRUE(d.shown());
        d.cmdAnnulla.click();
    }));
    EXPECT_EQ(ValoriSismici, prima);
}

TEST_F(DialogoSismico, EditingTheDataGridAndTheFactorBoxes) {
    EXPECT_TRUE(apri([&](DatiSismici& d) {
        sito_muro(d);
        const std::string tr = d.GridRis.TextMatrix(1, 0);
        // Delete empties the limit-state cell and keeps the limit state.
        d.GridDati.click_cell(0, 1);
        d.GridDati.focus();
        d.GridDati.press_key(vbKeyDelete);
        EXPECT_EQ(d.GridDati.TextMatrix(0, 1), "");
        EXPECT_EQ(d.Stato().StatoLimite, "SLV --> Pvr=10%");
        // The long entry reads as the short one.
        d.GridDati.double_click_cell(0, 1);
        EXPECT_EQ(d.cmbDati.List(2), "SLV --> Pvr=10% --> Tr=475");
        d.cmbDati.choose(2);
        EXPECT_EQ(d.GridRis.TextMatrix(1, 0), tr);
        // h/H above 1.
        d.GridDati.click_cell(3, 1);
        d.txtCellaDati.type("2");
        EXPECT_EQ(d.txtCellaDati.Text(), "1");
        EXPECT_EQ(d.Stato().QuotaRelativa, 1);
        // The number filter: a second leading zero is refused, "0,05" goes in, "-" does not.
        d.cmbSpettro.choose(kElasticoOrizz);
        d.txtCsi.SetText("");
        d.txtCsi.type("00");
        EXPECT_EQ(d.txtCsi.Text(), "0");
        d.txtCsi.SetText("");
        d.txtCsi.type("-0,05");
        EXPECT_EQ(d.txtCsi.Text(), "0,05");
        d.txtTvibr.SetText("");
        d.txtTvibr.type("5");
        EXPECT_EQ(d.txtTvibr.Text(), "4");
        EXPECT_EQ(d.Stato().Periodo, 4);
        // Option1 with q 3 and no regularity: q0 = q / 0.8.
        d.cmbSpettro.choose(kInelasticoOrizz);
        d.txt_q_IO.SetText("3");
        d.Option1.click();
        EXPECT_EQ(d.txt_qo_IO.Text(), "3,75");
        d.cmdOK.click();
    }));
}

TEST_F(DialogoSismico, EnablingByKind) {
    EXPECT_TRUE(apri([&](DatiSismici& d) {
        const std::vector<Control*> tutti = {&d.Frame_SEO, &d.Frame_SIO, &d.Frame_SPV, &d.txtTvibr, &d.txtCsi,
                                             &d.txt_q_EO, &d.txt_q_IO, &d.txt_qo_IO, &d.txt_q_PV};
        const std::vector<std::vector<Control*>> attesi = {
            {}, {}, {},
            {&d.Frame_SEO, &d.txtTvibr, &d.txtCsi},
            {&d.Frame_SIO, &d.txtTvibr, &d.txt_q_IO, &d.txt_qo_IO},
            {&d.Frame_SPV, &d.txtTvibr, &d.txt_q_PV}};
        for (int k = 0; k < kNumTipiCalcolo; ++k) {
            d.cmbSpettro.choose(k);
            for (Control* c : tutti) {
                const bool atteso = std::find(attesi[k].begin(), attesi[k].end(), c) != attesi[k].end();
                EXPECT_EQ(c->Enabled(), atteso) << "kind " << k << " " << c->Name();
            }
        }
        d.cmdOK.click();
    }));
    EXPECT_EQ(ValoriSismici(30).numero(), kVerticale);
}

TEST_F(DialogoSismico, StairPresetsOpenWithoutCalculation) {
    Modulo.IndiceModulo = 13;
    ValoriSismici(30) = 5.0;
    ValoriSismici(29) = 0.35;
    EXPECT_TRUE(apri([&](DatiSismici& d) {
        EXPECT_TRUE(d.opzInput0.Value());
        EXPECT_EQ(d.cmbSpettro.ListIndex(), kVerticale);
        EXPECT_EQ(d.cmbNomeComune.ListIndex(), 0);
        EXPECT_EQ(d.cmbIsole.ListIndex(), 0);
        EXPECT_EQ(d.txtLON.Text(), "");
        EXPECT_EQ(d.GridDati.TextMatrix(0, 1), "");
        EXPECT_EQ(d.RicercheEseguite(), 0);
        EXPECT_TRUE(d.Frame_SPV.Enabled());
        // The site and the cells, then OK from the vertical kind.
        sito_muro(d, "C", "T1");
        EXPECT_FALSE(d.txtSpettro.Text().empty());
        d.cmdOK.click();
    }));
    EXPECT_FALSE(ValoriSismici(33).vuoto());
    EXPECT_TRUE(ValoriSismici(21).vuoto());  // no coefficient calculation ran for the stair
    EXPECT_DOUBLE_EQ(ValoriSismici(29).numero(), 0.35);
}

TEST_F(DialogoSismico, IslandFromAnEmptySlotAndCorruptSlot) {
    ValoriSismici(30) = "abc";
    EXPECT_FALSE(apri([&](DatiSismici& d) {
        EXPECT_EQ(d.cmbSpettro.ListIndex(), 0);
        sito_muro(d);
        ASSERT_FALSE(d.GridRis.TextMatrix(1, 7).empty());
        d.opzInput3.click();  // the island restored from the empty slot: the first, its values
        EXPECT_EQ(d.cmbIsole.Text(), "Arcipelago Toscano");
        EXPECT_TRUE(d.Stato().RisultatiValidi);
        EXPECT_EQ(d.GridMedia.TextMatrix(7, 1), "0,500");
        EXPECT_EQ(d.Grid4punti.TextMatrix(1, 1), "---");
        d.cmdAnnulla.click();
    }));
    EXPECT_EQ(ValoriSismici(30).testo(), "abc");
}

// The islands outside the grid (Allegato B, Tabella 2, by hand at 475 years): in island mode the
// island's values whatever the boxes hold (Cagliari's seat left there used to give "Coordinate
// del punto non valide!" and no values), and the municipalities on them found by name.
TEST_F(DialogoSismico, IslandsAndTheirMunicipalitiesTakeTheIslandsValues) {
    struct Caso {
        const char* comune;  // by name; the island of its seat
        const char* ag;      // at 475 years: GridMedia row 7 and, at SLV, GridRis
        const char* f0;
        const char* tc;
    } casi[] = {{"Cagliari", "0,500", "2,880", "0,340"},       // Sardegna
                {"Portoferraio", "0,500", "2,880", "0,340"},   // Arcipelago Toscano
                {"Ventotene", "0,600", "2,920", "0,476"},
                {"Isole Tremiti", "1,500", "2,500", "0,400"},
                {"Lipari", "2,200", "2,580", "0,306"}};
    EXPECT_TRUE(apri([&](DatiSismici& d) {
        d.txtLON.type("9,11");  // Cagliari's seat, far from every node of the grid
        d.txtLAT.type("39,22");
        scegli_cella(d, 0, "SLV --> Pvr=10%");
        scegli_cella(d, 1, "B");
        scegli_cella(d, 2, "T1");
        d.txtVitaNom.type("50");  // SLV, VN 50, class II: VR 50, TR 475 years
        EXPECT_FALSE(d.Stato().RisultatiValidi);
        const std::size_t m = ui.messages().size();
        d.opzInput3.click();
        d.cmbIsole.choose("Sardegna");
        EXPECT_EQ(ui.messages().size(), m);
        ASSERT_TRUE(d.Stato().RisultatiValidi);
        EXPECT_EQ(d.GridMedia.TextMatrix(7, 1), "0,500");
        EXPECT_EQ(d.GridMedia.TextMatrix(7, 2), "2,880");
        EXPECT_EQ(d.GridMedia.TextMatrix(7, 3), "0,340");
        EXPECT_EQ(d.GridMedia.TextMatrix(1, 1), "0,186");  // 30 years
        EXPECT_EQ(d.GridRis.TextMatrix(1, 0), "475");
        EXPECT_EQ(d.GridRis.TextMatrix(1, 4), "0,500");
        d.txtLON.SetText("");  // the boxes do not count in island mode
        EXPECT_TRUE(d.Stato().RisultatiValidi);
        EXPECT_EQ(d.GridMedia.TextMatrix(7, 1), "0,500");

        d.opzInput1.click();
        for (const Caso& c : casi) {
            d.cmbNomeComune.choose(c.comune);
            EXPECT_TRUE(d.Stato().RisultatiValidi) << c.comune;
            EXPECT_EQ(d.GridMedia.TextMatrix(7, 1), c.ag) << c.comune;
            EXPECT_EQ(d.GridMedia.TextMatrix(7, 2), c.f0) << c.comune;
            EXPECT_EQ(d.GridMedia.TextMatrix(7, 3), c.tc) << c.comune;
            EXPECT_EQ(d.GridRis.TextMatrix(1, 4), c.ag) << c.comune;
            EXPECT_EQ(d.Grid4punti.TextMatrix(1, 1), "---") << c.comune;
        }
        EXPECT_EQ(ui.messages().size(), m);
        d.cmbNomeComune.choose("Livorno");  // on the mainland: the grid's four points
        EXPECT_NE(d.Grid4punti.TextMatrix(1, 1), "---");
        EXPECT_TRUE(d.Stato().RisultatiValidi);
        d.cmbNomeComune.choose("Lipari");
        d.opzInput2.click();  // by code, the same municipality
        EXPECT_EQ(d.GridMedia.TextMatrix(7, 1), "2,200");
        d.cmdOK.click();
    }));
    EXPECT_EQ(ValoriSismici(0).numero(), 2);
    EXPECT_DOUBLE_EQ(ValoriSismici(16).numero(), static_cast<float>(2.2));  // ag at SLV (single precision), Lipari's island
    EXPECT_EQ(ValoriSismici(34).testo(), "Lipari");
}

// The user's path: three municipalities searched by name, then the island Lipari and OK. The
// values are Lipari's (ag 2.200 g/10 at 475 years, as above), and so is the site handed over: no
// municipality and no coordinates of the earlier searches, the island by its list position.
TEST_F(DialogoSismico, AnIslandAfterSearchesNamesTheIslandOnly) {
    EXPECT_TRUE(apri([&](DatiSismici& d) {
        scegli_cella(d, 0, "SLV --> Pvr=10%");
        scegli_cella(d, 1, "B");
        scegli_cella(d, 2, "T1");
        d.txtVitaNom.type("50");
        d.opzInput1.click();
        for (const char* c : {"Lipari", "Capri", "Potenza"}) d.cmbNomeComune.choose(c);
        d.opzInput3.click();
        d.cmbIsole.choose("Lipari");
        ASSERT_TRUE(d.Stato().RisultatiValidi);
        d.cmdOK.click();
    }));
    EXPECT_DOUBLE_EQ(ValoriSismici(16).numero(), static_cast<float>(2.2));
    EXPECT_EQ(ValoriSismici(34).testo(), "");
    EXPECT_TRUE(ValoriSismici(2).vuoto());
    EXPECT_TRUE(ValoriSismici(3).vuoto());
    EXPECT_EQ(IsolaSito(ValoriSismici), "Lipari");

    // The municipality of Lipari, then its own island: both named, its seat's coordinates kept.
    EXPECT_TRUE(apri([&](DatiSismici& d) {
        d.opzInput1.click();
        d.cmbNomeComune.choose("Potenza");
        d.cmbNomeComune.choose("Lipari");
        const std::string lon = d.txtLON.Text();
        d.opzInput3.click();
        d.cmbIsole.choose("Lipari");
        d.cmdOK.click();
        EXPECT_EQ(ValoriSismici(2).testo(), rt::number_text(LeggiCoordinata(lon)));
    }));
    EXPECT_EQ(ValoriSismici(34).testo(), "Lipari");
    EXPECT_EQ(IsolaSito(ValoriSismici), "Lipari");
}

// Every factor recomputes: a new q0, q, "Regolarità in altezza" or option used to leave the q
// box, the spectrum shown and what OK hands over at their old values. Sd is checked in closed
// form on the plateau TB <= T < TC: Sd = ag·S·F0/q (ag in g, S = SS·ST).
TEST_F(DialogoSismico, EveryFactorRecomputes) {
    double sd = 0;
    ASSERT_TRUE(apri([&](DatiSismici& d) {
        sito_muro(d);
        const auto scrivi = [](TextBox& t, const char* testo) {
            t.focus();
            t.SetSelStart(0);
            t.SetSelLength(static_cast<int>(t.Text().size()));
            t.type(testo);
        };
        // The elastic spectrum's 1/η in the dialog's format.
        d.cmbSpettro.choose(kElasticoOrizz);
        scrivi(d.txtCsi, "30");  // η = max(√(10/35), 0.55) = 0.55
        EXPECT_EQ(d.txt_q_EO.Text(), "1,818");
        EXPECT_EQ(d.lb_eta_EO.Caption(), " = 0,550");

        d.cmbSpettro.choose(kInelasticoOrizz);
        scrivi(d.txtTvibr, "0,3");
        const auto sd_atteso = [&](double q) {
            const StatoDatiSismici& s = d.Stato();
            EXPECT_TRUE(s.RisultatiValidi);
            EXPECT_GE(s.Periodo, s.Amplificazione.TB);
            EXPECT_LT(s.Periodo, s.Amplificazione.TC);
            return s.Limite.Ag / 10 * s.Amplificazione.Ss * s.Amplificazione.St * s.Limite.F0 / q;
        };
        struct Passo {
            const char* nome;
            std::function<void()> azione;
            const char *q, *q0;  // the boxes after it
            double q_uso;
        } passi[] = {
            {"Option2, q0 = 4", [&] { d.Option2.click(); scrivi(d.txt_qo_IO, "4"); }, "3,2", "4", 3.2},
            {"Regolarità ticked", [&] { d.chkRegolarita.click(); }, "4", "4", 4},
            {"Option1, q = 2,5", [&] { d.Option1.click(); scrivi(d.txt_q_IO, "2,5"); }, "2,5", "2,5", 2.5},
            {"Regolarità cleared", [&] { d.chkRegolarita.click(); }, "2,5", "3,125", 2.5},
            {"Option2", [&] { d.Option2.click(); }, "2,5", "3,125", 2.5},
            {"q0 = 5", [&] { scrivi(d.txt_qo_IO, "5"); }, "4", "5", 4},
        };
        for (const Passo& p : passi) {
            p.azione();
            EXPECT_EQ(d.txt_q_IO.Text(), p.q) << p.nome;
            EXPECT_EQ(d.txt_qo_IO.Text(), p.q0) << p.nome;
            EXPECT_NEAR(d.Stato().Sd, sd_atteso(p.q_uso), 1e-12) << p.nome;
            EXPECT_EQ(d.txtSpettro.Text(), rt::format_number(sd_atteso(p.q_uso), "0.0000")) << p.nome;
            EXPECT_EQ(d.lb_eta_IO.Caption(), rt::format_number(1 / p.q_uso, " = 0.000")) << p.nome;
        }
        sd = d.Stato().Sd;
        d.cmdOK.click();
    }));
    EXPECT_DOUBLE_EQ(ValoriSismici(26).numero(), 5);
    EXPECT_DOUBLE_EQ(ValoriSismici(27).numero(), 4);
    EXPECT_DOUBLE_EQ(ValoriSismici(32).numero(), sd);
}

// The coordinate boxes take numbers only (the key filter of the other number boxes), and a value
// outside the grid's box is refused with a message: "1e999" used to raise error 6 out of the
// box's Change and leave the previous search current. Nothing of the previous site reaches OK.
TEST_F(DialogoSismico, CoordinatesAreNumbersWithinTheGridsBox) {
    ScambioSismico prima;
    EXPECT_FALSE(apri([&](DatiSismici& d) {
        sito_muro(d);
        ASSERT_TRUE(d.Stato().RisultatiValidi);
        prima = ValoriSismici;
        d.txtLON.type("1e-3x,4");  // focus selects the box's text; the letters and the sign are dropped
        EXPECT_EQ(d.txtLON.Text(), "13,4");
        EXPECT_TRUE(d.Stato().RisultatiValidi);
        // Texts past the filter (restored, pasted by a program).
        const char* casi[][2] = {{"1e999", "42,35"}, {"13,4", "4235"}, {"-13,4", "42,35"}, {"13,4", "1E+400"},
                                 {"19,5", "42,35"}};
        for (const auto& c : casi) {
            d.txtLON.SetText("13,4");
            d.txtLAT.SetText("42,35");
            ASSERT_TRUE(d.Stato().RisultatiValidi);
            const std::size_t m = ui.messages().size();
            d.txtLON.SetText(c[0]);
            d.txtLAT.SetText(c[1]);
            ASSERT_GT(ui.messages().size(), m) << c[0] << " " << c[1];
            EXPECT_EQ(ui.messages().back().text, kCoordinateFuoriCampo);
            EXPECT_FALSE(d.Stato().RisultatiValidi);
            EXPECT_TRUE(d.GridRis.TextMatrix(1, 7).empty());
            EXPECT_TRUE(d.GridMedia.TextMatrix(7, 1).empty());
            EXPECT_TRUE(d.Grid4punti.TextMatrix(1, 1).empty());
        }
        d.cmdOK.click();  // refused: the dialog stays open
        EXPECT_EQ(ui.messages().back().text, kCoordinateFuoriCampo);
        EXPECT_FALSE(d.ChiusoConOK());
        d.cmdAnnulla.click();
    }));
    EXPECT_EQ(ValoriSismici, prima);
}

// A damaged database (values that no grid holds, though the engine's integrity check accepts
// them) or an empty file is reported by its file, and the dialog hands nothing over: one node's
// AG475 at -4.4e125 used to raise error 6 in the search, 125449,5 to reach the caller as kh 46,9.
TEST_F(DialogoSismico, DamagedDatabaseIsReportedByItsFile) {
    const char* guasti[] = {"UPDATE DatiSism SET AG475 = -4.4e125 WHERE ID = 22253",
                            "UPDATE DatiSism SET AG475 = 125449.5 WHERE ID = 22253",
                            "UPDATE DatiSism SET LON = 9e999 WHERE ID = 22253"};
    ValoriSismici(2) = 13.4;
    const ScambioSismico prima = ValoriSismici;
    for (const char* sql : guasti) {
        const auto cartella = testing::temp_root() / "danneggiato";
        const auto file = testing::crea_archivio_sintetico(cartella);
        testing::modifica_archivio(file, sql);
        Percorsi.PercorsoProgramma = cartella.string() + "/";
        EXPECT_FALSE(ApriDatiSismici(""));
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_EQ(ui.messages().back().text.rfind(kArchivioDanneggiato + file.string() + " (DatiSism, ID 22253: ", 0), 0u)
            << ui.messages().back().text;
    }
    const auto vuoto = testing::temp_root() / "vuoto";
    std::filesystem::create_directories(vuoto);
    std::ofstream{vuoto / "DatiSismici.db"};
    Percorsi.PercorsoProgramma = vuoto.string() + "/";
    EXPECT_FALSE(ApriDatiSismici(""));
    EXPECT_EQ(ui.messages().back().text, kArchivioNonApribile + (vuoto / "DatiSismici.db").string());
    EXPECT_EQ(ValoriSismici, prima);
    EXPECT_TRUE(ui.modal_shows().empty());
}

TEST_F(DialogoSismico, MissingDatabase) {
    Percorsi.PercorsoProgramma = "/nonexistent/";
    ValoriSismici(2) = 13.4;
    const ScambioSismico prima = ValoriSismici;
    EXPECT_FALSE(ApriDatiSismici(""));
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_NE(ui.messages().back().text.find(kArchivioNonApribile), std::string::npos);
    EXPECT_EQ(ValoriSismici, prima);
    EXPECT_TRUE(ui.modal_shows().empty());
}

// Rows of a picture that hold ink (alpha above a half), in bands separated by clear rows.
int bande_inchiostro(const Image& im) {
    int bande = 0;
    bool prima = false;
    for (int y = 0; y < im.height(); ++y) {
        bool riga = false;
        for (int x = 0; x < im.width(); ++x) riga = riga || (im.pixel(x, y) >> 24) > 128;
        if (riga && !prima) ++bande;
        prima = riga;
    }
    return bande;
}

TEST(SimboliGriglie, PicturesFitTheirCellsAndTakeTheUnitUnderWhenNarrow) {
    struct Caso {
        const char* simbolo;
        double larghezza, altezza;
        int righe;
    };
    // The results grid's narrow columns (570, 450 twips), the averages' (960) and the periods'
    // column (1350); a cell too small for either layout at the first size shrinks the font.
    for (const Caso& c : {Caso{"T_R [anni]", 570, 440, 2}, Caso{"a_max [g/10]", 570, 440, 2},
                          Caso{"a_g [g/10]", 570, 440, 2}, Caso{"a_g [g/10]", 960, 400, 1},
                          Caso{"T_c* [s]", 960, 400, 1}, Caso{"S_S", 450, 440, 1}, Caso{"β_m", 450, 440, 1},
                          Caso{"T_R = 2475", 1350, 330, 1}, Caso{"LON [°]", 720, 400, 1},
                          Caso{"T_R [anni]", 330, 440, 2}}) {
        const Image im = ImmagineSimbolo(c.simbolo, c.larghezza, c.altezza);
        ASSERT_FALSE(im.empty()) << c.simbolo;
        EXPECT_LE(im.width() * 15, c.larghezza - 30) << c.simbolo << " " << c.larghezza;
        EXPECT_LE(im.height() * 15, c.altezza - 30) << c.simbolo << " " << c.larghezza;
        // The subscript hangs into the base's band; the unit under it is a band of its own.
        EXPECT_EQ(bande_inchiostro(im), c.righe) << c.simbolo << " " << c.larghezza;
    }
    // The subscript is a smaller, lower mark: "T_c" is not "Tc".
    EXPECT_NE(ImmagineSimbolo("T_c", 960, 400), ImmagineSimbolo("Tc", 960, 400));
    EXPECT_TRUE(ImmagineSimbolo("T_R", 20, 440).empty());  // no room at all
}

TEST_F(DialogoSismico, HeaderSymbolsArePicturesWithinTheirCellsForEveryKind) {
    EXPECT_TRUE(apri([&](DatiSismici& d) {
        // Shown from the first column and row: the period's column, the limit state's row.
        EXPECT_EQ(d.GridRis.LeftCol(), 0);
        EXPECT_EQ(d.GridDati.TopRow(), 0);
        sito_muro(d);
        const auto controlla = [](const Grid& g, int r, int c, const std::string& dove) {
            const Image& im = g.cell_picture(r, c);
            ASSERT_FALSE(im.empty()) << dove;
            EXPECT_TRUE(g.TextMatrix(r, c).empty()) << dove;
            EXPECT_LE(im.width() * 15, g.ColWidth(c)) << dove;
            EXPECT_LE(im.height() * 15, g.RowHeight(r)) << dove;
            EXPECT_GE(bande_inchiostro(im), 1) << dove;
        };
        for (int c = 1; c < 5; ++c) controlla(d.Grid4punti, 0, c, "Grid4punti " + std::to_string(c));
        for (int c = 1; c < 4; ++c) controlla(d.GridMedia, 0, c, "GridMedia " + std::to_string(c));
        for (int r = 1; r < 10; ++r) controlla(d.GridMedia, r, 0, "GridMedia row " + std::to_string(r));
        std::set<std::pair<int, int>> diverse;
        const Image beta_m = d.GridRis.cell_picture(0, 8);
        for (int k = 0; k < kNumTipiCalcolo; ++k) {
            d.cmbSpettro.choose(k);
            for (int c = 0; c < kColonneGridRis; ++c)
                controlla(d.GridRis, 0, c, "kind " + std::to_string(k) + " GridRis " + std::to_string(c));
            if (d.GridRis.cell_picture(0, 8) != beta_m) diverse.insert({k, 8});
        }
        // β_s for the slopes and excavations, T_B for the spectra.
        EXPECT_EQ(diverse, (std::set<std::pair<int, int>>{{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}}));
        d.cmbSpettro.choose(kOpereSostegno);
        EXPECT_EQ(d.GridRis.cell_picture(0, 8), beta_m);
        d.cmdOK.click();
    }));
}

TEST_F(DialogoSismico, PointLabelsStayInsideTheirPicture) {
    // Sites over the national grid, from the north-west to Sicily and the far east.
    for (const auto& [lon, lat] : {std::pair{"7,68", "45,07"}, {"13,4", "42,35"}, {"15,65", "38,11"},
                                  {"12,44", "37,8"}, {"18,17", "40,35"}, {"12,05", "43,91"}}) {
        EXPECT_FALSE(apri([&, lon, lat](DatiSismici& d) {
            d.txtLON.type(lon);
            d.txtLAT.type(lat);
            ASSERT_TRUE(d.Stato().Ricerca.Valida) << lon << " " << lat;
            PictureBox& p = d.picPunti;
            int etichette = 0;
            for (const platform::DrawOp& op : p.ops()) {
                const auto* t = std::get_if<platform::TextOp>(&op);
                if (!t) continue;
                ++etichette;
                p.set_font(t->state.font);
                EXPECT_GE(t->x, 0) << t->text;
                EXPECT_LE(t->x + p.text_width(t->text), p.scale_width() + 1e-12) << lon << " " << t->text;
                EXPECT_GE(t->y, 0) << t->text;
                EXPECT_LE(t->y + p.text_height(t->text), p.scale_height() + 1e-12) << lat << " " << t->text;
            }
            EXPECT_EQ(etichette, 4);
            d.cmdAnnulla.click();
        }));
    }
}

TEST(CartinaSismica, TheGridIsOnePictureWithTheDotsOfOnePointEach) {
    // The map as dots drawn one by one, in its scale, against the one picture of them.
    std::vector<NodoSismico> nodi;
    for (double lon = 6.5; lon < 19; lon += 0.11)
        for (double lat = 36.4; lat < 47.2; lat += 0.07) nodi.push_back({1, lon, lat});
    nodi.push_back({2, 30.0, 41.0});  // east of the map: not drawn
    Surface uno_a_uno(244, 291), cartina(244, 291);
    for (Surface* s : {&uno_a_uno, &cartina}) s->scale(0, 0, kLarghezzaCartina, kAltezzaCartina);
    for (const NodoSismico& n : nodi) {
        const PuntoCartina q = ProiezioneCartina(n.LON, n.LAT);
        uno_a_uno.pset(q.x, q.y, 0xC8C8C8);
    }
    cartina.paint_picture(ImmagineReticolo(nodi, cartina), 0, 0, kLarghezzaCartina, kAltezzaCartina);
    EXPECT_EQ(cartina.ops().size(), 1u);
    EXPECT_TRUE(cartina.render() == uno_a_uno.render());
}

TEST_F(DialogoSismico, TheMapIsOnePictureAndTheSite) {
    EXPECT_FALSE(apri([&](DatiSismici& d) {
        const auto conta = [&](auto tipo) {
            int n = 0;
            for (const platform::DrawOp& op : d.picCartina.ops()) n += std::holds_alternative<decltype(tipo)>(op);
            return n;
        };
        sito_muro(d);
        EXPECT_EQ(conta(platform::PictureOp{}), 1);
        EXPECT_EQ(conta(platform::CircleOp{}), 1);
        EXPECT_EQ(d.picCartina.ops().size(), 2u);
        d.opzInput3.click();  // islands: the map without the mark
        EXPECT_EQ(d.picCartina.ops().size(), 1u);
        d.cmdAnnulla.click();
    }));
}

TEST(CartinaSismica, ReadOutInvertsTheProjection) {
    for (const auto& [lon, lat] : {std::pair{12.49, 41.908}, {7.5, 45.9}, {18.4, 40.1}, {12.6, 36.7}}) {
        const PuntoCartina p = ProiezioneCartina(lon, lat);
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, kLarghezzaCartina);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, kAltezzaCartina);
        const CoordinateCartina c = LetturaCartina(p.x, p.y);
        EXPECT_NEAR(c.Lat, lat, 1e-9);
        // The read-out takes the cosine of its own latitude, as the projection of the site.
        EXPECT_NEAR(c.Lon, lon, 1e-9);
    }
}

}  // namespace
}  // namespace dunor
