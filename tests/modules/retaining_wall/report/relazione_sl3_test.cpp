// The limit-state report's last writer: the order and conditions of its sections by wall kind,
// the signature blocks and the annex, the numbering from the chain's counters, the maintenance
// plan's pieces, the one closing warning and the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/report/piano_manutenzione.h"
#include "modules/retaining_wall/report/relazione_sl3.h"
#include "platform/ui/ui.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/retaining_wall/report/risultati_prova_support.h"
#include "tests/support/immagini_relazione.h"
#include "tests/support/percorsi_prova.h"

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

const std::string kAvviso = "Una o pi\xC3\xB9 verifiche non sono soddisfatte!\r\n(Evidenziate in rosso nella relazione)\r\n";
const std::string kAnnesso = "\r\n\r\n\r\n\r\n\r\n\r\n" + std::string(84, '_') + "\r\n\r\nALLEGATO A\r\n\r\n\r\n\r\n\r\n";

class RelazioneSL3 : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        d = DatiDemo("Muro a mensola");
        d.Sperone = 0, d.MensolaAereaIn = 0;
        esiti = RisultatiMinimiRelazione();
        c.Dati = &d;
        c.Risultati = &esiti.Risultati;
        c.Pendio = &esiti.Pendio;
        c.Ripartitori = &esiti.Ripartitori;
        c.Fessure = &esiti.Fessure;
        c.UMForza = "[kg";
        c.PercorsoLavori = "C:\\Dunor\\Lavori3";
        c.NomeFile = "fine.mur";
        c.NomeFileBase = "fine";
        c.Intestazione = "Ing. Maria Bianchi - Via Roma 1";
        c.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        c.MaterialiProgetto.SigCLimQP = 112.5, c.MaterialiProgetto.SigSLim = 3600;
        c.MaterialiProgetto.PesoSpecCls = 2500;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::remove_all(lavori);
        std::filesystem::create_directories(lavori / "Doc");
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        std::filesystem::remove_all(lavori);
    }
    // The last writer alone after earlier writers that left these counters.
    std::string scrivi(int capitolo = 5, int tabella = 12, int fallimenti = 0) {
        f.RTBox.SetText("");
        ScrittoreRelazioneMuro w(f.RTBox, c);
        w.NumCapitolo = capitolo;
        w.NumTabella = tabella;
        w.fallimenti = fallimenti;
        CreaFileRTF_SL3(w);
        ultimo = ChiusuraRelazioneSL(w);
        capitoli = w.NumCapitolo;
        return f.RTBox.Text();
    }
    DatiMuro d;
    RisultatiRelazioneProva esiti;
    ContestoRelazioneMuro c;
    std::filesystem::path lavori;
    FinestraMuro f;
    EsitoRelazione ultimo;
    int capitoli = 0;
};

TEST_F(RelazioneSL3, SectionsInOrderByWallKind) {
    struct Caso {
        const char* tipo;
        std::vector<const char*> in_ordine;
        std::vector<const char*> assenti;
    };
    const Caso casi[] = {
        {"Muro a mensola",
         {"\t6.  Verifiche di resistenza SLE", "Tab. 13 - Valori caratteristici azioni sulla parete",
          "Tab. 14 - Valori caratteristici azioni in fondazione", "Tab. 15 - Sollecitazioni e verifica",
          "Verifica Stato Limite di Deformazione", "Tab. 16 - Cedimenti in fondazione",
          "Verifica Stato Limite di Fessurazione", "Tab. 17 - Criteri di scelta", "Tab. 18 - Diametri massimi",
          "Tab. 19 - Spaziatura massima", "Tab. 20 - Verifiche della fessurazione", "\t7.  Computo materiali",
          "Il Tecnico", "ALLEGATO A", "PIANO DI MANUTENZIONE", "in calcestruzzo armato, ", "Fessurazioni: ",
          "Ripristino del Copriferro", "Il Tecnico"},
         {"Le verifiche allo Stato Limite di Esercizio devono", "in calcestruzzo non armato"}},
        {"Muro a gravit\xC3\xA0",
         {"\t6.  Verifiche di resistenza SLE", "Le verifiche allo Stato Limite di Esercizio devono",
          "Verifica Stato Limite di Deformazione", "Tab. 13 - Cedimenti in fondazione", "\t7.  Computo materiali",
          "Superficie delle casseformi", "Il Tecnico", "ALLEGATO A", "in calcestruzzo non armato, ", "Il Tecnico"},
         {"Valori caratteristici", "Sollecitazioni e verifica", "Fessurazione", "Tab. 14", "Acciaio tipo",
          "Armature principali", "Ripristino del Copriferro"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tipo);
        d.TipoMuro = k.tipo;
        const std::string t = scrivi();
        std::size_t dopo = 0;
        for (const char* x : k.in_ordine) {
            const auto i = t.find(x, dopo);
            EXPECT_NE(i, std::string::npos) << x;
            if (i != std::string::npos) dopo = i + 1;
        }
        for (const char* x : k.assenti) EXPECT_EQ(t.find(x), std::string::npos) << x;
        EXPECT_EQ(capitoli, 7);
        EXPECT_EQ(conta(t, "Il Tecnico"), 2u);
        EXPECT_EQ(conta(t, kAnnesso), 1u);
        // Nothing failed anywhere: no warning, the report saved.
        EXPECT_TRUE(ultimo.Salvata);
        EXPECT_TRUE(ultimo.Messaggi.empty());
    }
}

TEST_F(RelazioneSL3, SignatureBlocksFollowTheHeader) {
    d.TipoMuro = "Muro a gravit\xC3\xA0";
    struct Caso {
        const char* intestazione;
        const char* nome;  // none: no block
    };
    for (const Caso& k : {Caso{"", nullptr}, Caso{"Ing. Maria Bianchi", nullptr},
                          Caso{"Ing. Maria Bianchi - Via Roma 1", "\t( Ing. Maria Bianchi )\r\n"},
                          Caso{"Studio Rossi-Verdi", "\t( Studio Rossi)\r\n"}}) {
        SCOPED_TRACE(k.intestazione);
        c.Intestazione = k.intestazione;
        const std::string t = scrivi();
        EXPECT_EQ(conta(t, "\tIl Tecnico\r\n"), k.nome ? 2u : 0u);
        EXPECT_EQ(conta(t, "\t______________, "), k.nome ? 2u : 0u);
        if (k.nome) {
            EXPECT_EQ(conta(t, k.nome), 2u);
            // The first block before the annex, the second after the plan.
            EXPECT_LT(t.find(k.nome), t.find("ALLEGATO A"));
            EXPECT_GT(t.rfind(k.nome), t.find("Consolidamento dell'opera"));
        }
        EXPECT_EQ(conta(t, kAnnesso), 1u);
    }
}

TEST_F(RelazioneSL3, WarningOnceForAFailureAnywhereInTheChain) {
    d.TipoMuro = "Muro a gravit\xC3\xA0";
    // A failure in an earlier writer only.
    scrivi(5, 12, 1);
    EXPECT_TRUE(ultimo.Salvata);
    ASSERT_FALSE(ultimo.Messaggi.empty());
    EXPECT_EQ(ultimo.Messaggi.front(), kAvviso);
    EXPECT_EQ(std::count(ultimo.Messaggi.begin(), ultimo.Messaggi.end(), kAvviso), 1);
    EXPECT_EQ(ultimo.Fallimenti, 1);
    // One of this writer's (the foot's steel stress) and one earlier: still one warning.
    d.TipoMuro = "Muro a mensola";
    esiti.Risultati.TensioneFerroPiedeSLE = 4000;
    scrivi(5, 12, 1);
    EXPECT_EQ(ultimo.Fallimenti, 3);
    EXPECT_EQ(std::count(ultimo.Messaggi.begin(), ultimo.Messaggi.end(), kAvviso), 1);
}

// A wall with bars written without the re-check's crack table, or into a "\Doc" that cannot take
// the file: the report is not completed and no earlier report stays as the wall's.
TEST_F(RelazioneSL3, NoReportLeftCurrentWhenItCannotBeCompleted) {
    const std::filesystem::path vecchio = lavori / "Doc" / "fine.rtf";
    ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
    ASSERT_TRUE(std::filesystem::exists(vecchio));
    c.Fessure = nullptr;
    EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    EXPECT_FALSE(e.Salvata);
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi.back().rfind("Relazione non completata: mancano le verifiche della fessurazione", 0), 0u)
        << e.Messaggi.back();
    EXPECT_FALSE(std::filesystem::exists(vecchio));

    c.Fessure = &esiti.Fessure;
    ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
    std::filesystem::remove_all(lavori / "Doc");
    std::ofstream(lavori / "Doc") << "x";  // a file: nothing is written under it
    e = CreaFileRTF_SL(f.RTBox, c);
    EXPECT_FALSE(e.Salvata);
    EXPECT_TRUE(e.FileRelazione.empty());
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi.back().rfind("Relazione non completata: impossibile salvare il file ", 0), 0u)
        << e.Messaggi.back();
    // The whole report was written all the same.
    EXPECT_NE(f.RTBox.Text().find("Sottoprogramma degli Interventi di Manutenzione"), std::string::npos);
}

// A crack picture missing from the program folder: the report is complete and saved, the closing
// message names the file.
TEST_F(RelazioneSL3, MissingCrackPictureIsNamedAndTheReportSaved) {
    const std::filesystem::path programma = lavori / "Programma";
    std::filesystem::create_directories(programma);
    for (const char* g : {"Tab-diag-cls.gif", "Tab-diag-fe.gif", "tab_fess.gif", "tab_spaz.gif"})
        std::filesystem::copy_file(std::string(DUNOR_DATA_DIR) + "/" + g, programma / g);
    c.PercorsoProgramma = "C:\\Dunor\\Lavori3\\Programma\\";
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    EXPECT_TRUE(e.Salvata);
    // Of the program folder's pictures only that one (the project's own views were not drawn).
    for (const auto& m : e.ImmaginiMancanti)
        EXPECT_TRUE(m == "tab_diam.gif" || m.rfind("fine_", 0) == 0) << m;
    EXPECT_EQ(std::count(e.ImmaginiMancanti.begin(), e.ImmaginiMancanti.end(), "tab_diam.gif"), 1);
    const std::string t = f.RTBox.Text();
    EXPECT_NE(t.find("[Immagine non disponibile: tab_diam.gif]"), std::string::npos);
    EXPECT_NE(t.find("Verifiche della fessurazione"), std::string::npos);
    EXPECT_NE(t.find("ALLEGATO A"), std::string::npos);
    EXPECT_TRUE(std::any_of(e.Messaggi.begin(), e.Messaggi.end(), [](const std::string& m) {
        return m.find("Immagini non trovate") != std::string::npos && m.find("tab_diam.gif") != std::string::npos;
    }));
}

// The program folder's pictures print at the size they are laid out for, a screen pixel 15 twips
// (no wider than the text of an A4 page with margins of 2 cm, 11906 - 2 x 1134 = 9638 twips, the
// proportions kept), with at least 150 of their dots to the inch. They were screen pictures at
// 96 dots per inch, 96 to 131 on paper.
TEST_F(RelazioneSL3, ShippedPicturesPrintAtTheirSizeWith150DotsPerInch) {
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    std::ifstream in(rt::map_path(e.File), std::ios::binary);
    std::ostringstream rtf;
    rtf << in.rdbuf();
    // In the report's order; the project's own views were not drawn, so these are all its pictures.
    struct Attesa {
        const char* file;
        long larghezza, altezza;  // printed, twips
    };
    const Attesa attese[] = {
        {"Tab-diag-cls.gif", 9638, 3707},  // 780 x 300 px: 11700 twips, cut to the page's 9638
        {"Tab-diag-fe.gif", 8550, 4500},   // 570 x 300 px
        {"tab_fess.gif", 9638, 2629},      // 880 x 240 px: 13200 twips, cut to 9638
        {"tab_diam.gif", 7800, 3840},      // 520 x 256 px
        {"tab_spaz.gif", 7800, 3840},
    };
    const std::vector<dunor::testing::ImmagineRelazione> v = dunor::testing::immagini_relazione(rtf.str());
    ASSERT_EQ(v.size(), std::size(attese));
    for (std::size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(attese[i].file);
        EXPECT_EQ(v[i].twips_x, attese[i].larghezza);
        EXPECT_NEAR(v[i].twips_y, attese[i].altezza, 1);
        EXPECT_GE(v[i].punti_per_pollice(), 150) << v[i].punti_x << " x " << v[i].punti_y << " dots";
    }
}

TEST(PianoManutenzioneMuro, PiecesOfEachWallKind) {
    struct Caso {
        bool gravita;
        int anomalie, specialistiche, controlli, interventi;
    };
    for (const Caso& k : {Caso{true, 22, 2, 3, 3}, Caso{false, 24, 4, 4, 4}}) {
        SCOPED_TRACE(k.gravita);
        const auto v = VociPianoManutenzione(k.gravita);
        // The labelled entries and the items between their section headings.
        auto sezione = [&](const std::string& da, const std::string& a, VocePianoManutenzione::Tipo tipo) {
            int n = 0;
            bool dentro = false;
            for (const auto& x : v) {
                if (x.righe[0] == da) dentro = true;
                else if (x.righe[0] == a) dentro = false;
                else if (dentro && x.tipo == tipo) ++n;
            }
            return n;
        };
        using T = VocePianoManutenzione::Tipo;
        EXPECT_EQ(sezione("Anomalie riscontrabili", "Manutenzioni eseguibili direttamente dall'utente", T::Etichetta),
                  k.anomalie);
        EXPECT_EQ(sezione("Manutenzioni eseguibili a cura di personale specializzato", "Programma di Manutenzione",
                          T::Etichetta),
                  k.specialistiche);
        EXPECT_EQ(sezione("Sottoprogramma dei Controlli", "Sottoprogramma degli Interventi di Manutenzione", T::Frequenza),
                  k.controlli);
        EXPECT_EQ(sezione("Sottoprogramma degli Interventi di Manutenzione", "", T::Frequenza), k.interventi);
    }
}

TEST_F(RelazioneSL3, PlanNamesTheMunicipality) {
    d.Isola = "";
    for (const auto& [comune, atteso] : {std::pair<const char*, std::string>{"", "ubicato nel Comune di " + std::string(16, '_') + "."},
                                         {"Lotto Vecchio", "ubicato nel Comune di Lotto Vecchio."}}) {
        d.Comune = comune;
        EXPECT_NE(scrivi().find("L'intervento  in esame prevede la costruzione in opera di un muro di sostegno "
                                "in calcestruzzo armato, " + atteso),
                  std::string::npos)
            << comune;
    }
}

// An island taken alone: the plan names it, not a municipality.
TEST_F(RelazioneSL3, PlanNamesAnIslandTakenAlone) {
    d.Comune = "";
    d.Isola = "Lipari";
    EXPECT_NE(scrivi().find("in calcestruzzo armato, ubicato nel territorio di Lipari (Isole)."), std::string::npos);
}

}  // namespace
}  // namespace dunor::test
