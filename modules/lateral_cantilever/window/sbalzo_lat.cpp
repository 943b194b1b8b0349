#include "modules/lateral_cantilever/window/sbalzo_lat.h"

#include "modules/lateral_cantilever/analysis/sbalzo_lat_validazione.h"
#include "common/drawing/finestra_tavola.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_comandi_ferri.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"

namespace dunor {

SbalzoLat::SbalzoLat(platform::MdiForm& principale) : FinestraSbalzo(principale, "SbalzoLat") {
    SetCaption("Sbalzo Laterale");
    SSTab1.set_geometry_twips(70, 100, 11800, 6900);
    const char* schede[kSchedeSbalzoLat] = {"Dati elastici", "Sbalzo", "Solaio adiacente"};
    for (int t = 0; t < kSchedeSbalzoLat; ++t) SSTab1.SetTabCaption(t, schede[t]);
    crea_caselle();
    NascondiVisteRisultati();
    collega_eventi_comuni();
    chkTipoSol.Click = [this] { chkTipoSol_Click(); };
    DatiIniziali();
    crea_barra_armature();
    PaginaArmatura.Collega();
    collega_editori();
    chkSnap.Click = [this] { chkSnap_Click(); };
    txt_snap.KeyPress = [this](int& k) { txt_snap_KeyPress(k); };
    // The page follows the window: laid out again on the client area it has now.
    Resize = [this, prima = Resize] {
        if (prima) prima();
        if (PaginaArmatura.Visibile()) PaginaArmatura.Mostra();
    };
}

void SbalzoLat::CosaFare() {
    const std::string parola = Tag();
    if (parola == "Chiudi Armatura") {
        SetTag("");
        PaginaArmatura.Nascondi();
        SSTab1.SetVisible(true);
        return;
    }
    if (parola == "Mostra Armatura") {
        SetTag("");
        if (Calcolo.CalcoloEseguito()) PaginaArmatura.Mostra();
        return;
    }
    if (parola == "Long_Elimina" || parola == "Long_Duplica") {
        SetTag("");
        // Only a bar in use moves; a refused edit (a group at its limit) changes nothing.
        const bool fatto = parola == "Long_Elimina" ? EliminaSelSbalzoLat(Armature, conteggi_)
                                                    : DuplicaSelSbalzoLat(Armature, conteggi_);
        if (fatto && PaginaArmatura.Pronta()) {
            PaginaArmatura.RidisegnaFerri();
            PaginaArmatura.VistaPianta();
            PaginaArmatura.VistaSezione();
        }
        return;
    }
    // The sheet's words; without a current sheet "Disegno", "DXF" and "Stampa Disegno" say why.
    if (ParolaTavola(parola)) {
        SetTag("");
        ComandoTavola(parola);
        return;
    }
    if (parola == "Chiudi Vista") {
        SetTag("");
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1})
            c->SetVisible(false);
        SSTab1.SetVisible(true);
        return;
    }
    // The main window hides every view before it shows one: the report with its rulers.
    if (parola == "Nascondi Controlli") {
        SetTag("");
        PaginaArmatura.Nascondi();
        for (platform::Control* c : std::initializer_list<platform::Control*>{&SSTab1, &RTBox, &PicTop, &PicLef, &Picture1,
                                                                               &HScroll1, &VScroll1})
            c->SetVisible(false);
        return;
    }
    if (parola == "Mostra Relazione" || parola == "Apri Relazione" || parola == "Chiudi Relazione") {
        SetTag("");
        const bool mostra = parola != "Chiudi Relazione";
        if (mostra) DisponiRelazione();
        PicTop.SetVisible(mostra);
        PicLef.SetVisible(mostra);
        if (!mostra) SSTab1.SetVisible(true);
        return;
    }
    if (comando_ferri(parola)) return;
    // "Aggiorna Calcoli" and the other bars' words go here.
    FinestraSbalzo::CosaFare();
}

OpzioniSbalzoLat OpzioniCalcoloSbalzoLat();  // the run's options (sbalzo_lat_esegui.cpp)

// The bar and block words on the selection; the pictures redrawn for what changed.
bool SbalzoLat::comando_ferri(const std::string& parola) {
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
    if (e == EsitoComandoFerri::Ignota) return false;
    SetTag("");
    if (e == EsitoComandoFerri::Nessuna || !PaginaArmatura.Pronta()) return true;
    PaginaArmatura.RidisegnaFerri();
    if (e != EsitoComandoFerri::Barra) PaginaArmatura.VistaStaffa();
    if (e == EsitoComandoFerri::BloccoPianta) PaginaArmatura.VistaPianta();
    return true;
}

void SbalzoLat::chkTipoSol_Click() {
    const int alleggerito = spunta(chkTipoSol);
    const bool cambiato = alleggerito != dati_.SbalzoAlleggerito;
    dati_.SbalzoAlleggerito = alleggerito;
    if (!Modulo.FormCaricato) return;
    if (cambiato) {
        Modulo.DatiModificati = true;
        Calcolo.InputCambiato();
    }
    RicalcolaCarichi();
}

void SbalzoLat::RicalcolaCarichi() {
    if (Metodo.ModoCarichi == 1 && Modulo.FormCaricato) AnalisiCarichi("");
}

bool SbalzoLat::verifica_dati() {
    bool procedi = true;
    for (const AvvisoSbalzoLat& a : VerificaDatiSbalzoLat(dati_, OpzioniModulo.Lateriz, rt::decimal_separator())) {
        if (a.domanda) {
            const int stile = platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2;
            if (platform::MsgBox(a.messaggio, stile, Caption()) == platform::vbYes) continue;
        } else {
            platform::MsgBox(a.messaggio, platform::vbExclamation, Caption());
        }
        procedi = false;
        // The box in question on show and in focus (the step's on the "Sbalzo" tab); an option
        // has no box here.
        if (a.casella >= 0) mostra_casella(a.casella, a.scheda);
    }
    return procedi;
}

}  // namespace dunor
