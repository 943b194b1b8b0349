// The floor slab's report: its tables and lines against the results they name, the bill, the
// marking of failed checks, the file and the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "common/stato_percorsi.h"
#include "common/drawing/finestra_tavola.h"
#include "modules/floor_slab/window/solaio_aggiorna_calcoli.h"
#include "tests/modules/floor_slab/report/relazione_prova.h"

namespace dunor::test {
namespace {

class Relazione : public RelazioniSolaio {
protected:
    // Writes the tables of one writer on a fresh box and gives them back.
    std::vector<TabelleSolaio::Scritta> tabelle(const std::function<void(TabelleSolaio&)>& f) {
        FinestraRelazione w;
        TabelleSolaio t(w.RTBox, c);
        f(t);
        return t.Scritte;
    }
    static std::string rtf(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(Relazione, InternalForceTablesNumberOnFromThree) {
    esegui(SolaioRelazione({450, 520, 380}, 120, 100, true));
    const auto una = tabelle([](TabelleSolaio& t) { t.CreaRTF_UnicaCondizione(); });
    ASSERT_EQ(una.size(), 1u);
    EXPECT_EQ(una[0].Didascalia, "Tab. 3 - Condizione di carico n.1 (per metro di solaio)");
    const auto tutte = tabelle([](TabelleSolaio& t) {
        t.CreaRTF_DiverseCondizioni();
        t.CreaRTF_TabArmature();
    });
    ASSERT_EQ(tutte.size(), 4u + 2u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(tutte[z(k)].Didascalia, "Tab. " + std::to_string(3 + k) + " - Condizione di carico n." +
                                              std::to_string(k + 1) + " (per metro di solaio)");
    EXPECT_EQ(tutte[4].Didascalia, "Tab. 7 - Armatura in campata (per travetto)");
    // NumSezCampata 5: a label and four dittos per span; sections 0.00 … ℓ; end moments equal to
    // the support moments of the condition, the ends carrying the cantilevers'.
    const TableCells& T = tutte[1].Celle;
    EXPECT_EQ(tutte[1].Righe, 3 * 5 + 3);
    EXPECT_EQ(T(1, 4), "{\\f1\\fs17 \\clvmgf Campata 1}11");
    for (int j = 5; j <= 8; ++j) EXPECT_EQ(T(1, j), "{\\f1\\fs17\\dn2\\fs12 \"}19");
    EXPECT_NE(T(2, 4).find(" 0,00}"), std::string::npos);
    EXPECT_NE(T(2, 8).find(" 4,50}"), std::string::npos);
    EXPECT_NE(T(2, 13).find(" 3,80}") == std::string::npos ? T(2, 18).find(" 3,80}") : 0, std::string::npos);
    for (int k = 1; k <= 4; ++k) {
        const SollecitazioniCampata a1 = SollecitazioniCampataSolaio(r, k, 1, 5), a2 = SollecitazioniCampataSolaio(r, k, 2, 5);
        EXPECT_DOUBLE_EQ(a1.M.front(), -r.MomentoSbalzoSin[z(k)]);
        EXPECT_NEAR(a1.M.back(), r.MomentoAppoggioCondizione[z(k)][1], 1e-9);
        EXPECT_NEAR(a2.M.front(), r.MomentoAppoggioCondizione[z(k)][1], 1e-9);
        EXPECT_NEAR(SollecitazioniCampataSolaio(r, k, 3, 5).M.back(), -r.MomentoSbalzoDes[z(k)], 1e-9);
        // The largest moment where the shear vanishes, as the analysis found it.
        EXPECT_NEAR(a2.MomentoMax, r.MomentoMaxCondizione[z(k)][2], 1e-6 * std::fabs(a2.MomentoMax) + 1e-6);
    }
    // The tables' caption says per metre of slab, which the numbers are: their largest end shear
    // is the design's per metre, the joist's of chapter 3 times 1 / spacing (0.5 m here); the
    // largest span moment likewise that of the joist's envelope over 0.5.
    double V = 0, M = 0;
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i <= 3; ++i) {
            const SollecitazioniCampata a = SollecitazioniCampataSolaio(r, k, i, 5);
            V = std::max({V, std::fabs(a.V0), std::fabs(a.V1)});
            M = std::max(M, a.MomentoMax);
        }
    EXPECT_NEAR(V, r.Progetto.TaglioMax, 1e-6 * V);
    EXPECT_NEAR(M * 0.5, r.Progetto.MomentoMaxCampate, 1e-6 * M);
    // A span without load: the larger end moment.
    RisultatiSolaio scarico = r;
    scarico.CaricoCondizione[1][2] = 0;
    const SollecitazioniCampata q0 = SollecitazioniCampataSolaio(scarico, 1, 2, 5);
    EXPECT_DOUBLE_EQ(q0.MomentoMax, std::max(q0.M0, q0.M1));
}

TEST_F(Relazione, BarTablesByCases) {
    esegui(SolaioRelazione({450, 520, 380}, 120, 100, true));
    v.ArmSuperiore[2] = "";
    v.Cavallotti[4] = "";
    r.Solaio.NomeAppoggio[2] = "Trave 2";
    const auto t = tabelle([](TabelleSolaio& w) { w.CreaRTF_TabArmature(); });
    ASSERT_EQ(t.size(), 2u);
    const TableCells& C = t[0].Celle;
    // Both cantilevers: heading, "Sb. sx", the spans, "Sb. dx".
    EXPECT_EQ(t[0].Righe, 3 + 3);
    EXPECT_EQ(C(1, 2), "{\\f1\\fs17 Sb. sx}23");
    EXPECT_EQ(C(1, 6), "{\\f1\\fs17 Sb. dx}23");
    EXPECT_EQ(C(3, 4), "{\\f1\\fs17 ---}26");
    const TableCells& A = t[1].Celle;
    EXPECT_EQ(A(1, 3), "{\\f1\\fs17 Tr}40");
    EXPECT_EQ(A(2, 5), "{\\f1\\fs17 ---}40");
}

TEST_F(Relazione, BarListsAndTheirTotals) {
    esegui(SolaioRelazione({500, 500}, 0, 0, true));
    // Two bars of one diameter, one of diameter 0, a label without a length (the one before it).
    a = StatoArmature{};
    a.Ferri.Dimensiona(6, 4);
    auto barra = [&](int n, int d, const std::string& etichetta) {
        const int b = ++a.NumFerri;
        a.Ferri.NumPosizione(b) = b;
        a.Ferri.NumFerriGruppo(b) = n;
        a.Ferri.Diametro(b) = d;
        a.Ferri.TestoFerro(b) = etichetta;
    };
    barra(1, 12, "1\xC3\xB8" "12   L=333");
    barra(1, 12, "1\xC3\xB8" "12   L=333");
    barra(2, 0, "2\xC3\xB8" "0   L=100");
    barra(1, 10, "1\xC3\xB8" "10");
    // 500 cm spans between 30 cm beams, ø6/30: 16 distribution bars weighed as ø6.
    r.Progetto.ArmRipartizione = "\xC3\xB8" "6/30 cm";
    const auto t = tabelle([](TabelleSolaio& w) { w.CreaRTF_TabComputo(); });
    ASSERT_EQ(t.size(), 4u);
    const TableCells& A = t[0].Celle;
    EXPECT_EQ(t[0].Righe, 5);
    EXPECT_NE(A(3, 5).find(" 100}"), std::string::npos) << A(3, 5);  // kept from the bar before
    const TableCells& B = t[1].Celle;
    EXPECT_EQ(t[1].Righe, 3);  // ø12 and ø10; ø0 listed only
    const std::string m12 = n(PesoFerri("1\xC3\xB8" "12", 333, 1, 0.007845), "0.00");
    EXPECT_NE(B(3, 2).find(" " + n(2 * rt::to_number(m12), "0.00") + "}"), std::string::npos) << B(3, 2);
    const TableCells& C = t[2].Celle;
    EXPECT_EQ(C(1, 2), "ripartitori solaio");
    EXPECT_NE(C(2, 2).find(" 6}"), std::string::npos);
    EXPECT_NE(C(6, 2).find(" 3,55}"), std::string::npos) << C(4, 2) << C(5, 2) << C(6, 2);
    const TableCells& D = t[3].Celle;
    EXPECT_EQ(t[3].Righe, 4);
    EXPECT_NE(D(1, 2).find("\\'d86}"), std::string::npos) << D(1, 2);
    EXPECT_NE(D(3, 2).find(" 3,55}"), std::string::npos);
    EXPECT_NE(D(3, 3).find(" 0,00}"), std::string::npos);
    // No bars: the heading rows only.
    a.NumFerri = 0;
    const auto vuote = tabelle([](TabelleSolaio& w) { w.CreaRTF_TabComputo(); });
    EXPECT_EQ(vuote[0].Righe, 1);
    EXPECT_EQ(vuote[1].Righe, 1);
}

TEST_F(Relazione, ConcreteVolumeOfTheBillByHand) {
    esegui(SolaioRelazione({500, 500}, 0, 0, true));
    TotaliDisegnoSolaio t;
    t.NumLateriziCampate = 68;
    // 0.24 × 10.30 − 68 × 0.20 × 0.40 × 0.25 = 1.112 m³
    EXPECT_NEAR(ComputoMaterialiSolaio(r, t, 25).Volume, 0.24 * 10.30 - 68 * 0.20 * 0.40 * 0.25, 1e-9);
    EXPECT_NEAR(ComputoMaterialiSolaio(r, t, 25).Volume, 1.112, 5e-4);
}

TEST_F(Relazione, LimitStateReportNamesItsResults) {
    esegui(SolaioRelazione({450, 520, 380}, 120, 100, true));
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
    EXPECT_EQ(e.FileRelazione, "Solaio.a.rtf");
    const std::string t = letta(e);
    const ProgettoSolaio& p = r.Progetto;
    for (const std::string& atteso : std::vector<std::string>{std::string("RELAZIONE DI CALCOLO"), std::string("SOLAIO IN LATERO-CEMENTO"), std::string("(D.M. 17/01/2018)"),
          std::string("Committente: \tComune di Prova"), std::string("1.  DATI GEOMETRICI ED ELASTICI"),
          std::string("2.  CARATTERISTICHE DELLE SOLLECITAZIONI"),
          std::string("3.  SOLLECITAZIONI MASSIME E ARMATURE (per un travetto)"), std::string("4.  COMPUTO MATERIALI"),
          "Momento massimo positivo (campata " + std::to_string(p.CampataMomentoMax) + ")\t[kg\xC2\xB7m] " +
              n(p.MomentoMaxCampate, "0.0"),
          "\t[kg\xC2\xB7m] " + n(-p.MomentoMaxAppoggi, "0.0"),
          "Armatura massima inferiore (campata " + std::to_string(p.CampataMomentoMax) + ")\t[cm\xC2\xB2] " +
              n(v.AreaArmInfMax, "0.0"),
          "\t[cm\xC2\xB2] " + n(v.AreaArmSupMax, "0.0"), "\t[kg] " + n(std::ceil(7.42), "0"),
          "Laterizi (H=20)\t[n.] 68", "( Studio Beta )", "Il Tecnico", std::string("Tab. 1 - Geometria"),
          std::string("Tab. 2 - Dimensioni degli appoggi"), std::string("Tab. 3 - Condizione di carico n.1")})
        EXPECT_NE(t.find(atteso), std::string::npos) << atteso;
    // Tables numbered without gaps: 1, 2, one per condition, the bars, the four lists.
    for (int k = 1; k <= 2 + 4 + 2 + 4; ++k) EXPECT_NE(t.find("Tab. " + std::to_string(k) + " - "), std::string::npos) << k;
    EXPECT_EQ(t.find("Tab. 13 - "), std::string::npos);
    EXPECT_EQ(e.ImmaginiMancanti.size(), 0u);
}

// Pins the support named with the largest shear: the line once named "support" CampataTaglioMax,
// a span index (T1x here, the end support of span 1, where the shear is the smaller one).
TEST_F(Relazione, TheLargestShearNamesItsSupport) {
    esegui(SolaioRelazione({500, 500}, 0, 0, true));
    const ProgettoSolaio& p = r.Progetto;
    ASSERT_EQ(p.CampataTaglioMax, 1);
    ASSERT_EQ(p.AppoggioTaglioMax, 2);
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
    const std::string t = letta(e);
    const std::string riga = "Taglio massimo (appoggio T2x)\t[kg] " + n(p.TaglioMax * 0.5, "0.0");
    EXPECT_NE(t.find(riga), std::string::npos) << riga;
    EXPECT_EQ(t.find("Taglio massimo (appoggio T1x)"), std::string::npos);
}

// Pins the support's x/d at a cantilever thinner than the slab: the neutral axis there is the
// 16 cm root's, so x/d divides by 16 - 2 = 14 cm, not by the slab's 22.
TEST_F(Relazione, SupportNeutralAxisAtAThinCantileverOnItsDepth) {
    auto d = SolaioRelazione({400, 450}, 250, 0, true);
    d.AltezzaSbalzoSin = 16;
    esegui(d);
    ASSERT_EQ(r.Progetto.AppoggioMomentoMax, 1);
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
    const std::string t = letta(e);
    const std::string riga = "Asse neutro (x/d = " + n(v.AsseNeutroAppoggio / 14, "0.00");
    EXPECT_NE(t.find(riga), std::string::npos) << riga;
    EXPECT_LT(v.AsseNeutroAppoggio, 14);
}

TEST_F(Relazione, FramesByCases) {
    esegui(SolaioRelazione({450}, 0, 0, true));
    // The report's name: only the extension replaced.
    EXPECT_EQ(NomeFileRelazione("Solaio.a.sol"), "Solaio.a.rtf");
    EXPECT_EQ(NomeFileRelazione("Solaio.b.sol"), "Solaio.b.rtf");
    EXPECT_EQ(NomeFileRelazione("Solaio"), "Solaio.rtf");
    // No heading switch: only the program and the file; the SI units; no "-" in the designer.
    c.StampaIntest = 0;
    c.SistemaUniMis = "SI";
    c.UMForza = "[daN";
    c.Intestazione = "Studio Gamma";
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    const std::string t = letta(e);
    EXPECT_EQ(t.find("Committente:"), std::string::npos);
    EXPECT_NE(t.find("Codice di calcolo:\tSoftware Dunor v. "), std::string::npos);
    EXPECT_NE(t.find("Posizione file:\t"), std::string::npos);
    EXPECT_NE(t.find("[daN\xC2\xB7m] "), std::string::npos);
    EXPECT_NE(t.find("[kg] "), std::string::npos);  // the steel weight stays in kg
    EXPECT_EQ(t.find("Il Tecnico"), std::string::npos);
    // One span without cantilevers: Tab. 1 of 4 rows, Tab. 2 of 5, no support check.
    FinestraRelazione g;
    TabelleSolaio tab(g.RTBox, c);
    tab.TabellaCarichi(false);
    tab.TabellaAppoggi(false);
    EXPECT_EQ(tab.Scritte[0].Righe, 4);
    EXPECT_EQ(tab.Scritte[1].Righe, 5);
    EXPECT_EQ(tab.Scritte[1].Celle(1, 4), "{\\f1\\fs17 T1x\\b0}27");
    EXPECT_EQ(t.find("Verifica S.L.U. (sez. app."), std::string::npos);
    // 450 cm: the deflection limit 18.0 mm, 9.0 with partitions.
    EXPECT_NE(t.find(" 18,0\r"), std::string::npos);
    c.Tramezzi = 1;
    FinestraRelazione h;
    EXPECT_NE(letta(CreaFileRTF_SL(h.RTBox, c)).find(" 9,0\r"), std::string::npos);
}

TEST_F(Relazione, OnlyTheFailingLinesAreMarked) {
    esegui(SolaioRelazione({450, 520, 380}, 120, 100, true));
    v.SigSRara = 1e5;  // fails its limit
    v.MomentoFessurazione = 1e6;  // "Trave non fessurata."
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    EXPECT_EQ(e.Fallimenti, 1);
    EXPECT_EQ(std::count(e.Messaggi.begin(), e.Messaggi.end(), "Una o più verifiche non sono soddisfatte!"), 1);
    const std::string t = letta(e);
    EXPECT_NE(t.find("Trave non fessurata."), std::string::npos);
    EXPECT_NE(t.find(n(1e5, "0.0") + " > "), std::string::npos);
    // Red from the failing line to its end only: the next line is black again.
    const std::string doc = rtf(rt::map_path(e.File));
    const auto rosso = doc.find(n(1e5, "0.0"));
    ASSERT_NE(rosso, std::string::npos);
    const auto dopo = doc.find("Momento massimo per comb. quasi perm.", rosso);
    ASSERT_NE(dopo, std::string::npos);
    EXPECT_NE(doc.substr(rosso, dopo - rosso).find("\\cf0"), std::string::npos) << doc.substr(rosso, dopo - rosso);
}

// Inputs are printed as typed: a cover of 2,25 cm, a τc0 of 5,33 and a Qk1 of 150,5 kg/m² were
// "2,3", "5,3" and "151".
TEST_F(Relazione, AllowableStressReportLines) {
    DatiSolaio d = SolaioRelazione({450}, 0, 0, false);
    d.Copriferro = 2.25;
    d.TauC0 = 5.33;
    d.CaricoQ[1] = 150.5;
    esegui(d);
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_TA(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    const std::string t = letta(e);
    const ProgettoSolaio& p = r.Progetto;
    for (const std::string& atteso : std::vector<std::string>{std::string("Tensioni Ammissibili."), std::string("3.  MASSIME SOLLECITAZIONI E ARMATURE (per un travetto)"),
          std::string("4.  COMPUTO MATERIALI (per un metro di solaio)"), std::string("Tab. 1 - Geometria, valori caratteristici dei carichi"),
          "Tensione massima nel ferro (campata 1)\t[kg/cm\xC2\xB2] " + n(v.SigmaFCampata, "0.0"),
          // One span: the support lines are still written, with the support the design recorded.
          "Tensione massima nel cls (appoggio " + r.Solaio.NomeAppoggio[z(p.AppoggioMomentoMax)] + ")",
          // The support's abscissa in metres.
          "; x=" + n(r.XInizioCampata[z(p.AppoggioMomentoMax)] / 100, "0.00") + ")",
          std::string("Tensione tang. minima da taglio\t[kg/cm\xC2\xB2] 5,33\r"), std::string("Copriferro\t[cm] 2,25\r"),
          std::string("Tensione tang. massima da taglio\t[kg/cm\xC2\xB2] 18\r"), std::string("150,5")})
        EXPECT_NE(t.find(atteso), std::string::npos) << atteso;
    EXPECT_EQ(e.Fallimenti, 0);
    // No top bar over the governing support: its two stress lines fail and show 0.0, not the
    // design's stresses.
    v.AreaArmSupMax = 0;
    v.SigmaCAppoggio = 12.3;
    FinestraRelazione g;
    const EsitoRelazione senza = CreaFileRTF_TA(g.RTBox, c);
    EXPECT_EQ(senza.Fallimenti, 2);
    EXPECT_EQ(letta(senza).find(n(12.3, "0.0")), std::string::npos);
}

TEST_F(Relazione, ASaveThatFailsLeavesNoCurrentReport) {
    esegui(SolaioRelazione({450, 520}, 0, 0, true));
    std::filesystem::remove(lavori / "Img" / "Solaio.a_DiagTag.bmp");
    std::filesystem::remove_all(lavori / "Doc");
    std::ofstream(lavori / "Doc") << "not a folder";
    Percorsi.FileRelazione = "vecchia.rtf";
    FinestraRelazione f;
    const auto e = AggiornaCalcoliSolaio(f.RTBox, r, s, a, c, [&](RisultatiSolaio& d, const RiverificaSolaio&) {
        d.Totali = c.Totali;
    });
    EXPECT_FALSE(e.Relazione.Salvata);
    EXPECT_EQ(Percorsi.FileRelazione, "");
    ASSERT_EQ(e.Relazione.Messaggi.size(), 2u);
    EXPECT_NE(e.Relazione.Messaggi[0].find("Impossibile salvare la relazione"), std::string::npos);
    EXPECT_NE(e.Relazione.Messaggi[1].find("Solaio.a_DiagTag.bmp"), std::string::npos);
    // The rest was written: the other two pictures are in the box.
    EXPECT_NE(f.RTBox.Text().find("4.  COMPUTO MATERIALI"), std::string::npos);
    // A drawing pass that fails: no report, the message.
    Percorsi.FileRelazione = "vecchia.rtf";
    FinestraRelazione g;
    const auto d = AggiornaCalcoliSolaio(g.RTBox, r, s, a, c, [](RisultatiSolaio&, const RiverificaSolaio&) {});
    EXPECT_FALSE(d.DisegnoPronto);
    EXPECT_EQ(Percorsi.FileRelazione, "");
    EXPECT_EQ(g.RTBox.Text(), "");
    ASSERT_EQ(d.Relazione.Messaggi.size(), 1u);
    EXPECT_EQ(d.Relazione.Messaggi[0], MessaggioDisegnoNonPreparato(kDisegnoNonCompletato));
}

}  // namespace
}  // namespace dunor::test
