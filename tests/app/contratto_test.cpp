// The guards of the calculation-window contract: a load that fails, a window that would replace
// its load, and a project read that fails after it changed the program-wide state.
#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_progetto.h"
#include "common/stato_unita.h"
#include "tests/app/programma_prova.h"

namespace dunor::testing {
namespace {

// Whether code outside the window may set its Load event.
template <class W>
concept LoadAssegnabile = requires(W& w) { w.Load = std::function<void()>(); };

// A plain form's Load is its own to set; a calculation window's is the contract's, so a module
// that set it (and so stopped reading its project) does not compile.
static_assert(LoadAssegnabile<platform::Form>);
static_assert(!LoadAssegnabile<FinestraCalcolo>);
static_assert(!LoadAssegnabile<FinestraMinima>);

// A window whose showing of its data fails.
class FinestraCheFallisce final : public FinestraBase {
public:
    using FinestraBase::FinestraBase;
    void MostraDati() override {
        FinestraBase::MostraDati();
        rt::raise(rt::kTypeMismatch, "the data do not fit the window");
    }
};

class Contratto : public ProgrammaProva {};

TEST_F(Contratto, ALoadThatThrowsLeavesTheChangeHandlersAlive) {
    registra<FinestraCheFallisce>(2);
    avvia();
    EXPECT_THROW(scegli_modulo(2), rt::Error);
    EXPECT_TRUE(Modulo.FormCaricato);
}

// One case per group of the list: a window whose reading changes a value of the group and then
// finds the file bad. The read must leave the group as it found it.
struct CasoGruppo {
    std::string nome;
    std::function<void()> cambia;
    std::function<bool()> come_prima;
};

std::vector<CasoGruppo> casi_gruppi() {
    return {
        {"OpzioniModulo", [] { OpzioniModulo.OpzFiMinPrinc = 99; }, [] { return OpzioniModulo.OpzFiMinPrinc == 12; }},
        {"Metodo", [] { Metodo.TipoCaricoFiniture = 2; }, [] { return Metodo.TipoCaricoFiniture == 1; }},
        {"Materiali", [] { Materiali.GammaC = 9; }, [] { return Materiali.GammaC == 1.5; }},
        {"Relazione", [] { Relazione.Intestazione = "letta"; }, [] { return Relazione.Intestazione == "prima"; }},
        {"Unita", [] { Unita.SistemaUniMis = "ST"; }, [] { return Unita.SistemaUniMis == "SI"; }},
        {"Percorsi", [] { Percorsi.FileRelazione = "letta.rtf"; }, [] { return Percorsi.FileRelazione == "prima.rtf"; }},
    };
}

// The window that reads its file as the case says and then fails.
inline const CasoGruppo* g_caso = nullptr;

class FinestraLetturaRotta final : public FinestraBase {
public:
    using FinestraBase::FinestraBase;
    void LetturaDati(rt::TextFileReader& f) override {
        FinestraBase::LetturaDati(f);
        g_caso->cambia();
        rt::raise(rt::kTypeMismatch, "a bad line after the data");
    }
};

class LetturaFallita : public ProgrammaProva, public ::testing::WithParamInterface<CasoGruppo> {};

TEST_P(LetturaFallita, PutsTheGroupBack) {
    registra<FinestraLetturaRotta>(2);
    avvia();
    g_caso = &GetParam();
    OpzioniModulo.OpzFiMinPrinc = 12;
    Metodo.TipoCaricoFiniture = 1;
    Materiali.GammaC = 1.5;
    Relazione.Intestazione = "prima";
    Unita.SistemaUniMis = "SI";
    Percorsi.FileRelazione = "prima.rtf";
    ASSERT_TRUE(GetParam().come_prima());
    const std::filesystem::path file = lavori() / "rotto.trc";
    scrivi(file, {"DUNOR 1.0.0", "7.5", "Trave", "1", "14", "10"});
    FinestraLetturaRotta w(dunor(), "TraveCon", 2);
    EXPECT_THROW(w.LeggiProgetto(file), rt::Error);
    EXPECT_TRUE(GetParam().come_prima()) << GetParam().nome;
    EXPECT_EQ(Percorsi.VersioneFile, "");
    g_caso = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Gruppi, LetturaFallita, ::testing::ValuesIn(casi_gruppi()),
                         [](const ::testing::TestParamInfo<CasoGruppo>& i) { return i.param.nome; });

// The cases above name every group of the list that the read and the options dialog share.
TEST(GruppiStatoProgetto, EveryGroupHasItsCase) {
    EXPECT_EQ(casi_gruppi().size(), std::tuple_size_v<decltype(GruppiStatoProgetto())>);
}

}  // namespace
}  // namespace dunor::testing
