// The sections and the stirrup schedule in a DXF export, read back by ezdxf: every arc an ARC at
// true size (45° … 225° for 135°, 0° … 270° for 180°, radius 1), every bar dot a filled
// two-vertex POLYLINE, the outline and the stirrups in their DXF colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "modules/continuous_beam/drawings/distinta_staffe.h"
#include "modules/continuous_beam/drawings/sezione_rettangolare.h"
#include "modules/continuous_beam/drawings/sezione_t.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/paths.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

const std::string fi = "\xC3\xB8";

std::vector<std::string> campi(const std::string& riga) {
    std::istringstream in(riga);
    std::vector<std::string> v;
    for (std::string s; in >> s;) v.push_back(s);
    return v;
}

class SezioniDxf : public drawing_test::DrawingTest {};

TEST_F(SezioniDxf, ArcsAndDotsReachTheFile) {
    TraveArmature t = prova::Trave({{0, 50}, {400, 50}, {500, 50}, {0, 50}});
    StatoArmature a;
    EditorTrave e;
    PreparaTabelle(a, e, t.n);
    // Span 1 closed at 180°, span 2 at 135° with four legs.
    for (const int p : {1, 2}) {
        const int j = ++a.NumStaffe;
        e.CampataCorrente = p;
        LeggiFerro(a, e, t, "centro", 0, t.L[p]);
        a.Staffe.ChiusuraStaf(j) = p == 1 ? 180 : 135;
        a.Staffe.BracBloc(j) = p == 1 ? 2 : 4;
    }
    Armature = a;
    DatiSezione r;
    r.X1 = 100;
    r.B = r.BaseMaggiore = 30;
    r.H = 50;
    r.hs = 44;
    r.Copriferro = 3;
    r.SezioneCampata = true;
    r.Chiusura = 135;
    r.Lancio = 10;
    r.NumBracci = 4;
    r.ArmSuperiore = "2" + fi + "16+1" + fi + "14";
    r.ArmInferiore = "4" + fi + "16";
    r.AltQuote = 5;
    DatiSezione ts = r;
    ts.Tipo = 2;
    ts.X1 = 300;
    ts.B = ts.BaseMaggiore = 80;
    ts.BaseAnima = 30;
    ts.H = 60;
    ts.hs = 54;
    ts.AltezzaAla = 15;
    ts.Chiusura = 180;
    ts.NumBracci = 2;

    platform::Surface foglio(1200, 800), picarm5(820, 300);
    const DisegnoSezione gr = GeometriaSezioneRettangolare(r), gt = GeometriaSezioneT(ts, 3, 4);
    std::size_t righe_distinta = 0;
    drawing_test::FinestraProva finestra;
    finestra.disegno = [&] {
        Disegno.PicDisegno = &foglio;
        SezioneRettangolare(foglio, r);
        SezioneT(foglio, ts, 3, 4);
        righe_distinta = VistaArm_DistintaStaf(picarm5, t, a, {true, 400, 20, 50}).righe.size();
        Disegno.UsaCoordAss = 0;
    };
    ASSERT_TRUE(CreaFileDXF(finestra));
    EXPECT_EQ(righe_distinta, 2u);
    const auto lettura = drawing_test::leggi_dxf(rt::map_path(Disegno.PercorsoDXF));
    ASSERT_TRUE(lettura.ok) << lettura.errors;
    std::vector<std::vector<std::string>> arcs, dots;
    std::size_t lines_red = 0, lines_green = 0;
    for (const auto& riga : lettura.entities) {
        const auto f = campi(riga);
        if (f.empty()) continue;
        if (f[0] == "ARC") arcs.push_back(f);
        if (f[0] == "POLYLINE") dots.push_back(f);
        if (f[0] == "LINE" && f[1] == "1") ++lines_red;
        if (f[0] == "LINE" && f[1] == "2") ++lines_green;
    }
    // The sections' arcs and dots, plus the schedule's: span 1 one arc, span 2 two stirrups.
    const std::size_t archi_sezioni = gr.di_tipo<ArcoSezione>().size() + gt.di_tipo<ArcoSezione>().size();
    EXPECT_EQ(archi_sezioni, 2u + 2u);
    EXPECT_EQ(arcs.size(), archi_sezioni + 1 + 2);
    EXPECT_EQ(dots.size(), gr.di_tipo<PuntoSezione>().size() + gt.di_tipo<PuntoSezione>().size());
    EXPECT_EQ(lines_green, 4u + 8u);  // the two outlines
    EXPECT_GT(lines_red, 0u);
    for (const auto& f : arcs) {
        EXPECT_EQ(std::stod(f[4]), 1);
        const double s = std::stod(f[5]), en = std::stod(f[6]);
        EXPECT_TRUE((s == 45 && en == 225) || (s == 0 && en == 270)) << s << " " << en;
    }
    // The rectangle's first arc: 135° about (xi + r, yi − r) at true size.
    EXPECT_EQ(std::stod(arcs[0][2]), 104);
    EXPECT_EQ(std::stod(arcs[0][3]), 46);
    for (const auto& f : dots) {
        EXPECT_EQ(f[2], "1");  // closed
        EXPECT_EQ(std::stod(f[3]), 1);
        EXPECT_EQ(f[5], "2");  // two vertices
    }
}

}  // namespace
}  // namespace dunor
