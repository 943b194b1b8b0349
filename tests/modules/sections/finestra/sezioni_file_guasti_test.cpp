// Section projects that cannot be what they claim, opened by the user over a project of their own:
// counts the file cannot hold (refused before anything is sized by them, so the 10⁸-bar file is
// refused at once), numbers beyond their fields. Each gives the program's message, and the open
// project stays as it was: same name, and saved again, the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/stato_percorsi.h"
#include "modules/sections/window/dati_sezione.h"
#include "modules/sections/window/file_sezione.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "tests/modules/sections/finestra/sessione_sezioni.h"

namespace dunor::testing {
namespace {

std::vector<std::string> righe_di(const std::filesystem::path& p) {
    std::vector<std::string> r;
    const std::string s = rt::read_file(p);
    std::size_t da = 0;
    for (std::size_t a; (a = s.find("\r\n", da)) != std::string::npos; da = a + 2) r.push_back(s.substr(da, a - da));
    return r;
}

void scrivi_righe(const std::filesystem::path& p, const std::vector<std::string>& righe) {
    std::string s;
    for (const std::string& r : righe) s += r + "\r\n";
    rt::replace_file(p, s);
}

// Where the lines of the shipped section lie in its file (line 0 the version).
struct Posizioni {
    int metodo = 1, num_fe_inf1 = 48, num_fe_area_inf1 = 52;
    int vertici = 0, altezza = 0, piatti = 0, casella32 = 0;
};

enum class Dove { Metodo, NumFeInf1, NumFeArea, Vertici, Piatti, Casella32, Altezza };

struct CasoGuasto {
    const char* nome;
    Dove dove;
    const char* testo;
    const char* testo_dopo = nullptr;  // the next line too, when given
};

void PrintTo(const CasoGuasto& c, std::ostream* os) { *os << c.nome; }

class SezioneGuasta : public SessioneSezioni, public ::testing::WithParamInterface<CasoGuasto> {
protected:
    int riga(const Posizioni& p, Dove d) {
        switch (d) {
            case Dove::Metodo: return p.metodo;
            case Dove::NumFeInf1: return p.num_fe_inf1;
            case Dove::NumFeArea: return p.num_fe_area_inf1;
            case Dove::Vertici: return p.vertici;
            case Dove::Piatti: return p.piatti;
            case Dove::Casella32: return p.casella32;
            case Dove::Altezza: return p.altezza;
        }
        return -1;
    }
};

TEST_P(SezioneGuasta, IsRefusedAndTheOpenProjectStaysAsItWas) {
    ui.answer_file_dialog((lavori() / "valida.sez").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const std::string valida = rt::read_file(lavori() / "valida.sez");
    std::vector<std::string> righe = righe_di(lavori() / "valida.sez");

    // The positions, from the counts of the shipped section (two bars a layer, by number).
    const sez::DatiSezione& d = w().dati();
    Posizioni p;
    const int ferri = sez::FerriNelFile(d.ModoFerriInf, d.NumFeInf1, d.NumFeInf2, d.NumFeAreaInf1, d.NumFeAreaInf2) +
                      sez::FerriNelFile(d.ModoFerriSup, d.NumFeSup1, d.NumFeSup2, d.NumFeAreaSup1, d.NumFeAreaSup2);
    p.vertici = 56 + 2 * ferri;
    int marca = -1;
    for (int i = 0; i < static_cast<int>(righe.size()); ++i)
        if (righe[static_cast<std::size_t>(i)] == sez::kMarcaCostanti) marca = i;
    ASSERT_GT(marca, 0);
    p.casella32 = marca - sez::kNumCampi + 32;
    p.piatti = marca - sez::kNumCampi - std::max(0, d.NumElementiProf - 1) - 1;
    const int anima = 3 * std::min(2, std::max(0, d.Lamiera.NumIrrigAnima));
    p.altezza = p.piatti - 1 - anima - 3 - 6 - 10;
    ASSERT_EQ(rt::trim(righe[static_cast<std::size_t>(p.vertici)]), std::to_string(d.Poligono.size()));
    ASSERT_EQ(rt::trim(righe[static_cast<std::size_t>(p.piatti)]), std::to_string(d.NumElementiProf));
    ASSERT_EQ(rt::trim(righe[static_cast<std::size_t>(p.altezza - 1)]), d.TipoSezione);

    const CasoGuasto& c = GetParam();
    const auto i = static_cast<std::size_t>(riga(p, c.dove));
    righe[i] = c.testo;
    if (c.testo_dopo) righe[i + 1] = c.testo_dopo;
    scrivi_righe(lavori() / "guasto.sez", righe);

    const FinestraCalcolo* aperta = Modulo.FormModulo;
    const std::size_t da = ui.messages().size();
    ui.answer_file_dialog((lavori() / "guasto.sez").string());
    dunor().MNU_File_Apri.click();
    EXPECT_EQ(messaggi_da(da), std::vector<std::string>{"Il file selezionato non è valido."});
    EXPECT_EQ(Modulo.FormModulo, aperta);
    EXPECT_EQ(Percorsi.NomeFile, "valida.sez");
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "valida.sez"), valida);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SezioneGuasta,
    ::testing::Values(
        CasoGuasto{"metodo_1e10", Dove::Metodo, "1E10"},
        // 10⁸ bars of the other mode: they would size the arrays though none is in the file.
        CasoGuasto{"cento_milioni_di_ferri_per_area", Dove::NumFeArea, " 100000000 "},
        CasoGuasto{"cento_milioni_di_ferri", Dove::NumFeInf1, " 100000000 "},
        CasoGuasto{"conteggi_che_traboccano_la_somma", Dove::NumFeInf1, " 2147483647 ", " 1 "},
        CasoGuasto{"ferri_oltre_le_righe", Dove::NumFeInf1, " 30000 "},
        CasoGuasto{"vertici_oltre_le_righe", Dove::Vertici, " 30000 "},
        CasoGuasto{"due_miliardi_di_piatti", Dove::Piatti, " 2000000000 "},
        CasoGuasto{"piatti_oltre_le_righe", Dove::Piatti, " 30000 "},
        CasoGuasto{"casella_singola_1e39", Dove::Casella32, "1E39"},
        CasoGuasto{"altezza_profilo_1e39", Dove::Altezza, "1E39"}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace dunor::testing
