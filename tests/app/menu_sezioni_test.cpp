#include "app/menu_sezioni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records/stato_sezione.h"
#include "common/servizi_sezioni.h"
#include "tests/app/programma_prova.h"

namespace dunor::testing {
namespace {

// The section window as the menus see it: it records what they call.
class FinestraSezioniProva final : public FinestraBase, public ConServiziSezioni {
public:
    using FinestraBase::FinestraBase;
    void GestioneControlli() override { chiamate().push_back("GestioneControlli:" + SezioneVerifica.TipoVerifica); }
    void SchedaCoordinate(int scheda) override { chiamate().push_back("Scheda:" + std::to_string(scheda)); }
    void MostraSezioniTipo() override { chiamate().push_back("frmSezTipo"); }
    void GeneraProfilato() override { chiamate().push_back("GeneraProfilato:" + SezioneVerifica.TipoSezione); }
};

class MenuSezioni : public ProgrammaProva {
protected:
    void SetUp() override {
        ProgrammaProva::SetUp();
        registra<FinestraSezioniProva>(19);
        avvia();
        scegli_modulo(19);
        finestra().SetTag("prima");
        chiamate().clear();
    }
};

TEST_F(MenuSezioni, OneMarkPerGroupAndTheLastCodeOfEachMethod) {
    Dunor& d = dunor();
    d.MNU_Verif_SLU_Dominio.click();
    d.MNU_Verif_TA_FlesTag.click();
    EXPECT_TRUE(d.MNU_Verif_SLU_Dominio.Checked());
    EXPECT_TRUE(d.MNU_Verif_TA_FlesTag.Checked());
    EXPECT_EQ(SezioneVerifica.TipoVerifica, "TA_FlesTag");
    EXPECT_EQ(SezioneVerifica.UltimaVerificaSL, "SLU_Dominio");
    EXPECT_EQ(SezioneVerifica.UltimaVerificaTA, "TA_FlesTag");
    // Another limit-state item takes the mark of its group only.
    d.MNU_Verif_SLE_Fessur.click();
    EXPECT_FALSE(d.MNU_Verif_SLU_Dominio.Checked());
    EXPECT_TRUE(d.MNU_Verif_SLE_Fessur.Checked());
    EXPECT_TRUE(d.MNU_Verif_TA_FlesTag.Checked());
    EXPECT_EQ(chiamate(), (std::vector<std::string>{"GestioneControlli:SLU_Dominio",
                                                    "GestioneControlli:TA_FlesTag",
                                                    "GestioneControlli:SLE_Fessur"}));
}

// Each item clicked as a user clicks it: the code it puts, the mark it takes and the window's
// call it makes.
TEST_F(MenuSezioni, EveryItemPutsItsCode) {
    struct Atteso {
        const char* voce;
        const char* codice;
        bool tensioni_ammissibili;
    };
    const Atteso attesi[] = {
        {"MNU_Verif_TA_PressoFlessione", "TA_PresFles", true}, {"MNU_Verif_TA_FlesTag", "TA_FlesTag", true},
        {"MNU_Verif_TA_TagTor", "TA_TagTor", true},            {"MNU_Verif_SLU_Dominio", "SLU_Dominio", false},
        {"MNU_Verif_SLU_PressoFlessione", "SLU_PresFles", false}, {"MNU_Verif_SLU_FlesTag", "SLU_FlesTag", false},
        {"MNU_Verif_SLU_TaglioTorsione", "SLU_TagTor", false}, {"MNU_Verif_SLE_Esercizio", "SLE_TensEserc", false},
        {"MNU_Verif_SLE_Fessur", "SLE_Fessur", false}};
    for (const Atteso& a : attesi) {
        SezioneVerifica.TipoVerifica = "";
        chiamate().clear();
        platform::Menu& voce = dunor().control<platform::Menu>(a.voce);
        voce.click();
        EXPECT_EQ(SezioneVerifica.TipoVerifica, a.codice) << a.voce;
        EXPECT_EQ(a.tensioni_ammissibili ? SezioneVerifica.UltimaVerificaTA : SezioneVerifica.UltimaVerificaSL,
                  a.codice)
            << a.voce;
        EXPECT_TRUE(voce.Checked()) << a.voce;
        EXPECT_EQ(chiamate(), (std::vector<std::string>{std::string("GestioneControlli:") + a.codice})) << a.voce;
    }
}

// The items in menu order, with the separators where they stand.
TEST_F(MenuSezioni, VerificheAndModificaHaveTheirSeparators) {
    const auto voci = [](const platform::Menu& m) {
        std::vector<std::string> v;
        for (const platform::Menu* i : m.items()) v.push_back(i->Caption());
        return v;
    };
    EXPECT_EQ(voci(dunor().MNU_Verifiche),
              (std::vector<std::string>{"TA - Tenso/Presso-Flessione...", "TA - Flessione e Taglio...",
                                        "TA - Taglio e Torsione...", "-", "SLU - Dominio M-N...",
                                        "SLU - Tenso/Presso-Flessione...",
                                        "SLU - Flessione e Taglio (sez.omogenea)...", "SLU - Taglio e/o Torsione...",
                                        "-", "SLE - Tensioni di Esercizio...", "SLE - Fessurazione..."}));
    EXPECT_EQ(voci(dunor().MNU_Modifica),
              (std::vector<std::string>{"Coordinate &vertici", "Coordinate &ferri", "-", "Mostra coordinate &nocciolo",
                                        "-", "&Ruota...", "&Sposta sezione in origine assi",
                                        "Disposizione &Armature"}));
}

// A command goes through the window's Tag, which holds what it held before afterwards.
TEST_F(MenuSezioni, EditItemsSendTheirWordAndKeepTheTag) {
    Dunor& d = dunor();
    d.MNU_Modifica_Ruota.click();
    d.MNU_Modifica_Sposta.click();
    d.MNU_Modifica_Armatura.click();
    d.MNU_Modifica_coordFer.click();
    d.MNU_Modifica_coordNoc.click();
    d.MNU_Modifica_coordVert.click();
    EXPECT_EQ(finestra().Tag(), "prima");
    EXPECT_EQ(chiamate(), (std::vector<std::string>{"CosaFare:RuotaSez", "CosaFare:SpostaInOrigine",
                                                    "CosaFare:Armatura", "Scheda:2",
                                                    "CosaFare:ImmissioneCoord", "Scheda:1",
                                                    "CosaFare:ImmissioneCoord", "Scheda:0",
                                                    "CosaFare:ImmissioneCoord"}));
}

TEST_F(MenuSezioni, StandardSectionsForgetTheCatalogueProfile) {
    SezioneVerifica.ChiaveProfilo = "01-MNU_Profili_IPE";
    dunor().MNU_SezTipo.click();
    EXPECT_EQ(chiamate(), (std::vector<std::string>{"frmSezTipo"}));
    EXPECT_EQ(SezioneVerifica.ChiaveProfilo, "");
}

TEST_F(MenuSezioni, ImportSendsImportThenMoveToTheOrigin) {
    dunor().MNU_File_Importa.Click();
    EXPECT_EQ(chiamate(), (std::vector<std::string>{"CosaFare:ImportaDXF", "CosaFare:SpostaInOrigine"}));
    EXPECT_EQ(finestra().Tag(), "prima");
}

// "S&ezioni" carries the standard shapes and the thirteen steel-profile families, in this order;
// a family the catalogue has no sizes for cannot be opened empty.
TEST_F(MenuSezioni, TheSectionsMenuCarriesTheProfileFamilies) {
    Dunor& d = dunor();
    EXPECT_TRUE(d.MNU_Sezioni.Visible());
    std::vector<std::string> voci;
    for (const platform::Menu* m : d.MNU_Sezioni.items()) {
        voci.push_back(m->Caption());
        if (m->Caption() != "Sezioni Tipo" && m->Caption() != "-") {
            EXPECT_EQ(m->Enabled(), !m->items().empty()) << m->Caption();
        }
    }
    EXPECT_EQ(voci, (std::vector<std::string>{"Sezioni Tipo", "-", "Profilati a I", "Profilati H",
                                              "Profilati a doppio T saldati", "Profilati U", "Profilato UPN",
                                              "Profilato UAP", "Profili ad L ali uguali",
                                              "Profilato L ali disuguali", "Profilati a T spigoli tondi",
                                              "Profilati a T spigoli vivi", "Rotaie (Tipo Burback)",
                                              "Sezioni cave", "Lamiere grecate"}));
    EXPECT_TRUE(d.MNU_SezTipo.Enabled());
    // Another module hides the whole menu again.
    registra<FinestraMinima>(2);
    scegli_modulo(2);
    EXPECT_FALSE(d.MNU_Sezioni.Visible());
}

}  // namespace
}  // namespace dunor::testing
