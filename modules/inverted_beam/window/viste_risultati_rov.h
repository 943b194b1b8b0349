#pragma once
// The result diagrams of the inverted-beam window: the four pictures laid out two by two after
// a run, the moment, shear, soil-pressure and settlement views with the report's bitmaps, the
// redraw on a click and the read-outs under the mouse. The window owns them and their controls;
// the drawing is done by drawings/letture_diagrammi.
#include <array>
#include <string>

#include "common/finestra_calcolo.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "modules/inverted_beam/drawings/letture_diagrammi.h"
#include "modules/inverted_beam/window/pagina_armatura_rov.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

namespace dunor {

struct ControlliVisteRov {
    platform::PictureBox& Pic1;  // moment
    platform::PictureBox& Pic2;  // shear
    platform::PictureBox& Pic3;  // soil pressure
    platform::PictureBox& Pic4;  // settlement
    platform::Control& SSTab1;
    platform::ControlArray<platform::PictureBox>* Separatore = nullptr;  // the page's, 0 … 2 used here
};

class VisteRisultatiRov : private ControlliVisteRov {
public:
    VisteRisultatiRov(FinestraCalcolo& finestra, const RisultatiTraveRov& risultati, ImmaginiRelazioneRov& immagini,
                      const ControlliVisteRov& controlli);

    // The clicks and mouse moves of the four pictures.
    void Collega();

    // What each view left for its read-outs (index 1 … 4: YAssePic1 … 4, ScalaMomentoPic1 …).
    std::array<ImpostazioneDiagrammaRov, 5> Impostazione;
    // The span under the pointer (the bar editor and its dialogs read and set it too).
    int CampataCorrente = 0;

    void SettaggioVistaDiagrammi();
    void Vista_Momento();
    void Vista_Taglio();
    void Vista_Pressioni();
    void Vista_Cedimenti();
    // The separators between the four pictures.
    void MostraSeparatori();
    // A click on picture i: its view again (and its bitmap); one message if it cannot be written.
    void Pic_Click(int i);
    // A move over picture i at (X, Y) in its scale.
    void Pic_MouseMove(int i, float X, float Y);

private:
    platform::PictureBox& pic(int i);
    void vista(int i);

    FinestraCalcolo& w_;
    const RisultatiTraveRov& r_;
    ImmaginiRelazioneRov& immagini_;
    DisposizioneDiagrammiRov disposizione_;
};

}  // namespace dunor
