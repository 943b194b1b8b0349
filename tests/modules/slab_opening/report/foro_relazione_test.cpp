// The slab opening's report as its text reads: both methods, concrete and steel rim beams, every
// number the record field it names, the marked lines, the names and the bad inputs.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "modules/slab_opening/analysis/foro_input.h"
#include "platform/ui/services.h"
#include "modules/slab_opening/report/foro_travi.h"
#include "tests/modules/slab_opening/report/foro_relazione_prova.h"

namespace dunor::test {
namespace {

const std::string kCm2 = "[cm\xC2\xB2] ", kKgm = "[kg\xC2\xB7m] ", kS = "[kg/cm\xC2\xB2] ";

// The text of one rim beam's section: from its title to the next one (or to chapter 3).
std::string sezione(const std::string& s, const std::string& da, const std::string& a) {
    const auto i = s.find(da);
    if (i == std::string::npos) return "";
    const auto j = s.find(a, i + da.size());
    return s.substr(i, j == std::string::npos ? std::string::npos : j - i);
}
struct Sezioni {
    std::string sup, inf, sin, des;
};
Sezioni sezioni(const std::string& s) {
    const char* t[5] = {"   TRAVE SUPERIORE", "   TRAVE INFERIORE", "   TRAVE SINISTRA", "   TRAVE DESTRA",
                        "3.  VERIFICA RIGIDEZZA"};
    return {sezione(s, t[0], t[1]), sezione(s, t[1], t[2]), sezione(s, t[2], t[3]), sezione(s, t[3], t[4])};
}

TEST_F(RelazioneForo, LimitStateReportOfConcreteRimBeams) {
    // The seven pictures go in from their files: what the user put on the clipboard stays there.
    ASSERT_TRUE(platform::Clipboard::SetText("testo dell'utente"));
    FinestraRelazioneForo f;
    EsitoRelazione e;
    const std::string s = relazione(f, &e);
    EXPECT_EQ(platform::Clipboard::GetText().value_or(""), "testo dell'utente");
    EXPECT_FALSE(platform::Clipboard::GetFormat(platform::vbCFBitmap));
    int figure = 0;
    const std::string rtf = f.RTBox.TextRTF();
    for (auto p = rtf.find("\\pict"); p != std::string::npos; p = rtf.find("\\pict", p + 1)) ++figure;
    EXPECT_EQ(figure, 7);  // plan, the strip's two, the four beams'
    EXPECT_TRUE(e.Salvata);
    EXPECT_EQ(e.FileRelazione, "Foro.v1.rtf");
    EXPECT_EQ(e.Fallimenti, 0);
    EXPECT_TRUE(e.Messaggi.empty()) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
    EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / "Foro.v1.rtf"));
    // The chapters in their order.
    std::size_t dove = 0;
    for (const char* x : {"Committente: \tComune di Prova", "RELAZIONE DI CALCOLO", "FORO - RIBASSAMENTO SOLAIO \r\n",
                          "(D.M. 17/01/2018) col metodo semiprobabilistico agli Stati Limite.", "Schema statico:",
                          "Diagrammi costitutivi dei materiali:", "1.  DATI GEOMETRICI ED ELASTICI",
                          "2.  SOLLECITAZIONI E ARMATURE", "   TRAVE SUPERIORE ", "   TRAVE INFERIORE ",
                          "   TRAVE SINISTRA ", "   TRAVE DESTRA ", "3.  VERIFICA RIGIDEZZA DEL SOLAIO",
                          "3.1  VERIFICA DELLA RIGIDEZZA FLESSIONALE", "3.2  VERIFICA DELLA RIGIDEZZA TAGLIANTE",
                          "3.3  VERIFICA DELLA RIGIDEZZA ASSIALE", "4.  COMPUTO MATERIALI ",
                          "Tab. 1 - Lista armature principali e secondarie", "Tab. 2 - Armature totali per diametro",
                          "\tIl Tecnico\r\n\t( Studio Tecnico )"}) {
        const auto p = s.find(x, dove);
        ASSERT_NE(p, std::string::npos) << x;
        dove = p;
    }
    EXPECT_FALSE(ha(s, "Tab. 3"));
    // Chapter 1: the edge beams, the spans between their axes, X from the left and Y from the
    // lower edge beam, the loads of the run.
    for (const std::string& x :
         {std::string("Trave Superiore\t[cm] 30x50"), std::string("Luce di calcolo Solaio in direzione orditura (X)\t[cm] 530"),
          std::string("Coeff. di omogeneizzazione\t15"), std::string("Dimensioni Foro\t[cm] 120x100"),
          std::string("Distanza X da filo interno trave sinistra del solaio\t[cm] 190"),
          std::string("Distanza Y da filo interno trave inferiore del solaio\t[cm] 150"),
          "Valore di calcolo fisso strutturale (\xCE\xB3G1\xC2\xB7G1)\t[kg/m\xC2\xB2] " + n(r.G1Progetto, "0.0"),
          std::string("Classe acciaio per c.a.\tB450C")})
        EXPECT_TRUE(ha(s, x)) << x;
    EXPECT_FALSE(ha(s, "trave inferiore del solaio\t[cm] 190"));
    // Chapter 2: each beam's rows are its record's.
    const Sezioni z = sezioni(s);
    const struct {
        const std::string& testo;
        const TraveForo& t;
        bool laterale;
    } travi[] = {{z.sup, r.Sup, false}, {z.inf, r.Inf, false}, {z.sin, r.Sin, true}, {z.des, r.Des, true}};
    for (const auto& b : travi) {
        const TraveForo& t = b.t;
        const std::string& x = b.testo;
        ASSERT_FALSE(x.empty());
        const std::string m1 = b.laterale ? "Momento massimo in mezzeria\t" : "Momento massimo positivo\t";
        EXPECT_TRUE(ha(x, m1 + kKgm + n(t.MMaxPos, "0.0") + "\r\n")) << x;
        EXPECT_TRUE(ha(x, "Taglio massimo\t[kg] " + n(t.TMax, "0.0")));
        EXPECT_TRUE(ha(x, "Armatura longitudinale inferiore\t" + kCm2 + n(t.AsInf, "0.0") + " (" + t.DescrFerriInf + ")"));
        EXPECT_TRUE(ha(x, "Armatura longitudinale superiore\t" + kCm2 + n(t.AsSup, "0.0") + " (" + t.DescrFerriSup + ")"));
        EXPECT_TRUE(ha(x, "Armatura staffe a " + std::to_string(t.BracciStaffe) + " bracci\t[cm\xC2\xB2/m] " +
                              n(t.AreaStaffe, "0.0") + " (" + t.DescrStaffe + ")"));
        EXPECT_TRUE(ha(x, "Asse neutro (x/d = " + n(t.AsseNeutro / (t.Altezza - 3), "0.00") + " < 0,45)\t[cm] " +
                              n(t.AsseNeutro, "0.0")));
        EXPECT_TRUE(ha(x, "Rd)\t" + kKgm + n(t.MRd, t.MRd == std::trunc(t.MRd) ? "0" : "0.0")));
        EXPECT_TRUE(ha(x, "Resistenza del cls con armatura a taglio (VRsd)\t[kg] " + n(t.VRsd, "0.0")));
        EXPECT_TRUE(ha(x, "Resistenza sezione con armatura a taglio (VRcd)\t[kg] " + n(t.VRcd, "0.0")));
        EXPECT_TRUE(ha(x, "s,qp)\t" + kS + n(t.SigmaSQP, "0.0") + " < 3600"));
        EXPECT_EQ(ha(x, "Resistenza a torsione bielle compresse (TRcd)\t" + kKgm + n(t.TRcd, "0.0")), b.laterale);
        EXPECT_EQ(ha(x, "(Mt / TRcd) + (T / VRcd) \t" + n(t.InterazioneTV, "0.00") + " < 1"), b.laterale);
    }
    // The beams along X print the moment their bars were made for: the strip's peak inside the
    // opening (190 … 310 of a 500 span between edge beams 30), q L1² / 8 with L1 5.30 m.
    for (const bool sup : {true, false}) {
        const double k = r.LarghezzaFascia * (sup ? r.QuotaSup : r.QuotaInf);
        const double atteso = k * r.CaricoTotaleProgetto * 5.30 * 5.30 / 8;
        EXPECT_TRUE(ha(sup ? z.sup : z.inf, "Momento massimo positivo\t" + kKgm + n(atteso, "0.0") + "\r\n"));
    }
    // Chapter 3: the record's values, the changes as a percentage against the margin.
    const RigidezzeForo& k = r.Rigidezze;
    for (const std::string& x :
         {"Rigidezza iniziale del solaio (KF,x,ini)\t[kg/cm] " + n(k.FleX.Ini, "0") + "\r\n",
          "Rigidezza trave a sinistra del foro (KF,x,Tsin)\t[kg/cm] " + n(k.FleX.TraveSin, "0"),
          "Rigidezza equivalente fascia con foro (KT,y,foro)\t[kg/cm] " + n(k.TagY.Foro, "0"),
          // The rectangle's axial rim beams along the force, each on its own.
          "Rigidezza trave inferiore del foro (KA,x,Tinf)\t[kg/cm] " + n(k.AssX.TraveInf, "0"),
          "Rigidezza trave a destra del foro (KA,y,Tdes)\t[kg/cm] " + n(k.AssY.TraveDes, "0"),
          "Rigidezza del telaio (KAss,y,fin)\t[kg/cm] " + n(k.AssY.Fin, "0"),
          "/ KFle,x,ini \t" + n(100 * k.FleX.Var, "0") + "% < \xC2\xB1" "15%",
          " Altezza equivalente del solaio (Heq)\t[cm] " + n(k.AltezzaEquivalenteSolaio, "0.0"),
          " Volume totale omogeneizzato (Vtot)\t[m\xC2\xB3] " + n(k.VolumeTotale / 1e6, "0.00"),
          std::string(" Percentuale di acciaio sul volume di cls \t[%] 1,0")})
        EXPECT_TRUE(ha(s, x)) << x;
    EXPECT_GT(k.VolumeTotale, k.VolumeCalcestruzzo);
    // Chapter 4: the rim beams' concrete 120 × (30 + 30) + 100 × (30 + 30) + 60 × 60 cm² by 24 cm.
    EXPECT_TRUE(ha(s, "Calcestruzzo (C25/30)\t[m\xC2\xB3] " + n(0.4032, "0.00")));
    EXPECT_NEAR(VolumeCalcestruzzoForo(d, r), (120.0 * 60 + 100 * 60 + 60 * 60) * 24 / 1e6, 1e-12);
}

// Only the failing line is marked (bold light red) and every failure counted; the lines after it,
// the other beams, chapter 3 and the bill are in the ordinary colour; the message is said once.
// Fault pinned: the inputs were printed rounded to one decimal ("Altezza Solaio 24,3" for a depth
// of 24,25 that the run used). Each input as typed, by both methods.
TEST_F(RelazioneForo, InputsPrintedAsTyped) {
    const auto ritocca = [](DatiForo& x) {
        x.ModoTensioni = 0;
        for (const auto& [i, t] : {std::pair{kForoAltezzaSolaio, "24,25"}, {kForoSpessoreSoletta, "4,25"},
                                   {kForoInterasseTravetti, "50,25"}, {kForoSpessoreNervatura, "10,25"},
                                   {kForoCopriferro, "3,25"}, {kForoCaricoPermStrutturale, "296,35"},
                                   {kForoCaricoPermNonStrutturale, "150,75"}, {kForoCaricoAccidentale, "200,25"},
                                   {kForoCoeffOmog, "14,5"}, {kForoSigmaCAmm, "97,55"}, {kForoSigmaFeAmm, "2600,5"},
                                   {kForoTauC0, "6,25"}, {kForoTauC1, "18,28"}, {kForoTauTorsione, "20,15"}})
            x.TestoDati[i] = t;
    };
    const std::string kg = "\t[kg/m\xC2\xB2] ", cm2 = "\t[kg/cm\xC2\xB2] ";
    for (const int metodo : {1, 0}) {
        SCOPED_TRACE(metodo);
        esegui(metodo, false, ritocca);
        FinestraRelazioneForo f;
        const std::string s = relazione(f);
        std::vector<std::string> righe = {"Altezza Solaio\t[cm] 24,25\r", "Spessore Soletta\t[cm] 4,25\r",
                                          "Interasse Travetti\t[cm] 50,25\r", "Spessore Travetti\t[cm] 10,25\r",
                                          "Copriferro\t[cm] 3,25\r", "Coeff. di omogeneizzazione\t14,5\r"};
        if (metodo == 1) {
            for (const std::string& x : {"(G1)" + kg + "296,35\r", "(G2)" + kg + "150,75\r", "(Qk1)" + kg + "200,25\r"})
                righe.push_back(x);
        } else {
            for (const std::string& x :
                 {"Carico permanente sul solaio" + kg + "296,35\r", "Carico accidentale sul solaio" + kg + "200,25\r",
                  "Tensione ammissibile del cls" + cm2 + "97,55\r", "Tensione ammissibile dell'acciaio" + cm2 + "2600,5\r",
                  "Tensione tang. minima da taglio" + cm2 + "6,25\r", "Tensione tang. massima da taglio" + cm2 + "18,28\r",
                  "Tensione tang. da taglio e torsione" + cm2 + "20,15\r"})
                righe.push_back(x);
        }
        for (const std::string& x : righe) EXPECT_TRUE(ha(s, x)) << x;
    }
}

TEST_F(RelazioneForo, OnlyTheFailingLineIsMarked) {
    r.Sup.WmQP = 0.35;  // the upper beam's quasi-permanent crack width, and nothing else
    FinestraRelazioneForo f;
    EsitoRelazione e;
    relazione(f, &e);
    EXPECT_EQ(e.Fallimenti, 1);
    EXPECT_EQ(e.Messaggi, std::vector<std::string>{"Una o pi\xC3\xB9 verifiche non sono soddisfatte!"});
    EXPECT_EQ(colore(f, "Ampiezza delle fessure per comb. quasi perm."), 0x0000FFu);
    for (const char* x : {"Momento di fessurazione per comb. freq.", "   TRAVE INFERIORE", "   TRAVE SINISTRA",
                          "3.  VERIFICA RIGIDEZZA DEL SOLAIO", "   Rigidezza finale del solaio", "Acciaio (B450C)",
                          "\tIl Tecnico"})
        EXPECT_EQ(colore(f, x), 0u) << x;
    // Two failures on two beams: both counted, both marked, the message still once.
    r.Des.MfQP = 0;
    r.Des.WmQP = 0.5;
    FinestraRelazioneForo g;
    relazione(g, &e);
    EXPECT_EQ(e.Fallimenti, 2);
    EXPECT_EQ(e.Messaggi.size(), 1u);
    const std::string s = g.RTBox.Text();
    EXPECT_TRUE(ha(sezioni(s).des, "(Wm,qp)\t[mm] " + n(0.5, "0.00") + " > " + n(0.3, "0.0")));
}

// One rule for the four beams: the concrete-alone shear row fails only when a resistance with
// stirrups is exceeded too, and every crack width is compared as computed.
TEST_F(RelazioneForo, OneRuleForEveryBeam) {
    for (TraveForo* t : {&r.Sup, &r.Inf, &r.Sin, &r.Des}) {
        SCOPED_TRACE(t == &r.Sup ? "sup" : t == &r.Inf ? "inf" : t == &r.Sin ? "sin" : "des");
        const TraveForo prima = *t;
        t->TMax = 5200, t->VRd = 4800, t->VRsd = 9100, t->VRcd = 21000;
        FinestraRelazioneForo f;
        EsitoRelazione e;
        relazione(f, &e);
        EXPECT_EQ(e.Fallimenti, 0);
        // Past the stirrups as well: a failure, marked.
        t->VRsd = 5000;
        FinestraRelazioneForo g;
        relazione(g, &e);
        EXPECT_EQ(e.Fallimenti, 2);  // the concrete alone and the stirrups
        *t = prima;
        // A crack width that rounds to the limit of 0,3 is still above it.
        t->MfQP = 0;
        t->WmQP = 0.304;
        FinestraRelazioneForo h;
        relazione(h, &e);
        EXPECT_EQ(e.Fallimenti, 1);
        *t = prima;
    }
}

// Steel rim beams by allowable stresses: each beam's profile rows on the limit-state actions and
// the construction sheet's steel weight, no bar rows of concrete and no bar tables.
TEST_F(RelazioneForo, SteelRimBeamsByAllowableStresses) {
    esegui(0, true);
    FinestraRelazioneForo f;
    EsitoRelazione e;
    const std::string s = relazione(f, &e);
    EXPECT_TRUE(e.Salvata);
    EXPECT_TRUE(ha(s, " (Metodo di calcolo e verifica: Tensioni Ammissibili)"));
    EXPECT_FALSE(ha(s, "Armatura longitudinale"));
    EXPECT_FALSE(ha(s, "Tensione massima nell'acciaio"));
    EXPECT_FALSE(ha(s, "Tab. 1"));
    EXPECT_TRUE(ha(s, "Acciaio (S275)\t[kg] 613\r\n"));
    const Sezioni z = sezioni(s);
    for (const auto& [x, t] : {std::pair{&z.sup, &r.Sup}, std::pair{&z.inf, &r.Inf}, std::pair{&z.sin, &r.Sin},
                               std::pair{&z.des, &r.Des}}) {
        ASSERT_FALSE(t->Profilo.Nome.empty());
        EXPECT_TRUE(ha(*x, "Profilato\t " + t->Profilo.Nome + "\r\n")) << *x;
        EXPECT_TRUE(ha(*x, "Sezione (b x h)\t[cm] " + rt::number_text(t->Profilo.Base + 4) + " x 24"));
        EXPECT_TRUE(ha(*x, "Ed)\t" + kKgm + n(t->MEd, "0")));
        EXPECT_TRUE(ha(*x, "Resistenza di progetto a taglio (Vc,Rd)\t[kg] " + n(t->VRdProfilo * 100, "0")));
        EXPECT_TRUE(ha(*x, "Resistenza di progetto a flessione retta (Mc,Rd)\t" + kKgm + n(t->MRdProfilo * 100, "0")));
        EXPECT_TRUE(ha(*x, "c,Rd) \t" + n(std::abs(t->MEd) / 100 / t->MRdProfilo, "0.00") + " < 1,0"));
        EXPECT_TRUE(ha(*x, "Modulo di resistenza plastico necessario (Wpl)\t[cm\xC2\xB3] " + n(t->WplRichiesto, "0.0")));
    }
    // The same by limit states: the profiles in chapter 1 and the profile steel's class.
    d.MetodoCalcolo = 1;
    FinestraRelazioneForo g;
    const std::string sl = relazione(g, &e);
    EXPECT_TRUE(ha(sl, "Trave Superiore (comprendente profilo " + r.Sup.Profilo.Nome + ")\t[cm] " +
                           rt::number_text(r.Sup.Profilo.Base + 4) + "x" + rt::number_text(r.Sup.Altezza)));
    EXPECT_TRUE(ha(sl, "Ricoprimento profilati per le travi parallele a Y\t[cm] 2"));
    EXPECT_TRUE(ha(sl, "Classe acciaio per profilati\tS275"));
    EXPECT_TRUE(ha(sl, "(fyk)\t" + kS + "2750"));
    EXPECT_TRUE(ha(sl, "Acciaio (S275)\t[kg] 613\r\n"));
    // A beam without a profile: its rows say "---" and nothing is counted.
    r.Sin.Profilo = {};
    r.Sin.MRdProfilo = r.Sin.VRdProfilo = 0;
    FinestraRelazioneForo h;
    const std::string senza = relazione(h, &e);
    EXPECT_EQ(e.Fallimenti, 0);
    EXPECT_TRUE(ha(sezioni(senza).sin, "Profilato\t ---\r\n"));
    EXPECT_TRUE(ha(sezioni(senza).sin, "Trave Sinistra (trave di bordo solaio) ") || ha(senza, "(trave di bordo solaio)"));
    // A high shear takes the reduction ρ = (2r − 1)²: at r = 0,5 exactly it is 0.
    esegui(1, true);
    r.Sup.RapportoTaglio = 0.5;
    r.Sup.MVRdProfilo = r.Sup.MRdProfilo;
    FinestraRelazioneForo k;
    const std::string alto = relazione(k, &e);
    EXPECT_TRUE(ha(sezioni(alto).sup, ")\t" + n(0, "0.000") + "\r\n"));
    EXPECT_TRUE(ha(sezioni(alto).sup, "Resistenza a flessione in presenza di taglio (MV,Rd)\t" + kKgm +
                                          n(r.Sup.MRdProfilo * 100, "0")));
}

// Concrete by allowable stresses: the stresses against the allowable ones, a stress equal to its
// limit passing; the upper beam's title on its own line; the bar tables and their weight.
TEST_F(RelazioneForo, ConcreteByAllowableStresses) {
    esegui(0, false);
    const MaterialiCalcolo& m = c.MaterialiProgetto;
    r.Sup.SigmaSMax = m.SigmaFeAmm;
    r.Des.TauMax = m.TauTorsione;
    FinestraRelazioneForo f;
    EsitoRelazione e;
    const std::string s = relazione(f, &e);
    EXPECT_EQ(e.Fallimenti, 0);
    EXPECT_TRUE(ha(s, "   TRAVE SUPERIORE: 30x24\r\n"));
    EXPECT_TRUE(ha(s, "Tensione massima nell'acciaio\t" + kS + n(m.SigmaFeAmm, "0.00")));
    EXPECT_TRUE(ha(s, "Carico permanente sul solaio\t[kg/m\xC2\xB2] 296"));
    EXPECT_TRUE(ha(s, "Tensione ammissibile del cls\t" + kS + "97,5"));
    EXPECT_TRUE(ha(s, "Calcestruzzo (Rck=300)\t[m\xC2\xB3] " + n(0.4032, "0.00")));
    EXPECT_TRUE(ha(s, "Tab. 2 - Armature totali per diametro"));
    EXPECT_TRUE(ha(s, "Armatura (B450C)\t[kg] "));
    // Above: the upper beam's steel stress counts and is marked like any other.
    r.Sup.SigmaSMax = m.SigmaFeAmm + 0.01;
    FinestraRelazioneForo g;
    relazione(g, &e);
    EXPECT_EQ(e.Fallimenti, 1);
    EXPECT_EQ(colore(g, "Tensione massima nell'acciaio"), 0x0000FFu);
    EXPECT_EQ(colore(g, "Tensione massima nel cls"), 0u);
}

// The names, the heading, the spans, the units and the signature.
TEST_F(RelazioneForo, NamesHeadingUnitsAndSignature) {
    FinestraRelazioneForo f;
    EsitoRelazione e1, e2;
    relazione(f, &e1);
    c.NomeFile = "Foro.v2.for";
    c.NomeFileBase = "Foro.v2";
    c.StampaIntest = 0;
    c.Intestazione = "Studio Tecnico";
    c.UMForza = "";  // left unset by the caller: the unit system's
    c.SistemaUniMis = "SI";
    c.MaterialiProgetto.Fyk = 4400;
    ImpostaCasellaForo(d, kForoBaseTraveBordoDes, 31);
    FinestraRelazioneForo g;
    const std::string s = relazione(g, &e2);
    // Projects named alike keep their own reports.
    EXPECT_EQ(e2.FileRelazione, "Foro.v2.rtf");
    EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / "Foro.v1.rtf"));
    EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / "Foro.v2.rtf"));
    EXPECT_FALSE(ha(s, "Committente"));
    EXPECT_TRUE(ha(s, "Codice di calcolo:\t"));
    EXPECT_TRUE(ha(s, "(D.M. 14/9/2005)"));
    EXPECT_TRUE(ha(s, "Luce di calcolo Solaio in direzione orditura (X)\t[cm] " + n(530.5, "0.0")));
    EXPECT_TRUE(ha(s, "Momento massimo positivo\t[daN\xC2\xB7m] "));
    EXPECT_TRUE(ha(s, ")\t[daN/m\xC2\xB2] "));
    EXPECT_TRUE(ha(s, "(KF,x,ini)\t[kN/m] "));
    EXPECT_FALSE(ha(s, "Il Tecnico"));
}

// What the report cannot do is said, and nothing stale stands for it.
TEST_F(RelazioneForo, BadInputs) {
    // A missing picture: named after the save, the rest written.
    std::filesystem::remove(lavori / "Img" / "Foro.v1_AB.bmp");
    FinestraRelazioneForo f;
    EsitoRelazione e;
    std::string s = relazione(f, &e);
    EXPECT_TRUE(e.Salvata);
    ASSERT_EQ(e.ImmaginiMancanti, std::vector<std::string>{"Foro.v1_AB.bmp"});
    ASSERT_EQ(e.Messaggi.size(), 1u);
    EXPECT_TRUE(ha(e.Messaggi[0], "Foro.v1_AB.bmp"));
    EXPECT_TRUE(ha(s, "   TRAVE DESTRA ") && ha(s, "4.  COMPUTO MATERIALI "));
    // No concrete: the two ratios cannot be formed, and that is no failure.
    for (TraveForo* t : {&r.Sup, &r.Inf, &r.Sin, &r.Des}) t->Base = 0;
    FinestraRelazioneForo g;
    s = relazione(g, &e);
    EXPECT_TRUE(ha(s, "Percentuale di armatura in peso\t[%] ---"));
    EXPECT_TRUE(ha(s, "Incidenza peso armatura sul volume cls\t[kg/m\xC2\xB3] ---"));
    EXPECT_EQ(e.Fallimenti, 0);
    // A failed run has nothing to report: unsaved, said.
    r.Riuscito = false;
    FinestraRelazioneForo h;
    relazione(h, &e);
    EXPECT_FALSE(e.Salvata);
    EXPECT_TRUE(e.FileRelazione.empty());
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_TRUE(ha(e.Messaggi[0], "non \xC3\xA8 stata completata"));
    r.Riuscito = true;
    // A "\Doc" that cannot take the file (a file of that name, which no user can write into):
    // said, no report name kept.
    std::filesystem::remove_all(lavori / "Doc");
    { std::ofstream(lavori / "Doc") << "x"; }
    FinestraRelazioneForo k;
    relazione(k, &e);
    EXPECT_FALSE(e.Salvata);
    EXPECT_TRUE(e.FileRelazione.empty());
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_TRUE(ha(e.Messaggi[0], "Impossibile salvare la relazione"));
    std::filesystem::remove(lavori / "Doc");
}

// Every check of a beam failing at once: each counted once, 11 on an upper or lower concrete beam,
// 15 on a side one, 2 on a steel profile past both of its ratios.
TEST_F(RelazioneForo, EachCheckCountedOnce) {
    const auto tutto_fallisce = [](TraveForo& t) {
        t.AsseNeutro = 100;
        t.MRd = 1;
        t.TMax = 1e6;
        t.VRd = t.VRsd = t.VRcd = 1;
        t.InterazioneTV = 2;
        t.Mt = 1e6;
        t.TRcd = t.TRsd = t.TRld = 1;
        t.SigmaCRara = t.SigmaSRara = t.SigmaCQP = t.SigmaSQP = 1e6;
        t.MfQP = t.MfFreq = 0;
        t.WmQP = t.WmFreq = 5;
    };
    const RisultatiForo base = r;
    for (const auto& [t, attesi] : {std::pair{&RisultatiForo::Sup, 11}, std::pair{&RisultatiForo::Inf, 11},
                                    std::pair{&RisultatiForo::Sin, 15}, std::pair{&RisultatiForo::Des, 15}}) {
        r = base;
        tutto_fallisce(r.*t);
        FinestraRelazioneForo f;
        EsitoRelazione e;
        relazione(f, &e);
        EXPECT_EQ(e.Fallimenti, attesi);
    }
    esegui(1, true);
    r.Sup.RapportoTaglio = 1.2;
    r.Sup.MVRdProfilo = r.Sup.MRdProfilo / 100;
    FinestraRelazioneForo f;
    EsitoRelazione e;
    const std::string s = relazione(f, &e);
    EXPECT_EQ(e.Fallimenti, 2);
    EXPECT_TRUE(ha(sezioni(s).sup, "c,Rd) \t" + n(1.2, "0.00") + " > 1,0"));
}

// The crack rows: a cracking moment equal to the service moment is cracked (" < ") and its width
// follows; a cracked beam with no width gets neither line; the resistances print whole numbers
// without decimals.
TEST_F(RelazioneForo, CrackRowsAndWholeResistances) {
    r.Sup.MfQP = std::abs(r.Sup.MEd) * r.CoeffQP;
    r.Sup.WmQP = 0.12;
    r.Sup.MfFreq = 0;
    r.Sup.WmFreq = 0;
    r.Sup.MRd = 2500;
    FinestraRelazioneForo f;
    const std::string s = sezioni(relazione(f)).sup;
    EXPECT_TRUE(ha(s, "(Mf,qp)\t" + kKgm + n(r.Sup.MfQP, r.Sup.MfQP == std::trunc(r.Sup.MfQP) ? "0" : "0.0") + " < " +
                          n(r.Sup.MfQP, "0.0")));
    EXPECT_TRUE(ha(s, "(Wm,qp)\t[mm] " + n(0.12, "0.00") + " < " + n(0.3, "0.0")));
    EXPECT_FALSE(ha(s, "(Wm,f)"));
    EXPECT_EQ(s.find("Trave non fessurata."), std::string::npos);
    EXPECT_TRUE(ha(s, "(MRd)\t" + kKgm + "2500\r\n"));
}

}  // namespace
}  // namespace dunor::test

namespace dunor::test {
namespace {

// An opening that reaches the upper edge: with the rectangle the rim beam is the slab's edge beam
// (its section, no picture, no checks); with the upper-right corner cut away the beam stays, with
// the bars to add to the edge beam named first.
TEST_F(RelazioneForo, UpperBeamAtTheSlabsEdge) {
    r.DistanzaForoSup = 0;
    r.Sup.DiBordo = true;
    FinestraRelazioneForo f;
    EsitoRelazione e;
    std::string s = relazione(f, &e);
    std::string sup = sezione(s, "   TRAVE SUPERIORE", "   TRAVE INFERIORE");
    EXPECT_TRUE(ha(sup, "  (comprensiva di trave di bordo solaio 30x50)"));
    EXPECT_TRUE(ha(sup, "Sezione trave di bordo del solaio (b x h)\t[cm] 30 x 50"));
    EXPECT_FALSE(ha(sup, "Armatura longitudinale"));
    int figure = 0;
    const std::string rtf = f.RTBox.TextRTF();
    for (auto p = rtf.find("\\pict"); p != std::string::npos; p = rtf.find("\\pict", p + 1)) ++figure;
    EXPECT_EQ(figure, 6);
    d.TipoForo = 1;
    FinestraRelazioneForo g;
    s = relazione(g, &e);
    sup = sezione(s, "   TRAVE SUPERIORE", "   TRAVE INFERIORE");
    const auto integra = sup.find("Armature da integrare, ove non presenti, nella trave di bordo:\r\n");
    ASSERT_NE(integra, std::string::npos);
    EXPECT_LT(integra, sup.find("Armatura longitudinale inferiore"));
    // The other beams at a distance: no such line.
    EXPECT_FALSE(ha(sezione(s, "   TRAVE INFERIORE", "   TRAVE SINISTRA"), "Armature da integrare"));
}

}  // namespace
}  // namespace dunor::test
