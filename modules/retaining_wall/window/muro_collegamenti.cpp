// The wall window's preview on the main window's picture, the lower-profile dialog of a layer
// and the command words: where the window meets the preview, the dialog and the dispatcher.
#include <string>
#include <vector>

#include "common/comandi.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_vertici_strati.h"
#include "modules/retaining_wall/drawings/muro_anteprima.h"
#include "modules/retaining_wall/window/eventi_relazione.h"
#include "modules/retaining_wall/window/frm_profili.h"
#include "modules/retaining_wall/window/muro.h"
#include "modules/retaining_wall/window/muro_comandi.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {


void Muro::Anteprima(int argomento) {
    if (!Modulo.FormCaricato) return;
    // Vertex 1 of the layers follows the thicknesses whether the preview is shown or not.
    VerticiStrati(dati_, AngoloMensolaAerea);
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    const bool attiva = spunta && spunta->Value() == platform::vbChecked;
    VoceAnteprimaMuro voce;
    voce.argomento = argomento;
    if (argomento == kAnteprimaMuroProfilo) {
        voce.riga = GridProfiloTer.Row();
        voce.colonna = GridProfiloTer.Col();
    } else if (argomento == kAnteprimaMuroStrati) {
        voce.riga = GridStrati.Row();
        voce.colonna = GridStrati.Col();
    }
    pic->set_auto_redraw(true);
    rt::run_trapped("12-An", [&](int&) { DisegnaAnteprimaMuro(*pic, dati_, attiva, voce); });
    pic->refresh();
    ++AnteprimeDisegnate;
}

void Muro::PreAnteprima(int strato, const std::vector<double>& lx, const std::vector<double>& dy) {
    if (strato < 1 || strato >= dati_.NumStrati || lx.empty()) return;
    ImpostaLatiStrato(dati_, strato, lx, dy);
    Modulo.DatiModificati = true;
    DatiModificati = true;
    Disabilita_Tasti();
    Anteprima(0);
}

void Muro::collega_comandi() {
    collega_diagrammi();
    ApriProfiloStrato = [this](int strato) {
        if (strato < 1 || strato >= dati_.NumStrati) return;
        const StratoTerreno& s = dati_.Strati[static_cast<std::size_t>(strato)];
        FrmProfili f;
        f.Strato = strato;
        for (int k = 1; k <= s.NumLatiProfiloInf && k < kSlotProfiloInf - 1; ++k) {
            f.XPoligono.push_back(s.XProfiloInf[k + 1] - s.XProfiloInf[k]);
            f.YPoligono.push_back(s.YProfiloInf[k + 1] - s.YProfiloInf[k]);
        }
        f.Applica = [this, strato](const std::vector<double>& lx, const std::vector<double>& dy) {
            PreAnteprima(strato, lx, dy);
        };
        const std::vector<double> lx0 = f.XPoligono, dy0 = f.YPoligono;
        f.Show(platform::vbModal);
        // What "Applica" or "OK" handed back stays, also after "Annulla".
        if (f.XPoligono != lx0 || f.YPoligono != dy0) PreAnteprima(strato, f.XPoligono, f.YPoligono);
        else Anteprima(0);
    };

    ControlliComandiMuro c;
    c.Finestra = this;
    c.Disegno = this;
    c.Picture1 = &Picture1;
    c.HScroll1 = &HScroll1;
    c.VScroll1 = &VScroll1;
    c.SSTab1 = &SSTab1;
    c.RTBox = &RTBox;
    c.Righelli = {&PicTop, &PicLef};
    c.picStab = &Pendio.picStab;
    c.FramePendio = {&frmGriglia, &frmMaglie, &frmStrisce, &Pendio.frCtrlPendio};
    c.PicArm = {&Armatura.PicArm0, &Armatura.PicArm1, &Armatura.PicArm2, &Armatura.PicArm3,
                &Armatura.PicArm4, &Armatura.PicArm5, &Armatura.PicArm6};
    c.HScroll2 = &Armatura.HScroll2;
    c.VScroll5 = &Armatura.VScroll5;
    c.chkSnap = &chkSnap;
    c.txt_snap = &txt_snap;
    c.Pic1 = &Armatura.Pic1;
    c.Pic2 = &Armatura.Pic2;
    Armatura.TipoMuro = [this] { return dati_.TipoMuro; };
    // A basement wall's at once; the others' once the slope check of this run has ended.
    Armatura.PendioVerificato = [this] {
        return risultati_.Riuscito && (risultati_.PendioVerificato || RisultatiStabilita.PendioVerificato);
    };
    Armatura.RiEseguiCalcoli = [this] { AggiornaCalcoli(); };
    Armatura.InviaParola = [this](const std::string& w) {
        SetTag(w);
        CosaFare();
    };
    AzioniComandiMuro a;
    a.Nuovo = [this] { Nuovo(); };
    a.CreaFileDxf = [this] { CreaFileDxf(); };
    a.StampaDisegno = [this] { StampaTavola(); };
    a.RidisegnaFerri = [this] { Armatura.Ridisegna(); };
    a.EliminaSel = [this] { Armatura.EliminaSel(); };
    a.DuplicaSel = [this] { Armatura.DuplicaSel(); };
    a.AggiornaValori = [this](const std::string& tipo, int i) { Armatura.AggiornaValori(tipo, i); };
    a.Invoca_frmFerriLong = [this](int i) { Armatura.Invoca_frmFerriLong(i); };
    a.DisattivaPulsantiArmatura = [this] {
        for (int b : {21, 26})
            if (b <= Armatura.BarraArmature.ButtonCount()) Armatura.BarraArmature.Buttons(b).SetEnabled(false);
    };
    a.TestiRipartitori = &Armatura.Coda.TestiRipartitori;
    a.Vista_SezioneMuro = [this] { Armatura.Sezione(); };
    a.GeometriaCentra = [this] {
        GeometriaCentraMuro g;
        g.LarghezzaFondazione = dati_.LarghezzaFondazione;
        g.PosizioneSperone = dati_.PosizioneSperone;
        g.AltezzaFondCentro = dati_.AltezzaFondCentro;
        g.AltezzaMuro = dati_.AltezzaMuro;
        g.PosizioneMensolaAerea = dati_.PosizioneMensolaAerea;
        g.PosizioneMensolaEs = dati_.PosizioneMensolaEs;
        g.Copriferro = dati_.Copriferro;
        // Where the views draw the wall, as the layout placed it.
        g.MargineArmFondazione = Armatura.Armatura().MargineArmFondazione;
        g.MargineArmMensola = Armatura.Armatura().MargineArmMensola;
        g.AngoloSperone = Armatura.Armatura().AngoloSperone;
        return g;
    };
    // The editor's least diameters as the design takes them, the program's (9 as 10).
    a.LimitiFerri = [] {
        const auto minimo = [](double fi) {
            const int d = static_cast<int>(fi);
            return d > 0 ? DiametroMinimoDelProgramma(d) : d;
        };
        return LimitiFerriMuro{minimo(OpzioniModulo.FiMinPrinc), minimo(OpzioniModulo.FiMinRipart), 30};
    };
    a.NonDisponibile = [this](const std::string& cosa) {
        platform::MsgBox(cosa + ": funzione non ancora disponibile in questa versione.", platform::vbInformation,
                         Caption());
    };
    comandi_ = std::make_shared<ComandiMuro>(c, a);
    tavola_ = std::make_shared<TavolaFinestra>(*this, Picture1, HScroll1, VScroll1, comandi_->Zoom, "12");
    // The drags that "Zoom Finestra" and "Pan" start end on the sheet's picture.
    tavola_->CollegaMouse([this] { return DisegnoPronto; });
    HScroll1.Change = [this] {
        SetTag("Hscroll Cambiato");
        CosaFare();
    };
    VScroll1.Change = [this] {
        SetTag("Vscroll Cambiato");
        CosaFare();
    };
    CollegaEventiRelazioneMuro(*this, RTBox);
}

void Muro::CosaFare() {
    const std::string parola = Tag();
    SetTag("");
    RipristinaEstensioniTavola();
    if (!parola.empty() && comandi_) comandi_->Esegui(parola);
}

}  // namespace dunor
