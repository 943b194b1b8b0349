// The columns' two reports from records filled by hand: the file name, the heading and the
// signature, chapter 1's lines against the record fields they name, the tables' rows and their
// cells, the failed values in red with the closing message once, the units, the concrete of
// every storey with its own height, and the reports that cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <regex>

#include "tests/modules/columns/report/pilastri_relazione_prova.h"

namespace dunor::test {
namespace {

const std::string kNonSoddisfatte = "Una o pi\xC3\xB9 verifiche non sono soddisfatte!";

// Runs of blanks and tabs as one blank, so that a line reads as printed.
std::string piano(const std::string& s) {
    std::string t;
    for (char ch : s) {
        if (ch == '\t') ch = ' ';
        if (ch == ' ' && !t.empty() && t.back() == ' ') continue;
        t += ch;
    }
    return t;
}

struct Scritta {
    EsitoRelazione e;
    std::string testo;
    std::string rtf;
};

class Relazione : public RelazionePilastri {
protected:
    Scritta scrivi() {
        FinestraRelazionePilastri f;
        Scritta s;
        s.e = CreaFileRTFPilastri(f.RTBox, c);
        s.testo = piano(f.RTBox.Text());
        s.rtf = f.RTBox.TextRTF();
        return s;
    }
    static bool ha(const Scritta& s, const std::string& x) { return s.testo.find(x) != std::string::npos; }
};

TEST_F(Relazione, NomeIntestazioneEFirma) {
    struct Caso {
        const char* nome;
        int stampa;
        const char* intestazione;
        const char* file;
        bool committente, firma;
    };
    for (const Caso k : {Caso{"Torre.v2.pil", 1, "Studio Tecnico - Via Roma 1", "Torre.v2.rtf", true, true},
                         Caso{"Torre", 0, "Studio Tecnico", "Torre.rtf", false, false},
                         Caso{"Torre.pil", 2, "", "Torre.rtf", false, false}}) {
        SCOPED_TRACE(k.nome);
        c.NomeFile = k.nome;
        c.StampaIntest = k.stampa;
        c.Intestazione = k.intestazione;
        const Scritta s = scrivi();
        ASSERT_TRUE(s.e.Salvata) << (s.e.Messaggi.empty() ? "" : s.e.Messaggi[0]);
        EXPECT_EQ(s.e.FileRelazione, k.file);
        EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / k.file));
        EXPECT_EQ(ha(s, "Committente: Comune di Prova"), k.committente);
        EXPECT_EQ(ha(s, "Progettista: "), k.committente);
        EXPECT_TRUE(ha(s, "Codice di calcolo: Software Dunor v. "));
        EXPECT_EQ(ha(s, "( Studio Tecnico )"), k.firma);
        EXPECT_EQ(ha(s, "Il Tecnico"), k.firma);
        EXPECT_TRUE(ha(s, "PILASTRI IN C.A."));
    }
}

// Chapter 1 of the allowable-stress report: every number the record field it names; the
// variable-load rule's sentence, none for a rule outside 1 … 4; the concrete of each storey over
// its own height (0,09 m² × (400 + 300 + 300) cm = 0,90 m³, not 0,81 with every storey 300).
TEST_F(Relazione, DatiEComputoDelleTensioniAmmissibili) {
    pilastrata(3, 0);
    d.QuotaPrimoPiano = 400;
    Scritta s = scrivi();
    ASSERT_TRUE(s.e.Salvata);
    for (const std::string& x :
         {std::string(" Metodo di calcolo e verifica\r\n\r\nTensioni Ammissibili."), std::string("Numero dei piani 3"),
          std::string("Quota primo piano [cm] 400"), std::string("Interpiano tipo [cm] 300"),
          std::string("Copriferro [cm] 3"),
          // (G1k + G2k + Qk) / 1000 with its leading blank.
          "Sforzo normale al piano tipo [t] " + n((12000 + 5000 + 6000) / 1000.0, "0.0"),
          std::string("Tipo di acciaio B450C"), std::string("Classe del calcestruzzo C25/30"),
          std::string("[kg/cm\xC2\xB2] 2600"), std::string("Resistenza caratteristica cubica (Rck) [kg/cm\xC2\xB2] 300"),
          "(\xCF\x84" "c0) [kg/cm\xC2\xB2] " + n(6, "0.0"), "(\xCF\x84" "c1) [kg/cm\xC2\xB2] " + n(18.3, "0.0"),
          std::string("Coeff. di omogeneizzazione 15"),
          std::string("riduzione massima del 50% per gli altri livelli."), std::string("Calcestruzzo (Rck=300) [m\xC2\xB3] ") + n(0.9, "0.00"),
          std::string("Tab. 1 - Sollecitazioni e Armature"), std::string("Tab. 2 - Momenti flettenti di calcolo"),
          std::string("Tab. 3 - Armatura longitudinale minima"),
          std::string("Tab. 4 - Lista armature principali e secondarie"),
          std::string("Tab. 5 - Totali per diametro"), std::string("Sezioni e armature pilastro")})
        EXPECT_TRUE(ha(s, x)) << x;
    EXPECT_FALSE(ha(s, "Rresistenza"));
    EXPECT_TRUE(s.e.Messaggi.empty()) << s.e.Messaggi[0];
    d.MetodoCarichiVar = 7;
    s = scrivi();
    EXPECT_TRUE(std::regex_search(s.testo, std::regex("carico centrato\\. ?[\r\n]")));
    EXPECT_FALSE(ha(s, "Il sovraccarico"));
    // A second report numbers its tables from 1 again.
    EXPECT_TRUE(ha(s, "Tab. 1 - Sollecitazioni"));
    EXPECT_FALSE(ha(s, "Tab. 6"));
    // "SI": kN over 100, daN stresses.
    c.SistemaUniMis = "SI";
    c.UMForza = "[daN";
    s = scrivi();
    EXPECT_TRUE(ha(s, "Sforzo normale al piano tipo [kN] " + n(230, "0.0")));
    EXPECT_TRUE(ha(s, "[daN/cm\xC2\xB2] 2600"));
    EXPECT_FALSE(ha(s, "Regole di dettaglio non rispettate"));
    // The rules the storeys break, listed in chapter 2 before the picture.
    c.Rilievi = {"Passo staffe livello 2\xC2\xB0 > 25", "Staffe assenti al livello 3\xC2\xB0 (zona centrale)."};
    s = scrivi();
    const auto elenco = s.testo.find("Regole di dettaglio non rispettate");
    ASSERT_NE(elenco, std::string::npos);
    EXPECT_LT(s.testo.find("Tab. 1 - Sollecitazioni"), elenco);
    EXPECT_LT(elenco, s.testo.find("Sezioni e armature pilastro"));
    EXPECT_TRUE(ha(s, "- Passo staffe livello 2\xC2\xB0 > 25"));
    EXPECT_TRUE(ha(s, "- Staffe assenti al livello 3\xC2\xB0 (zona centrale)."));
}

// The per-storey table of the allowable stresses: 3 storeys → 5 rows, every cell its field; a
// storey whose σc passes the allowable stress (105 against 97,5) is red, counts and brings the
// closing message; the others stay plain.
TEST_F(Relazione, TabellaDelleTensioniAmmissibili) {
    pilastrata(3, 0);
    TabellaCelle T = CelleSollecitazioniTA(d, s, c);
    ASSERT_EQ(T.Righe, 5);
    ASSERT_EQ(T.Colonne, 8);
    EXPECT_EQ(testo_cella(T(2, 2)), "[t]");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(T(1, i + 2), "{\\f1\\b " + std::to_string(i) + "}9");
        EXPECT_EQ(testo_cella(T(2, i + 2)), n(s.SforzoNormale[z(i)] / 1000, "0.0"));
        EXPECT_EQ(testo_cella(T(3, i + 2)), "900");
        EXPECT_EQ(testo_cella(T(4, i + 2)), n(s.AreaArmatura[z(i)], "0.0"));
        EXPECT_EQ(testo_cella(T(5, i + 2)), "30x30");
        EXPECT_EQ(testo_cella(T(6, i + 2)), "8\\'f816");
        EXPECT_EQ(testo_cella(T(7, i + 2)), "\\'f86/18");
        EXPECT_EQ(testo_cella(T(8, i + 2)), n(40 + i, "0.0"));
        EXPECT_FALSE(rossa(T(8, i + 2)));
    }
    s.SigmaC[2] = 105;
    int fallimenti = 0;
    T = CelleSollecitazioniTA(d, s, c, &fallimenti);
    EXPECT_EQ(fallimenti, 1);
    EXPECT_TRUE(rossa(T(8, 4)));
    EXPECT_EQ(testo_cella(T(8, 4)), n(105, "0.0"));
    EXPECT_FALSE(rossa(T(8, 3)) || rossa(T(8, 5)));
    const Scritta r = scrivi();
    EXPECT_TRUE(r.e.Salvata);
    EXPECT_EQ(r.e.Fallimenti, 1);
    EXPECT_EQ(r.e.Messaggi, std::vector<std::string>{kNonSoddisfatte});
}

// The limit-state report: the norms by Fyk, the loads with their units, the materials.
TEST_F(Relazione, DatiDegliStatiLimite) {
    struct Caso {
        double fyk;
        const char* norme;
        const char* sistema;
        const char* formato;
        double divisore;
    };
    for (const Caso k : {Caso{4500, "(D.M. 17/01/2018)", "ST", "0.000", 1000}, Caso{4400, "(D.M. 14/9/2005)", "SI", "0.00", 100}}) {
        SCOPED_TRACE(k.fyk);
        m.Fyk = k.fyk;
        c.SistemaUniMis = k.sistema;
        c.UMForza = std::string(k.sistema) == "SI" ? "[daN" : "[kg";
        const std::string uf = std::string(k.sistema) == "SI" ? "[kN] " : " [t] ";
        const Scritta sc = scrivi();
        ASSERT_TRUE(sc.e.Salvata);
        for (const std::string& x :
             {std::string("Elaborazioni eseguite secondo le norme italiane ") + k.norme,
              std::string("col metodo semiprobabilistico agli Stati Limite."),
              "Valore caratteristico fisso strutturale (G1)" + piano("\t" + uf + n(12000 / k.divisore, k.formato)),
              "Valore caratteristico variabile (Qk1)" + piano("\t" + uf + n(6000 / k.divisore, k.formato)),
              "Valore di calcolo fisso non strutturale (\xCE\xB3G2\xC2\xB7G2)" + piano("\t" + uf + n(7500 / k.divisore, k.formato)),
              "Valore di calcolo variabile (\xCE\xB3Q1\xC2\xB7Qk1)" + piano("\t" + uf + n(9000 / k.divisore, k.formato)),
              std::string("Resistenza caratteristica cubica (Rck)"), "(fcd) " + c.UMForza + "/cm\xC2\xB2] " + n(141.1, "0.0"),
              "(fyd) " + c.UMForza + "/cm\xC2\xB2] 3913", std::string("Calcestruzzo (classe C25/30) [m\xC2\xB3] ") + n(0.9, "0.00"),
              std::string("Tab. 4 - Verifiche allo SLU"), std::string("Tab. 5 - Verifica Stato limite di limitazione delle tensioni"),
              std::string("Tab. 7 - Totali per diametro"), std::string("parabola-rettangolo")})
            EXPECT_TRUE(ha(sc, x)) << x;
        EXPECT_FALSE(ha(sc, "Rresistenza"));
        EXPECT_TRUE(sc.e.Messaggi.empty());
    }
}

// Table B: both axes' factors and the slenderness; a storey fails when either factor is below 1,
// its axial force passes the resisting one or its moment by size the resisting one, and its Esito
// says so; each failing storey counts once. Table C: a storey above either stress limit is red,
// "Non Verificato", and counts once even when both fail.
TEST_F(Relazione, VerificheAlloStatoLimite) {
    struct Caso {
        const char* nome;
        std::function<void(StatoPilastrata&)> guasto;
        int colonna;  // the red cell of storey 2 in table B (0 none)
        bool esito_b, esito_c;
    };
    const std::vector<Caso> casi = {
        {"nessuno", [](StatoPilastrata&) {}, 0, false, false},
        {"sforzo", [](StatoPilastrata& s) { s.SforzoUltimoLiv[2] = s.SforzoNormale[2] - 1; }, 3, true, false},
        {"momento negativo", [](StatoPilastrata& s) { s.Momento[2] = -(std::fabs(s.MomentoUltimoLiv[2]) + 1); }, 5, true, false},
        {"fattore h", [](StatoPilastrata& s) { s.GradoSicurezzaH[2] = 0.99; }, 6, true, false},
        {"fattore b", [](StatoPilastrata& s) { s.GradoSicurezzaB[2] = 0.99; }, 7, true, false},
        {"rara e q.p.", [](StatoPilastrata& s) { s.SigmaCRara[2] = 150; s.SigmaCQP[2] = 113; }, 0, false, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        pilastrata(3, 1);
        k.guasto(s);
        int fb = 0, fc = 0;
        const TabellaCelle B = CelleVerificheSLU(s, c, &fb);
        const TabellaCelle C = CelleLimitazioneTensioni(s, c, LimiteRaraPilastri(d, m), LimiteQPPilastri(d, m), &fc);
        ASSERT_EQ(B.Righe, 5);
        EXPECT_EQ(fb, k.esito_b ? 1 : 0);
        EXPECT_EQ(fc, k.esito_c ? 1 : 0);
        for (int i = 1; i <= 3; ++i) {
            for (int col = 2; col <= 8; ++col)
                EXPECT_EQ(rossa(B(col, i + 2)), i == 2 && col == k.colonna) << i << " " << col;
            EXPECT_EQ(testo_cella(B(9, i + 2)), i == 2 && k.esito_b ? "Non Verificato" : "Verificato");
            EXPECT_EQ(testo_cella(C(6, i + 2)), i == 2 && k.esito_c ? "Non Verificato" : "Verificato");
            EXPECT_EQ(rossa(C(4, i + 2)), i == 2 && k.esito_c);
            EXPECT_EQ(rossa(C(5, i + 2)), i == 2 && k.esito_c);
        }
        // The values: storey 2's forces over 1000, its factors, λ / λlim of the axis nearer its limit.
        EXPECT_EQ(testo_cella(B(2, 4)), n(s.SforzoNormale[2] / 1000, "0.0"));
        EXPECT_EQ(testo_cella(B(4, 4)), n(s.Momento[2] / 1000, "0.0"));
        EXPECT_EQ(testo_cella(B(8, 4)), n(43, "0.0") + " / " + n(50, "0.0"));
        EXPECT_EQ(testo_cella(C(2, 4)), n(0.72 * s.SforzoNormale[2] / 1000, "0.0"));
        const Scritta sc = scrivi();
        ASSERT_TRUE(sc.e.Salvata);
        EXPECT_EQ(sc.e.Fallimenti, (k.esito_b ? 1 : 0) + (k.esito_c ? 1 : 0));
        EXPECT_EQ(sc.e.Messaggi, k.esito_b || k.esito_c ? std::vector<std::string>{kNonSoddisfatte} : std::vector<std::string>{});
    }
}

// A missing picture leaves its place empty, the rest written and saved, and is named; a "\Doc"
// that cannot take the file and a bar label without its length leave no report as current and
// say why; the earlier report of the project does not stay as if it were this one.
TEST_F(Relazione, RelazioniNonScritte) {
    std::filesystem::remove(lavori / "Img" / "Torre.v2.bmp");
    Scritta s = scrivi();
    EXPECT_TRUE(s.e.Salvata);
    EXPECT_TRUE(ha(s, "3. COMPUTO MATERIALI"));
    ASSERT_EQ(s.e.Messaggi.size(), 1u);
    EXPECT_NE(s.e.Messaggi[0].find("Torre.v2.bmp"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(lavori / "Doc" / "Torre.v2.rtf"));

    Armature.Ferri.TestoFerro(2) = "8" + kFi + "16";
    s = scrivi();
    EXPECT_FALSE(s.e.Salvata);
    EXPECT_TRUE(s.e.FileRelazione.empty());
    ASSERT_FALSE(s.e.Messaggi.empty());
    EXPECT_EQ(s.e.Messaggi[0].rfind("La relazione non \xC3\xA8 stata creata: l'etichetta del ferro 2", 0), 0u) << s.e.Messaggi[0];
    EXPECT_EQ(s.e.Messaggi[0].back(), '.');
    EXPECT_FALSE(std::filesystem::exists(lavori / "Doc" / "Torre.v2.rtf"));
    aggiorna_etichette();

    std::filesystem::remove_all(lavori / "Doc");
    std::ofstream(lavori / "Doc") << "un file al posto della cartella";
    s = scrivi();
    std::filesystem::remove(lavori / "Doc");
    std::filesystem::create_directories(lavori / "Doc");
    EXPECT_FALSE(s.e.Salvata);
    EXPECT_TRUE(s.e.FileRelazione.empty());
    ASSERT_FALSE(s.e.Messaggi.empty());
    EXPECT_NE(s.e.Messaggi[0].find("Impossibile salvare la relazione"), std::string::npos);

    c.Stato = nullptr;
    s = scrivi();
    EXPECT_FALSE(s.e.Salvata);
    EXPECT_EQ(s.e.Messaggi[0].rfind("La relazione non \xC3\xA8 stata creata: ", 0), 0u);
}

}  // namespace
}  // namespace dunor::test
