#include "common/plinto/report/relazione_sl_plinto.h"

#include <cmath>

#include "tests/modules/spread_footing/report/relazione_plinto_prova.h"

namespace dunor::test {
namespace {

const std::string kTm = "[t\xC2\xB7m] ";

// Whether the text holds `riga` as a whole line's end (the value not followed by more digits).
bool FineRiga(const std::string& t, const std::string& riga) {
    for (auto i = t.find(riga); i != std::string::npos; i = t.find(riga, i + 1)) {
        const auto j = i + riga.size();
        if (j == t.size() || t[j] == '\r' || t[j] == '\n') return true;
    }
    return false;
}

// The report read back from LibreOffice's PDF: every number against the re-check's record.
TEST_F(RelazionePlinto, StatiLimiteLettiDalPdf) {
    ASSERT_TRUE(esegui(1)) << run.Messaggio << run.Progetto.Messaggio << e.Messaggio;
    FinestraRelazionePlinto f;
    const EsitoRelazione r = CreaFileRTF_SL_Plinto(f.RTBox, c);
    ASSERT_TRUE(r.Salvata) << (r.Messaggi.empty() ? "" : r.Messaggi[0]);
    const std::string t = pdf(r);
    const auto& v = e.Risultati.Verifiche;
    const auto& p = e.Risultati.Progetto;
    const auto& R = e.Risultati;
    const auto W = [](double x) { return n(x, x == std::trunc(x) ? "0" : "0.0"); };
    const auto p2 = [&](double x) { return n(x, R.Pressioni.Massima == std::trunc(R.Pressioni.Massima) ? "0" : "0.00"); };
    for (const std::string& x :
         {std::string("PLINTO DIRETTO IN C.A."), std::string("(D.M. 17/01/2018)"),
          std::string("col metodo semiprobabilistico agli Stati Limite."),
          std::string("Diagrammi costitutivi dei materiali:"), std::string("1. DATI GEOMETRICI ED ELASTICI"),
          std::string("Dimensione plinto in dir.X [cm] 200"), std::string("2. AZIONI"),
          std::string("Valori caratteristici"), std::string("Valori di calcolo per SLU"),
          std::string("Forza verticale variabile (Qk1) [t] 20"), "Q1\xC2\xB7Qk1) [t] " + W(20 * R.Calcolo.GammaFv.Q),
          "Peso proprio del plinto (G1) [t] " + W(R.Calcolo.PesoPlinto / 1000),
          std::string("3. SOLLECITAZIONI E VERIFICHE"),
          "(MEd,x) " + kTm + n(p.MomentoMaxX / 1e5, "0.0"),
          "(MRd,x) " + kTm + n(v.MomentoUltimoX / 1000, v.MomentoUltimoX == std::trunc(v.MomentoUltimoX) ? "0" : "0.0"),
          "Armatura a flessione in direzione X [cm\xC2\xB2] " + n(e.Somme.X.AreaFerri, "0.0") + " (" +
              e.Somme.X.ArmFlessione + ")",
          "(VRd,x) [t] " + n(v.VRd1X / 1000, "0.0"), std::string("Verifica a punzonamento"),
          "(VRd) [t] " + n(v.VRd1Punzonamento / 1000, "0.0"),
          std::string("Verifica SLE in dir. X - Stato limite di limitazione delle tensioni"),
          std::string("Verifica SLE in dir. Y - Fessurazione"), std::string("Verifica del terreno"),
          "Larghezza efficace della base (B') [cm] " + n(R.Risultante.BEfficace, "0.0"),
          "(Qlim) [kg/cm\xC2\xB2] " + p2(R.Portanza.QLimite), "(Rd) [kg/cm\xC2\xB2] " + p2(R.Rd),
          "(Ed) [kg/cm\xC2\xB2] " + p2(R.Ed), std::string("4. COMPUTO MATERIALI"),
          std::string("Tab. 1 - Lista armature principali e secondarie"), std::string("Tab. 2 - Totali per diametro"),
          "[m\xC2\xB3] " + n(VolumeClsPlinto(d), "0.00")})
        EXPECT_NE(t.find(x), std::string::npos) << x;
    // The warning comes once, with the failures.
    EXPECT_EQ(r.Messaggi.size(), r.Fallimenti > 0 ? 1u : 0u);
}

// Fault pinned: the shear verdict failed whenever VEd passed VRd1, whatever the reinforcement
// (VEd 60 t, VRd1 50, VRd2 80, VRd3 75: no red line, yet "NON VERIFICATO" and a warning). With
// shear reinforcement the check is VEd within VRd3 and VRd2 (ENV 1992-1-1, 4.3.2).
TEST_F(RelazionePlinto, TaglioConArmaturaVerificato) {
    ASSERT_TRUE(esegui(1));
    struct Caso {
        const char* nome;
        double VRd1, VRd2, VRd3;
        bool fallisce;
    };
    const Caso casi[] = {
        {"within VRd3 and VRd2", 50000, 80000, 75000, false},
        {"above VRd3", 50000, 80000, 55000, true},
        {"above VRd2", 50000, 55000, 75000, true},
        {"within VRd1", 70000, 112000, 70000, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        RiverificaPlinto x = e;
        auto& v = x.Risultati.Verifiche;
        x.Risultati.Progetto.TaglioMaxX = 60000;
        v.VRd1X = k.VRd1;
        v.VRd2X = k.VRd2;
        v.VRd3X = k.VRd3;
        // Everything else passes.
        x.Risultati.Progetto.TaglioMaxY = x.Risultati.Progetto.ForzaPunzonamento = 0;
        x.Risultati.Progetto.MomentoMaxX = x.Risultati.Progetto.MomentoMaxY = 0;
        x.Risultati.Ed = 0;
        c.Riverifica = &x;
        FinestraRelazionePlinto f;
        const EsitoRelazione r = CreaFileRTF_SL_Plinto(f.RTBox, c);
        ASSERT_TRUE(r.Salvata);
        EXPECT_EQ(r.Fallimenti, k.fallisce ? 3 : 0);  // VRd1's line, the exceeded one's, the verdict
        const std::string t = f.RTBox.Text();
        const auto i = t.find("VEd,x <");
        ASSERT_NE(i, std::string::npos);
        // The X shear verdict is the second "Ed,x <" (the first is bending's).
        const auto j = t.find("VEd,x <", i + 1) == std::string::npos ? i : t.find("VEd,x <", i + 1);
        const std::string riga = t.substr(j, t.find('\n', j) - j);
        EXPECT_NE(riga.find(k.fallisce ? "NON VERIFICATO" : "\tVERIFICATO"), std::string::npos) << riga;
    }
}

// Fault pinned: a load made 0 by its favourable factor vanished from the characteristic list
// (the held value divided back by 0 was dropped). The characteristic list prints the typed Qk,
// the design list 0.
TEST_F(RelazionePlinto, CaricoFavorevoleNelleDueListe) {
    d.Favorevole[kFavFv_q] = 1;
    ASSERT_TRUE(esegui(1));
    ASSERT_EQ(e.Risultati.Calcolo.FvD.Q, 0);
    FinestraRelazionePlinto f;
    const EsitoRelazione r = CreaFileRTF_SL_Plinto(f.RTBox, c);
    ASSERT_TRUE(r.Salvata);
    const std::string t = f.RTBox.Text();
    EXPECT_TRUE(FineRiga(t, "Forza verticale variabile (Qk1)\t[t] 20"));
    EXPECT_TRUE(FineRiga(t, "Forza verticale variabile (\xCE\xB3Q1\xC2\xB7Qk1)\t[t] 0")) << t.substr(t.find("Valori di calcolo"), 900);
    // The input stays as typed.
    EXPECT_EQ(d.ForzaVertQ, 20000);
}

// The lines that follow the run: no moment, the norm by Fyk, SI units, the cracking lines, the
// steel rounded up, the signature.
TEST_F(RelazionePlinto, StatiLimiteCasi) {
    ASSERT_TRUE(esegui(1));
    {
        RiverificaPlinto x = e;
        x.Risultati.Progetto.MomentoMaxX = 0;
        x.Risultati.MaterialiProgetto.Fyk = 4400;
        c.Riverifica = &x;
        c.Intestazione = "Studio senza trattino";
        FinestraRelazionePlinto f;
        ASSERT_TRUE(CreaFileRTF_SL_Plinto(f.RTBox, c).Salvata);
        const std::string t = f.RTBox.Text();
        EXPECT_EQ(t.find("MEd,x)"), std::string::npos);
        EXPECT_NE(t.find("MEd,x < MRd,x\tVERIFICATO"), std::string::npos);
        EXPECT_NE(t.find("(D.M. 14/9/2005)"), std::string::npos);
        EXPECT_EQ(t.find("Il Tecnico"), std::string::npos);
    }
    {
        RiverificaPlinto x = e;
        x.Risultati.Verifiche.MomentoUltimoX = 5000;
        // Cracking: the quasi-permanent section uncracked, the frequent one cracked with a width
        // above its limit.
        x.Risultati.Verifiche.MomFessQPX = 1e9;
        x.Risultati.Verifiche.MomFessFreqX = 1;
        x.Risultati.Verifiche.AperturaFessFreqX = 9;
        c.Riverifica = &x;
        c.Intestazione = "Studio Tecnico - Via Roma 1";
        c.SistemaUniMis = "SI";
        c.UMForza = "[daN";
        FinestraRelazionePlinto f;
        const EsitoRelazione r = CreaFileRTF_SL_Plinto(f.RTBox, c);
        ASSERT_TRUE(r.Salvata);
        const std::string t = f.RTBox.Text();
        EXPECT_TRUE(FineRiga(t, "(MRd,x)\t[kN\xC2\xB7m] 50"));
        // Fault pinned: the cracking-moment line of a cracked section ended "NON VER." as a
        // failed check. Mf 1e9 kgm above the quasi-permanent moment, Mf 1 below the frequent;
        // in SI 1 kgm is 10/1000 kN·m.
        const std::string kNm = "[kN\xC2\xB7m] ";
        const double Mqp = x.Risultati.Combinazioni.CoeffQP * std::abs(x.Risultati.Progetto.MomentoMaxX) / 1e5;
        const double Mfr = x.Risultati.Combinazioni.CoeffFrequente * std::abs(x.Risultati.Progetto.MomentoMaxX) / 1e5;
        ASSERT_GT(Mfr, 0.001);
        const std::string qp = "(Mf)\t" + kNm + n(1e9 * 10 / 1000, "0") + " > " + n(10 * Mqp, "0.0");
        const std::string fr = "(Mf)\t" + kNm + n(1.0 * 10 / 1000, "0") + " < " + n(10 * Mfr, "0.0");
        EXPECT_TRUE(FineRiga(t, qp)) << t;
        EXPECT_TRUE(FineRiga(t, fr)) << t;
        const auto dopo = [&](const std::string& riga) {
            const auto i = t.find(riga) + riga.size();
            const auto j = t.find_first_not_of("\r\n", i);
            return t.substr(j, t.find_first_of("\r\n", j) - j);
        };
        EXPECT_EQ(dopo(qp), "Sezione non fessurata.");
        EXPECT_EQ(dopo(fr), "Sezione fessurata.");
        EXPECT_NE(t.find("(Wm)\t[mm] " + n(9, "0.00") + " > "), std::string::npos);
        EXPECT_NE(t.find("( Studio Tecnico )"), std::string::npos);
        EXPECT_GE(r.Fallimenti, 1);
        EXPECT_EQ(r.Messaggi.size(), 1u);
    }
}

}  // namespace
}  // namespace dunor::test
