// The construction sheet on the window's drawing picture: the recording pass with its fit and
// bitmap, the DXF export, the print, the mouse (read-out, pan, zoom window) and the drawing
// commands refused while no sheet stands, through the windows' shared sheet plumbing
// (common/drawing/finestra_tavola.h).
#include "common/bars/impronta_armature.h"
#include "common/drawing/mouse_disegno.h"
#include "modules/inverted_beam/drawings/tavola_rov.h"
#include "modules/inverted_beam/window/trave_rov.h"

namespace dunor {

void TraveRov::Esegui_Dis_e_Dxf() {
    if (!tavola_pronta_ || !risultati_verifica_.Riuscito) return;
    TavolaTraveRov tv;
    tv.Risultati = &risultati_verifica_;
    tv.Trave = &trave_verifica_;
    tv.PicArm6 = &PicArm6;
    tv.PicArm5 = &PicArm5;
    dunor::Esegui_Dis_e_Dxf(tv, Picture1);
}

void TraveRov::SettaggioVistaDisegno() { tavola_finestra_.Settaggio(); }

bool TraveRov::PredisposizioneDisegni() {
    tavola_finestra_.CollegaMouse([this] { return tavola_pronta_; });
    tavola_pronta_ = true;  // the pass draws only a sheet that stands
    const bool ok = tavola_finestra_.Passo();
    if (!ok) tavola_pronta_ = false;
    return ok;
}

bool TraveRov::CreaFileDxf() {
    if (TavolaNonDisponibile("DXF")) return false;
    return tavola_finestra_.Dxf();
}

void TraveRov::ZoomFinestra() { dunor::ZoomFinestra(Picture1, *this, "06-ZF "); }

void TraveRov::StampaDisegno() {
    if (TavolaNonDisponibile("Stampa Disegno")) return;
    UltimaStampaTavola = tavola_finestra_.Stampa();
}

bool TraveRov::TavolaNonDisponibile(const std::string& parola) {
    // Bars edited after the re-check: the sheet no longer shows the editor's bars.
    const bool superata = tavola_pronta_ && ImprontaArmature(Armature) != impronta_tavola_;
    if (tavola_pronta_ && !superata) return false;
    if (parola == "Disegno" || parola == "DXF" || parola == "Stampa Disegno") tavola_finestra_.AvvisoNonCorrente(superata);
    return true;
}

void TraveRov::InvalidaTavola() {
    tavola_pronta_ = false;
    impronta_tavola_.clear();
    risultati_verifica_ = RisultatiTraveRov{};
    Picture1.set_auto_redraw(true);
    Picture1.cls();
}

}  // namespace dunor
