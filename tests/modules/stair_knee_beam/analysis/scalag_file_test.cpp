// The stair's project body and options: the 83 + 33 lines and their order, the round trip under
// either separator, and the files refused before anything is taken from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "modules/stair_knee_beam/analysis/scalag_file.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

class FileScalaG : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        dir_ = fs::temp_directory_path() / ("scalag_file_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        fs::remove_all(dir_);
    }
    fs::path file(const std::string& nome) const { return dir_ / nome; }
    fs::path scrivi(const std::string& nome, const DatiScalaG& d, const StatoOpzioniModulo& o, int tipo) const {
        rt::TextFileWriter f(file(nome));
        ScriviCorpoScalaG(f, d);
        ScriviOpzioniScalaG(f, o, tipo);
        f.close();
        return file(nome);
    }
    static std::vector<std::string> righe(const fs::path& p) {
        std::vector<std::string> v;
        rt::TextFileReader f(p);
        while (!f.at_end()) v.push_back(f.read_line());
        return v;
    }
    static void riscrivi(const fs::path& p, const std::vector<std::string>& v, std::size_t n) {
        rt::TextFileWriter f(p);
        for (std::size_t k = 0; k < n; ++k) f.write_line(v[k]);
        f.close();
    }
    // Every switch, flag, box text and option different, so that a line out of place shows.
    static DatiScalaG dati() {
        DatiScalaG d;
        d.ModoCarichi = 1, d.ModoTensioni = 0, d.InsArmatureAuto = 1, d.SolaioAlleggerito = 1;
        d.OpzioneSfalsamento = 1, d.AzioniSolaioAdiacente = 2, d.PosizioneTestataDx = 1, d.PosizioneTestataSx = 0;
        d.MetodoCalcolo = 1;
        for (int k = 0; k < kNumFavorevoliScalaG; ++k) d.Favorevole[static_cast<std::size_t>(k)] = k % 3;
        for (int i = 0; i < kNumCampiScalaG; ++i) d.TXT_Dati[static_cast<std::size_t>(i)] = std::to_string(i) + ",5";
        d.TXT_Dati[kSgDislivelloPianerottoli] = "-170";
        d.TXT_Dati[kSgLuceSbalzoSx] = "";
        return d;
    }
    static StatoOpzioniModulo opzioni() {
        StatoOpzioniModulo o;
        double v = 1;
        for (double* p : {&o.FiMinPrinc, &o.FiMinPar, &o.FiMinRipart, &o.FiMinStaf, &o.PassoMinStaf}) *p = v++;
        o.AncorDiritto = 40.5, o.AncorL = 20.25, o.AncorUncino = 8, o.TipoEstremi = 3, o.AncStaf = 10;
        o.TaglioParete = 1.5, o.TaglioSagomati = 2.5, o.LuceRipart = 600, o.Cordolo = 30, o.Lateriz = 16.5;
        o.NumSezCampata = 12, o.Intonaco = true, o.Massetto = false, o.Pavimento = true, o.Tompagno = true;
        o.SpessIntonaco = 1.5, o.PSIntonaco = 1800, o.SpessMassetto = 4, o.PSMassetto = 2000;
        o.SpessPavimento = 2, o.PSPavimento = 2400, o.IncTompagno = 1100, o.AltTitolo = 5, o.AltTesto = 2.5;
        o.AltQuote = 2.25, o.VincoliMf = true, o.VincoliMt = false;
        return o;
    }
    // The stored values the working ones were written from.
    static void attese(const StatoOpzioniModulo& w, const StatoOpzioniModulo& o) {
        EXPECT_EQ(o.OpzFiMinPrinc, w.FiMinPrinc);
        EXPECT_EQ(o.OpzFiMinPar, w.FiMinPar);
        EXPECT_EQ(o.OpzFiMinRipart, w.FiMinRipart);
        EXPECT_EQ(o.OpzFiMinStaf, w.FiMinStaf);
        EXPECT_EQ(o.OpzPassoMinStaf, w.PassoMinStaf);
        EXPECT_EQ(o.OpzAncorDiritto, w.AncorDiritto);
        EXPECT_EQ(o.OpzAncorL, w.AncorL);
        EXPECT_EQ(o.OpzTipoEstremi, w.TipoEstremi);
        EXPECT_EQ(o.OpzTaglioParete, w.TaglioParete);
        EXPECT_EQ(o.OpzTaglioSagomati, w.TaglioSagomati);
        EXPECT_EQ(o.OpzLateriz, w.Lateriz);
        EXPECT_EQ(o.OpzNumSez, w.NumSezCampata);
        EXPECT_EQ(o.OpzIntonaco, w.Intonaco);
        EXPECT_EQ(o.OpzPavimento, w.Pavimento);
        EXPECT_EQ(o.OpzTompagno, w.Tompagno);
        EXPECT_EQ(o.OpzSpessIntonaco, w.SpessIntonaco);
        EXPECT_EQ(o.OpzPSPavimento, w.PSPavimento);
        EXPECT_EQ(o.OpzIncTompagno, w.IncTompagno);
        EXPECT_EQ(o.OpzAltTesto, w.AltTesto);
        EXPECT_EQ(o.OpzAltQuote, w.AltQuote);
        EXPECT_EQ(o.OpzVincoliMf, w.VincoliMf);
        EXPECT_EQ(o.OpzVincoliMt, w.VincoliMt);
    }

    fs::path dir_;
};

TEST_F(FileScalaG, RigheInOrdine) {
    const auto v = righe(scrivi("a.scg", dati(), opzioni(), 1));
    ASSERT_EQ(v.size(), static_cast<std::size_t>(kRigheCorpoScalaG + kRigheOpzioniScalaG));
    ASSERT_EQ(kRigheCorpoScalaG, 83);
    ASSERT_EQ(kRigheOpzioniScalaG, 33);
    const char* interruttori[9] = {" 1 ", " 0 ", " 1 ", " 1 ", " 1 ", " 2 ", " 1 ", " 0 ", " 1 "};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(v[static_cast<std::size_t>(k)], interruttori[k]) << "line " << k + 1;
    EXPECT_EQ(v[9], " 0 ") << "chkFav_g_Ramp";
    EXPECT_EQ(v[17], " 2 ") << "chkFav_g2_Pian";
    // Box i on body line 19 + i, numbers with the point.
    EXPECT_EQ(v[18], "0.5");
    EXPECT_EQ(v[18 + kSgDislivelloPianerottoli], "-170");
    EXPECT_EQ(v[18 + kSgLuceSbalzoSx], "");
    EXPECT_EQ(v[82], "64.5");
    // The options: line 1 FiMinPrinc, 11 TaglioParete, 15 Lateriz, 27 TipoCaricoFiniture,
    // 30 AltTesto, 33 VincoliMt.
    EXPECT_EQ(v[83], " 1 ");
    EXPECT_EQ(v[83 + 10], " 1.5 ");
    EXPECT_EQ(v[83 + 14], " 16.5 ");
    EXPECT_EQ(v[83 + 26], " 1 ");
    EXPECT_EQ(v[83 + 29], " 2.5 ");
    EXPECT_EQ(v[83 + 32], " 0 ");
}

// Written under "," and read under "." (and back): the same record, the box texts in the
// reader's notation; every option whole, 2,5 and 16,5 not cut at the comma.
TEST_F(FileScalaG, AndataERitornoConEntrambiISeparatori) {
    const DatiScalaG d = dati();
    const StatoOpzioniModulo w = opzioni();
    const fs::path p = scrivi("a.scg", d, w, 1);
    for (char sep : {'.', ','}) {
        rt::set_decimal_separator(sep);
        rt::TextFileReader f(p);
        const DatiScalaG letti = LeggiCorpoScalaG(f, sep);
        StatoOpzioniModulo o;
        int tipo = 0;
        LeggiOpzioniScalaG(f, o, tipo);
        EXPECT_EQ(tipo, 1);
        attese(w, o);
        EXPECT_EQ(letti.ModoCarichi, 1);
        EXPECT_EQ(letti.AzioniSolaioAdiacente, 2);
        EXPECT_EQ(letti.Favorevole, d.Favorevole);
        EXPECT_EQ(letti.TXT_Dati[kSgLuceRampa], std::string("7") + sep + "5");
        EXPECT_EQ(letti.LuceRampa, 7.5);
        EXPECT_EQ(letti.TXT_Dati[kSgPesoTraveETompagno], "") << "box 47 is computed, never read";
        // Written again under this separator: the same bytes.
        rt::TextFileWriter g(file("b.scg"));
        ScriviCorpoScalaG(g, letti);
        ScriviOpzioniScalaG(g, o.OpzFiMinPrinc == w.FiMinPrinc ? w : o, tipo);
        g.close();
        auto attesa = righe(p);
        attesa[18 + kSgPesoTraveETompagno] = "";
        EXPECT_EQ(righe(file("b.scg")), attesa) << sep;
    }
}

// Fault pinned: option lines read "as an item" were cut at the comma, so a text height of 2,5
// mm came back 2 and a block depth of 16,5 came back 16. Every line reads either separator.
TEST_F(FileScalaG, OpzioniScritteConLaVirgola) {
    auto v = righe(scrivi("a.scg", dati(), opzioni(), 2));
    v[83 + 14] = "16,5";
    v[83 + 29] = " 2,5 ";
    v[83 + 5] = "40,5";
    riscrivi(file("c.scg"), v, v.size());
    rt::set_decimal_separator('.');
    rt::TextFileReader f(file("c.scg"));
    LeggiCorpoScalaG(f, '.');
    StatoOpzioniModulo o;
    int tipo = 0;
    LeggiOpzioniScalaG(f, o, tipo);
    EXPECT_EQ(o.OpzLateriz, 16.5);
    EXPECT_EQ(o.OpzAltTesto, 2.5);
    EXPECT_EQ(o.OpzAncorDiritto, 40.5);
    EXPECT_EQ(tipo, 2);
}

// Fault pinned: a file that ended early was read as far as it went and looked whole. Cut after
// any line, the body or the options refuse it and the options keep what they held; so does a
// check-box line that holds 5.
TEST_F(FileScalaG, FileTroncatoOGuastoRifiutato) {
    const auto v = righe(scrivi("a.scg", dati(), opzioni(), 1));
    StatoOpzioniModulo prima = opzioni();
    prima.OpzAltTesto = 7;
    for (std::size_t n = 0; n < v.size(); ++n) {
        riscrivi(file("t.scg"), v, n);
        rt::TextFileReader f(file("t.scg"));
        StatoOpzioniModulo o = prima;
        int tipo = 9;
        EXPECT_THROW(
            {
                LeggiCorpoScalaG(f, ',');
                LeggiOpzioniScalaG(f, o, tipo);
            },
            rt::Error)
            << "cut after line " << n;
        EXPECT_EQ(o, prima) << n;
        EXPECT_EQ(tipo, 9) << n;
    }
    auto guasto = v;
    guasto[3] = " 5 ";
    riscrivi(file("g.scg"), guasto, guasto.size());
    rt::TextFileReader f(file("g.scg"));
    EXPECT_THROW(LeggiCorpoScalaG(f, ','), rt::Error);
}

// A box's text as a number: empty, a lone comma or minus are 0; either separator.
TEST_F(FileScalaG, TestiDelleCaselle) {
    for (const auto& [t, v] : std::vector<std::pair<const char*, double>>{
             {"", 0}, {",", 0}, {"-", 0}, {"12.5", 12.5}, {"12,5", 12.5}, {"abc", 0}, {"-3,25", -3.25}})
        EXPECT_EQ(ValoreCasellaScalaG(t), v) << t;
    DatiScalaG d;
    d.TXT_Dati[kSgPesoTraveETompagno] = "999";
    d.TXT_Dati[kSgLuceRampa] = "300";
    LeggiDatiMaschera(d);
    EXPECT_EQ(d.Dati[kSgPesoTraveETompagno], 0) << "slot 47 is the load analysis's";
    EXPECT_EQ(d.LuceRampa, 300);
    EXPECT_EQ(d.LuceComplessiva, 300);
}

}  // namespace
}  // namespace dunor
