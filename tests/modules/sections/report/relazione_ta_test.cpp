// The allowable-stress report: the frame's variant, the chapters before the checks, and the
// checks of reinforced concrete, timber, plain concrete and steel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modules/sections/checks/verifica_ta.h"
#include "modules/sections/report/relazione_da_verifiche.h"
#include "tests/modules/sections/report/relazione_prova.h"

namespace dunor::test {
namespace {

// Whether the line beginning with `inizio` is written bold light red.
bool marcata(platform::RichTextBox& box, const std::string& inizio) {
    const std::string t = box.Text();
    const std::size_t q = t.find(inizio);
    if (q == std::string::npos) return false;
    box.SetSelStart(posizione(t, q) + 1);
    box.SetSelLength(3);
    return box.SelBold() == std::optional<bool>(true) && box.SelColor() == std::optional<std::uint32_t>(0x0000FFu);
}

const std::string kS = "\xCF\x83", kT = "\xCF\x84";  // σ, τ as the box shows the symbol runs

class RelazioneTA : public RelazioneSezione {
protected:
    void SetUp() override {
        RelazioneSezione::SetUp();
        immagine("prova.bmp");
        d.TipoVerifica = "TA_PresFles";
        d.SigmaCAmm = 97.5;
        d.SigmaFeAmm = 2600;
        d.TauC0 = 6;
        d.TauC1 = 18.28;
        d.TauTorsione = 22.85;
    }
    EsitoRelazioneSezione relazione() { return CreaFileRTF_TA(f.RTBox, d); }
    std::string t() { return f.RTBox.Text(); }
    FinestraSezione f;
};

// ---- the cracked rectangle of the checks: independent closed form -----------------------------

// The 30 × 50 section with 3ø16 at 4 cm from each face in bending by allowable stresses, taken
// as cracked (n = 15). Neutral axis from b·x²/2 + n·As'·(x − c) = n·As·(d − x), cracked inertia
// I = b·x³/3 + n·As'·(x − c)² + n·As·(d − x)², σc = M·x/I, σs = n·M·(d − x)/I.
TEST_F(RelazioneTA, CrackedRectangleAgainstTheClosedForm) {
    sez::DatiVerificaTA v;
    v.TipoVerifica = "TA_PresFles";
    v.contorno = {{0, 0}, {0, 50}, {30, 50}, {30, 0}};
    for (int i = 0; i < 3; ++i) {
        v.ferri.push_back({4.0 + 11 * i, 4, 16});
        v.ferri.push_back({4.0 + 11 * i, 46, 16});
    }
    v.Parziale = true;
    v.Mx = 6000;  // kg·m
    const sez::EsitoVerificaTA e = sez::VerificaTA(v);
    ASSERT_TRUE(e.valido);
    RiempiVerificaTA(d, v, e);
    d.MomentoX = 6000;
    d.Parziale = 1;
    d.ParzialeAbilitato = true;
    const EsitoRelazioneSezione r = relazione();
    ASSERT_TRUE(r.Salvata) << r.Messaggi.back();

    const double b = 30, c = 4, dd = 46, n = 15, As = 3 * AreaFerro(16), M = 6000 * 100;
    // b/2·x² + 2·n·As·x − n·As·(c + d) = 0
    const double A = b / 2, B = 2 * n * As, C = -n * As * (c + dd);
    const double x = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    const double I = b * x * x * x / 3 + n * As * (x - c) * (x - c) + n * As * (dd - x) * (dd - x);
    const double sc = M * x / I, ss = n * M * (dd - x) / I;
    const std::string s = t();
    EXPECT_EQ(riga(s, "Sezione parzializzata"), "Sezione parzializzata");
    EXPECT_NEAR(numero(riga(s, "Distanza asse neutro dal lembo compresso (y)")), x, 0.02 * x);
    EXPECT_NEAR(numero(riga(s, "Tensione principale massima nel cls (")), sc, 0.02 * sc);
    EXPECT_NEAR(numero(riga(s, "Tensione principale massima nell'acciaio (")), ss, 0.02 * ss);
    EXPECT_EQ(riga(s, "Tensione principale minima nel cls"), "");  // cracked: no minimum line
    EXPECT_EQ(riga(s, "Tensione principale massima nel cls ("),
              "Tensione principale massima nel cls (" + kS + "c max)\t[kg/cm\xC2\xB2] " + rt::format_number(d.SigmaMax, "0.0"));
    EXPECT_EQ(r.NumNonVerificate, 0) << s;  // 6000 kg·m keeps both stresses within 97,5 and 2600
    EXPECT_TRUE(r.Messaggi.empty());
}

// ---- the frame's allowable-stress variant and the chapters before the checks -----------------

TEST_F(RelazioneTA, FrameAndChaptersOfTheAllowableStressReport) {
    d.Intestazione = "Mario Rossi - via Roma 1";
    d.TipoSezione = "rettangolare";
    d.MomentoX = -1500.5;
    d.MomentoY = 0;
    d.SforzoNormale = 2000;
    d.MomentoCentrifugo = -5;
    d.CoeffOmog = 15;
    d.TipoVerifica = "TA_FlesTag";
    d.Taglio = 3000;
    d.AreaStaffe = 1.01;
    d.PassoStaffe = 20;
    d.ClasseCls = "C25/30";
    d.Rck = 300;
    const EsitoRelazioneSezione r = relazione();
    ASSERT_TRUE(r.Salvata);
    const std::string s = t();
    // The 84-character rule, no standard line, the type with its first letter in capitals.
    std::string regola;
    for (int i = 0; i < 84; ++i) regola += "\xC2\xAF";
    EXPECT_NE(s.find(regola), std::string::npos);
    EXPECT_EQ(s.find(regola + "\xC2\xAF"), std::string::npos);
    EXPECT_EQ(riga(s, "Normativa di riferimento"), "");
    EXPECT_EQ(riga(s, "Tipo di sezione: "), "Tipo di sezione: \tRettangolare");
    EXPECT_EQ(riga(s, "Metodo di verifica:"), "Metodo di verifica:\tTensioni Ammissibili");
    // Geometry: the product of inertia printed even when negative; homogenisation " #".
    EXPECT_EQ(riga(s, "Momento centrifugo (Jyz)"), "Momento centrifugo (Jyz)\t[cm4] -5,00");
    EXPECT_EQ(riga(s, "Coeff. di omogeneizzazione"), "Coeff. di omogeneizzazione\t 15");
    // Materials by allowable stresses.
    EXPECT_EQ(riga(s, "Classe del calcestruzzo "), "Classe del calcestruzzo \tC25/30");
    EXPECT_EQ(riga(s, "Rresistenza caratteristica cubica"), "Rresistenza caratteristica cubica\t[kg/cm\xC2\xB2] 300");
    EXPECT_EQ(riga(s, "Tensione principale ammissibile del cls"),
              "Tensione principale ammissibile del cls (" + kS + "c amm)\t[kg/cm\xC2\xB2] 97,5");
    EXPECT_EQ(riga(s, "Tensione tang. massima ammissibile da taglio"),
              "Tensione tang. massima ammissibile da taglio (" + kT + "c1 amm)\t[kg/cm\xC2\xB2] 18,3");
    EXPECT_EQ(riga(s, "Modulo elastico del calcestruzzo"), "");  // the limit-state lines are not there
    // Actions as entered, signs kept, whole test on the value itself; stirrups for shear.
    EXPECT_EQ(riga(s, "Momento in direzione X"), "Momento in direzione X\t[kg\xC2\xB7m] -1500,5");
    EXPECT_EQ(riga(s, "Momento in direzione Y"), "");
    EXPECT_EQ(riga(s, "Sforzo Normale"), "Sforzo Normale\t[kg] 2000");
    EXPECT_EQ(riga(s, "Taglio"), "Taglio\t[kg] 3000");
    EXPECT_EQ(riga(s, "Area staffe"), "Area staffe (\xC3\xB8" "8 a 2 bracci)\t[cm\xC2\xB2] 1,01");
    // The chapters in order, two line breaks between them; the signature of this report.
    std::size_t at = 0;
    for (const char* h : {"VERIFICA SEZIONE IN C.A.", "Materiale:", "DATI GEOMETRICI ED ELASTICI", " Coordinate delle armature",
                          "Classe del calcestruzzo", "Tipo di acciaio", "SOLLECITAZIONI E ARMATURE", "VERIFICHE",
                          "Tensione ideale nel cls", "Il Tecnico"}) {
        const std::size_t q = s.find(h, at);
        ASSERT_NE(q, std::string::npos) << h;
        at = q;
    }
    EXPECT_NE(s.find("Passo staffe \t[cm] 20\r\n\r\n\r\nVERIFICHE"), std::string::npos);  // its own break and two
    EXPECT_NE(s.find("\t______________, 05 marzo 2026"), std::string::npos);
    EXPECT_NE(s.find("\t( Mario Rossi )"), std::string::npos);

    // An allowable-stress report of a limit-state check type: no action line, no geometry lines.
    d.TipoVerifica = "SLU_PresFles";
    relazione();
    EXPECT_EQ(riga(t(), "Momento in direzione X"), "");
    EXPECT_EQ(riga(t(), "Distanza asse neutro"), "");
    EXPECT_EQ(riga(t(), "Metodo di verifica:"), "Metodo di verifica:\tStati Limite");
}

}  // namespace
}  // namespace dunor::test
