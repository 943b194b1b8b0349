// The knee-beam stair's whole construction sheet through the window, as a user gets it: a run,
// "Aggiorna Calcoli" on the reinforcement toolbar, then "Disegno", "DXF" and "Stampa Disegno",
// for a lightened and a solid landing and each sign of the rise; the DXF read back by an
// independent reader holds what the display list holds, the print its texts; bad input draws
// no coordinate that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/bars/barra_armature.h"
#include "common/drawing/display_list.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/stair_knee_beam/scalag_prova.h"

namespace dunor::testing {
namespace {

class TavolaScalaGFinestra : public FinestraScalaG {
protected:
    // A run of the stair with both cantilevers, the landing and the rise chosen.
    void calcola(bool alleggerito, const std::string& dislivello, const std::string& nome,
                 const std::vector<std::pair<int, const char*>>& altri = {}) {
        apri();
        for (const auto& [i, v] : altri) scrivi(i, v, 1);
        scrivi(kSgLuceSbalzoSx, "100", 1);
        scrivi(kSgLuceSbalzoDx, "80", 1);
        scrivi(kSgDislivelloPianerottoli, dislivello, 1);
        if ((w().chkTipoSol.Value() == platform::vbChecked) != alleggerito) w().chkTipoSol.click();
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
        ASSERT_TRUE(salva(nome));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
    }
    // "Aggiorna Calcoli" as the reinforcement toolbar sends it.
    void aggiorna() {
        for (int i = 1; i <= 28; ++i)
            if (EffettoPulsanteBarra(i, "").azione == AzioneBarra::AggiornaCalcoli) {
                w().BarraArmature_ButtonClick(i);
                return;
            }
        ADD_FAILURE() << "no \"Aggiorna Calcoli\" button";
    }
    static std::vector<std::string> testi(const drawing_test::LetturaDxf& l) {
        std::vector<std::string> v;
        for (const std::string& e : l.entities)
            if (e.rfind("TEXT ", 0) == 0) {
                std::istringstream in(e);
                std::string w;
                for (int k = 0; k < 6; ++k) in >> w;
                std::string resto;
                std::getline(in, resto);
                v.push_back(resto.empty() ? resto : resto.substr(1));
            }
        return v;
    }
    // The sheet around the leg figure nearest the right support axis, for a person to look at.
    static void vicino_all_asse(const std::vector<RecordDis>& lista, const std::string& foto) {
        const std::vector<etichette_test::Appoggio> assi = etichette_test::AppoggiLista(lista);
        if (assi.empty()) return;
        double destra = assi[0].x;
        for (const etichette_test::Appoggio& a : assi) destra = std::max(destra, a.x);
        const std::vector<etichette_test::Scritta> testi = etichette_test::TestiLista(lista);
        const etichette_test::Scritta* vicina = nullptr;
        double distanza = 0;
        for (const etichette_test::Scritta& t : testi) {
            if (t.testo.empty() || EtichettaMobile(t.testo)) continue;
            for (const etichette_test::Appoggio& a : assi) {
                const double d = std::min(std::fabs(t.r.x1 - a.x), std::fabs(t.r.x2 - a.x));
                if (a.x == destra && t.r.y1 < std::max(a.y1, a.y2) && std::min(a.y1, a.y2) < t.r.y2 &&
                    (!vicina || d < distanza))
                    vicina = &t, distanza = d;
            }
        }
        if (vicina == nullptr) return;
        const double cx = (vicina->r.x1 + vicina->r.x2) / 2, cy = (vicina->r.y1 + vicina->r.y2) / 2;
        etichette_test::FotoZonaTavola(foto, {cx - 80, cy - 40, cx + 80, cy + 40});
    }
    static void tutti_finiti(const std::vector<RecordDis>& lista) {
        int non_finiti = 0;
        for (const RecordDis& r : lista)
            for (const double v : {r.XInizio, r.YInizio, r.XFine, r.YFine, r.Raggio, r.Parametro1, r.Parametro2})
                if (!std::isfinite(v)) ++non_finiti;
        EXPECT_EQ(non_finiti, 0);
    }
};

TEST_F(TavolaScalaGFinestra, TheWholeSheetAsAUserGetsIt) {
    struct Caso {
        bool alleggerito;
        const char* dislivello;
    };
    for (const Caso& k : {Caso{true, "170"}, Caso{false, "170"}, Caso{true, "-170"}, Caso{false, "-170"}}) {
        SCOPED_TRACE(std::string(k.alleggerito ? "alleggerito " : "pieno ") + k.dislivello);
        const std::string nome = std::string("tavola") + (k.alleggerito ? "A" : "P") + (k.dislivello[0] == '-' ? "g" : "s");
        calcola(k.alleggerito, k.dislivello, nome + ".scg");
        const std::size_t n = messaggi().size();
        aggiorna();
        ASSERT_TRUE(w().Riesame.has_value());
        w().Invia("Disegno");
        EXPECT_TRUE(w().Picture1.Visible());
        const MisureTavolaScalaG m = w().MisureTavola();
        EXPECT_TRUE(m.Preparata);
        EXPECT_EQ(m.NumTravetti > 0, k.alleggerito);
        EXPECT_EQ(m.NumLaterizi > 0, k.alleggerito);
        EXPECT_GT(m.LunghezzaFerroGradino1, 0);
        EXPECT_GT(m.LunghezzaFerriSupTestataSx, 0);
        EXPECT_GT(m.PesoTotaleFerri, 0);
        const std::vector<RecordDis> lista = LeggiDisplayList();
        tutti_finiti(lista);

        // The DXF: one entity for each record of the display list, the pieces' titles in it.
        w().Invia("DXF");
        const std::filesystem::path dxf = lavori() / "Doc" / (nome + ".dxf");
        ASSERT_TRUE(std::filesystem::exists(dxf));
        const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf);
        ASSERT_TRUE(l.ok) << l.errors;
        // No line through a text: a leg's figure of the descending stair ("249") stood across a
        // dash of the right support axis. Pictured there, where the figure nearest the axis stands.
        const bool fotografata = !k.alleggerito && k.dislivello[0] == '-';
        etichette_test::NessunTestoSuLinee(dxf, fotografata ? "scalag-tavola-discesa.png" : "");
        if (fotografata) vicino_all_asse(lista, "scalag-tavola-asse-appoggio.png");
        // Each record its entity: segments LINE, arcs ARC, filled dots POLYLINE, texts TEXT (whose
        // strokes the list keeps as "LineaT", the file as the text itself).
        std::map<std::string, std::size_t> lista_tipi, dxf_tipi;
        for (const RecordDis& r : lista) ++lista_tipi[tipo_record(r)];
        for (const std::string& e : l.entities) ++dxf_tipi[e.substr(0, e.find(' '))];
        EXPECT_EQ(dxf_tipi["LINE"], lista_tipi["Linea"]);
        EXPECT_EQ(dxf_tipi["ARC"], lista_tipi["Arco"]);
        EXPECT_EQ(dxf_tipi["POLYLINE"], lista_tipi["Cerchio"]);
        EXPECT_EQ(dxf_tipi["TEXT"], lista_tipi["Testo"]);
        EXPECT_EQ(l.entities.size() - dxf_tipi["VERTEX"] - dxf_tipi["SEQEND"], lista.size() - lista_tipi["LineaT"]);
        const std::vector<std::string> v = testi(l);
        for (const char* t : {"Sez. A-A", "PIANTA  1:50", "Sez. B-B", "Trave Testata Riposo", "Trave Testata Arrivo",
                              "Particolare  1:20", "Sez. Pianerottolo  Rapp. 1:20", "Gradino"})
            EXPECT_NE(std::find(v.begin(), v.end(), t), v.end()) << t;
        EXPECT_NE(std::find(v.begin(), v.end(), k.alleggerito ? "Pianerottoli" : "Pianerottoli (fascia di 1 m)"), v.end());

        // The print, to PDF. Its texts are the vector font's strokes, which no PDF reader takes
        // for text: the page is read as a picture. The plan, right of the knee beam, lands with
        // its four corners where one scale across and down puts the window on the page (the
        // print once stretched the window's bottom by 1.275: the plan came out 1:81 across and
        // 1:204 down, its lower corners 45 points too high).
        w().Invia("Stampa Disegno");
        ASSERT_FALSE(w().UltimaStampaTavola.empty());
        const std::filesystem::path stampa = w().UltimaStampaTavola;
        ASSERT_TRUE(std::filesystem::exists(stampa)) << stampa;
        ASSERT_EQ(stampa.extension(), ".pdf");
        const platform::Image pagina = drawing_test::pdf_pagina(stampa, 144);
        ASSERT_GT(pagina.width(), 0);
        int inchiostro = 0;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                if ((pagina.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) ++inchiostro;
        EXPECT_GT(inchiostro, 2000);
        // A4 landscape at 144 dpi; the view's y is the sheet's upside down.
        const double f = std::min(pagina.width() / (Disegno.ScalaX2 - Disegno.ScalaX1),
                                  pagina.height() / (Disegno.ScalaY2 - Disegno.ScalaY1));
        const MisurePiantaSG& pp = w().UltimaTavola.PiantaSezioni.Pianta;
        for (const auto& [x, y] : {std::pair{pp.xL, pp.b}, std::pair{pp.xR, pp.b}, std::pair{pp.xR, pp.yL},
                                   std::pair{pp.xL, pp.yL}}) {
            const int px = static_cast<int>(std::lround((x - Disegno.ScalaX1) * f));
            const int py = static_cast<int>(std::lround((-y - Disegno.ScalaY1) * f));
            bool inchiostrato = false;
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if (px + dx >= 0 && py + dy >= 0 && px + dx < pagina.width() && py + dy < pagina.height())
                        inchiostrato = inchiostrato || (pagina.pixel(px + dx, py + dy) & 0xFFFFFFu) != 0xFFFFFFu;
            EXPECT_TRUE(inchiostrato) << "plan corner (" << x << ", " << y << ") at pixel " << px << ", " << py;
        }
        for (std::size_t i = n; i < messaggi().size(); ++i)
            if (messaggi()[i].rfind("Creazione del file completata", 0) != 0) ADD_FAILURE() << messaggi()[i];
    }
}

// The stair as it opens: run, "Aggiorna Calcoli", the DXF; no line of the file passes through a
// text of it. A leg's figure once stood across a dash of a support axis.
TEST_F(TavolaScalaGFinestra, TheShippedStairsSheetHasNoTextOnALine) {
    apri();
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    ASSERT_TRUE(salva("fornita.scg"));
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
    aggiorna();
    ASSERT_TRUE(w().MisureTavola().Preparata);
    w().Invia("Disegno");
    w().Invia("DXF");
    const std::filesystem::path dxf = lavori() / "Doc" / "fornita.dxf";
    ASSERT_TRUE(std::filesystem::exists(dxf));
    etichette_test::NessunTestoSuLinee(dxf, "scalag-tavola.png");
}

// "Esecutivi" is offered once "Aggiorna Calcoli" has made the sheet, its button as its "Vista"
// item, and shows and closes the sheet as the other views do. Before the sheet, the DXF button on
// the reinforcement page says why and leaves the page as it was. Faults pinned: the view stayed
// greyed after the sheet was made, and the refused DXF put the input tabs over the page.
TEST_F(TavolaScalaGFinestra, EsecutiviOffertiQuandoLaTavolaEsiste) {
    calcola(false, "170", "esecutivi.scg");
    platform::ToolbarButton& esecutivi = dunor().BarraStrum.Buttons(31);
    platform::Menu& voce = dunor().control<platform::Menu>("MNU_Vista_Disegni");
    if (dunor().BarraStrum.Buttons(29).Value() != platform::tbrPressed) dunor().BarraStrum.click_button(29);
    ASSERT_TRUE(w().PaginaArmatura.Visibile());
    EXPECT_FALSE(esecutivi.Enabled());
    EXPECT_FALSE(voce.Enabled());
    const std::size_t n = messaggi().size();
    dunor().BarraStrum.click_button(5);  // "DXF" without a sheet
    ASSERT_EQ(messaggi().size(), n + 1);
    EXPECT_EQ(messaggi().back(), kTavolaNonDisponibile);
    EXPECT_FALSE(std::filesystem::exists(lavori() / "Doc" / "esecutivi.dxf"));
    EXPECT_TRUE(w().PaginaArmatura.Visibile());
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_FALSE(w().Picture1.Visible());

    aggiorna();
    ASSERT_TRUE(w().TavolaCorrente());
    EXPECT_TRUE(esecutivi.Enabled());
    EXPECT_TRUE(voce.Enabled());
    dunor().BarraStrum.click_button(31);
    EXPECT_EQ(esecutivi.Value(), platform::tbrPressed);
    EXPECT_TRUE(w().Picture1.Visible());
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_FALSE(w().PaginaArmatura.Visibile());
    dunor().BarraStrum.click_button(31);
    EXPECT_FALSE(w().Picture1.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
    // From the menu as from the button.
    voce.click();
    EXPECT_TRUE(w().Picture1.Visible());
    EXPECT_EQ(esecutivi.Value(), platform::tbrPressed);
    dunor().BarraStrum.click_button(5);
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Doc" / "esecutivi.dxf"));
    EXPECT_TRUE(w().Picture1.Visible());
}

// The sheet's view words as the other windows have them. Pins three faults of this window's own
// copy: the zoom history outlived a new re-check (a "Zoom Precedente" brought back a view of the
// old sheet), the scroll bars beside the sheet moved nothing, and a print that failed left the
// earlier print's page named as the last one.
TEST_F(TavolaScalaGFinestra, ViewHistoryScrollBarsAndAFailedPrint) {
    calcola(true, "170", "vista.scg");
    aggiorna();
    ASSERT_TRUE(w().TavolaCorrente());
    w().Invia("Disegno");
    w().Invia("Zoom Piu");
    w().Invia("Zoom Piu");
    EXPECT_EQ(w().ZoomDisegno.livello, 2);
    aggiorna();
    EXPECT_EQ(w().ZoomDisegno.livello, 0);

    // The bar's value 0 … 100 places the view's left edge over the drawing's extents.
    w().Invia("Disegno");
    const double atteso = Disegno.XMinDis + Disegno.XMaxDis * 50 / 100.0;
    const double larghezza = w().Picture1.scale_width();
    w().HScroll1.SetValue(50);
    EXPECT_DOUBLE_EQ(w().Picture1.scale_left(), atteso);
    EXPECT_DOUBLE_EQ(w().Picture1.scale_width(), larghezza);
    EXPECT_EQ(w().ZoomDisegno.livello, 1);

    w().Invia("Stampa Disegno");
    ASSERT_FALSE(w().UltimaStampaTavola.empty());
    const std::size_t n = messaggi().size();
    drawing_test::senza_cartella_doc(lavori(), [&] { w().Invia("Stampa Disegno"); });
    ASSERT_GT(messaggi().size(), n);
    EXPECT_EQ(messaggi().back(), "Il disegno non è stato stampato.");
    EXPECT_TRUE(w().UltimaStampaTavola.empty()) << w().UltimaStampaTavola;
}

// Empty bar texts, a solid landing with a single bar per metre, a stair without cantilevers
// whose landings are as short as half the columns: drawn, and no coordinate that is no number.
TEST_F(TavolaScalaGFinestra, BadInputDrawsNoNonFiniteCoordinate) {
    calcola(false, "170", "cattivo.scg");
    ProgettoScalaG& p = w().Risultati.Progetto;
    p.Pianerottolo.ArmInfPianerottolo = "1\u00F812";
    p.Pianerottolo.ArmPiegatiPianerottolo.clear();
    p.Ripartizione.ArmRipartizione.clear();
    p.Gradino.StaffeGradino.clear();
    p.Gradino.ArmGradino.clear();
    p.TestataSx.ArmParete.clear();
    p.TestataSx.Staffe.clear();
    p.Staffe.StaffeGinocchio.clear();
    aggiorna();
    ASSERT_TRUE(w().MisureTavola().Preparata);
    EXPECT_EQ(w().MisureTavola().LunghezzaFerriInfPianerottolo, 0);
    tutti_finiti(LeggiDisplayList());

    apri();
    for (const auto& [i, v] : std::vector<std::pair<int, const char*>>{{kSgLuceSbalzoSx, "0"},
                                                                      {kSgLuceSbalzoDx, "0"},
                                                                      {kSgLucePianerottoloSx, "15"},
                                                                      {kSgLucePianerottoloDx, "15"}})
        scrivi(i, v, 1);
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    ASSERT_TRUE(salva("corto.scg"));
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
    aggiorna();
    ASSERT_TRUE(w().MisureTavola().Preparata);
    tutti_finiti(LeggiDisplayList());
}

// The sheet wrote each bar label where the bar painter puts it, skipping the placement the other
// sheets use: in the schedule a label lay over its bar's leg dimensions ("1ø12   L=409" over
// "inf" and "100"), another across a bent leg. Now, for both landings and each sign of the rise
// and on a short flight whose bent bars crowd their labels, no bar label shares area with another
// text or lies across a support axis, and none of the schedule's is struck through by another bar.
TEST_F(TavolaScalaGFinestra, EveryBarLabelClearOfTheOtherTextsAndBars) {
    struct Caso {
        bool alleggerito;
        const char* dislivello;
        bool corta;  // a short flight, short landings
    };
    for (const Caso& k : {Caso{false, "170", false}, Caso{true, "-170", false}, Caso{false, "170", true}}) {
        SCOPED_TRACE(std::string(k.alleggerito ? "alleggerito " : "pieno ") + k.dislivello + (k.corta ? " corta" : ""));
        std::vector<std::pair<int, const char*>> corta;
        if (k.corta) corta = {{kSgLuceRampa, "120"}, {kSgLucePianerottoloSx, "80"}, {kSgLucePianerottoloDx, "80"}};
        calcola(k.alleggerito, k.dislivello, std::string("etichette") + (k.corta ? "c" : "") + ".scg", corta);
        aggiorna();
        ASSERT_TRUE(w().MisureTavola().Preparata);
        const std::vector<RecordDis> lista = LeggiDisplayList();
        const auto testi = etichette_test::TestiLista(lista);
        ASSERT_GE(etichette_test::NumeroEtichette(testi), 2 * Armature.NumFerri);
        std::vector<std::string> difetti = etichette_test::Difetti(testi, etichette_test::AppoggiLista(lista));
        const etichette_test::BarreFoglio b = etichette_test::BarreLista(lista);
        ASSERT_EQ(b.di_testo.size(), testi.size());
        for (const std::string& d : etichette_test::DifettiBarre(testi, b)) difetti.push_back(d);
        EXPECT_TRUE(difetti.empty()) << etichette_test::Elenco(difetti);
        if (k.corta) etichette_test::FotoFoglio(testi, "scalag-tavola-etichette.png");
    }
}

}  // namespace
}  // namespace dunor::testing
