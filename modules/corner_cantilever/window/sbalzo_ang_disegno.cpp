// The construction sheet on the window's drawing picture: the recording pass with its fit and
// bitmap after "Aggiorna Calcoli", the drawing words, the DXF export (with the header and line
// types of a sheet that draws dash-dot lines) and the print, refused while no sheet stands for
// the bars, through the windows' shared sheet plumbing (common/drawing/finestra_tavola.h).
#include "common/bars/impronta_armature.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "platform/ui/services.h"

namespace dunor {

void SbalzoAng::Esegui_Dis_e_Dxf() {
    if (!tavola_pronta_ || !riverifica_ || !riverifica_->Riuscito) return;
    IngressoTavolaSbalzoAng in;
    in.Dati = &dati_;
    in.Risultati = &riverifica_->Risultati;
    in.Armature = &Armature;
    // The sheet's origin is fixed, so that the list, the print and the DXF of one state are one
    // drawing whatever the window's size.
    in.XOrigine = 0;
    in.YOrigine = 0;
    in.Lateriz = OpzioniModulo.Lateriz;
    in.Cordolo = OpzioniModulo.Cordolo;
    in.AncorL = OpzioniModulo.AncorL;
    in.AltTesto = OpzioniModulo.AltTesto;
    in.AltTitolo = OpzioniModulo.AltTitolo;
    in.AltQuote = OpzioniModulo.AltQuote;
    Disegno.PicDisegno = &Picture1;
    tavola_ = Esegui_Dis_e_Dxf_SbalzoAng(in);
}

bool SbalzoAng::PredisposizioneDisegni() {
    // The scroll bars' Change sends "Hscroll Cambiato" and "Vscroll Cambiato" to the dispatcher.
    tavola_finestra_.CollegaMouse([this] { return tavola_pronta_; },
                                  [this](const std::string& parola) {
                                      SetTag(parola);
                                      CosaFare();
                                  });
    tavola_finestra_.Settaggio();
    // The view the set-up leaves, before the fit: the one "Zoom Precedente" brings back first.
    const VistaZoom prima{Picture1.scale_height(), Picture1.scale_width(), Picture1.scale_top(), Picture1.scale_left()};
    tavola_pronta_ = true;  // the pass draws only a sheet that stands
    impronta_tavola_ = ImprontaArmature(Armature);
    const bool ok = tavola_finestra_.Passo([this] { return tavola_.Errore.empty(); });
    if (!ok) {
        InvalidaTavola();
        return false;
    }
    SalvaVista(zoom_tavola_, prima);
    return true;
}

bool SbalzoAng::ComandoTavola(const std::string& parola) {
    if (!ParolaTavola(parola)) return false;
    if (TavolaNonDisponibile(parola)) return true;
    if (parola == "Disegno") {
        tavola_finestra_.Mostra();
    } else if (parola == "DXF") {
        Disegno.DisegnoSuSchermo = false;
        tavola_finestra_.Dxf(true);
        if (Picture1.Visible()) Picture1.SetFocus();
    } else if (parola == "Stampa Disegno") {
        UltimaStampaTavola = tavola_finestra_.Stampa();
    } else {
        tavola_finestra_.Zoom(parola);
    }
    return true;
}

bool SbalzoAng::TavolaNonDisponibile(const std::string& parola) {
    const bool avviso = parola == "Disegno" || parola == "DXF" || parola == "Stampa Disegno";
    // Input changed after the run, or a new project: the sheet's numbers are not the input's.
    if (tavola_pronta_ && !Calcolo.Corrente()) {
        if (avviso) platform::MsgBox(kRisultatiSuperatiSbalzo, platform::vbExclamation, Caption());
        return true;
    }
    // Bars edited after the re-check: the sheet no longer shows the tables' bars.
    const bool superata = tavola_pronta_ && ImprontaArmature(Armature) != impronta_tavola_;
    if (tavola_pronta_ && !superata) return false;
    if (avviso) tavola_finestra_.AvvisoNonCorrente(superata);
    return true;
}

void SbalzoAng::InvalidaTavola() {
    tavola_pronta_ = false;
    impronta_tavola_.clear();
    tavola_ = TavolaSbalzoAng{};
    Picture1.set_auto_redraw(true);
    Picture1.cls();
}

}  // namespace dunor
