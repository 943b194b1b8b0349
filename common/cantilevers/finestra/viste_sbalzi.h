#pragma once
// The view words both cantilever windows answer alike: the reinforcement page ("Mostra
// Armatura", "Chiudi Armatura"), the report ("Apri Relazione", "Mostra Relazione", "Chiudi
// Relazione"), the drawing view's close ("Chiudi Vista"), the diagrams neither window has, and
// "Nascondi Controlli", which the main window sends before every change of view. What differs
// between the two windows is in the record: the report box laid out again as its view opens,
// and a report closed while the drawing view's button is down.
#include <functional>
#include <string>

#include "common/controlli_per_nome.h"
#include "common/finestra_calcolo.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace dunor {

struct VisteSbalzi {
    FinestraCalcolo* Finestra = nullptr;        // the window (cleared by "Nascondi Controlli")
    ControlliPerNome* Controlli = nullptr;      // Picture1 with its scroll bars, RTBox with its rulers
    platform::Control* SSTab1 = nullptr;        // the input tabs
    platform::PictureBox* PicArm6 = nullptr;    // the page's picture kept drawn while it shows
    std::function<bool()> CalcoloEseguito;      // a run has laid its page out
    std::function<void()> MostraPagina;         // the run's page laid out and drawn as the bars stand
    std::function<void()> NascondiPagina;       // its pictures, scroll bars and separators hidden
    // The report box and its rulers laid out on the window as it is now when the report view
    // opens; empty, they stay where the last re-check laid them.
    std::function<void()> DisponiRelazione;
    // "Chiudi Relazione" with the main toolbar's drawing button (31) down only hides the report:
    // the drawing view stays on show, the input tabs and the zoom as they are.
    bool RelazioneSottoDisegno = false;
};

// The record of a cantilever window `w` (its SSTab1, PicArm6, Calcolo and PaginaArmatura), with
// the corner window's rules: the report box left where the re-check laid it out, the input back
// whenever the report closes.
template <class F>
VisteSbalzi VisteSbalziDi(F& w) {
    VisteSbalzi v;
    v.Finestra = &w;
    v.Controlli = &w;
    v.SSTab1 = &w.SSTab1;
    v.PicArm6 = &w.PicArm6;
    v.CalcoloEseguito = [&w] { return w.Calcolo.CalcoloEseguito(); };
    v.MostraPagina = [&w] { w.PaginaArmatura.Mostra(); };
    v.NascondiPagina = [&w] { w.PaginaArmatura.Nascondi(); };
    return v;
}

// Whether `parola` is one of the view words above.
bool ParolaVistaSbalzi(const std::string& parola);

// Does what the view word asks: false, with nothing done, for any other word. The caller clears
// its tag.
bool ComandoVistaSbalzi(const std::string& parola, const VisteSbalzi& v);

// The report box and its two rulers where the report layout puts them on the window as it is now.
void DisponiRelazioneSbalzi(platform::Form& finestra, ControlliPerNome& c);

}  // namespace dunor
