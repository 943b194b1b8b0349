#pragma once
// Whether a cantilever window's construction sheet stands for what it shows: the sheet is drawn
// by the recording pass after "Aggiorna Calcoli" from the run's results and the bars as they
// stood; it stops standing when the input changes after the run (or another project drops the
// run) and when the bars are edited or read from a file afterwards. Its words ("Disegno", "DXF",
// "Stampa Disegno", the zoom words) go through TavolaFinestra only while it stands.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/cantilevers/calcolo_sbalzo.h"
#include "common/drawing/finestra_tavola.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace dunor {

class StatoTavolaSbalzi {
public:
    bool Pronta() const { return pronta_; }
    // The recording pass is about to draw the bars as they stand now.
    void Predisposta(StatoArmature& a);
    // The bars were read from a file after the sheet was drawn: refused as superseded until the
    // re-check draws it again, whatever the file held.
    void ArmatureCaricate() {
        if (pronta_) impronta_.clear();
    }
    // No sheet: the state dropped, the drawing picture cleared.
    void Invalida(platform::PictureBox& Picture1);

    // Whether the sheet's word must be refused: input changed after the run (told with
    // kRisultatiSuperatiSbalzo under the window's caption), no sheet drawn since the run, or the
    // bars edited after it (told by the sheet's plumbing). Only "Disegno", "DXF" and
    // "Stampa Disegno" say why; the zoom words are refused silently.
    bool NonDisponibile(const std::string& parola, const StatoCalcoloSbalzo& calcolo, StatoArmature& a,
                        const TavolaFinestra& f, const platform::Form& finestra) const;

    // A sheet's word while the sheet stands, refused as NonDisponibile says otherwise: "Disegno"
    // shows it; "DXF" exports it (with the header and line types of ApriFileDXF(true) when
    // `tipi_linea`, for a sheet that draws dash-dot lines) and gives the focus to `fuoco` when
    // given and shown; "Stampa Disegno" prints it, where the page went into `stampa`; the zoom
    // words. False, with nothing done, for a word that is not the sheet's.
    bool Comando(const std::string& parola, const StatoCalcoloSbalzo& calcolo, StatoArmature& a, TavolaFinestra& f,
                 const platform::Form& finestra, bool tipi_linea, platform::PictureBox* fuoco, std::string& stampa) const;

private:
    bool pronta_ = false;
    std::string impronta_;  // the bars the sheet shows
};

}  // namespace dunor
