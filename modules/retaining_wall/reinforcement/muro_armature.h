#pragma once
// What the wall's bar builder and automatic layout read: the wall's geometry, the designed bar
// texts of a run, the bar options, the view ratios of the reinforcement panes and the label
// metrics, and what the layout leaves for the views (margins, group sizes, the last length).
//
// Frame of the bars: cm on the view that shows the bar's group (foundation PicArm5, stem
// PicArm4), x from the toe towards the heel, y upwards (the painter draws (x, -y)).
#include <functional>
#include <string>
#include <string_view>

namespace dunor {

struct ArmaturaMuro {
    // ---- geometry [cm, rad] ----
    double Copriferro = 0;
    double LarghezzaFondazione = 0;   // B
    double LarghezzaSbalzoMonte = 0;  // heel width
    double SpessorePiede = 0, SpessoreTesta = 0;
    double AltezzaMuro = 0;           // H
    double AltezzaFondValle = 0, AltezzaFondMonte = 0, AltezzaFondCentro = 0;  // hv, hm, hc
    int Sperone = 0;                  // the spur box ticked
    double LunghezzaSperone = 0, SpessoreSperoneIncastro = 0, SpessoreSperoneEstremita = 0,
           PosizioneSperone = 0;
    bool SperoneIntermedio = false;
    double PendenzaEsterna = 0, PendenzaInterna = 0;  // Pe, Pi
    double AngoloParamento = 0, AngoloSbalzoValle = 0, AngoloSbalzoMonte = 0, AngoloSperone = 0;
    double InclinazioneBase = 0;
    int MensolaAereaIn = 0, MensolaAereaEs = 0;
    double PosizioneMensolaAerea = 0, LunghezzaMensolaAerea = 0, SpessoreMensolaAereaEstremita = 0,
           AngoloMensolaAerea = 0;
    double PosizioneMensolaEs = 0, LunghezzaMensolaEs = 0, SpessoreMensolaEsEstremita = 0,
           AngoloMensolaEs = 0;
    // How far the lower ends of the front-face and back-face stem bars lie below the base at
    // the toe edge (negative above it).
    double PiedeFerriSin = 0, PiedeFerriDes = 0;

    // ---- bar options ----
    double AncorL = 0;     // end-leg length A
    int TipoEstremi = 3;   // end shapes 1 … 4
    int FiMinPrinc = 12;   // default diameter of a new bar [mm]
    int FerriAttesa = 0;   // split the stem-face bars into starter and stem bar (1)

    // ---- designed bars ("5ø12", empty: none of that kind) ----
    std::string TestoFerriFondSup, TestoFerriFondInf, TestoFerriSin, TestoFerriDes, TestoFerriPiedeDes,
        TestoFerriMensolaAerea, TestoFerriMensolaEs;

    // ---- reinforcement panes (set by the page layout before the bars are laid out) ----
    double ScalaVistaFondazione = 1;    // PicArm5: drawing units per pixel
    double ScalaVistaMensola = 1;       // PicArm3, and PicArm4 with it
    double ScalaVistaRipartizione = 1;  // PicArm6
    double LarghezzaScalaFondazione = 0;  // PicArm5.ScaleWidth
    double AltezzaScalaSezione = 0;       // PicArm3.ScaleHeight
    double TopRipartizione = 0;           // PicArm6.Top [pixels]
    double XOrigine = 0;
    // Label metrics in pixels at the bar views' font (8.25 points): the height of "Pos.0" and the
    // width of a text; the window passes its picture's, tests their own.
    double AltezzaTestoPx = 13;
    std::function<double(std::string_view)> LarghezzaTestoPx;

    // ---- left by the layout ----
    double MargineArmFondazione = 0, MargineArmMensola = 0;
    double XBaseRipartizione = 0, YBaseRipartizione = 0, YOrigine = 0;
    int NumFerriFondazione = 0, NumFerriMensola = 0;
    double LunghezzaFerro = 0;  // total length of the bar last built or closed
    double SovrapposizioneAttesa = 0, ScostamentoAttesa = 0;
    double XCursore = 0, YCursore = 0;  // insertion point of the bar being built

    // Toe width B − foot thickness − heel width.
    double LarghezzaSbalzoValle() const { return LarghezzaFondazione - SpessorePiede - LarghezzaSbalzoMonte; }
    // The spur box ticked with a length and a root thickness.
    bool SperonePresente() const { return Sperone == 1 && LunghezzaSperone > 0 && SpessoreSperoneIncastro > 0; }
    double LarghezzaTesto(std::string_view t) const { return LarghezzaTestoPx ? LarghezzaTestoPx(t) : 7.0 * t.size(); }
};

}  // namespace dunor
