#pragma once
// The exchange area of the bar dialogs: the caller copies a bar record in, shows the dialog
// modally and copies the values back when it closes.
#include <string>

#include "runtime/checked.h"
#include "common/stato.h"

namespace dunor {

struct StatoDialogoFerri {
    // Label styles of the position label (Pos), the count-and-diameter label (Fi), the dimension
    // labels (Quo) and the stirrup block's label (Staf).
    std::string FeDlg_FontNamePos;
    float FeDlg_FontSizePos = 0;
    double FeDlg_ColorPos = 0;
    bool FeDlg_BoldPos = false, FeDlg_ItalicPos = false, FeDlg_UnderlinePos = false;
    std::string FeDlg_FontNameFi;
    float FeDlg_FontSizeFi = 0;
    double FeDlg_ColorFi = 0;
    bool FeDlg_BoldFi = false, FeDlg_ItalicFi = false, FeDlg_UnderlineFi = false;
    std::string FeDlg_FontNameQuo;
    float FeDlg_FontSizeQuo = 0;
    double FeDlg_ColorQuo = 0;
    bool FeDlg_BoldQuo = false, FeDlg_ItalicQuo = false, FeDlg_UnderlineQuo = false;
    std::string FeDlg_FontNameStaf;
    float FeDlg_FontSizeStaf = 0;
    double FeDlg_ColorStaf = 0;
    bool FeDlg_BoldStaf = false, FeDlg_ItalicStaf = false, FeDlg_UnderlineStaf = false;
    // Show flags, 0 or 1.
    int FeDlg_MostraPos = 0, FeDlg_MostraIndicatore = 0, FeDlg_MostraNumFe = 0, FeDlg_MostraLtot = 0,
        FeDlg_MostraQuote = 0;
    // The bar's polyline [cm], vertices 1 … FeDlg_NumVertici.
    int FeDlg_NumVertici = 0;
    rt::Array<double> FeDlg_XVertici, FeDlg_YVertici;
    // The bar: count, diameter [mm], reference and choice of the main length (list positions,
    // -1 when not applicable), anchorage lengths [cm], end shapes, shifts of the two ends [cm].
    int FeDlg_NumFer = 0;
    double FeDlg_Fi = 0;
    int FeDlg_RifLprinc = 0, FeDlg_Lprinc = 0;
    double FeDlg_LancSin = 0, FeDlg_LancDes = 0;
    int FeDlg_EstremSin = 0, FeDlg_EstremDes = 0;
    double FeDlg_DeltXsin = 0, FeDlg_DeltXdes = 0, FeDlg_DeltYsin = 0, FeDlg_DeltYdes = 0;
    // The caller's current span (0 the left cantilever) and the span starts, 1 … spans + 1.
    int FeDlg_CampataCorrente = 0;
    rt::Array<double> FeDlg_XInizioCampata;
    // Stirrups: one uniform block, or left, central and right blocks (1 when present); per block
    // origin, length, diameter, spacing and legs; anchorage; closure 135, 180 or 90.
    int FeDlg_BloccoUnico = 0, FeDlg_BloccoSin = 0, FeDlg_BloccoCentr = 0, FeDlg_BloccoDes = 0;
    double FeDlg_OrBloc = 0, FeDlg_Lbloc = 0, FeDlg_FiBloc = 0, FeDlg_PasBloc = 0;
    int FeDlg_BracBloc = 0;
    double FeDlg_OrBlocSin = 0, FeDlg_LblocSin = 0, FeDlg_FiBlocSin = 0, FeDlg_PasBlocSin = 0;
    int FeDlg_BracBlocSin = 0;
    double FeDlg_OrBlocCentr = 0, FeDlg_LblocCentr = 0, FeDlg_FiBlocCentr = 0, FeDlg_PasBlocCentr = 0;
    int FeDlg_BracBlocCentr = 0;
    double FeDlg_OrBlocDes = 0, FeDlg_LblocDes = 0, FeDlg_FiBlocDes = 0, FeDlg_PasBlocDes = 0;
    int FeDlg_BracBlocDes = 0;
    double FeDlg_LancStaf = 0;
    int FeDlg_ChiusuraStaffa = 0;
};

inline StatoDialogoFerri DialogoFerri;
inline const bool registrato_DialogoFerri = registra_azzeramento([] { DialogoFerri = {}; });

}  // namespace dunor
