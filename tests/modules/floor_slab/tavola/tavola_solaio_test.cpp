// The slab's whole sheet through its three passes: the recording pass (display list, totals,
// zoom history, bitmap), the DXF file as ezdxf reads it, the print on one landscape page, and
// the failures (a "\Doc" that cannot be written, a missing "\Img", a pass that breaks).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "common/drawing/display_list.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/log.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/floor_slab/drawings/disegno_solaio.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/floor_slab/diagrams/solaio_diagrammi_prova.h"

namespace {

using namespace dunor;

const std::string kD(rt::kDiameterSign);

class TavolaSolaioTest : public drawing_test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        CollegaLogErrori();
        Materiali.PesoSpecAcciaio = 0.007845;
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        Percorsi.NomeFileBase = "solaio";
        std::filesystem::create_directories(img());
        PicArm6.resize(820, 438);
        w.larghezza = 1200;
        w.altezza = 800;
        settaggio = [this] {
            const VistaTavola v = SettaggioVista(1200, 800, 17, 17);
            Picture1.resize(static_cast<int>(v.PicLarghezza), static_cast<int>(v.PicAltezza));
            Vista.XOrigineSalv = v.XOrigineSalv;
            Vista.YOrigineSalv = v.YOrigineSalv;
        };
        w.disegno = [this] {
            esito = {};
            esito = EseguiTavolaSolaio(tavola, Picture1);
        };
    }

    void Calcola(const DatiSolaio& d) {
        c = prova::Esegui(d);
        ASSERT_TRUE(c.r.Riuscito) << c.r.Messaggio;
        PreparaTabelleSolaio(Armature, editor, c.s.N);
        ASSERT_GT(PredisposizioneFerri(Armature, editor, c.s), 0);
        tavola.Solaio = &c.s;
        tavola.Risultati = &c.r;
        tavola.Editor = &editor;
        tavola.PicArm6 = &PicArm6;
        tavola.FasciaPiena = d.FasciaPiena;
        tavola.ArmRipartizione = c.r.Progetto.ArmRipartizione;
        tavola.Opzioni.LuceRipart = 500;
        tavola.Opzioni.Lateriz = 25;
        tavola.Opzioni.Cordolo = 10;
        tavola.Opzioni.AltTitolo = 20;
        tavola.Opzioni.AltTesto = 8;
        tavola.Opzioni.AltQuote = 8;
    }

    std::filesystem::path doc() const { return rt::map_path("C:\\Dunor\\Lavori\\Doc"); }
    std::filesystem::path img() const { return rt::map_path("C:\\Dunor\\Lavori\\Img"); }

    static int conta(const std::vector<RecordDis>& v, const std::string& tipo) {
        int n = 0;
        for (const auto& x : v) n += tipo_record(x) == tipo ? 1 : 0;
        return n;
    }
    static int conta(const std::vector<std::string>& v, const std::string& inizio) {
        int n = 0;
        for (const auto& x : v) n += x.rfind(inizio, 0) == 0 ? 1 : 0;
        return n;
    }

    platform::Form finestra_arm{"Solaio"};
    platform::PictureBox PicArm6{finestra_arm, "PicArm6"};
    platform::Surface Picture1{1200, 800};
    prova::Corsa c;
    EditorSolaio editor;
    TavolaSolaio tavola;
    EsitoTavolaSolaio esito;
    drawing_test::FinestraProva w;
    std::function<void()> settaggio;
    StoriaZoom storia;
};

// The steel of the sheet summed here on its own: each bar n·π(d/10)²/4·L·ρ·100/i, the
// distribution dots of A-A over 100 cm each, two ø10 × 100 per cantilever, five ø8 stirrups and
// four ø10 × 100 per rib.
double PesoAtteso(const prova::Corsa& c, const StatoArmature& a, double luce_ripart, double sr, int diam_rip) {
    const double rho = 0.007845, i = c.s.InterasseTravetti, cop = c.s.Copriferro;
    const auto area = [](int n, double d) { return n * M_PI * (d / 10) * (d / 10) / 4; };
    double p = 0;
    for (int k = 1; k <= a.NumFerri; ++k) {
        const std::string t = a.Ferri.TestoFerro(k).str();
        const double L = std::stod(t.substr(t.find('=') + 1));
        p += area(a.Ferri.NumFerriGruppo(k), a.Ferri.Diametro(k)) * L * rho * 100 / i;
    }
    const int n = c.s.N;
    const double B1 = c.s.B[1], Bn = c.s.B[static_cast<std::size_t>(n + 1)];
    const double L0 = c.s.L.front(), Ln = c.s.L.back();
    double LT = 0;
    for (int k = 1; k <= n; ++k) LT += c.s.L[static_cast<std::size_t>(k)];
    int punti = 1 + static_cast<int>(std::floor((LT - B1 / 2 - Bn / 2) / sr));
    if (L0 > 0) punti += 1 + std::max(0, static_cast<int>(std::floor((L0 - B1 / 2 - cop - 2) / sr)));
    if (Ln > 0) punti += 1 + std::max(0, static_cast<int>(std::floor((Ln - Bn / 2 - cop - 2) / sr)));
    p += punti * area(1, diam_rip) * 100 * rho;
    p += ((L0 > 0) + (Ln > 0)) * area(2, 10) * 100 * rho;
    for (int k = 1; k <= n; ++k) {
        const double L = c.s.L[static_cast<std::size_t>(k)];
        if (L < luce_ripart) continue;
        // The rib's width from its own rest: 15 when the blocks leave 5 cm or more.
        const double A = L - c.s.B[static_cast<std::size_t>(k)] / 2 - c.s.B[static_cast<std::size_t>(k + 1)] / 2 - 2 * 15 - 10;
        const double R = A - std::trunc(std::nearbyint(A) / 25) * 25;
        const double w = R >= 5 ? 15 : 10;
        p += 5 * area(1, 8) * (2 * (c.s.AltezzaSolaio - 2 * cop + w - 2 * cop) + 10) * rho + area(4, 10) * 100 * rho;
    }
    return p;
}

TEST_F(TavolaSolaioTest, RecordingPassTotalsListAndZoom) {
    Calcola(prova::TreCampate(1));
    ASSERT_TRUE(PredisposizioneDisegniSolaio(w, Picture1, settaggio, storia));
    ASSERT_TRUE(esito.Riuscito);
    const TotaliDisegnoSolaio& t = esito.Totali;
    EXPECT_TRUE(t.Validi);
    // Span 2 (520) gets the rib: A = 520 − 35 − 30 − 10 = 445, T 425, R 20: 15 wide.
    EXPECT_EQ(t.NumNervRip15, 1);
    EXPECT_EQ(t.NumNervRip10, 0);
    ASSERT_EQ(t.LarghezzaNervRip.size(), 4u);
    EXPECT_DOUBLE_EQ(t.LarghezzaNervRip[2], 15);
    EXPECT_DOUBLE_EQ(t.LarghezzaNervRip[1], 0);
    const std::optional<double> sr = PassoRipartitori(tavola.ArmRipartizione);
    ASSERT_TRUE(sr) << tavola.ArmRipartizione;
    const int d = std::stoi(tavola.ArmRipartizione.substr(kD.size()));
    const double atteso = PesoAtteso(c, Armature, 500, *sr, d);
    EXPECT_NEAR(t.PesoTotaleFerri, atteso, 1e-6 * atteso);
    // Blocks: span 1 450 (Lc 415, 385 → 375), span 3 380 (Lc 350, 320 → 300), per metre of width;
    // span 2 with its rib 425.
    EXPECT_DOUBLE_EQ(t.NumLateriziCampate, (15 + 17 + 12) * 2);
    // The left cantilever: S 133, A 133 − 15 − 15 − 10 = 93, T 75; the right: 110 − 40 = 70, T 50.
    EXPECT_DOUBLE_EQ(t.NumLateriziSbalzoSin, 3 * 2);
    EXPECT_DOUBLE_EQ(t.NumLateriziSbalzoDes, 2 * 2);
    // One zoom-history entry, the list on disk, the bitmap.
    EXPECT_EQ(storia.livello, 1);
    EXPECT_GT(LeggiDisplayList().size(), 1000u);
    EXPECT_TRUE(std::filesystem::exists(img() / "solaio.bmp"));
    // A second pass gives the same totals (each pass starts from zero).
    const double prima = t.PesoTotaleFerri;
    ASSERT_TRUE(PredisposizioneDisegniSolaio(w, Picture1, settaggio, storia));
    EXPECT_DOUBLE_EQ(esito.Totali.PesoTotaleFerri, prima);
    EXPECT_EQ(storia.livello, 1);
}

TEST_F(TavolaSolaioTest, DxfAsEzdxfReadsIt) {
    Calcola(prova::TreCampate(1));
    ASSERT_TRUE(PredisposizioneDisegniSolaio(w, Picture1, settaggio, storia));
    const std::vector<RecordDis> lista = LeggiDisplayList();
    const double peso = esito.Totali.PesoTotaleFerri;
    ASSERT_TRUE(CreaFileDxfSolaio(w, settaggio));
    EXPECT_DOUBLE_EQ(esito.Totali.PesoTotaleFerri, peso);  // the DXF pass totals the same
    EXPECT_EQ(LeggiDisplayList().size(), lista.size());    // and leaves the list alone
    const std::filesystem::path f = doc() / "solaio.dxf";
    const std::string primo = rt::read_file(f);
    const std::vector<std::string> r = drawing_test::righe(primo);
    ASSERT_GE(r.size(), 8u);
    EXPECT_EQ(rt::trim(r[0]), "0");
    EXPECT_EQ(r[1], "SECTION");
    EXPECT_EQ(rt::trim(r[2]), "2");
    EXPECT_EQ(r[3], "ENTITIES");
    EXPECT_EQ(r[r.size() - 3], "ENDSEC");
    EXPECT_EQ(r.back(), "EOF");
    int sezioni = 0;
    for (const std::string& x : r) sezioni += x == "SECTION";
    EXPECT_EQ(sezioni, 1);

    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(f);
    ASSERT_TRUE(l.ok) << l.errors;
    EXPECT_EQ(conta(l.entities, "LINE "), conta(lista, "Linea"));
    EXPECT_EQ(conta(l.entities, "TEXT "), conta(lista, "Testo"));
    // Every dot of the sheet is one closed polyline of two vertices with bulge 1.
    int polilinee = 0;
    for (std::size_t k = 0; k < l.entities.size(); ++k) {
        if (l.entities[k].rfind("POLYLINE ", 0) != 0) continue;
        ++polilinee;
        EXPECT_NE(l.entities[k].find(" 1 "), std::string::npos);
        EXPECT_EQ(l.entities[k].substr(l.entities[k].size() - 2), " 2");
        for (std::size_t v = 1; v <= 2; ++v) EXPECT_EQ(l.entities[k + v].substr(l.entities[k + v].size() - 4), " 1.0");
    }
    EXPECT_EQ(polilinee, conta(lista, "Cerchio"));
    // The A-A outline's corners where the slab puts them: the left cantilever's tip at
    // x0 − 133, from the soffit yS up by its 20 cm.
    const double x0 = c.s.XA[1], yA = esito.YBaseSezioni, yS = yA + 50 - 24;
    std::ostringstream tip;
    tip << "LINE 2 CONTINUOUS " << x0 - 133 << ".0 " << yS << " " << x0 - 133 << ".0 " << yS + 20;
    bool trovato = false;
    for (const std::string& e : l.entities) {
        std::istringstream s(e);
        std::string k, col, lt;
        double a, b, cc, dd;
        if (s >> k >> col >> lt >> a >> b >> cc >> dd && k == "LINE" && std::fabs(a - (x0 - 133)) < 1e-6 &&
            std::fabs(cc - (x0 - 133)) < 1e-6 && std::fabs(b - yS) < 1e-6 && std::fabs(dd - (yS + 20)) < 1e-6)
            trovato = true;
    }
    EXPECT_TRUE(trovato) << tip.str();
    // A second export replaces the file with the same bytes.
    ASSERT_TRUE(CreaFileDxfSolaio(w, settaggio));
    EXPECT_EQ(rt::read_file(f), primo);
}

TEST_F(TavolaSolaioTest, PrintOnOneLandscapePage) {
    Calcola(prova::TreCampate(0));
    ASSERT_TRUE(PredisposizioneDisegniSolaio(w, Picture1, settaggio, storia));
    const auto lista = LeggiDisplayList().size();
    platform::Printer stampante(doc().string());
    const std::string pdf = StampaTavolaSolaio(w, stampante);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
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
    EXPECT_GT(std::stod(m[1]), std::stod(m[2]));  // landscape
    EXPECT_EQ(LeggiDisplayList().size(), lista);
}

TEST_F(TavolaSolaioTest, BadFoldersAndAFailedPass) {
    Calcola(prova::TreCampate(1));
    // A "\Img" that is missing: the bitmap is logged, the list and the drawing stay valid.
    std::filesystem::remove_all(img());
    ASSERT_TRUE(PredisposizioneDisegniSolaio(w, Picture1, settaggio, storia));
    EXPECT_TRUE(esito.Totali.Validi);
    EXPECT_FALSE(LeggiDisplayList().empty());
    // A read-only "\Doc": the message, no completion message, no file. Where the permissions
    // do not hold (a superuser), a folder standing where the file would go does the same.
    std::filesystem::permissions(doc(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        std::FILE* prova = std::fopen((doc() / "prova").c_str(), "w");
        if (prova) {
            std::fclose(prova);
            std::filesystem::remove(doc() / "prova");
            std::filesystem::create_directories(doc() / "solaio.dxf" / "x");
        }
    }
    const std::size_t messaggi = ui.messages().size();
    EXPECT_FALSE(CreaFileDxfSolaio(w, settaggio));
    std::filesystem::permissions(doc(), std::filesystem::perms::owner_all);
    ASSERT_EQ(ui.messages().size(), messaggi + 1);
    EXPECT_EQ(ui.messages().back().text.rfind("Impossibile creare il file:", 0), 0u) << ui.messages().back().text;
    EXPECT_FALSE(std::filesystem::is_regular_file(doc() / "solaio.dxf"));
    std::filesystem::remove_all(doc() / "solaio.dxf");
    // A pass that breaks (a bar beyond the depth table): logged, no list, no bitmap, no totals.
    std::filesystem::create_directories(img());
    ASSERT_TRUE(PredisposizioneDisegniSolaio(w, Picture1, settaggio, storia));
    ASSERT_TRUE(std::filesystem::exists(img() / "solaio.bmp"));
    c.s.QuotaFerriInf.resize(10);
    EXPECT_FALSE(PredisposizioneDisegniSolaio(w, Picture1, settaggio, storia));
    EXPECT_FALSE(esito.Riuscito);
    EXPECT_FALSE(esito.Totali.Validi);
    EXPECT_FALSE(std::filesystem::exists(percorso_data_dis()));
    EXPECT_FALSE(std::filesystem::exists(img() / "solaio.bmp"));
    const std::string log = rt::read_file(rt::map_path("C:\\Dunor\\Dunor.log"));
    EXPECT_NE(log.find("01-E.D.D  cl: "), std::string::npos) << log;
}

TEST_F(TavolaSolaioTest, UntitledProjectAndTwoPoints) {
    Calcola(prova::TreCampate(1));
    ASSERT_TRUE(PredisposizioneDisegniSolaio(w, Picture1, settaggio, storia));
    Percorsi.NomeFileBase = "Senza Nome";
    ASSERT_TRUE(CreaFileDxfSolaio(w, settaggio));
    EXPECT_TRUE(std::filesystem::exists(doc() / "Senza Nome.dxf"));
    EXPECT_EQ(ui.messages().back().text, "Creazione del file completata.\r\n\r\n     " +
                                             rt::shown_path("C:\\Dunor\\Lavori\\Doc\\Senza Nome.dxf"));
    Percorsi.NomeFileBase = "Solaio.a";
    ASSERT_TRUE(CreaFileDxfSolaio(w, settaggio));
    EXPECT_TRUE(std::filesystem::exists(doc() / "Solaio.a.dxf"));
}

// The sheet and its zooms as a person looks at them: with DUNOR_DOCS_DIR set, saved there as
// PNG (the whole sheet after the zoom to extents, then A-A, the plan, B-B and C-C, each the
// display list replayed in its window).
TEST_F(TavolaSolaioTest, SheetAndZoomsForTheDocs) {
    Calcola(prova::TreCampate(1));
    Picture1.resize(1600, 1000);
    settaggio = [this] {
        const VistaTavola v = SettaggioVista(1617, 1017, 17, 17);
        Vista.XOrigineSalv = v.XOrigineSalv;
        Vista.YOrigineSalv = v.YOrigineSalv;
    };
    ASSERT_TRUE(PredisposizioneDisegniSolaio(w, Picture1, settaggio, storia));
    const char* docs = std::getenv("DUNOR_DOCS_DIR");
    const auto salva = [&](const std::string& nome) {
        if (docs) {
            ASSERT_TRUE(Picture1.render().save_png((std::filesystem::path(docs) / nome).string()));
        }
    };
    salva("tavola_solaio.png");
    const double x0 = esito.XOrigineTavola, yA = esito.YBaseSezioni, y0 = esito.YOrigineTavola;
    const double LT = 450 + 520 + 380, X0 = x0 + LT + 133 + 110 + 150;
    // Windows in view coordinates (y down): left, top, width; the height keeps the picture's shape.
    struct Finestra {
        const char* nome;
        double x, y, larghezza;
    } finestre[] = {
        {"tavola_solaio_aa.png", x0 - 180, -(yA + 150), LT + 330},
        {"tavola_solaio_pianta.png", X0 - 180, -(y0 + 180), LT + 400},
        {"tavola_solaio_bb.png", X0 - 180, -(yA + 150), LT + 400},
        {"tavola_solaio_cc.png", x0 + LT + 243 + 200 + LT / 2 - 250, -(yA - 7.5 * 24 + 160), 500},
    };
    for (const Finestra& f : finestre) {
        Picture1.set_auto_redraw(true);
        Picture1.cls();
        Picture1.scale(f.x, f.y, f.x + f.larghezza, f.y + f.larghezza * 1000 / 1600);
        Disegno.PicDisegno = &Picture1;
        Disegno.DisegnoSuSchermo = true;
        RidisegnaDaFile();
        Disegno.DisegnoSuSchermo = false;
        salva(f.nome);
    }
    if (!docs) GTEST_SKIP() << "DUNOR_DOCS_DIR not set: no pictures written";
}

}  // namespace
