// The section window with what it builds on, driven as a user drives it, headless: the torsion
// constants of the section it holds, and the catalogue's profiles chosen from "S&ezioni", saved
// and rebuilt from their keys when the project is opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "app/avvio.h"
#include "catalog/catalogo_profili.h"
#include "common/drawing/display_list.h"
#include "common/stato_percorsi.h"
#include "app/dunor.h"
#include "common/records/stato_sezione.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/outlines/sezioni_tipo.h"
#include "modules/sections/window/sezioni.h"
#include "platform/headless/headless_backend.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"
#include "tests/modules/sections/finestra/sezione_tipo_support.h"
#include "tests/support/area_sezione.h"
#include "tests/support/sessione_modulo.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;

class SezioniProfili : public testing::SessioneModulo<Sezioni, 19> {
protected:
    void sezione_tipo(int k, std::vector<std::pair<int, std::string>> caselle) {
        testing::ScegliSezioneTipo(ui, dunor(), k, std::move(caselle));
    }
    // A leaf of the catalogue under `m` by its caption, however deep its submenu.
    static platform::Menu* voce(platform::Menu& m, const std::string& didascalia) {
        for (platform::Menu* v : m.items()) {
            if (v->Caption() == didascalia) return v;
            if (platform::Menu* f = voce(*v, didascalia)) return f;
        }
        return nullptr;
    }
    void salva_come(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    }
    void riapri(const std::string& nome) {
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        ASSERT_NE(dynamic_cast<Sezioni*>(Modulo.FormModulo), nullptr);
    }
    // The project file with its profile key (the third line) replaced.
    static void cambia_chiave(const std::string& nome, const std::string& chiave) {
        std::string t = rt::read_file(lavori() / nome);
        std::size_t a = t.find('\n');
        a = t.find('\n', a + 1) + 1;
        const std::size_t b = t.find('\r', a);
        t.replace(a, b - a, chiave);
        std::ofstream(lavori() / nome, std::ios::binary) << t;
    }
    std::string pannello4() { return dunor().StatusBar1.Panels(4).Text(); }
    // A leaf of "S&ezioni" by the captions of its menus, as a user walks them.
    platform::Menu* percorso(const std::vector<std::string>& didascalie) {
        platform::Menu* m = &dunor().MNU_Sezioni;
        for (const std::string& d : didascalie) {
            platform::Menu* trovato = nullptr;
            for (platform::Menu* v : m->items())
                if (v->Caption() == d) trovato = v;
            if (!trovato) return nullptr;
            m = trovato;
        }
        return m->items().empty() ? m : nullptr;
    }
};

// The signed area of the section's outline by the shoelace formula (negative: clockwise).
double AreaPoligono() { return testing::AreaContornoSezione(); }

// The area the catalogue gives item `indice` of the family with key word `parola` (the window's
// recognition then keeps the outline's own in the record).
double AreaCatalogo(const std::string& parola, int indice) {
    const FamigliaProfili* f = FamigliaDaParola(parola);
    const TabellaProfili* t = f ? CatalogoProfili.tabella(*f) : nullptr;
    if (!t || indice < 1 || indice > static_cast<int>(t->Righe.size())) return 0;
    return ProfiloDaRiga(*f, t->Righe[static_cast<std::size_t>(indice - 1)]).AreaProfilo;
}

int LatiContorno() {
    int n = 0;
    for (const RecordDis& r : LeggiDisplayList())
        if (r.TipoEntita.rfind("Linea", 0) == 0 && r.Colore == 1) ++n;
    return n;
}

double JRettangoloSerie(double a, double t);

// The window's rectangle rule lies within 3 % of Saint-Venant's series, below it.
void ComeLaSerie(double J, double a, double t) {
    const double serie = JRettangoloSerie(a, t);
    EXPECT_LE(J, serie);
    EXPECT_GE(J, 0.97 * serie);
}

// Saint-Venant's torsion constant of a solid a × t rectangle (a ≥ t) by its series (Timoshenko
// and Goodier, Theory of Elasticity, §109): J = a t³/3 · (1 − 192/π⁵ · t/a · Σ tanh(nπa/2t)/n⁵),
// n odd.
double JRettangoloSerie(double a, double t) {
    double s = 0;
    for (int n = 1; n < 200; n += 2) s += std::tanh(n * kPi * a / (2 * t)) / std::pow(n, 5);
    return a * t * t * t / 3 * (1 - 192 / std::pow(kPi, 5) * t / a * s);
}

TEST_F(SezioniProfili, TheTorsionConstantsFollowEveryNewShapeAndGoIntoTheProfileRecord) {
    apri_modulo();
    // The shipped 30 × 50 rectangle, at the window's activation.
    EXPECT_TRUE(w().torsione().valida);
    ComeLaSerie(w().InerziaTorsionale, 50, 30);
    // A 20 × 40 rectangle: a·t³/(3 + 4.1 (t/a)^1.5) = 71917.1, a·t²/(3 + 1.8 t/a) = 4102.6,
    // within 3 % of the series.
    sezione_tipo(sez::kRettangolare, {{1, "20"}, {2, "40"}});
    ASSERT_EQ(SezioneVerifica.TipoSezione, "rettangolare");
    EXPECT_NEAR(w().InerziaTorsionale, 71917.1, 0.05);
    EXPECT_NEAR(w().ModuloTorsionale, 4102.6, 0.05);
    ComeLaSerie(w().InerziaTorsionale, 40, 20);
    EXPECT_EQ(w().TipoTorsione, "");
    EXPECT_NEAR(w().dati().Profilato.CostanteTorsione, 71917.1, 0.05);
    EXPECT_NEAR(SezioneVerifica.Profilato.CostanteTorsione, 71917.1, 0.05);
    EXPECT_EQ(w().dati().Profilato.CostanteIngobbamento, 0);
    // A circle of radius 10: π R⁴/2 and π R³/2.
    sezione_tipo(sez::kCircolare, {{5, "10"}});
    EXPECT_NEAR(w().InerziaTorsionale, kPi / 2 * 1e4, 1e-6);
    EXPECT_NEAR(w().ModuloTorsionale, kPi / 2 * 1e3, 1e-6);
    // A ring R 10 with a hole Ri 8 set 0,5 off centre: the thinnest wall 1,5 comes with the
    // shape, W_t = π/2 · 18² · 1,5 and J = W_t · R.
    sezione_tipo(sez::kAnulareAsimmetrica, {{5, "10"}, {11, "8"}, {12, "0,5"}});
    EXPECT_DOUBLE_EQ(w().SpessoreTorsione, 1.5);
    EXPECT_NEAR(w().ModuloTorsionale, kPi / 2 * 324 * 1.5, 1e-6);
    EXPECT_NEAR(w().InerziaTorsionale, kPi / 2 * 10 * 324 * 1.5, 1e-6);
    // A solid pentagon has no formula: no number at all, never the ring's.
    sezione_tipo(sez::kPoligonale, {{5, "10"}, {13, "5"}});
    EXPECT_EQ(w().TipoTorsione, "NonDefinite");
    EXPECT_EQ(w().InerziaTorsionale, 0);
    EXPECT_EQ(w().ModuloTorsionale, 0);
}

// "S&ezioni" › "Profilati a I" › "IPE" › "IPE 200" as a user picks it: the profile's record,
// panel 4, the outline drawn; saved, closed and reopened it is rebuilt from its key.
TEST_F(SezioniProfili, AnIpeFromTheMenuIsDrawnSavedAndRebuiltFromItsKey) {
    apri_modulo();
    platform::Menu* ipe200 = voce(dunor().MNU_Profili_I, "IPE 200");
    ASSERT_NE(ipe200, nullptr);
    const std::size_t n = ui.messages().size();
    ipe200->click();
    EXPECT_EQ(ui.messages().size(), n);
    EXPECT_EQ(pannello4(), "Profilato IPE 200 - UNI 5398");
    EXPECT_EQ(w().dati().TipoSezione, "Profilato IPE 200 - UNI 5398");
    EXPECT_EQ(w().dati().ChiaveProfilo, "07-MNU_Profili_IPE");
    const double A = AreaCatalogo("IPE", 7);
    EXPECT_NEAR(A, 28.48, 0.005);
    // 4n + 12 vertices, clockwise, the fillets as chords: the outline's own area (shoelace,
    // here) within 0,5 % of the catalogue's area, just above it.
    ASSERT_EQ(SezioneVerifica.NumVerticiPoligono, 52);
    EXPECT_LT(AreaPoligono(), 0);
    EXPECT_NEAR(-AreaPoligono(), A, 0.005 * A);
    EXPECT_GE(-AreaPoligono(), A);
    EXPECT_EQ(LatiContorno(), 52);
    EXPECT_NEAR(w().disegno().Altezza, 20, 1e-6);
    EXPECT_FALSE(w().chkDoppioProfilo.Visible());
    // Fitted to the view, the units stay square (the panel beside the view does not count).
    w().SetTag("Zoom Estensione");
    w().CosaFare();
    EXPECT_NEAR(w().Picture1.scale_height() / w().Picture1.scale_width(), w().Picture1.Height() / w().Picture1.Width(),
                1e-9);
    // The catalogue's torsion and warping constants stay in the record.
    EXPECT_NEAR(w().InerziaTorsionale, 6.98, 0.01);
    EXPECT_NEAR(w().dati().Profilato.CostanteIngobbamento, 12.99e3, 10);
    salva_come("ipe200.sez");
    const std::string prima = rt::read_file(lavori() / "ipe200.sez");
    riapri("ipe200.sez");
    EXPECT_EQ(w().dati().ChiaveProfilo, "07-MNU_Profili_IPE");
    EXPECT_EQ(w().dati().TipoSezione, "Profilato IPE 200 - UNI 5398");
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 52);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "ipe200.sez"), prima);
    // The key, not the stored outline, makes the section: item 3 is IPE 120.
    cambia_chiave("ipe200.sez", "03-MNU_Profili_IPE");
    riapri("ipe200.sez");
    EXPECT_EQ(w().dati().TipoSezione, "Profilato IPE 120 - UNI 5398");
    EXPECT_FLOAT_EQ(w().dati().Profilato.Altezza, 12);
    EXPECT_NEAR(w().disegno().Altezza, 12, 1e-6);
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 52);
}

// "IPE 200" picked after the shipped 30 × 50 concrete section with its four bars: the profile is
// steel (the combo, the unit weight and so the weight per metre) and carries no bars: none drawn,
// none in the check (σ = N/A of the outline alone, by the shoelace area), none saved or reopened.
TEST_F(SezioniProfili, AProfilePickedAfterAConcreteSectionIsSteelWithoutBars) {
    apri_modulo();
    ASSERT_EQ(w().dati().Materiale, "Calcestruzzo");
    ASSERT_EQ(SezioneVerifica.FerriSup.NumeroFerri() + SezioneVerifica.FerriInf.NumeroFerri(), 4);
    auto barre_disegnate = [] {
        int n = 0;
        for (const RecordDis& r : LeggiDisplayList())
            if (r.TipoEntita.rfind("Cerchio", 0) == 0 && r.Colore == 4) ++n;
        return n;
    };
    ASSERT_EQ(barre_disegnate(), 4);
    voce(dunor().MNU_Profili_I, "IPE 200")->click();
    EXPECT_EQ(w().cmbMateriale.Text(), "Acciaio");
    EXPECT_EQ(w().dati().Materiale, "Acciaio");
    EXPECT_DOUBLE_EQ(SezioneVerifica.PesoSpecMateriale, 7850);
    EXPECT_NEAR(PesoMetro(w().dati().Profilato), AreaCatalogo("IPE", 7) * 7850 / 10000, 1e-9);
    auto senza_barre = [&] {
        for (const StratoFerri* l : std::initializer_list<const StratoFerri*>{
                 &SezioneVerifica.FerriSup, &SezioneVerifica.FerriInf, &w().dati().FerriSup, &w().dati().FerriInf})
            EXPECT_EQ(l->NumeroFerri(), 0);
        EXPECT_EQ(barre_disegnate(), 0);
    };
    senza_barre();
    // Compression alone by the allowable stresses: the stress of the steel outline.
    auto scrivi = [&](int i, const std::string& t) {
        platform::TextBox& b = w().TXT_Dati[i];
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        b.type(t);
    };
    dunor().MNU_Verif_TA_PressoFlessione.click();
    scrivi(10, "0");
    scrivi(11, "0");
    scrivi(12, "10000");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    const double sigma = rt::to_number(w().Risultati().txtRis(0).Text(), ',');
    EXPECT_NEAR(sigma, 10000 / -AreaPoligono(), 0.001 * sigma) << w().Risultati().txtRis(0).Text();
    salva_come("ipe200_acciaio.sez");
    riapri("ipe200_acciaio.sez");
    EXPECT_EQ(w().dati().Materiale, "Acciaio");
    EXPECT_EQ(w().cmbMateriale.Text(), "Acciaio");
    senza_barre();
}

// A key the catalogue does not know (an item beyond its menu, of a replayed family) says so, and
// the section read from the file stays.
TEST_F(SezioniProfili, ADamagedKeyShowsTheMessageAndKeepsTheSectionOfTheFile) {
    struct Caso {
        const char* voce;
        platform::Menu* radice;
        const char* chiave;
        int vertici;
        double altezza;  // of the drawn outline
    };
    apri_modulo();
    const std::vector<Caso> casi{{"IPE 200", &dunor().MNU_Profili_I, "99-MNU_Profili_IPE", 52, 20},
                                 {"UPN 200", &dunor().MNU_Profili_UPN_, "88-MNU_Profili_UPN", 48, 20},
                                 // deck 1 has five thicknesses; the sheet's faces lie s/2 off H
                                 {"S 0,7", &dunor().MNU_Profili_Lamiere_, "06-MNU_Profili_Lamiere1", 18, 5.37}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.chiave);
        voce(*c.radice, c.voce)->click();
        const std::string tipo = w().dati().TipoSezione;
        const float altezza = w().dati().Profilato.Altezza;
        salva_come("danneggiato.sez");
        cambia_chiave("danneggiato.sez", c.chiave);
        const std::size_t n = ui.messages().size();
        riapri("danneggiato.sez");
        ASSERT_EQ(ui.messages().size(), n + 1);
        EXPECT_EQ(messaggi().back(), std::string("Profilo non presente nel catalogo: ") + c.chiave);
        EXPECT_EQ(w().dati().TipoSezione, tipo);
        EXPECT_FLOAT_EQ(w().dati().Profilato.Altezza, altezza);
        EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, c.vertici);
        EXPECT_NEAR(w().disegno().Altezza, c.altezza, 1e-6);
    }
}

// A record the outlines do not know (a name of no family, or no dimensions): the message, and the
// section stays what it was, its record and type too.
TEST_F(SezioniProfili, AProfileWithoutAnOutlineLeavesTheSectionAsItWas) {
    apri_modulo();
    voce(dunor().MNU_Profili_I, "IPE 200")->click();
    for (const char* nome : {"IPE", "XYZ"}) {
        SCOPED_TRACE(nome);
        ProfiloAcciaio p;
        ImpostaNomeProfilo(p, nome);
        if (std::string(nome) == "XYZ") p.Altezza = p.Base = p.SpessoreAnima = 1;
        SezioneVerifica.Profilato = p;
        SezioneVerifica.TipoSezione = std::string("Profilato ") + nome;
        SezioneVerifica.ChiaveProfilo = "01-MNU_Profili_IPE";
        const std::size_t n = ui.messages().size();
        dynamic_cast<ConServiziSezioni&>(w()).GeneraProfilato();
        ASSERT_EQ(ui.messages().size(), n + 1);
        EXPECT_EQ(messaggi().back(), std::string("Profilo non presente nel catalogo: ") + nome);
        EXPECT_EQ(w().dati().TipoSezione, "Profilato IPE 200 - UNI 5398");
        EXPECT_EQ(SezioneVerifica.TipoSezione, "Profilato IPE 200 - UNI 5398");
        EXPECT_EQ(w().dati().ChiaveProfilo, "07-MNU_Profili_IPE");
        EXPECT_FLOAT_EQ(SezioneVerifica.Profilato.Altezza, 20);
        EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 52);
        EXPECT_EQ(pannello4(), "Profilato IPE 200 - UNI 5398");
    }
}

// A family the load replays (UPN) and one it does not (HSD): the first is rebuilt from its key,
// the second keeps the outline and record of its file, without a message.
TEST_F(SezioniProfili, AChannelIsRebuiltFromItsKeyAnHsdKeepsItsFile) {
    apri_modulo();
    voce(dunor().MNU_Profili_UPN_, "UPN 200")->click();
    EXPECT_EQ(pannello4().rfind("Profilato UPN 200", 0), 0u) << pannello4();
    EXPECT_EQ(pannello4(), w().dati().TipoSezione);
    ASSERT_EQ(SezioneVerifica.NumVerticiPoligono, 4 * 10 + 8);
    const double A = AreaCatalogo("UPN", 7);
    EXPECT_NEAR(A, 32.2, 0.005 * 32.2);
    EXPECT_NEAR(-AreaPoligono(), A, 0.005 * A);
    // A channel may be doubled: the check box, its modes and the distance box are offered.
    EXPECT_TRUE(w().chkDoppioProfilo.Visible());
    EXPECT_EQ(w().chkDoppioProfilo.Value(), platform::vbUnchecked);
    EXPECT_EQ(w().cmbAccostaProf.ListCount(), 2);
    EXPECT_EQ(w().cmbAccostaProf.Text(), "Accosta anima");
    salva_come("upn.sez");
    const std::string prima = rt::read_file(lavori() / "upn.sez");
    riapri("upn.sez");
    EXPECT_EQ(w().dati().ChiaveProfilo, "07-MNU_Profili_UPN");
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "upn.sez"), prima);
    cambia_chiave("upn.sez", "01-MNU_Profili_UPN");  // UPN 80
    riapri("upn.sez");
    EXPECT_FLOAT_EQ(w().dati().Profilato.Altezza, 8);
    EXPECT_NEAR(w().disegno().Altezza, 8, 1e-6);

    dunor().MNU_File_ChiudiMod.click();
    apri_modulo();
    platform::Menu* hsd = voce(dunor().MNU_Profili_DoppioT_Sald, "HSD 1000/155");
    ASSERT_NE(hsd, nullptr);
    hsd->click();
    EXPECT_EQ(w().dati().ChiaveProfilo, "01-MNU_Profili_HSD");
    ASSERT_EQ(SezioneVerifica.NumVerticiPoligono, 16);
    EXPECT_NEAR(-AreaPoligono(), AreaCatalogo("HSD", 1), 1e-3 * AreaCatalogo("HSD", 1));
    const float altezza = w().dati().Profilato.Altezza;
    const double yG = SezioneVerifica.YPoligono(1);
    salva_come("hsd.sez");
    cambia_chiave("hsd.sez", "02-MNU_Profili_HSD");
    const std::size_t n = ui.messages().size();
    riapri("hsd.sez");
    EXPECT_EQ(ui.messages().size(), n);
    EXPECT_EQ(w().dati().ChiaveProfilo, "02-MNU_Profili_HSD");
    EXPECT_FLOAT_EQ(w().dati().Profilato.Altezza, altezza);
    ASSERT_EQ(SezioneVerifica.NumVerticiPoligono, 16);
    EXPECT_DOUBLE_EQ(SezioneVerifica.YPoligono(1), yG);
}

// Every other family group picked from its menus as a user walks them: panel 4 and the section
// type, the key, the outline drawn side by side, its area (shoelace) against the catalogue's;
// saved and reopened, the file comes back byte for byte. A family the load replays is rebuilt
// from its key (a key edited to another item gives that item), the others keep the section of
// their file, without a message.
TEST_F(SezioniProfili, EachFamilyFromItsMenuIsDrawnSavedAndReopened) {
    struct Caso {
        std::vector<std::string> menu;
        const char* tipo;
        const char* chiave;
        int vertici;
        const char* parola;  // the family's key word, for the catalogue's record
        int voce;
        double area;        // the published area the catalogue gives, 0: none to compare
        double tolleranza;  // of the outline's area against the catalogue's, relative
        const char* altra_chiave;
        const char* altro_tipo;  // what the edited key rebuilds; nullptr: a family kept as stored
        const char* riconosciuta = nullptr;  // the section's type once recognised, when it has one
    };
    const std::vector<Caso> casi{
        {{"Profilato L ali disuguali", "Profili ad L ali disuguali non unificati", "L 20 x 35 x 4"},
         "Angolare a lati disuguali L 20 x 35 x 4 - Non Unificato", "01-MNU_Profili_L_disuguali_non", 36,
         "L_disuguali_non", 1, 0, 5e-3, "02-MNU_Profili_L_disuguali_non",
         "Angolare a lati disuguali L 20 x 35 x 5 - Non Unificato"},
        {{"Sezioni cave", "Tubi circolari", "D 17,2"}, "Profilato Tubolare D 17,2 t=2", "01-MNU_Profili_Cave_Tubi",
         130, "Cave_Tubi", 1, 0.9550, 5e-3, "02-MNU_Profili_Cave_Tubi", "Profilato Tubolare D 21,3 t=2,3"},
        {{"Rotaie (Tipo Burback)", "Tipo Medio"}, "Rotaia Tipo Medio", "02-MNU_Profili_Rotaie", 214, "Rotaie", 2, 0,
         1e-6, "03-MNU_Profili_Rotaie", "Rotaia Tipo Grosso"},
        {{"Lamiere grecate", "Tipo 2 H 40", "S 0,7"}, "Lamiera Grecata Tipo 2H40 s=0,7 mm", "03-MNU_Profili_Lamiere2",
         24, "Lamiere2", 3, 1.8050, 1e-3, "05-MNU_Profili_Lamiere2", "Lamiera Grecata Tipo 2H40 s=1,0 mm"},
        {{"Lamiere grecate", "H55-P600", "S 0,6"}, "Lamiera Grecata Tipo A55/P600 s=0,6 mm",
         "01-MNU_Profili_Lamiere7", 12, "Lamiere7", 1, 1.40411, 1e-4, "02-MNU_Profili_Lamiere7",
         "Lamiera Grecata Tipo A55/P600 s=0,7 mm"},
        {{"Profilati U", "U 30 x 15"}, "Profilato a U 30 x 15 - UNI 5786", "01-MNU_Profili_U", 48, "U", 1, 0, 5e-3,
         "02-MNU_Profili_U", "Profilato a U 30 x 33 - UNI 5786"},
        {{"Profili ad L ali uguali", "L 20 x 3"}, "Angolare a lati uguali L 20 x 3 - UNI 5783", "01-MNU_Profili_L_uguali",
         36, "L_uguali", 1, 1.119, 5e-3, "02-MNU_Profili_L_uguali", "Angolare a lati uguali L 20 x 4 - UNI 5783"},
        {{"Profilati a T spigoli tondi", "T 20 x 20"}, "Profilato a T 20 x 20 - Spigoli Tondi (UNI 5785)",
         "01-MNU_Profili_Ttondi", 68, "Ttondi", 1, 1.119, 5e-3, "02-MNU_Profili_Ttondi",
         "Profilato a T 25 x 25 - Spigoli Tondi (UNI 5785)"},
        {{"Profilati a T spigoli vivi", "T 20"}, "Profilato a T 20 - Spigoli Vivi (UNI 5681)", "01-MNU_Profili_Tvivi", 8,
         "Tvivi", 1, 1.44, 1e-6, "02-MNU_Profili_Tvivi", "Profilato a T 25 - Spigoli Vivi (UNI 5681)", "a T"},
        {{"Sezioni cave", "Tubi quadrati", "40 x 40"}, "Profilato cavo quadro 40 x 40 t=2,9", "01-MNU_Profili_Cave_Quad",
         76, "Cave_Quad", 1, 4.3036, 5e-3, "02-MNU_Profili_Cave_Quad", "Profilato cavo quadro 50 x 50 t=2,9"},
        {{"Sezioni cave", "Tubi rettangolari", "60 x 42"}, "Profilato cavo rettangolare 60 x 42 t=2,9",
         "01-MNU_Profili_Cave_Rett", 76, "Cave_Rett", 1, 0, 5e-3, "02-MNU_Profili_Cave_Rett",
         "Profilato cavo rettangolare 70 x 49 t=3,6"},
        // Kept as stored: the flat-flanged channels and deck 9.
        {{"Profilato UAP", "UAP 80"}, "Profilato UAP 80", "01-MNU_Profili_UAP", 28, "UAP", 1, 10.67, 5e-3,
         "02-MNU_Profili_UAP", nullptr},
        {{"Lamiere grecate", "Tipo A 70/P 212,5", "S 0,6"}, "Lamiera Grecata Tipo A70/P850 s=0,6 mm",
         "01-MNU_Profili_Lamiere9", 30, "Lamiere9", 1, 2.1148, 1e-3, "02-MNU_Profili_Lamiere9", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        apri_modulo();
        w().cmbMateriale.choose(1);  // steel
        platform::Menu* v = percorso(c.menu);
        ASSERT_NE(v, nullptr);
        const std::size_t n = ui.messages().size();
        v->click();
        EXPECT_EQ(ui.messages().size(), n);
        // A sharp tee's eight vertices are recognised as the plain T they are.
        const std::string tipo = c.riconosciuta ? c.riconosciuta : c.tipo;
        EXPECT_EQ(pannello4(), c.tipo);
        EXPECT_EQ(w().dati().TipoSezione, tipo);
        EXPECT_EQ(w().dati().ChiaveProfilo, c.chiave);
        ASSERT_EQ(SezioneVerifica.NumVerticiPoligono, c.vertici);
        EXPECT_EQ(LatiContorno(), c.vertici);
        EXPECT_LT(AreaPoligono(), 0);  // clockwise
        const double A = AreaCatalogo(c.parola, c.voce);
        if (c.area > 0) {
            EXPECT_NEAR(A, c.area, 5e-4 * c.area);  // to the digits published
        }
        EXPECT_NEAR(-AreaPoligono(), A, c.tolleranza * A);
        const sez::Contorno contorno = w().dati().Poligono;

        const std::string file = std::string(c.chiave).substr(3) + ".sez";
        salva_come(file);
        const std::string prima = rt::read_file(lavori() / file);
        riapri(file);
        EXPECT_EQ(ui.messages().size(), n);
        EXPECT_EQ(w().dati().ChiaveProfilo, c.chiave);
        EXPECT_EQ(w().dati().TipoSezione, tipo);
        ASSERT_EQ(w().dati().Poligono.size(), contorno.size());
        for (std::size_t i = 0; i < contorno.size(); ++i) {
            EXPECT_NEAR(w().dati().Poligono[i].x, contorno[i].x, 1e-6) << i;
            EXPECT_NEAR(w().dati().Poligono[i].y, contorno[i].y, 1e-6) << i;
        }
        EXPECT_EQ(LatiContorno(), c.vertici);
        ASSERT_TRUE(dunor().MNU_File_Salva_Click());
        EXPECT_EQ(rt::read_file(lavori() / file), prima);

        // The key edited to the next item: rebuilt from it, or the file's section kept.
        cambia_chiave(file, c.altra_chiave);
        riapri(file);
        EXPECT_EQ(ui.messages().size(), n);
        EXPECT_EQ(w().dati().ChiaveProfilo, c.altra_chiave);
        if (c.altro_tipo) {
            EXPECT_EQ(w().dati().TipoSezione, c.riconosciuta ? c.riconosciuta : c.altro_tipo);
            EXPECT_EQ(pannello4(), c.altro_tipo);
            EXPECT_GT(std::abs(AreaPoligono()), 1.01 * std::abs(A));  // the next size up
        } else {
            EXPECT_EQ(w().dati().TipoSezione, tipo);
            ASSERT_EQ(w().dati().Poligono.size(), contorno.size());
            EXPECT_NEAR(-AreaPoligono(), A, c.tolleranza * A);
        }
        dunor().MNU_File_ChiudiMod.click();
    }
}

// Two UPN 200 web to web at 0: twice the area, centred on the web line, then single again.
TEST_F(SezioniProfili, AChannelDoubledAndSingleAgain) {
    apri_modulo();
    w().cmbMateriale.choose(1);  // steel
    voce(dunor().MNU_Profili_UPN_, "UPN 200")->click();
    w().SSTab2.SetTab(2);
    w().SSTab1.SetTab(0);
    const double A = -AreaPoligono();
    w().chkDoppioProfilo.click();
    EXPECT_TRUE(w().cmbAccostaProf.Enabled());
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 8 * 10 + 18);
    EXPECT_NEAR(-AreaPoligono(), 2 * A, 1e-3);
    EXPECT_NEAR(w().disegno().XMax + w().disegno().XMin, 0, 1e-3);
    w().chkDoppioProfilo.click();
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 4 * 10 + 8);
    EXPECT_NEAR(-AreaPoligono(), A, 1e-3);  // the doubling builder keeps four decimals
}

// A doubled channel and a doubled angle, with a mode other than the first, saved and reopened:
// doubled again as the user left them (box ticked, the mode and the distance), the outline and
// the file byte for byte. The file holds only the outline and the distance box; the pair is
// told from the outline. With the key edited to another size the pair stays, of that size.
TEST_F(SezioniProfili, ADoubledChannelOrAngleReopensDoubled) {
    struct Caso {
        std::vector<std::string> menu;
        int modo;
        const char* distanza;  // typed into "dist [cm]"; empty: 0, built at 0.0001
        int vertici;
        const char* altra_chiave;
        const char* parola;
        int altra_voce;
    };
    const std::vector<Caso> casi{
        {{"Profilato UPN", "UPN 200"}, 1, "2", 8 * 10 + 18, "01-MNU_Profili_UPN", "UPN", 1},
        {{"Profilato L ali disuguali", "L 80 x 120 x 8"}, 2, "", 6 * 10 + 14, "30-MNU_Profili_L_disuguali",
         "L_disuguali", 30},
        {{"Profilato L ali disuguali", "L 80 x 120 x 8"}, 1, "1,5", 6 * 10 + 14, "30-MNU_Profili_L_disuguali",
         "L_disuguali", 30},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.menu.back() + " mode " + std::to_string(c.modo));
        apri_modulo();
        w().cmbMateriale.choose(1);  // steel
        percorso(c.menu)->click();
        w().SSTab2.SetTab(2);
        w().SSTab1.SetTab(0);
        const double A = -AreaPoligono();
        w().chkDoppioProfilo.click();
        w().cmbAccostaProf.choose(c.modo);
        if (*c.distanza) {
            w().TXT_Dati[7].SetFocus();
            w().TXT_Dati[7].type(c.distanza);
        }
        ASSERT_EQ(SezioneVerifica.NumVerticiPoligono, c.vertici);
        EXPECT_NEAR(-AreaPoligono(), 2 * A, 2e-3);
        const sez::Contorno doppio = w().dati().Poligono;
        salva_come("doppio.sez");
        const std::string prima = rt::read_file(lavori() / "doppio.sez");
        const std::size_t n = ui.messages().size();
        riapri("doppio.sez");
        EXPECT_EQ(ui.messages().size(), n);
        EXPECT_EQ(w().chkDoppioProfilo.Value(), platform::vbChecked);
        EXPECT_TRUE(w().chkDoppioProfilo.Visible());
        EXPECT_EQ(w().cmbAccostaProf.ListIndex(), c.modo);
        EXPECT_TRUE(w().cmbAccostaProf.Enabled());
        EXPECT_TRUE(w().TXT_Dati[7].Enabled());
        EXPECT_EQ(w().TXT_Dati[7].Text(), c.distanza);
        ASSERT_EQ(w().dati().Poligono.size(), doppio.size());
        for (std::size_t i = 0; i < doppio.size(); ++i) {
            EXPECT_DOUBLE_EQ(w().dati().Poligono[i].x, doppio[i].x) << i;
            EXPECT_DOUBLE_EQ(w().dati().Poligono[i].y, doppio[i].y) << i;
        }
        EXPECT_TRUE(w().disegno().riempita_doppio);
        ASSERT_TRUE(dunor().MNU_File_Salva_Click());
        EXPECT_EQ(rt::read_file(lavori() / "doppio.sez"), prima);
        // The key now names another size: two of those, in the same mode.
        cambia_chiave("doppio.sez", c.altra_chiave);
        riapri("doppio.sez");
        EXPECT_EQ(w().chkDoppioProfilo.Value(), platform::vbChecked);
        EXPECT_EQ(w().cmbAccostaProf.ListIndex(), c.modo);
        ASSERT_EQ(SezioneVerifica.NumVerticiPoligono, c.vertici);
        EXPECT_NEAR(-AreaPoligono(), 2 * AreaCatalogo(c.parola, c.altra_voce), 0.01 * AreaCatalogo(c.parola, c.altra_voce));
        dunor().MNU_File_ChiudiMod.click();
    }
    // A flat-flanged channel is not rebuilt from its key: its pair stays as the file holds it.
    apri_modulo();
    w().cmbMateriale.choose(1);  // steel
    percorso({"Profilato UAP", "UAP 80"})->click();
    w().SSTab2.SetTab(2);
    w().SSTab1.SetTab(0);
    w().chkDoppioProfilo.click();
    ASSERT_EQ(SezioneVerifica.NumVerticiPoligono, 8 * 10 + 18);
    const sez::Contorno uap = w().dati().Poligono;
    salva_come("uap.sez");
    const std::string file_uap = rt::read_file(lavori() / "uap.sez");
    riapri("uap.sez");
    EXPECT_EQ(w().dati().Poligono.size(), uap.size());
    EXPECT_EQ(w().dati().Poligono.back().x, uap.back().x);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "uap.sez"), file_uap);
    dunor().MNU_File_ChiudiMod.click();
    // A single profile reopens single.
    apri_modulo();
    percorso({"Profilato UPN", "UPN 200"})->click();
    salva_come("singolo.sez");
    riapri("singolo.sez");
    EXPECT_EQ(w().chkDoppioProfilo.Value(), platform::vbUnchecked);
    EXPECT_FALSE(w().cmbAccostaProf.Enabled());
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 4 * 10 + 8);
}

// The extents, in points, of the strokes of a PDF page as poppler reads them (its SVG output),
// leaving out the strokes that span the page across or down (the view's axes).
struct Estensione {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    double larghezza() const { return x2 - x1; }
    double altezza() const { return y2 - y1; }
};

Estensione TrattiPdf(const std::filesystem::path& pdf) {
    const std::filesystem::path svg = pdf.parent_path() / (pdf.stem().string() + ".svg");
    const std::string cmd = "pdftocairo -svg -f 1 -l 1 '" + pdf.string() + "' '" + svg.string() + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    std::ifstream in(svg);
    std::stringstream testo;
    testo << in.rdbuf();
    const std::string t = testo.str();
    std::smatch m;
    double pw = 0, ph = 0;
    if (std::regex_search(t, m, std::regex(R"re(viewBox="0 0 ([\d.]+) ([\d.]+)")re")))
        pw = std::stod(m[1]), ph = std::stod(m[2]);
    Estensione e;
    const std::regex tratto(R"re(<path [^>]*d="([^"]*)"(?: transform="matrix\(([^)]*)\)")?)re");
    const std::regex numero(R"(-?[\d.]+(?:e-?\d+)?)");
    for (auto it = std::sregex_iterator(t.begin(), t.end(), tratto); it != std::sregex_iterator(); ++it) {
        double a[6] = {1, 0, 0, 1, 0, 0};
        if ((*it)[2].matched) {
            const std::string tr = (*it)[2];
            int k = 0;
            for (auto n = std::sregex_iterator(tr.begin(), tr.end(), numero); n != std::sregex_iterator() && k < 6; ++n) a[k++] = std::stod(n->str());
        }
        const std::string d = (*it)[1];
        std::vector<double> v;
        for (auto n = std::sregex_iterator(d.begin(), d.end(), numero); n != std::sregex_iterator(); ++n) v.push_back(std::stod(n->str()));
        Estensione p;
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            const double x = a[0] * v[i] + a[2] * v[i + 1] + a[4], y = a[1] * v[i] + a[3] * v[i + 1] + a[5];
            p.x1 = std::min(p.x1, x), p.y1 = std::min(p.y1, y), p.x2 = std::max(p.x2, x), p.y2 = std::max(p.y2, y);
        }
        if (v.size() < 2 || p.larghezza() >= 0.99 * pw || p.altezza() >= 0.99 * ph) continue;
        e.x1 = std::min(e.x1, p.x1), e.y1 = std::min(e.y1, p.y1), e.x2 = std::max(e.x2, p.x2), e.y2 = std::max(e.y2, p.y2);
    }
    return e;
}

// The section drawing exported from the toolbar, read back by an independent DXF reader, and
// printed from the main window's "Stampa Disegno" onto a PDF page at one scale across and down.
TEST_F(SezioniProfili, TheDrawingIsExportedAndPrinted) {
    apri_modulo();
    voce(dunor().MNU_Profili_HE, "HEB 300")->click();
    salva_come("heb300.sez");
    w().Toolbar1.click_button(3);
    const std::filesystem::path dxf = lavori() / "Doc" / "heb300.dxf";
    ASSERT_TRUE(std::filesystem::exists(dxf));
    EXPECT_EQ(messaggi().back().rfind("Creazione del file completata.", 0), 0u) << messaggi().back();
    const std::string cmd = "PYTHONIOENCODING=utf-8 /usr/bin/python3 '" + std::string(DUNOR_SOURCE_DIR) +
                            "/tests/common/drawing/leggi_dxf.py' '" + dxf.string() + "' 2>&1";
    std::string testo;
    int stato = -1;
    if (FILE* f = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        for (std::size_t k; (k = std::fread(buf, 1, sizeof buf, f)) > 0;) testo.append(buf, k);
        stato = ::pclose(f);
    }
    EXPECT_EQ(stato, 0) << testo;
    int linee = 0;
    std::istringstream righe(testo);
    for (std::string r; std::getline(righe, r);) linee += r.rfind("LINE", 0) == 0;
    EXPECT_GE(linee, 52);  // the outline's sides, then the axes
    // What the main window's "Stampa" › "Disegno" sends to the open window.
    w().SetTag("Stampa Disegno");
    w().CosaFare();
    ASSERT_FALSE(w().UltimaStampa.empty()) << messaggi().back();
    ASSERT_TRUE(std::filesystem::exists(w().UltimaStampa));
    // An HEB 300 is 300 mm wide and 300 mm high: its outline prints as high as wide, at the
    // view's width across the page (it printed 139.5 points across and 169.6 down, the page's
    // scale taken at 1.75 high for 1 wide on a 1.414 page).
    const Estensione e = TrattiPdf(w().UltimaStampa);
    ASSERT_GT(e.larghezza(), 0) << "poppler could not read " << w().UltimaStampa;
    EXPECT_NEAR(e.altezza() / e.larghezza(), 1.0, 0.01) << e.larghezza() << " x " << e.altezza() << " points";
    EXPECT_NEAR(e.larghezza(), 595.0 * 30 / w().Picture1.scale_width(), 0.01 * e.larghezza());
}

// The section's drawing file follows the rule of every module: an unsaved project's carries the
// module's extension (it was "Senza Nome.dxf", the name another module's drawing takes), a saved
// one's is its name without the extension ("a.b.sez" gave "a.dxf"); the message names it.
TEST_F(SezioniProfili, TheDxfIsNamedAsEveryModuleNamesIt) {
    apri_modulo();
    voce(dunor().MNU_Profili_HE, "HEB 300")->click();
    w().Toolbar1.click_button(3);
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Doc" / "Senza Nome_sez.dxf"));
    EXPECT_FALSE(std::filesystem::exists(lavori() / "Doc" / "Senza Nome.dxf"));
    EXPECT_EQ(messaggi().back(), "Creazione del file completata.\r\n\r\n     " +
                                     (lavori() / "Doc" / "Senza Nome_sez.dxf").string());
    salva_come("a.b.sez");
    w().Toolbar1.click_button(3);
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Doc" / "a.b.dxf"));
    EXPECT_FALSE(std::filesystem::exists(lavori() / "Doc" / "a.dxf"));
}

}  // namespace
}  // namespace dunor
