// The limit-state report over a run of the shared case: its frame (name, header, norms, loads,
// materials, signature, bill, verdict), its chapters in order with every number the record field
// it names, and the checks chapter's verdicts line by line.
#include <cmath>

#include "common/stato_percorsi.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_verifiche_sl.h"
#include "tests/modules/lateral_cantilever/report/sbalzo_lat_relazione_prova.h"

namespace dunor::test {
namespace {

int twips(int u) { return static_cast<int>(std::lround(u * 567.0 / 40)); }

// The frame's worked cases: the file's name, the header with and without the client, the norms
// by the steel, the numbers of chapter 1 as the record holds them, the "SI" tab stops and units,
// the signature and the steel per metre rounded up; a report whose checks all pass says nothing.
TEST_F(RelazioneSbalzoLat, CorniceEDatiDelPrimoCapitolo) {
    const EsitoRelazione e = scrivi();
    ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
    EXPECT_EQ(e.FileRelazione, "Balcone.v2.rtf");
    EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / "Balcone.v2.rtf"));
    EXPECT_EQ(e.Fallimenti, 0);
    EXPECT_TRUE(e.Messaggi.empty()) << e.Messaggi[0];
    const Paragrafi p = LeggiParagrafi(f.RTBox);
    EXPECT_TRUE(p.Rossi.empty()) << p.Rossi[0];
    EXPECT_EQ(p.riga("Committente: "), "Committente: \tCondominio Aurora");
    EXPECT_EQ(p.riga("SBALZO LATERALE IN C.A."), "SBALZO LATERALE IN C.A. ");
    EXPECT_NE(p.riga("Elaborazioni eseguite").find("(D.M. 17/01/2018) col metodo semiprobabilistico agli Stati Limite."),
              std::string::npos);
    // Chapters in their order.
    const int c1 = p.trova("1.  DATI GEOMETRICI ED ELASTICI"), c2 = p.trova("2.  SOLLECITAZIONI E ARMATURE"),
              c3 = p.trova("3.  COMPUTO MATERIALI");
    ASSERT_GT(c1, 0);
    EXPECT_GT(c2, c1);
    EXPECT_GT(c3, c2);
    EXPECT_EQ(p.riga("Luce sbalzo laterale"), "Luce sbalzo laterale\t[cm] 150");
    EXPECT_EQ(p.riga("Copriferro"), "Copriferro\t[cm] 2,5");
    EXPECT_EQ(p.tab("Copriferro"), twips(525));
    EXPECT_EQ(p.riga("Coefficiente di omogeneizzazione"), "Coefficiente di omogeneizzazione\t15");
    // Loads: characteristic as typed, design with the partial factors 1,3 and 1,5 by hand.
    EXPECT_EQ(p.riga("Valore caratteristico fisso strutturale (G"), "Valore caratteristico fisso strutturale (G1)\t[kg/m\xC2\xB2] 450");
    EXPECT_EQ(p.riga("Valore caratteristico fisso non strutturale"), "Valore caratteristico fisso non strutturale (G2)\t[kg/m\xC2\xB2] 150");
    EXPECT_EQ(p.riga("Valore di calcolo fisso strutturale"), "Valore di calcolo fisso strutturale (\xCE\xB3G1\xC2\xB7G1)\t[kg/m\xC2\xB2] 585");
    EXPECT_EQ(p.riga("Valore di calcolo variabile"), "Valore di calcolo variabile (\xCE\xB3Q1\xC2\xB7Qk1)\t[kg/m\xC2\xB2] 600");
    EXPECT_EQ(p.tab("Valore di calcolo variabile"), twips(505));
    // Materials: Rck 300 kg/cm² gives fck 0,83 Rck and fctm = 0,3 fck^(2/3) [MPa, 1 MPa = 10 kg/cm²];
    // the flexural line is the mean strength 1,2 fctm, under its own name.
    EXPECT_EQ(p.riga("Resistenza caratteristica cubica"), "Resistenza caratteristica cubica (Rck)\t[kg/cm\xC2\xB2] 300");
    const double fck = 0.83 * 300, fcfm = 1.2 * 0.3 * std::pow(fck / 10, 2.0 / 3) * 10;
    EXPECT_NEAR(r.MaterialiProgetto.Fcfm, fcfm, 0.05);
    EXPECT_EQ(p.riga("Resistenza a trazione per flessione"),
              "Resistenza a trazione per flessione (fcfm)\t[kg/cm\xC2\xB2] " + W(r.MaterialiProgetto.Fcfm));
    EXPECT_EQ(p.riga("Resistenza a trazione per flessione").find("cfk"), std::string::npos);
    EXPECT_EQ(p.tab("Resistenza di calcolo del cls"), twips(497));
    EXPECT_EQ(p.riga("Tipo di acciaio"), "Tipo di acciaio\tB450C");
    // Chapter 3: the bill's tables and its steel per metre rounded up.
    EXPECT_EQ(p.trova("Tab. 1 - Lista armature principali e secondarie", c3) > c3, true);
    EXPECT_EQ(p.riga("Armatura per metro di sbalzo"),
              "Armatura per metro di sbalzo (B450C)\t[kg] " + n(std::ceil(computo.PesoTotaleAlMetro - 1e-9), "0"));
    EXPECT_EQ(p.riga("\t( "), "\t( Ing. Bianchi )");
    EXPECT_EQ(f.RTBox.document().paragraphs().size() > 0, true);
    // The plan picture, from its file.
    int immagini = 0;
    for (const auto& par : f.RTBox.document().paragraphs())
        for (const auto& run_ : par.runs) immagini += run_.kind == platform::RichRun::Kind::Picture ? 1 : 0;
    EXPECT_EQ(immagini, 1);

    // The alternatives: no client lines, the older norms, "SI", n 0, a designer without "-", an
    // unsaved project, the steel 12,1 and 12 kg.
    c.StampaIntest = 0;
    c.SistemaUniMis = "SI";
    c.UMForza = "[daN";
    c.Intestazione = "Ing. Bianchi";
    c.NomeFile = kSenzaNome;
    c.NomeFileBase = "Senza Nome_slt";
    d.CoeffOmog = 0;
    d.LuceSbalzo = 12.5;
    r.MaterialiProgetto.Fyk = 4400;
    for (double peso : {12.1, 12.0}) {
        computo.PesoTotaleAlMetro = peso;
        const EsitoRelazione e2 = scrivi();
        ASSERT_TRUE(e2.Salvata);
        EXPECT_EQ(e2.FileRelazione, "Senza Nome_slt.rtf");
        const Paragrafi q = LeggiParagrafi(f.RTBox);
        EXPECT_EQ(q.trova("Committente"), -1);
        EXPECT_EQ(q.trova("Codice di calcolo:"), 0);
        EXPECT_EQ(q.trova("Posizione file:"), 1);
        EXPECT_NE(q.riga("Elaborazioni eseguite").find("(D.M. 14/9/2005)"), std::string::npos);
        EXPECT_EQ(q.riga("Luce sbalzo laterale"), "Luce sbalzo laterale\t[cm] 12,5");
        EXPECT_EQ(q.riga("Coefficiente di omogeneizzazione"), "Coefficiente di omogeneizzazione\t");
        EXPECT_EQ(q.tab("Valore di calcolo variabile"), twips(495));
        EXPECT_EQ(q.tab("Resistenza di calcolo del cls"), twips(487));
        EXPECT_NE(q.riga("Resistenza di calcolo del cls").find("[daN/cm\xC2\xB2] "), std::string::npos);
        EXPECT_EQ(q.tab("Momento resistente ultimo"), twips(503));
        EXPECT_EQ(q.riga("Armatura per metro di sbalzo"), std::string("Armatura per metro di sbalzo (B450C)\t[kg] ") + (peso == 12 ? "12" : "13"));
        EXPECT_EQ(q.trova("\t( "), -1);
        EXPECT_EQ(q.trova("Il Tecnico"), -1);
    }
}

// Chapter 2 against the record: the joist's own moment Mw, its shear 3 Fn, bars, stirrups, the
// ultimate and service values; the solid strip per metre by hand (k = 100 / i), the lightened one
// per joist; the induced loads, Fn at each of the three nodes.
TEST_F(RelazioneSbalzoLat, SecondoCapitoloDalRecord) {
    for (int alleggerito : {0, 1}) {
        prepara(1, alleggerito);
        ASSERT_TRUE(scrivi().Salvata);
        const Paragrafi p = LeggiParagrafi(f.RTBox);
        EXPECT_EQ(p.riga("Interasse\t"), "Interasse\t[cm] " + W(r.InterasseContrappeso));
        EXPECT_NEAR(r.MomentoTraveContrappeso, r.MomentoTravetto * 100 / 50 * r.InterasseContrappeso / 100, 1e-6);
        EXPECT_EQ(p.riga("Momento \t"), "Momento \t[kg\xC2\xB7m] " + W(r.MomentoTraveContrappeso));
        EXPECT_EQ(p.riga("Taglio \t"), "Taglio \t[kg] " + W(3 * r.ForzaNodi));
        EXPECT_EQ(p.riga("Armatura Superiore"), "Armatura Superiore\t[cm\xC2\xB2] " + n(r.AreaFerroSupTraveNec, "0.00") + " (" + r.FerriSupTrave + ")");
        EXPECT_EQ(p.riga("Armatura a staffe necessaria"),
                  "Armatura a staffe necessaria\t[cm\xC2\xB2/m] " + n(r.AreaStaffeNec, "0.00") + " (" + r.StaffeTrave + ")");
        const double xd = r.AsseNeutroTrave / (24 - 2.5);
        EXPECT_EQ(p.riga("Asse neutro"), "Asse neutro (x/d = " + n(xd, "0.00") + " < " +
                                             n(r.MaterialiProgetto.RapportoAsseNeutroLim, "0.00") + ")\t[cm] " + n(r.AsseNeutroTrave, "0.0"));
        EXPECT_EQ(p.riga("Momento resistente ultimo"), "Momento resistente ultimo (MRd)\t[kg\xC2\xB7m] " + W(std::fabs(r.MomentoUltimoTrave)));
        EXPECT_EQ(p.riga("Resistenza del cls con armatura"), "Resistenza del cls con armatura a taglio (VRsd)\t[kg] " + W(r.VRsdTrave));
        EXPECT_EQ(p.riga("Tensione nel ferro per comb. rara"),
                  "Tensione nel ferro per comb. rara (\xCF\x83s)\t[kg/cm\xC2\xB2] " + n(r.SigSRaraTrave, "0.0") + " < " +
                      rt::number_text(r.MaterialiProgetto.SigSLim2));
        const double MsQP = r.CoeffQP * r.MomentoTraveContrappeso;
        EXPECT_EQ(p.riga("Momento di fessurazione per comb. q.perm."),
                  "Momento di fessurazione per comb. q.perm. (Mf)\t[kg\xC2\xB7m] " + W(r.MomFessQPTrave) +
                      (r.MomFessQPTrave > MsQP ? " > " : " < ") + n(MsQP, "0.0"));
        // The strip.
        const double k = alleggerito ? 1 : 100.0 / 50;
        EXPECT_EQ(p.riga("  Sbalzo laterale"), alleggerito ? "  Sbalzo laterale (per un travetto) " : "  Sbalzo laterale ");
        EXPECT_EQ(p.riga("Momento massimo"), "Momento massimo\t[kg\xC2\xB7m] " + n(r.MomentoTravetto * k, "0"));
        EXPECT_EQ(p.riga("Taglio massimo"), "Taglio massimo\t[kg] " + n(r.TaglioTravetto * k, "0"));
        if (alleggerito) {
            EXPECT_EQ(p.riga("Armatura principale"), "Armatura principale\t[cm\xC2\xB2] " + n(r.AreaFerroTravettoNec, "0.0") + " (" + r.FerriSbalzo + ")");
            EXPECT_EQ(p.trova("Passo armatura principale"), -1);
        } else {
            EXPECT_EQ(p.riga("Armatura principale necessaria"), "Armatura principale necessaria\t[cm\xC2\xB2/m] " + n(r.AreaFerroTravettoNec * 2, "0.00"));
            EXPECT_EQ(p.riga("Passo armatura principale"), "Passo armatura principale\t[cm] " + n(50.0 / 3, "0.0"));
            EXPECT_EQ(p.riga("Diametri utilizzati"), "Diametri utilizzati\t(" + r.FerriSbalzo + ") / 50 cm");
        }
        const int s = p.trova("  Sbalzo laterale");
        const std::string mrd = p.Testi[static_cast<std::size_t>(p.trova("Momento resistente ultimo", s))];
        const double mu = std::fabs(r.MomentoUltimoSbalzo) * k;
        EXPECT_EQ(mrd, "Momento resistente ultimo (MRd)\t[kg\xC2\xB7m] " + n(mu, r.MomentoUltimoSbalzo == std::trunc(r.MomentoUltimoSbalzo) ? "0" : "0.0"));
        EXPECT_EQ(p.riga("Armatura di ripartizione"), "Armatura di ripartizione\t" + r.FerriRipartizione);
        EXPECT_EQ(p.riga("-Sovraccarico per la trave di bordo:"),
                  "-Sovraccarico per la trave di bordo:\t[kg/m] " + n(r.SovraccaricoTraveBordo, "0.0"));
        EXPECT_EQ(p.riga(" primi 3 travetti"), " primi 3 travetti del solaio adiacente)\t[kg] " + n(r.ForzaNodi, "0.0"));
        EXPECT_EQ(p.riga(" quella inferiore"), " quella inferiore (circa 1\xC3\xB8" "12 per travetto).");
    }
}

// The checks' verdicts, one line each: a value equal to its limit passes, the concrete's shear
// line fails only with the stirrups or the struts, an uncracked joist prints no width, a solid
// strip prints twice the joist's resistances and is judged on the joist's values.
TEST_F(RelazioneSbalzoLat, VerdettiDelleVerifiche) {
    struct Caso {
        const char* nome;
        void (*cambia)(RisultatiSbalzoLat&, const DatiSbalzoLat&);
        std::vector<std::string> rossi;  // the beginnings of the red lines
    };
    const std::vector<Caso> casi = {
        {"x/d al limite",
         [](RisultatiSbalzoLat& r, const DatiSbalzoLat& d) {
             r.AsseNeutroTrave = r.MaterialiProgetto.RapportoAsseNeutroLim * (d.AltezzaSolaio - d.Copriferro);
         },
         {}},
        {"M = MRd, V = VRsd = VRcd, tensioni e ampiezze ai limiti",
         [](RisultatiSbalzoLat& r, const DatiSbalzoLat&) {
             r.MomentoUltimoTrave = -r.MomentoTraveContrappeso;
             r.VRsdTrave = r.VRcdTrave = r.TaglioTraveContrappeso;
             r.VRdTrave = 0;
             r.SigCRaraTrave = r.MaterialiProgetto.SigCLimRara;
             r.SigSQPTrave = r.MaterialiProgetto.SigSLim;
             r.MomFessQPTrave = r.MomFessFreqTrave = 0;
             r.AmpFessQPTrave = r.MaterialiProgetto.WLim2;
             r.AmpFessFreqTrave = r.MaterialiProgetto.WLim1;
             r.MomentoUltimoSbalzo = r.MomentoTravetto;
             r.VRdSbalzo = r.TaglioTravetto;
         },
         {}},
        {"V sopra VRd soltanto",
         [](RisultatiSbalzoLat& r, const DatiSbalzoLat&) {
             r.VRdTrave = r.TaglioTraveContrappeso / 2;
             r.VRsdTrave = r.VRcdTrave = 2 * r.TaglioTraveContrappeso;
         },
         {}},
        {"V sotto VRd, sopra VRsd",
         [](RisultatiSbalzoLat& r, const DatiSbalzoLat&) {
             r.VRdTrave = r.VRcdTrave = 2 * r.TaglioTraveContrappeso;
             r.VRsdTrave = r.TaglioTraveContrappeso / 2;
         },
         {"Resistenza del cls con armatura a taglio"}},
        {"V sopra le tre resistenze",
         [](RisultatiSbalzoLat& r, const DatiSbalzoLat&) { r.VRdTrave = r.VRsdTrave = r.VRcdTrave = r.TaglioTraveContrappeso / 2; },
         {"Resistenza a taglio del solo cls", "Resistenza del cls con armatura", "Resistenza sezione con armatura"}},
        {"fessure oltre il limite, tensione del ferro oltre il limite",
         [](RisultatiSbalzoLat& r, const DatiSbalzoLat&) {
             r.MomFessFreqTrave = 0;
             r.AmpFessFreqTrave = r.MaterialiProgetto.WLim1 + 0.01;
             r.SigSRaraTrave = r.MaterialiProgetto.SigSLim2 + 1;
         },
         {"Tensione nel ferro per comb. rara", "Ampiezza delle fessure per comb. freq."}},
        {"sbalzo: momento e taglio oltre le resistenze, x/d oltre il limite",
         [](RisultatiSbalzoLat& r, const DatiSbalzoLat& d) {
             r.MomentoUltimoSbalzo = -0.9 * r.MomentoTravetto;
             r.VRdSbalzo = 0.9 * r.TaglioTravetto;
             r.AsseNeutroSbalzo = (r.MaterialiProgetto.RapportoAsseNeutroLim + 0.01) * (d.AltezzaSbalzo - d.Copriferro);
         },
         {"Asse neutro", "Momento resistente ultimo", "Resistenza a taglio del cls"}},
    };
    const RisultatiSbalzoLat base = r;
    for (const Caso& k : casi) {
        r = base;
        k.cambia(r, d);
        const EsitoRelazione e = scrivi();
        ASSERT_TRUE(e.Salvata) << k.nome;
        const Paragrafi p = LeggiParagrafi(f.RTBox);
        ASSERT_EQ(p.Rossi.size(), k.rossi.size()) << k.nome << ": " << (p.Rossi.empty() ? "" : p.Rossi[0]);
        for (std::size_t i = 0; i < k.rossi.size(); ++i) EXPECT_EQ(p.Rossi[i].rfind(k.rossi[i], 0), 0u) << k.nome << ": " << p.Rossi[i];
        EXPECT_EQ(e.Fallimenti, static_cast<int>(k.rossi.size())) << k.nome;
        const bool messaggio = !e.Messaggi.empty() && e.Messaggi.back() == "Una o pi\xC3\xB9 verifiche non sono soddisfatte!";
        EXPECT_EQ(messaggio, !k.rossi.empty()) << k.nome;
        for (const std::string& s : p.Rossi) {
            if (s.rfind("Asse neutro", 0) == 0) {
                EXPECT_NE(s.find(" > "), std::string::npos) << s;
            }
        }
        if (std::string(k.nome) == "x/d al limite") {
            EXPECT_NE(p.riga("Asse neutro").find(" < "), std::string::npos);
        }
    }
    // An uncracked joist: no width line; a negative resisting moment of the strip printed positive,
    // per metre of the solid strip.
    r = base;
    r.MomFessQPTrave = r.CoeffQP * r.MomentoTraveContrappeso + 1;
    r.AmpFessQPTrave = 5;  // not read once the joist does not crack
    r.MomentoUltimoSbalzo = -1234.5;
    ASSERT_TRUE(scrivi().Salvata);
    const Paragrafi p = LeggiParagrafi(f.RTBox);
    const int qp = p.trova("Momento di fessurazione per comb. q.perm.");
    ASSERT_GE(qp, 0);
    EXPECT_EQ(p.Testi[static_cast<std::size_t>(qp) + 1], "Trave non fessurata.");
    EXPECT_EQ(p.trova("Ampiezza delle fessure per comb. q. perm."), -1);
    EXPECT_TRUE(p.Rossi.empty());
    const int s = p.trova("  Sbalzo laterale");
    EXPECT_EQ(p.Testi[static_cast<std::size_t>(p.trova("Momento resistente ultimo", s))],
              "Momento resistente ultimo (MRd)\t[kg\xC2\xB7m] " + n(2469, "0.0"));
}

// The shear lines of a joist with stirrups, as a table: the concrete alone marks only with one of
// the others.
TEST(TaglioContrappesoSbalzoLat, RigaDelSoloCls) {
    struct {
        double V, VRd, VRsd, VRcd;
        bool Rd, Rsd, Rcd;
    } casi[] = {{10, 10, 10, 10, false, false, false}, {11, 10, 20, 20, false, false, false},
                {11, 20, 10, 20, false, true, false},  {11, 10, 10, 20, true, true, false},
                {11, 10, 20, 10, true, false, true},   {11, 10, 10, 10, true, true, true}};
    for (const auto& k : casi) {
        const TaglioContrappesoSbalzoLat t = VerificaTaglioContrappesoSbalzoLat(k.V, k.VRd, k.VRsd, k.VRcd);
        EXPECT_EQ(t.Rd, k.Rd) << k.V << " " << k.VRd << " " << k.VRsd << " " << k.VRcd;
        EXPECT_EQ(t.Rsd, k.Rsd);
        EXPECT_EQ(t.Rcd, k.Rcd);
    }
}

}  // namespace
}  // namespace dunor::test
