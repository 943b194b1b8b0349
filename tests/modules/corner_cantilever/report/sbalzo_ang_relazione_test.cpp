// The corner cantilever's reports on a run laid out and checked again: the lines and their
// numbers against the records, only the failing line marked and each counted once, what each
// method prints of its own, the heading and signature, the file's name, and what a report that
// could not be saved or lacks its picture says; through LibreOffice, the chapters in order, the
// tables and the plan picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "runtime/text.h"
#include "tests/support/temp_root.h"
#include "tests/modules/corner_cantilever/report/sbalzo_ang_prova_relazione.h"
#include "tests/modules/retaining_wall/relazione_pdf.h"

namespace dunor::test {
namespace {

bool contiene(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }
int conta(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

using RelazioneSbalzoAngolo = RelazioneSbalzoAngTest;

TEST_F(RelazioneSbalzoAngolo, AllowableStressLinesAreTheRecordsFields) {
    esegui(0);
    const RelazioneSbalzoAng e = scrivi();
    ASSERT_TRUE(e.Esito.Salvata) << (e.Esito.Messaggi.empty() ? "" : e.Esito.Messaggi[0]);
    EXPECT_EQ(e.Esito.FileRelazione, "Sbalzo.v1.rtf");
    EXPECT_EQ(e.Esito.Fallimenti, 0);
    EXPECT_TRUE(RigheColorate(f.RTBox).empty());
    const std::string t = f.RTBox.Text();
    const RisultatiSbalzoAng& r = v.Risultati;
    const DatiSbalzoAng& d = corsa.Dati;
    for (const std::string& s : std::vector<std::string>{std::string("Luce sbalzo d'angolo\t[cm] 150"), "Copriferro\t[cm] 2,5", "Tensioni Ammissibili.",
          "Base\t[cm] " + n(r.BaseTraveContrappeso, "0"),
          "Momento massimo\t[kg\xC2\xB7m] " + n(r.MomentoTraveContrappeso, "0.0"),
          "Taglio massimo\t[kg] " + n(r.CaricoRisultante, "0.0"), "Armatura superiore\t" + r.FerriSupTrave,
          "Armatura inferiore\t" + r.FerriInfTrave, "(" + r.StaffeTrave + ")",
          "Tensione massima nell'acciaio\t[kg/cm\xC2\xB2] " + n(r.SigmaFeTrave, "0.0") + " < " + n(d.SigmaFeAmm, "0"),
          "Tensione massima nel cls\t[kg/cm\xC2\xB2] " + n(r.SigmaCSbalzo, "0.0") + " < " + n(d.SigmaCAmm, "0.0"),
          "Tensione tangenziale massima\t[kg/cm\xC2\xB2] " + n(r.TauSbalzo, "0.0"),
          "Momento massimo (M = P\xC2\xB7" "e)\t[kg\xC2\xB7m] " + n(r.MomentoSbalzo, "0.0"),
          "Taglio massimo (V = 2\xC2\xB7P)\t[kg] " + n(2 * r.CaricoRisultante, "0.0"), "Armatura principale\t" + r.FerriSbalzo,
          "Armatura di ripartizione\trete " + r.FerriRipartizione,
          "Armatura (B450C)\t[kg] " + n(std::ceil(e.Computo.PesoTotaleFerri), "0"), "Il Tecnico", "( Ing. Rossi )",
          "Committente: \tCondominio Aurora"})
        EXPECT_TRUE(contiene(t, s)) << s;
    // Limit-state lines have no place here.
    for (const char* s : {"Verifiche SLU", "Asse neutro", "Fessurazione", "D.M."}) EXPECT_FALSE(contiene(t, s)) << s;
    // The T.A. line of the steel mass is the bill's total rounded up.
    EXPECT_GT(e.Computo.PesoTotaleFerri, 0);
}

// A beam whose top bars are cut to 2ø8 fails its steel stress: that line alone is bold red, the
// cantilever's passing checks and the bill after it stay black; one closing message.
TEST_F(RelazioneSbalzoAngolo, OnlyTheFailingLineIsMarkedAndCountedOnce) {
    corsa = prova::Corsa(prova::Angolo(0));
    int primo = 0;
    for (int i = corsa.Armature.NumFerri; i >= 1; --i)
        if (prova::TipoFerro(corsa.Armature, i) == "dir_sup") {
            corsa.Armature.Ferri.Diametro(i) = 8;
            corsa.Armature.Ferri.NumFerriGruppo(i) = 1;
            primo = i;
        }
    ASSERT_GT(primo, 0);
    ricontrolla();
    const RisultatiSbalzoAng& r = v.Risultati;
    ASSERT_GT(r.SigmaFeTrave, corsa.Dati.SigmaFeAmm);
    const int attese = (r.SigmaFeTrave > corsa.Dati.SigmaFeAmm) + (r.SigmaCTrave > corsa.Dati.SigmaCAmm) +
                       (r.TauTrave > corsa.Dati.TauC1);
    const RelazioneSbalzoAng e = scrivi();
    EXPECT_EQ(e.Esito.Fallimenti, attese);
    EXPECT_EQ(conta(e.Esito.Messaggi, "Una o più verifiche non sono soddisfatte!"), 1);
    const std::vector<std::string> rosse = RigheColorate(f.RTBox);
    ASSERT_EQ(static_cast<int>(rosse.size()), attese);
    EXPECT_TRUE(contiene(rosse[0], "Tensione massima nell'acciaio"));
    EXPECT_TRUE(contiene(rosse[0], n(r.SigmaFeTrave, "0.0") + " > "));

    // A cantilever with τ above τc1: its τ line is the marked one, the heading after it is not.
    v.Risultati = RiEseguiCalcoliSbalzoAng(prova::Corsa(prova::Angolo(0)).Armature, corsa.Risultati).Risultati;
    v.Risultati.TauSbalzo = corsa.Dati.TauC1 + 3;
    FinestraRelazioneSbalzoAng g;
    const RelazioneSbalzoAng e2 = CreaFileRTF_SbalzoAng(g.RTBox, c);
    EXPECT_EQ(e2.Esito.Fallimenti, 1);
    const std::vector<std::string> rosse2 = RigheColorate(g.RTBox);
    ASSERT_EQ(rosse2.size(), 1u);
    EXPECT_TRUE(contiene(rosse2[0], "Tensione tangenziale massima"));
    EXPECT_TRUE(contiene(rosse2[0], n(corsa.Dati.TauC1 + 3, "0.0")));
}

TEST_F(RelazioneSbalzoAngolo, LimitStateLinesAndTheirChecks) {
    esegui(1);
    const RelazioneSbalzoAng e = scrivi();
    ASSERT_TRUE(e.Esito.Salvata);
    const RisultatiSbalzoAng& r = v.Risultati;
    const MaterialiCalcolo& m = r.Costanti;
    const std::string t = f.RTBox.Text();
    const double dS = corsa.Dati.AltezzaSolaio - corsa.Dati.Copriferro;
    for (const std::string& s : std::vector<std::string>{std::string("(D.M. 17/01/2018)"), "col metodo semiprobabilistico agli Stati Limite.", "Verifiche SLU",
          "Asse neutro (x/d = " + n(r.AsseNeutroTrave / dS, "0.00") + " < " + n(m.RapportoAsseNeutroLim, "0.00") +
              ")\t[cm] " + n(r.AsseNeutroTrave, "0.0"),
          ")\t[kg] " + n(r.VRsdTrave, "0"), ")\t[kg] " + n(r.VRcdTrave, "0"), ")\t[kg] " + n(r.VRdSbalzo, "0"),
          "Verifiche SLE - Stato limite di limitazione delle tensioni", "Verifiche SLE - Fessurazione",
          "[kg/cm\xC2\xB2] " + n(r.SigSRaraTrave, "0.0"), "Armatura superiore\t[cm\xC2\xB2] " + n(r.AreaFerroTraveNec, "0.00")})
        EXPECT_TRUE(contiene(t, s)) << s;
    for (const char* s : {"Tensioni Ammissibili.", "Tensione massima nell'acciaio", "Tensione tangenziale massima"})
        EXPECT_FALSE(contiene(t, s)) << s;
    EXPECT_EQ(e.Esito.Fallimenti, static_cast<int>(RigheColorate(f.RTBox).size()));

    // Another steel cites the older decree.
    DatiSbalzoAng d = prova::Angolo(1);
    prova::Imposta(d, kSaFyk, 4400);
    corsa.Dati = d;
    FinestraRelazioneSbalzoAng g;
    EXPECT_TRUE(contiene((CreaFileRTF_SbalzoAng(g.RTBox, c), g.RTBox.Text()), "(D.M. 14/9/2005)"));
}

TEST_F(RelazioneSbalzoAngolo, UncrackedBeamAndTheConcreteAloneInShear) {
    esegui(1);
    RisultatiSbalzoAng& r = v.Risultati;
    const double P = r.CaricoRisultante;
    r.MomFessQPTrave = 10 * r.MomentoTraveContrappeso;  // uncracked
    r.MomFessFreqTrave = 0;
    r.AmpFessFreqTrave = 0;  // cracked, no width: neither line
    // The concrete alone does not hold, the stirrups and struts do: no failure.
    r.VRdTrave = P / 2;
    r.VRsdTrave = r.VRcdTrave = 2 * P;
    const RelazioneSbalzoAng e = scrivi();
    const std::string t = f.RTBox.Text();
    EXPECT_TRUE(contiene(t, "Trave non fessurata."));
    EXPECT_FALSE(contiene(t, "Ampiezza delle fessure"));
    EXPECT_EQ(e.Esito.Fallimenti, 0) << (RigheColorate(f.RTBox).empty() ? "" : RigheColorate(f.RTBox)[0]);
    // The stirrups give way too: the concrete's line and the stirrups' line, two failures.
    r.VRsdTrave = P / 2;
    FinestraRelazioneSbalzoAng g;
    const RelazioneSbalzoAng e2 = CreaFileRTF_SbalzoAng(g.RTBox, c);
    EXPECT_EQ(e2.Esito.Fallimenti, 2);
    const std::vector<std::string> rosse = RigheColorate(g.RTBox);
    ASSERT_EQ(rosse.size(), 2u);
    EXPECT_TRUE(contiene(rosse[0], n(P / 2, "0")));
}

TEST_F(RelazioneSbalzoAngolo, HeadingSignatureAndName) {
    esegui(0);
    c.StampaIntest = 0;
    c.Intestazione = "Ing. Rossi";
    c.NomeFile = "Sbalzo";
    c.NomeFileBase = "Sbalzo";
    const RelazioneSbalzoAng e = scrivi();
    EXPECT_EQ(e.Esito.FileRelazione, "Sbalzo.rtf");
    const std::string t = f.RTBox.Text();
    EXPECT_EQ(t.rfind("Codice di calcolo:", 0), 0u) << t.substr(0, 40);
    EXPECT_FALSE(contiene(t, "Il Tecnico"));
    // Two versions of one project keep their own reports.
    c.NomeFile = "Sbalzo.v2.sba";
    c.NomeFileBase = "Sbalzo.v2";
    EXPECT_EQ(scrivi().Esito.FileRelazione, "Sbalzo.v2.rtf");
}

TEST_F(RelazioneSbalzoAngolo, UnsavedOrWithoutItsPictureItSaysSo) {
    esegui(0);
    std::filesystem::remove(lavori / "Img" / "Sbalzo.v1_Pianta.bmp");
    const RelazioneSbalzoAng e = scrivi();
    EXPECT_TRUE(e.Esito.Salvata);
    ASSERT_EQ(e.Esito.ImmaginiMancanti.size(), 1u);
    EXPECT_TRUE(contiene(f.RTBox.Text(), "[Immagine non disponibile: Sbalzo.v1_Pianta.bmp]"));
    EXPECT_TRUE(std::any_of(e.Esito.Messaggi.begin(), e.Esito.Messaggi.end(),
                            [](const std::string& m) { return contiene(m, "Immagini non trovate"); }));
    // "\Doc" missing: nothing saved, nothing current, the cause told.
    std::filesystem::remove_all(lavori / "Doc");
    std::filesystem::create_directories(lavori);
    {
        std::ofstream blocco(lavori / "Doc");  // a file where the folder should be
    }
    const RelazioneSbalzoAng g = scrivi();
    EXPECT_FALSE(g.Esito.Salvata);
    EXPECT_EQ(g.Esito.FileRelazione, "");
    EXPECT_TRUE(std::any_of(g.Esito.Messaggi.begin(), g.Esito.Messaggi.end(),
                            [](const std::string& m) { return contiene(m, "Impossibile salvare la relazione"); }));
    // A label without "=" is named.
    corsa.Armature.Ferri.TestoFerro(1) = "2\u00F814";
    std::filesystem::remove(lavori / "Doc");
    std::filesystem::create_directories(lavori / "Doc");
    const RelazioneSbalzoAng h = scrivi();
    ASSERT_FALSE(h.Esito.Messaggi.empty());
    EXPECT_TRUE(contiene(h.Esito.Messaggi[0], "Pos. 1"));
    // Without a re-check there is no report.
    c.Riverifica = nullptr;
    EXPECT_FALSE(scrivi().Esito.Salvata);
}

// The number after the unit of the line that starts with `etichetta` ("… [m²] 3,24"), NaN when
// the line is not there.
double ValoreDopo(const std::string& t, const std::string& etichetta) {
    const std::size_t i = t.find(etichetta);
    if (i == std::string::npos) return std::nan("");
    const std::size_t u = t.find("] ", i + etichetta.size());
    if (u == std::string::npos || u > i + etichetta.size() + 40) return std::nan("");
    std::string x = t.substr(u + 2, 20);
    std::replace(x.begin(), x.end(), ',', '.');
    return std::stod(x);
}

// The report read back from its PDF gives what the moment and the shear of the corner
// cantilever come from, each with its unit, and G2 among the loads, by both methods. The
// expected figures by hand from the input: the loaded square S = W + L − b/2 less the W × W
// square at the column, its centroid by parts, x̄ = (S³/2 − W²(S − W/2)) / (S² − W²) from the
// outer edges, the lever arm e = √2 (L − x̄ − b/4) to the beams' crossing less a quarter of the
// beam's diagonal width, P = q A, M = P e, V = 2P (both halves of the square bear on the
// diagonal section), B = 2√2 W − bp/√2; q = G1 + G2 + Q by allowable stresses, 1.3 G1 + 1.5 G2
// + 1.5 Q by limit states. W is the column's side: this cantilever needs no widening.
TEST_F(RelazioneSbalzoAngolo, CaricoEBracciDelloSbalzoDalPdf) {
    for (const int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        esegui(metodo);
        const DatiSbalzoAng& d = corsa.Dati;
        const RelazioneSbalzoAng e = scrivi();
        ASSERT_TRUE(e.Esito.Salvata);
        const pdf::LetturaPdf l = pdf::LeggiPdf(rt::map_path(e.Esito.File), dunor::testing::temp_root(),
                                                metodo == 0 ? "sbalzo_ang_carichi_ta" : "sbalzo_ang_carichi_sl");
        const std::string& t = l.Testo;
        const double G1 = d.CaricoPermStrutturale, G2 = d.CaricoPermNonStrutturale, Q = d.CaricoAccidentale;
        ASSERT_GT(G2, 0);
        const double q = metodo == 0 ? G1 + G2 + Q : 1.3 * G1 + 1.5 * G2 + 1.5 * Q;
        const double L = d.LuceSbalzo, b = d.BaseTraveBordo, W = d.BasePilastro;
        const double S = W + L - b / 2, A = (S * S - W * W) / 1e4;
        const double xg = (S * S * S / 2 - W * W * (S - W / 2)) / (S * S - W * W);
        const double braccio = std::sqrt(2.0) * (L - xg - b / 4) / 100;
        const double P = q * A;
        if (metodo == 0) {
            EXPECT_NEAR(ValoreDopo(t, "Carico permanente sullo sbalzo (G1)"), G1, 0.05);
            EXPECT_NEAR(ValoreDopo(t, "Carico permanente non strutturale sullo sbalzo (G2)"), G2, 0.05);
            EXPECT_NEAR(ValoreDopo(t, "Carico accidentale sullo sbalzo (Q)"), Q, 0.05);
        } else {
            EXPECT_NEAR(ValoreDopo(t, "Valore caratteristico fisso non strutturale(G2)"), G2, 0.5);
            EXPECT_NEAR(ValoreDopo(t, "Valore di calcolo fisso non strutturale"), 1.5 * G2, 0.5);
        }
        // Printed to 0.1, 0.01 and 0.001: half a unit of the last figure.
        EXPECT_NEAR(ValoreDopo(t, "Lato del quadrato d'angolo (S)"), S, 0.051);
        EXPECT_NEAR(ValoreDopo(t, "Lato di calcolo all'appoggio (W)"), W, 0.051);
        EXPECT_NEAR(ValoreDopo(t, "Area caricata (S\xC2\xB2 - W\xC2\xB2)"), A, 0.0051);
        EXPECT_NEAR(ValoreDopo(t, "Carico di calcolo (q)"), q, 0.051);
        EXPECT_NEAR(ValoreDopo(t, "Risultante del carico (P = q\xC2\xB7" "A)"), P, 0.051);
        EXPECT_NEAR(ValoreDopo(t, "Braccio della risultante (e)"), braccio, 0.00051);
        EXPECT_NEAR(ValoreDopo(t, "Larghezza della sezione (B)"), 2 * std::sqrt(2.0) * W - W / std::sqrt(2.0), 0.051);
        EXPECT_NEAR(ValoreDopo(t, "Momento massimo (M = P\xC2\xB7" "e)"), P * braccio, 0.051);
        EXPECT_NEAR(ValoreDopo(t, "Taglio massimo (V = 2\xC2\xB7P)"), 2 * P, metodo == 0 ? 0.051 : 0.51);
        // Every figure with its unit.
        pdf::InOrdine(t, {"Lato del quadrato d'angolo (S) [cm]", "Area caricata (S\xC2\xB2 - W\xC2\xB2) [m\xC2\xB2]",
                          "Carico di calcolo (q) [kg/m\xC2\xB2]", "Risultante del carico (P = q\xC2\xB7" "A) [kg]",
                          "Braccio della risultante (e) [m]", "Larghezza della sezione (B) [cm]",
                          "Momento massimo (M = P\xC2\xB7" "e) [kg\xC2\xB7m]", "Taglio massimo (V = 2\xC2\xB7P) [kg]"});
    }
}

TEST_F(RelazioneSbalzoAngolo, ThroughLibreOffice) {
    corsa = prova::Corsa(prova::Angolo(0));
    for (int i = 1; i <= corsa.Armature.NumFerri; ++i)
        if (prova::TipoFerro(corsa.Armature, i) == "dir_sup") corsa.Armature.Ferri.Diametro(i) = 8;
    ricontrolla();
    const RelazioneSbalzoAng e = scrivi();
    ASSERT_TRUE(e.Esito.Salvata);
    const pdf::LetturaPdf l = pdf::LeggiPdf(rt::map_path(e.Esito.File), dunor::testing::temp_root(), "sbalzo_ang_ta");
    pdf::InOrdine(l.Testo, {"Codice di calcolo:", "RELAZIONE DI CALCOLO", "SBALZO D'ANGOLO IN C.A.",
                            "Metodo di calcolo e verifica", "Schema statico", "1. DATI GEOMETRICI ED ELASTICI",
                            "Luce sbalzo d'angolo", "2. SOLLECITAZIONI E ARMATURE", "TRAVE DI CONTRAPPESO",
                            "Tensione massima nell'acciaio", "SBALZO D'ANGOLO", "3. COMPUTO MATERIALI",
                            "Tab. 1 - Lista armature principali e secondarie", "Riferimento", "Pos. 1",
                            "Ripartitori sbalzo", "Cordolo sbalzo", "Staffe trave di contrappeso",
                            "Tab. 2 - Totali per diametro", "Diametro", "Armatura (B450C)", "Il Tecnico"});
    // The plan, one picture (with its mask the list names it twice).
    EXPECT_GE(l.Immagini, 1);
    EXPECT_LE(l.Immagini, 2);
    // The totals as the page shows them.
    for (const TotaleComputoSbalzo& x : e.Computo.Totali) EXPECT_TRUE(contiene(l.Testo, n(x.Massa, "0.00")));
    esegui(1);
    const RelazioneSbalzoAng s = scrivi();
    const pdf::LetturaPdf m = pdf::LeggiPdf(rt::map_path(s.Esito.File), dunor::testing::temp_root(), "sbalzo_ang_sl");
    pdf::InOrdine(m.Testo, {"Normativa e Metodo di calcolo", "Diagrammi costitutivi dei materiali", "Carichi",
                            "Verifiche SLU", "Verifiche SLE - Fessurazione", "3. COMPUTO MATERIALI"});
}

}  // namespace
}  // namespace dunor::test
