// The construction sheet on the window's drawing picture: the recording pass with its fit and
// bitmap after "Aggiorna Calcoli", the drawing words, the DXF export and the print, refused while
// no sheet stands for the bars, through the windows' shared sheet plumbing
// (common/drawing/finestra_tavola.h).
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"

namespace dunor {

void SbalzoLat::Esegui_Dis_e_Dxf() {
    if (!stato_tavola_.Pronta() || !riverifica_.Risultati.Riuscito) return;
    IngressoTavolaSbalzoLat in;
    in.Dati = &dati_;
    in.Risultati = &riverifica_.Risultati;
    in.Armature = &Armature;
    // The plan takes the records' abscissae; its ordinates are fixed, so that the list, the
    // print and the DXF of one state are one drawing whatever the window's size: the origin
    // half the start view's height down, as the view set-up puts it for a picture of that
    // size, so that the sheet lies inside its start view.
    const VistaInizialeTavolaSbalzoLat& v = kVistaInizialeTavolaSbalzoLat;
    in.X0 = telaio_.OrigineXFeSbalzo;
    in.YOrigine = -(v.Y2 - v.Y1) / 2;
    in.Cordolo = OpzioniModulo.Cordolo;
    in.AltTesto = OpzioniModulo.AltTesto;
    in.AltTitolo = OpzioniModulo.AltTitolo;
    in.AltQuote = OpzioniModulo.AltQuote;
    // The sheet starts on the picture cleared and scaled to its start view; the recording pass
    // fits it to its extents afterwards, the print and the export leave it there.
    Disegno.PicDisegno = &Picture1;
    Picture1.cls();
    Picture1.scale(v.X1, v.Y1, v.X2, v.Y2);
    tavola_ = Esegui_Dis_e_Dxf_SbalzoLat(in);
}

bool SbalzoLat::PredisposizioneDisegni() {
    tavola_finestra_.CollegaMouse([this] { return stato_tavola_.Pronta(); });
    tavola_finestra_.Settaggio();
    stato_tavola_.Predisposta(Armature);  // the pass draws only a sheet that stands
    const bool ok = tavola_finestra_.Passo([this] { return tavola_.Errore.empty(); });
    if (!ok) InvalidaTavola();
    return ok;
}

bool SbalzoLat::ComandoTavola(const std::string& parola) {
    // The focus after an export is the dispatcher's ("DXF" from the sheet's view only).
    return stato_tavola_.Comando(parola, Calcolo, Armature, tavola_finestra_, *this, false, nullptr, UltimaStampaTavola);
}

void SbalzoLat::InvalidaTavola() {
    stato_tavola_.Invalida(Picture1);
    tavola_ = TavolaSbalzoLat{};
}

}  // namespace dunor
