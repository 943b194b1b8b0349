// The section window with what it builds on, driven as a user drives it, headless: the torsion
// constants of the section it holds, and the catalogue's profiles chosen from "S&ezioni", saved
// and rebuilt from their keys when the project is opened again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <numbers>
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
#include "modules/sections/outlines/sezioni_tipo.h"
#include "modules/sections/window/sezioni.h"
#include "platform/headless/headless_backend.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"
#include "tests/modules/sections/finestra/sezione_tipo_support.h"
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
};

// The area of the section's outline by the shoelace formula, and its signed double.
double AreaPoligono() {
    const auto& sv = SezioneVerifica;
    const int n = sv.NumVerticiPoligono;
    double a = 0;
    for (int i = 1; i <= n; ++i) {
        const int j = i % n + 1;
        a += sv.XPoligono(i) * sv.YPoligono(j) - sv.XPoligono(j) * sv.YPoligono(i);
    }
    return a / 2;
}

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

// A key the catalogue does not know (an item beyond its menu, of a replayed family) says so, and
// the section read from the file stays.
TEST_F(SezioniProfili, ADamagedKeyShowsTheMessageAndKeepsTheSectionOfTheFile) {
    struct Caso {
        const char* voce;
        platform::Menu* radice;
        const char* chiave;
        int vertici;
    };
    apri_modulo();
    const std::vector<Caso> casi{{"IPE 200", &dunor().MNU_Profili_I, "99-MNU_Profili_IPE", 52},
                                 {"UPN 200", &dunor().MNU_Profili_UPN_, "88-MNU_Profili_UPN", 48}};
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
        EXPECT_NEAR(w().disegno().Altezza, altezza, 1e-6);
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

// The section drawing exported from the toolbar, read back by an independent DXF reader, and
// printed from the main window's "Stampa Disegno" onto a PDF page.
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
    EXPECT_TRUE(std::filesystem::exists(w().UltimaStampa));
}

}  // namespace
}  // namespace dunor
