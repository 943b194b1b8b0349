#pragma once
// The slices of one trial circle of the global-stability check.
//
// Frame: centimetres from the top of the stem's outer face, x toward the backfill (the valley
// at negative x), y upward. Forces per metre of wall, unit weights per m³, cohesion per cm².
#include <string>
#include <vector>

namespace dunor {

// One soil layer as the check reads it.
struct StratoPendio {
    double AltezzaStrato = 0;   // thickness [cm]; the last layer is unbounded below
    double PesoSpecifico = 0;   // γ
    double PesoSaturo = 0;      // γsat
    double AngoloAttrito = 0;   // φ' [degrees]
    double Coesione = 0;        // c'
};

// One side of the ground profile behind the wall, from the top of the inner face outward.
struct LatoPendio {
    double Lx = 0;  // horizontal length [cm]
    double Dh = 0;  // rise [cm]
    double Q = 0;   // distributed surcharge [force/m²]
};

// What the check reads: the wall as the last calculation derived it, the soil, the loads, the
// partial factors and the grid controls.
struct DatiPendio {
    double AltezzaMuro = 0;            // H
    double SpessoreTesta = 0;          // St
    double SpessorePiede = 0;          // Sp
    double PendenzaInterna = 0;        // inner batter, horizontal per unit height
    double PendenzaEsterna = 0;        // outer batter
    double LarghezzaFondazione = 0;    // B
    double LarghezzaSbalzoMonte = 0;   // heel overhang
    double AltezzaFondValle = 0;       // T, at the toe edge
    double AltezzaFondCentro = 0;      // C, under the stem
    double AltezzaFondMonte = 0;       // M, at the heel edge
    double ProfonditaPosa = 0;         // D, base below the ground in front
    bool Sperone = false;
    double PosizioneSperone = 0;       // from the toe edge
    double LunghezzaSperone = 0;
    double SpessoreSperoneIncastro = 0;
    double SpessoreSperoneEstremita = 0;
    double PesoSpecificoMuro = 2500;

    std::vector<StratoPendio> Strati;  // from the top
    std::vector<LatoPendio> Profilo;   // ground profile behind the wall
    bool Falda = false;
    double ProfonditaFalda = 0;        // below the wall top [cm]
    double ForzaVerticaleTesta = 0;    // vertical wall-top load
    double DistanzaFv = 0;             // its abscissa in this frame

    double GammaTanPhi = 1.25;         // set A2+M2
    double GammaCoesione = 1.25;       // set A2+M2
    double GammaR = 1.1;               // global stability
    double KhSito = 0;
    double KvSito = 0;

    double AmpiezzaStrisce = 40;       // slice width [cm]
    double GrigliaX = 0, GrigliaY = 0; // lower right node of the primary grid
    double MagliaX = 50, MagliaY = 50;
    int NodiH1 = 4, NodiV1 = 4;
    bool GrigliaSecondaria = false;
    int NodiH2 = 3, NodiV2 = 3;
    bool AnalisiSismica = false;
};

// One slice, described by its valley-side (left) vertical side; its right side is the left
// side of the slice before it. Record 0 of a circle holds the radius direction to Q only.
struct StrisciaPendio {
    double Peso = 0;             // soil and wall parts [force/m]
    double Larghezza = 0;        // b [cm]
    double AltezzaSinistra = 0;  // h of the left side [cm]
    double LunghezzaBase = 0;    // chord l [cm]
    double Sovraccarico = 0;     // profile surcharges over the width [force/m]
    double ForzaTesta = 0;       // wall-top load when its line falls in the slice
    double SpintaNeutra = 0;     // pore force U on the base [force/m]
    double AltezzaAcqua = 0;     // water head over the middle of the base [cm]
    double ForzaTangente = 0;    // driving T
    double ForzaResistente = 0;  // resisting S
    double ForzaNormale = 0;     // N
    double AngoloBase = 0;       // α, positive where the base dips toward the valley [rad]
    double AngoloRaggio = 0;     // radius to the left base corner, clockwise from +y [rad]
    double BraccioSisma = 0;     // centre down to the slice's centroid [cm]
    int Strato = 0;              // layer (from 1) in which the slice's base lies
    double XBase = 0, YBase = 0, XTesta = 0, YTesta = 0;  // ends of the left side
};

struct PuntoPendio {
    double x = 0, y = 0;
};

// The wall and ground of the check, prepared once per condition.
class GeometriaPendio {
public:
    explicit GeometriaPendio(const DatiPendio& d);

    const DatiPendio& Dati() const { return d_; }
    double XPiede() const { return xToe_; }    // toe edge
    double XTallone() const { return xHeel_; } // heel edge
    double YBase() const { return yBase_; }    // foundation base under the stem
    double YValle() const { return yValle_; }  // ground in front of the wall
    // The top of the ground and wall at x: lato −1 the value coming from the left, +1 from
    // the right, 0 the higher of the two where the outline has a vertical step.
    double Sommita(double x, int lato = 0) const;
    // The top outline's vertices, left to right (the profile's last side prolonged).
    const std::vector<PuntoPendio>& Contorno() const { return contorno_; }
    // The bottom corners a circle must pass below.
    const std::vector<PuntoPendio>& SpigoliFondazione() const { return spigoli_; }
    // The wall's parts as convex polygons (counter-clockwise).
    const std::vector<std::vector<PuntoPendio>>& PartiMuro() const { return parti_; }
    // Slope of each profile side (π/2 − 0.001 for a vertical side).
    const std::vector<double>& AngoliLati() const { return angoli_; }
    // Start vertex of each profile side, the last prolonged by 10000 horizontally.
    const std::vector<PuntoPendio>& VerticiLati() const { return vertici_; }
    // Depth of the bottom of layer l (1..n) below y = 0; the last layer's working bottom.
    double FondoStrato(int l) const { return fondi_[l - 1]; }
    int NumStrati() const { return static_cast<int>(fondi_.size()); }
    // Depths at which the slices of a circle are cut (layer bottoms, then the water level).
    const std::vector<double>& ProfonditaTagli() const { return tagli_; }

private:
    DatiPendio d_;
    double xToe_ = 0, xHeel_ = 0, yBase_ = 0, yValle_ = 0;
    std::vector<PuntoPendio> contorno_, spigoli_, vertici_;
    std::vector<std::vector<PuntoPendio>> parti_;
    std::vector<double> angoli_, fondi_, tagli_;
};

// The point where a circle leaves the ground profile behind the wall.
struct UscitaMonte {
    bool Trovata = false;
    double Xq = 0, Yq = 0;
    int Lato = 0;  // the side (from 1) that carries Q
};
UscitaMonte PuntoQ(const GeometriaPendio& g, double xc, double yc, double r);

// The slices of one circle.
struct CerchioPendio {
    // TroppeStrisce: the arc would take more slices than any circle of a real slope (a count past
    // rt::kMaxCount), which are never laid.
    enum class Esito { Valido, NonValido, StrisceTroppoLarghe, TroppeStrisce };
    Esito Stato = Esito::NonValido;
    std::vector<StrisciaPendio> Strisce;  // 0..N
    double Xq = 0, Yq = 0, Xv = 0, Yv = 0;  // hill and valley ends of the arc
    double AngoloMonte = 0, AngoloValle = 0;  // their polar angles, the first ≥ the second
    bool ProseguiRaggi = true;  // larger radii are still worth trying at this centre
    int PrimaStrisciaRipida = 0;
};
CerchioPendio ValoriStrip(const GeometriaPendio& g, double xc, double yc, double r,
                          const UscitaMonte& q);

// Area and centroid of a simple polygon.
struct AreaPoligono {
    double Area = 0, Cx = 0, Cy = 0;
};
AreaPoligono MisuraPoligono(const std::vector<PuntoPendio>& p);

// The least slice width [cm]: a circle of the search, whose arc is bounded by the last layer's
// working bottom, then has a few thousand slices at most.
inline constexpr double kAmpiezzaStrisceMinima = 1;

inline constexpr const char* kMsgTroppeStrisce =
    "Troppe strisce per un cerchio di verifica:\naumentare l'ampiezza delle strisce o avvicinare la griglia dei centri.";

inline constexpr const char* kMsgStrisceLarghe =
    "Ridurre le dimensioni delle strisce e\nripetere la verifica a scorrimento.";

}  // namespace dunor
