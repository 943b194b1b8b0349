// The limit-state report of the example walls from their run and slope check, saved and read
// back by another program: LibreOffice turns the RTF into a PDF, poppler's tools read its text,
// its pictures and its red.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/materials/materiali.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/pendio_ricerca.h"
#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"
#include "modules/retaining_wall/report/relazione_sl1.h"
#include "modules/retaining_wall/report/relazione_sl2.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "tests/support/percorsi_prova.h"
#include "tests/support/immagini_relazione.h"
#include "tests/support/pdf_prova.h"

namespace dunor::test {
namespace {

struct FinestraMuro : platform::Form {
    FinestraMuro() : platform::Form("Muro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
std::size_t conta(const std::string& s, const std::string& x) {
    std::size_t n = 0;
    for (auto i = s.find(x); i != std::string::npos; i = s.find(x, i + 1)) ++n;
    return n;
}
int comando(const std::string& c, const std::filesystem::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}

MaterialiCalcolo Materiali(const DatiMuro& d) {
    const auto o = [](double v, double altrimenti) { return v > 0 ? v : altrimenti; };
    DatiMateriali m;
    m.Rck = o(d.Rck, 300);
    m.Fyk = o(d.Fyk, 4500);
    m.Copriferro = o(d.Copriferro, 5);
    m.CoeffOmog = o(d.CoeffOmog, 15);
    m.SigmaCAmm = o(d.SigmaCAmm, 97.5);
    m.SigmaFeAmm = o(d.SigmaFeAmm, 2600);
    m.TauC0 = o(d.TauC0, 6);
    m.TauC1 = o(d.TauC1, 18);
    return CalcolaMateriali(m);
}

TEST(RelazioneMuroEsempi, WholeReportOfEachKindReadBackFromItsPdf) {
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
    struct Caso {
        const char* tipo;
        const char* base;
        std::vector<const char*> capitoli;
        int immagini;
    };
    const Caso casi[] = {
        {"Muro a mensola", "esempio_mensola",
         {"Azioni sul paramento interno", "- Azioni sul paramento interno della parete",
          "Azioni e sollecitazioni sul terreno", "Ribaltamento", "Scorrimento", "Carico limite fondazione-terreno",
          "Capacit\xC3\xA0 portante fondazione", "Verifica stabilit\xC3\xA0 globale", "condizioni statiche",
          "condizioni sismiche Kv(+)", "condizioni sismiche Kv(-)", "Verifiche di resistenza SLU",
          "Pressioni sul terreno e sollecitazioni mensole in fondazione", "Verifica sezioni mensole (condizione statica",
          "Verifica sezioni mensole (condizione Sismica: Kv(-))", "taglio resistente ultimo",
          "Verifiche di resistenza SLE", "Valori caratteristici azioni sulla parete",
          "Sollecitazioni e verifica dello stato limite di limitazione delle tensioni",
          "Verifica Stato Limite di Deformazione", "Cedimenti in fondazione", "Verifica Stato Limite di Fessurazione",
          "Criteri di scelta dello stato limite di fessurazione", "Verifiche della fessurazione", "Computo materiali",
          "Armature principali e secondarie", "Superficie delle casseformi", "Il Tecnico", "ALLEGATO A",
          "PIANO DI MANUTENZIONE", "Manuale d'Uso", "in calcestruzzo armato", "Manuale di Manutenzione",
          "Esposizione dei ferri di armatura", "Programma di Manutenzione", "Sottoprogramma delle Prestazioni",
          "Sottoprogramma dei Controlli", "Sottoprogramma degli Interventi di Manutenzione", "Consolidamento dell'opera",
          "Il Tecnico"},
         3},
        {"Muro a gravit\xC3\xA0", "esempio_gravita",
         {"Azioni sul paramento interno", "Carico limite fondazione-terreno", "Verifica stabilit\xC3\xA0 globale",
          "condizioni sismiche Kv(-)", "Verifiche di resistenza SLU", "Verifiche delle Sezioni (condizioni pi\xC3\xB9 gravose)",
          "coefficiente di sicurezza allo schiacciamento", "Verifiche di resistenza SLE",
          "Le verifiche allo Stato Limite di Esercizio", "Verifica Stato Limite di Deformazione",
          "Cedimenti in fondazione", "Computo materiali", "Superficie delle casseformi", "Il Tecnico", "ALLEGATO A",
          "PIANO DI MANUTENZIONE", "in calcestruzzo non armato", "Programma di Manutenzione",
          "Sottoprogramma degli Interventi di Manutenzione", "Il Tecnico"},
         3},
        {"Muro di cantina", "esempio_cantina",
         {"Azioni sul paramento interno", "Carico limite fondazione-terreno", "Verifiche di resistenza SLU",
          "Verifica sezioni mensole (condizione Sismica: Kv(-))", "Vincolo in testa (condizione Sismica pi\xC3\xB9 gravosa: Kv(+))",
          "sforzo normale resistente ultimo", "Verifiche di resistenza SLE", "Verifica Stato Limite di Fessurazione",
          "Computo materiali", "ALLEGATO A", "PIANO DI MANUTENZIONE"},
         0},
    };
    const std::filesystem::path lavori = rt::map_path("C:\\Dunor\\Esempi");
    // The program folder's pictures by their size in dots.
    std::vector<std::pair<std::string, std::pair<long, long>>> fornite;
    for (const char* g : {"Tab-diag-cls.gif", "Tab-diag-fe.gif", "tab_fess.gif", "tab_diam.gif", "tab_spaz.gif"})
        fornite.push_back({g, dunor::testing::misura_gif(std::filesystem::path(DUNOR_DATA_DIR) / g)});
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tipo);
        std::filesystem::remove_all(lavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        DatiMuro d = DatiDemo(k.tipo);
        d.AnalisiSismica = 1;
        const RisultatiMuro r = AnalizzaMuro(d, Materiali(d), OpzioniMuro{});
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        RisultatiPendio p;
        if (std::string(k.tipo) != "Muro di cantina") {
            ASSERT_EQ(VerificaPendio(DatiPendioDa(d), p).Esito, EsitoPendio::Stato::Completata);
            // The slope view's three pictures, each with a band of its own colour.
            const unsigned colori[3] = {0xFF00AA00u, 0xFFAA00AAu, 0xFF0000AAu};
            const char* suffissi[3] = {"_Stat_Pendio.bmp", "_Sism(+)_Pendio.bmp", "_Sism(-)_Pendio.bmp"};
            for (int j = 0; j < 3; ++j) {
                platform::Image img(200, 120, 0xFFFFFFFFu);
                for (int x = 0; x < 200; ++x)
                    for (int y = 50; y < 70; ++y) img.set_pixel(x, y, colori[j]);
                ASSERT_TRUE(img.save_bmp((lavori / "Img" / (std::string(k.base) + suffissi[j])).string()));
            }
        }
        FinestraMuro f;
        ContestoRelazioneMuro c;
        c.Dati = &d;
        c.Risultati = &r;
        c.UMForza = "[kg";
        c.PercorsoLavori = "C:\\Dunor\\Esempi";
        c.NomeFile = std::string(k.base) + ".mur";
        c.NomeFileBase = k.base;
        c.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        c.MaterialiProgetto = Materiali(d);
        c.Intestazione = "Ing. Maria Bianchi - Via Roma 1";
        // The crack table as the re-check makes it of the designed bars.
        const FessureMuro fessure = FessureSezioniMuro(r, d.CondizioniAmbientali, FessureMuro{});
        c.Fessure = &fessure;
        // The foot's distribution bars short of the re-check: their cells must come out red.
        const VerdettiRipartitori rip{true, false, true, true};
        c.Pendio = &p;
        c.Ripartitori = &rip;
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
        ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi.back());
        const std::filesystem::path rtf = rt::map_path(e.File), dir = rtf.parent_path(),
                                    pdf = dir / (std::string(k.base) + ".pdf");
        const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
        ASSERT_TRUE(conversione) << conversione.uscita;
        ASSERT_TRUE(std::filesystem::exists(pdf)) << conversione.uscita;
        ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori / "testo.txt"), 0);
        std::string testo;
        for (char ch : leggi(lavori / "testo.txt")) {
            if (ch == '\t' || ch == '\n') ch = ' ';
            if (ch == ' ' && !testo.empty() && testo.back() == ' ') continue;
            testo += ch;
        }
        // One sequence of chapter numbers and one of caption numbers, from the first to the last.
        const std::string box = f.RTBox.Text();
        for (const auto& [re, nome] : {std::pair<const char*, const char*>{"\t(\\d+)\\.  [A-Z]", "capitoli"},
                                       {"Tab\\. (\\d+) - ", "didascalie"}}) {
            const std::regex rx(re);
            int atteso = 1;
            for (std::sregex_iterator i(box.begin(), box.end(), rx), fine; i != fine; ++i, ++atteso)
                EXPECT_EQ(std::stoi((*i)[1]), atteso) << nome;
            EXPECT_GT(atteso, 10) << nome;
            // The PDF shows every caption.
            if (std::string(nome) == "didascalie") {
                EXPECT_NE(testo.find("Tab. " + std::to_string(atteso - 1) + " - "), std::string::npos);
            }
        }
        EXPECT_EQ(std::count(e.Messaggi.begin(), e.Messaggi.end(),
                             "Una o pi\xC3\xB9 verifiche non sono soddisfatte!\r\n(Evidenziate in rosso nella relazione)\r\n"),
                  e.Fallimenti > 0 ? 1 : 0);
        EXPECT_EQ(conta(testo, "ALLEGATO A"), 1u);
        std::size_t dopo = 0;
        for (const char* x : k.capitoli) {
            const auto i = testo.find(x, dopo);
            EXPECT_NE(i, std::string::npos) << x;
            if (i != std::string::npos) dopo = i;
        }
        if (std::string(k.tipo) == "Muro di cantina") {
            // The prop's force of the run, not a 0 that always holds.
            const double R = std::max(r.ReazioneTestaCantinaIdeale[5], r.ReazioneTestaCantinaIdeale[7]);
            ASSERT_GT(R, 0);
            EXPECT_NE(testo.find(" " + rt::format_number(R, "0") + " " + rt::format_number(R / r.TensioneProgettoFerro, "0.00") + " St."),
                      std::string::npos)
                << R;
        }
        ASSERT_EQ(comando("pdfimages -list '" + pdf.string() + "'", lavori / "immagini.txt"), 0);
        int immagini = 0, tabelle_fessure = 0;
        // The page of each shipped picture, by its name.
        std::map<std::string, int> pagine;
        std::istringstream li(leggi(lavori / "immagini.txt"));
        for (std::string l; std::getline(li, l);) {
            // page, num, type, width, height, color, comp, bpc, enc, interp, object, ID, x-ppi, y-ppi
            std::istringstream in(l);
            std::vector<std::string> campi;
            for (std::string x; in >> x;) campi.push_back(x);
            if (campi.size() < 14 || campi[2] != "image") continue;
            const std::pair<long, long> misura{std::atol(campi[3].c_str()), std::atol(campi[4].c_str())};
            // The slope pictures by their size (the materials chapter has its own pictures).
            immagini += misura == std::pair<long, long>{200, 120};
            for (const auto& [nome, m] : fornite) {
                if (misura != m) continue;
                pagine[nome] = std::atoi(campi[0].c_str());
                // The crack check's three tables.
                tabelle_fessure += nome.rfind("tab_", 0) == 0;
                // As the PDF places it on its page: at least 150 dots to the inch.
                EXPECT_GE(std::atof(campi[12].c_str()), 150) << nome << ": " << l;
                EXPECT_GE(std::atof(campi[13].c_str()), 150) << nome << ": " << l;
                break;
            }
        }
        EXPECT_EQ(immagini, k.immagini) << leggi(lavori / "immagini.txt");
        EXPECT_EQ(tabelle_fessure, std::string(k.tipo) == "Muro a gravit\xC3\xA0" ? 0 : 3) << leggi(lavori / "immagini.txt");
        EXPECT_TRUE(pagine.contains("Tab-diag-cls.gif")) << leggi(lavori / "immagini.txt");
        // The pages as pictures: the failed cells' red is there where the report has any.
        ASSERT_EQ(comando("pdftoppm -r 40 -png '" + pdf.string() + "' '" + (lavori / "pagina").string() + "'",
                          lavori / "ppm.txt"),
                  0);
        int rossi = 0;
        for (const auto& x : std::filesystem::directory_iterator(lavori))
            if (x.path().extension() == ".png") {
                platform::Image img;
                ASSERT_TRUE(img.load_file(x.path().string()));
                for (int yy = 0; yy < img.height(); ++yy)
                    for (int xx = 0; xx < img.width(); ++xx) {
                        const unsigned px = img.pixel(xx, yy);
                        const unsigned rr = (px >> 16) & 0xFF, gg = (px >> 8) & 0xFF, bb = px & 0xFF;
                        rossi += rr > 200 && gg < 90 && bb < 90;
                    }
            }
        EXPECT_EQ(rossi > 0, e.Fallimenti > 0) << e.Fallimenti;
        // The distribution bars' verdict fails in the section tables of the walls with bars.
        EXPECT_EQ(e.Fallimenti > 0, std::string(k.tipo) != "Muro a gravit\xC3\xA0");
        if (const char* s = std::getenv("DUNOR_SCREENSHOTS_DIR")) {
            comando("cp '" + pdf.string() + "' '" + s + "'", lavori / "cp.txt");
            // The pages of the shipped pictures as a printer at 150 dots per inch gives them.
            if (std::string(k.tipo) == "Muro a mensola")
                for (const auto& [nome, foto] : {std::pair<const char*, const char*>{"Tab-diag-fe.gif", "relazione_sl_legami_150dpi"},
                                                 {"tab_diam.gif", "relazione_sl_tabelle_fessure_150dpi"}})
                    if (pagine.contains(nome)) {
                        const std::string n = std::to_string(pagine[nome]);
                        comando("pdftoppm -r 150 -png -singlefile -f " + n + " -l " + n + " '" + pdf.string() + "' '" +
                                    (std::filesystem::path(s) / foto).string() + "'",
                                lavori / "ppm_fornite.txt");
                    }
            // The report's last page: the maintenance plan's end and the second signature.
            comando("pdftoppm -r 60 -png -singlefile -f $(pdfinfo '" + pdf.string() + "' | awk '/^Pages:/{print $2}') '" +
                        pdf.string() + "' '" +
                        (std::filesystem::path(s) / (std::string("relazione_sl_ultima_pagina_") + k.base)).string() + "'",
                    lavori / "ppm_ultima.txt");
        }
    }
    std::filesystem::remove_all(lavori);
}

}  // namespace
}  // namespace dunor::test
