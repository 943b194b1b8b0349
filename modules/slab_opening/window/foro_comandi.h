#pragma once
// The slab-opening window's command words (CosaFare in foro_comandi.cpp) and what they compute
// as plain functions: the layout of the five diagram pictures and the in-place profile chooser
// of steel rim beams (which entry of the list each beam's profile is, where the chooser goes).
#include <array>
#include <string>
#include <vector>

#include "common/drawing/storia_zoom.h"

namespace dunor {

// Every word CosaFare knows, in the order it tries them. The "Staf_…" and "Long_…" words edit
// the reinforcement of a run and do nothing while there is none.
inline constexpr std::array<const char*, 40> kParoleForo{
    "Nuovo", "Stampa Disegno", "DXF", "Chiudi Vista", "Apri Relazione", "Chiudi Relazione", "Zoom Piu", "Zoom Meno",
    "Zoom Finestra", "Zoom Estensione", "Zoom Precedente", "Pan", "Hscroll Cambiato", "Vscroll Cambiato",
    "Disegno", "Nascondi Controlli", "Mostra Armatura", "Chiudi Armatura", "Mostra Diagrammi",
    "Mostra Relazione", "Chiudi Diagrammi", "Staf_AllineaCopriFe", "Staf_AllineaFiloPil", "Staf_AumentaFi",
    "Staf_DiminuisceFi", "Staf_AumentaPasso", "Staf_DiminuiscePasso", "Staf_Elimina", "Staf_Modifica",
    "Long_AllineaAssiPil", "Long_AumentaFi", "Long_DiminuisceFi", "Long_AumentaNum", "Long_DiminuisceNum",
    "Long_Elimina", "Long_Duplica", "Long_CentraAppog", "Long_Modifica", "AnnullaProfilato", "ModificaProfilato"};

// A picture's place in the window [px].
struct RettangoloForo {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const RettangoloForo&) const = default;
};

// The diagrams' layout in a window Wf × Hf: the slab picture Pic1 on the left (0.36 Wf), the
// beams A-B and D-C above, D-A and C-B below; the three grey separators as boxes by two corners.
struct LayoutDiagrammiForo {
    std::array<RettangoloForo, 5> Pic{};
    std::array<std::array<double, 4>, 3> Separatori{};
};
LayoutDiagrammiForo LayoutDiagrammi(double Wf, double Hf);

// The profile chooser's state: the four beams in the order upper, left, lower, right (views
// PicArm5 … PicArm8), their profile names and list indexes; the view last clicked (5 … 8).
struct SceltaProfiloForo {
    std::array<std::string, 4> Nomi{};
    std::array<int, 4> Indici{-1, -1, -1, -1};
    int PicArmCorrente = 0;
    int ComboProfPronto = 0;
};

// Each beam's index: the last entry of the list equal to its trimmed name; a name not in the
// list keeps the index it had.
void IndiciDeiProfili(const std::vector<std::string>& lista, SceltaProfiloForo& s);

// Where the chooser goes and what it selects, from the views' widths and heights and where each
// beam view last wrote: at (0, 0) selecting nothing (-1) when no beam view was clicked.
struct VisteArmaturaForo {
    double LarghezzaPicArm1 = 0, LarghezzaPicArm5 = 0, LarghezzaPicArm7 = 0, AltezzaPicArm5 = 0;
    std::array<double, 4> CorrenteX{}, CorrenteY{};  // PicArm5 … PicArm8
    double LarghezzaScelta = 0;                       // the chooser's width
};
struct PostoSceltaProfilo {
    int Indice = -1;
    double Left = 0, Top = 0;
    bool operator==(const PostoSceltaProfilo&) const = default;
};
PostoSceltaProfilo PostoSceltaProfiloDi(const SceltaProfiloForo& s, const VisteArmaturaForo& v);

// The command words' own state kept by the window.
struct ComandiForo {
    StoriaZoom Zoom;
    SceltaProfiloForo Profili;
};

}  // namespace dunor
