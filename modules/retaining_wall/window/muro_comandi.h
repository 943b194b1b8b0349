#pragma once
// The wall window's command words (CosaFare): the views shown and hidden, a new wall, the
// construction drawing's print and DXF, the zoom, pan and scroll of Picture1, and the quick edits
// of the reinforcement editor's selected bar or distribution-bar label. One table from word to
// handler; a word not in it does nothing. The window puts its controls and its services here;
// a service the window does not have yet makes its words say that it is not available.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/drawing/finestra_disegno.h"
#include "common/drawing/storia_zoom.h"
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/reinforcement/muro_comandi_ferri.h"
#include "platform/ui/ui.h"

namespace dunor {

// A new wall of the kind `tipo`: the example's values and texts, the fill's unit weight (box 28)
// kept from `prima`, the top actions (boxes 23 … 26 and 43) at "0".
DatiMuro NuovoMuro(const std::string& tipo, const DatiMuro& prima);

// The controls the words show, hide and draw on (a missing one is passed over).
struct ControlliComandiMuro {
    platform::Form* Finestra = nullptr;  // the wall window: its scale mode, its own drawing
    FinestraDisegno* Disegno = nullptr;  // what "Zoom Estensione" fits
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    platform::ScrollBar* VScroll1 = nullptr;
    platform::Control* SSTab1 = nullptr;
    platform::Control* RTBox = nullptr;
    std::array<platform::PictureBox*, 7> PicArm{};  // PicArm0 … PicArm6
    platform::Control* HScroll2 = nullptr;
    platform::Control* VScroll5 = nullptr;
    // The snap check box and step box on the reinforcement strip.
    platform::Control* chkSnap = nullptr;
    platform::Control* txt_snap = nullptr;
    platform::PictureBox* Pic1 = nullptr;
    platform::PictureBox* Pic2 = nullptr;
    std::vector<platform::Control*> Righelli;  // PicTop, PicLef
    platform::Control* picStab = nullptr;
    // "Posizione griglia (nodo inf. dx)", "Ampiezza delle maglie", "Nodi griglia", the commands.
    std::array<platform::Control*, 4> FramePendio{};
    // The dark-grey strips between the pictures: right of Pic1; right of PicArm1, right of
    // PicArm5, below PicArm3, above PicArm4.
    std::array<platform::PictureBox*, 5> Separatori{};
};

// The window's services the words call (Part of the reinforcement editor, drawing and DXF).
struct AzioniComandiMuro {
    std::function<void()> Nuovo;
    std::function<void()> StampaDisegno;
    std::function<void()> CreaFileDxf;
    std::function<void()> RidisegnaFerri;
    std::function<void()> Vista_SezioneMuro;
    std::function<void()> EliminaSel;
    std::function<void()> DuplicaSel;
    std::function<void(const std::string& tipo, int indice)> AggiornaValori;
    std::function<void(int indice)> Invoca_frmFerriLong;
    std::function<void()> DisattivaPulsantiArmatura;  // buttons 21 and 26 of BarraArmature
    // The page's four distribution texts (lower stem, upper stem, foundation, spur), which the
    // "Rip_…" words change and the file and the re-check read.
    std::array<std::string, 4>* TestiRipartitori = nullptr;
    // The bar editor's data of the moment.
    std::function<GeometriaCentraMuro()> GeometriaCentra;
    std::function<LimitiFerriMuro()> LimitiFerri;
    // "…: funzione non ancora disponibile in questa versione."
    std::function<void(const std::string& cosa)> NonDisponibile;
};

class ComandiMuro {
public:
    ComandiMuro(ControlliComandiMuro c, AzioniComandiMuro a);

    // Runs the word (the window's Tag, which the caller then empties); false for a word that is
    // not in the table.
    bool Esegui(const std::string& parola);

    StoriaZoom Zoom;            // Picture1's zoom history
    RipartitoriMuro Ripartitori;  // the four distribution-bar texts and their spacings

private:
    void vista(const std::string& parola);
    void ferri(const std::string& parola);
    void separatore(int i, const platform::Control* a_sinistra, const platform::Control* sopra, bool sotto);
    bool servizio(const std::function<void()>& f, const std::string& cosa);

    ControlliComandiMuro c_;
    AzioniComandiMuro a_;
    std::map<std::string, std::function<void()>, std::less<>> tabella_;
};

}  // namespace dunor
