// The wall's limit-state report: header, title and general chapter as the data give them, the
// counters of a second run, the report's own file name, and the failure path of the chain.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/report/relazione_sl.h"
#include "platform/ui/ui.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"

namespace dunor::test {
namespace {

struct FinestraMuro : platform::Form {
    FinestraMuro() : platform::Form("Muro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

std::size_t conta(const std::string& s, const std::string& x) {
    std::size_t n = 0;
    for (auto i = s.find(x); i != std::string::npos; i = s.find(x, i + 1)) ++n;
    return n;
}
std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class RelazioneMuro : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        d = DatiDemo("Muro a gravit\xC3\xA0");
        d.AltezzaMuro = 350;
        d.Comune = "Lotto Vecchio";
        c.Dati = &d;
        c.UMForza = "[kg";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "lotto.a.mur";
        c.NomeFileBase = "lotto.a";
        c.Intestazione = "Studio Tecnico - Via Roma 1";
        c.Committente = "Comune di Prova";
        c.StampaIntest = 1;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::remove_all(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Doc");
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        std::filesystem::remove_all(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Doc");
    }
    DatiMuro d;
    ContestoRelazioneMuro c;
    std::filesystem::path lavori;
    FinestraMuro f;
};

TEST_F(RelazioneMuro, HeaderTitleAndGeneralChapterFollowTheData) {
    struct Caso {
        const char* tipo;
        int intest;
        const char* comune;
        const char* kind_line;
        const char* quoted;
        const char* place;
    };
    const Caso casi[] = {
        {"Muro a gravit\xC3\xA0", 1, "Lotto Vecchio", "OPERA DI SOSTEGNO - MURO A GRAVIT\xC3\x80", "'a gravit\xC3\xA0'",
         "comune di Lotto Vecchio."},
        {"Muro a mensola", 0, "", "OPERA DI SOSTEGNO - MURO A MENSOLA", "'a mensola'", "comune di ________________."},
        {"Muro di cantina", 0, "Roma", "OPERA DI SOSTEGNO - MURO DI CANTINA", "'di cantina'", "comune di Roma."},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tipo);
        d.TipoMuro = k.tipo;
        d.Comune = k.comune;
        c.StampaIntest = k.intest;
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
        ASSERT_TRUE(e.Salvata);
        const std::string t = f.RTBox.Text();
        EXPECT_EQ(t.find("Committente:") != std::string::npos, k.intest == 1);
        EXPECT_EQ(t.find("Progettista:") != std::string::npos, k.intest == 1);
        EXPECT_NE(t.find("Codice di calcolo:\tSoftware Dunor v. "), std::string::npos);
        EXPECT_NE(t.find("Posizione file:\t"), std::string::npos);
        EXPECT_NE(t.find("RELAZIONE DI CALCOLO"), std::string::npos);
        EXPECT_NE(t.find(k.kind_line), std::string::npos);
        EXPECT_NE(t.find("\t1.  Generalit\xC3\xA0"), std::string::npos);
        EXPECT_NE(t.find(std::string("muro di sostegno ") + k.quoted + " ubicato nel " + k.place), std::string::npos);
        // 350 cm in metres with the locale's separator.
        EXPECT_NE(t.find("Il muro presenta un\xE2\x80\x99" "altezza di 3,50 m e si sviluppa per una lunghezza di __ m."),
                  std::string::npos);
        // The heading comes before its text, the kind line before the heading.
        EXPECT_LT(t.find(k.kind_line), t.find("Generalit"));
    }
}

TEST_F(RelazioneMuro, SecondRunStartsOverWithCountersAtOne) {
    int capitoli = -1, tabelle = -1;
    const SeguitoRelazioneMuro resto = [&](ScrittoreRelazioneMuro& w) {
        w.capitolo("Dati di progetto");
        w.didascalia(" - Prova");
        capitoli = w.NumCapitolo;
        tabelle = w.NumTabella;
        return w.chiusura();
    };
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c, resto).Salvata);
        EXPECT_EQ(capitoli, 2);
        EXPECT_EQ(tabelle, 1);
    }
    const std::string t = f.RTBox.Text();
    EXPECT_EQ(conta(t, "RELAZIONE DI CALCOLO"), 1u);
    EXPECT_EQ(conta(t, "\t2.  Dati di progetto"), 1u);
    EXPECT_EQ(conta(t, "Tab. 1 - Prova"), 1u);
    EXPECT_EQ(t.find("Tab. 2"), std::string::npos);
}

// Projects differing after their first dot keep their own reports (the first dot used to end the
// name, so "lotto.b" overwrote "lotto.a"'s report).
TEST_F(RelazioneMuro, ProjectsDifferingAfterTheirFirstDotKeepTwoReports) {
    ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
    c.NomeFile = "lotto.b.mur";
    c.NomeFileBase = "lotto.b";
    d.Comune = "Lotto Nuovo";
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.FileRelazione, "lotto.b.rtf");
    EXPECT_NE(leggi(lavori / "Doc" / "lotto.a.rtf").find("Lotto Vecchio"), std::string::npos);
    EXPECT_NE(leggi(lavori / "Doc" / "lotto.b.rtf").find("Lotto Nuovo"), std::string::npos);
}

// A report that fails, in a writer of the chain or at the save, used to leave the earlier file in
// "\Doc", which the report view then showed as current: now it is removed and the user told.
TEST_F(RelazioneMuro, FailedReportLeavesNoEarlierFileAsCurrent) {
    const std::filesystem::path vecchio = lavori / "Doc" / "lotto.a.rtf";
    struct Caso {
        const char* nome;
        bool blocca_doc;
        bool lancia;
        const char* causa;
    };
    const Caso casi[] = {
        {"writer fails", false, true, "Relazione non completata: errore 9"},
        {"folder not writable", true, false, "Relazione non completata: impossibile salvare il file "},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
        ASSERT_TRUE(std::filesystem::exists(vecchio));
        if (k.blocca_doc) {
            // A "Doc" that is a file: no one, root included, writes a report under it.
            std::filesystem::remove_all(lavori / "Doc");
            std::ofstream(lavori / "Doc") << "x";
        }
        const SeguitoRelazioneMuro resto = [&](ScrittoreRelazioneMuro& w) -> EsitoRelazione {
            if (k.lancia) throw rt::Error(9, "no such row");
            return w.chiusura();
        };
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c, resto);
        EXPECT_FALSE(e.Salvata);
        EXPECT_TRUE(e.FileRelazione.empty());
        ASSERT_FALSE(e.Messaggi.empty());
        EXPECT_EQ(e.Messaggi.back().rfind(k.causa, 0), 0u) << e.Messaggi.back();
        EXPECT_EQ(e.Messaggi.size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(vecchio));
        // What was written stays readable in the box.
        EXPECT_NE(f.RTBox.Text().find("Generalit"), std::string::npos);
    }
}

}  // namespace
}  // namespace dunor::test
