// The wall's reinforcement page redrawn after an edit: the section with its dots, ties and bars,
// then RidisegnaFerri (stem, foundation and distribution views and the four bitmaps) for a
// cantilever wall with both shelves and eight bars. Goal: under 50 ms a redraw, headless.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "bench/radice_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "modules/retaining_wall/drawings/sezione_muro.h"
#include "modules/retaining_wall/drawings/viste_armatura.h"
#include "modules/retaining_wall/drawings/vista_ripartitori.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/reinforcement/predisposizione_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/text.h"

namespace {

using namespace dunor;

// B 300 (toe 100, stem 50 to 30, heel 150), H 400, foundation 50, cover 4, both shelves.
SezioneMuroIngresso Sezione() {
    SezioneMuroIngresso s;
    DatiMuro& d = s.Muro;
    d.Copriferro = 4;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 150;
    d.SpessorePiede = 50;
    d.SpessoreTesta = 30;
    d.AltezzaMuro = 400;
    d.AltezzaFondValle = d.AltezzaFondCentro = d.AltezzaFondMonte = 50;
    d.PendenzaEsterna = 0.05;
    d.MensolaAereaIn = d.MensolaAereaEs = 1;
    d.PosizioneMensolaAerea = d.PosizioneMensolaEs = 100;
    d.LunghezzaMensolaAerea = d.LunghezzaMensolaEs = 80;
    d.SpessoreMensolaAereaIncastro = d.SpessoreMensolaEsIncastro = 40;
    d.SpessoreMensolaAereaEstremita = d.SpessoreMensolaEsEstremita = 20;
    s.AngoloMensolaAerea = s.AngoloMensolaEs = std::atan(20.0 / 80);
    s.XPiedeFerriSin = 100 + (4 - 50) * 0.05 + 4 / std::cos(std::atan(0.05));
    s.PiedeFerriSin = s.PiedeFerriDes = -4;
    s.XPiedeFerriDes = 146;
    s.Passo1 = 20;
    s.Passo2 = 30;
    s.PassoFond = 20;
    s.PassoMensolaAerea = s.PassoMensolaEs = 25;
    s.LunghezzaUncinoLegatura = 6;
    return s;
}

ArmaturaMuro Ferri(const SezioneMuroIngresso& s) {
    const std::string fi(rt::kDiameterSign);
    const DatiMuro& d = s.Muro;
    ArmaturaMuro m;
    m.Copriferro = d.Copriferro;
    m.LarghezzaFondazione = d.LarghezzaFondazione;
    m.LarghezzaSbalzoMonte = d.LarghezzaSbalzoMonte;
    m.SpessorePiede = d.SpessorePiede;
    m.SpessoreTesta = d.SpessoreTesta;
    m.AltezzaMuro = d.AltezzaMuro;
    m.AltezzaFondValle = m.AltezzaFondMonte = m.AltezzaFondCentro = 50;
    m.PendenzaEsterna = d.PendenzaEsterna;
    m.PiedeFerriSin = m.PiedeFerriDes = -4;
    m.AncorL = 40;
    m.MensolaAereaIn = m.MensolaAereaEs = 1;
    m.LunghezzaMensolaAerea = m.LunghezzaMensolaEs = 80;
    m.PosizioneMensolaAerea = m.PosizioneMensolaEs = 100;
    m.SpessoreMensolaAereaEstremita = m.SpessoreMensolaEsEstremita = 20;
    for (std::string* t : {&m.TestoFerriFondSup, &m.TestoFerriFondInf, &m.TestoFerriSin, &m.TestoFerriDes,
                           &m.TestoFerriPiedeDes, &m.TestoFerriMensolaAerea, &m.TestoFerriMensolaEs})
        *t = "5" + fi + "12";
    m.LarghezzaScalaFondazione = 400;
    m.AltezzaScalaSezione = 600;
    return m;
}

void BM_RidisegnaFerriMuro(benchmark::State& state) {
    bench::Radice radice;
    platform::HeadlessBackend ui;
    platform::Form w{"Muro"};
    platform::PictureBox PicArm3{w, "PicArm3"}, PicArm4{w, "PicArm4"}, PicArm5{w, "PicArm5"}, PicArm6{w, "PicArm6"};
    for (auto* p : {&PicArm3, &PicArm4, &PicArm5}) p->resize(400, 600);
    PicArm6.resize(400, 300);
    ContestoViste c;
    c.CartellaImmagini = (radice.dir / "Img").string();
    c.NomeFileBase = "muro";
    std::filesystem::create_directories(c.CartellaImmagini);
    const SezioneMuroIngresso s = Sezione();
    Armature = {};
    DimensionaTabelleMuro(100, 0);
    ArmaturaMuro m = Ferri(s);
    PredisposizioneFerriMuro(m);
    while (Armature.NumFerri < 8) DuplicaFerro(Armature.NumFerri, kRigheRipartitori);  // a stem bar more
    state.counters["bars"] = Armature.NumFerri;
    const std::array<std::string, 4> testi{"1+1\xC3\xB8" "8/20 cm", "1+1\xC3\xB8" "8/30 cm", "1+1\xC3\xB8" "10/20 cm", ""};
    EtichetteRipartitoriMuro etichette{};
    const ScalaSezione scala = ScalaSezioneMuro(s.Muro, 400, 600);
    for (auto _ : state) {
        Vista_SezioneMuro(PicArm3, s, 0, m.NumFerriFondazione);
        const bool ok = RidisegnaFerriMuro({PicArm3, PicArm4, PicArm5, PicArm6}, m.NumFerriFondazione, scala.ScaleWidth,
                                           scala.ScaleHeight, c, [&](platform::Surface& p) {
                                               Vista_ArmRipartizione(p, s, testi, "", etichette);
                                           });
        if (!ok) state.SkipWithError("a bitmap was not written");
    }
}
BENCHMARK(BM_RidisegnaFerriMuro)->Unit(benchmark::kMillisecond);

}  // namespace
