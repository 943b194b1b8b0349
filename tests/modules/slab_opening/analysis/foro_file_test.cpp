// The slab opening's project body and options: the layout, the round trip (under either
// separator), the depths of fixed-width rim beams, and files cut short.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/stato_opzioni.h"
#include "modules/slab_opening/analysis/foro_file.h"
#include "modules/slab_opening/analysis/foro_input.h"
#include "modules/slab_opening/analysis/foro_validazione.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::ForoEsempio;

class FileForo : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        fs::create_directories(testing::temp_root());
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
    static fs::path scrivi(const std::string& nome, const DatiForo& d, const StatoOpzioniModulo& o = opzioni()) {
        const fs::path p = testing::temp_root() / nome;
        rt::TextFileWriter f(p);
        f.write_line("DUNOR 1.0.0");
        ScriviCorpoForo(f, d);
        ScriviOpzioniForo(f, o, 1);
        f.close();
        return p;
    }
    static StatoOpzioniModulo opzioni() {
        StatoOpzioniModulo o;
        o.Massetto = true;
        o.Tramezzi = true;
        o.FiMinPrinc = 12;
        o.FiMinPar = 10;
        o.FiMinStaf = 8;
        o.PassoMinStaf = 8;
        o.SpessMassetto = 4;
        o.PSMassetto = 2000;
        o.IncTramezzi = 100;
        o.PercentFe = 1;
        o.AltTitolo = 5;
        o.AltTesto = 3;
        o.AltQuote = 2.5;
        o.AncorDiritto = 40;
        o.AncorL = 10;
        o.AncorUncino = 8;
        o.Lateriz = 25;
        o.AncStaf = 10;
        return o;
    }
    static std::vector<std::string> righe(const fs::path& p) {
        std::vector<std::string> v;
        rt::TextFileReader f(p);
        while (!f.at_end()) v.push_back(f.read_line());
        return v;
    }
    static void riscrivi(const fs::path& p, const std::vector<std::string>& v, std::size_t quante) {
        rt::TextFileWriter f(p);
        for (std::size_t k = 0; k < quante && k < v.size(); ++k) f.write_line(v[k]);
        f.close();
    }
    static DatiForo leggi(const fs::path& p, DatiForo d = {}) {
        rt::TextFileReader f(p);
        f.read_line();
        LeggiCorpoForo(f, d);
        return d;
    }
};

TEST_F(FileForo, LayoutOfTheBody) {
    DatiForo d = ForoEsempio();
    d.RigAss = 1;
    d.MostraRigid = 1;
    d.MaterialeCA = 0;
    d.MaterialeAcciaio = 1;
    d.Profilo = 1;
    d.ClasseFe = 2;
    d.ProfiloScelto = 67;
    d.FavorevoleG = 1;
    const std::vector<std::string> v = righe(scrivi("righe.for", d));
    ASSERT_EQ(v.size(), 1u + kRigheCorpoForo + kRigheOpzioniForo);
    EXPECT_EQ(rt::trim(v[6]), "0") << "the favourable-load boxes are not stored";
    EXPECT_EQ(v[9], "134");
    d.DoppiaNervatura = 1;
    EXPECT_EQ(righe(scrivi("doppia.for", d))[9], "1345") << "the double rib trails the digits";
    EXPECT_EQ(v[13], "300") << "box 0";
    EXPECT_EQ(v[57], "2") << "box 44";
    EXPECT_EQ(v[58], "24") << "box 45";
    EXPECT_EQ(v[59], "24") << "box 46";
    EXPECT_EQ(v[60], "21368");
    EXPECT_EQ(rt::trim(v[61]), "0") << "plaster";
    EXPECT_EQ(rt::trim(v[62]), "1") << "screed";
    EXPECT_EQ(rt::trim(v[75]), "1") << "TipoCaricoFiniture";
    EXPECT_EQ(rt::trim(v[85]), "10") << "AncStaf, the last option";
}

// Every box, switch and code comes back; the favourable-load boxes come back cleared.
TEST_F(FileForo, RoundTripUnderEitherSeparator) {
    DatiForo d = ForoEsempio();
    d.MetodoCalcolo = 1;
    d.MetodoRigidezza = 1;
    d.TipoForo = 3;
    d.RigTag = 1;
    d.VincoloLaterizi = 1;
    d.Personalizza = 1;
    d.DoppiaNervatura = 1;
    d.MaterialeCA = 0;
    d.MaterialeAcciaio = 1;
    d.ClasseFe = 2;
    d.TensioneSnervamento = 355;
    d.ProfiloScelto = 67;
    d.TestoDati[kForoDistXVertice] = "40";
    d.TestoDati[kForoCopriferro] = "2,5";
    AcquisisciParametriForo(d);
    AggiornaLarghezzaLaterizioForo(d);
    for (const auto& [scritto, letto] : {std::pair{',', '.'}, std::pair{'.', ','}, std::pair{',', ','}}) {
        rt::set_decimal_separator(scritto);
        DatiForo s = d;
        s.TestoDati[kForoCopriferro] = std::string("2") + scritto + "5";
        const fs::path p = scrivi("giro.for", s);
        rt::set_decimal_separator(letto);
        DatiForo atteso = s;
        for (auto& t : atteso.TestoDati) t = rt::correct_separator(t);
        const DatiForo r = leggi(p);
        EXPECT_EQ(r, atteso) << "written under '" << scritto << "', read under '" << letto << "'";
        EXPECT_EQ(r.v(kForoCopriferro), 2.5);
        EXPECT_EQ(r.LarghezzaLaterizio, 40) << "spacing 50 less rib 10";
    }
    d.FavorevoleG = d.FavorevoleQ = 1;
    EXPECT_EQ(leggi(scrivi("favorevoli.for", d)).FavorevoleG, 0);
    // A file of the older layout, whose stiffness line lacks the trailing "5", reads a single rib
    // whatever the window held before.
    const fs::path p = scrivi("singola.for", d);
    std::vector<std::string> v = righe(p);
    ASSERT_EQ(v[9], "125");
    v[9] = "12";
    riscrivi(p, v, v.size());
    DatiForo prima;
    prima.DoppiaNervatura = 1;
    const DatiForo r = leggi(p, prima);
    EXPECT_EQ(r.DoppiaNervatura, 0);
    EXPECT_EQ(r.RigTag, 1);
}

// Fixed-width rim beams, boxes 45 "30" and 46 "28": saved and reopened, the run's empty-box check
// passes (their two lines were written empty, and the reopened project stopped at box 45).
TEST_F(FileForo, DepthsOfFixedWidthRimBeamsAreKept) {
    DatiForo d = ForoEsempio();
    d.Personalizza = 1;
    d.TestoDati[kForoAltezzaTraveSin] = "30";
    d.TestoDati[kForoAltezzaTraveDes] = "28";
    DatiForo r = leggi(scrivi("fisse.for", d));
    EXPECT_EQ(r.TestoDati[kForoAltezzaTraveSin], "30");
    EXPECT_EQ(r.TestoDati[kForoAltezzaTraveDes], "28");
    EXPECT_TRUE(VerificaBaseValoriForo(r, [](int) { return true; }).ok);
    // A file whose two lines are empty reads as before: the boxes empty, the check names box 45.
    const fs::path p = testing::temp_root() / "fisse.for";
    std::vector<std::string> v = righe(p);
    v[58] = v[59] = "";
    riscrivi(p, v, v.size());
    r = leggi(p);
    EXPECT_EQ(r.TestoDati[kForoAltezzaTraveSin], "");
    const EsitoVerificaForo e = VerificaBaseValoriForo(r, [](int) { return true; });
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.casella, kForoAltezzaTraveSin);
    EXPECT_EQ(e.messaggio, "Campo dati vuoto non ammesso!");
}

// Fault pinned: a project cut short (the first 30 of its 86 lines) opened as valid over the one
// open before, its later boxes empty. A body cut after any of its lines is refused before
// anything is taken from it: the record stays as it was. The full body still reads.
TEST_F(FileForo, ABodyCutShortIsRefusedAndChangesNothing) {
    DatiForo d = ForoEsempio();
    d.TipoForo = 2;
    d.MaterialeCA = 0;
    d.MaterialeAcciaio = 1;
    d.ClasseFe = 1;
    d.ProfiloScelto = 4;
    const fs::path p = scrivi("corto.for", d);
    const std::vector<std::string> v = righe(p);
    ASSERT_EQ(v.size(), 1u + kRigheCorpoForo + kRigheOpzioniForo);
    DatiForo aperto = ForoEsempio();
    aperto.TestoDati[kForoLuceForoX] = "77";
    AcquisisciParametriForo(aperto);
    for (std::size_t taglio = 1; taglio < 1 + kRigheCorpoForo; ++taglio) {
        riscrivi(p, v, taglio);
        DatiForo r = aperto;
        rt::TextFileReader f(p);
        f.read_line();
        try {
            LeggiCorpoForo(f, r);
            ADD_FAILURE() << "cut after line " << taglio << " read as valid";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), rt::kPastEndOfFile) << taglio;
        }
        EXPECT_EQ(r, aperto) << "cut after line " << taglio;
    }
    // The body whole and the options cut: the body reads, the options keep what they were.
    riscrivi(p, v, 1 + kRigheCorpoForo);
    const DatiForo r = leggi(p);
    EXPECT_EQ(r.TipoForo, 2);
    EXPECT_EQ(r.ClasseFe, 1);
    EXPECT_EQ(r.ProfiloScelto, 4);
    EXPECT_EQ(r.TestoDati, d.TestoDati);
}

// Fault pinned: a box text with two separators changed at every open ("1,0,0" became "1.0,0",
// then "1.0.0"): only the first separator was turned. A number takes the user's separator
// whatever it was written with; a text that is no number of either notation reads as stored,
// the same at every open.
TEST_F(FileForo, BoxTextsReadTheSameAtEveryOpen) {
    const struct {
        const char* scritto;
        char sep;
        const char* letto;
    } casi[] = {
        {"1,0,0", ',', "1,0,0"}, {"1,0,0", '.', "1,0,0"}, {"1.0.0", ',', "1.0.0"}, {"2.5", ',', "2,5"},
        {"2,5", '.', "2.5"},     {"2,5", ',', "2,5"},     {" 12 ", ',', "12"},    {"12a", ',', "12a"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.scritto << " under '" << c.sep << "'");
        rt::set_decimal_separator(c.sep);
        DatiForo d = ForoEsempio();
        d.TestoDati[kForoRck] = c.scritto;
        DatiForo r = leggi(scrivi("separatori.for", d));
        EXPECT_EQ(r.TestoDati[kForoRck], c.letto);
        // Saved and opened again, twice: nothing moves.
        for (int giro = 0; giro < 2; ++giro) {
            r = leggi(scrivi("separatori.for", r));
            EXPECT_EQ(r.TestoDati[kForoRck], c.letto) << giro;
        }
    }
}

// Letters, a lone "-" or "," in the switch lines and the boxes: read as 0, nothing else moves.
TEST_F(FileForo, BadLinesReadAsZero) {
    const fs::path p = scrivi("lettere.for", ForoEsempio());
    std::vector<std::string> v = righe(p);
    v[1] = "abc";
    v[5] = "9";  // no such shape
    v[13] = "-";
    v[20] = ",";
    v[60] = "xy";
    riscrivi(p, v, v.size());
    const DatiForo r = leggi(p);
    EXPECT_EQ(r.ModoCarichi, 0);
    EXPECT_EQ(r.TipoForo, 0);
    EXPECT_EQ(r.v(kForoRck), 0);
    EXPECT_EQ(r.v(kForoCopriferro), 0);
    EXPECT_EQ(r.v(kForoLuceSolaioX), 500);
    EXPECT_EQ(r.MaterialeCA, 1) << "a code of letters leaves the material";
    EXPECT_EQ(r.ClasseFe, -1);
}

TEST_F(FileForo, OptionsRoundTripAndAShortBlockChangesNothing) {
    const fs::path p = scrivi("opzioni.for", ForoEsempio());
    StatoOpzioniModulo o;
    int tipo = 0;
    {
        rt::TextFileReader f(p);
        for (int k = 0; k < 1 + kRigheCorpoForo; ++k) f.read_line();
        LeggiOpzioniForo(f, o, tipo);
    }
    const StatoOpzioniModulo w = opzioni();
    EXPECT_EQ(tipo, 1);
    EXPECT_TRUE(o.OpzMassetto);
    EXPECT_FALSE(o.OpzIntonaco);
    EXPECT_TRUE(o.OpzTramezzi);
    EXPECT_EQ(o.OpzFiMinPar, w.FiMinPar);
    EXPECT_EQ(o.OpzPSMassetto, 2000);
    EXPECT_EQ(o.OpzIncTramezzi, 100);
    EXPECT_EQ(o.OpzPercentFe, 1);
    EXPECT_EQ(o.OpzAltQuote, 2.5);
    EXPECT_EQ(o.OpzAncorUncino, 8);
    EXPECT_EQ(o.OpzLateriz, 25);
    EXPECT_EQ(o.OpzAncStaf, 10);
    std::vector<std::string> v = righe(p);
    riscrivi(p, v, v.size() - 1);
    StatoOpzioniModulo n = o;
    int tipo2 = 7;
    rt::TextFileReader f(p);
    for (int k = 0; k < 1 + kRigheCorpoForo; ++k) f.read_line();
    EXPECT_ANY_THROW(LeggiOpzioniForo(f, n, tipo2));
    EXPECT_EQ(n, o);
    EXPECT_EQ(tipo2, 7);
}

// The defaults of a new project are the example slab; the option block of "Dunor.cfg" is the
// same 25 lines.
TEST_F(FileForo, TheShippedDefaultBlockIsTheExample) {
    const std::vector<std::string> ini = righe(fs::path(DUNOR_DATA_DIR) / "Dunor.ini");
    std::size_t i = 0;
    while (i < ini.size() && ini[i] != "***FORO") ++i;
    ASSERT_LT(i + kRigheCorpoForo + kRigheOpzioniForo, ini.size());
    rt::TextFileReader f(fs::path(DUNOR_DATA_DIR) / "Dunor.ini");
    for (std::size_t k = 0; k <= i; ++k) f.read_line();
    DatiForo d;
    EXPECT_EQ(LeggiCorpoForo(f, d), kRigheCorpoForo);
    EXPECT_EQ(d, ForoEsempio());
    StatoOpzioniModulo o;
    int tipo = 0;
    LeggiOpzioniForo(f, o, tipo);
    EXPECT_EQ(o.OpzFiMinPrinc, 12);
    EXPECT_EQ(o.OpzPassoMinStaf, 8);
    EXPECT_EQ(o.OpzLateriz, 25);
    EXPECT_EQ(o.OpzPercentFe, 1);
    EXPECT_EQ(o.OpzSpessIntonaco, 1.5);
    EXPECT_EQ(tipo, 2);
    const std::vector<std::string> cfg = righe(fs::path(DUNOR_DATA_DIR) / "Dunor.cfg");
    std::size_t j = 0;
    while (j < cfg.size() && cfg[j] != "***5") ++j;
    ASSERT_LT(j + kRigheOpzioniForo, cfg.size());
    for (int r = 0; r < kRigheOpzioniForo; ++r) EXPECT_EQ(cfg[j + 1 + r], ini[i + 1 + kRigheCorpoForo + r]) << r;
    EXPECT_TRUE(cfg[j + 1 + kRigheOpzioniForo].starts_with("***"));
}

}  // namespace
}  // namespace dunor
