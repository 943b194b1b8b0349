// The pile-cap window as a user drives it: the defaults of its block, typing with the key
// filters, the switches and lists, the preview, the ".plp" body and its refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/plinto/analysis/plinto_geometria.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "modules/spread_footing/window/plinto.h"
#include "runtime/text.h"
#include "tests/modules/pile_cap/plinto_pali_prova.h"

namespace dunor {
namespace {

using testing::SessionePlintoPali;

// A new project takes the ***PLINTOPALI block: its boxes, switches, options and method; line 12
// is 1 there, the offset to the right.
TEST_F(SessionePlintoPali, NuovoProgettoDalBloccoPredefinito) {
    apri();
    ASSERT_TRUE(Modulo.ModuloAperto);
    EXPECT_EQ(w().Name(), "PlintoPali");
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_NE(w().Caption().find("PLINTO SU PALI"), std::string::npos);
    ASSERT_EQ(w().SSTab1.Tabs(), 4);
    EXPECT_EQ(w().SSTab1.TabCaption(3), "Carichi");
    EXPECT_EQ(box(kPlLarghezzaPlinto), "200");
    EXPECT_EQ(box(kPlForzaVertG1), "50000");
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().ComboBox1.Text(), "Sabbia");
    EXPECT_TRUE(w().OpEccDesL.Value());
    EXPECT_EQ(w().dati().EccSinistra, 0);
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 12);
    // Boxes 48 and 49 are the geometry's, the soil on the faces up to the ground.
    const GeometriaDelPlinto g = GeometriaPlinto(w().dati());
    EXPECT_EQ(box(kPlPesoPlinto), std::to_string(static_cast<long>(g.PesoPlinto)));
    EXPECT_EQ(box(kPlPesoTerrenoSovrastante), std::to_string(static_cast<long>(g.PesoTerrenoSovrastante)));
    EXPECT_FALSE(Modulo.DatiModificati);
}

// Without the block, in the user's file and the shipped one alike, every box stays empty; the
// options of the new project are the settings' (the ***8 block of "Dunor.cfg").
TEST_F(SessionePlintoPali, SenzaBloccoLeCaselleRestanoVuote) {
    const auto ini = ::dunor::testing::temp_root() / "Dunor" / "Dunor.ini";
    std::vector<std::string> v = righe(ini), senza;
    bool dentro = false;
    for (const auto& r : v) {
        if (r.rfind("***", 0) == 0) dentro = r == "***PLINTOPALI";
        if (!dentro) senza.push_back(r);
    }
    ASSERT_LT(senza.size(), v.size());
    scrivi_file(ini, senza);
    OpzioniModulo.OpzFiMinPrinc = 14;
    Percorsi.PercorsoProgramma.clear();  // no shipped file to fall back on
    apri();
    EXPECT_EQ(box(kPlLarghezzaPlinto), "");
    EXPECT_EQ(box(kPlForzaVertG1), "");
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 12);
}

// Typing through the key filters: letters and a second separator refused, a minus only in the
// horizontal forces and moments; the box being typed keeps its text ("27," stays), the offset
// beyond the cantilever and the step above the height limited, the weights rewritten.
TEST_F(SessionePlintoPali, DigitazioneEFiltri) {
    apri();
    scrivi(kPlFiTerreno, "27,", false);
    EXPECT_EQ(box(kPlFiTerreno), "27,");
    w().type("5");
    EXPECT_DOUBLE_EQ(w().dati().FiTerreno, 27.5);
    struct Caso {
        int casella;
        const char* tasti;
        const char* testo;
    };
    const Caso casi[] = {
        {kPlAltezzaPlinto, "6a0,5,", "60,5"},  // a letter and a second comma
        {kPlForzaVertG1, "-500", "500"},       // no minus in a vertical force
        {kPlForzaOrizXG1, "-500", "-500"},
        {kPlMomentoYQ, "-2,5", "-2,5"},
        {kPlCoesioneTerreno, "0.25", "0,25"},  // the point key gives the user's comma
    };
    for (const Caso& c : casi) {
        scrivi(c.casella, c.tasti);
        EXPECT_EQ(box(c.casella), c.testo) << c.casella;
    }
    // A lone "-" or "," reads as 0.
    scrivi(kPlMomentoXG1, "-", false);
    EXPECT_EQ(w().dati().MomentoXG1, 0);
    scrivi(kPlForzaOrizYG1, ",", false);
    EXPECT_EQ(w().dati().ForzaOrizYG1, 0);
    scrivi(kPlAltezzaPlinto, "60");
    scrivi(kPlAltezzaRisega, "70");
    EXPECT_EQ(box(kPlAltezzaRisega), "60");
    scrivi(kPlEccentricitaX, "150");
    EXPECT_EQ(box(kPlEccentricitaX), "80") << "(200 - 40) / 2";
    EXPECT_TRUE(w().OpEccSinL.Enabled());
    scrivi(kPlLarghezzaPilastro, "220");
    EXPECT_EQ(box(kPlEccentricitaX), "0") << "a column wider than the footing";
    scrivi(kPlPesoPlinto, "7");
    EXPECT_NE(box(kPlPesoPlinto), "7");
    EXPECT_TRUE(Modulo.DatiModificati);
}

// Enter's jumps: the next enabled box of the page, by method; from the last load box back to
// the first, from the last soil box to the water table's depth.
TEST_F(SessionePlintoPali, SaltiDiInvio) {
    apri();
    const auto dopo = [&](int i) {
        scrivi(i, box(i));
        for (int j = 0; j < kNumCampiPlinto; ++j)
            if (w().ActiveControl() == &w().TXT_Dati[j]) return j;
        return -1;
    };
    EXPECT_EQ(dopo(kPlMomentoXQ), kPlForzaVertG1) << "the last load box back to the first";
    EXPECT_EQ(dopo(kPlForzaOrizXG1), kPlForzaOrizXQ) << "30 → 36";
    EXPECT_EQ(dopo(kPlEccentricitaY), kPlAltezzaPlinto);
    EXPECT_EQ(dopo(kPlRck), kPlFcd) << "limit states: 0 → 5";
    EXPECT_EQ(dopo(kPlFctd), kPlFyk);
    EXPECT_EQ(dopo(kPlProfonditaPosa), kPlPesoTerreno) << "28 → 19, the depth disabled without water";
    dunor().OpzTA.click();
    EXPECT_EQ(dopo(kPlRck), kPlSigmaCAmm);
    EXPECT_EQ(dopo(kPlSigmaFeAmm), kPlCoeffOmog) << "allowable stresses: 5 → 34";
    EXPECT_EQ(dopo(kPlRiduzioneTensioni), kPlRck);
}

// The lists and switches under allowable stresses: the steel grades' stresses, the given soil
// pressure locking the soil boxes and the safety factor, sand without drainage or modulus.
TEST_F(SessionePlintoPali, ListeEInterruttori) {
    apri();
    dunor().OpzTA.click();
    struct Acciaio {
        const char* voce;
        const char* sigma, *fyk;
    };
    for (const Acciaio& a : {Acciaio{"Fe B32k", "1600", "3150"}, Acciaio{"Fe B22k", "1200", "2150"}}) {
        w().Combo1.choose(std::string_view(a.voce));
        EXPECT_EQ(box(kPlSigmaFeAmm), a.sigma) << a.voce;
        EXPECT_EQ(box(kPlFyk), a.fyk) << a.voce;
    }
    w().SSTab1.select_tab(2);
    w().CheckSigTer.click();
    for (int i : {19, 20, 21, 22, 23, 24, 27}) EXPECT_FALSE(w().TXT_Dati[i].Enabled()) << i;
    EXPECT_TRUE(w().TXT_Dati[kPlCaricoLimite].Enabled());
    EXPECT_FALSE(w().ComboBox1.Enabled());
    w().CheckSigTer.click();
    EXPECT_TRUE(w().TXT_Dati[kPlFiTerreno].Enabled());
    EXPECT_TRUE(w().TXT_Dati[kPlCoeffSicurezza].Enabled());
    EXPECT_FALSE(w().TXT_Dati[kPlCaricoLimite].Enabled());
    w().ComboBox1.choose(std::string_view("Argilla"));
    w().OpNonDren.click();
    EXPECT_TRUE(w().OpDren.Enabled());
    EXPECT_TRUE(w().TXT_Dati[kPlModuloEo].Enabled());
    w().ComboBox1.choose(std::string_view("Sabbia"));
    EXPECT_FALSE(w().OpDren.Enabled());
    EXPECT_FALSE(w().OpNonDren.Enabled());
    EXPECT_FALSE(w().TXT_Dati[kPlModuloEo].Enabled());
    EXPECT_EQ(w().TXT_Dati[kPlModuloEo].BackColor(), kGrigioPlinto);
}

// Box 49 as the ground passes the footing's top (200 × 200, H 60, step 20, column 40, blinding 10
// + 10, γ 1800): continuous, the soil on the faces up to the ground.
TEST_F(SessionePlintoPali, PesoTerrenoContinuoAllaSommita) {
    apri();
    const std::pair<int, const char*> dati[] = {{kPlLarghezzaPlinto, "200"}, {kPlProfonditaPlinto, "200"},
                                                {kPlAltezzaPlinto, "60"},    {kPlAltezzaRisega, "20"},
                                                {kPlLarghezzaPilastro, "40"}, {kPlProfonditaPilastro, "40"},
                                                {kPlCordoloReggiCassero, "0"}, {kPlEccentricitaX, "0"},
                                                {kPlEccentricitaY, "0"},     {kPlAltezzaMagrone, "10"},
                                                {kPlSporgenzaMagrone, "10"}, {kPlPesoTerreno, "1800"}};
    for (const auto& [i, t] : dati) scrivi(i, t);
    const std::pair<const char*, const char*> righe[] = {{"50", "1104"}, {"69,9", "2588"}, {"70,1", "2605"}};
    for (const auto& [D, peso] : righe) {
        scrivi(kPlProfonditaPosa, D);
        EXPECT_EQ(box(kPlPesoTerrenoSovrastante), peso) << "D " << D;
    }
}

// The preview: the measures of the box being edited, nothing drawn while it is off (the offsets
// still follow the record), no slope edges for a step as high as the footing, and no room for an
// arrow without a vertical force.
TEST_F(SessionePlintoPali, AnteprimaPerCasella) {
    apri();
    dunor().CheckAnte.SetValue(platform::vbChecked);
    scrivi(kPlLarghezzaPlinto, "250", false);
    ASSERT_EQ(w().UltimaAnteprima().evidenziati.size(), 1u);
    const auto& s = w().UltimaAnteprima().evidenziati[0];
    EXPECT_DOUBLE_EQ(s.x2 - s.x1, 250);
    scrivi(kPlForzaVertG1, "50000", false);
    EXPECT_EQ(w().UltimaAnteprima().carico_evidenziato, "Fv");
    const double con_forza = w().UltimaAnteprima().lato;
    for (int i : {kPlForzaVertG1, kPlForzaVertG2, kPlForzaVertQ}) scrivi(i, "0");
    EXPECT_EQ(w().UltimaAnteprima().carico_evidenziato, "");
    const MisureAnteprimaPlinto m = MisuraAnteprimaPlinto(w().dati());
    EXPECT_DOUBLE_EQ(w().UltimaAnteprima().lato, m.lato);
    EXPECT_LT(w().UltimaAnteprima().lato, con_forza) << "the 80 units of the arrow dropped";

    dunor().CheckAnte.SetValue(platform::vbUnchecked);
    const int disegnate = w().AnteprimeDisegnate;
    scrivi(kPlEccentricitaX, "30");
    w().SSTab1.select_tab(1);
    w().OpEccSinL.click();
    EXPECT_EQ(w().AnteprimeDisegnate, disegnate);
    EXPECT_TRUE(w().UltimaAnteprima().evidenziati.empty());
    EXPECT_DOUBLE_EQ(GeometriaPlinto(w().dati()).EccentricitaXConSegno, -30);
}

// Saved, closed and reopened: the same boxes and switches, the method and the enabled state of
// "Non drenate"; saved again byte for byte the same file. The same footing saved by the spread
// footing differs only on line 12, where each module writes its own convention.
TEST_F(SessionePlintoPali, SalvaRiapriEConfrontoConIlPlintoDiretto) {
    const auto riempi = [](FinestraPlinto& f) {
        scrivi(f, kPlLarghezzaPlinto, "260");
        scrivi(f, kPlEccentricitaX, "35");
        scrivi(f, kPlCoesioneTerreno, "0,25");
        scrivi(f, kPlMomentoXG1, "-1500,5");
        f.SSTab1.select_tab(1);
        f.OpEccSinL.click();
        f.SSTab1.select_tab(2);
        f.ComboBox1.choose(std::string_view("Argilla"));
        f.OpNonDren.click();
        f.SSTab1.select_tab(3);
        f.chkFav[kFavMy_g2].click();
        f.chkFav[kFavFv_q].click();
    };
    apri();
    riempi(w());
    ASSERT_TRUE(salva("p.plp"));
    dunor().OpzTA.click();  // the main window on the other method: the project brings its own
    riapri("p.plp");
    EXPECT_EQ(box(kPlLarghezzaPlinto), "260");
    EXPECT_EQ(box(kPlCoesioneTerreno), "0,25");
    EXPECT_EQ(box(kPlMomentoXG1), "-1500,5");
    EXPECT_TRUE(w().OpEccSinL.Value());
    EXPECT_EQ(w().ComboBox1.Text(), "Argilla");
    EXPECT_TRUE(w().OpNonDren.Value());
    EXPECT_TRUE(w().OpNonDren.Enabled());
    EXPECT_TRUE(w().TXT_Dati[kPlModuloEo].Enabled());
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_TRUE(dunor().OpzSL.Value());
    EXPECT_EQ(w().chkFav[kFavMy_g2].Value(), platform::vbChecked);
    EXPECT_EQ(w().chkFav[kFavFv_q].Value(), platform::vbChecked);
    EXPECT_EQ(w().chkFav[kFavFv_g].Value(), platform::vbUnchecked);
    ASSERT_TRUE(salva("q.plp"));
    const auto p = righe(lavori() / "p.plp");
    EXPECT_EQ(righe(lavori() / "q.plp"), p);
    // The "Favorevole" boxes in file order: My G2 is the 17th line of them, Fv Q the 2nd.
    EXPECT_EQ(rt::trim(p[16 + kFavMy_g2]), "1");
    EXPECT_EQ(rt::trim(p[16 + kFavFv_q]), "1");
    EXPECT_EQ(rt::trim(p[11]), "0") << "offset to the left";
    chiudi();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(Percorsi.EstensioneModulo, "");

    dunor().MNU_Struttura[kModuloPlinto].click();
    auto* diretto = dynamic_cast<Plinto*>(Modulo.FormModulo);
    ASSERT_NE(diretto, nullptr);
    riempi(*diretto);
    ui.answer_file_dialog((lavori() / "p.pls").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const auto pls = righe(lavori() / "p.pls");
    ASSERT_EQ(pls.size(), p.size());
    for (std::size_t r = 0; r < p.size(); ++r)
        if (r == 11)
            EXPECT_EQ(rt::trim(pls[r]), "1") << "the footing's 1 is \"Sinistra\"";
        else
            EXPECT_EQ(pls[r], p[r]) << "line " << r + 1;
}

// A project written under "," and read under ".", and the reverse: the same values, the texts in
// the separator of the reader.
TEST_F(SessionePlintoPali, SeparatoriDecimali) {
    apri();
    scrivi(kPlCoesioneTerreno, "0,25");
    scrivi(kPlFiTerreno, "27,5");
    ASSERT_TRUE(salva("virgola.plp"));
    ui.set_decimal_separator('.');
    rt::set_decimal_separator('.');
    riapri("virgola.plp");
    EXPECT_EQ(box(kPlFiTerreno), "27.5");
    EXPECT_DOUBLE_EQ(w().dati().CoesioneTerreno, 0.25);
    ASSERT_TRUE(salva("punto.plp"));
    ui.set_decimal_separator(',');
    rt::set_decimal_separator(',');
    riapri("punto.plp");
    EXPECT_EQ(box(kPlFiTerreno), "27,5");
    EXPECT_DOUBLE_EQ(w().dati().CoesioneTerreno, 0.25);
}

// A ".plp" cut anywhere, or with a switch line that is not a switch, is refused with the
// window's message; the window opens on the defaults and nothing hangs.
TEST_F(SessionePlintoPali, FileRottoRifiutato) {
    apri();
    scrivi(kPlLarghezzaPlinto, "260");
    ASSERT_TRUE(salva("buono.plp"));
    const auto buono = righe(lavori() / "buono.plp");
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
    };
    std::vector<Caso> casi;
    for (std::size_t n : {std::size_t{2}, std::size_t{40}, buono.size() - 1})
        casi.push_back({"cut", std::vector<std::string>(buono.begin(), buono.begin() + static_cast<long>(n))});
    auto terza = buono;
    terza[2] = "3";
    casi.push_back({"switch 3", terza});
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.righe.size()));
        scrivi_file(lavori() / "rotto.plp", c.righe);
        const std::size_t prima = messaggi().size();
        riapri("rotto.plp");
        ASSERT_EQ(messaggi().size(), prima + 1);
        EXPECT_EQ(messaggi().back(), "Il file che si sta tentando di aprire non è valido.");
        EXPECT_EQ(box(kPlLarghezzaPlinto), "200") << "the defaults";
        EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    }
    // The good file is still read.
    riapri("buono.plp");
    EXPECT_EQ(box(kPlLarghezzaPlinto), "260");
}

}  // namespace
}  // namespace dunor
