#pragma once
// The knee-beam stair of the report tests: the shipped defaults with a left cantilever of 100 and
// a right one of 80 (landings 120 and 120, flight 300 rising 170, knee beam 30 × 50, cover 3,
// C25/30, B450C), by limit states; the report's frame on a temporary project "Scala.v1.scg" with
// its load-scheme picture in "\Img".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/materials/materiali.h"
#include "common/stato_opzioni.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/report/scalag_relazione_sl.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"

namespace dunor::test {

struct FinestraRelazioneSG : platform::Form {
    FinestraRelazioneSG() : platform::Form("ScalaG") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

inline std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
inline int comando(const std::string& cmd, const std::filesystem::path& uscita) {
    return std::system((cmd + " > '" + uscita.string() + "' 2>&1").c_str());
}
inline int conta(const std::string& s, const std::string& t) {
    int n = 0;
    for (auto p = s.find(t); p != std::string::npos; p = s.find(t, p + 1)) ++n;
    return n;
}
// Line breaks, tabs and runs of blanks as one blank.
inline std::string piatto(const std::string& s) {
    std::string t;
    for (char ch : s) {
        if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
        if (ch == ' ' && !t.empty() && t.back() == ' ') continue;
        t += ch;
    }
    return t;
}

class RelazioneSG : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        const char* testi[kNumCampiScalaG] = {
            "300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120", "100", "80", "120", "20", "30",
            "30", "170", "16", "10", "17,00", "30,00", "3", "20,00", "-24,32", "4", "40", "10,00", "50,00", "30", "50",
            "30", "40", "30", "40", "672,3", "500,0", "400", "0", "0", "1000", "200", "500", "300", "0", "0", "0", "0",
            "375", "1025", "520", "1238", "480", "1025", "520", "2,98", "11,94", "4500", "3913,04", "15", "0", "0,0",
            "0,0", "0", "0", "0"};
        for (int i = 0; i < kNumCampiScalaG; ++i) d.TXT_Dati[static_cast<std::size_t>(i)] = testi[i];
        LeggiDatiMaschera(d);
        GeoGradino(d);
        d.MetodoCalcolo = 1;
        DatiMateriali dm;
        dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 3, dm.CoeffOmog = 15;
        dm.ClasseCls = "C25/30";
        dm.WLim1 = 0.4, dm.WLim2 = 0.3;
        m = CalcolaMateriali(dm);
        c.Font = FontRelazione{};
        c.UMForza = "[kg";
        c.SistemaUniMis = "ST";
        c.PercorsoLavori = "C:\\Dunor\\LavoriScalaG";
        c.NomeFile = "Scala.v1.scg";
        c.NomeFileBase = "Scala.v1";
        c.Intestazione = "Ing. Mario Rossi - via Roma 1";
        c.MaterialiRun = m;
        c.NumSezCampata = 10;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::remove_all(lavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        platform::Image img(60, 40, 0xFFFFFFFFu);
        for (int x = 0; x < 60; ++x) img.set_pixel(x, 20, 0xFF0000FFu);
        ASSERT_TRUE(img.save_bmp((lavori / "Img" / "Scala.v1_CdC.bmp").string()));
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        std::filesystem::remove_all(lavori);
    }
    // The run of d with the options' constraint criteria.
    const RisultatiScalaG& esegui(int VincoliMf = 1, int VincoliMt = 0) {
        StatoOpzioniModulo o;
        o.VincoliMf = VincoliMf, o.VincoliMt = VincoliMt;
        const AmbienteCarichiScalaG amb{o};
        r = AnalizzaScalaG(d, {amb, {}, &m}, {m.Fcd, m.Fyd, m.Ecm});
        EXPECT_TRUE(r.riuscito) << r.messaggio;
        c.Dati = &d, c.Risultati = &r;
        c.VincoliMf = VincoliMf, c.VincoliMt = VincoliMt;
        return r;
    }
    RelazioneSLSG relazione() {
        FinestraRelazioneSG w;
        RelazioneSLSG e = CreaFileRTF_SL_SG(w.RTBox, c);
        testo = piatto(w.RTBox.Text());
        return e;
    }
    std::filesystem::path rtf() const { return lavori / "Doc" / "Scala.v1.rtf"; }

    DatiScalaG d;
    MaterialiCalcolo m;
    RisultatiScalaG r;
    ContestoRelazioneSG c;
    std::filesystem::path lavori;
    std::string testo;
};

}  // namespace dunor::test
