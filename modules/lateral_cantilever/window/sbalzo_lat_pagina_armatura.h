#pragma once
// The reinforcement page of the lateral cantilever window after a run: the toolbar strip, the
// plan of the building edge, the counterweight joist's section and stirrup in the left column,
// the two bar views side by side with their scroll bars, and the four separators; the pointer
// over the plan in the status bar, rounded to the snap step. The views draw from the run's data
// as they stood at the run, its results, the layout's frame and the bar tables; none writes a
// file: ScriviImmagini saves the three pictures when the report's re-check needs them.
#include <string>
#include <string_view>

#include "common/drawing/contesto_viste.h"
#include "common/drawing/pagina_sbalzo.h"
#include "common/finestra_calcolo.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_risultati.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_pianta.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_viste_ferri.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"

namespace dunor {

class PaginaArmaturaSbalzoLat {
public:
    PaginaArmaturaSbalzoLat(FinestraCalcolo& finestra, const ControlliPaginaSbalzo& c, platform::Control& SSTab1);
    void Collega();

    // A good run laid out: its data, options, results and the layout's frame kept for the views,
    // the page laid out and drawn, the scroll bars at the top.
    void DopoCalcolo(const DatiSbalzoLat& d, double Lateriz, double Cordolo, const RisultatiSbalzoLat& r,
                     const TelaioArmatureSbalzoLat& t);
    // The page of the run kept, laid out on the window as it is now and drawn again where the
    // bars stand.
    void Mostra();
    // No run stands: the page hidden and the data tabs shown again.
    void Svuota();
    void Nascondi();
    bool Visibile() const { return c_.PicArm[1]->Visible(); }
    bool Pronta() const { return pronta_; }

    void SettaggioVistaArmature();
    void VistaPianta();
    void VistaSezione();
    void VistaStaffa();
    void RidisegnaFerri();
    // The two bar views without the item being dragged (parte "Long" or "Staf", its index), which
    // the editor draws over them at each move; RidisegnaFerri puts it back. SenzaElemento: the
    // views stand so.
    void RidisegnaFerriSenza(std::string_view parte, int indice);
    bool SenzaElemento() const { return senza_elemento_; }
    // The pointer over the plan (picture units): panel 7, Mouse.XCursore, YCursore and PassoSnap.
    void PicArm1_MouseMove(int Button, int Shift, float X, float Y);

    // The three pictures for the report, "_Pianta.bmp" (the plan with its caption, no title
    // band), "_FerSba.bmp" and "_FerTra.bmp": "" when saved (or when there is no folder to save
    // into), else the message naming the file that could not be written.
    std::string ScriviImmagini(const ContestoViste& c);

    const PaginaSbalzo& Layout() const { return layout_; }
    const PiantaSbalzoLat& Pianta() const { return pianta_; }
    const ScalaPiantaSbalzoLat& ScalaPianta() const { return scala_pianta_; }
    const ScaleVisteSbalzoLat& ScaleFerri() const { return scale_ferri_; }
    const VisteFerriSbalzoLat& Viste() const { return viste_; }

private:
    FinestraCalcolo& w_;
    bool senza_elemento_ = false;
    ControlliPaginaSbalzo c_;
    platform::Control& SSTab1_;
    bool pronta_ = false;
    DatiSbalzoLat d_;
    RisultatiSbalzoLat r_;
    TelaioArmatureSbalzoLat t_;
    double lateriz_ = 0, cordolo_ = 0;
    PaginaSbalzo layout_;
    VisteFerriSbalzoLat viste_;
    PiantaSbalzoLat pianta_;
    ScalaPiantaSbalzoLat scala_pianta_;
    ScaleVisteSbalzoLat scale_ferri_;
};

}  // namespace dunor
