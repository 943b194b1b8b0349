// The allowable-stress report through the section window, headless, as a user gets it:
// "TA - Flessione e Taglio..." on the shipped rectangle taken as cracked, and on the same
// outline in timber with a negative shear; the messages answered and "Risultati" opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/stato_percorsi.h"
#include "modules/sections/window/sezioni.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/sections/finestra/sessione_sezioni.h"
#include "tests/support/sessione_modulo.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNonSoddisfatte = "Una o più verifiche non sono soddisfatte!";

class RelazioneTAFinestra : public testing::SessioneSezioni {
protected:
    // The failed lines the results window shows (bold light red).
    std::size_t righe_rosse() {
        std::size_t n = 0;
        for (const platform::RichParagraph& p : w().frmRisult().RTBox.document().paragraphs()) {
            bool rossa = false;
            for (const platform::RichRun& r : p.runs)
                rossa |= r.kind == platform::RichRun::Kind::Text && r.format.bold && r.format.color == 0x0000FFu &&
                         r.text.find_first_not_of(" \t") != std::string::npos;
            n += rossa;
        }
        return n;
    }
    static std::string riga(const std::string& t, const std::string& inizio) {
        const std::size_t p = t.find("\n" + inizio);
        if (p == std::string::npos) return "";
        const std::size_t q = t.find_first_of("\r\n", p + 1);
        return t.substr(p + 1, q - p - 1);
    }
    static double numero(const std::string& l) {
        return rt::to_number(l.substr(l.find_last_of(" \t") + 1), ',');
    }
};

// The shipped 30 × 50 with 2ø16 at 3 cm from the faces, n = 15, taken as cracked: the report's
// stresses are the panel's, the neutral axis that of b·x²/2 + n·As'·(x − d') = n·As·(d − x).
TEST_F(RelazioneTAFinestra, BendingAndShearOnTheCrackedRectangle) {
    dunor().MNU_Verif_TA_FlesTag.click();
    scrivi(10, "8000");
    scrivi(13, "10000");
    w().chkParziale.SetValue(platform::vbChecked);
    const std::size_t p = ui.messages().size();
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    ASSERT_TRUE(w().UltimaRelazione.Salvata) << ::testing::PrintToString(messaggi_da(p));
    const auto m = messaggi_da(p);
    risultati();
    ASSERT_TRUE(w().frmRisult().shown());
    const std::string t = w().frmRisult().RTBox.Text();
    std::size_t at = 0;
    for (const char* h : {"VERIFICA SEZIONE IN C.A.", "Tensioni Ammissibili", "DATI GEOMETRICI ED ELASTICI",
                          "Tensione principale ammissibile del cls", "SOLLECITAZIONI E ARMATURE", "Taglio",
                          "VERIFICHE", "Sezione parzializzata", "Distanza asse neutro dal lembo compresso (y)",
                          "Tensione principale massima nel cls", "Tensione tangenziale massima da taglio nel cls",
                          "Tensione ideale nel cls"}) {
        const std::size_t q = t.find(h, at);
        ASSERT_NE(q, std::string::npos) << h << "\n" << t;
        at = q;
    }
    EXPECT_EQ(riga(t, "Tensione principale minima nel cls"), "");  // cracked
    const double b = 30, d = 47, dp = 3, n = 15, As = 2 * M_PI * 0.64;
    const double A = b / 2, B = 2 * n * As, C = -n * As * (d + dp);
    const double x = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    EXPECT_NEAR(numero(riga(t, "Distanza asse neutro dal lembo compresso (y)")), x, 0.02 * x);
    // The numbers are those of the result panel.
    // The bending-and-shear frame: σc max, τ, σid, the neutral axis in boxes 10 to 13.
    const double sc = rt::to_number(w().Risultati().txtRis(10).Text(), ',');
    EXPECT_NEAR(numero(riga(t, "Tensione principale massima nel cls")), sc, 0.051);
    const double tau = rt::to_number(w().Risultati().txtRis(11).Text(), ',');
    EXPECT_NEAR(numero(riga(t, "Tensione tangenziale massima da taglio nel cls")), tau, 0.051);
    const double id = rt::to_number(w().Risultati().txtRis(12).Text(), ',');
    EXPECT_NEAR(numero(riga(t, "Tensione ideale nel cls")), id, 0.051);
    EXPECT_NEAR(numero(riga(t, "Distanza asse neutro dal lembo compresso (y)")),
                rt::to_number(w().Risultati().txtRis(13).Text(), ','), 0.006);
    // One message exactly when the report shows a failed line, counted as the report says.
    EXPECT_EQ(std::count(m.begin(), m.end(), kNonSoddisfatte), righe_rosse() > 0 ? 1 : 0)
        << ::testing::PrintToString(m);
    EXPECT_EQ(w().UltimaRelazione.NumNonVerificate > 0, righe_rosse() > 0);
    EXPECT_TRUE(fs::is_regular_file(rt::map_path(Percorsi.PercorsoLavori + "\\Doc\\Senza Nome_sez.rtf")));
}

// The same outline in timber by allowable stresses, with a negative shear: the shear paragraph
// and the ideal stress, τ by its magnitude (1.5·|V|/A on a rectangle).
TEST_F(RelazioneTAFinestra, TimberWithANegativeShear) {
    w().cmbMateriale.choose(2);
    ASSERT_EQ(w().dati().Materiale, "Legno");
    w().txtKmod.SetText("0,8");  // the driver asks for it on every timber check
    dunor().MNU_Verif_TA_FlesTag.click();
    scrivi(10, "2000");
    scrivi(13, "-6000");
    const std::size_t p = ui.messages().size();
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita) << ::testing::PrintToString(messaggi_da(p));
    ASSERT_TRUE(w().UltimaRelazione.Salvata) << ::testing::PrintToString(messaggi_da(p));
    risultati();
    const std::string t = w().frmRisult().RTBox.Text();
    std::size_t at = 0;
    for (const char* h : {"VERIFICA SEZIONE OMOGENEA", "Materiale: \tLegno", "Tipo di legname", "VERIFICHE",
                          "Verifica a presso-flessione", "Tensione principale massima a flessione", "Verifica a taglio",
                          "Tensione tangenziale massima da taglio (", "Tensione ideale ("}) {
        const std::size_t q = t.find(h, at);
        ASSERT_NE(q, std::string::npos) << h << "\n" << t;
        at = q;
    }
    EXPECT_NEAR(numero(riga(t, "Tensione tangenziale massima da taglio (")), 1.5 * 6000 / 1500, 0.05 * 6);
    // σf = M/W on the 30 × 50 (r = 0.8 beyond 30 cm of depth): 200000/12500/0.8.
    EXPECT_NEAR(numero(riga(t, "Tensione principale massima a flessione")), 200000.0 / 12500 / 0.8, 0.2);
    const auto m = messaggi_da(p);
    EXPECT_EQ(std::count(m.begin(), m.end(), kNonSoddisfatte), righe_rosse() > 0 ? 1 : 0);
}

}  // namespace
}  // namespace dunor
