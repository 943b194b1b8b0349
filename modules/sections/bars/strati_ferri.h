#pragma once
// The bar layers of a concrete section: the bases of the outline and its widths along the two
// bar lines (BasiSez), the coordinates of every bar (FerriSez, along the bar lines or as a ring
// along the perimeter) and a layer chosen from a required steel area (ValutaFerri).
// Lengths in cm, section axes (x right, y up), outline clockwise; bar diameters in mm.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/strato_ferri.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

// Vertex indices are 0-based into the outline.
struct BasiSezione {
    int VerticeYMax = 0, VerticeYMin = 0, VerticeXMax = 0, VerticeXMin = 0;
    double Altezza = 0;
    double AltezzaTesto = 1;           // text height of the drawing, 1 … 2
    std::vector<int> VerticiSup;       // upper base, from its leftmost vertex forward
    std::vector<int> VerticiInf;       // lower base, from its rightmost vertex forward
    double BaseSup = 0, BaseInf = 0;   // widths along the two bar lines
    float Base = 0;                    // = BaseInf
};

// Needs at least one vertex.
BasiSezione BasiSez(const Contorno& c, double CopriferroSup, double CopriferroInf);

struct DatiFerriSez {
    double CopriferroSup = 0, CopriferroInf = 0;
    int ArmaturaPerimetrale = 0;    // 1: every bar of FerriSup in one ring along the outline
    int OttimizzaRettangolare = 0;  // 1: rows and columns on a rectangle
    int EscludiFerri = 0;
    std::string TipoSezione;
    std::vector<bool> FerroBloccatoSup, FerroBloccatoInf;  // per bar, 0-based: keeps its place
    double SpostamentoX = 0, SpostamentoY = 0;             // outline drag under way
};

struct EsitoFerriSez {
    // Bars that cannot stand in the concrete, one Italian line each naming the layer; the bar
    // dialog and the run refuse the layers while any is listed.
    std::vector<std::string> problemi;
    bool anello_rifiutato = false;           // the ring could not be laid: no bar moved
    std::vector<double> ArretramentoVertice;  // perimeter option: corner set-back per vertex
    double PerimetroInterno = 0;
    std::vector<Punto> AngoliInterni;        // perimeter option: the inset corners
};

// Places every bar that is not locked; locked bars move only by the outline drag.
EsitoFerriSez FerriSez(const Contorno& c, const BasiSezione& basi, const DatiFerriSez& d, StratoFerri& FerriSup,
                       StratoFerri& FerriInf);

// The diameter of bar i (1-based) of a layer of n1 bars of the first and n2 of the second
// diameter: the second-diameter bars in the middle (positions n1 \ 2 + 1 … n1 \ 2 + n2).
bool DiSecondoDiametro(int i, int n1, int n2);

// The diameter table of this window, index 0 … kNumDiametri: 5, 6, 8, 10, … 30 mm. The area
// search and the bar dialog's diameter lists read it; the project file keeps list indexes.
inline constexpr int kNumDiametri = 13;
int DiametroTabella(int k);  // error 9 outside 0 … kNumDiametri
double AreaTabella(int k);   // one bar [cm²]

// A layer given by number: n1 bars of d1 and n2 of d2 (the second group in the middle), its bar
// string "5ø16 + 2ø20" (only the second group when the first count or diameter is 0). The
// per-bar arrays are made anew for n1 + n2 bars, or, with `conserva_coordinate`, only grown
// (the positions a project file gave stay, for its locked bars).
std::string StringaPerNumero(int n1, int d1, int n2, int d2);
void StratoPerNumero(StratoFerri& s, int n1, int d1, int n2, int d2, bool conserva_coordinate);

// The diameter lists of the bar dialog, by reinforcing-steel grade [mm]: "B450A" 5, 6, 7, 8, 10;
// a grade beginning "FeB" 5, 6, 7, 8, 10 … 32; "B450C" 6 … 40; any other grade none. The project
// file keeps indexes into these lists (the area search keeps its own table above).
std::vector<int> DiametriAcciaio(std::string_view TipoAcciaio);
// A stored list index lowered to the last item of the grade's list (and raised to 0).
int IndiceDiametro(std::string_view TipoAcciaio, int indice);
// The diameter of a stored index, through IndiceDiametro; 0 when the grade has no list.
int DiametroDaIndice(std::string_view TipoAcciaio, int indice);

// The warning of the area search: text of the question, answer true for Yes.
using Conferma = std::function<bool(const std::string& testo)>;
std::string TestoAvvisoFerri(std::string_view lato);  // lato "Sup" or "Inf"

struct DatiValutaFerri {
    double AreaFer = 0;     // required steel area [cm²]
    double BaseSez = 0;     // width along the bar line [cm]
    double Copriferro = 0;  // [cm]
    int chkValore = 0;      // 1: one diameter only
    int FiMinPrinc = 0;     // minimum diameter [mm]; 0 counts as 5
    std::string Lato = "Sup";
    int NumFe1Prec = 0, NumFe2Prec = 0;  // the counts when the bar dialog opened
};

struct EsitoValutaFerri {
    bool applicato = false;   // false: area ≤ 0 or the user declined; the layer untouched
    std::string StringaFe;    // the last bar string built
    int NumFeArea1 = 0, NumFeArea2 = 0;
};

EsitoValutaFerri ValutaFerri(const DatiValutaFerri& d, StratoFerri& strato, const Conferma& conferma);

}  // namespace dunor::sez
