// The limit-state reports of a steel member and of a glulam beam as a user gets them, headless:
// the section chosen, the member data typed, a check of "Verifiche" run, the messages answered,
// "Risultati" opened; the saved report read back by LibreOffice and poppler, its checks in order,
// and the numbers it prints against EN 1993-1-1 worked out here from the catalogue's dimensions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/records/stato_sezione.h"
#include "common/report/stato_relazione.h"
#include <iostream>
#include "common/stato_percorsi.h"
#include "modules/sections/report/relazione_da_acciaio.h"
#include "modules/sections/window/sezioni.h"
#include "common/steel/verifica_stabilita.h"
#include "platform/headless/headless_backend.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/sections/finestra/sezione_tipo_support.h"
#include "tests/modules/sections/finestra/sessione_sezioni.h"
#include "tests/support/pdf_prova.h"
#include "tests/support/sessione_modulo.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

using testing::kNonSoddisfatte;
using testing::leggi;

// The last number on the first line holding `etichetta` after `da` (Italian decimals).
double numero_riga(const std::string& t, const std::string& etichetta, const std::string& da = "") {
    std::size_t p = da.empty() ? 0 : t.find(da);
    if (p == std::string::npos) return NAN;
    p = t.find(etichetta, p);
    if (p == std::string::npos) return NAN;
    std::size_t fine = t.find_first_of("\r\n", p);
    if (fine == std::string::npos) fine = t.size();
    const std::string riga = t.substr(p, fine - p);
    const std::size_t b = riga.find_last_of("0123456789");
    if (b == std::string::npos) return NAN;
    std::size_t a = b;
    while (a > 0 && (std::isdigit(static_cast<unsigned char>(riga[a - 1])) || riga[a - 1] == ',' || riga[a - 1] == '-'))
        --a;
    return rt::to_number(riga.substr(a, b - a + 1), ',');
}

// Each text found after the one before.
void in_ordine(const std::string& t, const std::vector<std::string>& testi) {
    std::size_t at = 0;
    for (const std::string& a : testi) {
        const std::size_t q = t.find(a, at);
        ASSERT_NE(q, std::string::npos) << "\"" << a << "\" not found in order in:\n" << t;
        at = q + a.size();
    }
}

class RelazioneMembrature : public testing::SessioneSezioni {
protected:
    void prima_di_aprire() override { Relazione.Intestazione = "Mario Rossi - via Roma 1"; }
    static void digita(platform::TextBox& b, const std::string& t) {
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        b.type(t);
    }
    static platform::Menu* voce(platform::Menu& m, const std::string& didascalia) {
        for (platform::Menu* v : m.items()) {
            if (v->Caption() == didascalia) return v;
            if (platform::Menu* f = voce(*v, didascalia)) return f;
        }
        return nullptr;
    }
    fs::path rtf() const { return rt::map_path(Percorsi.PercorsoLavori + "\\Doc") / "Senza Nome_sez.rtf"; }
    std::string classe(int i) { return w().Risultati().txtRis(i).Text(); }
    // The saved report through LibreOffice headless to PDF and pdftotext; the pages to
    // $DUNOR_SCREENSHOTS_DIR as `nome`-N.png when it is set and `pagine`.
    std::string testo_pdf(const std::string& nome, bool pagine = true) {
        const fs::path uscita = lavori() / ("pdf_" + nome);
        const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf(), uscita);
        if (!conversione) {
            ADD_FAILURE() << conversione.uscita;
            return {};
        }
        const fs::path pdf = conversione.pdf;
        const fs::path txt = uscita / "testo.txt";
        EXPECT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + txt.string() + "'").c_str()), 0);
        if (const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR"); dir && pagine) {
            EXPECT_EQ(std::system(("pdftoppm -r 80 -png '" + pdf.string() + "' '" + (fs::path(dir) / nome).string() + "'")
                                      .c_str()),
                      0);
        }
        return leggi(txt);
    }
    // "Acciaio", the limit states, an IPE 300 from "S&ezioni".
    void ipe300() {
        w().SSTab2.SetTab(0);
        w().cmbMateriale.choose(1);
        ASSERT_EQ(w().dati().Materiale, "Acciaio");
        w().Option2.click();
        platform::Menu* m = voce(dunor().MNU_Profili_I, "IPE 300");
        ASSERT_NE(m, nullptr);
        m->click();
        ASSERT_EQ(w().dati().TipoSezione.rfind("Profilato IPE 300", 0), 0u) << w().dati().TipoSezione;
    }
};

// IPE 300 of the catalogue: h 30, b 15, tw 0.71, tf 1.07, r 1.5 cm.
constexpr double kH = 30, kB = 15, kTw = 0.71, kTf = 1.07, kR = 1.5;
constexpr double kE = 2100000;

double AreaIpe() { return 2 * kB * kTf + (kH - 2 * kTf) * kTw + (4 - std::numbers::pi) * kR * kR; }
double IzIpe() { return 2 * kTf * kB * kB * kB / 12 + (kH - 2 * kTf) * kTw * kTw * kTw / 12; }
double IyIpe() {
    const double hw = kH - 2 * kTf;
    return kB * kH * kH * kH / 12 - (kB - kTw) * hw * hw * hw / 12;
}
// EN 1993-1-1 6.3.1.2.
double Chi(double lambda, double alfa) {
    const double phi = 0.5 * (1 + alfa * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

// An IPE 300 in S 235 under compression and biaxial bending, Loy 400 and Loz 200 cm: the classes
// in their frame, the report saved and shown by "Risultati", the flexural buckling resistance
// against EN 1993-1-1 6.3.1 (curve a about y, b about z for a rolled I with h/b > 1.2).
TEST_F(RelazioneMembrature, ASteelIUnderCompressionAndBiaxialBending) {
    ipe300();
    const double fy = rt::to_number(w().TXT_Dati[26].Text(), ',');
    ASSERT_NEAR(fy, 2350, 1e-9) << "the shipped grade is S 235";
    // At the profile's choice: the web in compression c/t = 248.6 / 7.1 = 35.0 lies in (33, 38]
    // (class 2), in bending below 72 (class 1), the flange outstand 5.3 below 9 (class 1).
    ASSERT_TRUE(w().Risultati().quadro(sez::QuadroRis::ClasseSez).Visible());
    EXPECT_EQ(w().Risultati().quadro(sez::QuadroRis::ClasseSez).Caption(), "Classe sezione");
    EXPECT_EQ(classe(24), "2");
    EXPECT_EQ(classe(25), "1");
    EXPECT_EQ(classe(27), "2");

    w().SSTab2.SetTab(2);
    w().SSTab1.SetTab(1);
    digita(w().txtLoy, "400");
    digita(w().txtLoz, "200");
    w().SSTab2.SetTab(0);
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(12, "30000");
    scrivi(10, "4000");
    scrivi(11, "300");
    const std::size_t p = ui.messages().size();
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita) << ::testing::PrintToString(messaggi_da(p));
    ASSERT_TRUE(w().UltimaRelazione.Salvata) << ::testing::PrintToString(messaggi_da(p));
    // Well inside its resistances: no failed line, no message of one.
    EXPECT_EQ(w().UltimaRelazione.NumNonVerificate, 0);
    const auto m = messaggi_da(p);
    EXPECT_EQ(std::count(m.begin(), m.end(), kNonSoddisfatte), 0) << ::testing::PrintToString(m);
    // The stresses of the run and, above them, the classes.
    EXPECT_EQ(w().Risultati().visibile(), sez::QuadroRis::TA_PresFles);
    EXPECT_TRUE(w().Risultati().quadro(sez::QuadroRis::ClasseSez).Visible());
    EXPECT_EQ(classe(24), "2");
    EXPECT_EQ(classe(25), "1");

    risultati();
    const std::string t = w().frmRisult().RTBox.Text();
    EXPECT_NE(t.find("Classe sezione a compressione\t2"), std::string::npos) << t;
    // Flexural buckling, independent: the gross section of the catalogue within 0,5 %.
    const double A = AreaIpe(), fyd1 = fy / 1.05, eps = 1;
    const double l1 = 93.9 * eps;
    const double lz = 200 / std::sqrt(IzIpe() / A) / l1, ly = 400 / std::sqrt(IyIpe() / A) / l1;
    const double NbRd = std::min(Chi(ly, 0.21), Chi(lz, 0.34)) * A * fyd1;
    const double shown = numero_riga(t, "b,Rd", "- Aste compresse");
    EXPECT_NEAR(shown, NbRd, 0.01 * NbRd) << t;
    EXPECT_LT(30000, shown);

    const std::string pdf = testo_pdf("relazione-acciaio-pressoflessione");
    in_ordine(pdf, {"Classe sezione a compressione", "Verifiche di resistenza", "Verifiche di stabilità",
                    "- Aste compresse", "- Travi inflesse", "Il Tecnico"});
}

// The same IPE 300 in compression alone, as a user runs it: with its buckling lengths the panel
// states the outcome with the governing ratio, N/N_b,Rd by EN 1993-1-1 6.3.1 (curves a and b),
// verified below 1 and not (in red) above; with no length typed the member checks are not run:
// the report says so in one failed line and prints none of their numbers, the panel says why,
// and the ratio is the section's own, N/N_c,Rd = N·γM0/(A·fy). Every box of the frame has its
// unit.
TEST_F(RelazioneMembrature, AMemberCheckStatesItsOutcomeAndNeedsItsBucklingLengths) {
    ipe300();
    const double fy = 2350, A = AreaIpe(), l1 = 93.9;
    const double ly = 400 / std::sqrt(IyIpe() / A) / l1, lz = 200 / std::sqrt(IzIpe() / A) / l1;
    const double NbRd = std::min(Chi(ly, 0.21), Chi(lz, 0.34)) * A * fy / 1.05, NcRd = A * fy / 1.05;
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(10, "0");
    scrivi(11, "0");
    auto lunghezze = [&](const std::string& y, const std::string& z) {
        w().SSTab2.SetTab(2);
        w().SSTab1.SetTab(1);
        // An empty length: the box's text selected and rubbed out.
        digita(w().txtLoy, y.empty() ? "\b" : y);
        digita(w().txtLoz, z.empty() ? "\b" : z);
        ASSERT_EQ(w().txtLoy.Text(), y);
        w().SSTab2.SetTab(0);
    };
    // The ratio the frame's outcome line ends with.
    auto rapporto = [&] {
        const std::string e = w().Risultati().Esito(sez::QuadroRis::TA_PresFles).Caption();
        const std::size_t a = e.find("rapporto max ");
        return a == std::string::npos ? NAN : rt::to_number(e.substr(a + 13, e.find(')', a) - a - 13), ',');
    };
    const struct {
        const char* nome;
        std::string Loy, Loz;
        double N, atteso;
        bool verificata;
    } casi[] = {
        {"verificata", "400", "200", std::round(0.6 * NbRd), 0.6, true},
        {"non_verificata", "400", "200", std::round(1.2 * NbRd), 1.2, false},
        {"senza_lunghezze", "", "", std::round(0.6 * NbRd), 0.6 * NbRd / NcRd, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        lunghezze(c.Loy, c.Loz);
        scrivi(12, rt::format_number(c.N, "0"));
        const std::size_t p = ui.messages().size();
        w().Esegui();
        ASSERT_TRUE(w().VerificaEseguita) << ::testing::PrintToString(messaggi_da(p));
        ASSERT_TRUE(w().UltimaRelazione.Salvata) << ::testing::PrintToString(messaggi_da(p));
        const auto m = messaggi_da(p);
        EXPECT_EQ(std::count(m.begin(), m.end(), kNonSoddisfatte), c.verificata ? 0 : 1) << ::testing::PrintToString(m);
        // On the panel: the outcome, its ratio, its colour; the note of the missing lengths.
        ASSERT_EQ(w().Risultati().visibile(), sez::QuadroRis::TA_PresFles);
        platform::Label& esito = w().Risultati().Esito(sez::QuadroRis::TA_PresFles);
        EXPECT_EQ(esito.Caption().rfind(c.verificata ? "Sezione verificata (" : "Sezione non verificata! (", 0), 0u)
            << esito.Caption();
        EXPECT_EQ(esito.ForeColor(), platform::qb_color(c.verificata ? 0 : 12));
        EXPECT_NEAR(rapporto(), c.atteso, 0.01 + 0.01 * c.atteso) << esito.Caption();
        EXPECT_EQ(w().Risultati().Esito(sez::QuadroRis::ClasseSez).Caption(),
                  c.Loy.empty() ? "Stabilità non eseguita: Lo non assegnate" : "");
        EXPECT_EQ(w().Risultati().LB_Ris(0).Caption(), "σ max [kg/cm²]");
        EXPECT_EQ(w().Risultati().LB_Ris(1).Caption(), "σ min [kg/cm²]");
        EXPECT_EQ(w().Risultati().LB_Ris(3).Caption(), "y (asse neutro) [cm]");
        // In the report.
        risultati();
        const std::string t = w().frmRisult().RTBox.Text();
        EXPECT_NE(t.find("Resistenza di calcolo a compressione"), std::string::npos) << t;
        const bool senza = c.Loy.empty();
        const std::size_t stabilita = t.find("Verifiche di stabilità");
        ASSERT_NE(stabilita, std::string::npos) << t;
        EXPECT_EQ(t.find("Non eseguite: lunghezze libere d'inflessione non assegnate.", stabilita) != std::string::npos,
                  senza)
            << t;
        if (senza) {
            for (const char* numero : {"Lunghezza libera d'inflessione", "Carico critico lungo", "b,Rd",
                                       "Snellezza adimensionale", "Momento critico elastico"})
                EXPECT_EQ(t.find(numero), std::string::npos) << numero << "\n" << t;
        } else {
            EXPECT_NEAR(numero_riga(t, "b,Rd", "- Aste compresse"), NbRd, 0.01 * NbRd) << t;
        }
    }
    const std::string pdf = testo_pdf("relazione-acciaio-senza-lunghezze");
    in_ordine(pdf, {"Verifiche di resistenza", "- Compressione", "Verifiche di stabilità",
                    "Non eseguite: lunghezze libere d'inflessione non assegnate.", "Il Tecnico"});
}

// The same I in bending with shear, no axial force: 40 % of V_c,Rd is negligible shear, 110 %
// fails and is marked; the shear resistance by EN 1993-1-1 6.2.6 with the rolled-I shear area
// A − 2·b·tf + (tw + 2r)·tf.
TEST_F(RelazioneMembrature, ASteelIInBendingAndShear) {
    ipe300();
    const double fy = 2350;
    const double Av = AreaIpe() - 2 * kB * kTf + (kTw + 2 * kR) * kTf;
    const double VcRd = Av * fy / (std::sqrt(3.0) * 1.05);
    w().SSTab2.SetTab(2);
    w().SSTab1.SetTab(1);
    digita(w().txtLoy, "300");
    digita(w().txtLoz, "300");
    w().SSTab2.SetTab(0);
    dunor().MNU_Verif_SLU_FlesTag.click();
    scrivi(12, "0");
    scrivi(10, "5000");

    struct Caso {
        double quota;
        bool verificata;
        const char* nome;
    };
    for (const Caso c : {Caso{0.4, true, "relazione-acciaio-taglio-40"}, Caso{1.1, false, "relazione-acciaio-taglio-110"}}) {
        SCOPED_TRACE(c.quota);
        scrivi(13, rt::format_number(std::round(c.quota * VcRd), "0"));
        const std::size_t p = ui.messages().size();
        w().Esegui();
        ASSERT_TRUE(w().VerificaEseguita) << ::testing::PrintToString(messaggi_da(p));
        ASSERT_TRUE(w().UltimaRelazione.Salvata) << ::testing::PrintToString(messaggi_da(p));
        const auto m = messaggi_da(p);
        EXPECT_EQ(std::count(m.begin(), m.end(), kNonSoddisfatte), c.verificata ? 0 : 1) << ::testing::PrintToString(m);
        if (c.verificata) EXPECT_EQ(w().UltimaRelazione.NumNonVerificate, 0);
        else EXPECT_GE(w().UltimaRelazione.NumNonVerificate, 1);
        // The frame of the run holds the pass's stresses: τ max of the web, about V/(tw·h) here.
        ASSERT_EQ(w().Risultati().visibile(), sez::QuadroRis::FlesTag);
        const double tau = rt::to_number(w().Risultati().txtRis(11).Text(), ',');
        const double Vd = std::round(c.quota * VcRd);
        EXPECT_GT(tau, Vd / (kTw * kH));
        EXPECT_LT(tau, 1.3 * Vd / (kTw * kH));
        risultati();
        const std::string t = w().frmRisult().RTBox.Text();
        const double shown = numero_riga(t, "Resistenza di calcolo a taglio", "- Flessione e Taglio");
        EXPECT_NEAR(shown, VcRd, 0.01 * VcRd) << t;
        EXPECT_NEAR(numero_riga(t, "Tensione tangenziale massima"), tau, 0.051) << t;
        if (c.verificata) {
            EXPECT_NE(t.find("0,4 < 0,5"), std::string::npos) << t;
        }
        const std::string pdf = testo_pdf(c.nome, !c.verificata);
        in_ordine(pdf, {"Classe sezione a compressione", "Verifiche di resistenza", "- Flessione e Taglio",
                        "Verifiche di stabilità", "- Travi inflesse", "- Pannelli d’anima soggetti a taglio",
                        "Il Tecnico"});
    }
}

// An IPE 600 in S 235 under compression: its web, c/t = (60 − 2·1.9 − 2·2.4)/1.2 = 42.8 above
// 42·ε, is class 4; the report prints its effective area, here by EN 1993-1-5 4.4 (internal
// element, ψ = 1, kσ = 4): λp = (c/t)/(28.4·ε·2), ρ = (λp − 0.22)/λp², A_eff = A − (1 − ρ)·c·tw.
TEST_F(RelazioneMembrature, AClassFourIIsCheckedOnItsEffectiveSection) {
    w().SSTab2.SetTab(0);
    w().cmbMateriale.choose(1);
    w().Option2.click();
    platform::Menu* m = voce(dunor().MNU_Profili_I, "IPE 600");
    ASSERT_NE(m, nullptr);
    m->click();
    EXPECT_EQ(classe(24), "4");
    w().SSTab2.SetTab(2);
    w().SSTab1.SetTab(1);
    digita(w().txtLoy, "300");
    digita(w().txtLoz, "300");
    w().SSTab2.SetTab(0);
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(12, "100000");
    scrivi(10, "0");
    scrivi(11, "0");
    const std::size_t p = ui.messages().size();
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita) << ::testing::PrintToString(messaggi_da(p));
    ASSERT_TRUE(w().UltimaRelazione.Salvata) << ::testing::PrintToString(messaggi_da(p));
    EXPECT_EQ(classe(24), "4");
    risultati();
    const std::string t = w().frmRisult().RTBox.Text();
    const double h = 60, b = 22, tw = 1.2, tf = 1.9, r = 2.4;
    const double A = 2 * b * tf + (h - 2 * tf) * tw + (4 - std::numbers::pi) * r * r;
    const double c = h - 2 * tf - 2 * r, lp = c / tw / (28.4 * 2), rho = std::min(1.0, (lp - 0.22) / (lp * lp));
    const double Aeff = A - (1 - rho) * c * tw;
    ASSERT_LT(rho, 1);
    EXPECT_NEAR(numero_riga(t, "Area sezione efficace"), Aeff, 0.01 * A) << t;
    // The compression resistance is the effective one: A_eff·fy/γM0.
    EXPECT_NEAR(numero_riga(t, "Resistenza di calcolo a compressione"), Aeff * 2350 / 1.05, 0.01 * A * 2350 / 1.05) << t;
}

// A steel section with no rule of its own (a plain rectangle) and a run that does not reach its
// end: no steel report of an earlier run is left, and "Risultati" says so.
TEST_F(RelazioneMembrature, ASteelSectionTheMemberChecksDoNotCoverLeavesNoReport) {
    ipe300();
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(12, "10000");
    scrivi(10, "1000");
    w().Esegui();
    ASSERT_TRUE(w().UltimaRelazione.Salvata);
    ASSERT_TRUE(fs::exists(rtf()));
    testing::ScegliSezioneTipo(ui, dunor(), sez::kPoligonale, {{5, "10"}, {13, "5"}});
    ASSERT_EQ(w().dati().Materiale, "Acciaio");
    const std::size_t p = ui.messages().size();
    w().Esegui();
    EXPECT_FALSE(w().VerificaEseguita);
    const auto m = messaggi_da(p);
    ASSERT_FALSE(m.empty());
    EXPECT_FALSE(fs::exists(rtf()));
    EXPECT_FALSE(w().Risultati().quadro(sez::QuadroRis::ClasseSez).Visible());
    risultati();
    EXPECT_EQ(messaggi().back(), "File non trovato.");
}

// A glulam GL24h 12 × 30 by the limit states with span, loads and restraints, R30 on two faces:
// the timber report saved, shown by "Risultati", its four chapters in order in the PDF.
TEST_F(RelazioneMembrature, AGlulamBeamWithItsFireCheck) {
    testing::ScegliSezioneTipo(ui, dunor(), sez::kRettangolare, {{1, "12"}, {2, "30"}});
    w().SSTab2.SetTab(0);
    w().cmbMateriale.choose(2);
    ASSERT_EQ(w().dati().Materiale, "Legno");
    w().Option2.click();
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    w().SSTab2.SetTab(3);
    w().SSTab3.SetTab(0);
    w().cmbLegnoSL.choose(2);  // "Legno lamellare incollato GL24 h"
    w().cmbQualita.choose(0);
    w().cmbQacc.choose(0);
    ui.on_modal("frmKmod", [](platform::Form& f) {
        auto& k = dynamic_cast<sez::FrmKmod&>(f);
        k.Grid1.click_cell(5, 3);  // "Media durata", service class 2
        k.cmdOK.click();
    });
    w().cmd_Kmod.click();
    ASSERT_EQ(w().txtKmod.Text(), "0,8");
    const char* trave[7] = {"500", "0", "10", "0", "100", "50", "200"};  // L, cantilever, bearing, α, G1, G2, Qk
    for (int i = 0; i < 7; ++i) scrivi(32 + i, trave[i]);
    w().SSTab3.SetTab(2);
    w().opzVincoli_xy[1].click();
    w().opzVincoli_xz[1].click();
    w().SSTab3.SetTab(1);
    w().cmbResFuoco.choose(5);  // "R30"
    for (int i : {1, 2}) w().chkLatoFuoco[i].SetValue(platform::vbChecked);
    w().SSTab2.SetTab(0);
    scrivi(12, "3000");
    scrivi(10, "1500");
    scrivi(13, "1200");
    const std::size_t p = ui.messages().size();
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita) << ::testing::PrintToString(messaggi_da(p));
    ASSERT_TRUE(w().UltimaRelazione.Salvata) << ::testing::PrintToString(messaggi_da(p));
    const auto m = messaggi_da(p);
    EXPECT_EQ(std::count(m.begin(), m.end(), kNonSoddisfatte), w().UltimaRelazione.NumNonVerificate > 0 ? 1 : 0);
    risultati();
    const std::string t = w().frmRisult().RTBox.Text();
    ASSERT_FALSE(t.empty());
    // The bending stress the report prints is the check's: M / W of the 12 × 30 rectangle.
    const double sm = 150000 / (12.0 * 30 * 30 / 6);
    EXPECT_NEAR(w().esito_legno().SigmaMyD, sm, 1e-6 * sm);
    const std::string pdf = testo_pdf("relazione-legno-finestra");
    in_ordine(pdf, {"VERIFICHE DI RESISTENZA", "VERIFICHE DI STABILITA'", "VERIFICHE DI DEFORMABILITA'",
                    "VERIFICHE IN CONDIZIONE DI INCENDIO", "Il Tecnico"});
}

// The steel block of the report takes the check's values only from a check that ran to its end:
// a section with no rule gives an empty block, so no number is printed for it.
TEST(RelazioneDaAcciaio, OnlyACheckThatRanFillsTheBlock) {
    acciaio::DatiVerStabilita d;
    acciaio::RisultatiVerStabilita r;
    r.Resistenze.NcRd = 12345;
    r.Classe.ClasseSezN = 2;
    for (const auto e : {acciaio::EsitoVerStabilita::SezioneNonProcessata, acciaio::EsitoVerStabilita::SezioneGenerica}) {
        r.Esito = e;
        const relazione_sezione::RisultatiAcciaioRelazione a = relazione_sezione::RelazioneDaAcciaio(d, r, "2", "18");
        EXPECT_FALSE(a.Calcolati);
        EXPECT_EQ(a.NcRd, 0);
        EXPECT_EQ(a.ClasseSezN, 0);
    }
    r.Esito = acciaio::EsitoVerStabilita::Eseguita;
    const relazione_sezione::RisultatiAcciaioRelazione a = relazione_sezione::RelazioneDaAcciaio(d, r, "2", "18");
    EXPECT_TRUE(a.Calcolati);
    EXPECT_EQ(a.NcRd, 12345);
    EXPECT_EQ(a.ClasseSezN, 2);
    // The effective section is the check's input, printed only for class 4.
    d.AreaEffN = 40;
    EXPECT_EQ(relazione_sezione::RelazioneDaAcciaio(d, r, "", "").AreaEffN, 0);
    r.Classe.ClasseSezione = 4;
    EXPECT_EQ(relazione_sezione::RelazioneDaAcciaio(d, r, "", "").AreaEffN, 40);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// "TA - Flessione e Taglio..." on the shipped rectangle taken as cracked: the saved report read
// back through LibreOffice holds its checks in order.
TEST_F(RelazioneMembrature, TheAllowableStressReportOfACrackedRectangleReadsBackFromItsPdf) {
    dunor().MNU_Verif_TA_FlesTag.click();
    scrivi(10, "8000");
    scrivi(13, "10000");
    w().chkParziale.SetValue(platform::vbChecked);
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    ASSERT_TRUE(w().UltimaRelazione.Salvata);
    risultati();
    ASSERT_TRUE(w().frmRisult().shown());
    const std::string pdf = testo_pdf("relazione-ta-finestra", false);
    in_ordine(pdf, {"VERIFICA SEZIONE IN C.A.", "VERIFICHE", "Sezione parzializzata", "Tensione ideale"});
}

}  // namespace
}  // namespace dunor
