// The figures written on the legs of every module's bars, after a run of the module's defaults
// with the bars laid out, as a bender reads them: on each bar the bar editor's figures add up to
// the length its label writes ("L=546"; a wall's lapped stem bar, to its two pieces' lengths),
// and the sheet's DXF, read back by ezdxf, writes those same figures (the cantilevers write their
// sheets' bar shapes by code of their own; the footing's schedule its hooks' too).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/dunor.h"
#include "common/bars/cifre_lati.h"
#include "common/bars/disegna_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "common/plinto/finestra/finestra_plinto_tavola.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "modules/floor_slab/window/solaio.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "modules/stair_knee_beam/drawings/scalag_ferro.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

// The sheet of the open module exported to DXF after its re-check, as the user gets it.
template <class W>
fs::path dxf_sbalzo(Dunor&) {
    auto& w = dynamic_cast<W&>(*Modulo.FormModulo);
    if (!w.AggiornaCalcoli() || !w.ComandoTavola("DXF")) return {};
    return rt::map_path(Disegno.PercorsoDXF);
}

// The sheet the run prepared, exported from the File menu.
fs::path dxf_esportato(Dunor& d) {
    d.MNU_File_Esporta.click();
    return rt::map_path(Disegno.PercorsoDXF);
}

// The footing's sheet after "Aggiorna Calcoli", as the user exports it.
fs::path dxf_plinto(Dunor&) {
    auto& w = dynamic_cast<FinestraPlintoTavola&>(*Modulo.FormModulo);
    w.AggiornaCalcoli();
    if (!w.CreaFileDxf()) return {};
    return rt::map_path(Disegno.PercorsoDXF);
}

fs::path dxf_solaio(Dunor& d) {
    auto& w = dynamic_cast<Solaio&>(*Modulo.FormModulo);
    if (!w.PredisposizioneDisegni()) return {};
    d.MNU_File_Esporta.click();
    return rt::map_path(Disegno.PercorsoDXF);
}

// Bar i painted on the editor's picture as the editor paints it: the shared painter, or the
// knee-beam stair's own.
void pittore_comune(platform::PictureBox&, int i) {
    DisegnaFerro(rt::trim(Armature.Ferri.TipoFerro(i).str()), i, "Long", 1);
}
void pittore_scala_ginocchio(platform::PictureBox& pic, int i) {
    auto& p = dynamic_cast<ScalaG&>(*Modulo.FormModulo).PaginaArmatura;
    ContestoFerroSG c;
    c.vista = &pic;
    VisualizzaFerroSG(Armature, p.Editor, p.Telaio, c, rt::trim(Armature.Ferri.TipoFerro(i).str()), i, "Long",
                      p.Telaio.ScalaDisegnoArm);
}

struct Modulo_ {
    int numero;
    const char* nome;
    const char* vista;  // the bar editor's picture
    std::function<fs::path(Dunor&)> dxf = {};
    std::set<std::string> sagome = {};  // the kinds the sheet draws in shape (none: every kind)
    void (*pittore)(platform::PictureBox&, int) = pittore_comune;
    // The wall's kind in "&Muro". Its lapped stem bars ("…_sin", "…_des" with starter bars) are
    // written as two pieces, each with its label: their figures add up to the two lengths.
    int muro = 0;
};

void PrintTo(const Modulo_& m, std::ostream* os) { *os << m.nome; }

const Modulo_ kModuli[] = {
    {1, "floor_slab", "PicArm6", dxf_solaio},
    {2, "continuous_beam", "PicArm6"},
    {3, "corner_cantilever", "PicArm6", dxf_sbalzo<SbalzoAng>, {"mol_sin"}},
    {4, "lateral_cantilever", "PicArm6", dxf_sbalzo<SbalzoLat>, {"inf_sup", "pie_inf"}},
    {5, "slab_opening", "PicArm6"},
    {6, "inverted_beam", "PicArm6"},
    {7, "spread_footing", "PicArm6", dxf_plinto},
    {9, "stair_slab", "PicArm6"},
    {10, "stair_knee_beam", "PicArm6", {}, {}, pittore_scala_ginocchio},
    {12, "cantilever_wall", "PicArm6", dxf_esportato, {}, pittore_comune, 2},
    {12, "basement_wall", "PicArm6", dxf_esportato, {}, pittore_comune, 3},
};

class LatiFerriModuli : public SessioneProgramma, public ::testing::WithParamInterface<Modulo_> {
protected:
    // The module's defaults run with the bars laid out, every message answered OK.
    void esegui(const Modulo_& m) {
        if (m.muro > 0) dunor().MNU_Struttura_muro[m.muro].click();
        else dunor().MNU_Struttura[m.numero].click();
        ASSERT_NE(Modulo.FormModulo, nullptr);
        dunor().Check_InsArmature.SetValue(platform::vbChecked);
        ui.answer_message([](const platform::MessageBoxRequest&) { return platform::vbOK; });
        dunor().BarraStrum.click_button(27);
        if (Armature.NumFerri == 0) dunor().BarraStrum.click_button(29);
    }
    // The figures the editor writes on bar i's legs, in the order it writes them.
    static std::vector<std::string> figure_editor(const Modulo_& m, int i) {
        auto& pic = Modulo.FormModulo->control<platform::PictureBox>(m.vista);
        platform::Control* prima = Vista.PicArmatura;
        const bool esecutivo = Vista.DisegnoEsecutivo;
        Vista.PicArmatura = &pic, Vista.DisegnoEsecutivo = false;
        pic.cls();
        m.pittore(pic, i);
        Vista.PicArmatura = prima, Vista.DisegnoEsecutivo = esecutivo;
        std::vector<std::string> v;
        for (const auto& op : pic.ops())
            if (const auto* t = std::get_if<platform::TextOp>(&op))
                if (const std::string s = rt::trim(t->text); numero(s)) v.push_back(s);
        return v;
    }
    static bool numero(const std::string& s) {
        return !s.empty() && s.find_first_not_of("-0123456789") == std::string::npos;
    }
};

TEST_P(LatiFerriModuli, OgniFiguraDiUnFerroSommaLaSuaLunghezza) {
    const Modulo_& m = GetParam();
    esegui(m);
    if (HasFatalFailure()) return;
    ASSERT_GT(Armature.NumFerri, 0);
    // The sheet first: its re-check brings the bars up to date as the sheet draws them.
    const fs::path dxf = m.dxf ? m.dxf(dunor()) : fs::path{};
    if (m.dxf) {
        ASSERT_TRUE(fs::exists(dxf)) << dxf;
    }

    std::set<std::string> scritte;
    int piegati = 0, lappati = 0;
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        if (Armature.Ferri.MostraQuote(i) != 1) continue;
        const std::string tipo = rt::trim(Armature.Ferri.TipoFerro(i).str());
        std::string etichetta = rt::trim(Armature.Ferri.TestoFerro(i).str());
        auto L = LunghezzaScritta(etichetta);
        if (m.muro > 0 && Metodo.FerriAttesa && (rt::right(tipo, 4) == "_sin" || rt::right(tipo, 4) == "_des")) {
            ++lappati;
            etichetta = rt::trim(Armature.Ferri.EtichettaFe1(i).str()) + " + " + rt::trim(Armature.Ferri.EtichettaFe2(i).str());
            const auto L1 = LunghezzaScritta(rt::trim(Armature.Ferri.EtichettaFe1(i).str()));
            const auto L2 = LunghezzaScritta(rt::trim(Armature.Ferri.EtichettaFe2(i).str()));
            ASSERT_TRUE(L1 && L2) << etichetta;
            L = *L1 + *L2;
        }
        ASSERT_TRUE(L.has_value()) << etichetta;
        const std::vector<std::string> f = figure_editor(m, i);
        long somma = 0;
        std::string elenco;
        for (const std::string& s : f) somma += std::abs(std::stol(s)), elenco += " " + s;
        if (f.size() > 1 && (m.sagome.empty() || m.sagome.count(tipo))) scritte.insert(f.begin(), f.end());
        EXPECT_EQ(somma, *L) << "Pos. " << Armature.Ferri.NumPosizione(i) << " " << etichetta << ":" << elenco;
        piegati += f.size() > 1;
    }
    EXPECT_GT(piegati, 0) << "no bent bar in the defaults";
    if (m.muro > 0) {
        EXPECT_GT(lappati, 0) << "no lapped stem bar in the defaults";
    }

    if (!m.dxf) return;
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf);
    ASSERT_TRUE(l.ok) << l.errors;
    std::set<std::string> nel_dxf;
    for (const std::string& e : l.entities) {
        if (e.rfind("TEXT ", 0) != 0) continue;
        std::istringstream s(e);
        const std::vector<std::string> t{std::istream_iterator<std::string>(s), std::istream_iterator<std::string>()};
        if (t.size() == 7 && numero(t[6])) nel_dxf.insert(t[6]);
    }
    for (const std::string& s : scritte) EXPECT_EQ(nel_dxf.count(s), 1u) << "the editor's " << s << " is not on the sheet";
}

// The knee-beam stair's sheet draws bars the editor does not hold: the head beams', the steps'
// and the landings' developed bars, each with the figures of its legs and hooks, its string
// ("2ø12") and its length on a line of its own ("L=396"), in that order in the display list. The
// figures of each such bar, back to the text before its string.
struct BarraSviluppata {
    std::string barra;
    long L = 0;
    std::vector<long> cifre;
};
std::vector<BarraSviluppata> barre_sviluppate(const std::vector<RecordDis>& lista) {
    std::vector<BarraSviluppata> v;
    std::vector<long> gruppo, prima;
    std::string barra;
    for (const RecordDis& r : lista) {
        if (tipo_record(r) != "Testo") continue;
        const std::string s = rt::trim(r.Stringa);
        if (!s.empty() && s.find_first_not_of("0123456789") == std::string::npos) {
            gruppo.push_back(std::stol(s));
        } else if (s.starts_with("L=")) {
            v.push_back({barra, std::stol(s.substr(2)), prima});
            gruppo.clear(), prima.clear();
        } else {
            prima = gruppo, barra = s;
            gruppo.clear();
        }
    }
    return v;
}

// The sheet's developed bars of the stair's defaults, as a bender reads them: the figures of each
// add up to its L (the hooks' too), and the bill weighs each at the L written on it.
class LatiFerriScalaGinocchio : public SessioneProgramma {
protected:
    // The stair's defaults run with the bars laid out, then "Aggiorna Calcoli": the sheet, then
    // the report with its bill.
    ScalaG* ricontrollata() {
        dunor().MNU_Struttura[10].click();
        auto* w = dynamic_cast<ScalaG*>(Modulo.FormModulo);
        if (!w) return nullptr;
        dunor().Check_InsArmature.SetValue(platform::vbChecked);
        ui.answer_message([](const platform::MessageBoxRequest&) { return platform::vbOK; });
        dunor().BarraStrum.click_button(27);
        if (!w->Risultati.riuscito) return nullptr;
        w->BarraArmature_ButtonClick(27);
        return w;
    }
};

TEST_F(LatiFerriScalaGinocchio, BarreDellaTavolaEDistinta) {
    ScalaG* s = ricontrollata();
    ASSERT_NE(s, nullptr);
    auto& w = *s;
    ASSERT_TRUE(w.UltimaRelazione.Esito.Salvata);
    const std::vector<BarraSviluppata> barre = barre_sviluppate(LeggiDisplayList());
    for (const BarraSviluppata& b : barre) {
        std::string elenco;
        long somma = 0;
        for (const long c : b.cifre) elenco += " " + std::to_string(c), somma += c;
        EXPECT_EQ(somma, b.L) << b.barra << " L=" << b.L << ":" << elenco;
    }
    // In the order the sheet draws them: the step's stirrup and its two bars, the landings'
    // two, then each head beam's top, side and bottom bars.
    ASSERT_EQ(barre.size(), 11u);
    struct Riga {
        const char* riferimento;
        std::size_t barra;
    };
    const Riga righe[] = {
        {"Staffe gradini", 0},          {"Ferro a molla gradini", 1},     {"Ferro piegato gradini", 2},
        {"Ferri piegati pianerottolo", 3}, {"Ferri inferiori pianerottolo", 4},
        {"Ferri sup. testata sin.", 5}, {"Ferri parete testata sin.", 6}, {"Ferri inf. testata sin.", 7},
        {"Ferri sup. testata des.", 8}, {"Ferri parete testata des.", 9}, {"Ferri inf. testata des.", 10},
    };
    const auto& d = w.UltimaRelazione.Distinta;
    for (const Riga& r : righe) {
        int trovate = 0;
        for (const auto* t : {&d.B, &d.D})
            for (const auto& x : *t)
                if (x.Riferimento == r.riferimento) {
                    ++trovate;
                    EXPECT_EQ(x.Lunghezza, barre[r.barra].L) << r.riferimento << " against " << barre[r.barra].barra;
                }
        EXPECT_EQ(trovate, 1) << r.riferimento;
    }
}

// Whether a text of angle `gradi` reads from below or from the right.
bool diritto(double gradi) { return gradi > -90 - 1e-9 && gradi <= 90 + 1e-9; }

// Every text of the sheet, the figures along a sloped leg too (the walls' stem and footing bars),
// reads from below or from the right in its DXF, as an independent reader takes it.
class TestiDirittiModuli : public LatiFerriModuli {};

TEST_P(TestiDirittiModuli, OgniTestoDelDisegnoSiLeggeDalBassoODaDestra) {
    const Modulo_& m = GetParam();
    esegui(m);
    if (HasFatalFailure()) return;
    const fs::path dxf = m.dxf(dunor());
    ASSERT_TRUE(fs::exists(dxf)) << dxf;
    fs::copy_file(dxf, drawing_test::cartella_immagini() / (std::string(m.nome) + ".dxf"),
                  fs::copy_options::overwrite_existing);
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf);
    ASSERT_TRUE(l.ok) << l.errors;
    int testi = 0, inclinati = 0;
    for (const std::string& e : l.entities) {
        if (e.rfind("TEXT ", 0) != 0) continue;
        std::istringstream s(e);
        std::string tipo, colore;
        double x = 0, y = 0, h = 0, gradi = 0;
        s >> tipo >> colore >> x >> y >> h >> gradi;
        ++testi;
        inclinati += std::fmod(std::fabs(gradi), 90.0) > 1e-6;
        EXPECT_TRUE(diritto(gradi)) << e;
    }
    EXPECT_GT(testi, 0);
    if (m.muro > 0) {
        EXPECT_GT(inclinati, 0) << "no figure along a sloped leg";
    }
}

// The knee-beam stair's sheet, the step bar's figures along the flight too, as its display list
// holds the texts the screen and the printer draw.
TEST_F(LatiFerriScalaGinocchio, TestiDiritti) {
    ASSERT_NE(ricontrollata(), nullptr);
    int testi = 0, inclinati = 0;
    for (const RecordDis& r : LeggiDisplayList()) {
        if (tipo_record(r) != "Testo") continue;
        ++testi;
        inclinati += std::fmod(std::fabs(r.Parametro2), 90.0) > 1e-6;
        EXPECT_TRUE(diritto(r.Parametro2)) << rt::trim(r.Stringa) << " at " << r.Parametro2;
    }
    EXPECT_GT(testi, 0);
    EXPECT_GT(inclinati, 0) << "no text along the flight";
}

INSTANTIATE_TEST_SUITE_P(OgniModulo, LatiFerriModuli, ::testing::ValuesIn(kModuli),
                         [](const ::testing::TestParamInfo<Modulo_>& i) { return std::string(i.param.nome); });

// The modules of the table whose sheet is exported here.
std::vector<Modulo_> ConDxf() {
    std::vector<Modulo_> v;
    for (const Modulo_& m : kModuli)
        if (m.dxf) v.push_back(m);
    return v;
}
INSTANTIATE_TEST_SUITE_P(OgniModulo, TestiDirittiModuli, ::testing::ValuesIn(ConDxf()),
                         [](const ::testing::TestParamInfo<Modulo_>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace dunor::testing
