// The lateral cantilever's sheet over a run and the layout of its bars, drawn on a recording
// surface and exported to DXF: the plan's floor joists, block rows, cantilever joists and main-bar
// ordinates against the test's own counts, the schedule's lengths against the records' vertices,
// the distribution bars' guard, and the DXF read back by an independent reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_percorsi.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_analisi.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_tavola.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/lateral_cantilever/sbalzo_lat_calcolo_prova.h"

namespace dunor {
namespace {

struct TavolaSbalzo : drawing_test::DrawingTest {
    platform::Surface foglio{1200, 900};
    DatiSbalzoLat d;
    RisultatiSbalzoLat r;
    StatoArmature a;
    TelaioArmatureSbalzoLat t;
    void SetUp() override {
        drawing_test::DrawingTest::SetUp();
        Disegno.PicDisegno = &foglio;
    }
    void calcola(int alleggerito) {
        d = testing::SbalzoProva(1, alleggerito);
        d.AltezzaGradino = 4;
        r = AnalisiSbalzoLat(d, testing::C25B450C(), {});
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        GeometriaArmatureSbalzoLat g;
        g.LuceSbalzo = d.LuceSbalzo, g.BaseTraveBordo = d.BaseTraveBordo, g.FasciaPiena = d.FasciaPiena;
        g.InterasseTravetti = d.InterasseTravetti, g.AltezzaGradino = d.AltezzaGradino;
        g.AltezzaSbalzo = d.AltezzaSbalzo, g.AltezzaSolaio = d.AltezzaSolaio, g.Copriferro = d.Copriferro;
        g.Lateriz = r.BaseTraveContrappeso;
        g.AncorL = 20, g.AncorDiritto = 40, g.AncStaf = 10, g.TipoEstremi = 3;
        g.FiMinPrinc = 12, g.FiMinStaf = 8;
        MisureTesto m;
        m.AltezzaPos = 12;
        m.Larghezza = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
        t = PredisposizioneFerriSbalzoLat(a, r, g, m);
        ASSERT_GT(a.NumFerri, 0);
    }
    IngressoTavolaSbalzoLat ingresso() {
        IngressoTavolaSbalzoLat in;
        in.Dati = &d, in.Risultati = &r, in.Armature = &a;
        in.X0 = t.OrigineXFeSbalzo, in.YOrigine = 0;
        in.Cordolo = 10, in.AltTesto = 3, in.AltTitolo = 5, in.AltQuote = 2.5;
        return in;
    }
};

TEST_F(TavolaSbalzo, PiantaESagomeDaiRecord) {
    for (int alleggerito : {1, 0}) {
        calcola(alleggerito);
        const TavolaSbalzoLat x = Esegui_Dis_e_Dxf_SbalzoLat(ingresso());
        ASSERT_EQ(x.Errore, "");
        const double i = 50, b0 = 10, X0 = t.OrigineXFeSbalzo, L = 150, b = 30, F = 25;
        const double Lp = L + b / 2 + F + 5.3 * i, Wp = 2.6 * r.InterasseContrappeso;
        EXPECT_DOUBLE_EQ(x.Lp, Lp);
        // Floor joists from x1 in steps i − b0, b0 up to the first at or beyond X0 + Lp.
        std::vector<double> attesi;
        for (double xx = X0 + L + b / 2 + F + 3 * i, k = 0;; xx += (static_cast<int>(k++) % 2 == 0 ? i - b0 : b0)) {
            attesi.push_back(xx);
            if (xx >= X0 + Lp) break;
        }
        EXPECT_EQ(x.TravettiSolaio, attesi);
        // Block rows down the strip: a half row, then a joist and a row each spacing.
        int righe = 0;
        if (alleggerito)
            for (double alto = x.Y0; alto > x.Y0 - Wp; alto -= (righe == 1 ? (i - b0) / 2 + b0 : i)) ++righe;
        EXPECT_EQ(x.RigheBlocchi, righe) << alleggerito;
        // The half row and the even rows reach the solid band, rows 1, 3, 5 … end 25 short of it.
        const double xr = X0 + L - b / 2 - F;
        ASSERT_EQ(x.FineRigheBlocchi.size(), static_cast<std::size_t>(righe));
        for (int q = 0; q < righe; ++q)
            EXPECT_DOUBLE_EQ(x.FineRigheBlocchi[static_cast<std::size_t>(q)], q % 2 == 1 ? xr - 25 : xr) << q;
        EXPECT_EQ(x.TravettiSbalzo, 1 + static_cast<int>(std::lround(Wp - (i - b0) / 2)) / 50);
        // Main bars of the first joist: m(1) = 0, m(k) = n + 1 − k.
        const int n = 3;
        ASSERT_EQ(x.YFerriPrincipali.size(), 3u);
        for (int k = 1; k <= n; ++k) {
            const double m = k == 1 ? 0 : n + 1 - k;
            const double y = alleggerito ? x.Y0 - (i - b0) / 2 - 2.5 - m * (b0 - 5) / 2 : x.Y0 - i / n / 3 - m * i / n;
            EXPECT_NEAR(x.YFerriPrincipali[static_cast<std::size_t>(k - 1)], y, 1e-9) << k;
        }
        // The schedule: each row's lengths are the distances of its record's vertices.
        ASSERT_EQ(x.Sagome.size(), 3u);
        int riga = 0;
        for (int j = 1; j <= a.NumFerri; ++j) {
            const std::string tipo = rt::trim(a.Ferri.TipoFerro(j).str());
            if (tipo != "inf_sup" && tipo != "pie_inf") continue;
            const QuoteFerroSbalzoLat& q = x.Sagome[static_cast<std::size_t>(riga++)];
            const auto dist = [&](int p, int s) {
                return rt::str(rt::cint(std::hypot(a.Ferri.XVertice(j, p) - a.Ferri.XVertice(j, s),
                                                   a.Ferri.YVertice(j, p) - a.Ferri.YVertice(j, s))));
            };
            if (tipo == "pie_inf") {
                for (int s = 0; s < 5; ++s) EXPECT_EQ(q.Testi[static_cast<std::size_t>(s)].Testo, dist(6 - s, 5 - s)) << s;
                EXPECT_EQ(q.Testi[5].Testo, rt::str(rt::cint(std::fabs(a.Ferri.DeltaYSin(j)))));
            } else {
                for (int s = 1; s < 4; ++s) EXPECT_EQ(q.Testi[static_cast<std::size_t>(s)].Testo, dist(s, s + 1)) << s;
            }
            EXPECT_EQ(q.Testi.back().Testo, rt::trim(a.Ferri.TestoFerro(j).str()));
        }
        EXPECT_FALSE(x.XRipartitori.empty());
        EXPECT_NEAR(x.XRipartitori[1] - x.XRipartitori[0], PassoRipartitoriSbalzoLat(r.FerriRipartizione), 1e-9);
    }
}

// A distribution-bar text without a spacing draws no bar and no label instead of looping; the
// sheet after a duplicated main bar draws each record by its kind.
TEST_F(TavolaSbalzo, GuardieDelleRipetizioni) {
    calcola(1);
    // The "pie_inf" record copied into a new last row: four schedule rows, the copy's lengths its own.
    const int o = a.NumFerri, c = ++a.NumFerri;
    ASSERT_EQ(rt::trim(a.Ferri.TipoFerro(o).str()), "pie_inf");
    a.Ferri.TipoFerro(c) = a.Ferri.TipoFerro(o);
    a.Ferri.NumVertici(c) = a.Ferri.NumVertici(o);
    for (int v = 1; v <= 6; ++v) a.Ferri.XVertice(c, v) = a.Ferri.XVertice(o, v), a.Ferri.YVertice(c, v) = a.Ferri.YVertice(o, v);
    a.Ferri.XVertice(c, 1) += 40;  // a longer bar into the floor
    a.Ferri.DeltaYSin(c) = a.Ferri.DeltaYSin(o);
    a.Ferri.TestoFerro(c) = "1\xC3\xB8" "12   L=600";
    const TavolaSbalzoLat dup = Esegui_Dis_e_Dxf_SbalzoLat(ingresso());
    ASSERT_EQ(dup.Sagome.size(), 4u);
    EXPECT_EQ(dup.Sagome[3].Testi[4].Testo,
              rt::str(rt::cint(std::hypot(a.Ferri.XVertice(c, 1) - a.Ferri.XVertice(c, 2), a.Ferri.YVertice(c, 1) - a.Ferri.YVertice(c, 2)))));
    EXPECT_EQ(dup.Sagome[3].Testi.back().Testo, "1\xC3\xB8" "12   L=600");
    a.NumFerri = o;
    // Two main bars left (the "pie_inf" deleted): the lightened rib spreads them over b0 − 2c.
    a.NumFerri = o - 1;
    const TavolaSbalzoLat due = Esegui_Dis_e_Dxf_SbalzoLat(ingresso());
    ASSERT_EQ(due.YFerriPrincipali.size(), 2u);
    EXPECT_NEAR(due.YFerriPrincipali[0] - due.YFerriPrincipali[1], 1 * (10 - 2 * 2.5), 1e-9);
    a.NumFerri = o;
    EXPECT_EQ(PassoRipartitoriSbalzoLat("\xC3\xB8" "8/25 cm"), 25);
    EXPECT_EQ(PassoRipartitoriSbalzoLat(""), 0);
    EXPECT_EQ(PassoRipartitoriSbalzoLat("\xC3\xB8" "8/0"), 0);
    r.FerriRipartizione.clear();
    TavolaSbalzoLat x = Esegui_Dis_e_Dxf_SbalzoLat(ingresso());
    EXPECT_TRUE(x.XRipartitori.empty());
    r.InterasseContrappeso = 0;
    x = Esegui_Dis_e_Dxf_SbalzoLat(ingresso());
    EXPECT_FALSE(x.Errore.empty());
}

// The DXF of the sheet through an independent reader: no error, the texts of the titles.
TEST_F(TavolaSbalzo, DxfLetto) {
    calcola(1);
    Percorsi.NomeFileBase = "Balcone";
    drawing_test::FinestraProva f;
    f.disegno = [&] { Esegui_Dis_e_Dxf_SbalzoLat(ingresso()); };
    ASSERT_TRUE(CreaFileDXF(f));
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(rt::map_path(Disegno.PercorsoDXF));
    ASSERT_TRUE(l.ok) << l.errors;
    int linee = 0, testi = 0;
    bool titolo = false;
    std::set<int> colori;  // of the LINE entities
    for (const std::string& e : l.entities) {
        if (e.rfind("LINE ", 0) == 0) {
            ++linee;
            std::istringstream in(e.substr(5));
            int c = -1;
            in >> c;
            colori.insert(c);
        }
        testi += e.rfind("TEXT ", 0) == 0 ? 1 : 0;
        titolo = titolo || e.find("SBALZO LATERALE") != std::string::npos;
    }
    EXPECT_GT(linee, 100);
    // The same primitives as the recording pass puts into the display list.
    ASSERT_TRUE(EseguiPassoDisegno(f, foglio));
    int linee_lista = 0, testi_lista = 0;
    for (const RecordDis& x : LeggiDisplayList()) {
        const std::string k = rt::trim(x.TipoEntita);
        linee_lista += k == "Linea" ? 1 : 0;  // "LineaT" are the strokes of the texts
        testi_lista += k == "Testo" ? 1 : 0;
    }
    EXPECT_EQ(linee, linee_lista);
    EXPECT_EQ(testi, testi_lista);
    // The colours of the elements: axes and outlines 2, bars 1, section A-A 4, leaders 8, the
    // schedule's reference line 9.
    for (int c : {1, 2, 4, 8, 9}) EXPECT_TRUE(colori.count(c)) << c;
    EXPECT_GT(testi, 10);
    EXPECT_TRUE(titolo);
    std::ifstream file(rt::map_path(Disegno.PercorsoDXF), std::ios::binary);
    const std::string byte((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<std::string> righe = drawing_test::righe(byte);
    ASSERT_GE(righe.size(), 4u);
    EXPECT_EQ(rt::trim(righe[1]), "SECTION");
    EXPECT_EQ(rt::trim(righe.back()), "EOF");
}

// What one drawing gave: the display list's kinds with their screen colours, and the DXF's
// entities (as the independent reader lists them) with their colours.
struct Colori {
    std::map<std::string, std::set<int>> schermo, dxf;
    std::map<std::string, int> conteggio_schermo, conteggio_dxf;
    std::set<std::string> strati;  // the layers the DXF names (group 8)
};

Colori colori_di(TavolaSbalzo& f, const std::function<void()>& disegno) {
    Colori c;
    drawing_test::FinestraProva w;
    w.disegno = disegno;
    EXPECT_TRUE(EseguiPassoDisegno(w, f.foglio));
    for (const RecordDis& x : LeggiDisplayList()) {
        const std::string k = rt::trim(x.TipoEntita);
        if (k == "LineaT") continue;  // the strokes of the texts
        c.schermo[k].insert(x.Colore);
        ++c.conteggio_schermo[k];
    }
    EXPECT_TRUE(CreaFileDXF(w));
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(rt::map_path(Disegno.PercorsoDXF));
    EXPECT_TRUE(l.ok) << l.errors;
    for (const std::string& e : l.entities) {
        std::istringstream in(e);
        std::string tipo;
        int colore = -1;
        in >> tipo >> colore;
        if (tipo == "VERTEX" || tipo == "LTYPE") continue;
        c.dxf[tipo].insert(colore);
        ++c.conteggio_dxf[tipo];
    }
    std::ifstream file(rt::map_path(Disegno.PercorsoDXF), std::ios::binary);
    const std::string byte((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<std::string> righe = drawing_test::righe(byte);
    for (std::size_t j = 0; j + 1 < righe.size(); j += 2)
        if (rt::trim(righe[j]) == "8") c.strati.insert(rt::trim(righe[j + 1]));
    return c;
}

// Each part alone, on screen and in the DXF, in the colours of the sheet's table: the screen's
// palette index by kind (lines, circles, texts in the text colour 2) and the DXF's colour by
// entity (lines, texts, the bars' filled dots), all on layer "0".
TEST_F(TavolaSbalzo, ColoriDiOgniParte) {
    calcola(1);
    Percorsi.NomeFileBase = "Balcone";
    using P = ParteTavolaSbalzoLat;
    using S = std::set<int>;
    struct Caso {
        P parte;
        S linee, cerchi, testi;  // on screen
        S linee_dxf, testi_dxf, punti_dxf;
    };
    const Caso casi[] = {
        {P::PiantaAssi, {2}, {}, {}, {2}, {}, {}},
        {P::PiantaCarpenteria, {5}, {}, {}, {2}, {}, {}},
        {P::TracceSezioni, {4}, {}, {2}, {2}, {2}, {}},
        {P::FerriPianta, {12}, {}, {}, {1}, {}, {}},
        {P::Ripartitori, {3}, {8}, {2}, {1, 8}, {3}, {1}},
        {P::SezioneAA, {0, 5, 8}, {12}, {2}, {4, 8}, {8}, {1}},
        {P::SagomeFerri, {7, 12}, {}, {2}, {1, 9}, {1}, {}},
        {P::Titoli, {}, {}, {2}, {}, {1}, {}},
    };
    const auto o = [](const std::map<std::string, std::set<int>>& m, const char* k) {
        const auto it = m.find(k);
        return it == m.end() ? S{} : it->second;
    };
    for (const Caso& caso : casi) {
        const Colori c = colori_di(*this, [&] { DisegnaPartiTavolaSbalzoLat(ingresso(), {caso.parte}); });
        const int n = static_cast<int>(caso.parte);
        EXPECT_EQ(o(c.schermo, "Linea"), caso.linee) << n;
        EXPECT_EQ(o(c.schermo, "Cerchio"), caso.cerchi) << n;
        EXPECT_EQ(o(c.schermo, "Testo"), caso.testi) << n;
        EXPECT_EQ(o(c.dxf, "LINE"), caso.linee_dxf) << n;
        EXPECT_EQ(o(c.dxf, "TEXT"), caso.testi_dxf) << n;
        EXPECT_EQ(o(c.dxf, "POLYLINE"), caso.punti_dxf) << n;
        EXPECT_EQ(c.strati, (std::set<std::string>{"0"})) << n;
    }
    // Section B-B and its stirrup start in 5 and "     2" and then set their own colours.
    const Colori b = colori_di(*this, [&] { DisegnaPartiTavolaSbalzoLat(ingresso(), {P::SezioneBB}); });
    EXPECT_TRUE(o(b.schermo, "Linea").count(5));
    EXPECT_TRUE(o(b.dxf, "LINE").count(2));
    // The whole sheet: as many lines, texts and dots in the DXF as the list holds lines, texts and
    // bar circles (each cross-section a circle on screen, a filled dot in the file).
    Colori t = colori_di(*this, [&] { Esegui_Dis_e_Dxf_SbalzoLat(ingresso()); });
    EXPECT_EQ(t.conteggio_dxf["LINE"], t.conteggio_schermo["Linea"]);
    EXPECT_EQ(t.conteggio_dxf["TEXT"], t.conteggio_schermo["Testo"]);
    EXPECT_EQ(t.conteggio_dxf["POLYLINE"], t.conteggio_schermo["Cerchio"]);
    EXPECT_GT(t.conteggio_dxf["POLYLINE"], 5);
    EXPECT_EQ(t.strati, (std::set<std::string>{"0"}));
}

// Section A-A's two labels are fixed texts whatever the bars; a strip narrower than half a block
// row still draws one cantilever joist.
TEST_F(TavolaSbalzo, EtichetteFisseEUnTravetto) {
    calcola(1);
    for (int k = 1; k <= a.NumFerri; ++k) a.Ferri.Diametro(k) = 20;
    drawing_test::FinestraProva w;
    w.disegno = [&] { DisegnaPartiTavolaSbalzoLat(ingresso(), {ParteTavolaSbalzoLat::SezioneAA}); };
    ASSERT_TRUE(EseguiPassoDisegno(w, foglio));
    std::set<std::string> testi;
    for (const RecordDis& x : LeggiDisplayList())
        if (rt::trim(x.TipoEntita) == "Testo") testi.insert(rt::trim(x.Stringa));
    EXPECT_EQ(testi, (std::set<std::string>{"3\xC3\xB8" "12", "2\xC3\xB8" "10"}));
    r.InterasseContrappeso = 7;  // Wp = 18.2 < (i − b0)/2 = 20
    const TavolaSbalzoLat x = Esegui_Dis_e_Dxf_SbalzoLat(ingresso());
    ASSERT_EQ(x.Errore, "");
    EXPECT_EQ(x.TravettiSbalzo, 1);
}

// The pass restarts the extents from their fixed start whatever an earlier drawing left, so the
// fit of one state is one view.
TEST_F(TavolaSbalzo, EstensioniRipartono) {
    calcola(0);
    std::vector<double> prima;
    for (double sporco : {0.0, -1e6, 1e6}) {
        Disegno.XMinDis = Disegno.YMinDis = sporco, Disegno.XMaxDis = Disegno.YMaxDis = -sporco;
        Esegui_Dis_e_Dxf_SbalzoLat(ingresso());
        const std::vector<double> e{Disegno.XMinDis, Disegno.XMaxDis, Disegno.YMinDis, Disegno.YMaxDis};
        if (prima.empty()) prima = e;
        EXPECT_EQ(e, prima) << sporco;
    }
    // Only the start: a part drawn nowhere near them leaves the starting extents in place.
    Disegno.XMinDis = Disegno.YMinDis = 1e6, Disegno.XMaxDis = Disegno.YMaxDis = -1e6;
    DisegnaPartiTavolaSbalzoLat(ingresso(), {});
    EXPECT_EQ((std::vector<double>{Disegno.XMinDis, Disegno.XMaxDis, Disegno.YMinDis, Disegno.YMaxDis}),
              (std::vector<double>{-25, 0, 135, 0}));
    EXPECT_EQ(Disegno.ColoreTesto, 2);
}

// The whole sheet and section A-A, for a person to look at.
TEST_F(TavolaSbalzo, Immagini) {
    calcola(1);
    platform::Surface grande(1800, 1200);
    Disegno.PicDisegno = &grande;
    Esegui_Dis_e_Dxf_SbalzoLat(ingresso());
    const double x1 = Disegno.XMinDis - 20, x2 = Disegno.XMaxDis + 20, y1 = Disegno.YMinDis - 20, y2 = Disegno.YMaxDis + 20;
    ASSERT_LT(x1, x2);
    ASSERT_LT(y1, y2);
    grande.scale(x1, y1, x2, y2);
    grande.cls();
    Esegui_Dis_e_Dxf_SbalzoLat(ingresso());
    EXPECT_TRUE(grande.save_png((drawing_test::cartella_immagini() / "sbalzo-lat-tavola.png").string()));
}

// A project whose "\\Doc" cannot hold the file: the export says so and leaves no file.
TEST_F(TavolaSbalzo, DxfSenzaCartella) {
    calcola(0);
    Percorsi.NomeFileBase = "Balcone";
    drawing_test::FinestraProva f;
    f.disegno = [&] { Esegui_Dis_e_Dxf_SbalzoLat(ingresso()); };
    bool scritto = true;
    drawing_test::senza_cartella_doc(rt::map_path(Percorsi.PercorsoLavori), [&] { scritto = CreaFileDXF(f); });
    EXPECT_FALSE(scritto);
    EXPECT_FALSE(std::filesystem::exists(rt::map_path(Disegno.PercorsoDXF)));
}

}  // namespace
}  // namespace dunor
