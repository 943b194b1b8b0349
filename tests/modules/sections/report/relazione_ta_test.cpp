// The allowable-stress report: the frame's variant, the chapters before the checks, and the
// checks of reinforced concrete, timber, plain concrete and steel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modules/sections/analysis/verifica_ta.h"
#include "modules/sections/report/relazione_da_verifiche.h"
#include "tests/modules/sections/report/relazione_prova.h"

namespace dunor::test {
namespace {

const std::string kS = "\xCF\x83", kT = "\xCF\x84";  // σ, τ as the box shows the symbol runs

class RelazioneTA : public RelazioneSezione {
protected:
    void SetUp() override {
        RelazioneSezione::SetUp();
        immagine("prova.bmp");
        d.TipoVerifica = "TA_PresFles";
        ammissibili_ca(d);
    }
    EsitoRelazioneSezione relazione() { return CreaFileRTF_TA(f.RTBox, d); }
    platform::RichTextBox& f_box() { return f.RTBox; }
    std::string t() { return f.RTBox.Text(); }
    FinestraSezione f;
};

// ---- the cracked rectangle of the checks: independent closed form -----------------------------

// The 30 × 50 section with 3ø16 at 4 cm from each face in bending by allowable stresses, taken
// as cracked (n = 15). Neutral axis from b·x²/2 + n·As'·(x − c) = n·As·(d − x), cracked inertia
// I = b·x³/3 + n·As'·(x − c)² + n·As·(d − x)², σc = M·x/I, σs = n·M·(d − x)/I.
TEST_F(RelazioneTA, CrackedRectangleAgainstTheClosedForm) {
    sez::DatiVerificaTA v = rettangolo_fessurato("TA_PresFles", 6000);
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
    EXPECT_EQ(riga(s, "Resistenza caratteristica cubica"), "Resistenza caratteristica cubica\t[kg/cm\xC2\xB2] 300");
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


// ---- the three bodies of the checks -----------------------------------------------------------

struct CasoLegno {
    const char* nome;
    double N, M, smax, smin;  // kg, kg·cm, kg/cm²
    std::vector<std::string> righe;  // the normal-stress lines expected, in order
    int falliti;
};
// Timber: A = 100 cm², limits tension 85, compression 75, bending 100 (r = 1 for a generic
// outline). σN = |N|/A; the bending parts σM1 = |σmax − N/A|, σM2 = |σmin − N/A|.
TEST_F(RelazioneTA, TimberNormalStressesByCase) {
    d.Materiale = "Legno";
    d.EscludiFerri = 1;
    d.TipoSezione = "generica";
    d.Area = 100;
    d.SigmaTAmmLegno = 85;
    d.SigmaCAmmLegno = 75;
    d.SigmaFAmmLegno = 100;
    d.TauAmmLegno = 9;
    const std::string u = ")\t[kg/cm\xC2\xB2] ";
    const std::string f = "Tensione principale massima a flessione (" + kS + "f max" + u;
    const std::string tr = "Tensione principale massima a trazione (" + kS + "t max" + u;
    const std::string co = "Tensione principale massima a compressione (" + kS + "c max" + u;
    for (const CasoLegno& c : {
             CasoLegno{"bending", 0, 5000, 80, -80, {f + "80,0"}, 0},
             CasoLegno{"pure tension: |N|/A", -5000, 0, -50, -50, {tr + "50,0"}, 0},
             CasoLegno{"pure compression", 8000, 0, 80, 80, {co + "80,0"}, 1},
             // 20 + 60·85/100 = 71 and 20 + 60·75/100 = 65
             CasoLegno{"tension with bending", -2000, 5000, 40, -80, {tr + "71,0", co + "65,0"}, 0},
             // 30 + 60·75/100 = 75: equal to its limit, passes
             CasoLegno{"compression with bending", 3000, 5000, 90, -30, {co + "75,0"}, 0},
             CasoLegno{"no action", 0, 0, 0, 0, {}, 0},
         }) {
        d.SforzoNormale = c.N;
        d.MomentoRisultante = c.M;
        d.SigmaMax = c.smax;
        d.SigmaMin = c.smin;
        d.TensioneIdeale = std::fabs(c.smax);
        const EsitoRelazioneSezione e = relazione();
        ASSERT_TRUE(e.Salvata) << c.nome;
        const std::string s = t();
        std::size_t at = s.find("Verifica a presso-flessione");
        ASSERT_NE(at, std::string::npos) << c.nome;
        for (const std::string& l : c.righe) {
            const std::size_t q = s.find("\n" + l + "\r", at);
            EXPECT_NE(q, std::string::npos) << c.nome << ": " << l;
            if (q != std::string::npos) at = q;
        }
        std::size_t righe = 0;
        for (const std::string& k : {f, tr, co})
            for (std::size_t p = s.find(k); p != std::string::npos; p = s.find(k, p + 1)) ++righe;
        EXPECT_EQ(righe, c.righe.size()) << c.nome;
        EXPECT_EQ(riga(s, "Tensione ideale ("), "Tensione ideale (" + kS + "id" + u + rt::format_number(std::fabs(c.smax), "0.0")) << c.nome;
        EXPECT_EQ(e.NumNonVerificate, c.falliti) << c.nome;
        esito_coerente(e, f_box());
        EXPECT_EQ(riga(s, "Verifica a taglio"), "") << c.nome;
    }
    // Checked with the limit-state type (timber by allowable stresses): no geometry lines, the
    // body in full.
    d.TipoVerifica = "SLU_PresFles";
    relazione();
    EXPECT_EQ(riga(t(), "Distanza asse neutro"), "");
    EXPECT_EQ(riga(t(), "Distanza fibra baricentrica"), "");
    EXPECT_NE(riga(t(), "Verifica a presso-flessione"), "");
    EXPECT_NE(riga(t(), "Tensione ideale ("), "");
    d.TipoVerifica = "TA_PresFles";
    // The rectangle's coefficient: h = 10 gives r = 1 + (15 − 10)·0.2/7, so σf = 100/r = 87,5.
    d.TipoSezione = "rettangolare";
    d.AltezzaFlessione = 10;
    d.SforzoNormale = 0;
    d.MomentoRisultante = 5000;
    d.SigmaMax = 100;
    d.SigmaMin = -100;
    relazione();
    EXPECT_EQ(riga(t(), "Tensione principale massima a flessione"), f + "87,5");
    // A zero bending limit cannot scale the bending part: "n.d.", failed, the report finished.
    d.SigmaFAmmLegno = 0;
    d.SforzoNormale = -2000;
    const EsitoRelazioneSezione e = relazione();
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(riga(t(), "Tensione principale massima a trazione"), tr + "n.d.");
    EXPECT_TRUE(marcata(f_box(), "Tensione principale massima a trazione"));
}

// Timber shear and torsion: a negative shear gets the same paragraphs, by its absolute value.
TEST_F(RelazioneTA, TimberShearAndTorsionWithANegativeShear) {
    d.Materiale = "Legno";
    d.EscludiFerri = 1;
    d.Area = 360;
    d.TauAmmLegno = 9;
    d.SigmaFAmmLegno = 100;
    d.TipoVerifica = "TA_FlesTag";
    for (const double V : {3000.0, -3000.0}) {
        d.Taglio = V;
        d.MomentoTorcente = 50;
        d.TauDaTaglio = 12.5;
        d.TauDaTorsione = -2;
        d.TensioneIdeale = 40;
        const EsitoRelazioneSezione e = relazione();
        const std::string s = t();
        EXPECT_EQ(riga(s, "Verifica a taglio"), "Verifica a taglio") << V;
        EXPECT_EQ(riga(s, "Tensione tangenziale massima da taglio ("),
                  "Tensione tangenziale massima da taglio (" + kT + "tag)\t[kg/cm\xC2\xB2] 12,5");
        EXPECT_EQ(riga(s, "Verifica a Taglio e Torsione"), "Verifica a Taglio e Torsione");
        EXPECT_EQ(riga(s, "Tensione tangenziale massima totale ("),
                  "Tensione tangenziale massima totale (" + kT + "max)\t[kg/cm\xC2\xB2] 14,5");
        EXPECT_EQ(e.NumNonVerificate, 2) << V;  // 12,5 and 14,5 above 9
        EXPECT_EQ(e.Messaggi.size(), 1u);
    }
    d.Taglio = 0;
    relazione();
    EXPECT_EQ(riga(t(), "Verifica a Torsione"), "Verifica a Torsione");
}

struct CasoCorpo {
    const char* nome;
    const char* materiale;
    int escludi;
    const char* tipo;
    double smax, smin, sferro, tv, tt, tid;
    std::vector<std::string> righe;
    int falliti;
};
// Reinforced concrete (σc 97,5, σf 2600, τc1 18,28, τ with torsion 22,85), plain concrete
// (97,5 and 18,28) and steel (1600 and 923,8): which lines each check type writes, which fail.
TEST_F(RelazioneTA, ConcreteAndSteelBodies) {
    d.SigmaAmmAcciaio = 1600;
    d.TauAmmAcciaio = 923.8;
    d.Taglio = 2000;
    d.MomentoTorcente = 100;
    for (const CasoCorpo& c : {
             CasoCorpo{"c.a. at the limits", "Calcestruzzo", 0, "TA_PresFles", 97.5, -20, -2600, 0, 0, 0,
                       {"Tensione principale massima nel cls (" + kS + "c max", "Tensione principale minima nel cls (" + kS + "c min",
                        "Tensione principale massima nell'acciaio (" + kS + "f max"},
                       0},
             CasoCorpo{"c.a. above", "Calcestruzzo", 0, "TA_PresFles", 97.6, -20, 2600.1, 0, 0, 0,
                       {"Tensione principale massima nel cls (", "Tensione principale minima nel cls (",
                        "Tensione principale massima nell'acciaio ("},
                       2},
             CasoCorpo{"c.a. shear and torsion", "Calcestruzzo", 0, "TA_TagTor", 50, 0, 0, 10, 10, 60,
                       {"Tensione tangenziale massima da taglio nel cls (" + kT + "v max",
                        "Tensione tangenziale massima da torsione nel cls (" + kT + "t max",
                        "Tensione tangenziale massima totale nel cls (" + kT + "max"},
                       0},
             CasoCorpo{"c.a. bending and shear", "Calcestruzzo", 0, "TA_FlesTag", 50, -10, 1000, 12, 12, 99,
                       {"Tensione principale massima nel cls (", "Tensione principale minima nel cls (",
                        "Tensione principale massima nell'acciaio (", "Tensione tangenziale massima da taglio nel cls (",
                        "Tensione tangenziale massima da torsione nel cls (", "Tensione tangenziale massima totale nel cls (",
                        "Tensione ideale nel cls (" + kS + "id"},
                       2},  // 12 + 12 > 22,85; 99 > 97,5
             CasoCorpo{"plain concrete", "Calcestruzzo", 1, "TA_FlesTag", 97.5, -5, 0, 18.28, 0, 97.5,
                       {"Tensione principale massima (" + kS + "max", "Tensione principale minima (" + kS + "min",
                        "Tensione tangenziale massima da taglio (" + kT + "tag",
                        "Tensione tangenziale massima da torsione (" + kT + "tor",
                        "Tensione tangenziale massima totale (" + kT + "max", "Tensione ideale (" + kS + "id"},
                       0},
             CasoCorpo{"steel", "Acciaio", 1, "TA_FlesTag", 1500, -1700, 0, 500, -450, 1620,
                       {"Tensione principale massima (", "Tensione principale minima (", "Tensione tangenziale massima da taglio (",
                        "Tensione tangenziale massima da torsione (", "Tensione tangenziale massima totale (", "Tensione ideale ("},
                       3},  // |−1700| > 1600; 500 + 450 > 923,8; 1620 > 1600
             CasoCorpo{"steel bending only", "Acciaio", 1, "TA_PresFles", 1500, -1500, 0, 0, 0, 0,
                       {"Tensione principale massima (", "Tensione principale minima ("}, 0},
         }) {
        d.Materiale = c.materiale;
        d.EscludiFerri = c.escludi;
        d.TipoVerifica = c.tipo;
        d.SigmaMax = c.smax;
        d.SigmaMin = c.smin;
        d.SigmaFerroMax = c.sferro;
        d.TauDaTaglio = c.tv;
        d.TauDaTorsione = c.tt;
        d.TensioneIdeale = c.tid;
        const EsitoRelazioneSezione e = relazione();
        ASSERT_TRUE(e.Salvata) << c.nome;
        const std::string s = t();
        const std::string checks = s.substr(s.rfind("VERIFICHE"));
        std::size_t at = 0, n = 0;
        for (const std::string& l : c.righe) {
            const std::size_t q = checks.find("\n" + l, at);
            EXPECT_NE(q, std::string::npos) << c.nome << ": " << l;
            if (q != std::string::npos) at = q + 1;
        }
        for (std::size_t p = checks.find("\nTensione "); p != std::string::npos; p = checks.find("\nTensione ", p + 1)) ++n;
        EXPECT_EQ(n, c.righe.size()) << c.nome << checks;
        EXPECT_EQ(e.NumNonVerificate, c.falliti) << c.nome;
        EXPECT_EQ(e.Messaggi.size(), c.falliti ? 1u : 0u) << c.nome;  // one message however many
        esito_coerente(e, f.RTBox);
    }
}

// ---- what the report takes from the run ---------------------------------------------------------

// A timber 12 × 30 in bending with a negative shear: τ at the neutral axis is 1.5·|V|/A
// (Jourawski on a rectangle), the depth normal to the neutral axis is 30 under Mx and 12 under
// My; without shear the ideal stress is |σmax|, never what an earlier run left.
TEST_F(RelazioneTA, FilledFromTheRun) {
    sez::DatiVerificaTA v;
    v.Materiale = "Legno";
    v.EscludiFerri = true;
    v.contorno = {{0, 0}, {0, 30}, {12, 30}, {12, 0}};
    v.Mx = 900;
    v.TipoVerifica = "TA_PresFles";
    sez::EsitoVerificaTA e = sez::VerificaTA(v);
    ASSERT_TRUE(e.valido);
    d.TensioneIdeale = 999;
    d.TauDaTaglio = 7;
    RiempiVerificaTA(d, v, e);
    const double W = 12.0 * 30 * 30 / 6;
    EXPECT_NEAR(d.SigmaMax, 90000 / W, 1e-6 * 90000 / W);
    EXPECT_NEAR(d.TensioneIdeale, std::fabs(d.SigmaMax), 1e-9);
    EXPECT_EQ(d.TauDaTaglio, 0);
    EXPECT_NEAR(d.AltezzaFlessione, 30, 1e-9);
    EXPECT_NEAR(d.MomentoRisultante, 90000, 1e-9);
    EXPECT_NEAR(d.YBaricentro, 15, 1e-9);

    v.Mx = 0;
    v.My = 300;
    e = sez::VerificaTA(v);
    RiempiVerificaTA(d, v, e);
    EXPECT_NEAR(d.AltezzaFlessione, 12, 1e-9);

    v.My = 0;
    v.Mx = 900;
    v.TipoVerifica = "TA_FlesTag";
    sez::DatiTaglioTA tg;
    tg.Taglio = -3000;
    tg.Materiale = "Legno";
    tg.EscludiFerri = true;
    tg.TipoSezione = "rettangolare";
    v.taglio = tg;
    e = sez::VerificaTA(v);
    ASSERT_TRUE(e.valido);
    ASSERT_TRUE(e.taglio && e.taglio->valido);
    RiempiVerificaTA(d, v, e);
    EXPECT_NEAR(d.TauDaTaglio, 1.5 * 3000 / 360, 0.01 * 12.5);
    EXPECT_NEAR(d.TensioneIdeale, std::sqrt(d.SigmaMax * d.SigmaMax + 3 * d.TauDaTaglio * d.TauDaTaglio), 0.01 * d.TensioneIdeale);

    // A run that failed leaves no number of its own nor of an earlier run.
    e.valido = false;
    RiempiVerificaTA(d, v, e);
    EXPECT_EQ(d.SigmaMax, 0);
    EXPECT_EQ(d.TauDaTaglio, 0);
    EXPECT_EQ(d.TensioneIdeale, 0);
}

}  // namespace
}  // namespace dunor::test
