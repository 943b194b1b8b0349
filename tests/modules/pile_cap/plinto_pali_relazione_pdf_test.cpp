// The pile cap's reports as the engineer reads them: "Aggiorna Calcoli" by limit states and by
// allowable stresses through the window, the saved report turned into a PDF by LibreOffice and
// read back by pdftotext, its printed numbers against the re-check's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/plinto/report/relazione_plinto.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "tests/modules/pile_cap/plinto_pali_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

std::string n(double v, const char* p) { return rt::format_number(v, p); }

class RelazionePdfPlintoPali : public testing::SessionePlintoPali {
protected:
    void aggiorna() {
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        w().AggiornaCalcoli();
        ASSERT_TRUE(w().riverifica().Riuscito) << w().riverifica().Messaggio;
    }
    // The saved report as LibreOffice lays it out, tabs and runs of blanks as one blank.
    std::string pdf() {
        const fs::path rtf = lavori() / "Doc" / Percorsi.FileRelazione;
        EXPECT_TRUE(fs::exists(rtf)) << rtf;
        const fs::path dir = lavori() / "pdf";
        fs::create_directories(dir);
        const testing::ConversionePdf c = testing::converti_in_pdf(rtf, dir);
        EXPECT_TRUE(c) << c.uscita;
        const fs::path testo = dir / "testo.txt";
        EXPECT_EQ(std::system(("pdftotext -layout '" + c.pdf.string() + "' '" + testo.string() + "'").c_str()), 0);
        std::ifstream f(testo, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        std::string t;
        for (char ch : s.str()) {
            if (ch == '\t') ch = ' ';
            if (ch == ' ' && !t.empty() && t.back() == ' ') continue;
            t += ch;
        }
        return t;
    }
};

// By limit states: the title, the data typed, the design actions from the run's factors, the
// bending, shear and punching resistances and the soil's Ed of the re-check, the concrete.
TEST_F(RelazionePdfPlintoPali, StatiLimiteLettiDalPdf) {
    apri();
    ASSERT_TRUE(salva("pdf_sl.plp"));
    ASSERT_NO_FATAL_FAILURE(aggiorna());
    const std::string t = pdf();
    const RiverificaPlinto& e = w().riverifica();
    const auto& R = e.Risultati;
    const auto& v = R.Verifiche;
    const auto& p = R.Progetto;
    const DatiPlinto& d = w().dati();
    const auto intero_o = [](double x, const char* f) { return n(x, x == std::trunc(x) ? "0" : f); };
    const std::string kTm = "[t\xC2\xB7m] ", kKgCm2 = "[kg/cm\xC2\xB2] ";
    for (const std::string& x :
         {std::string("PLINTO SU PALI IN C.A."), std::string("col metodo semiprobabilistico agli Stati Limite."),
          "Dimensione plinto in dir.X [cm] " + intero_o(d.LarghezzaPlinto, "0.0"),
          "Peso proprio del plinto (G1) [t] " + intero_o(R.Calcolo.PesoPlinto / 1000, "0.0"),
          "(MEd,x) " + kTm + n(p.MomentoMaxX / 1e5, "0.0"),
          "(MRd,x) " + kTm + intero_o(v.MomentoUltimoX / 1000, "0.0"),
          "Armatura a flessione in direzione X [cm\xC2\xB2] " + n(e.Somme.X.AreaFerri, "0.0") + " (" +
              e.Somme.X.ArmFlessione + ")",
          "Armatura a flessione in direzione Y [cm\xC2\xB2] " + n(e.Somme.Y.AreaFerri, "0.0") + " (" +
              e.Somme.Y.ArmFlessione + ")",
          "(VRd,x) [t] " + n(v.VRd1X / 1000, "0.0"), "(VRd) [t] " + n(v.VRd1Punzonamento / 1000, "0.0"),
          "(Ed) " + kKgCm2 + n(R.Ed, R.Pressioni.Massima == std::trunc(R.Pressioni.Massima) ? "0" : "0.00"),
          "[m\xC2\xB3] " + n(VolumeClsPlinto(d, p), "0.00"), std::string("Tab. 2 - Totali per diametro")})
        EXPECT_NE(t.find(x), std::string::npos) << x;
    EXPECT_EQ(t.find("PLINTO DIRETTO"), std::string::npos);

    // The totals per diameter against the records: the lengths N L of the schedule's "L=", the
    // masses pi d^2/4 L N at the program's 7845 kg/m3 of steel, each record's to the hundredth.
    std::map<int, std::pair<double, double>> totali;
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        const int D = Armature.Ferri.Diametro(i), N = Armature.Ferri.NumFerriGruppo(i);
        const std::string testo = Armature.Ferri.TestoFerro(i).str();
        const auto k = testo.find("L=");
        if (D <= 0 || N <= 0 || k == std::string::npos) continue;
        const double L = std::stod(testo.substr(k + 2));
        totali[D].first += N * L;
        totali[D].second += std::round(std::numbers::pi * D * D / 400 * L * N * 0.007845 * 100) / 100;
    }
    ASSERT_FALSE(totali.empty());
    for (const auto& [D, tot] : totali) {
        const std::string riga = "\xC3\x98" + std::to_string(D) + " " + n(tot.first / 100, "0.00") + " ";
        const auto i = t.find(riga);
        ASSERT_NE(i, std::string::npos) << riga;
        std::string massa = t.substr(i + riga.size(), t.find_first_of(" \n", i + riga.size()) - i - riga.size());
        std::replace(massa.begin(), massa.end(), ',', '.');
        EXPECT_NEAR(std::stod(massa), tot.second, 0.011) << riga;
    }
}

// By allowable stresses: the moments and steel stresses of both directions and the areas of the
// bars as edited, the concrete.
TEST_F(RelazionePdfPlintoPali, TensioniAmmissibiliLetteDalPdf) {
    apri();
    dunor().OpzTA.click();
    ASSERT_TRUE(salva("pdf_ta.plp"));
    ASSERT_NO_FATAL_FAILURE(aggiorna());
    const std::string t = pdf();
    const RiverificaPlinto& e = w().riverifica();
    const auto& v = e.Risultati.Verifiche;
    const auto& p = e.Risultati.Progetto;
    const auto intero_o = [](double x, const char* f) { return n(x, x == std::trunc(x) ? "0" : f); };
    for (const std::string& x :
         {std::string("PLINTO SU PALI IN C.A."), std::string("Metodo di verifica: Tensioni Ammissibili"),
          "Momento massimo [t\xC2\xB7m] " + n(p.MomentoMaxX / 1e5, "0.0"),
          "Momento massimo [t\xC2\xB7m] " + n(p.MomentoMaxY / 1e5, "0.0"),
          "f max) [kg/cm\xC2\xB2] " + intero_o(v.SigmaSX, "0.0"), "f max) [kg/cm\xC2\xB2] " + intero_o(v.SigmaSY, "0.0"),
          "Armatura a flessione [cm\xC2\xB2] " + n(e.Somme.X.AreaFerri, "0.0") + " (" + e.Somme.X.ArmFlessione + ")",
          "Armatura a flessione [cm\xC2\xB2] " + n(e.Somme.Y.AreaFerri, "0.0") + " (" + e.Somme.Y.ArmFlessione + ")",
          "[m\xC2\xB3] " + n(VolumeClsPlinto(w().dati(), p), "0.00")})
        EXPECT_NE(t.find(x), std::string::npos) << x;
}

}  // namespace
}  // namespace dunor
