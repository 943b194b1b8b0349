// The wall's limit-state report as the user gets it, headless: the example walls from the wall
// menu, run, the seismic slope check and, for the walls with bars, "Aggiorna Calcoli" on a stem
// bar made too thin; the saved report read back by LibreOffice and poppler: the result chapters
// in order to the maintenance plan, the slope check's and the crack check's pictures, the failed
// cells in red and the warning once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "platform/draw/report_picture.h"
#include "platform/image.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "tests/modules/retaining_wall/muro_prova.h"
#include "tests/support/immagini_relazione.h"
#include "tests/support/pdf_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

std::string leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
int comando(const std::string& c, const fs::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}

class RelazioneRisultatiFinestraMuro : public FinestraMuro {
protected:
    std::vector<std::string> rossi;  // the report's red texts
    std::string testo;  // the report's text as poppler reads the PDF, blanks collapsed
    // Run, slope check (seismic) and, when asked, the re-check, with the foot's back-face bars
    // made thin unless `progettati`; then the saved report through LibreOffice.
    void relazione(int tipo, bool pendio, bool aggiorna, const std::vector<const char*>& capitoli, bool rosso,
                   bool progettati = false) {
        ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
        apri(tipo);
        ASSERT_TRUE(salva("relazione.mur"));
        Metodo.InsArmatureAuto = true;
        // What "Mostra Pendio" shows.
        auto mostra = [&] {
            w().Pendio.Mostra(true);
            for (platform::Frame* f : {&w().frmGriglia, &w().frmMaglie, &w().frmStrisce}) f->SetVisible(true);
        };
        if (pendio) {
            mostra();
            w().Pendio.chkAnalisiSism.click();
            ASSERT_EQ(w().dati().AnalisiSismica, 1);
        }
        w().Esegui();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        Percorsi.FileRelazione.clear();
        if (pendio) {
            mostra();
            w().Pendio.cmdVerPendio.click();
            ASSERT_TRUE(w().RisultatiStabilita.PendioVerificato);
        }
        if (aggiorna) {
            int i = 1;
            while (i <= Armature.NumFerri && rt::trim(Armature.Ferri.TipoFerro(i)) != "pie_des") ++i;
            ASSERT_LE(i, Armature.NumFerri);
            if (!progettati) Armature.Ferri.Diametro(i) = 6;
            w().Armatura.Clic(28);
            ASSERT_TRUE(w().RisultatiVerifica.Riuscito);
        }
        ASSERT_FALSE(Percorsi.FileRelazione.empty()) << (messaggi().empty() ? "" : messaggi().back());
        const fs::path rtf = lavori() / "Doc" / Percorsi.FileRelazione, pdf = lavori() / "Doc" / "relazione.pdf";
        ASSERT_TRUE(fs::exists(rtf));
        // The box holds what was saved, with a failed cell bold red where the report has one.
        EXPECT_EQ(w().RTBox.TextRTF().find("\\b\\cf") != std::string::npos, rosso);
        const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, (lavori() / "Doc"));
        ASSERT_TRUE(conversione) << conversione.uscita;
        ASSERT_TRUE(fs::exists(pdf)) << conversione.uscita;
        ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori() / "testo.txt"), 0);
        testo.clear();
        for (char ch : leggi(lavori() / "testo.txt")) {
            if (ch == '\t' || ch == '\n') ch = ' ';
            if (ch == ' ' && !testo.empty() && testo.back() == ' ') continue;
            testo += ch;
        }
        std::size_t dopo = 0;
        for (const char* x : capitoli) {
            const auto i = testo.find(x, dopo);
            EXPECT_NE(i, std::string::npos) << x;
            if (i != std::string::npos) dopo = i;
        }
        // The report's end, which every kind has: the service chapter, the bill, the annex with
        // the plan's headings, once.
        const bool gravita = tipo == 1;
        for (const char* x : {"Verifiche di resistenza SLE", "Verifica Stato Limite di Deformazione",
                              gravita ? "Computo materiali" : "Verifiche della fessurazione", "Computo materiali",
                              "ALLEGATO A", "PIANO DI MANUTENZIONE", "Manuale d'Uso", "Manuale di Manutenzione",
                              "Programma di Manutenzione", "Sottoprogramma degli Interventi di Manutenzione"}) {
            const auto i = testo.find(x, dopo);
            EXPECT_NE(i, std::string::npos) << x;
            if (i != std::string::npos) dopo = i;
        }
        EXPECT_EQ(testo.find("ALLEGATO A"), testo.rfind("ALLEGATO A"));
        // The warning on failed checks once for the whole report, only when something failed.
        const std::vector<std::string> ms = messaggi();
        EXPECT_EQ(std::count_if(ms.begin(), ms.end(),
                                [](const std::string& m) { return m.find("Una o pi\xC3\xB9 verifiche non sono soddisfatte!") != std::string::npos; }),
                  rosso ? 1 : 0);
        // The slope check's three pictures at their report size.
        ASSERT_EQ(comando("pdfimages -list '" + pdf.string() + "'", lavori() / "immagini.txt"), 0);
        if (pendio) {
            platform::Image stat;
            ASSERT_TRUE(stat.load_file((lavori() / "Img" / (Percorsi.NomeFileBase + "_Stat_Pendio.bmp")).string()));
            int uguali = 0;
            std::istringstream li(leggi(lavori() / "immagini.txt"));
            for (std::string l; std::getline(li, l);) {
                std::istringstream campi(l);
                std::string pagina, numero, tipo;
                int larghezza = 0, altezza = 0;
                campi >> pagina >> numero >> tipo >> larghezza >> altezza;
                // The report's copy of the view, painted twice as fine as its file.
                uguali += tipo == "image" && larghezza == stat.width() * platform::kReportPictureScale &&
                          altezza == stat.height() * platform::kReportPictureScale;
            }
            EXPECT_EQ(uguali, 3) << leggi(lavori() / "immagini.txt");
        }
        // The crack check's three tables from the program folder (walls with bars), by their size.
        {
            const std::pair<long, long> fess = misura_gif(std::filesystem::path(DUNOR_DATA_DIR) / "tab_fess.gif"),
                                        diam = misura_gif(std::filesystem::path(DUNOR_DATA_DIR) / "tab_diam.gif");
            int tabelle = 0;
            std::istringstream li(leggi(lavori() / "immagini.txt"));
            for (std::string l; std::getline(li, l);) {
                std::istringstream campi(l);
                std::string pagina, numero, tipo_img;
                long larghezza = 0, altezza = 0;
                campi >> pagina >> numero >> tipo_img >> larghezza >> altezza;
                tabelle += tipo_img == "image" && (std::pair{larghezza, altezza} == fess || std::pair{larghezza, altezza} == diam);
            }
            EXPECT_EQ(tabelle, tipo == 1 ? 0 : 3) << leggi(lavori() / "immagini.txt");
        }
        // The text in red as poppler reads the PDF: the failed cells, and only where a check failed.
        ASSERT_EQ(comando("pdftohtml -xml -i -stdout '" + pdf.string() + "'", lavori() / "testo.xml"), 0);
        rossi.clear();
        std::vector<std::string> font_rossi;
        std::istringstream xml(leggi(lavori() / "testo.xml"));
        for (std::string l; std::getline(xml, l);) {
            if (l.find("<fontspec ") != std::string::npos && l.find("color=\"#ff0000\"") != std::string::npos) {
                const auto i = l.find("id=\"") + 4;
                font_rossi.push_back(l.substr(i, l.find('"', i) - i));
            }
            for (const auto& id : font_rossi)
                if (l.find("<text ") != std::string::npos && l.find("font=\"" + id + "\"") != std::string::npos) {
                    std::string t = l.substr(l.find('>') + 1);
                    t = t.substr(0, t.find("</text>"));
                    for (const char* tag : {"<b>", "</b>"})
                        for (auto k = t.find(tag); k != std::string::npos; k = t.find(tag)) t.erase(k, std::string(tag).size());
                    rossi.push_back(t);
                }
        }
        EXPECT_EQ(!rossi.empty(), rosso);
        if (const char* s = std::getenv("DUNOR_SCREENSHOTS_DIR"))
            comando("cp '" + pdf.string() + "' '" + (fs::path(s) / ("relazione_muro_" + std::to_string(tipo) + ".pdf")).string() + "'",
                    lavori() / "cp.txt");
    }
};

TEST_F(RelazioneRisultatiFinestraMuro, CantileverWallAfterSlopeCheckAndReCheck) {
    relazione(2, true, true,
              {"Azioni sul paramento interno", "Sollecitazioni al piede della parete", "Azioni e sollecitazioni sul terreno",
               "Ribaltamento", "Scorrimento", "Carico limite fondazione-terreno", "Capacit\xC3\xA0 portante fondazione",
               "Verifica stabilit\xC3\xA0 globale", "condizioni statiche", "condizioni sismiche Kv(+)",
               "condizioni sismiche Kv(-)", "Verifiche di resistenza SLU", "Pressioni sul terreno",
               "Verifica sezioni mensole (condizione statica: (A1+M1))", "Verifica sezioni mensole (condizione Sismica: Kv(-))",
               "taglio resistente ultimo"},
              true);
    // The foot's resisting moment on bars too thin: red in the tables of the combinations it
    // falls short of, black in the others.
    const RisultatiMuro& v = w().RisultatiVerifica;
    int corti = 0;
    for (int k : {2, 4, 6}) {
        const double M = v.MomentiParamentoComb[static_cast<std::size_t>(v.NumSezioniParamento)][static_cast<std::size_t>(k)];
        const double Mrd = v.MomentoUltimoPiedeComb[static_cast<std::size_t>(k)];
        const bool corto = std::abs(Mrd) < std::abs(M);
        corti += corto;
        EXPECT_EQ(std::find(rossi.begin(), rossi.end(), rt::format_number(Mrd, "0")) != rossi.end(), corto) << k << " " << Mrd << " " << ::testing::PrintToString(rossi);
    }
    EXPECT_GT(corti, 0);
}

// Regression: the shipped cantilever wall, re-checked on the bars its own design laid out, ended
// "Una o più verifiche non sono soddisfatte!" with the distribution bars of the foot and the
// foundation red, and nothing said what they fell short of. Now they hold, and each stands
// beside the area its zone's shear asks for.
TEST_F(RelazioneRisultatiFinestraMuro, CantileverWallOnItsDesignedBarsHoldsAndShowsTheNeededAreas) {
    relazione(2, true, true, {"Verifiche di resistenza SLU", "Verifica sezioni mensole (condizione statica: (A1+M1))",
                              "armatura di ripartizione richiesta dal taglio della zona"},
              false, true);
    const RisultatiMuro& v = w().RisultatiVerifica;
    const AreeRipartitori& nec = w().Riverifica.AreeRipartitoriNecessarie;
    const auto F = [](double x) { return rt::format_number(x, "0.00"); };
    // The foot's 1+1ø8/17 cm, 5.91 cm²/m, for the 5.91 the foot's shear asks; the foundation's
    // 1+1ø8/18 cm, 5.59, for its 5.37.
    EXPECT_EQ(std::lround(v.AreaRipartitori1 * 100 / v.PassoRipartitori1 * 100), 591);
    EXPECT_EQ(std::lround(v.AreaRipartitoriFond * 100 / v.PassoRipartitoriFond * 100), 559);
    EXPECT_EQ(std::lround(nec.Piede * 100), 591);
    EXPECT_EQ(std::lround(nec.Fondazione * 100), 537);
    for (const auto& [area, necessaria] : {std::pair{v.AreaRipartitori1 * 100 / v.PassoRipartitori1, nec.Piede},
                                           {v.AreaRipartitori2 * 100 / v.PassoRipartitori2, nec.Paramento},
                                           {v.AreaRipartitoriFond * 100 / v.PassoRipartitoriFond, nec.Fondazione}}) {
        EXPECT_GE(area, necessaria);
        EXPECT_NE(testo.find(" " + F(area) + " " + F(necessaria) + " "), std::string::npos) << F(area) << " " << F(necessaria);
    }
    EXPECT_TRUE(rossi.empty()) << rossi.front();

    // Regression: A_rip,nec took its zone's shear and depth, which its row did not show, so no
    // row gave its value (1.20 / 3.12 / 5.43 / 0.79 / 5.23 from the rows' own V and h where the
    // report printed 1.99 / 5.91 / 5.91 / 5.37 / 5.37). Each row now shows the V_rip and h_rip it
    // is computed from, and the legend's formula with its c and f_yd gives the printed value:
    // 100·V_rip / (0.9·(h_rip − c)·f_yd) [cm²/m], within the rounding of the printed figures.
    const auto numero = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return std::stod(t);
    };
    std::smatch g;
    ASSERT_TRUE(std::regex_search(testo, g, std::regex("copriferro \\(([0-9.,]+) cm\\)"))) << "legend: c";
    const double c = numero(g[1]);
    ASSERT_TRUE(std::regex_search(testo, g, std::regex("resistenza di progetto dell'acciaio \\(([0-9.,]+) kg"))) << "legend: f_yd";
    const double fyd = numero(g[1]);
    EXPECT_NEAR(fyd, w().risultati().TensioneProgettoFerro, 0.005);
    EXPECT_DOUBLE_EQ(c, w().dati().Copriferro);
    const std::regex riga("(Sezione a 1/3\xC2\xB7H|Sezione a 2/3\xC2\xB7H|Sezione al piede|Mensola a monte|Mensola a valle) "
                          "\\(100\xC3\x97[0-9]+\\) ((-?[0-9.,]+ ){11})");
    int righe = 0;
    for (std::sregex_iterator i(testo.begin(), testo.end(), riga), fine; i != fine; ++i) {
        std::vector<double> v;
        std::istringstream in((*i)[2].str());
        for (std::string x; in >> x;) v.push_back(numero(x));
        ASSERT_EQ(v.size(), 11u);
        const double Arip = v[5], nec = v[6], V = v[7], h = v[8];
        const double calcolata = 100 * V / (0.9 * (h - c) * fyd);
        // V printed to the unit, h to a tenth: at most 0.5 and 0.05 off.
        const double tolleranza = 0.005 + 100 * 0.5 / (0.9 * (h - c) * fyd) + calcolata * 0.05 / (h - c);
        EXPECT_NEAR(calcolata, nec, tolleranza) << (*i)[0];
        EXPECT_GE(Arip, nec) << (*i)[0];
        ++righe;
    }
    EXPECT_EQ(righe, 15);  // five rows in each of the three combinations' tables
}

TEST_F(RelazioneRisultatiFinestraMuro, GravityWallAfterSlopeCheck) {
    relazione(1, true, false,
              {"Azioni sul paramento interno", "Carico limite fondazione-terreno", "Verifica stabilit\xC3\xA0 globale",
               "condizioni sismiche Kv(-)", "Verifiche di resistenza SLU",
               "Verifiche delle Sezioni (condizioni pi\xC3\xB9 gravose)", "coefficiente di sicurezza allo schiacciamento"},
              false);
}

TEST_F(RelazioneRisultatiFinestraMuro, BasementWallAfterReCheck) {
    relazione(3, false, true,
              {"Azioni sul paramento interno", "Azioni e sollecitazioni sul terreno", "Carico limite fondazione-terreno",
               "Verifiche di resistenza SLU", "Verifica sezioni mensole (condizione Sismica: Kv(-))",
               "Vincolo in testa (condizione Sismica pi\xC3\xB9 gravosa: Kv(+))", "sforzo normale resistente ultimo"},
              true);
}

}  // namespace
}  // namespace dunor::testing
