#pragma once
// The resisting diagrams over the slab's bar editor (PicArm5): the design moment envelope of one
// joist with the resisting moment of the bars as laid out, or the shear diagrams of a metre of
// slab with the resisting shear of the concrete alone; the picture's click (the other diagram)
// and its read-out (crosshair, value at the cursor's height).
//
// PicArm5 has the editor's scale width (spans and cantilevers + 150) and places its supports
// at the editor's abscissae (SolaioArmature::XA): the bars are stored there, so the resisting
// lines and the design envelope stand on the same supports.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "modules/floor_slab/analysis/solaio_resistenti.h"
#include "modules/floor_slab/analysis/solaio_risultati.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"
#include "platform/draw/surface.h"

namespace dunor {

// The picture's state: its layout for the read-out, the maxima of the last resisting lines and
// the last resisting values with what they were computed from (recomputed only when the bars or
// the run changed: a view is often drawn twice in a row).
struct StatoPicArm5Solaio {
    int SceltaDiagrammaPicArm5 = 0;    // even: the moment view, odd: the shear view
    double MomentoResistenteMax = 0;   // of the last resisting moment drawn
    double TaglioResistenteMax = 0;    // of the last resisting shear drawn
    double MomentoMaxDiagramma = 0, TaglioMax = 0;
    double ScaleWidth = 0, ScaleHeight = 0, ScalaPicArm5 = 1;
    double XOrigine = 0, YOrigine = 0, YAssePicArm5 = 0, XPrimoAppoggioPicArm5 = 0;
    std::vector<double> XAppoggiVista;  // 0 … n + 1
    double LuceSbalzoDes = 0;
    double ScalaMomentoPicArm5 = 0, ScalaTaglioPicArm5 = 0;  // 0 when every maximum is 0
    int CampataCorrente = 0;           // the part of the last resisting abscissa
    double VRd = 0;                    // S.L.: the resisting shear of the last abscissa

    // The cache of the resisting values.
    struct Memoria {
        bool valida = false;
        std::vector<double> chiave;
        InviluppoResistente inviluppo;
    } MemoriaMomento, MemoriaTaglio;
    long Ricalcoli = 0;                // how many times the resisting values were computed
};

// The layout of a picture of that size: scale, supports (the editor's rule), origin and axis.
void ImpostaPicArm5Solaio(StatoPicArm5Solaio& s, const SolaioArmature& t, double larghezza_px, double altezza_px);

// The resisting values of the bars a (moment) or of the concrete (shear) at the editor's
// abscissae, from the cache when neither the run, the bars nor the abscissae changed.
const InviluppoResistente& MomentoResistenteVista(StatoPicArm5Solaio& s, const RisultatiSolaio& r,
                                                  const StatoArmature& a);
const InviluppoResistente& TaglioResistenteVista(StatoPicArm5Solaio& s, const RisultatiSolaio& r);

// The two views; each saves "_MomRes.bmp" / "_TagRes.bmp" with its caption and without its
// title band, and shows the title band without the caption. With every maximum 0, no results or
// no bars, the axis, the supports and the title band are drawn and no diagram.
void VistaArm_Mom(platform::Surface& PicArm5, const RisultatiSolaio& r, const SolaioArmature& t,
                  const StatoArmature& a, const ContestoViste& c, StatoPicArm5Solaio& s);
void VistaArm_Taglio(platform::Surface& PicArm5, const RisultatiSolaio& r, const SolaioArmature& t,
                     const ContestoViste& c, StatoPicArm5Solaio& s);

// A caller's drawing of a view: again when the resisting maximum just found exceeds the design
// one, so that the second drawing has the scale of both. How many drawings were made.
int DisegnaVistaMomento(platform::Surface& PicArm5, const RisultatiSolaio& r, const SolaioArmature& t,
                        const StatoArmature& a, const ContestoViste& c, StatoPicArm5Solaio& s);
int DisegnaVistaTaglio(platform::Surface& PicArm5, const RisultatiSolaio& r, const SolaioArmature& t,
                       const ContestoViste& c, StatoPicArm5Solaio& s);

// The click: the counter raised by one, the moment view when it is even, the shear view when
// odd. Returns the new tooltip of the reinforcement toolbar's sixth button ("Aggiorna Momento
// Resistente" or "Aggiorna Taglio Resistente").
std::string PicArm5_Click(platform::Surface& PicArm5, const RisultatiSolaio& r, const SolaioArmature& t,
                          const StatoArmature& a, const ContestoViste& c, StatoPicArm5Solaio& s);
// The toolbar's drop-down menu: the moment view (counter 2) or the shear view (counter 1).
std::string PicArm5_Menu(platform::Surface& PicArm5, const RisultatiSolaio& r, const SolaioArmature& t,
                         const StatoArmature& a, const ContestoViste& c, StatoPicArm5Solaio& s, bool taglio);

struct LetturaPicArm5Solaio {
    std::string BarraStato;        // panel 7: "x; y"
    double XCursore = 0, YCursore = 0;
    bool SulSolaio = false;        // the crosshair pointer
    std::string ToolTip;           // " [1234.5 kg·m]", "" off the slab
};
// Mouse move at (x, y) (picture coordinates): the snapped cursor (step from the snap box text,
// which may be set back to "0"), the dotted crosshair, the value at the cursor's height.
LetturaPicArm5Solaio PicArm5_MouseMove(platform::Surface& PicArm5, const StatoPicArm5Solaio& s, double x, double y,
                                       std::string& testo_snap, bool chkSnap, const ContestoViste& c);

}  // namespace dunor
