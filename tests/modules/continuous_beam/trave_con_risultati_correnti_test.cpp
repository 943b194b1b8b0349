// The results of a run stand for the input it took, headless as a user works: after any edit of
// the input (a grid cell, a box, a material list, a switch of the main window, a module option)
// the diagrams, the bars' resisting view, "Aggiorna Calcoli", the drawing and the report say the
// calculation must be run again and present nothing of the old run; the next run shows the new
// input everywhere. The resisting view follows a bar dragged in the editor. The read-outs under
// the mouse give the envelope at the abscissa they print, checked against the direct-stiffness
// solve of each load condition and the statics of its spans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_percorsi.h"
#include "modules/continuous_beam/window/trave_con_aggiorna_calcoli.h"
#include "modules/continuous_beam/analysis/trave_con_calcolo.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"
#include "tests/modules/continuous_beam/trave_digitata_prova.h"
#include "tests/common/trave_continua/trave_rigidezza.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRieseguire =
    "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di procedere.";

class RisultatiCorrentiTest : public TraveDigitataProva {
protected:
    // A 155 cm left cantilever and three spans of 500, 500 and 450 cm, 30 × 50, G1 1500 kg/m,
    // under allowable stresses; a variable row of 1200 kg/m over the whole of spans 1 and 3 and
    // a couple of 4000 kg·m at 52 cm in span 2, so that the load conditions differ.
    void scrivi_trave() {
        scrivi_caselle();
        armature_automatiche();
        const char* luci[4] = {"155", "500", "500", "450"};
        for (int r = 1; r <= 4; ++r) campata(r, luci[r - 1]);
        cella(2, 2, 1, "1");
        cella(2, 4, 1, "1");
        cella(2, 3, 3, "1");
        for (int r = 1; r <= 2; ++r) {
            cella(3, r, 1, "1200");
            cella(3, r, 2, "1200");
            cella(3, r, 3, "0");
            cella(3, r, 4, r == 1 ? "500" : "450");
        }
        cella(5, 1, 1, "4000");
        cella(5, 1, 2, "52");
    }
    void esegui() {
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
        ASSERT_TRUE(trave().Armatura().ArmaturaPronta());
    }
    void invia(const std::string& parola) {
        trave().SetTag(parola);
        trave().CosaFare();
    }
    // Back to the input tabs and the main window's switches, closing with its button the view
    // the run or the test left shown.
    void alle_schede() {
        const std::pair<platform::Control*, int> viste[] = {
            {&trave().PicArm6, 29}, {&trave().Pic2, 28}, {&trave().RTBox, 30}, {&trave().Picture1, 31}};
        for (const auto& [vista, tasto] : viste)
            if (vista->Visible()) dunor().BarraStrum.click_button(tasto);
        ASSERT_TRUE(trave().SSTab1.Visible());
        ASSERT_TRUE(dunor().Check_CdC.usable());
    }
    fs::path doc() { return rt::map_path(Percorsi.PercorsoLavori + "\\Doc"); }
    // The messages shown by `azione`.
    std::vector<std::string> messaggi(const std::function<void()>& azione) {
        const std::size_t da = ui.messages().size();
        azione();
        std::vector<std::string> m;
        for (std::size_t i = da; i < ui.messages().size(); ++i) m.push_back(ui.messages()[i].text);
        return m;
    }
};

// Each way the input changes, after a run and its "Aggiorna Calcoli": every result the user
// can ask for refuses with the message and shows nothing of the old run; a new run gives the
// views, the re-check and the report of the new input.
TEST_F(RisultatiCorrentiTest, AnyEditOfTheInputLeavesNoResultLookingCurrent) {
    scrivi_trave();
    struct Modifica {
        const char* nome;
        std::function<void()> modifica;
        std::function<void()> verifica;  // after the next run and its "Aggiorna Calcoli"
    };
    const std::vector<Modifica> modifiche = {
        {"luce della campata 2, 500 -> 700",
         [&] { cella(0, 3, 1, "700"); },
         [&] {
             const ImpostazioneDiagramma& m = trave().Viste().ImpPic2;
             EXPECT_DOUBLE_EQ(m.XAppoggiVista[3] - m.XAppoggiVista[2], 700);
             EXPECT_NEAR(trave().Viste().risultati_verifica().Trave.campata(2).LuceCampata *
                             (trave().Viste().risultati_verifica().Trave.InMetri ? 100 : 1),
                         700, 1e-9);
         }},
        {"acciaio nella sua lista",
         [&] {
             trave().SSTab1.select_tab(0);
             trave().Combo1.choose("Fe B38k");
         },
         [&] {
             EXPECT_EQ(trave().risultati().TipoAcciaio, "FeB38k");
             EXPECT_EQ(trave().Viste().risultati_verifica().TipoAcciaio, "FeB38k");
             EXPECT_NE(trave().RTBox.Text().find("Tipo di acciaio\tFeB38k"), std::string::npos);
         }},
        {"classe del calcestruzzo nella sua lista", [&] {
             trave().SSTab1.select_tab(0);
             trave().Combo2.choose("C32/40");
         },
         [&] { EXPECT_DOUBLE_EQ(trave().dati().Rck, 400); }},
        {"copriferro nella sua casella", [&] { casella(1, "4"); },
         [&] { EXPECT_DOUBLE_EQ(trave().risultati().Parametri.Copriferro, 4); }},
        {"condizioni di carico della finestra principale", [&] { dunor().Check_CdC.click(); },
         [&] { EXPECT_EQ(trave().risultati().Parametri.AnalisiTutteCdC, Metodo.AnalisiTutteCdC); }},
        {"diametro minimo nelle opzioni del modulo",
         [&] {
             ui.on_modal("Opzioni", [](platform::Form& f) {
                 auto& t = f.control<platform::TextBox>("txtFiMinPrinc", 2);
                 const std::string nuovo = t.Text() == "16" ? "14" : "16";
                 t.SetFocus();
                 t.SetSelStart(0);
                 t.SetSelLength(static_cast<int>(t.Text().size()));
                 t.type(nuovo);
                 f.control<platform::CommandButton>("cmd_OK").click();
             });
             dunor().BarraStrum.click_button(20);
         },
         [] {}},
    };
    for (const Modifica& m : modifiche) {
        SCOPED_TRACE(m.nome);
        esegui();
        trave().BarraArmature.click_button(27);
        ASSERT_TRUE(trave().Viste().TavolaPronta());
        const fs::path relazione = doc() / Percorsi.FileRelazione;
        const std::string scritta = rt::read_file(relazione);
        alle_schede();
        m.modifica();

        invia("Nascondi Controlli");
        EXPECT_EQ(messaggi([&] { invia("Mostra Diagrammi"); }), std::vector<std::string>{kRieseguire});
        EXPECT_FALSE(trave().Pic2.Visible());
        for (platform::PictureBox* p : {&trave().Pic1, &trave().Pic2, &trave().Pic3})
            EXPECT_TRUE(p->ops().empty()) << p->Name();

        // The bars stay in reach, nothing computed from them: the resisting views and the
        // re-check refuse, the report file stays as it was.
        invia("Nascondi Controlli");
        EXPECT_EQ(messaggi([&] { invia("Mostra Armatura"); }), std::vector<std::string>{kRieseguire});
        EXPECT_TRUE(trave().PicArm6.Visible());
        EXPECT_TRUE(trave().PicArm5.ops().empty());
        EXPECT_EQ(messaggi([&] { trave().BarraArmature.click_button(27); }), std::vector<std::string>{kRieseguire});
        EXPECT_EQ(messaggi([&] { trave().BarraArmature.click_button(6); }), std::vector<std::string>{kRieseguire});
        EXPECT_EQ(messaggi([&] { trave().BarraArmature.click_button_menu(5, 2); }),
                  std::vector<std::string>{kRieseguire});
        EXPECT_TRUE(trave().PicArm5.ops().empty());
        EXPECT_FALSE(trave().Viste().TavolaPronta());
        EXPECT_FALSE(trave().Viste().risultati_verifica().Riuscito);
        EXPECT_EQ(rt::read_file(relazione), scritta);

        for (const char* parola : {"Disegno", "DXF", "Stampa Disegno"})
            EXPECT_EQ(messaggi([&] { invia(parola); }), std::vector<std::string>{kRieseguire}) << parola;
        EXPECT_TRUE(trave().Picture1.ops().empty());
        EXPECT_FALSE(fs::exists(doc() / "Senza Nome_trc.dxf"));

        // The report: readable, marked as not current, and not printed.
        EXPECT_EQ(messaggi([&] { dunor().BarraStrum.click_button(30); }), std::vector<std::string>{kRieseguire});
        EXPECT_TRUE(trave().Viste().RelazioneSuperata());
        EXPECT_NE(dunor().Caption().find("NON AGGIORNATA"), std::string::npos) << dunor().Caption();
        const std::size_t dialoghi = ui.print_dialogs().size();
        EXPECT_EQ(messaggi([&] { dunor().MNU_File_Stampa_Doc[1].click(); }), std::vector<std::string>{kRieseguire});
        EXPECT_EQ(ui.print_dialogs().size(), dialoghi);
        EXPECT_FALSE(fs::exists(doc() / "Senza Nome_trc - Relazione.pdf"));
        dunor().BarraStrum.click_button(30);

        // A new run: the views and the re-check stand again, for the new input.
        esegui();
        invia("Nascondi Controlli");
        EXPECT_EQ(messaggi([&] { invia("Mostra Diagrammi"); }), std::vector<std::string>{});
        EXPECT_TRUE(trave().Pic2.Visible());
        EXPECT_FALSE(trave().Pic2.ops().empty());
        invia("Nascondi Controlli");
        invia("Mostra Armatura");
        EXPECT_FALSE(trave().PicArm5.ops().empty());
        EXPECT_EQ(messaggi([&] { trave().BarraArmature.click_button(27); }), std::vector<std::string>{});
        EXPECT_TRUE(trave().Viste().TavolaPronta());
        EXPECT_FALSE(trave().Viste().RelazioneSuperata());
        m.verifica();
        alle_schede();
    }
}

// The same input again (a cell and a box retyped as they were) leaves the run current.
TEST_F(RisultatiCorrentiTest, RetypingAValueAsItWasKeepsTheResults) {
    scrivi_trave();
    esegui();
    alle_schede();
    cella(0, 3, 1, "500");
    casella(1, "3");
    invia("Nascondi Controlli");
    EXPECT_EQ(messaggi([&] { invia("Mostra Diagrammi"); }), std::vector<std::string>{});
    EXPECT_FALSE(trave().Pic2.ops().empty());
}

// A bar dragged in the editor: the resisting view over it is at once the one its button draws
// for the bars as they now stand.
TEST_F(RisultatiCorrentiTest, TheResistingViewFollowsADraggedBar) {
    scrivi_trave();
    esegui();
    const auto disegno = [&] { return trave().PicArm5.ops(); };
    const auto prima = disegno();
    // The last bar, pressed along its first segment and dragged 30 cm to the right.
    const int i = Armature.NumFerri;
    const auto& f = Armature.Ferri;
    const double x0 = f.XVertice(i, 1), y = f.YVertice(i, 1);
    auto& p = trave().PicArm6;
    bool preso = false;
    for (double x = x0 + 1; x < f.XVertice(i, 2) && !preso; x += 3) {
        p.mouse_move(0, 0, static_cast<float>(x), static_cast<float>(-y));
        p.mouse_down(platform::vbLeftButton, 0, static_cast<float>(x), static_cast<float>(-y));
        if (Armature.TipoSelezione == "Long" && Armature.FerroSel == i) {
            p.mouse_move(platform::vbLeftButton, 0, static_cast<float>(x + 30), static_cast<float>(-y));
            p.mouse_up(platform::vbLeftButton, 0, static_cast<float>(x + 30), static_cast<float>(-y));
            preso = true;
        } else {
            p.mouse_up(platform::vbLeftButton, 0, static_cast<float>(x), static_cast<float>(-y));
        }
    }
    ASSERT_TRUE(preso);
    ASSERT_NE(f.XVertice(i, 1), x0) << "the drag moved nothing";
    const auto dopo = disegno();
    EXPECT_TRUE(dopo != prima) << "the resisting view still shows the bars before the drag";
    trave().BarraArmature.click_button(6);
    EXPECT_TRUE(disegno() == dopo) << "not the view its button draws";
}

// ---- read-outs ---------------------------------------------------------------------------

// Moment and shear at x (m) of member e, a span between support moments ML and MR (sagging
// positive), by statics: the simply supported member under its loads plus the line of the end
// moments. Rows are linear, so each integral of q(t)·(x − t) is exact by Simpson's rule.
struct Sollecitazione {
    double M = 0, V = 0;
};
Sollecitazione Statica(const test::Membro& e, double ML, double MR, double x) {
    const double L = e.L;
    const auto q = [](const test::RigaLineare& r, double t) {
        return r.b > r.a ? r.qa + (r.qb - r.qa) * (t - r.a) / (r.b - r.a) : 0.0;
    };
    const auto simpson = [](double a, double b, const std::function<double(double)>& f) {
        return b > a ? (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b)) : 0.0;
    };
    // The simply supported member: its left reaction, then what lies left of x.
    double RA = 0;
    for (const auto& r : e.righe) RA += simpson(r.a, r.b, [&](double t) { return q(r, t) * (L - t); }) / L;
    for (const auto& f : e.forze) RA += f.valore * (L - f.a) / L;
    for (const auto& c : e.coppie) RA -= c.valore / L;
    double M = RA * x, V = RA;
    for (const auto& r : e.righe) {
        const double m = std::min(x, r.b);
        M -= simpson(r.a, m, [&](double t) { return q(r, t) * (x - t); });
        if (m > r.a) V -= (m - r.a) * (q(r, r.a) + q(r, m)) / 2;
    }
    for (const auto& f : e.forze)
        if (f.a <= x) M -= f.valore * (x - f.a), V -= f.valore;
    for (const auto& c : e.coppie)
        if (x > c.a) M += c.valore;
    return {M + ML + (MR - ML) * x / L, V + (MR - ML) / L};
}

// The pointer over the diagrams, on a curve of the envelope or a few pixels off it: the
// tooltip prints the abscissa under it and the envelope's value there, the largest or the
// smallest moment (shear) of the load conditions as the stiffness solve and the statics give
// it; at the supports the support moment of the report.
TEST_F(RisultatiCorrentiTest, TheReadOutIsTheEnvelopeAtTheAbscissaItPrints) {
    scrivi_trave();
    esegui();
    invia("Nascondi Controlli");
    invia("Mostra Diagrammi");
    // The beam as the diagrams draw it: metres and design values.
    RisultatiTrave r = trave().risultati();
    TrasformaInMetri(r.Trave);
    AttivaValoriDiCalcolo(r.Trave);
    const int n = r.n;
    std::vector<std::vector<test::Membro>> membri;
    std::vector<test::SoluzioneTelaio> soluzioni;
    for (int h = 1; h <= n + 1; ++h) {
        membri.push_back(test::MembriCondizione(r, h));
        soluzioni.push_back(test::RisolviTelaio(membri.back()));
    }
    // Largest (segno +1) or smallest of the conditions at X cm of span i (0: the left
    // cantilever, X from its support); the moment curves as drawn, each 0 where no condition
    // gives its sign.
    const auto inviluppo = [&](bool momento, int i, double X, int segno, bool dopo_coppia) {
        double v = segno > 0 ? -HUGE_VAL : HUGE_VAL;
        for (int h = 1; h <= n + 1; ++h) {
            const auto& e = membri[static_cast<std::size_t>(h - 1)];
            double s = 0;
            if (i == 0) {
                const test::Membro& c = e[0];
                const double d = c.L - X / 100;  // from the free end
                s = momento ? -c.righe.at(0).qa * d * d / 2 : -c.righe.at(0).qa * d;
            } else {
                const auto& M = soluzioni[static_cast<std::size_t>(h - 1)].MomentoAppoggio;
                const Sollecitazione t = Statica(e[static_cast<std::size_t>(i)], M[static_cast<std::size_t>(i - 1)],
                                                 M[static_cast<std::size_t>(i)], X / 100 + (dopo_coppia ? 1e-9 : 0));
                s = momento ? t.M : t.V;
            }
            v = segno > 0 ? std::max(v, s) : std::min(v, s);
        }
        return momento ? (segno > 0 ? std::max(0.0, v) : std::min(0.0, v)) : v;
    };
    struct Lettura {
        const char* dove;
        bool momento;
        int campata;  // the span the pointer is over; 0 the left cantilever
        double X;     // printed abscissa [cm]
        double dx;    // the pointer's offset from X [cm]
        int segno;    // the curve: +1 the largest, −1 the smallest
        double pixel; // the pointer's distance from the curve, towards the axis [px]
        bool dopo_coppia = false;
    };
    const Lettura letture[] = {
        {"A, from the cantilever", true, 0, 0, 0.3, -1, 3},
        {"A, from span 1", true, 1, 0, 0.3, -1, 3},
        {"half the cantilever", true, 0, 78, -0.2, -1, 2},
        {"middle of span 1", true, 1, 250, 0.2, +1, 4},
        {"B, from span 1", true, 1, 500, -0.3, -1, 3},
        {"B, from span 2", true, 2, 0, 0.4, -1, 5},
        {"span 2 before the couple", true, 2, 52, 0.1, -1, 1},
        {"span 2 after the couple", true, 2, 52, 0.1, +1, 1, true},
        {"C", true, 3, 0, 0.3, -1, 3},
        {"middle of span 3", true, 3, 225, 0, +1, 2},
        {"D, the last support", true, 3, 450, -0.2, -1, 0},
        {"shear right of B", false, 2, 0, 0.3, +1, 3},
        {"shear left of B", false, 1, 500, -0.3, -1, 3},
        {"shear middle of span 1", false, 1, 250, 0.2, -1, 2},
    };
    for (const Lettura& l : letture) {
        SCOPED_TRACE(l.dove);
        platform::PictureBox& pic = l.momento ? trave().Pic2 : trave().Pic3;
        const ImpostazioneDiagramma& d = l.momento ? trave().Viste().ImpPic2 : trave().Viste().ImpPic3;
        const double atteso = inviluppo(l.momento, l.campata, l.X, l.segno, l.dopo_coppia);
        if (l.momento && l.campata >= 1 && (l.X == 0 || l.X == r.Trave.campata(l.campata).LuceCampata * 100)) {
            const int k = l.X == 0 ? l.campata : l.campata + 1;
            EXPECT_NEAR(atteso, r.MomentoAppoggioEstremo[static_cast<std::size_t>(k)], 1e-3 * std::fabs(atteso));
        }
        // Where the curve is drawn (the moments below the axis sagging, the shear above it
        // positive), then the pointer moved towards the axis.
        const double x = l.campata == 0 ? d.XAppoggiVista[0] + r.LuceSbalzoSin - l.X - l.dx
                                        : d.XAppoggiVista[static_cast<std::size_t>(l.campata)] + l.X + l.dx;
        double y = l.momento ? atteso / d.Scala - d.YAsse : -atteso / d.Scala - d.YAsse;
        const double verso_asse = (-d.YAsse > y) ? 1 : -1;
        y += verso_asse * l.pixel * d.k;
        pic.mouse_move(0, 0, static_cast<float>(x), static_cast<float>(y));
        const std::string t = pic.ToolTipText();
        const std::string prefisso = "X=" + std::to_string(static_cast<int>(l.X)) + " [cm]  " + (l.momento ? "M=" : "T=");
        ASSERT_EQ(t.rfind(prefisso, 0), 0u) << t;
        std::string numero = t.substr(prefisso.size(), t.find(" [", prefisso.size()) - prefisso.size());
        std::replace(numero.begin(), numero.end(), ',', '.');
        EXPECT_NEAR(std::stod(numero), atteso, 0.051 + 2e-4 * std::fabs(atteso)) << t;
    }
}

}  // namespace
}  // namespace dunor::testing
