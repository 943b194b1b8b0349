// The checks of the section window run as a user runs them, headless: an item of "Verifiche",
// the actions typed, the run, the result boxes and captions read back; the shear warnings
// answered; the M-N domain window with its design point closed by "&Chiudi"; the kmod dialog;
// and the bad input refused with a message and no result.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/records/stato_sezione.h"
#include "common/stato.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_modulo.h"
#include "modules/sections/analysis/taglio_torsione_slu.h"
#include "modules/sections/analysis/verifica_sezione.h"
#include "modules/sections/dialogs/frm_sez_tipo.h"
#include "modules/sections/window/dxf_sezione.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "common/outlines/sezioni_tipo.h"
#include "common/drawing/display_list.h"
#include "common/report/stato_relazione.h"
#include "common/stato_percorsi.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/sections/finestra/sezione_tipo_support.h"
#include "tests/support/temp_root.h"
#include "modules/sections/window/sezioni.h"
#include "platform/headless/headless_backend.h"
#include "runtime/numbers.h"
#include "runtime/records.h"
#include "runtime/text.h"
#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "modules/sections/window/dominio.h"

namespace dunor {

static void PrintTo(const RecordDis& r, std::ostream* os) {
    *os << tipo_record(r) << " (" << r.XInizio << ", " << r.YInizio << ")-(" << r.XFine << ", " << r.YFine
        << ") colour " << r.Colore;
}

namespace {

class VerificheSezione : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        ImpostaCartellaProgramma(DUNOR_DATA_DIR);
        ui.set_decimal_separator(',');
        ui.accept_ok_only_messages(true);
        Main();
        rt::set_decimal_separator(',');
        programma().dunor->MNU_Struttura[19].click();
        ASSERT_NE(dynamic_cast<Sezioni*>(Modulo.FormModulo), nullptr);
    }
    void TearDown() override {
        TerminaProgramma();
        AzzeraStatoProgramma();
        rt::set_decimal_separator('.');
    }
    Dunor& dunor() { return *programma().dunor; }
    Sezioni& w() { return dynamic_cast<Sezioni&>(*Modulo.FormModulo); }
    void scrivi(int i, const std::string& t) {
        w().TXT_Dati[i].SetFocus();
        w().TXT_Dati[i].SetSelStart(0);
        w().TXT_Dati[i].SetSelLength(static_cast<int>(w().TXT_Dati[i].Text().size()));
        w().TXT_Dati[i].type(t);
    }
    std::string casella(int i) { return w().Risultati().txtRis(i).Text(); }
    double numero(int i) { return rt::to_number(casella(i), ','); }
    void sezione_tipo(int k, std::vector<std::pair<int, std::string>> caselle) {
        testing::ScegliSezioneTipo(ui, dunor(), k, std::move(caselle));
    }
    // The section drawing exported and read back by ezdxf's recovering reader.
    drawing_test::LetturaDxf esporta_dxf() {
        std::filesystem::create_directories(rt::map_path(Percorsi.PercorsoLavori + "\\Doc"));
        w().CreaFileDXF();
        const std::filesystem::path f =
            rt::map_path(PercorsoFileDXF(Percorsi.PercorsoLavori, Percorsi.NomeFileBase));
        EXPECT_TRUE(std::filesystem::exists(f)) << f;
        return drawing_test::leggi_dxf(f);
    }
    static int conta(const drawing_test::LetturaDxf& l, const std::string& inizio) {
        int n = 0;
        for (const std::string& e : l.entities) n += e.rfind(inizio, 0) == 0;
        return n;
    }
    static int conta_testo(const drawing_test::LetturaDxf& l, const std::string& parte) {
        int n = 0;
        for (const std::string& e : l.entities) n += e.rfind("TEXT", 0) == 0 && e.find(parte) != std::string::npos;
        return n;
    }
    // Lines of the diagrams in the display list (palette colour 5).
    static int linee_diagramma() {
        int n = 0;
        for (const RecordDis& r : LeggiDisplayList()) n += tipo_record(r) == "Linea" && r.Colore == 5;
        return n;
    }
    std::vector<std::string> messaggi_da(std::size_t da) const {
        std::vector<std::string> m;
        for (std::size_t i = da; i < ui.messages().size(); ++i) m.push_back(ui.messages()[i].text);
        return m;
    }
    platform::HeadlessBackend ui;
};

// The shipped section: 30 × 50, 2ø16 at 3 cm from top and bottom, n = 15. The cracked
// rectangle with both layers: b·x²/2 + n·As'·(x − d') = n·As·(d − x), σc = M·x / J.
TEST_F(VerificheSezione, AllowableStressBendingFillsItsFrameWithTheCrackedRectangle) {
    dunor().MNU_Verif_TA_PressoFlessione.click();
    scrivi(10, "8000");
    w().chkParziale.SetValue(platform::vbChecked);
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    ASSERT_EQ(w().Risultati().visibile(), sez::QuadroRis::TA_PresFles);
    EXPECT_EQ(w().Risultati().quadro(sez::QuadroRis::TA_PresFles).Caption(), "TA - verifica a presso-flessione");
    EXPECT_EQ(w().Risultati().LB_Ris(0).Caption(), "σc max");
    const double b = 30, d = 47, dp = 3, n = 15, As = 2 * M_PI * 0.64, M = 8000 * 100;
    // n·As·(d − x) − n·As·(x − d') − b·x²/2 = 0
    const double A = b / 2, B = 2 * n * As, C = -n * As * (d + dp);
    const double x = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    const double J = b * x * x * x / 3 + n * As * (d - x) * (d - x) + n * As * (x - dp) * (x - dp);
    EXPECT_NEAR(numero(3), x, 0.02 * x);
    EXPECT_NEAR(numero(0), M * x / J, 0.02 * M * x / J);
    EXPECT_NEAR(numero(2), n * M * (d - x) / J, 0.02 * n * M * (d - x) / J);
}

TEST_F(VerificheSezione, AllowableStressShearFillsItsFrameWithJourawskisStress) {
    dunor().MNU_Verif_TA_FlesTag.click();
    scrivi(10, "8000");
    scrivi(13, "10000");
    w().chkParziale.SetValue(platform::vbChecked);
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    ASSERT_EQ(w().Risultati().visibile(), sez::QuadroRis::FlesTag);
    for (int i : {10, 11, 12, 13}) EXPECT_FALSE(casella(i).empty()) << i;
    // τ = V / (b·z) with the lever arm of the cracked rectangle, z = d − x/3 (both layers
    // change z by well under the tolerance here).
    const double x = numero(13), z = 47 - x / 3;
    EXPECT_NEAR(numero(11), 10000 / (30 * z), 0.05 * 10000 / (30 * z));
}

// A failing value was shown as a passing one, in black: it is light red, as the report marks it.
// Red exactly where the value exceeds its limit, read here from the allowable-stress boxes and
// the design constants.
TEST_F(VerificheSezione, FailingValuesAreShownInRed) {
    const platform::Color rosso = platform::qb_color(12), nero = platform::qb_color(0);
    const auto colore = [&](int i) { return w().Risultati().txtRis(i).ForeColor(); };
    const auto limite = [&](int i) { return rt::to_number(w().TXT_Dati[i].Text(), ','); };
    int rosse = 0, nere = 0;
    const auto conta = [&](bool fallisce) { ++(fallisce ? rosse : nere); };
    // Allowable stresses: σc max and σc min against σc amm (box 1), σf against σf amm (box 2).
    dunor().MNU_Verif_TA_PressoFlessione.click();
    for (const char* momento : {"1000", "30000"}) {
        scrivi(10, momento);
        w().Esegui();
        ASSERT_TRUE(w().VerificaEseguita) << momento;
        for (const auto& [casella_ris, lim] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}}) {
            const bool fallisce = std::fabs(numero(casella_ris)) > limite(lim);
            EXPECT_EQ(colore(casella_ris), fallisce ? rosso : nero) << momento << " box " << casella_ris;
            conta(fallisce);
        }
        EXPECT_EQ(colore(3), nero) << "the neutral axis has no limit";
        // The results window's report marks the same line.
        auto& relazione = w().frmRisult().RTBox;
        const std::string testo = relazione.Text();
        const std::size_t riga = testo.find("Tensione principale massima nel cls");
        ASSERT_NE(riga, std::string::npos) << momento;
        relazione.SetSelStart(static_cast<long>(rt::len(rt::utf8_to_cp1252(testo.substr(0, riga)))));
        relazione.SetSelLength(8);
        ASSERT_TRUE(relazione.SelColor().has_value()) << momento;
        EXPECT_EQ(*relazione.SelColor() == rosso, std::fabs(numero(0)) > limite(1)) << momento << " " << *relazione.SelColor();
    }
    // Limit states.
    w().Option2.click();
    const StatoMateriali& m = Materiali;
    for (const char* momento : {"1000", "30000"}) {
        // Service stresses of the rare combination: σc and σs against the design constants.
        dunor().MNU_Verif_SLE_Esercizio.click();
        w().Opz_comb_car[0].SetValue(true);
        scrivi(10, momento);
        w().Esegui();
        ASSERT_TRUE(w().VerificaEseguita) << momento;
        const bool c_fallisce = numero(20) > m.SigCLimRara, s_fallisce = numero(21) > m.SigSLim2;
        EXPECT_EQ(colore(20), c_fallisce ? rosso : nero) << momento << " σc " << casella(20) << " " << m.SigCLimRara;
        EXPECT_EQ(colore(21), s_fallisce ? rosso : nero) << momento << " σs " << casella(21) << " " << m.SigSLim2;
        conta(c_fallisce);
        conta(s_fallisce);
        // The ultimate safety factor below 1.
        dunor().MNU_Verif_SLU_PressoFlessione.click();
        w().Esegui();
        ASSERT_TRUE(w().VerificaEseguita) << momento;
        EXPECT_EQ(colore(9), numero(9) < 1 ? rosso : nero) << momento << " " << casella(9);
        conta(numero(9) < 1);
    }
    EXPECT_GE(rosse, 4) << "the large moment fails σc, σf, the service stresses, the safety factor";
    EXPECT_GE(nere, 4) << "the small one passes them";
}

TEST_F(VerificheSezione, EachLimitStateItemShowsItsFrameAndCaptions) {
    w().Option2.click();
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(10, "5000");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    EXPECT_EQ(w().Risultati().visibile(), sez::QuadroRis::SLU_CA_PresFles);
    for (int i : {6, 7, 8, 9}) EXPECT_FALSE(casella(i).empty()) << i;
    EXPECT_FALSE(w().Risultati().LB_Ris(9).Caption().empty());
    EXPECT_GT(numero(9), 1);  // 5000 kg·m is well inside a 30 × 50 with 2ø16

    // Shear without stirrups: the warnings come one box each and are answered.
    dunor().MNU_Verif_SLU_TaglioTorsione.click();
    scrivi(13, "20000");
    const std::size_t prima = ui.messages().size();
    w().Esegui();
    EXPECT_GE(ui.messages().size(), prima + 1);
    EXPECT_EQ(w().Risultati().visibile(), sez::QuadroRis::CA_TagTor);
    EXPECT_EQ(w().Risultati().quadro(sez::QuadroRis::CA_TagTor).Caption(), "SLU - verifica a taglio");
    EXPECT_EQ(w().Risultati().LB_Ris(17).Caption(), "VRd cls [kg]");
    for (int i : {17, 18, 19}) EXPECT_FALSE(casella(i).empty()) << i;

    // V = T = 0: the message, and no number of the run before.
    w().TXT_Dati[13].SetText("");
    const std::size_t p2 = ui.messages().size();
    w().Esegui();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_FALSE(messaggi_da(p2).empty());
    EXPECT_EQ(messaggi_da(p2).back(), sez::kMsgNessunTaglio);
    for (int i : {17, 18, 19}) EXPECT_TRUE(casella(i).empty()) << i;

    dunor().MNU_Verif_SLE_Esercizio.click();
    scrivi(10, "5000");
    w().Esegui();
    EXPECT_EQ(w().Risultati().visibile(), sez::QuadroRis::CA_SLE);
    EXPECT_FALSE(casella(20).empty());
    EXPECT_FALSE(w().Risultati().txtRis(23).Visible());
    const std::string esito = w().Risultati().Esito(sez::QuadroRis::CA_SLE).Caption();
    EXPECT_TRUE(esito == "Sezine verificata" || esito == "Sezine non verificata!") << esito;

    dunor().MNU_Verif_SLE_Fessur.click();
    w().Esegui();
    EXPECT_EQ(w().Risultati().visibile(), sez::QuadroRis::CA_SLE);
    EXPECT_TRUE(w().Risultati().txtRis(23).Visible());
    EXPECT_FALSE(casella(22).empty());
}

TEST_F(VerificheSezione, TheDomainWindowShowsTheDesignPointAndClosesWithChiudi) {
    w().Option2.click();
    dunor().MNU_Verif_SLU_Dominio.click();
    scrivi(10, "6000");
    scrivi(12, "20000");
    bool aperta = false;
    ui.on_modal("Dominio", [&](platform::Form& f) {
        auto& d = dynamic_cast<sez::Dominio&>(f);
        aperta = true;
        EXPECT_EQ(d.Caption(), "Dominio M-N");
        const sez::GrigliaDominio& g = d.griglia();
        // 6000 kg·m ≥ 1000: tonnes; the point at x0 + 20, y0 − 6.
        EXPECT_EQ(g.scala.UMMomento, "[tm]");
        EXPECT_NEAR(d.XPunto(), g.X0 + 20, 1e-9);
        EXPECT_NEAR(d.YPunto(), g.Y0 - 6, 1e-9);
        EXPECT_GT(d.XPunto(), g.MargineSx);
        EXPECT_LT(d.XPunto(), g.MargineSx + g.EstensioneN);
        EXPECT_EQ(d.Lb1.Caption().rfind("Sezione rett. omogenea", 0), 0u) << d.Lb1.Caption();
        EXPECT_EQ(d.Lb2.Caption(), "Af sup = 4,02 cm²");
        d.Picture1.MouseMove(0, 0, static_cast<float>(g.X0), static_cast<float>(g.Y0));
        EXPECT_EQ(d.Picture1.ToolTipText(), "0,00 [t]; 0,00[tm]");
        d.cmdChiudi.click();
    });
    w().Esegui();
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(w().VerificaEseguita);
}

// The moment's caption and its unit stay inside the picture in every unit: where the right
// margin of the plot is too narrow for them it is widened, never the caption cut at the edge.
TEST_F(VerificheSezione, TheMomentCaptionFitsThePictureInEveryUnit) {
    struct Caso {
        const char* sistema;
        double NMin, NMax, MMax;  // [kg], [kg·m]
        const char* unita;
    };
    // A diamond domain; the last N range makes 14 steps of 1, the narrowest margin.
    const Caso casi[] = {{"ST", -4000, 24000, 500, "[kgm]"},
                         {"ST", -40000, 240000, 20000, "[tm]"},
                         {"SI", -4000, 24000, 500, "[daNm]"},
                         {"SI", -40000, 240000, 20000, "[kNm]"},
                         {"SI", -2000, 12000, 500, "[daNm]"}};
    sez::Dominio& d = w().dominio();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.sistema) + " " + c.unita + " N to " + std::to_string(c.NMax));
        sez::DatiFinestraDominio dati;
        dati.SistemaUniMis = c.sistema;
        auto& dm = dati.dominio;
        dm.valido = true;
        dm.NMin = c.NMin, dm.NMax = c.NMax, dm.MMin = -c.MMax, dm.MMax = c.MMax;
        const double fuori = 10 * c.NMax;  // no part beyond the pure-compression capacity
        dm.positivo = {{0, c.NMin, 0, fuori}, {0, c.NMax / 2, c.MMax, fuori}, {0, c.NMax, 0, fuori}};
        dm.negativo = {{0, c.NMin, 0, fuori}, {0, c.NMax / 2, -c.MMax, fuori}, {0, c.NMax, 0, fuori}};
        d.Imposta(dati);
        d.SetDominio();
        ASSERT_EQ(d.griglia().scala.UMMomento, c.unita);
        const double destra = d.Picture1.scale_left() + d.Picture1.scale_width();
        const platform::Font prima = d.Picture1.font();
        int viste = 0;
        for (const auto& op : d.Picture1.ops()) {
            const auto* t = std::get_if<platform::TextOp>(&op);
            if (!t || (t->text != c.unita && t->text != "M")) continue;
            ++viste;
            d.Picture1.set_font(t->state.font);  // measured in the font it was drawn with
            EXPECT_LE(t->x + d.Picture1.text_width(t->text), destra) << t->text;
            EXPECT_GT(t->x, d.griglia().MargineSx + d.griglia().EstensioneN) << t->text;  // right of the grid
        }
        d.Picture1.set_font(prima);
        EXPECT_EQ(viste, 2);
        // The design point and the grid still where the axes cross.
        EXPECT_NEAR(d.XPunto(), d.griglia().X0, 1e-9);
    }
}

TEST_F(VerificheSezione, BadInputIsRefusedWithAMessageAndNoResult) {
    dunor().MNU_Verif_TA_PressoFlessione.click();
    scrivi(10, "8000");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    ASSERT_FALSE(casella(0).empty());
    w().chkSigma.SetValue(platform::vbChecked);
    w().Esegui();
    ASSERT_GT(linee_diagramma(), 0);
    // No check type: the boxes and the stress diagram of the run before both go.
    SezioneVerifica.TipoVerifica.clear();
    std::size_t p = ui.messages().size();
    w().Esegui();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_EQ(messaggi_da(p).size(), 1u);
    EXPECT_EQ(messaggi_da(p)[0], sez::kMsgSceltaVerifica);
    for (int i : {0, 1, 2, 3}) EXPECT_TRUE(casella(i).empty());
    EXPECT_EQ(linee_diagramma(), 0);
    // A bar outside the concrete.
    dunor().MNU_Verif_TA_PressoFlessione.click();
    SezioneVerifica.FerriInf.OrdinataFerro(1) = -500;
    p = ui.messages().size();
    w().Verifica();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_FALSE(messaggi_da(p).empty());
    EXPECT_EQ(messaggi_da(p)[0], sez::kMsgFerriEsterni);
    for (int i : {0, 1, 2, 3}) EXPECT_TRUE(casella(i).empty());
    // A vertex dragged across: a self-crossing outline (a bow tie).
    const double bx[5] = {0, -15, 15, 15, -15}, by[5] = {0, -25, 25, -25, 25};
    for (int i = 1; i <= 4; ++i) SezioneVerifica.XPoligono(i) = bx[i], SezioneVerifica.YPoligono(i) = by[i];
    p = ui.messages().size();
    w().Verifica();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_EQ(messaggi_da(p).size(), 1u);
    EXPECT_EQ(messaggi_da(p)[0], sez::kMsgContornoIntrecciato);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(SezioneVerifica.XPoligono(i), bx[i]) << i;
    // An outline of two vertices.
    SezioneVerifica.NumVerticiPoligono = 2;
    p = ui.messages().size();
    w().Verifica();
    EXPECT_FALSE(w().VerificaEseguita);
    EXPECT_EQ(messaggi_da(p).size(), 1u);
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 2);
}

// A steel section the member checks have no rule for (a polygon) is refused with its message:
// no result box, no diagram of its allowable-stress pass beside the section.
TEST_F(VerificheSezione, ASteelLimitStateRunTheMemberChecksCannotCoverClaimsNothing) {
    w().Option2.click();
    dunor().MNU_Verif_SLU_FlesTag.click();  // switches the section to steel
    ASSERT_EQ(w().cmbMateriale.Text(), "Acciaio");
    sezione_tipo(sez::kPoligonale, {{5, "10"}, {13, "5"}});
    scrivi(10, "3000");
    const std::size_t p = ui.messages().size();
    w().Esegui();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_FALSE(messaggi_da(p).empty());
    for (int i : {10, 11, 12, 13}) EXPECT_TRUE(casella(i).empty()) << i;
    EXPECT_TRUE(w().disegno_verifica().diagramma.vuoto());
}

TEST_F(VerificheSezione, TheKmodDialogGivesTheCellItsClasses) {
    w().SSTab2.SetTab(0);
    w().cmbMateriale.choose(2);
    w().SSTab2.SetTab(3);
    ui.on_modal("frmKmod", [](platform::Form& f) {
        auto& k = dynamic_cast<sez::FrmKmod&>(f);
        EXPECT_EQ(k.Caption(), "Valori di Kmod per legno massiccio, lamellare ed LVL");
        k.Grid1.click_cell(5, 3);  // "Media durata", service class 2
        EXPECT_EQ(k.txtCella1.Text(), "0,80");
        k.cmdOK.click();
    });
    w().cmd_Kmod.click();
    EXPECT_EQ(w().txtKmod.Text(), "0,8");
    EXPECT_DOUBLE_EQ(SezioneVerifica.Kmod, 0.8);
    // Annulla changes nothing.
    ui.on_modal("frmKmod", [](platform::Form& f) {
        auto& k = dynamic_cast<sez::FrmKmod&>(f);
        k.Grid1.click_cell(7, 4);
        k.cmdAnnulla.click();
    });
    w().cmd_Kmod.click();
    EXPECT_EQ(w().txtKmod.Text(), "0,8");
}

// The diagrams of each check drawn with the section: into the display list and into the DXF,
// which ezdxf's recovering reader takes without an error; once the actions change, a redraw
// leaves them out (they belong to the run that made them).
TEST_F(VerificheSezione, EachCheckDrawsItsDiagramIntoTheDisplayListAndTheDxf) {
    w().chkSigma.SetValue(platform::vbChecked);
    // Allowable stresses in bending: the stress diagram with its two labels.
    dunor().MNU_Verif_TA_PressoFlessione.click();
    scrivi(10, "8000");
    w().chkParziale.SetValue(platform::vbChecked);
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    const sez::DiagrammaSezione& g = w().disegno_verifica().diagramma;
    ASSERT_FALSE(g.tratti.empty());
    EXPECT_EQ(linee_diagramma(), static_cast<int>(g.tratti.size()));
    drawing_test::LetturaDxf l = esporta_dxf();
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(conta(l, "LINE 6 "), static_cast<int>(g.tratti.size()));
    EXPECT_EQ(conta(l, "LINE 3 ACAD_ISO12W100"), 1);  // the neutral axis
    // Every bar is a filled dot as wide as the bar, at its place, in DXF colour 1.
    {
        std::vector<std::array<double, 3>> ferri;  // x, y, diameter [mm]
        for (const StratoFerri* s : {&w().dati().FerriSup, &w().dati().FerriInf})
            for (long i = 1; i <= s->NumeroFerri(); ++i)
                ferri.push_back({s->AscissaFerro(i), s->OrdinataFerro(i), static_cast<double>(s->DiametroFerro(i))});
        ASSERT_FALSE(ferri.empty());
        std::vector<std::array<double, 3>> punti;
        for (std::size_t k = 0; k < l.entities.size(); ++k) {
            if (l.entities[k].rfind("POLYLINE 1 1 ", 0) != 0) continue;
            std::istringstream r(l.entities[k]);
            std::string tipo;
            int colore = 0, chiusa = 0, vertici = 0;
            double w0 = 0, w1 = 0;
            r >> tipo >> colore >> chiusa >> w0 >> w1 >> vertici;
            ASSERT_EQ(vertici, 2);
            ASSERT_LT(k + 2, l.entities.size());
            double xa = 0, ya = 0, ba = 0, xb = 0, yb = 0, bb = 0;
            std::istringstream va(l.entities[k + 1]), vb(l.entities[k + 2]);
            va >> tipo >> xa >> ya >> ba;
            vb >> tipo >> xb >> yb >> bb;
            EXPECT_DOUBLE_EQ(w0, w1);
            EXPECT_DOUBLE_EQ(ba, 1);
            EXPECT_DOUBLE_EQ(bb, 1);
            EXPECT_DOUBLE_EQ(xa, xb);
            // The two vertices half a width apart: the dot's outer diameter is twice the width.
            EXPECT_NEAR(ya - yb, w0, 1e-9);
            punti.push_back({xa, (ya + yb) / 2, 20 * w0});
        }
        ASSERT_EQ(punti.size(), ferri.size());
        for (const auto& f : ferri) {
            bool trovato = false;
            for (const auto& p : punti)
                trovato |= std::abs(p[0] - f[0]) < 1e-6 && std::abs(p[1] - f[1]) < 1e-6 && std::abs(p[2] - f[2]) < 1e-6;
            EXPECT_TRUE(trovato) << f[0] << ", " << f[1] << " ø" << f[2];
        }
    }
    EXPECT_EQ(conta_testo(l, "kg/cm"), 2);
    // The box shows the compression of the top fibre that the label of that end carries.
    EXPECT_EQ(conta_testo(l, rt::format_number(numero(0), "0.0") + " kg/cm"), 1) << casella(0);

    // Bending with shear: the shear diagram goes with the stress diagram.
    dunor().MNU_Verif_TA_FlesTag.click();
    scrivi(13, "10000");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    ASSERT_TRUE(w().disegno_verifica().taglio);
    l = esporta_dxf();
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(conta_testo(l, "Tau max = "), 1);
    EXPECT_GT(linee_diagramma(), static_cast<int>(w().disegno_verifica().diagramma.tratti.size()));

    // Ultimate bending: the strain diagram with its per-mille labels, the axis in DXF colour 1.
    w().Option2.click();
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    w().TXT_Dati[13].SetText("");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    const sez::DiagrammaSezione& e = w().disegno_verifica().diagramma;
    ASSERT_FALSE(e.tratti.empty());
    EXPECT_FALSE(w().disegno_verifica().taglio);
    EXPECT_EQ(linee_diagramma(), static_cast<int>(e.tratti.size()));
    l = esporta_dxf();
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(conta(l, "LINE 1 ACAD_ISO12W100"), 1);
    EXPECT_EQ(conta_testo(l, "%"), 2);
    // The upper edge's label carries the strain of box 7 ("c sup", four decimals there).
    double y_sup = -1e9, eps_sup = 0;
    for (const std::string& t : l.entities) {
        if (t.rfind("TEXT", 0) != 0 || t.find('%') == std::string::npos) continue;
        std::istringstream r(t);
        std::string tipo, colore, testo;
        double x = 0, y = 0;
        r >> tipo >> colore >> x >> y >> testo >> testo >> testo;
        if (y > y_sup) y_sup = y, eps_sup = rt::to_number(testo.substr(0, testo.size() - 1), ',');
    }
    EXPECT_NEAR(eps_sup, 1000 * numero(7), 0.05);

    // Without "Diagramma delle tensioni" only the neutral axis is drawn.
    w().chkSigma.SetValue(platform::vbUnchecked);
    w().Esegui();
    EXPECT_EQ(linee_diagramma(), 0);
    l = esporta_dxf();
    EXPECT_EQ(conta(l, "LINE 1 ACAD_ISO12W100"), 1);
    EXPECT_EQ(conta(l, "LINE 6 "), 0);
    w().chkSigma.SetValue(platform::vbChecked);

    // Shear and the service checks draw no diagram; their DXF is read without an error too.
    for (platform::Menu* voce : {&dunor().MNU_Verif_SLU_TaglioTorsione, &dunor().MNU_Verif_SLE_Esercizio,
                                 &dunor().MNU_Verif_SLE_Fessur}) {
        voce->click();
        if (w().TXT_Dati[13].Enabled()) scrivi(13, "2000");
        w().Esegui();
        l = esporta_dxf();
        EXPECT_TRUE(l.ok) << voce->Caption() << l.errors;
        EXPECT_GT(conta(l, "LINE"), 0) << voce->Caption();
    }

    // Shear with torsion by allowable stresses: the shear diagram alone (its stresses are 0).
    w().Option1.click();
    dunor().MNU_Verif_TA_TagTor.click();
    scrivi(13, "8000");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    EXPECT_TRUE(w().disegno_verifica().diagramma.vuoto());
    ASSERT_TRUE(w().disegno_verifica().taglio);
    l = esporta_dxf();
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(conta_testo(l, "Tau max = "), 1);
    EXPECT_EQ(conta(l, "LINE 6 "), linee_diagramma());

    // The stress diagram of a run, then the moment typed anew: the next redraw leaves it out.
    dunor().MNU_Verif_TA_PressoFlessione.click();
    w().TXT_Dati[13].SetText("");
    w().Esegui();
    ASSERT_GT(linee_diagramma(), 0);
    scrivi(10, "6000");
    w().DisegnoSez();
    EXPECT_EQ(linee_diagramma(), 0);
    EXPECT_TRUE(w().disegno_verifica().diagramma.vuoto());
}

// The domain picture of the report: written by the domain window, and by the bending check when
// the report takes the domain (the window stays hidden); the picture of an earlier section goes
// when the run has none.
TEST_F(VerificheSezione, TheDomainPictureIsWrittenForTheReport) {
    const std::filesystem::path img = rt::map_path(Percorsi.PercorsoLavori + "\\Img");
    std::filesystem::create_directories(img);
    const std::filesystem::path bmp = img / (Percorsi.NomeFileBase + "_Dominio.bmp");
    std::filesystem::remove(bmp);
    EXPECT_EQ(rt::map_path(w().FileImmagineDominio()), bmp);
    w().Option2.click();
    dunor().MNU_Verif_SLU_Dominio.click();
    scrivi(10, "6000");
    ui.on_modal("Dominio", [](platform::Form& f) { dynamic_cast<sez::Dominio&>(f).cmdChiudi.click(); });
    w().Esegui();
    ASSERT_TRUE(std::filesystem::exists(bmp));
    EXPECT_TRUE(w().dominio().ImmagineSalvata());
    std::filesystem::remove(bmp);

    Relazione.InserisciDominio = 1;
    bool aperta = false;
    ui.on_modal("Dominio", [&](platform::Form&) { aperta = true; });
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    w().Esegui();
    EXPECT_TRUE(w().VerificaEseguita);
    EXPECT_FALSE(aperta);
    ASSERT_TRUE(std::filesystem::exists(bmp));
    // The picture is the plot the window draws: its size, and not a blank page.
    const platform::Image im = w().dominio().Picture1.image();
    EXPECT_GT(im.width(), 100);
    EXPECT_GT(std::filesystem::file_size(bmp), 54u + static_cast<std::uintmax_t>(im.width()) * 3);
    // A run refused before any check redoes nothing, the picture included.
    Relazione.InserisciDominio = 0;
    SezioneVerifica.NumVerticiPoligono = 2;
    w().Verifica();
    EXPECT_TRUE(std::filesystem::exists(bmp));
}

// The domain's display list, "Dominio.dis", record by record.
std::vector<RecordDis> lista_dominio() {
    rt::RandomFile f(sez::PercorsoListaDominio(), kLunghezzaRecordDis, rt::RandomFile::Mode::read);
    std::vector<RecordDis> v;
    for (std::size_t i = 1; i <= f.records(); ++i) v.push_back(decodifica_record_dis(f.get(i)));
    return v;
}

// The domain is drawn in N–M units. Its grid, axes and boundary go through the primitives into
// a list of its own and, while the run's data stand, into the section's DXF to the right of the
// section; the section's list, extents and zooms stay the section's.
TEST_F(VerificheSezione, TheDomainIsRecordedApartAndExportedBesideTheSection) {
    w().Option2.click();
    dunor().MNU_Verif_SLU_Dominio.click();
    scrivi(10, "6000");
    scrivi(12, "20000");
    ui.on_modal("Dominio", [](platform::Form& f) { dynamic_cast<sez::Dominio&>(f).cmdChiudi.click(); });
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    sez::Dominio& d = w().dominio();
    const sez::GrigliaDominio g = d.griglia();
    EXPECT_EQ(d.ErroreLista(), "");

    // The section's list and extents after the run are those of the section drawn again.
    const std::vector<RecordDis> sezione = LeggiDisplayList();
    const double ex1 = Disegno.XMinDis, ex2 = Disegno.XMaxDis, ey1 = Disegno.YMinDis, ey2 = Disegno.YMaxDis;
    w().DisegnoSez();
    EXPECT_EQ(LeggiDisplayList(), sezione);
    EXPECT_DOUBLE_EQ(Disegno.XMinDis, ex1);
    EXPECT_DOUBLE_EQ(Disegno.XMaxDis, ex2);
    EXPECT_DOUBLE_EQ(Disegno.YMinDis, ey1);
    EXPECT_DOUBLE_EQ(Disegno.YMaxDis, ey2);
    ASSERT_LT(ex2 - ex1, g.EstensioneN);  // a domain there could not go unseen
    // "Zoom Estensione" frames the section, and it and a zoom after it show the section only.
    for (const char* comando : {"Zoom Estensione", "Zoom Piu"}) {
        w().SetTag(comando);
        w().CosaFare();
        if (std::string(comando) == "Zoom Estensione") {
            EXPECT_LE(Disegno.ScalaX1, ex1);
            EXPECT_GE(Disegno.ScalaX2, ex2);
            // The fit's margin of pixels clear of the section's box in its limiting direction.
            const double u = (Disegno.ScalaX2 - Disegno.ScalaX1) / w().Picture1.width_pixels();
            EXPECT_TRUE(std::fabs(Disegno.ScalaX1 + kMargineAdattaPx * u - ex1) < 1e-6 * u ||
                        std::fabs(Disegno.ScalaY1 + kMargineAdattaPx * u - ey1) < 1e-6 * u)
                << Disegno.ScalaX1 << ", " << Disegno.ScalaY1 << " for " << ex1 << ", " << ey1;
        }
        const std::vector<drawing_test::Segmento> vista = drawing_test::linee(w().Picture1.ops());
        ASSERT_FALSE(vista.empty()) << comando;
        for (const drawing_test::Segmento& l : vista)
            for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}})
                EXPECT_TRUE(x >= ex1 && x <= ex2 && y >= ey1 && y <= ey2) << comando << " " << l;
    }

    // The domain's list: the grid in grey, the two axes in red, then the boundary, which runs
    // through every point of the sweep up to the pure-compression capacity.
    const std::vector<RecordDis> dom = lista_dominio();
    const int orizzontali = g.PassiMPos + g.PassiMNeg + 1, verticali = g.PassiNNeg + g.PassiNPos + 1;
    const std::size_t griglia = static_cast<std::size_t>(orizzontali + verticali);
    ASSERT_GT(dom.size(), griglia + 2);
    for (std::size_t i = 0; i < griglia; ++i) {
        const RecordDis& r = dom[i];
        EXPECT_EQ(r.Colore, 7) << i;
        if (i < static_cast<std::size_t>(orizzontali)) {
            EXPECT_DOUBLE_EQ(r.YInizio, -(g.MargineSup + static_cast<double>(i) * g.PassoM));
            EXPECT_DOUBLE_EQ(r.YFine, r.YInizio);
        } else {
            EXPECT_DOUBLE_EQ(r.XInizio, g.MargineSx + static_cast<double>(i - orizzontali) * g.PassoN);
            EXPECT_DOUBLE_EQ(r.XFine, r.XInizio);
        }
    }
    EXPECT_EQ(dom[griglia].Colore, 4);
    EXPECT_DOUBLE_EQ(dom[griglia].YInizio, -g.Y0);
    EXPECT_EQ(dom[griglia + 1].Colore, 4);
    EXPECT_DOUBLE_EQ(dom[griglia + 1].XInizio, g.X0);
    const double k = g.scala.Divisore;
    const auto estremo = [&](double N, double M) {
        for (std::size_t i = griglia + 2; i < dom.size(); ++i)
            if (std::abs(dom[i].XFine - (g.X0 + N / k)) < 1e-9 && std::abs(dom[i].YFine - (M / k - g.Y0)) < 1e-9)
                return dom[i].Colore == 0;
        return false;
    };
    const sez::DominioMN& dm = w().disegno_verifica().dominio->dominio;
    int punti = 0;
    for (const auto* lato : {&dm.positivo, &dm.negativo})
        for (const sez::PuntoMN& q : *lato)
            if (q.N <= q.Nmax) {
                EXPECT_TRUE(estremo(q.N, q.M)) << q.N << " " << q.M;
                ++punti;
            }
    EXPECT_GT(punti, 20);
    for (const RecordDis& r : dom) EXPECT_EQ(tipo_record(r), "Linea");  // the design point is not there

    // The DXF: the section, then the domain line for line as its list, moved beside the
    // section: the grid in colour 9, the axes 6, the boundary 2, and the labels the window prints.
    const std::vector<RecordDis> prima = LeggiDisplayList();
    const double px2 = Disegno.XMaxDis, py2 = Disegno.YMaxDis;
    drawing_test::LetturaDxf l = esporta_dxf();
    ASSERT_TRUE(l.ok) << l.errors;
    // Kept for a person to look at (tests/common/drawing/dxf_svg.py draws it).
    std::filesystem::copy_file(rt::map_path(PercorsoFileDXF(Percorsi.PercorsoLavori, Percorsi.NomeFileBase)),
                               drawing_test::cartella_immagini() / "sezioni-dominio.dxf",
                               std::filesystem::copy_options::overwrite_existing);
    std::vector<std::vector<double>> linee;
    std::vector<std::string> testi;
    double tx = 1e300;
    for (const std::string& e : l.entities) {
        std::istringstream r(e);
        std::string tipo, lt;
        double colore = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        r >> tipo >> colore;
        if (tipo == "LINE") {
            r >> lt >> x1 >> y1 >> x2 >> y2;
            linee.push_back({colore, x1, y1, x2, y2});
        } else if (tipo == "TEXT") {
            double h = 0, a = 0;
            std::string t;
            r >> x1 >> y1 >> h >> a;
            std::getline(r >> std::ws, t);
            EXPECT_EQ(colore, 6) << e;
            tx = std::min(tx, x1);
            testi.push_back(t);
        }
    }
    ASSERT_GT(linee.size(), dom.size() + 3);
    const std::size_t n_sez = linee.size() - dom.size();
    const double ox = linee[n_sez][1] - dom[0].XInizio, oy = linee[n_sez][2] - dom[0].YInizio;
    double sx_max = -1e300, sy_max = -1e300;
    for (std::size_t i = 0; i < n_sez; ++i)
        sx_max = std::max({sx_max, linee[i][1], linee[i][3]}), sy_max = std::max({sy_max, linee[i][2], linee[i][4]});
    EXPECT_GT(ox + g.MargineSx, sx_max);  // no overlap
    EXPECT_GT(tx, sx_max);
    EXPECT_NEAR(oy, sy_max, 1e-9);         // the tops level
    for (std::size_t i = 0; i < dom.size(); ++i) {
        const std::vector<double>& e = linee[n_sez + i];
        EXPECT_EQ(e[0], i < griglia ? 9 : i < griglia + 2 ? 6 : 2) << i;
        EXPECT_NEAR(e[1], dom[i].XInizio + ox, 1e-6) << i;
        EXPECT_NEAR(e[2], dom[i].YInizio + oy, 1e-6) << i;
        EXPECT_NEAR(e[3], dom[i].XFine + ox, 1e-6) << i;
        EXPECT_NEAR(e[4], dom[i].YFine + oy, 1e-6) << i;
    }
    std::vector<std::string> attesi;
    for (int i = 0; i < verticali; ++i) attesi.push_back(rt::format_number((i - g.PassiNNeg) * g.PassoN, "0"));
    for (int i = 0; i < orizzontali; ++i) attesi.push_back(rt::format_number((g.PassiMPos - i) * g.PassoM, "0"));
    attesi.push_back("N [t]");
    attesi.push_back("M [tm]");
    EXPECT_EQ(testi, attesi);
    // The export left the section's list and extents alone.
    EXPECT_EQ(LeggiDisplayList(), prima);
    EXPECT_DOUBLE_EQ(Disegno.XMaxDis, px2);
    EXPECT_DOUBLE_EQ(Disegno.YMaxDis, py2);

    // The action typed anew: the domain no longer belongs to the section, the DXF holds none.
    scrivi(10, "7000");
    l = esporta_dxf();
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(conta(l, "TEXT"), 0);
    EXPECT_EQ(conta(l, "LINE"), static_cast<int>(n_sez));
}

// A domain list that cannot be made, or whose writes fail (a full disk): the domain is still
// drawn and its picture written, and the section's own list stays as it was.
class ListaDominioNonScritta : public VerificheSezione, public ::testing::WithParamInterface<bool> {};

TEST_P(ListaDominioNonScritta, LeavesTheSectionsList) {
    if (GetParam()) std::filesystem::create_symlink("/dev/full", sez::PercorsoListaDominio());
    else std::filesystem::create_directories(sez::PercorsoListaDominio());  // a folder in its place
    const std::filesystem::path img = rt::map_path(Percorsi.PercorsoLavori + "\\Img");
    std::filesystem::create_directories(img);
    w().Option2.click();
    dunor().MNU_Verif_SLU_Dominio.click();
    scrivi(10, "6000");
    w().DisegnoSez();
    const std::vector<RecordDis> sezione = LeggiDisplayList();
    ui.on_modal("Dominio", [](platform::Form& f) { dynamic_cast<sez::Dominio&>(f).cmdChiudi.click(); });
    w().Esegui();
    EXPECT_TRUE(w().VerificaEseguita);
    EXPECT_NE(w().dominio().ErroreLista(), "");
    EXPECT_TRUE(w().dominio().ImmagineSalvata());
    EXPECT_GT(drawing_test::linee(w().dominio().Picture1.ops()).size(), 20u);
    EXPECT_EQ(LeggiDisplayList(), sezione);
    EXPECT_EQ(Disegno.ErroreDis, "");
}

INSTANTIATE_TEST_SUITE_P(Casi, ListaDominioNonScritta, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "DiscoPieno" : "NonCreata"; });

// A glued laminated GL24h rectangle 12 × 40 by the limit states, as a user sets it up: material,
// method, class, kmod from its dialog, span, supports, loads, fire R30 on three faces. The values
// the window keeps for the report against EN 1995-1-1 and EN 1995-1-2 written out here.
TEST_F(VerificheSezione, TimberLimitStatesOfAGlulamBeamAndColumn) {
    constexpr double kPi = std::numbers::pi;
    sezione_tipo(sez::kRettangolare, {{1, "12"}, {2, "40"}});
    ASSERT_EQ(SezioneVerifica.TipoSezione, "rettangolare");
    w().SSTab2.SetTab(0);
    w().cmbMateriale.choose(2);
    ASSERT_EQ(w().dati().Materiale, "Legno");
    w().Option2.click();
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    w().SSTab2.SetTab(3);
    w().SSTab3.SetTab(0);
    w().cmbLegnoSL.choose(2);  // "Legno lamellare incollato GL24 h"
    w().cmbQualita.choose(0);  // without quality control: γM 1.45
    w().cmbQacc.choose(0);     // "Abitazione, Uffici": ψ2 0.3
    ui.on_modal("frmKmod", [](platform::Form& f) {
        auto& k = dynamic_cast<sez::FrmKmod&>(f);
        k.Grid1.click_cell(5, 3);  // "Media durata", service class 2: 0.8
        k.cmdOK.click();
    });
    w().cmd_Kmod.click();
    ASSERT_EQ(w().txtKmod.Text(), "0,8");
    const char* trave[7] = {"600", "0", "10", "0", "100", "50", "200"};  // L, cantilever, bearing, α, G1, G2, Qk
    for (int i = 0; i < 7; ++i) scrivi(32 + i, trave[i]);
    w().SSTab3.SetTab(1);
    w().cmbResFuoco.choose(5);  // "R30"
    for (int i : {1, 2, 3}) w().chkLatoFuoco[i].SetValue(platform::vbChecked);
    w().SSTab2.SetTab(0);
    scrivi(10, "2000");
    scrivi(13, "1500");
    std::size_t p = ui.messages().size();
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita) << (messaggi_da(p).empty() ? "" : messaggi_da(p).back());
    EXPECT_TRUE(messaggi_da(p).empty()) << messaggi_da(p).front();
    // The frame of the code for a timber section, and no number in it of another check.
    ASSERT_EQ(w().Risultati().visibile(), sez::QuadroRis::TA_PresFles);
    EXPECT_EQ(w().Risultati().quadro(sez::QuadroRis::TA_PresFles).Caption(), "SLU - verifica a presso-flessione");
    EXPECT_EQ(w().Risultati().LB_Ris(0).Caption(), "σ max");
    for (int i : {0, 1, 2, 3}) EXPECT_TRUE(casella(i).empty()) << i;

    const sez::EsitoLegnoSL& r = w().esito_legno();
    ASSERT_TRUE(r.valido);
    const double b = 12, h = 40, L = 600, fmd = 0.8 * 240 / 1.45, fvd = 0.8 * 35 / 1.45;
    const double kh = std::min(std::pow(600.0 / 400, 0.1), 1.1);
    const double Wy = b * h * h / 6, sm = 200000 / Wy;
    EXPECT_NEAR(r.SigmaMyD, sm, 1e-6 * sm);
    EXPECT_NEAR(r.VerFlessione1, sm / (kh * fmd), 1e-4);  // (6.11)
    // 6.3.3 with E0,05 and G0,05 = G·E0,05/E0,mean; J of the rectangle by its series.
    const double G005 = 6500 * 96000.0 / 115000, Iz = h * b * b * b / 12;
    const double J = h * b * b * b * (1.0 / 3 - 0.21 * b / h * (1 - std::pow(b / h, 4) / 12));
    const double scrit = kPi * std::sqrt(96000 * Iz * G005 * J) / ((L + 2 * h) * Wy);
    EXPECT_NEAR(r.SigmaMCrit, scrit, 0.005 * scrit);
    const double lam = std::sqrt(240 / scrit);
    const double kcrit = lam <= 0.75 ? 1 : lam <= 1.4 ? 1.56 - 0.75 * lam : 1 / (lam * lam);
    ASSERT_LT(kcrit, 1);  // this beam is slender enough for the reduction to matter
    EXPECT_NEAR(r.KcritM, kcrit, 0.005);
    EXPECT_NEAR(r.VerStabLaterale, sm / (kh * fmd * kcrit), 0.005 * sm / (kh * fmd * kcrit));
    // 6.1.7 on kcr·b; the deflection with its shear term, final by (2.2)–(2.5).
    const double kcr = 2.5 / 3.5, tau = 1.5 * 1500 / (kcr * b * h);
    EXPECT_NEAR(r.TauD, tau, 1e-6 * tau);
    EXPECT_NEAR(r.VerTaglioTorsione, (tau / fvd) * (tau / fvd), 1e-4);
    auto w_q = [&](double q) {
        return 10 * (5 * q * std::pow(L, 4) / (384 * 115000 * b * h * h * h / 12) + 1.2 * q * L * L / (8 * 6500 * b * h));
    };
    EXPECT_NEAR(r.FrecciaIstTot, w_q(1.5) + w_q(2.0), 1e-6);
    EXPECT_NEAR(r.FrecciaFinTot, w_q(1.5) * 1.8 + w_q(2.0) * (1 + 0.3 * 0.8), 1e-5);
    EXPECT_NEAR(r.FrecciaFinMax, 10 * L / 250, 1e-9);
    // Bearing: R = qSLU·L/2 on 10 cm of support.
    const double q = 1.3 * 100 + 1.5 * 50 + 1.5 * 200;
    EXPECT_NEAR(r.F90d, q * 6 / 2, 1e-6);
    EXPECT_NEAR(r.VerCompressioneOrt, q * 3 / (b * 10) / (0.8 * 25 / 1.45), 1e-4);
    // R30 on three faces: d_ef = 0.7·30 + 7 mm; η_fi by EN 1995-1-2 (2.8); k_fi 1.15.
    EXPECT_NEAR(w().fattori_legno().LarghezzaFi, b - 5.6, 1e-5);
    EXPECT_NEAR(w().fattori_legno().AltezzaFi, h - 2.8, 1e-5);
    ASSERT_TRUE(r.FuocoCalcolato);
    const double eta = (100 + 50 + 0.3 * 200) / 505.0;
    const double smfi = eta * 200000 / ((b - 5.6) * (h - 2.8) * (h - 2.8) / 6);
    EXPECT_NEAR(r.VerFlessioneFi1, smfi / (1.15 * 240), 1e-4);
    // Its drawing is the section's own, read back without an error.
    const drawing_test::LetturaDxf l = esporta_dxf();
    EXPECT_TRUE(l.ok) << l.errors;
    EXPECT_GE(conta(l, "LINE"), 4);

    // The same member as a column: "inc.- libero" in X-Y, "inc.- inc." in X-Z, N = 20000 kg.
    w().SSTab2.SetTab(3);
    w().SSTab3.SetTab(2);
    w().opzVincoli_xy[1].click();
    w().opzVincoli_xz[2].click();
    w().TXT_Dati[10].SetText("");
    w().TXT_Dati[13].SetText("");
    w().SSTab2.SetTab(0);
    scrivi(12, "20000");
    w().SSTab2.SetTab(3);
    w().SSTab3.SetTab(0);
    scrivi(32, "300");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    const sez::EsitoLegnoSL& c = w().esito_legno();
    EXPECT_NEAR(c.LunghLiberaY, 600, 1e-6);
    EXPECT_NEAR(c.LunghLiberaZ, 225, 1e-6);
    EXPECT_EQ(c.SigmaMyD, 0);  // nothing of the beam's bending is left
    EXPECT_FALSE(c.StabilitaLaterale);
    // 6.3.2: λ = lef/i for both axes, λrel = λ/π·√(fc,0,k/E0,05), kc with βc 0.1.
    const double l1 = 225 / (h / std::sqrt(12.0)), l2 = 600 / (b / std::sqrt(12.0));
    const double lr = std::max(l1, l2) / kPi * std::sqrt(240 / 96000.0);
    const double k = 0.5 * (1 + 0.1 * (lr - 0.3) + lr * lr), kc = 1 / (k + std::sqrt(k * k - lr * lr));
    EXPECT_NEAR(c.LambdaRelC, lr, 1e-6);
    EXPECT_NEAR(c.VerInstabCompressione, 20000 / (b * h) / (0.8 * 240 / 1.45 * kc), 1e-4);

    // A service-stress code (set before the material became timber; the menu greys it now)
    // runs the same timber checks: its frame claims no outcome of the concrete check.
    SezioneVerifica.TipoVerifica = "SLE_TensEserc";
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    EXPECT_EQ(w().Risultati().visibile(), sez::QuadroRis::CA_SLE);
    EXPECT_EQ(w().Risultati().Esito(sez::QuadroRis::CA_SLE).Caption(), "");
    EXPECT_TRUE(w().esito_legno().valido);

    // A round member: its fire check is not computed, and the run says so once.
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    sezione_tipo(sez::kCircolare, {{5, "15"}});
    ASSERT_EQ(SezioneVerifica.TipoSezione, "circolare");
    p = ui.messages().size();
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    // Then the timber report, whose fire chapter marks the check as not run: its one warning.
    ASSERT_EQ(messaggi_da(p).size(), 2u);
    EXPECT_NE(messaggi_da(p)[0].find("solo per le sezioni rettangolari"), std::string::npos) << messaggi_da(p)[0];
    EXPECT_EQ(messaggi_da(p)[1], "Una o più verifiche non sono soddisfatte!");
    EXPECT_FALSE(w().esito_legno().FuocoCalcolato);
    EXPECT_EQ(w().esito_legno().VerFlessioneFi1, 0);
    EXPECT_NEAR(w().esito_legno().SigmaC0D, 20000 / (std::numbers::pi * 225), 0.01 * 20000 / (std::numbers::pi * 225));

    // kmod emptied: the run is refused with its message, and nothing of the run before stays.
    w().SSTab2.SetTab(3);
    w().txtKmod.SetText("");
    p = ui.messages().size();
    w().Esegui();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_EQ(messaggi_da(p).size(), 1u);
    EXPECT_EQ(messaggi_da(p)[0].rfind(sez::kMsgKmodMancante, 0), 0u) << messaggi_da(p)[0];
    EXPECT_FALSE(w().esito_legno().valido);
    EXPECT_EQ(w().Risultati().visibile(), sez::QuadroRis::Nessuno);
    w().txtKmod.SetText("0,8");

    // Without a class chosen the check says so and keeps nothing.
    w().cmbLegnoSL.SetListIndex(-1);
    p = ui.messages().size();
    w().Esegui();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_FALSE(messaggi_da(p).empty());
    EXPECT_EQ(messaggi_da(p).back(), sez::kMsgClasseLegnoMancante);
    EXPECT_FALSE(w().esito_legno().valido);
}

// The page "Fuoco" shows β, d_char, d_ef and k_fi as soon as the fire class, the faces or the
// timber class change, without a run; the check then uses the reduced section shown. EN 1995-1-2
// 4.2.2: d_ef = β_n·t + k0·d0, d0 = 7 mm, k0 = t/20 below 20 min; β_n 0.7 (glulam), 0.8 (solid).
TEST_F(VerificheSezione, TheFirePageShowsItsValuesAtEachChange) {
    sezione_tipo(sez::kRettangolare, {{1, "12"}, {2, "30"}});
    w().SSTab2.SetTab(0);
    w().cmbMateriale.choose(2);
    w().Option2.click();
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    w().SSTab2.SetTab(3);
    w().SSTab3.SetTab(0);
    w().cmbLegnoSL.choose(2);  // GL24h
    w().SSTab3.SetTab(1);
    auto valori = [&] {
        std::vector<std::string> t;
        for (int i = 0; i < 4; ++i) t.push_back(w().Label1[i].Caption());
        return t;
    };
    const std::size_t p = ui.messages().size();
    w().cmbResFuoco.choose(3);  // "R15": k0 0.75, d_char 0.7·15, d_ef + 0.75·7
    EXPECT_EQ(valori(), (std::vector<std::string>{"0,7", "10,5", "15,75", "1,15"}));
    for (int i = 0; i < 4; ++i) w().chkLatoFuoco[i].click();
    EXPECT_NEAR(w().fattori_legno().LarghezzaFi, 12 - 2 * 1.575, 1e-5);
    EXPECT_NEAR(w().fattori_legno().AltezzaFi, 30 - 2 * 1.575, 1e-5);
    // Each face burns into the size it faces.
    for (int i = 0; i < 4; ++i) w().chkLatoFuoco[i].click();
    struct Faccia {
        const char* testo;
        double b, h;
    };
    const Faccia facce[4] = {{"Lato superiore", 12, 28.425}, {"Lato destro", 10.425, 30},
                             {"Lato inferiore", 12, 28.425}, {"Lato sinistro", 10.425, 30}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w().chkLatoFuoco[i].Caption(), facce[i].testo);
        w().chkLatoFuoco[i].click();
        EXPECT_NEAR(w().fattori_legno().LarghezzaFi, facce[i].b, 1e-5) << facce[i].testo;
        EXPECT_NEAR(w().fattori_legno().AltezzaFi, facce[i].h, 1e-5) << facce[i].testo;
        w().chkLatoFuoco[i].click();
    }
    // "R0": nothing shown, the section whole whatever is ticked.
    w().chkLatoFuoco[0].click();
    w().cmbResFuoco.choose(0);
    EXPECT_EQ(valori(), std::vector<std::string>(4));
    EXPECT_NEAR(w().fattori_legno().AltezzaFi, 30, 1e-9);
    // A solid class at "R60", the class chosen last: 0.8·60 and + 7 mm.
    w().cmbResFuoco.choose(7);
    w().SSTab3.SetTab(0);
    w().cmbLegnoSL.choose(19);  // C24
    EXPECT_EQ(valori(), (std::vector<std::string>{"0,8", "48", "55", "1,25"}));
    EXPECT_EQ(messaggi_da(p), std::vector<std::string>{});

    // All four faces at R15 on glulam, then a run: the check takes the 8.85 × 26.85 shown.
    w().cmbLegnoSL.choose(2);
    ui.on_modal("frmKmod", [](platform::Form& f) {
        auto& k = dynamic_cast<sez::FrmKmod&>(f);
        k.Grid1.click_cell(5, 3);
        k.cmdOK.click();
    });
    w().cmd_Kmod.click();
    const char* trave[7] = {"500", "0", "10", "0", "100", "50", "200"};
    for (int i = 0; i < 7; ++i) scrivi(32 + i, trave[i]);
    w().SSTab3.SetTab(1);
    w().cmbResFuoco.choose(3);
    for (int i = 1; i < 4; ++i) w().chkLatoFuoco[i].click();
    w().SSTab2.SetTab(0);
    scrivi(10, "1500");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    const double bf = 8.85, hf = 26.85;
    EXPECT_NEAR(w().fattori_legno().AreaFi, bf * hf, 1e-4);
    ASSERT_TRUE(w().esito_legno().FuocoCalcolato);
    EXPECT_NEAR(w().esito_legno().WyFi, bf * hf * hf / 6, 1e-3);
    EXPECT_NEAR(w().esito_legno().WzFi, hf * bf * bf / 6, 1e-3);
    // and the report prints that section: A_ef = 237,6 cm² (360 whole).
    const std::string relazione = w().RTBox.Text();
    const std::size_t area = relazione.find("Area effettiva della sezione (A");
    ASSERT_NE(area, std::string::npos);
    const std::string riga = relazione.substr(area, relazione.find('\n', area) - area);
    EXPECT_NE(riga.find("237,6"), std::string::npos) << riga;

    // An inclination of 95°: activating the window says nothing and keeps the values shown;
    // the check refuses with its message and no result.
    w().SSTab2.SetTab(3);
    w().SSTab3.SetTab(0);
    scrivi(35, "95");
    std::size_t q = ui.messages().size();
    w().Activate();
    EXPECT_EQ(messaggi_da(q), std::vector<std::string>{});
    EXPECT_EQ(valori(), (std::vector<std::string>{"0,7", "10,5", "15,75", "1,15"}));
    w().Esegui();
    EXPECT_FALSE(w().VerificaEseguita);
    EXPECT_FALSE(w().esito_legno().valido);
    ASSERT_FALSE(messaggi_da(q).empty());
    EXPECT_EQ(messaggi_da(q).front(), sez::kMsgInclinazioneNonValida);
    // Nor does a concrete section without a timber class hear of either at activation.
    scrivi(35, "0");
    w().cmbLegnoSL.SetListIndex(-1);
    w().SSTab2.SetTab(0);
    w().cmbMateriale.choose(0);
    q = ui.messages().size();
    w().Activate();
    EXPECT_EQ(messaggi_da(q), std::vector<std::string>{});
}

}  // namespace
}  // namespace dunor
