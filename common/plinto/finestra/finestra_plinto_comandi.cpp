// The footing windows' command words (CosaFare): the project, the result views
// (FinestraPlintoRisultati), the drawing view's zoom, pan and scroll with its mouse and scroll
// bars, and the quick edits of the selected bar; and "Esegui", the shared run with its screen. Every word is compared as written and ends with the tag cleared.

#include <string>

#include "common/bars/impronta_armature.h"
#include "common/comandi.h"
#include "common/comandi_vista/comandi_vista.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/separatore.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/finestra_calcolo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "common/plinto/drawings/diagrammi_plinto.h"
#include "common/plinto/drawings/viste_plinto.h"
#include "common/plinto/finestra/finestra_plinto_tavola.h"
#include "platform/ui/bars.h"
#include "platform/ui/constants.h"
#include "platform/ui/services.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

// ---- the window

namespace {

// The two figures of the module's index that its trap tags begin with ("07", "08").
std::string sigla(const ProfiloPlinto& p) { return (p.Modulo < 10 ? "0" : "") + std::to_string(p.Modulo); }

}  // namespace

FinestraPlintoTavola::FinestraPlintoTavola(platform::MdiForm& principale, const ProfiloPlinto& profilo)
    : FinestraPlintoEditor(principale, profilo),
      tavola_finestra_{*this, Picture1, HScroll1, VScroll1, Comandi.Zoom, sigla(profilo)} {
    Pagina.CollegaScorrimento(HScroll1, VScroll1, Picture1);
    collega_comandi();
    // Button 28 of the reinforcement toolbar: the re-check of the bars as they stand.
    Comandi.Viste.RiEseguiCalcoli = [this] { AggiornaCalcoli(); };
}

void FinestraPlintoTavola::Esegui() {
    // Nor an earlier construction sheet or re-check: they belong to the bars of that run.
    Comandi.TavolaPronta = false;
    riverifica_ = RiverificaPlinto{};
    if (!CalcolaPlinto()) return;
    // The result screen and the bars of this run.
    ImpaginaRisultati();
    // The bars of the run are those a close compares with.
    ImprontaFileArmatura = ImprontaArmature(Armature);
    AttivaRisultati();
}

void FinestraPlintoTavola::collega_comandi() {
    // A word left in the tag is looked at again when the window comes to the front.
    Activate = [this, prima = Activate] {
        if (prima) prima();
        CosaFare();
    };
    tavola_finestra_.CollegaMouse([this] { return Comandi.TavolaPronta; },
                                  [this](const std::string& p) { Invia(p); });
}

void FinestraPlintoTavola::HScroll1_Change() { Invia("Hscroll Cambiato"); }
void FinestraPlintoTavola::VScroll1_Change() { Invia("Vscroll Cambiato"); }

void FinestraPlintoTavola::ZoomFinestra() { dunor::ZoomFinestra(Picture1, *this, sigla(Profilo()) + "-ZF "); }

void FinestraPlintoTavola::SettaggioVistaDisegno() { tavola_finestra_.Settaggio(); }

bool FinestraPlintoTavola::TavolaNonDisponibile(const std::string& parola) {
    // Bars edited after the re-check: the sheet no longer shows the editor's bars.
    const bool superata = Comandi.TavolaPronta && !impronta_tavola_.empty() && ImprontaArmature(Armature) != impronta_tavola_;
    if (Comandi.TavolaPronta && !superata) return false;
    if (parola == "Disegno" || parola == "DXF" || parola == "Stampa Disegno") tavola_finestra_.AvvisoNonCorrente(superata);
    return true;
}

void FinestraPlintoTavola::CosaFare() {
    const std::string parola = Tag();
    // The tag is emptied first: nothing a word does can leave it to run again.
    SetTag("");
    if (parola.empty()) return;
    int puntatore = platform::vbDefault;
    trappa(sigla(Profilo()) + "-CF, case " + parola, [&] {
        if (ParolaTavola(parola) && TavolaNonDisponibile(parola)) return;
        if (parola == "Nuovo") {
            for (int i = 0; i < Modulo.NumCampi && i < kNumCampiPlinto; ++i) TXT_Dati[i].SetText("");
        } else if (parola == "Stampa Disegno" || parola == "DXF") {
            // Printing and the export replay the sheet; they come with it.
            Disegno.DisegnoSuSchermo = false;
            if (parola == "DXF" && Picture1.usable()) Picture1.SetFocus();
            if (parola == "DXF") CreaFileDxf();
            else StampaDisegno();
        } else if (ParolaFacce({SSTab1, Picture1, HScroll1, VScroll1, RTBox, &PicTop, &PicLef}, parola)) {
            // "Chiudi Vista", "Apri Relazione", "Chiudi Relazione", "Mostra Relazione".
        } else if (ParolaZoomTavola(tavola_finestra_, parola, puntatore)) {
            // The sheet's zoom words.
        } else if (parola == "Disegno") {
            tavola_finestra_.Mostra();
        } else if (ParolaRisultati(parola)) {
            // The result screen's views.
        } else if (ParolaFerri(parola)) {
            // The selected bar's words.
        }
    });
    if (puntatore >= 0) platform::Screen::SetMousePointer(puntatore);
}

}  // namespace dunor
