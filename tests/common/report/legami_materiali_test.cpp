// The materials' constitutive laws as the limit-state reports list them.
#include <gtest/gtest.h>

#include <string>

#include "common/report/cornice_relazione.h"
#include "common/report/legami_materiali.h"
#include "common/report/testo_relazione.h"
#include "runtime/numbers.h"
#include "tests/common/report/finestra_relazione.h"

namespace dunor {
namespace {

struct Scrittore : relazione::ScrittoreRelazione {
    using ScrittoreRelazione::ScrittoreRelazione;
    FontRelazione f;
    FontRelazione& font() override { return f; }
};

MaterialiCalcolo materiali() {
    MaterialiCalcolo m;
    m.GammaC = 1.5;
    m.EpsC2 = 0.002;
    m.EpsCu = 0.0035;
    m.GammaS = 1.15;
    m.EpsYd = 0.001957;
    m.EpsUd = 0.0675;
    m.LegameAcciaio = "elastico-perfettamente plastico";
    return m;
}

// The figures in the user's separator, a comma here.
class LegamiMateriali : public ::testing::Test, public testing::ConFinestra {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator(prima_); }
    const char prima_ = rt::decimal_separator();
};

TEST_F(LegamiMateriali, TheLinesOfBothLawsWithTheirSymbolsAndFigures) {
    CorniceRelazione c;
    Scrittore w(this->w.RTBox, c, "00-T ");
    relazione::LegameCalcestruzzo(w, materiali());
    w.acapo(1);
    relazione::LegameAcciaio(w, materiali());
    const std::string atteso =
        "\tCalcestruzzo:\r\n"
        "\t\t\t\xE2\x80\xA2 diagramma \xCF\x83-\xCE\xB5 parabola-rettangolo\r\n"
        "\t\t\t\xE2\x80\xA2 fattore per carichi di lunga durata \xCE\xB1 = 0,85\r\n"
        "\t\t\t\xE2\x80\xA2 fattore di sicurezza del materiale \xCE\xB3" "c = 1,50\r\n"
        "\t\t\t\xE2\x80\xA2 allungamenti specifici: \xCE\xB5" "c2 = 0,2%; \xCE\xB5" "cu = 0,35%\r\n"
        "\tAcciaio:\r\n"
        "\t\t\t\xE2\x80\xA2 diagramma \xCF\x83-\xCE\xB5 elastico-perfettamente plastico\r\n"
        "\t\t\t\xE2\x80\xA2 fattore di sicurezza del materiale \xCE\xB3" "s = 1,15\r\n"
        "\t\t\t\xE2\x80\xA2 allungamenti specifici: \xCE\xB5" "yd = 0,196%; \xCE\xB5" "ud = 6,75%";
    EXPECT_EQ(this->w.RTBox.Text(), atteso);
}

// The stairs' reports wrote the break between the laws inside the text of the concrete's last
// line: the report box holds the same document either way.
TEST_F(LegamiMateriali, TheBreakWrittenApartGivesTheSameDocument) {
    CorniceRelazione c;
    const MaterialiCalcolo m = materiali();
    Scrittore w(this->w.RTBox, c, "00-T ");
    relazione::LegameCalcestruzzo(w, m);
    w.acapo(1);
    relazione::LegameAcciaio(w, m);
    const std::string condiviso = this->w.RTBox.TextRTF();

    this->w.RTBox.SetText("");
    Scrittore s(this->w.RTBox, c, "00-T ");
    s.testo("\tCalcestruzzo:\r\n\t\t\t\xE2\x80\xA2 diagramma ");
    s.simbolo("s");
    s.testo("-");
    s.simbolo("e");
    s.testo(" parabola-rettangolo\r\n\t\t\t\xE2\x80\xA2 fattore per carichi di lunga durata ");
    s.simbolo("a");
    s.testo(" = 0,85\r\n\t\t\t\xE2\x80\xA2 fattore di sicurezza del materiale ");
    s.simbolo("g");
    s.pedice("c");
    s.testo(" = " + s.F(m.GammaC, "0.00") + "\r\n\t\t\t\xE2\x80\xA2 allungamenti specifici: ");
    s.simbolo("e");
    s.pedice("c2");
    s.testo(" = " + s.F(100 * m.EpsC2, "0.0") + "%; ");
    s.simbolo("e");
    s.pedice("cu");
    s.testo(" = " + s.F(100 * m.EpsCu, "0.00") + "%\r\n\tAcciaio:\r\n\t\t\t\xE2\x80\xA2 diagramma ");
    s.simbolo("s");
    s.testo("-");
    s.simbolo("e");
    s.testo(" " + m.LegameAcciaio + "\r\n\t\t\t\xE2\x80\xA2 fattore di sicurezza del materiale ");
    s.simbolo("g");
    s.pedice("s");
    s.testo(" = " + s.F(m.GammaS, "0.00") + "\r\n\t\t\t\xE2\x80\xA2 allungamenti specifici: ");
    s.simbolo("e");
    s.pedice("yd");
    s.testo(" = " + s.F(100 * m.EpsYd, "0.000") + "%; ");
    s.simbolo("e");
    s.pedice("ud");
    s.testo(" = " + s.F(100 * m.EpsUd, "0.00") + "%");
    EXPECT_EQ(this->w.RTBox.TextRTF(), condiviso);
}

}  // namespace
}  // namespace dunor
