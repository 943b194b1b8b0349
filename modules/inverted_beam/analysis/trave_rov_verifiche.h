#pragma once
// The checks of the inverted beam's governing sections after its design, by the run's method:
// limit states (ultimate bending of the column section with the largest positive moment and of
// the span section with the largest negative moment, the beam's shear, service stresses and
// cracks, the footing flange per metre) or allowable stresses (working stresses of the same
// sections, the shear stresses). The same functions serve the design and the re-check of the bars
// as placed.
//
// The beam is an inverted T: web of width bw on top, flange of width Bf over the bottom hf. A
// positive moment (under the columns) stretches the bottom bars and compresses the web; a
// negative one (in the spans) stretches the top bars and compresses the flange.
//
// The footing flange is the slab that projects on each side of the web: a strip 100 cm wide and
// h_ala deep (AltezzaAla of an inverted T, the whole height of a rectangle), its tensioned bars
// the bottom legs of the stirrups across it (AreaFerriAla, cm²/m), no shear reinforcement: no bar
// crosses the inclined crack at the flange's root (the beam's longitudinal bars run parallel to
// it), so its shear is checked by the concrete's resistance VRdAla alone (VRsdAla stays 0).
//
// Units: lengths in cm, areas in cm², diameters in mm, moments in F·m (F·m per metre for the
// flange), shears in F (F per metre), stresses in F/cm²; F is kg, or daN with the "SI" system.
#include <string>

#include "common/materials/stato_materiali.h"

namespace dunor {

// One span's cross-section as the checks read it.
struct SezioneVerificaRov {
    double Bf = 0;            // flange (bottom) width
    double bw = 0;            // web (top) width; equal to Bf for a rectangle
    double hf = 0;            // flange height as entered (0 or H for a rectangle)
    double H = 0;             // total height
    double d = 0;             // effective depth, H − cover
    bool Rettangolo = false;  // TipoSezione 1
    // The depth of the footing flange: the flange of an inverted T, the whole of a rectangle.
    double AltezzaAla() const { return Rettangolo ? H : hf; }
};

// Ratios of the rare, frequent and quasi-permanent load to the design load.
struct RapportiCaricoRov {
    double Rara = 1, Frequente = 1, QuasiPermanente = 1;
};

// One bent section: its geometry, its moment and the bars at both faces.
struct FlessioneRov {
    SezioneVerificaRov Sezione;
    double M = 0;             // design moment, F·m, positive stretching the bottom bars
    double MServizio = 0;     // the moment of the service checks (limit states), F·m
    double AsInf = 0, AsSup = 0;
    int Fi = 0;               // bar diameter of the crack spacing, mm
    RapportiCaricoRov Rapporti;
};

// The beam's shear at the largest shear.
struct TaglioRov {
    SezioneVerificaRov Sezione;
    double V = 0;             // design shear, F (its size is used)
    double M = 0;             // the moment at the same section, F·m
    double AsInf = 0, AsSup = 0;
    int Fi = 0;               // main bar diameter, mm
    int FiStaffe = 0;         // stirrup diameter, mm
    int Bracci = 2;           // legs of one stirrup
    double Passo = 0;         // stirrup spacing, cm (0: no stirrups)
};

// The footing flange per metre of beam under the largest soil pressure.
struct AlaRov {
    SezioneVerificaRov Sezione;  // the span of the largest settlement
    double M = 0;                // moment at the flange's root, F·m/m
    double V = 0;                // shear at the flange's root, F/m
    int FiStaffe = 0;            // diameter of the stirrup legs across the flange, mm
    double Passo = 0;            // their spacing, cm
    RapportiCaricoRov Rapporti;
    // The tensioned bars of the strip: one leg per spacing, cm²/m (0 without spacing).
    double AreaFerri() const;
};

// What the checks read, taken from the design results (or from the bars as placed).
struct IngressoVerificheRov {
    int MetodoCalcolo = 0;     // 1 limit states, otherwise allowable stresses
    double Copriferro = 0;
    FlessioneRov Positiva;     // column jP with the geometry of span sP
    FlessioneRov Negativa;     // span sN
    // Allowable stresses only: no negative moment anywhere. The negative section is then checked
    // under −MomentoMaxPositivo with the geometry of span sP and the span bars of sN.
    bool SenzaMomentoNegativo = false;
    double MomentoMaxPositivo = 0;        // F·m
    SezioneVerificaRov SezionePositivaCampata;  // geometry of sP
    TaglioRov Taglio;          // span sT, column aT
    double TaglioMaxTA = 0;    // allowable stresses: |TaglioMax|, F
    AlaRov Ala;
};

// Results of the ultimate bending of one section (limit states).
struct UltimoRov {
    double Mu = 0;          // ultimate moment, with the sign of the design moment
    double AsseNeutro = 0;  // neutral-axis depth x, cm
    bool Valido = true;
};

// The service stresses and cracks of one section (limit states).
struct EsercizioRov {
    double SigCRara = 0, SigSRara = 0, SigCQP = 0, SigSQP = 0;
    double MomFess = 0, ApertQP = 0, MomFess2 = 0, ApertFreq = 0;
    bool Valido = true;
};

// Working stresses of one section (allowable stresses).
struct TensioniRov {
    double AsseNeutro = 0, SigmaC = 0, SigmaF = 0, Tau = 0;
    bool Valido = true;
    // A moment or a shear on a section with no bars at all: the cracked section carries nothing
    // and its stresses, left at 0, mean nothing.
    bool SenzaFerri = false;
};

// The ultimate shear resistances (limit states).
struct ResistenzeTaglioRov {
    double VRd = 0, VRsd = 0, VRcd = 0;
    bool Valido = true;
};

// The check results of one run, fresh per run: the values of the other method stay 0.
struct VerificheTraveRov {
    bool Eseguite = false;   // false when the design stopped before the checks
    int MetodoCalcolo = 0;
    std::string Errore;      // English, the first check that could not be computed; empty if none
    // Allowable stresses: the first checked section that has no bars (bars or stirrups removed
    // in the editor), in Italian for the user; its stresses are not a result. Empty if none.
    std::string SenzaFerri;

    // Limit states.
    double MuPositivo = 0, AsseNeutroPositivo = 0;
    double MuNegativo = 0, AsseNeutroNegativo = 0;
    double VRdTaglio = 0, VRsdTaglio = 0, VRcdTaglio = 0;
    // The stirrups the beam's shear check counted (legs, diameter mm, spacing cm): the design's,
    // or after a re-check the block at the column face; 0 for none.
    int BracciTaglio = 0, FiStaffeTaglio = 0;
    double PassoTaglio = 0;
    double SigCRaraPositivo = 0, SigSRaraPositivo = 0, SigCQPPositivo = 0, SigSQPPositivo = 0;
    double MomFessPositivo = 0, ApertQPPositivo = 0, MomFessPositivo2 = 0, ApertFreqPositivo = 0;
    double SigCRaraNegativo = 0, SigSRaraNegativo = 0, SigCQPNegativo = 0, SigSQPNegativo = 0;
    double MomFessNegativo = 0, ApertQPNegativo = 0, MomFessNegativo2 = 0, ApertFreqNegativo = 0;
    double MuAla = 0;
    double AreaLongAla = 0;  // the strip's longitudinal bars of its shear check, cm²/m
    double VRdAla = 0, VRsdAla = 0, VRcdAla = 0;
    double SigCRaraAla = 0, SigSRaraAla = 0, SigCQPAla = 0, SigSQPAla = 0;
    double MomFessAla = 0, ApertQPAla = 0, MomFessAla2 = 0, ApertFreqAla = 0;

    // Both methods.
    double AreaFerriAla = 0;  // cm²/m
    double AsseNeutroAla = 0;

    // Allowable stresses.
    double SigmaCPositivo = 0, SigmaFPositivo = 0;
    double SigmaCNegativo = 0, SigmaFNegativo = 0;
    double TauTaglio = 0;
    double SigmaCAla = 0, SigmaFAla = 0;
    double TauAla = 0;
};

// Ultimate bending of a section of the inverted T over its real widths (web on top, flange at
// the bottom), one analysis whatever the depth of the neutral axis.
UltimoRov UltimoSezioneRov(const SezioneVerificaRov& s, const MaterialiCalcolo& m, double c, double M,
                           double AsInf, double AsSup);

// Service stresses and cracks of a section of the inverted T under M (F·m, positive stretching
// the bottom bars) times each ratio: the compressed face is the web's under a positive moment,
// the flange's under a negative one.
EsercizioRov EsercizioSezioneRov(const SezioneVerificaRov& s, const MaterialiCalcolo& m, double c, double M,
                                 int Fi, double AsInf, double AsSup, const RapportiCaricoRov& r);

// Cracked-section working stresses of a section of the inverted T under M and V.
TensioniRov TensioniSezioneRov(const SezioneVerificaRov& s, const MaterialiCalcolo& m, double M, double V,
                               double AsInf, double AsSup);

// The beam's ultimate shear resistances: one stirrup of Bracci legs of FiStaffe at Passo.
ResistenzeTaglioRov TaglioTraveRov(const TaglioRov& t, const MaterialiCalcolo& m, double c);

// The three checks, each one function for the design and the re-check; they write their own
// values of v for v.MetodoCalcolo.
void VerificaSezioniRov(const IngressoVerificheRov& in, const MaterialiCalcolo& m, VerificheTraveRov& v);
void VerificaTaglioRov(const IngressoVerificheRov& in, const MaterialiCalcolo& m, VerificheTraveRov& v);
void VerificaAlaRov(const IngressoVerificheRov& in, const MaterialiCalcolo& m, VerificheTraveRov& v);

// All checks of a run, in a fresh record (Eseguite true, MetodoCalcolo from in).
VerificheTraveRov EseguiVerificheRov(const IngressoVerificheRov& in, const MaterialiCalcolo& m);

// The first limit-state check of the footing flange that the report marks as failed, named as
// the report words it ("Resistenza a taglio del cls non armato (VRd)"), in the report's order:
// neutral axis, MRd, VRd, VRcd, the four service stresses, the two crack widths. Empty when all
// pass. A value that is not a number fails.
struct VerificaAlaFallita {
    std::string Nome;
    // More steel across the flange does not help: the neutral axis only goes deeper, the struts
    // do not depend on it.
    bool NonDaiFerri = false;
    bool Fallita() const { return !Nome.empty(); }
};
VerificaAlaFallita VerificaAlaNonSoddisfatta(const AlaRov& a, const MaterialiCalcolo& m, double c);

struct RisultatiTraveRov;

// The span number of a position text "span,section" ("3,6" → 3; 0 for none).
int CampataPosizione(const std::string& p);

// Span (or cantilever) s's cross-section as the checks read it, and its load ratios.
SezioneVerificaRov SezioneCampataRov(const RisultatiTraveRov& r, int s);
RapportiCaricoRov RapportiCaricoCampataRov(const RisultatiTraveRov& r, int s);

// The governing places of a design and what the checks read there: jP = AppoggioMomentoMax with
// the geometry of sP = CampataMomentoPositivo, sN = CampataMomentoNegativo (the bars of the
// nearest span for a cantilever), the span of PosizioneTaglioMax with AppoggioTaglioMax, and the
// span of PosizioneCedimentoMax with its stirrup spacing (a cantilever's own, else the smaller
// of the span's two).
IngressoVerificheRov IngressoVerificheDaRisultati(const RisultatiTraveRov& r);

// The checks of a design with its materials, a fresh record.
VerificheTraveRov VerificheDaRisultati(const RisultatiTraveRov& r);

}  // namespace dunor
