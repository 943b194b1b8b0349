// The stair's construction sheet as a user meets it, headless: "Aggiorna Calcoli" draws it
// (recorded, fitted, saved as a bitmap) before the report, which prints its steel and blocks;
// "Disegno" shows it, the zoom and scroll words move it, "DXF" and "Stampa Disegno" write it; a
// bar edited since takes it away; a piece that fails leaves no sheet, bitmap or report that
// looks current.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/stair_slab/scala_finestra_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

int conta(const std::vector<std::string>& v, const std::string& inizio) {
    int n = 0;
    for (const std::string& s : v) n += s.rfind(inizio, 0) == 0;
    return n;
}
int conta(const std::vector<RecordDis>& v, const std::string& tipo) {
    int n = 0;
    for (const RecordDis& r : v) n += rt::trim(r.TipoEntita) == tipo;
    return n;
}

std::string leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// One bar of φ mm over L cm [kg]: the steel's 7.85 t/m³.
double peso(int fi, double L, double n = 1) { return n * std::numbers::pi * fi * fi / 400 * L * 0.007845; }

class DisegnoScalaFinestra : public testing::FinestraScala {
protected:
    // The window of `larghezza` × `altezza` pixels inside, where given.
    void prepara(bool alleggerito, const char* dislivello, const char* sbalzo_sx, const char* sbalzo_dx,
                 const char* nome = "tavola.scr", double larghezza = 0, double altezza = 0) {
        apri();
        if (larghezza > 0) w().set_client_size_twips(larghezza * 15, altezza * 15);
        scheda(1);
        if ((w().chkTipoSol.Value() == platform::vbChecked) != alleggerito) w().chkTipoSol.click();
        scrivi(kScAltezzaSolaio, "20", 1);
        scrivi(kScDislivelloPianerottoli, dislivello, 1);
        scrivi(kScLuceSbalzoSx, sbalzo_sx, 1);
        scrivi(kScLuceSbalzoDx, sbalzo_dx, 1);
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
        if (*nome) {
            ASSERT_TRUE(salva(nome));
        }
        dunor().BarraStrum.click_button(27);
        ASSERT_NE(w().Risultati(), nullptr);
        ASSERT_TRUE(w().ArmaturaPronta());
    }
    bool aggiorna() {
        w().BarraArmature.click_button(27);
        return w().TavolaCorrente();
    }
    std::vector<std::string> testi_lista() {
        std::vector<std::string> v;
        for (const RecordDis& r : LeggiDisplayList())
            if (rt::trim(r.TipoEntita) == "Testo") v.push_back(rt::trim(r.Stringa));
        return v;
    }
    bool ha_testo(const std::string& t) {
        for (const std::string& s : testi_lista())
            if (s == t) return true;
        return false;
    }
    // The steel of the sheet by hand: the bar table once per joist (lightened) or once, the
    // distribution bars over the developed length at their spacing (two layers on a solid slab),
    // two edge bars of 10 at each cantilever's tip, the rib's four bars of 10 and its stirrups.
    double acciaio_a_mano() {
        const RisultatiScala& r = *w().Risultati();
        const DatiScala& d = r.Calcolo.dati;
        const ProgettoScala& p = r.Progetto;
        const bool all = d.SolaioAlleggerito == 1;
        double tot = 0;
        for (int i = 1; i <= Armature.NumFerri; ++i) {
            const std::string t = Armature.Ferri.TestoFerro(i).str();
            const double L = rt::val(t.substr(t.find('=') + 1));
            tot += peso(Armature.Ferri.Diametro(i), L, Armature.Ferri.NumFerriGruppo(i)) * (all ? d.NumTravetti : 1);
        }
        const DatiScala& tip = w().dati();
        const double rs = std::max(tip.LuceSbalzoSx, d.BaseTraveAppoggioSx / 2);
        const double rd = std::max(tip.LuceSbalzoDx, d.BaseTraveAppoggioDx / 2);
        const double f = d.AltezzaSolaio - 2 * d.Copriferro, Lr = d.LarghezzaRampa - 2 * d.Copriferro + 2 * f;
        const double sviluppo = rs + d.LucePianerottoloSx + d.LuceRampa / std::cos(p.AngoloRampa) + d.LucePianerottoloDx + rd;
        const double S = rt::val(p.ArmRipartizione.substr(p.ArmRipartizione.find('/') + 1));
        tot += peso(p.DiametroRipartizione, Lr, std::nearbyint(sviluppo / S)) * (all ? 1 : 2);
        const int sbalzi = (tip.LuceSbalzoSx > d.BaseTraveAppoggioSx / 2) + (tip.LuceSbalzoDx > d.BaseTraveAppoggioDx / 2);
        tot += sbalzi * peso(10, Lr, 2);
        const double w_rib = w().TotaliTavola().LarghezzaTravettoRipartizione;
        if (w_rib > 0) {
            tot += peso(10, d.LarghezzaRampa, 4);
            tot += peso(8, 2 * (w_rib + f - 2 * d.Copriferro) + 10, d.LarghezzaRampa / 20);
        }
        return tot;
    }
};

// A solid rising stair with both cantilevers: the sheet, its views, its DXF and its print; the
// report prints its steel.
TEST_F(DisegnoScalaFinestra, TheSheetOfTheRecheckShownZoomedExportedAndPrinted) {
    prepara(false, "170", "100", "80");
    // Before "Aggiorna Calcoli" the sheet's words refuse and say why.
    const std::size_t m = messaggi().size();
    EXPECT_FALSE(w().CreaFileDxf());
    ASSERT_EQ(messaggi().size(), m + 1);
    EXPECT_NE(messaggi().back().find("Aggiorna Calcoli"), std::string::npos);

    ASSERT_TRUE(aggiorna());
    for (std::size_t i = m + 1; i < messaggi().size(); ++i)
        EXPECT_EQ(messaggi()[i].find("non ancora disponibile"), std::string::npos) << messaggi()[i];
    const TotaliDisegnoScala& t = w().TotaliTavola();
    ASSERT_TRUE(t.Validi);
    EXPECT_NEAR(t.PesoTotaleFerri, acciaio_a_mano(), 1e-6);
    EXPECT_EQ(t.NumLaterizi, 0);
    EXPECT_GT(t.NumRipartitori, 10);
    EXPECT_TRUE(fs::exists(lavori() / "Img" / "tavola.bmp"));
    for (const char* s : {"SCALA IN C.A. A SOLETTA RAMPANTE", "Rapp. Lunghezze 1:50", "MOMENTO", "TAGLIO", "PIANTA",
                          "Sez. longitudinale", "Sez. trasversale  Rapp. 1:20"})
        EXPECT_TRUE(ha_testo(s)) << s;
    EXPECT_FALSE(ha_testo("CARPENTERIA"));
    // The report's steel is the sheet's, rounded up.
    ASSERT_TRUE(w().EsitoUltimaRelazione().Salvata);
    const std::string rtf = leggi(lavori() / "Doc" / Percorsi.FileRelazione);
    EXPECT_NE(rtf.find("[kg] " + rt::number_text(std::ceil(t.PesoTotaleFerri))), std::string::npos);

    // "Disegno" through the main window's button, then the zoom words and the scroll bars.
    dunor().BarraStrum.click_button(31);
    ASSERT_TRUE(w().Picture1.Visible());
    const double larghezza = w().Picture1.scale_width();
    w().SetTag("Zoom Piu");
    w().CosaFare();
    EXPECT_LT(w().Picture1.scale_width(), larghezza);
    w().SetTag("Zoom Precedente");
    w().CosaFare();
    EXPECT_NEAR(w().Picture1.scale_width(), larghezza, 1e-3 * larghezza);
    w().SetTag("Zoom Meno");
    w().CosaFare();
    EXPECT_GT(w().Picture1.scale_width(), larghezza);
    const double sinistra = w().Picture1.scale_left();
    w().HScroll1.SetValue(w().HScroll1.Value() + 20);
    EXPECT_NE(w().Picture1.scale_left(), sinistra);
    const double alto = w().Picture1.scale_top();
    w().VScroll1.SetValue(w().VScroll1.Value() + 20);
    EXPECT_NE(w().Picture1.scale_top(), alto);
    w().SetTag("Zoom Estensione");
    w().CosaFare();
    EXPECT_NEAR(w().Picture1.scale_width(), larghezza, 1e-3 * larghezza);
    // A zoom window dragged either way gives the same view; a pan drag moves it by the drag.
    const auto finestra = [&](float x1, float y1, float x2, float y2) {
        w().SetTag("Zoom Estensione");
        w().CosaFare();
        w().SetTag("Zoom Finestra");
        w().CosaFare();
        w().Picture1.MouseDown(1, 0, x1, y1);
        w().Picture1.MouseMove(1, 0, x2, y2);
        w().Picture1.MouseUp(1, 0, x2, y2);
        return std::array<double, 3>{w().Picture1.scale_left(), w().Picture1.scale_top(), w().Picture1.scale_width()};
    };
    const float xa = static_cast<float>(w().Picture1.scale_left() + larghezza / 4), ya = static_cast<float>(w().Picture1.scale_top() + 50);
    const auto avanti = finestra(xa, ya, xa + 200, ya + 100), indietro = finestra(xa + 200, ya + 100, xa, ya);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(avanti[k], indietro[k], 1e-3) << k;
    EXPECT_LT(avanti[2], larghezza / 2);
    w().SetTag("Pan");
    w().CosaFare();
    const double prima_pan = w().Picture1.scale_left();
    w().Picture1.MouseDown(1, 0, xa, ya);
    w().Picture1.MouseMove(1, 0, xa + 30, ya);
    w().Picture1.MouseUp(1, 0, xa + 30, ya);
    EXPECT_NEAR(w().Picture1.scale_left(), prima_pan - 30, 1e-3);
    Mouse.PanAttivo = false;
    // "Esecutivi" released: the sheet closes onto the input.
    dunor().BarraStrum.click_button(31);
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
    dunor().BarraStrum.click_button(31);
    ASSERT_TRUE(w().Picture1.Visible());

    // The DXF under the project's name, and the print.
    ASSERT_TRUE(w().CreaFileDxf());
    const fs::path dxf = lavori() / "Doc" / "tavola.dxf";
    ASSERT_TRUE(fs::exists(dxf));
    const std::string testo = leggi(dxf);
    etichette_test::NessunTestoSuLinee(dxf, "scala-tavola.png");
    EXPECT_NE(testo.find("SCALA IN C.A. A SOLETTA RAMPANTE"), std::string::npos);
    EXPECT_NE(testo.find("%%c"), std::string::npos);
    EXPECT_EQ(testo.find("\xC3\xB8"), std::string::npos);
    w().StampaDisegno();
    ASSERT_FALSE(w().UltimaStampaTavola.empty());
    EXPECT_TRUE(fs::exists(w().UltimaStampaTavola)) << w().UltimaStampaTavola;
    // A second pass gives the same totals.
    EXPECT_NEAR(w().TotaliTavola().PesoTotaleFerri, t.PesoTotaleFerri, 1e-9);

    // A bar moved after "Aggiorna Calcoli": the sheet would show it beside the old checks.
    Armature.Ferri.XVertice(1, 1) += 10;
    const std::size_t m2 = messaggi().size();
    EXPECT_FALSE(w().CreaFileDxf());
    ASSERT_EQ(messaggi().size(), m2 + 1);
    EXPECT_NE(messaggi().back().find("modificate"), std::string::npos);
    ASSERT_TRUE(w().AggiornaCalcoli());
    EXPECT_TRUE(w().TavolaCorrente());
}

// The bar view's labels on the worked rising stair with both cantilevers, after the run and after
// "Aggiorna Calcoli": none over another text, on the title band or on a bar line, each printed once.
TEST_F(DisegnoScalaFinestra, LeEtichetteDellEditorLibereEStampateUnaVolta) {
    prepara(false, "170", "100", "80");
    for (const bool aggiornata : {false, true}) {
        SCOPED_TRACE(aggiornata ? "Aggiorna Calcoli" : "run");
        if (aggiornata) { ASSERT_TRUE(aggiorna()); }
        std::vector<SegmentoFoglio> barre;
        for (int i = 1; i <= Armature.NumFerri; ++i)
            for (int k = 1; k < Armature.Ferri.NumVertici(i); ++k)
                barre.push_back({Armature.Ferri.XVertice(i, k), Armature.Ferri.YVertice(i, k),
                                 Armature.Ferri.XVertice(i, k + 1), Armature.Ferri.YVertice(i, k + 1), false});
        EXPECT_GT(etichette_test::NumeroEtichette(etichette_test::TestiVista(w().PicArm6)), 3);
        const std::vector<std::string> d = etichette_test::DifettiVista(w().PicArm6, barre);
        EXPECT_TRUE(d.empty()) << etichette_test::Elenco(d);
        if (const char* dir = etichette_test::CartellaFoto())
            w().PicArm6.save_png((fs::path(dir) / (aggiornata ? "scala-editor-aggiornata.png" : "scala-editor.png")).string());
    }
}

// A lightened stair, descending, with both cantilevers: the formwork plan and sections B-B and
// C-C, the blocks and the steel of every joist in the report.
TEST_F(DisegnoScalaFinestra, ALightenedStairCountsItsBlocksAndEveryJoistsSteel) {
    prepara(true, "-170", "100", "80");
    ASSERT_TRUE(aggiorna());
    const TotaliDisegnoScala& t = w().TotaliTavola();
    ASSERT_TRUE(t.Validi);
    const RisultatiScala& r = *w().Risultati();
    const DatiScala& d = r.Calcolo.dati;
    ASSERT_GE(d.NumTravetti, 2);
    EXPECT_NEAR(t.PesoTotaleFerri, acciaio_a_mano(), 1e-6);
    // The blocks per row by hand (block 25 long), times the rows between the joists.
    const double D = 25, bs2 = d.BaseTraveAppoggioSx / 2, bd2 = d.BaseTraveAppoggioDx / 2, h = d.AltezzaSolaio;
    const double tau = std::tan(r.Progetto.AngoloRampa / 2);
    const auto campo = [&](double a) { return D * std::floor(std::nearbyint(a) / D); };
    double per_fila = 0;
    per_fila += campo(100 - bs2 - 10) / D;                                // left cantilever
    per_fila += campo(d.LucePianerottoloSx - bs2 + h * tau) / D;            // upper (left) landing
    per_fila += campo(d.LucePianerottoloDx - bd2 - 10) / D;                 // right landing
    per_fila += campo(80 - bd2 - 10) / D;                                   // right cantilever
    const double ca = std::cos(r.Progetto.AngoloRampa);
    per_fila += campo(d.LuceRampa / ca - std::fabs(tau) * h - 10) / D;      // the flight, both groups
    EXPECT_NEAR(t.NumLaterizi, per_fila * (d.NumTravetti - 1), 1e-9);
    EXPECT_GT(t.LarghezzaTravettoRipartizione, 0);
    for (const char* s : {"Sez. A-A", "CARPENTERIA", "Sez. B-B", "Sez. C-C  Rapp. 1:20", "A", "B", "C"})
        EXPECT_TRUE(ha_testo(s)) << s;
    EXPECT_FALSE(ha_testo("Sez. longitudinale"));
    // The report's bill: the blocks and the steel of the sheet.
    const std::string rtf = leggi(lavori() / "Doc" / Percorsi.FileRelazione);
    EXPECT_NE(rtf.find("[n.] " + rt::number_text(t.NumLaterizi)), std::string::npos);
    EXPECT_NE(rtf.find("[kg] " + rt::number_text(std::ceil(t.PesoTotaleFerri))), std::string::npos);
}

// The other stairs a user draws: a solid one descending without cantilevers, a lightened one
// rising without them; each sheet whole, its steel by hand, no cantilever's edge bars.
TEST_F(DisegnoScalaFinestra, SolidDescendingAndLightenedRisingWithoutCantilevers) {
    struct Caso {
        bool alleggerito;
        const char* dislivello;
    } casi[] = {{false, "-170"}, {true, "170"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.alleggerito ? "alleggerita " : "piena ") + c.dislivello);
        prepara(c.alleggerito, c.dislivello, "0", "0");
        ASSERT_TRUE(aggiorna());
        const TotaliDisegnoScala& t = w().TotaliTavola();
        ASSERT_TRUE(t.Validi);
        EXPECT_NEAR(t.PesoTotaleFerri, acciaio_a_mano(), 1e-6);
        EXPECT_EQ(t.NumLaterizi > 0, c.alleggerito);
        EXPECT_FALSE(ha_testo("2\xC3\xB8" "10"));  // no edge bars without a cantilever
        EXPECT_TRUE(ha_testo(c.alleggerito ? "Sez. C-C  Rapp. 1:20" : "Sez. trasversale  Rapp. 1:20"));
        torna_ai_dati();
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
    }
}

// A sheet that cannot be made (its display list cannot be written): "Aggiorna Calcoli" says so,
// and neither the sheet's bitmap nor the report of the bars before is left looking current.
TEST_F(DisegnoScalaFinestra, ASheetNotMadeLeavesNoBitmapNorReport) {
    prepara(false, "170", "0", "0");
    ASSERT_TRUE(aggiorna());
    const fs::path bmp = lavori() / "Img" / "tavola.bmp", relazione = lavori() / "Doc" / Percorsi.FileRelazione;
    ASSERT_TRUE(fs::exists(bmp));
    ASSERT_TRUE(fs::exists(relazione));
    const fs::path lista = percorso_data_dis();
    fs::remove(lista);
    fs::create_directories(lista / "occupato");  // a folder where the list's file should go
    Armature.Ferri.XVertice(1, 1) += 1;
    const std::size_t m = messaggi().size();
    EXPECT_FALSE(w().AggiornaCalcoli());
    EXPECT_FALSE(w().TavolaCorrente());
    EXPECT_FALSE(w().TotaliTavola().Validi);
    EXPECT_FALSE(w().VisteDisponibili().Esecutivi);
    EXPECT_FALSE(fs::exists(bmp));
    EXPECT_FALSE(fs::exists(relazione));
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    ASSERT_GT(messaggi().size(), m);
    EXPECT_EQ(messaggi().back(), "Disegno esecutivo non completato: la relazione non è stata scritta.");
    fs::remove_all(lista);
    // With the list's place free again the sheet and the report come back.
    EXPECT_TRUE(w().AggiornaCalcoli());
    EXPECT_TRUE(fs::exists(bmp));
}

// The DXF is named after the project's base name: a second dot kept, an unsaved project's
// "Senza Nome" with the module's extension.
TEST_F(DisegnoScalaFinestra, TheDxfFileNamedAfterTheProject) {
    struct Caso {
        const char* progetto;
        const char* dxf;
    } casi[] = {{"a.b.scr", "a.b.dxf"}, {"", "Senza Nome_scr.dxf"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dxf);
        prepara(false, "170", "0", "0", c.progetto);
        ASSERT_TRUE(aggiorna());
        fs::remove(lavori() / "Doc" / c.dxf);
        ASSERT_TRUE(w().CreaFileDxf());
        EXPECT_TRUE(fs::exists(lavori() / "Doc" / c.dxf)) << Disegno.PercorsoDXF;
        torna_ai_dati();
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
    }
}

// The sheet draws its own rows and labels, not the editor's laid out for a tall window: the bar
// table, and so the ".arm" written from it, is the same before and after the sheet's passes.
TEST_F(DisegnoScalaFinestra, TheSheetLeavesTheEditorsBarsAsTheyAre) {
    prepara(false, "170", "100", "80", "alta.scr", 1600, 1200);
    // The editor's lanes are its tall picture's, not the reference picture's.
    ASSERT_NE(w().VistaArm.Corsia, ImpostaVistaArmScala(w().Risultati()->Calcolo.dati).Corsia);
    const fs::path arm = lavori() / "alta.arm";
    ASSERT_TRUE(w().SalvaArmatura());
    const std::string prima = leggi(arm);
    ASSERT_FALSE(prima.empty());
    ASSERT_TRUE(aggiorna());
    ASSERT_TRUE(w().CreaFileDxf());
    ASSERT_TRUE(w().SalvaArmatura());
    EXPECT_EQ(leggi(arm), prima);
    EXPECT_TRUE(w().TavolaCorrente());
}

// The sheet's DXF is the same whatever the size of the window the stair was run in, rising and
// descending, solid and lightened, with the cantilevers' lanes or without.
TEST_F(DisegnoScalaFinestra, TheDxfIsTheSameInEveryWindowSize) {
    const struct {
        bool alleggerito;
        const char *dislivello, *sbalzo_sx, *sbalzo_dx;
    } casi[] = {{false, "170", "100", "80"}, {true, "-170", "0", "60"}};
    const struct {
        double larghezza, altezza;
    } finestre[] = {{1600, 1200}, {1600, 1000}, {1300, 900}};
    int n = 0;
    for (const auto& c : casi) {
        std::string prima;
        for (const auto& f : finestre) {
            const std::string nome = "finestra" + std::to_string(++n);
            SCOPED_TRACE(nome);
            prepara(c.alleggerito, c.dislivello, c.sbalzo_sx, c.sbalzo_dx, (nome + ".scr").c_str(), f.larghezza,
                    f.altezza);
            ASSERT_TRUE(aggiorna());
            ASSERT_TRUE(w().CreaFileDxf());
            const std::string dxf = leggi(lavori() / "Doc" / (nome + ".dxf"));
            ASSERT_GT(dxf.size(), 10000u);
            if (prima.empty()) prima = dxf;
            EXPECT_TRUE(dxf == prima) << f.larghezza << " x " << f.altezza << ": another sheet";
            torna_ai_dati();
            Modulo.DatiModificati = false;
            dunor().MNU_File_ChiudiMod.click();
        }
    }
}

// The sheet's DXF as an independent reader takes it, and its print: one landscape page. A "\Doc"
// that cannot be used gives the shared message, no file and no completion message.
TEST_F(DisegnoScalaFinestra, TheDxfAsEzdxfReadsItAndThePrintOnOneLandscapePage) {
    prepara(true, "170", "100", "80");
    ASSERT_TRUE(aggiorna());
    const std::vector<RecordDis> lista = LeggiDisplayList();
    ASSERT_TRUE(w().CreaFileDxf());
    const fs::path f = lavori() / "Doc" / "tavola.dxf";
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(f);
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(conta(l.entities, "LINE "), conta(lista, "Linea"));
    EXPECT_EQ(conta(l.entities, "TEXT "), conta(lista, "Testo"));
    // Every dot one closed polyline of two vertices of bulge 1.
    int polilinee = 0;
    for (std::size_t k = 0; k < l.entities.size(); ++k) {
        if (l.entities[k].rfind("POLYLINE ", 0) != 0) continue;
        ++polilinee;
        EXPECT_EQ(l.entities[k].substr(l.entities[k].size() - 2), " 2");
        for (std::size_t v = 1; v <= 2; ++v) EXPECT_EQ(l.entities[k + v].substr(l.entities[k + v].size() - 4), " 1.0");
    }
    EXPECT_EQ(polilinee, conta(lista, "Cerchio"));
    bool fi = false;
    for (const std::string& e : l.entities) fi = fi || (e.rfind("TEXT ", 0) == 0 && e.find("%%c") != std::string::npos);
    EXPECT_TRUE(fi);

    w().StampaDisegno();
    const std::string pdf = w().UltimaStampaTavola;
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    std::string out;
    if (FILE* p = ::popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("Pages:\\s+(\\d+)"))) << out;
    EXPECT_EQ(std::stoi(m[1]), 1);
    ASSERT_TRUE(std::regex_search(out, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))) << out;
    EXPECT_GT(std::stod(m[1]), std::stod(m[2]));
    EXPECT_EQ(LeggiDisplayList().size(), lista.size());

    const fs::path doc = lavori() / "Doc";
    fs::remove_all(doc);
    scrivi_file(doc, {"non una cartella"});
    const std::size_t n = messaggi().size();
    EXPECT_FALSE(w().CreaFileDxf());
    ASSERT_GT(messaggi().size(), n);
    const std::string msg = messaggi().back();
    EXPECT_TRUE(msg.starts_with("Impossibile creare il file") || msg.starts_with("Percorso del file non valido.")) << msg;
    EXPECT_FALSE(fs::is_directory(doc));
    // Nor can the print's PDF go there: the message, nothing printed, the program goes on.
    const std::size_t n2 = messaggi().size();
    w().StampaDisegno();
    EXPECT_TRUE(w().UltimaStampaTavola.empty() || !fs::exists(w().UltimaStampaTavola)) << w().UltimaStampaTavola;
    ASSERT_GT(messaggi().size(), n2);
    EXPECT_EQ(messaggi().back(), "Il disegno non è stato stampato.");
    fs::remove(doc);
    fs::create_directories(doc);
}

// A short flight: its schedule's bent bars run across the rows of the bars beside them, and with
// its bars twice copied (each copy 6 cm off, its labels with it) the labels the editor keeps were
// written one on another, the sheet's pass skipping the placement the other sheets use. No bar
// label shares area with another text, and none is struck through by another bar of the
// schedule (the 563 bar's label lay across the 433 bar's bent leg; with the copies, three labels
// found no place near their bar clear of the copies' legs and stayed across them).
TEST_F(DisegnoScalaFinestra, ACrowdedSheetKeepsItsBarLabelsApartAndOffTheOtherBars) {
    struct Caso {
        int copie;
    } casi[] = {{0}, {2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.copie);
        prepara(false, "170", "100", "80");
        scrivi(kScLuceRampa, "120", 1);
        scrivi(kScLucePianerottoloSx, "80", 1);
        scrivi(kScLucePianerottoloDx, "80", 1);
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().ArmaturaPronta());
        const int n = Armature.NumFerri;
        ASSERT_GE(n, 4);
        for (int k = 1; k <= c.copie; ++k)
            for (int i = 1; i <= n; ++i) {
                const int j = AggiungiFerro();
                Armature.Ferri.CopiaRiga(i, j);
                Armature.Ferri.NumPosizione(j) = j;
                for (int v = 1; v <= Armature.Ferri.NumVertici(j); ++v) Armature.Ferri.YVertice(j, v) += 6 * k;
                Armature.Ferri.YEtichettaFi(j) += 6 * k;
                Armature.Ferri.YEtichettaPos(j) += 6 * k;
            }
        ASSERT_TRUE(aggiorna());
        const std::vector<RecordDis> lista = LeggiDisplayList();
        const auto testi = etichette_test::TestiLista(lista);
        ASSERT_GE(etichette_test::NumeroEtichette(testi), 2 * n * (c.copie + 1));
        std::vector<std::string> difetti;
        for (std::size_t i = 0; i < testi.size(); ++i)
            for (std::size_t j = i + 1; j < testi.size(); ++j)
                if ((etichette_test::EtichettaFerro(testi[i].testo) || etichette_test::EtichettaFerro(testi[j].testo)) &&
                    Sovrapposti(testi[i].r, testi[j].r))
                    difetti.push_back("\"" + testi[i].testo + "\" over \"" + testi[j].testo + "\"");
        const etichette_test::BarreFoglio b = etichette_test::BarreLista(lista);
        ASSERT_EQ(b.di_testo.size(), testi.size());
        ASSERT_GE(b.barre.size(), static_cast<std::size_t>(n * (c.copie + 1)));
        for (const std::string& d : etichette_test::DifettiBarre(testi, b)) difetti.push_back(d);
        EXPECT_TRUE(difetti.empty()) << etichette_test::Elenco(difetti);
        if (c.copie > 0) etichette_test::FotoFoglio(testi, "scala-tavola-affollata.png");
        torna_ai_dati();
        Modulo.DatiModificati = false;
        // The copied bars are edits of the run's: the close asks about them, and they go.
        if (c.copie > 0) ui.answer_message(platform::vbNo);
        dunor().MNU_File_ChiudiMod.click();
    }
}

}  // namespace
}  // namespace dunor
