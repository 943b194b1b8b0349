// The catalogue's menus in the main window, driven as a user drives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalog/catalogo_profili.h"
#include "common/comandi.h"
#include "common/records/stato_sezione.h"
#include "common/servizi_sezioni.h"
#include "runtime/numbers.h"
#include "tests/app/programma_prova.h"

namespace dunor::testing {
namespace {

class FinestraSezioniProva final : public FinestraBase, public ConServiziSezioni {
public:
    using FinestraBase::FinestraBase;
    void GestioneControlli() override {}
    void SchedaCoordinate(int) override {}
    void MostraSezioniTipo() override {}
    void GeneraProfilato() override { chiamate().push_back("GeneraProfilato:" + SezioneVerifica.TipoSezione); }
};

platform::Menu* voce(platform::Menu& m, const std::string& caption) {
    for (platform::Menu* v : m.items())
        if (v->Caption() == caption) return v;
    return nullptr;
}

int foglie(const platform::Menu& m) {
    int n = 0;
    for (const platform::Menu* v : m.items()) n += v->items().empty() ? 1 : foglie(*v);
    return n;
}

class MenuProfiliProva : public ProgrammaProva {
protected:
    void SetUp() override {
        ProgrammaProva::SetUp();
        registra<FinestraSezioniProva>(19);
    }
    void apri() {
        avvia();
        scegli_modulo(19);
        chiamate().clear();
    }
};

// The leaf counts of every submenu, in the order of the menus.
TEST_F(MenuProfiliProva, EverySubmenuHoldsItsSizes) {
    apri();
    Dunor& d = dunor();
    struct Conta {
        platform::Menu* gruppo;
        const char* caption;
        std::vector<int> voci;  // the leaves, then those of a nested submenu
    };
    const Conta attesi[] = {
        {&d.MNU_Profili_I, "IPE", {18}},   {&d.MNU_Profili_I, "IPN", {24}},     {&d.MNU_Profili_I, "IPE A", {18}},
        {&d.MNU_Profili_I, "IPE O", {13}}, {&d.MNU_Profili_I, "IPEX", {4}},      {&d.MNU_Profili_HE, "HE A", {19, 5}},
        {&d.MNU_Profili_HE, "HE B", {19, 5}}, {&d.MNU_Profili_HE, "HE M", {19, 5}}, {&d.MNU_Profili_HE, "HD", {37}},
        {&d.MNU_Profili_HE, "HE AA", {24}}, {&d.MNU_Profili_HE, "HEX", {12}},    {&d.MNU_Profili_HE, "HL", {11}},
        {&d.MNU_Profili_HE, "HP", {29}},    {&d.MNU_Profili_HE, "UB", {59}},     {&d.MNU_Profili_HE, "UC", {31}},
        {&d.MNU_Profili_HE, "W", {75}},
    };
    int totale = 0;
    for (const Conta& c : attesi) {
        platform::Menu* m = voce(*c.gruppo, c.caption);
        ASSERT_NE(m, nullptr) << c.caption;
        EXPECT_TRUE(m->Enabled()) << c.caption;
        int leaves = 0;
        for (platform::Menu* v : m->items()) leaves += v->items().empty() ? 1 : 0;
        EXPECT_EQ(leaves, c.voci[0]) << c.caption;
        if (c.voci.size() > 1) {
            ASSERT_FALSE(m->items().back()->items().empty()) << c.caption;
            EXPECT_EQ(static_cast<int>(m->items().back()->items().size()), c.voci[1]) << c.caption;
        }
        totale += foglie(*m);
    }
    platform::Menu* simm = voce(d.MNU_Profili_DoppioT_Sald, "Simmetrici");
    ASSERT_NE(simm, nullptr);
    const std::pair<const char*, int> saldati[] = {{"ISE", 8},  {"HSA", 79}, {"HSE", 15},
                                                   {"HSH", 60}, {"HSL", 16}, {"HSU", 71}};
    for (const auto& [caption, n] : saldati) {
        platform::Menu* m = voce(*simm, caption);
        ASSERT_NE(m, nullptr) << caption;
        EXPECT_EQ(static_cast<int>(m->items().size()), n) << caption;
    }
    totale += foglie(*simm);
    EXPECT_EQ(totale, 676);
    EXPECT_TRUE(d.MNU_Profili_I.Enabled());
    EXPECT_TRUE(d.MNU_Profili_HE.Enabled());
    EXPECT_TRUE(d.MNU_Profili_DoppioT_Sald.Enabled());
    platform::Menu* hsd = voce(d.MNU_Profili_DoppioT_Sald, "Asimmetrici HSD");
    ASSERT_NE(hsd, nullptr);
    EXPECT_EQ(static_cast<int>(hsd->items().size()), 487);
    EXPECT_EQ(hsd->items().front()->Caption(), "HSD 1000/155");
    EXPECT_EQ(hsd->items().back()->Caption(), "HSD 1550/587");
    // The menus directly under "S&ezioni": their own leaves, then a nested submenu's.
    const std::pair<platform::Menu*, std::vector<int>> dirette[] = {
        {&d.MNU_Profili_U_, {8, 6}},         {&d.MNU_Profili_UPN_, {12, 3}},  {&d.MNU_Profili_UAP_, {9}},
        {&d.MNU_Profili_L_uguali_, {38, 51}}, {&d.MNU_Profili_L_disuguali_, {33, 18}},
        {&d.MNU_Profili_Ttondi_, {12}},       {&d.MNU_Profili_Tvivi_, {7}},    {&d.MNU_Profili_Rotaie_, {3}},
    };
    for (const auto& [m, n] : dirette) {
        EXPECT_TRUE(m->Enabled()) << m->Caption();
        int leaves = 0;
        for (platform::Menu* v : m->items()) leaves += v->items().empty() ? 1 : 0;
        EXPECT_EQ(leaves, n[0]) << m->Caption();
        if (n.size() > 1) {
            EXPECT_EQ(static_cast<int>(m->items().back()->items().size()), n[1]) << m->Caption();
        }
    }
    const std::pair<const char*, int> cave[] = {{"Tubi circolari", 34}, {"Tubi quadrati", 13}, {"Tubi rettangolari", 20}};
    for (const auto& [caption, n] : cave) {
        platform::Menu* m = voce(d.MNU_Profili_Cave_, caption);
        ASSERT_NE(m, nullptr) << caption;
        EXPECT_EQ(static_cast<int>(m->items().size()), n) << caption;
    }
    const std::pair<const char*, int> lamiere[] = {
        {"Tipo 1 H 53", 5},     {"Tipo 2 H 40", 6},     {"Tipo 2 H 40 R", 6}, {"Tipo 4 H 95", 6},
        {"Metecno AS 65", 7},   {"Metecno AS 65 R", 7}, {"H55-P600", 5},      {"Tipo A 75/P 570 - V - HI-BOND", 5},
        {"Tipo A 70/P 212,5", 5}};
    ASSERT_EQ(d.MNU_Profili_Lamiere_.items().size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        platform::Menu* m = d.MNU_Profili_Lamiere_.items()[i];
        EXPECT_EQ(m->Caption(), lamiere[i].first);
        EXPECT_EQ(static_cast<int>(m->items().size()), lamiere[i].second) << lamiere[i].first;
    }
    EXPECT_EQ(voce(*voce(d.MNU_Profili_Lamiere_, "Tipo A 70/P 212,5"), "S 1.2")->Caption(), "S 1.2");
    EXPECT_TRUE(d.MNU_Profili_Cave_.Enabled());
    EXPECT_TRUE(d.MNU_Profili_Lamiere_.Enabled());
    int tutte = 0;
    for (platform::Menu* m : {&d.MNU_Profili_I, &d.MNU_Profili_HE, &d.MNU_Profili_DoppioT_Sald, &d.MNU_Profili_U_,
                              &d.MNU_Profili_UPN_, &d.MNU_Profili_UAP_, &d.MNU_Profili_L_uguali_,
                              &d.MNU_Profili_L_disuguali_, &d.MNU_Profili_Ttondi_, &d.MNU_Profili_Tvivi_,
                              &d.MNU_Profili_Rotaie_, &d.MNU_Profili_Cave_, &d.MNU_Profili_Lamiere_})
        tutte += foglie(*m);
    EXPECT_EQ(tutte, 1482);  // every standard size of the catalogue
    EXPECT_EQ(voce(*voce(d.MNU_Profili_HE, "HEX"), "HE 600×340")->Caption(), "HE 600×340");
}

// "S&ezioni" › "Profilati a I" › "IPE" › "IPE 200": the record, panel 4 and the outline request.
TEST_F(MenuProfiliProva, ChoosingASizeFillsTheSectionAndAsksForItsOutline) {
    apri();
    Dunor& d = dunor();
    platform::Menu* ipe200 = voce(*voce(d.MNU_Profili_I, "IPE"), "IPE 200");
    ASSERT_NE(ipe200, nullptr);
    ipe200->click();
    EXPECT_EQ(SezioneVerifica.ChiaveProfilo, "07-MNU_Profili_IPE");
    EXPECT_NEAR(SezioneVerifica.Profilato.AreaProfilo, 28.48, 0.005);
    EXPECT_EQ(d.StatusBar1.Panels(4).Text(), "Profilato IPE 200 - UNI 5398");
    EXPECT_EQ(chiamate(), (std::vector<std::string>{"GeneraProfilato:Profilato IPE 200 - UNI 5398"}));
    // UB, UC and W keep their "H" in the type, not in the status bar.
    chiamate().clear();
    voce(*voce(d.MNU_Profili_HE, "UC"), "UC 152 x 152 x 23")->click();
    EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato HUC 152 x 152 x 23");
    EXPECT_EQ(d.StatusBar1.Panels(4).Text(), "Profilato UC 152 x 152 x 23");
    EXPECT_EQ(chiamate().size(), 1u);
}

// "Profilato UPN" › "UPN 200", "Sezioni cave" › "Tubi circolari" › "D 17,2", "Rotaie (Tipo
// Burback)" › "Tipo Medio", "Lamiere grecate" › "Tipo 2 H 40" › "S 0,7": panel 4 and the outline.
TEST_F(MenuProfiliProva, TheOtherFamiliesFromTheirMenus) {
    apri();
    Dunor& d = dunor();
    rt::set_decimal_separator(',');
    struct Caso {
        platform::Menu* voce;
        const char* testo;
        const char* chiave;
    };
    const Caso casi[] = {
        {voce(d.MNU_Profili_UPN_, "UPN 200"), "Profilato UPN 200 - UNI 5780", "07-MNU_Profili_UPN"},
        {voce(*voce(d.MNU_Profili_L_disuguali_, "Profili ad L ali disuguali non unificati"), "L 90 x 200 x 10"),
         "Angolare a lati disuguali L 90 x 200 x 10 - Non Unificato", "12-MNU_Profili_L_disuguali_non"},
        {voce(*voce(d.MNU_Profili_Cave_, "Tubi circolari"), "D 17,2"), "Profilato Tubolare D 17,2 t=2",
         "01-MNU_Profili_Cave_Tubi"},
        {voce(d.MNU_Profili_Rotaie_, "Tipo Medio"), "Rotaia Tipo Medio", "02-MNU_Profili_Rotaie"},
        {voce(*voce(d.MNU_Profili_Lamiere_, "Tipo 2 H 40"), "S 0,7"), "Lamiera Grecata Tipo 2H40 s=0,7 mm",
         "03-MNU_Profili_Lamiere2"},
        {voce(*voce(d.MNU_Profili_DoppioT_Sald, "Asimmetrici HSD"), "HSD 1000/155"),
         "a doppio T saldata HSD 1000/155", "01-MNU_Profili_HSD"},
    };
    for (const Caso& c : casi) {
        ASSERT_NE(c.voce, nullptr) << c.testo;
        chiamate().clear();
        c.voce->click();
        EXPECT_EQ(SezioneVerifica.TipoSezione, c.testo);
        EXPECT_EQ(SezioneVerifica.ChiaveProfilo, c.chiave);
        EXPECT_EQ(d.StatusBar1.Panels(4).Text(), c.testo);
        EXPECT_EQ(chiamate(), (std::vector<std::string>{std::string("GeneraProfilato:") + c.testo}));
        EXPECT_GT(SezioneVerifica.Profilato.AreaProfilo, 0) << c.testo;
    }
    rt::set_decimal_separator('.');
}

// A damaged table leaves its family disabled and names the file in the log; the rest starts.
TEST_F(MenuProfiliProva, ADamagedTableDisablesItsFamilyOnly) {
    const std::filesystem::path programma = temp_root() / "programma_guasto";
    std::filesystem::create_directories(programma);
    std::filesystem::copy(std::string(DUNOR_DATA_DIR), programma, std::filesystem::copy_options::recursive);
    std::filesystem::permissions(programma, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    for (auto& e : std::filesystem::recursive_directory_iterator(programma))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    {
        std::ofstream(programma / "profili" / "hl.csv", std::ios::binary)
            << "voce,didascalia,h,b,tw,tf,r\n1,HL 1000×296,98.2,40,x,2.7,3\n";
    }
    std::filesystem::remove(programma / "profili" / "ipeo.csv");
    const std::string prima = CartellaProgramma();
    ImpostaCartellaProgramma(programma.string());
    apri();
    ImpostaCartellaProgramma(prima);
    Dunor& d = dunor();
    EXPECT_FALSE(voce(d.MNU_Profili_HE, "HL")->Enabled());
    EXPECT_FALSE(voce(d.MNU_Profili_I, "IPE O")->Enabled());
    EXPECT_TRUE(voce(d.MNU_Profili_HE, "HD")->Enabled());
    EXPECT_TRUE(d.MNU_Profili_HE.Enabled());
    EXPECT_EQ(EseguiVoceProfilo("03-MNU_Profili_HL"), EsitoChiave::NonPresente);
    const auto log = righe(cartella_config() / "app.log");
    int citazioni = 0;
    for (const std::string& r : log)
        if (r.find("hl.csv") != std::string::npos || r.find("ipeo.csv") != std::string::npos) ++citazioni;
    EXPECT_EQ(citazioni, 2);
}

}  // namespace
}  // namespace dunor::testing
