// The wall's construction sheet through the shared passes: recorded in the display list, then
// written to DXF and read back by ezdxf (tests/common/drawing/leggi_dxf.py); the outline, the
// title, the dimensions and the ground where the geometry puts them; the shared state given
// back; a DXF into a folder that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/stato_opzioni.h"
#include "common/tabella_moduli.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/drawings/esecutivo.h"
#include "modules/retaining_wall/drawings/quote_esecutivo.h"
#include "modules/retaining_wall/drawings/ripartitori_esecutivo.h"
#include "modules/retaining_wall/drawings/terreno_esecutivo.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"

namespace {

using namespace dunor;

class EsecutivoPassoMuro : public drawing_test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        Percorsi.NomeFileBase = "muro";
        std::filesystem::create_directories(rt::map_path("C:\\Dunor\\Lavori\\Img"));
        OpzioniModulo.AltTitolo = 20;
        OpzioniModulo.AltQuote = 6;
        w.larghezza = 1200;
        w.altezza = 800;
        settaggio = [this] {
            const VistaTavola v = SettaggioVista(1200, 800, 17, 17);
            Picture1.resize(static_cast<int>(v.PicLarghezza), static_cast<int>(v.PicAltezza));
            Vista.XOrigineSalv = v.XOrigineSalv;
            Vista.YOrigineSalv = v.YOrigineSalv;
        };
        w.disegno = [this] { EseguiEsecutivoMuro(d, Picture1); };
    }

    void Muro(const char* tipo) {
        d = DatiDemo(tipo);
        AggiornaDerivatiMuro(d);
    }

    // The sheet as fitted, for docs/retaining_wall/ when DUNOR_DOCS_DIR names it.
    void foto(const std::string& nome) {
        if (const char* docs = std::getenv("DUNOR_DOCS_DIR")) {
            ASSERT_TRUE(Picture1.render().save_png((std::filesystem::path(docs) / nome).string()));
        }
    }

    std::filesystem::path doc() const { return rt::map_path("C:\\Dunor\\Lavori\\Doc"); }

    static int conta(const std::vector<RecordDis>& v, const std::string& tipo) {
        return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const RecordDis& x) { return tipo_record(x) == tipo; }));
    }
    static int conta(const std::vector<std::string>& v, const std::string& inizio) {
        return static_cast<int>(
            std::count_if(v.begin(), v.end(), [&](const std::string& x) { return x.rfind(inizio, 0) == 0; }));
    }
    // The DXF's LINE entities of a colour as segments.
    static std::vector<SegmentoMuro> linee(const std::vector<std::string>& v, int colore) {
        std::vector<SegmentoMuro> s;
        for (const std::string& e : v) {
            std::istringstream in(e);
            std::string k, lt;
            int c = 0;
            SegmentoMuro g;
            if (in >> k >> c >> lt >> g.x1 >> g.y1 >> g.x2 >> g.y2 && k == "LINE" && c == colore) s.push_back(g);
        }
        return s;
    }

    DatiMuro d;
    platform::Surface Picture1{1200, 800};
    drawing_test::FinestraProva w;
    std::function<void()> settaggio;
};

bool Stesso(const SegmentoMuro& a, const SegmentoMuro& b) {
    return std::fabs(a.x1 - b.x1) < 1e-6 && std::fabs(a.y1 - b.y1) < 1e-6 && std::fabs(a.x2 - b.x2) < 1e-6 &&
           std::fabs(a.y2 - b.y2) < 1e-6;
}

TEST_F(EsecutivoPassoMuro, GravitaNelDxfComeNellaLista) {
    Muro(kTipiMuro[0]);
    ASSERT_TRUE(PredisposizioneDisegni(w, Picture1, settaggio));
    foto("muro-esecutivo-gravita.png");
    const std::vector<RecordDis> lista = LeggiDisplayList();
    ASSERT_TRUE(CreaFileDXF(w));
    const std::filesystem::path f = doc() / "muro.dxf";
    const std::string primo = rt::read_file(f);
    const std::vector<std::string> r = drawing_test::righe(primo);
    ASSERT_GE(r.size(), 8u);
    EXPECT_EQ(r[1], "SECTION");
    EXPECT_EQ(r[3], "ENTITIES");
    EXPECT_EQ(r.back(), "EOF");

    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(f);
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(conta(l.entities, "LINE "), conta(lista, "Linea"));
    EXPECT_EQ(conta(l.entities, "TEXT "), conta(lista, "Testo"));
    EXPECT_EQ(conta(l.entities, "POLYLINE "), 0);  // a gravity wall has no bars
    EXPECT_EQ(conta(l.entities, "ARC "), 0);

    // The outline in DXF colour 7, first, segment for segment.
    const std::vector<SegmentoMuro> contorno = ContornoMuro(d), c7 = linee(l.entities, 7);
    ASSERT_EQ(c7.size(), contorno.size());
    for (std::size_t i = 0; i < c7.size(); ++i) EXPECT_TRUE(Stesso(c7[i], contorno[i])) << i;
    // The ground and its hatching in DXF colour 8 with the dimension lines: every ground stroke
    // is there.
    const TerrenoEsecutivo t = TerrenoEsecutivoMuro(d);
    const std::vector<SegmentoMuro> c8 = linee(l.entities, 8);
    std::size_t tratti = 0;
    for (const auto& c : t.corse)
        for (const auto& s : c.tratti) {
            ++tratti;
            EXPECT_TRUE(std::any_of(c8.begin(), c8.end(), [&](const SegmentoMuro& x) { return Stesso(x, s); }));
        }
    EXPECT_GT(tratti, 20u);

    // The title, DXF colour 5, 20 + 2·AltTitolo above the stem top, left of the middle.
    bool titolo = false;
    for (const std::string& e : l.entities) {
        std::istringstream in(e);
        std::string k;
        int c = 0;
        double x = 0, y = 0, h = 0, a = 0;
        std::string testo;
        if (in >> k >> c >> x >> y >> h >> a && k == "TEXT" && std::getline(in >> std::ws, testo) &&
            testo == "SEZIONE MURO") {
            titolo = true;
            EXPECT_EQ(c, 5);
            EXPECT_NEAR(y, d.AltezzaFondCentro + d.AltezzaMuro + 20 + 2 * 20, 1e-6);
            EXPECT_LT(x, d.LarghezzaFondazione / 2);
            EXPECT_NEAR(h, 20, 1e-9);
        }
    }
    EXPECT_TRUE(titolo);
    // The batter labels and a text for every dimension piece.
    EXPECT_GE(conta(l.entities, "TEXT "), 1 + 2 + static_cast<int>(QuoteEsecutivoMuro(d).size()));

    // The shared state given back: the options' dimension height, the DXF colour, the switch.
    EXPECT_EQ(OpzioniModulo.AltQuote, 6);
    EXPECT_EQ(Disegno.ColoreDXF, "     8");
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
    EXPECT_EQ(Disegno.ColoreDis, 0);
    // A second export: the same bytes.
    ASSERT_TRUE(CreaFileDXF(w));
    EXPECT_EQ(rt::read_file(f), primo);
}

// The example cantilever with its spur and both shelves; the sheet's parts that need no bars.
TEST_F(EsecutivoPassoMuro, MensolaConSperoneEMensole) {
    Muro(kTipiMuro[1]);
    d.Sperone = 1;
    d.PosizioneSperone = 0;
    d.LunghezzaSperone = 60;
    d.SpessoreSperoneIncastro = d.SpessoreSperoneEstremita = 40;
    d.MensolaAereaEs = d.MensolaAereaIn = 1;
    d.PosizioneMensolaEs = d.PosizioneMensolaAerea = 150;
    d.LunghezzaMensolaEs = d.LunghezzaMensolaAerea = 80;
    d.SpessoreMensolaEsIncastro = d.SpessoreMensolaAereaIncastro = 30;
    d.SpessoreMensolaEsEstremita = d.SpessoreMensolaAereaEstremita = 20;
    ASSERT_TRUE(PredisposizioneDisegni(w, Picture1, settaggio));
    foto("muro-esecutivo-mensola.png");
    ASSERT_TRUE(CreaFileDXF(w));
    if (const char* docs = std::getenv("DUNOR_DOCS_DIR"))
        std::filesystem::copy_file(doc() / "muro.dxf", std::filesystem::path(docs) / "muro-esecutivo-mensola.dxf",
                                   std::filesystem::copy_options::overwrite_existing);
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(doc() / "muro.dxf");
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(linee(l.entities, 7).size(), 20u);
    // Chain 1 of a spur at the toe edge as thick as its end: [0 → 40], [40 → T], …
    const auto q = QuoteEsecutivoMuro(d);
    ASSERT_GE(q.size(), 4u);
    EXPECT_EQ(q[0].x2, 40);
    EXPECT_EQ(q[0].y1, -60);
}

// The distribution bars through both passes, on a wall whose toe row holds 32 dots (B = 500,
// heel 100, e = 4, p_f = 12) and whose spur is 8 cm thick (ties without an angle): every dot in
// the DXF a closed two-vertex polyline of bulge 1, every bend an arc with the list's angles in
// degrees, as many lines and texts as the list recorded; the ties the pass reports are the
// geometry's; the pass leaves the callouts' colour 8 for the next outline.
TEST_F(EsecutivoPassoMuro, RipartitoriNelDxfComeNellaLista) {
    Muro(kTipiMuro[1]);
    d.Copriferro = 3;
    d.LarghezzaFondazione = 500;
    d.LarghezzaSbalzoMonte = 100;
    d.Sperone = 1;
    d.PosizioneSperone = 150;
    d.LunghezzaSperone = 60;
    d.SpessoreSperoneIncastro = d.SpessoreSperoneEstremita = 8;
    d.MensolaAereaEs = d.MensolaAereaIn = 1;
    d.PosizioneMensolaEs = d.PosizioneMensolaAerea = 150;
    d.LunghezzaMensolaEs = d.LunghezzaMensolaAerea = 80;
    d.SpessoreMensolaEsIncastro = d.SpessoreMensolaAereaIncastro = 30;
    d.SpessoreMensolaEsEstremita = d.SpessoreMensolaAereaEstremita = 20;
    OpzioniModulo.AltTesto = 10;
    DatiRipartitoriMuro v;
    v.PassoDente = 20;
    v.PassoFond = 12;
    v.Passo1 = 20;
    v.Passo2 = 30;
    v.PassoMensolaAerea = v.PassoMensolaEs = 25;
    v.LunghezzaUncinoLegatura = 0.8;
    v.Testo1 = "1+1\u00F88/20 cm";
    v.Testo2 = "1+1\u00F88/30 cm";
    EsitoEsecutivoMuro esito;
    int colore_dopo = -1;
    w.disegno = [&] {
        esito = EseguiEsecutivoMuro(d, Picture1, {&v, nullptr});
        colore_dopo = Disegno.ColoreDis;
    };
    ASSERT_TRUE(PredisposizioneDisegni(w, Picture1, settaggio));
    const std::vector<RecordDis> lista = LeggiDisplayList();
    const RipartitoriEsecutivo g = RipartitoriEsecutivoMuro(d, v, 10);
    int piegate = 0;
    for (const ElementoRipartitori& e : g.elementi) piegate += e.legatura && e.leg.piegata;
    EXPECT_EQ(esito.NumLegature, g.NumLegature);
    EXPECT_NEAR(esito.LunghezzaLegature, g.LunghezzaLegature, 1e-9);
    EXPECT_LT(piegate, g.NumLegature);  // the spur's straight ties
    EXPECT_EQ(conta(lista, "Cerchio"), g.NumPunti);
    EXPECT_EQ(conta(lista, "Arco"), 2 * piegate);
    EXPECT_EQ(colore_dopo, 8);  // the next pass's outline colour, unless a replay sets another

    ASSERT_TRUE(CreaFileDXF(w));
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(doc() / "muro.dxf");
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(conta(l.entities, "LINE "), conta(lista, "Linea"));
    EXPECT_EQ(conta(l.entities, "TEXT "), conta(lista, "Testo"));
    EXPECT_EQ(conta(l.entities, "POLYLINE "), g.NumPunti);
    std::vector<double> archi_lista, archi_dxf;
    for (const RecordDis& r : lista)
        if (tipo_record(r) == "Arco")
            for (double a : {r.Parametro2, r.Parametro1}) archi_lista.push_back(a * 180 / std::numbers::pi);
    for (std::size_t i = 0; i < l.entities.size(); ++i) {
        std::istringstream in(l.entities[i]);
        std::string k;
        in >> k;
        if (k == "ARC") {
            int c = 0;
            double x = 0, y = 0, r = 0, a = 0, b = 0;
            in >> c >> x >> y >> r >> a >> b;
            EXPECT_EQ(c, 1);
            EXPECT_EQ(r, kRaggioPiegaLegatura);
            archi_dxf.push_back(a);
            archi_dxf.push_back(b);
        } else if (k == "POLYLINE") {
            int c = 0, chiusa = 0, n = 0;
            double w0 = 0, w1 = 0;
            in >> c >> chiusa >> w0 >> w1 >> n;
            EXPECT_EQ(chiusa, 1);
            EXPECT_EQ(n, 2);
            EXPECT_EQ(w0, kRaggioRipartitoreEsecutivo);
            for (std::size_t j = 1; j <= 2 && i + j < l.entities.size(); ++j) {
                std::istringstream vin(l.entities[i + j]);
                std::string vk;
                double vx = 0, vy = 0, bulge = 0;
                vin >> vk >> vx >> vy >> bulge;
                EXPECT_EQ(vk, "VERTEX");
                EXPECT_EQ(bulge, 1);
            }
        }
    }
    ASSERT_EQ(archi_dxf.size(), archi_lista.size());
    for (std::size_t i = 0; i < archi_dxf.size(); ++i) EXPECT_NEAR(archi_dxf[i], archi_lista[i], 1e-9) << i;
}

// A DXF that cannot be written: the shared message, no completion text, the flags at rest, and
// the next recording pass as normal.
TEST_F(EsecutivoPassoMuro, DxfInUnaCartellaNonScrivibile) {
    Muro(kTipiMuro[0]);
    ASSERT_TRUE(PredisposizioneDisegni(w, Picture1, settaggio));
    std::filesystem::create_directories(doc() / "muro.dxf");  // a folder where the file would go
    EXPECT_FALSE(CreaFileDXF(w));
    EXPECT_FALSE(Disegno.EsportazioneDXF);
    EXPECT_TRUE(Disegno.NoRegDis);
    ASSERT_TRUE(PredisposizioneDisegni(w, Picture1, settaggio));
    EXPECT_GT(LeggiDisplayList().size(), 50u);
    std::filesystem::remove_all(doc() / "muro.dxf");
}

}  // namespace
