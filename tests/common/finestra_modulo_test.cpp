// What a module window takes of the contract instead of writing it: the project file's members
// from its module's file functions, and the controls the callers find by name, made where the
// window declares them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/controls.h"
#include "runtime/numbers.h"
#include "runtime/text_file.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

struct DatiProva {
    std::string riga;  // the body's one line
    char separatore = 0;
};

// A module's file functions, with and without the user's separator and the finishes' kind.
DatiProva leggi_con_separatore(rt::TextFileReader& f, char sep) { return {f.read_line(), sep}; }
DatiProva leggi_senza_separatore(rt::TextFileReader& f) { return {f.read_line(), 0}; }
void scrivi_opzioni(rt::TextFileWriter& f, const StatoOpzioniModulo& o) { f.write_number(o.OpzFiMinPrinc); }
void leggi_opzioni(rt::TextFileReader& f, StatoOpzioniModulo& o) { o.OpzFiMinPrinc = f.read_decimal(); }
void scrivi_opzioni_finiture(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int finiture) {
    f.write_number(o.OpzFiMinPrinc);
    f.write_number(finiture);
}
void leggi_opzioni_finiture(rt::TextFileReader& f, StatoOpzioniModulo& o, int& finiture) {
    o.OpzFiMinPrinc = f.read_decimal();
    finiture = static_cast<int>(f.read_decimal());
}

class FinestraProva final : public FinestraModulo<DatiProva> {
public:
    FinestraProva(platform::MdiForm& p, FileModulo<DatiProva> file) : FinestraModulo(p, "Prova", 1, std::move(file)) {}
    void CosaFare() override {}
    void Esegui() override {}
    void ScritturaDati(rt::TextFileWriter&) override {}
    void AggiornaUniMis() override {}
    void Esegui_Dis_e_Dxf() override {}
    void MostraDati() override {}
    void DatiIniziali() override {}
};

class FileDelModulo : public ::testing::Test {
protected:
    void SetUp() override {
        OpzioniModulo = {};
        Metodo = {};
    }
    std::filesystem::path file(const std::vector<std::string>& righe) {
        const std::filesystem::path p = testing::temp_root() / "prova.txt";
        rt::TextFileWriter f(p);
        for (const std::string& r : righe) f.write_line(r);
        f.close();
        return p;
    }
    std::vector<std::string> righe_scritte(const std::function<void(rt::TextFileWriter&)>& scrivi) {
        const std::filesystem::path p = testing::temp_root() / "scritto.txt";
        {
            rt::TextFileWriter f(p);
            scrivi(f);
            f.close();
        }
        rt::TextFileReader r(p);
        std::vector<std::string> v;
        while (!r.at_end()) v.push_back(r.read_line());
        return v;
    }

    platform::HeadlessBackend ui;
    platform::MdiForm principale{"Dunor"};
};

TEST_F(FileDelModulo, TheBodyReaderIsGivenTheUsersSeparatorWhereItTakesOne) {
    ui.set_decimal_separator(',');
    FinestraProva con(principale, {leggi_con_separatore, nullptr, nullptr});
    FinestraProva senza(principale, {leggi_senza_separatore, nullptr, nullptr});
    const std::filesystem::path p = file({"2,5"});
    {
        rt::TextFileReader f(p);
        con.LetturaDati(f);
    }
    {
        rt::TextFileReader f(p);
        senza.LetturaDati(f);
    }
    EXPECT_EQ(con.dati().riga, "2,5");
    EXPECT_EQ(con.dati().separatore, rt::decimal_separator());
    EXPECT_EQ(senza.dati().riga, "2,5");
    EXPECT_EQ(senza.dati().separatore, 0);
}

// The options block is the working options' (and the program's finishes' kind, where the block
// holds it) both ways.
TEST_F(FileDelModulo, TheOptionsBlockGoesFromAndToTheWorkingOptionsAndTheFinishesKind) {
    FinestraProva semplice(principale, {nullptr, scrivi_opzioni, leggi_opzioni});
    FinestraProva finiture(principale, {nullptr, scrivi_opzioni_finiture, leggi_opzioni_finiture});
    OpzioniModulo.OpzFiMinPrinc = 14;
    Metodo.TipoCaricoFiniture = 2;
    StatoOpzioniModulo attese;
    attese.OpzFiMinPrinc = 14;
    EXPECT_EQ(righe_scritte([&](rt::TextFileWriter& f) { semplice.SalvaConfigModulo(f); }),
              righe_scritte([&](rt::TextFileWriter& f) { scrivi_opzioni(f, attese); }));
    EXPECT_EQ(righe_scritte([&](rt::TextFileWriter& f) { finiture.SalvaConfigModulo(f); }),
              righe_scritte([&](rt::TextFileWriter& f) { scrivi_opzioni_finiture(f, attese, 2); }));
    {
        rt::TextFileReader f(file({"16", "1"}));
        finiture.LeggiConfigModulo(f);
    }
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 16);
    EXPECT_EQ(Metodo.TipoCaricoFiniture, 1);
    {
        rt::TextFileReader f(file({"20"}));
        semplice.LeggiConfigModulo(f);
    }
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 20);
    EXPECT_EQ(Metodo.TipoCaricoFiniture, 1);
}

// A part the window neither gives nor writes itself is the program's fault, named, never a
// member that silently does nothing.
TEST_F(FileDelModulo, AMemberWithoutItsPartNamesTheWindowAndTheMember) {
    FinestraProva w(principale, {nullptr, nullptr, nullptr});
    rt::TextFileReader f(file({"1"}));
    for (const auto& [membro, chiama] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"LetturaDati", [&] { w.LetturaDati(f); }},
             {"LeggiConfigModulo", [&] { w.LeggiConfigModulo(f); }},
             {"SalvaConfigModulo", [&] { righe_scritte([&](rt::TextFileWriter& s) { w.SalvaConfigModulo(s); }); }}}) {
        try {
            chiama();
            ADD_FAILURE() << membro << " did not refuse";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), "window Prova has no " + membro);
        }
    }
}

// The by-name controls come in the window's order of making where its member stands, so its tab
// order (and its z-order) is what it declared; the callers find them by name.
struct FinestraControlli : platform::Form, ControlliPerNome {
    FinestraControlli() : platform::Form("Prova") {}
    platform::TextBox prima{*this, "Prima"};
    CreaControlliPerNome controlli_per_nome_{*this};
    platform::CheckBox dopo{*this, "Dopo"};
};

TEST(ControlliPerNome, TheyAreMadeWhereTheWindowDeclaresThemAndFoundByName) {
    platform::HeadlessBackend ui;
    FinestraControlli w;
    std::vector<std::string> ordine;
    for (const platform::Control* c : w.tab_order()) ordine.push_back(c->Name());
    EXPECT_EQ(ordine, (std::vector<std::string>{"Prima", "Picture1", "HScroll1", "VScroll1", "RTBox", "PicTop", "PicLef",
                                                "Dopo"}));
    EXPECT_EQ(&w.control<platform::PictureBox>("Picture1"), &w.Picture1);
    EXPECT_EQ(&w.control<platform::RichTextBox>("RTBox"), &w.RTBox);
    EXPECT_EQ(&w.control<platform::PictureBox>("PicLef"), &w.PicLef);
    EXPECT_EQ(&w.Picture1.parent(), &static_cast<platform::Container&>(w));
}

}  // namespace
}  // namespace dunor
