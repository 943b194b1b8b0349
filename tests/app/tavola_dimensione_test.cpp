// A module's sheet exported to DXF from its shipped defaults (the steel joint from a joint
// project opened), run as a user runs it with the bars laid out, on a 1600 × 1000 and on a
// 1250 × 1200 screen: the two files are the same. The beam's sheet moved by 100 units in y with
// the taller screen: its origin was the picture's middle; the slab's, the stair's and the walls'
// bars stood at the rows of their editor's picture, which follows the window. And no text of
// the file covers another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"
#include "platform/ui/bars.h"
#include "runtime/paths.h"
#include "modules/columns/window/pilastri.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "modules/floor_slab/window/solaio.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "modules/retaining_wall/window/muro.h"
#include "modules/slab_opening/window/foro.h"
#include "modules/spread_footing/window/plinto.h"
#include "modules/stair_slab/window/scala.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/support/progetto_nodo.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

// "Aggiorna Calcoli" of the open window, as its bar page's toolbar sends it.
template <class W>
void aggiorna() {
    dynamic_cast<W&>(*Modulo.FormModulo).AggiornaCalcoli();
}
void aggiorna_trave() { dynamic_cast<TraveCon&>(*Modulo.FormModulo).BarraArmature.click_button(27); }
// The footing's re-check is its bar page's button 28.
void aggiorna_plinto() { dynamic_cast<Plinto&>(*Modulo.FormModulo).Pagina.BarraArmature.click_button(28); }

// The joint has no shipped defaults: a user opens a joint project from "&Apri...".
void apri_nodo(platform::HeadlessBackend& ui, const fs::path& lavori) {
    const fs::path file = lavori / "nodo.acc";
    ScriviProgettoNodo(file);
    ui.answer_file_dialog(file.string());
    programma().dunor->MNU_File_Apri.click();
}

// The cantilever wall with a spur under its foundation's middle and both shelves: every kind of
// the wall's bars on its sheet.
void sperone_e_mensole() {
    auto& m = dynamic_cast<Muro&>(*Modulo.FormModulo);
    const auto casella = [&](int i, const char* t) { m.TXT_Dati[i].SetText(t); };
    m.chkSperone.SetValue(platform::vbChecked);
    casella(kMuroLunghezzaSperone, "50");
    casella(kMuroSpessoreSperoneIncastro, "40");
    casella(kMuroSpessoreSperoneEstremita, "30");
    casella(kMuroPosizioneSperone, "150");
    m.chkMensolaAereaIn.SetValue(platform::vbChecked);
    casella(kMuroPosizioneMensolaAerea, "100");
    casella(kMuroLunghezzaMensolaAerea, "80");
    casella(kMuroSpessoreMensolaAereaIncastro, "40");
    casella(kMuroSpessoreMensolaAereaEstremita, "20");
    m.chkMensolaAereaEs.SetValue(platform::vbChecked);
    casella(kMuroPosizioneMensolaEs, "150");
    casella(kMuroLunghezzaMensolaEs, "60");
    casella(kMuroSpessoreMensolaEsIncastro, "30");
    casella(kMuroSpessoreMensolaEsEstremita, "15");
}

struct Foglio {
    int numero;
    const char* nome;
    void (*aggiorna)() = nullptr;  // where the sheet waits for "Aggiorna Calcoli"
    int muro = 0;                  // the wall's kind in "&Muro"
    int conferme = 0;              // the run's questions on the shipped data, answered "OK"
    // How the module's project is reached where the menu alone does not give one to draw.
    void (*apri)(platform::HeadlessBackend&, const fs::path& lavori) = nullptr;
    double larghezza_alta = 1250;  // the taller window's width [pixels]
    void (*prepara)() = nullptr;   // the input changed from the defaults before the run
};

void PrintTo(const Foglio& f, std::ostream* os) { *os << f.nome; }

const Foglio kFogli[] = {
    {1, "floor_slab", aggiorna<Solaio>},
    {2, "continuous_beam", aggiorna_trave},
    {3, "corner_cantilever", aggiorna<SbalzoAng>},
    {4, "lateral_cantilever", aggiorna<SbalzoLat>},
    {5, "slab_opening", aggiorna<Foro>},
    {6, "inverted_beam", aggiorna<TraveRov>},
    {7, "spread_footing", aggiorna_plinto},
    {9, "stair_slab", aggiorna<ScalaR>, 0, 1},
    {10, "stair_knee_beam", aggiorna<ScalaG>},
    {11, "columns", aggiorna<Pilastri>},
    {12, "gravity_wall", aggiorna<Muro>, 1},
    {12, "cantilever_wall", aggiorna<Muro>, 2},
    {12, "basement_wall", aggiorna<Muro>, 3},
    {12, "cantilever_wall_spur_shelves", aggiorna<Muro>, 2, 0, nullptr, 1250, sperone_e_mensole},
    {14, "steel_joint", nullptr, 0, 0, apri_nodo},
    {16, "plane_frame"},
    {18, "thin_vault"},
};

std::vector<std::string> righe(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::vector<std::string> v;
    for (std::string s; std::getline(f, s);) v.push_back(s);
    return v;
}

class TavolaDimensione : public SessioneProgramma, public ::testing::WithParamInterface<Foglio> {
protected:
    // The module opened afresh in a window of that inner size [pixels], run with its bars laid
    // out, its sheet shown and exported: the file's lines.
    std::vector<std::string> esporta(double larghezza, double altezza) {
        TearDown();
        SetUp();
        const Foglio& f = GetParam();
        if (f.apri) f.apri(ui, lavori());
        else if (f.muro > 0) dunor().MNU_Struttura_muro[f.muro].click();
        else dunor().MNU_Struttura[f.numero].click();
        if (!Modulo.FormModulo) return {};
        if (f.prepara) f.prepara();
        // The main window as a screen of that size shows it, the module's window over its inside.
        dunor().resize(larghezza * 15, altezza * 15);
        Modulo.FormModulo->set_client_size_twips(larghezza * 15, altezza * 15);
        dunor().Check_InsArmature.SetValue(platform::vbChecked);
        for (int i = 0; i < f.conferme; ++i) ui.answer_message(platform::vbOK);
        dunor().BarraStrum.click_button(27);
        if (Armature.NumFerri == 0 && dunor().BarraStrum.Buttons(29).Enabled()) dunor().BarraStrum.click_button(29);
        // "Aggiorna Calcoli" of the bar page, where the sheet waits for it.
        if (f.aggiorna) f.aggiorna();
        if (dunor().BarraStrum.Buttons(31).Enabled()) dunor().BarraStrum.click_button(31);
        Disegno.PercorsoDXF.clear();
        if (!dunor().MNU_File_Esporta.Enabled()) return {};
        dunor().MNU_File_Esporta.click();
        if (Disegno.PercorsoDXF.empty()) return {};
        file_ = rt::map_path(Disegno.PercorsoDXF);
        return righe(file_);
    }
    fs::path file_;  // the last file exported
};

TEST_P(TavolaDimensione, TheSheetsDxfIsTheSameInEveryWindowSize) {
    const std::vector<std::string> basso = esporta(1600, 1000);
    ASSERT_GT(basso.size(), 100u) << "no sheet exported";
    const std::vector<std::string> alto = esporta(GetParam().larghezza_alta, 1200);
    EXPECT_EQ(basso.size(), alto.size());
    for (std::size_t i = 0; i < std::min(basso.size(), alto.size()); ++i)
        if (basso[i] != alto[i]) {
            ADD_FAILURE() << "line " << i + 1 << ": \"" << basso[i] << "\" in the lower window, \"" << alto[i]
                          << "\" in the taller";
            break;
        }
}

// No text of the sheet covers another (the boxes from each text's height, characters and
// rotation): the footing's straight bar once wrote its run's figure over its "L=".
TEST_P(TavolaDimensione, NoTextOfTheSheetCoversAnother) {
    ASSERT_GT(esporta(1600, 1000).size(), 100u) << "no sheet exported";
    etichette_test::NessunTestoSovrapposto(file_);
}

INSTANTIATE_TEST_SUITE_P(OgniFoglio, TavolaDimensione, ::testing::ValuesIn(kFogli),
                         [](const ::testing::TestParamInfo<Foglio>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace dunor::testing
