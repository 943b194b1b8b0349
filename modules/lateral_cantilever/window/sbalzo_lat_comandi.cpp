// The lateral cantilever window's command words (CosaFare): a table of words in the order they
// are tried, each with what it does. The main window's menus and toolbar, the reinforcement
// toolbar, the editors' popups and double clicks, the run and the sheet send them; every word ends
// with the tag empty, one the table does not hold too.
#include <initializer_list>
#include <span>
#include <string>

#include "common/comandi.h"
#include "common/drawing/finestra_tavola.h"
#include "common/stato_mouse.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_comandi_ferri.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "platform/ui/constants.h"
#include "platform/ui/services.h"

namespace dunor {

OpzioniSbalzoLat OpzioniCalcoloSbalzoLat();  // the run's options (sbalzo_lat_esegui.cpp)

std::span<const SbalzoLat::ComandoSbalzoLat> SbalzoLat::TabellaComandi() {
    using S = SbalzoLat;
    static const ComandoSbalzoLat tabella[] = {
        {"Nuovo", &S::parola_nuovo},
        {"Stampa Disegno", &S::parola_tavola},
        {"DXF", &S::parola_dxf},
        {"Chiudi Vista", &S::parola_vista},
        {"Apri Relazione", &S::parola_vista},
        {"Chiudi Relazione", &S::parola_vista},
        {"Zoom Piu", &S::parola_tavola},
        {"Zoom Meno", &S::parola_tavola},
        {"Zoom Finestra", &S::parola_tavola},
        {"Zoom Estensione", &S::parola_tavola},
        {"Zoom Precedente", &S::parola_tavola},
        {"Pan", &S::parola_tavola},
        {"Hscroll Cambiato", &S::parola_tavola},
        {"Vscroll Cambiato", &S::parola_tavola},
        {"Disegno", &S::parola_tavola},
        {"Mostra Relazione", &S::parola_vista},
        {"Nascondi Controlli", &S::parola_vista},
        {"Mostra Armatura", &S::parola_vista},
        {"Chiudi Armatura", &S::parola_vista},
        {"Mostra Diagrammi", &S::parola_vista},
        {"Chiudi Diagrammi", &S::parola_vista},
        {"Staf_AllineaCopriFe", &S::parola_ferri},
        {"Staf_AllineaFiloPil", &S::parola_ferri},
        {"Staf_AumentaFi", &S::parola_ferri},
        {"Staf_DiminuisceFi", &S::parola_ferri},
        {"Staf_AumentaPasso", &S::parola_ferri},
        {"Staf_DiminuiscePasso", &S::parola_ferri},
        {"Staf_Modifica", &S::parola_modifica},
        {"Long_AllineaAssiPil", &S::parola_ferri},
        {"Long_AumentaFi", &S::parola_ferri},
        {"Long_DiminuisceFi", &S::parola_ferri},
        {"Long_Elimina", &S::parola_elimina_duplica},
        {"Long_Duplica", &S::parola_elimina_duplica},
        {"Long_CentraAppog", &S::parola_ferri},
        {"Long_Modifica", &S::parola_modifica},
    };
    return tabella;
}

void SbalzoLat::CosaFare() {
    const std::string parola = Tag();
    for (const ComandoSbalzoLat& c : TabellaComandi())
        if (parola == c.parola) {
            SetTag("");
            (this->*c.azione)(parola);
            break;
        }
    SetTag("");
}

void SbalzoLat::parola_nuovo(const std::string& parola) {
    // The cantilevers' window empties the boxes and drops the run.
    SetTag(parola);
    FinestraSbalzo::CosaFare();
}

void SbalzoLat::parola_tavola(const std::string& parola) { ComandoTavola(parola); }

void SbalzoLat::parola_dxf(const std::string& parola) {
    ComandoTavola(parola);
    // The sheet's view keeps the keys; any other view keeps what it had.
    if (Picture1.Visible() && Picture1.usable()) Picture1.SetFocus();
}

void SbalzoLat::parola_vista(const std::string& parola) {
    VisteSbalzi v = VisteSbalziDi(*this);
    // The report box and its rulers laid out on the window as it is now when the view opens; a
    // report closed under the drawing view leaves the drawing on show.
    v.DisponiRelazione = [this] { DisponiRelazione(); };
    v.RelazioneSottoDisegno = true;
    ComandoVistaSbalzi(parola, v);
}

void SbalzoLat::parola_modifica(const std::string& parola) {
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (parola == "Long_Modifica")
        Invoca_frmFerriLong(Armature.FerroSel);
    else
        Invoca_frmFerriStaf(Armature.StaffaSel);
}

void SbalzoLat::parola_elimina_duplica(const std::string& parola) {
    // Only a bar in use moves; a refused edit (a group at its limit) changes nothing.
    const bool fatto = parola == "Long_Elimina" ? EliminaSelSbalzoLat(Armature, conteggi_)
                                                : DuplicaSelSbalzoLat(Armature, conteggi_);
    if (fatto && PaginaArmatura.Pronta()) {
        PaginaArmatura.RidisegnaFerri();
        PaginaArmatura.VistaPianta();
        SezioneAlCursore();
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
    // Nothing stays selected: the deletion and the duplication wait for the next pick.
    if (BarraArmature.ButtonCount() >= 26)
        for (int b : {21, 26}) BarraArmature.Buttons(b).SetEnabled(false);
}

// The bar and block words on the selection; the pictures redrawn for what changed.
void SbalzoLat::parola_ferri(const std::string& parola) {
    GeometriaComandiSbalzoLat g;
    g.OrigineXFeSbalzo = telaio_.OrigineXFeSbalzo;
    g.OrigineXFeContrappeso = telaio_.OrigineXFeContrappeso;
    g.OrigineYFeContrappeso = telaio_.OrigineYFeContrappeso;
    g.LungContrappeso = risultati_.LunghezzaTraveContrappeso;
    g.DistFerriContrappeso = risultati_.AltezzaInternaTrave;
    g.BaseContrappeso = risultati_.BaseTraveContrappeso;
    g.BaseTraveBordo = dati_.BaseTraveBordo;
    g.FasciaPiena = dati_.FasciaPiena;
    g.LuceSbalzo = dati_.LuceSbalzo;
    g.Copriferro = dati_.Copriferro;
    g.Lateriz = risultati_.BaseTraveContrappeso;  // as the layout placed the bars
    const OpzioniSbalzoLat o = OpzioniCalcoloSbalzoLat();
    g.FiMinPrinc = o.FiMinPrinc;
    g.FiMinStaf = o.FiMinStaf;
    g.PassoMinStaf = o.PassoMinStaf;
    const EsitoComandoFerri e = EseguiComandoFerriSbalzoLat(Armature, parola, g);
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (e == EsitoComandoFerri::Ignota || e == EsitoComandoFerri::Nessuna || !PaginaArmatura.Pronta()) return;
    PaginaArmatura.RidisegnaFerri();
    if (e != EsitoComandoFerri::Barra) PaginaArmatura.VistaStaffa();
    if (e == EsitoComandoFerri::BloccoPianta) PaginaArmatura.VistaPianta();
    // A bar moved or a stirrup changed: the section shows them as they are now.
    SezioneAlCursore();
}

}  // namespace dunor
