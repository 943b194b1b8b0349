#pragma once
// Effective section of a class 4 steel section: the profile, modelled as plate elements along
// its mid-line, less the ineffective zones of its slender plates (effective-width rules for
// internal and outstand elements). Built twice: under uniform compression (area, centroid shift,
// second moments) and under the bending stress of the moment (area, second moments, moduli).
// Units: cm, cm², cm⁴, kg, kg/cm².
#include <string>
#include <vector>

#include "common/records/profilo_acciaio.h"
#include "common/steel/lamiere_limiti.h"

namespace dunor::acciaio {

// ---- one plate ----------------------------------------------------------------------------

enum class TipoElemento { Interno, Sporgente };

// Where an outstand carries its largest compression.
enum class MassimaCompressione { Estremo, Attacco };

// Buckling factor kσ for the stress ratio psi (smaller over larger end stress, compression
// positive).
double KSigmaInterno(double psi);
double KSigmaSporgente(double psi, MassimaCompressione dove);

// Reduction factor ρ of a plate of slenderness lambda_p, in [0, 1].
double RhoInterno(double lambda_p, double psi);
double RhoSporgente(double lambda_p);

struct LarghezzaEfficace {
    double KSigma = 0, LambdaP = 0, Rho = 1;
    double Beff = 0;  // effective width of the compressed part
    double Bt = 0;    // tension width (ψ < 0), effective
    // Internal element: be1 next to the more compressed edge, be2 next to the less compressed
    // edge (or the zero-stress line when ψ < 0).
    double Be1 = 0, Be2 = 0;
    // Ineffective zone, measured from the more compressed edge (internal element) or from the
    // supported edge (outstand); Fine = Inizio when the plate is fully effective.
    double Inizio = 0, Fine = 0;
    bool Ridotto() const { return Fine > Inizio; }
};

LarghezzaEfficace LarghezzaEfficacePiatto(double c, double t, TipoElemento tipo, double psi, MassimaCompressione dove,
                                           double eps);

// ---- the section --------------------------------------------------------------------------

struct DatiSezioneEfficace {
    std::string TipoSezione;   // section-type text (a profiled sheet begins "Lamiera Gre")
    ProfiloAcciaio Profilato;  // as the classification returned it
    std::vector<double> XPoligono, YPoligono;    // the outline
    std::vector<double> XLineaMedia, YLineaMedia;  // mid-line nodes, in the family's order
    double SforzoNormale = 0;  // N [kg], positive in compression
    double MomentoX = 0;       // M as typed; positive compresses the upper fibres
    double InerziaXi = 0, InerziaEta = 0;  // gross second moments about the centroidal axes
    double DistFibraY = 0;  // gross centroid above the lowest outline vertex
    double DistFibraZ = 0;  // gross centroid right of the leftmost outline vertex
    double Epsilon = 0;     // √(2350 / fy)
    DatiLamiera Lamiera;    // profiled sheets: the sheet and its stiffeners, E and fy
};

struct ZonaInefficace {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Presente() const { return X1 != X2 || Y1 != Y2; }
};

enum class EsitoSezioneEfficace { Calcolata, NessunModello };

struct RisultatiSezioneEfficace {
    EsitoSezioneEfficace Esito = EsitoSezioneEfficace::NessunModello;
    std::string Messaggio;  // why a section has no effective section
    // Under uniform compression.
    double AreaEffN = 0;
    double SpostamentoAsseY = 0;  // centroid shift, upwards positive
    double SpostamentoAsseZ = 0;  // centroid shift, rightwards positive
    double InerziaEffY = 0, InerziaEffZ = 0;
    // Under the bending stress.
    double AreaEffM = 0;
    double InerziaEffYM = 0, InerziaEffZM = 0;
    double WeffY = 0, WeffZ = 0;
    // Per element 0 … n − 2 (element k + 1 of the mid-line model).
    int NumElementiProf = 0;  // number of nodes n
    std::vector<double> LunghezzaElemento;
    std::vector<double> LarghezzeEfficaci;  // of the bending pass
    std::vector<ZonaInefficace> ZoneCompressione, ZoneFlessione;
    std::vector<std::string> NomiPiatti;
    // Profiled sheets: the warnings of the geometric limits (they do not stop the run), the
    // reduction of the upper-flange stiffeners and the effective parts of stiffened webs (these
    // replace the plate rules of the webs in the bending pass when the upper flange is
    // compressed).
    std::vector<std::string> Avvisi;
    RiduzioneIrrigidimenti Irrigidimenti;
    AnimaIrrigidita Anima;
    ProfiloAcciaio Profilato;  // ts and ti set for the family, the element names written back
};

RisultatiSezioneEfficace SezioneEfficace(const DatiSezioneEfficace& d);

extern const char* const kNessunaSezioneEfficace;
extern const char* const kAnimaLamieraIncompleta;

}  // namespace dunor::acciaio
