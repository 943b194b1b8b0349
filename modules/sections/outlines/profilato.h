#pragma once
// Steel-profile outlines: the record the catalogue fills (ProfiloAcciaio) turned into the
// section polygon, with root fillets, toes and rounded corners drawn as chords.
//
// Each family builds its outline in its own frame (x right, y up, clockwise) together with the
// reference point that becomes the section's origin; ContornoProfilato picks the family by the
// trimmed Nome, moves the outline onto the reference point and rounds it as the section stores
// it. Every function here is plain: record in, outline out.
#include <functional>
#include <string>
#include <vector>

#include "common/records/profilo_acciaio.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

// An outline in its family's frame and the point that becomes the origin of the section.
struct ContornoFamiglia {
    Contorno punti;
    Punto riferimento;
};

// The one chord rule of every arc of an outline. The point before the arc (c.back()) is its
// first tangent point; the running angle starts at theta0 and advances n times by ampiezza/n;
// each new point is the previous one plus r times the change of forma(theta), the pair of sine
// and cosine terms that place the point on the circle ((−sin θ, cos θ) for a point at
// (xc − r sin θ, yc + r cos θ)). Adds exactly n points, the last on the second tangent point.
using FormaArco = Punto (*)(double theta);
void ArcoCorde(Contorno& c, double r, double theta0, double ampiezza, int n, FormaArco forma);

// The circle positions the outlines use, named by their pair of terms.
namespace forma {
Punto MenoSenCos(double t);       // (−sin, cos)
Punto MenoCosMenoSen(double t);   // (−cos, −sin)
Punto SenMenoCos(double t);       // (sin, −cos)
Punto CosSen(double t);           // (cos, sin)
Punto CosMenoSen(double t);       // (cos, −sin)
Punto SenCos(double t);           // (sin, cos)
Punto MenoCosSen(double t);       // (−cos, sin)
Punto MenoSenMenoCos(double t);   // (−sin, −cos)
}  // namespace forma

// Rolled I and H with parallel flanges ("IPE", "HEA" …): 4n + 12 vertices, reference (B/2, −H/2).
ContornoFamiglia ContornoIlaminato(const ProfiloAcciaio& p);
// Welded I with equal flanges ("HSA" … "ISE"): 16 vertices, 45° weld faces of leg r.
ContornoFamiglia ContornoIsaldato(const ProfiloAcciaio& p);
// Welded I with unequal flanges ("HSD"): 16 vertices, reference on the centroid. The centroid
// divides by AreaProfilo; a record without an area takes the outline's own.
ContornoFamiglia ContornoHSD(const ProfiloAcciaio& p);

// Tapered I ("IPN"): 8n + 12 vertices.
ContornoFamiglia ContornoIPN(const ProfiloAcciaio& p);
// Channels with tapered flanges ("U", "UPN"): 4n + 8; reference (PosBaricentroZ, −H/2).
ContornoFamiglia ContornoU(const ProfiloAcciaio& p);
// Channel with parallel flanges ("UAP"): 2n + 8.
ContornoFamiglia ContornoUAP(const ProfiloAcciaio& p);
// Angle ("L"): 3n + 6; reference (PosBaricentroZ, PosBaricentroY − H).
ContornoFamiglia ContornoL(const ProfiloAcciaio& p);
// Tee with rounded edges and tapered flange and stem ("T tondi"): 6n + 8; reference (B/2, −H).
ContornoFamiglia ContornoTtondi(const ProfiloAcciaio& p);
// Tee with sharp edges ("T vivi"): 8 vertices, flange as thick as the stem; reference (B/2, 0).
ContornoFamiglia ContornoTvivi(const ProfiloAcciaio& p);

// Crane rails from their built-in table ("Rotaia P", "Rotaia M", "Rotaia G"): 10n + 14
// vertices, reference the middle of the foot's underside. Empty points for another name.
ContornoFamiglia ContornoRotaia(const std::string& nome);
int ChordeRotaia(const std::string& nome);  // n of the rail's table row (0: no such rail)
// Circular tube ("Tubi", D = Altezza, s = SpessoreAnima): 64 chords a turn, 130 vertices, the
// ring slit along +x; reference the centre.
ContornoFamiglia ContornoTubo(const ProfiloAcciaio& p);
// Square and rectangular hollow sections ("Scat Quad", "Scat Rett"): corner radii s/3 outside
// and s/6 inside, 8 chords each, 76 vertices; reference the centre.
ContornoFamiglia ContornoScatolare(const ProfiloAcciaio& p);

// What the section takes from a profile.
struct EsitoProfilato {
    bool valido = false;        // false: the section keeps its outline, Messaggio says why
    std::string Messaggio;      // "Profilo non presente nel catalogo: …" when not valido
    Contorno Poligono;          // the outline minus the reference point, six decimals
    Punto Riferimento;          // XBaricentro, YBaricentro of the window
    bool ProfiloChiuso = false; // "scatolare", "Scat Rett", "Scat Quad", "Tubi"
    ProfiloAcciaio Profilato;   // the record after the family's own writes (chords, radii,
                                // the thickness of sharp tees and hollow sections, a rail's area)
    double PesoProfilo = 0;     // AreaProfilo × peso specifico / 10000 [kg/m]
    bool Lamiera = false;       // a profiled sheet: LamieraDettagli holds its angles
    bool Capovolta = false;     // a sheet laid upside down
    struct Dettagli {
        double AngoloAnima = 0, AngoloIrrigAla1 = 0, AngoloIrrigAla2 = 0, AngoloIrrigAnima1 = 0,
               AngoloIrrigAnima2 = 0, LunghezzaAnimaResidua = 0;
        int NumIrrigSup = 0, NumIrrigInf = 0, NumIrrigAnima = 0;  // 0 for every other family
    } LamieraDettagli;
};

// The one entry point of the section window's GeneraProfilato: the outline of the family that
// the trimmed Nome names. A name that names no family, or a record without its dimensions (an
// entry the catalogue lacks), gives valido false and the message, and nothing to take over.
// A profiled sheet takes its stiffeners from `lamiera`, or without it the catalogue deck of its
// name at the record's thickness (SpessoreAnima); its angles are in LamieraDettagli.
struct DatiLamiera;
EsitoProfilato ContornoProfilato(const ProfiloAcciaio& p, double peso_specifico, const DatiLamiera* lamiera = nullptr);

// True when the trimmed name is one that ContornoProfilato builds.
bool FamigliaContornoNota(const std::string& nome);

// The chords per arc an outline takes from the record: NumeroLati, 10 when it holds none.
int ChordePerArco(const ProfiloAcciaio& p);

}  // namespace dunor::sez

namespace dunor::sez {

// Angles and channels in pairs: two copies of the profile, the second the mirror (or, for
// "Vertici contrapposti", the half-turn) of the first, at the distance dist, joined by a cut
// into one clockwise polygon of twice the area; or the single profile when not `doppio`. The
// modes are the list index: "Accosta anima", "Ali contrapposte" for "U", "UPN", "UAP";
// "Accosta lato lungo", "Accosta lato corto", "Vertici contrapposti" for "L". No mode selected
// (−1) or one the family does not list takes the first. A distance of 0 becomes 0.0001 cm, so
// that the two never share an edge. Vertices rounded to four decimals.
struct EsitoDoppio {
    bool valido = false;     // false for a family that cannot be doubled (Messaggio says so)
    std::string Messaggio;
    Contorno Poligono;
    Punto Riferimento;
    double DistProfili = 0;  // the distance used
    int ModoAccostamento = 0;  // the mode used
};
EsitoDoppio ProfilatoDoppio(const ProfiloAcciaio& p, bool doppio, int modo, double dist);

// The joining modes of a family, in list order (empty for a family that cannot be doubled).
std::vector<std::string> ModiAccostamento(const std::string& nome);

}  // namespace dunor::sez

namespace dunor::sez {

// A profiled steel sheet: one pitch, a strip of constant thickness along half an end flange, a
// web down, the middle flange, a web up and half the next end flange [cm]. Widths of the
// flanges and of the stiffeners at the mid-line.
struct DatiLamiera {
    double H = 0, B = 0;     // rib depth between the flanges' mid-lines, pitch
    double bE = 0, bM = 0;   // end-flange and middle-flange widths
    double s = 0;            // thickness
    int nE = 0, nM = 0, nW = 0;  // stiffeners of the end flange, of the middle flange, steps of a web
    int k = 2;               // stiffener shape: 2 a V groove, 3 a trapezoid; 1 has no shape
    double wE = 0, bfE = 0, dE = 0;  // end-flange stiffener: width, bottom width, depth
    double wM = 0, bfM = 0, dM = 0;  // middle-flange stiffener
    double a1 = 0, l1 = 0, h1 = 0;   // first web step: distance along the web, length, height
    double a2 = 0, l2 = 0, h2 = 0;   // second web step
};

// The nine decks of the catalogue by name, with thickness s; false for another name.
bool LamieraCatalogo(const std::string& nome, double s, DatiLamiera& d);
// The five decks laid upside down (their middle flange on top).
bool LamieraCapovolta(const std::string& nome);

struct EsitoLamiera {
    bool valido = false;
    std::string Messaggio;          // why not valido
    Contorno punti;                 // clockwise, y up, the end flanges' upper face on y = 0
    Contorno lineaMedia;            // the mid-line nodes, in the same frame
    double PendenzaAla = 0;         // the web's run per unit of height (when H > 0)
    bool pendenzaScritta = false;   // false when H is 0: the record keeps its value
    double AngoloAnima = 0, AngoloIrrigAla1 = 0, AngoloIrrigAla2 = 0, AngoloIrrigAnima1 = 0,
           AngoloIrrigAnima2 = 0, LunghezzaAnimaResidua = 0;  // [rad], [cm]
};
// The outline; an upside-down deck is flipped (y negated) and put clockwise again.
EsitoLamiera ContornoLamiera(const DatiLamiera& d, bool capovolta);

}  // namespace dunor::sez
