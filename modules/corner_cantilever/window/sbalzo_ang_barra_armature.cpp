// The reinforcement toolbar of the corner cantilever (BarraArmature on the strip PicArm3): what
// each of its 28 buttons does with the selection, the project's ".arm" file, the page's edit
// words (the duplication and deletion of the selected bar with the rebuild of the group it
// changed among them), and the marks of the selection's vertices after every button.
#include <algorithm>
#include <span>
#include <string>

#include "common/bars/seleziona_ferro.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/file_progetto.h"
#include "common/risultati_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_pianta.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_aggiorna_valori.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_comandi_modifica.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_file_armatura.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

void SbalzoAng::AggiornaValori(const std::string& tipo, int indice) {
    rt::run_trapped("03-AV, case: " + tipo, [&](int&) { AggiornaValoriSbalzoAng(Armature, tipo, indice); });
}

void SbalzoAng::SalvaConfigFerri(rt::TextFileWriter& f) { SalvaConfigFerriSbalzoAng(f); }

std::string SbalzoAng::FileArmatura() const {
    return NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm");
}

bool SbalzoAng::SalvaArmatura() {
    // Only the ".arm" is written: the project's data keep their own unsaved state.
    if (!SalvaFile(Percorsi.NomeFile, "Armatura")) return false;
    armatura_ricordata_.Ricorda(Armature);
    if (BarraArmature.ButtonCount() >= 1) BarraArmature.Buttons(1).SetEnabled(true);
    return true;
}

void SbalzoAng::CaricaArmatura() {
    const EsitoCaricaArmatura e = CaricaArmaturaSbalzoAng(rt::map_path(FileArmatura()));
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!e.messaggio.empty())
        platform::MsgBox(e.messaggio, e.messaggio == kArmaturaNonTrovata ? platform::vbInformation : platform::vbExclamation,
                         Caption());
    if (!e.caricato) return;
    // The checks and the report were of the bars before the load: none stands until the
    // re-check ("Aggiorna Calcoli") runs on the loaded ones.
    riverifica_.reset();
    relazione_ = {};
    ScartaRelazione();
    PaginaArmatura.Mostra();
    // As loaded and drawn: the painter brings the labels up to date, no edit of the user's.
    armatura_ricordata_.Ricorda(Armature);
}

GruppoModificato SbalzoAng::DuplicaSel() {
    GruppoModificato g = GruppoModificato::Nessuno;
    rt::run_trapped("03-DSe ", [&](int&) { g = DuplicaSelSbalzoAng(Armature); });
    return g;
}

GruppoModificato SbalzoAng::EliminaSel() {
    GruppoModificato g = GruppoModificato::Nessuno;
    rt::run_trapped("03-ESe ", [&](int&) { g = EliminaSelSbalzoAng(Armature); });
    return g;
}

void SbalzoAng::RiconfiguraFerri(GruppoModificato g) {
    if (g == GruppoModificato::Nessuno || !Calcolo.CalcoloEseguito()) return;
    const DatiArmatureSbalzoAng d = dati_armature();
    const ConteggiFerriSbalzoAng c = ContaFerriSbalzoAng(Armature);
    const IngressoVentaglio v = IngressoVentaglioSbalzoAng(dati_, PaginaArmatura.IngressoPianta().Lat, risultati_,
                                                           NumFerriVentaglioSbalzoAng(Armature));
    VentaglioSbalzo fan;
    const GruppiRiconfigura gruppi{g == GruppoModificato::Trave, g == GruppoModificato::Ventaglio};
    RiconfiguraFerriSbalzoAng(Armature, telaio_, d, risultati_.LunghezzaTraveContrappeso,
                              risultati_.BaseTraveContrappeso, risultati_.AltezzaInternaSbalzo, c.Superiori,
                              c.Inferiori, v, fan, gruppi);
    if (gruppi.ventaglio) {
        // The lengths the layout keeps for the U-bars it has entries for.
        auto& l = risultati_.LunghezzeFerriSbalzo;
        std::fill(l.begin(), l.end(), 0.0);
        for (std::size_t k = 1; k < std::min(l.size(), fan.Lunghezze.size()); ++k) l[k] = fan.Lunghezze[k];
    }
    for (int i = 1; i <= Armature.NumFerri; ++i) AggiornaValoriSbalzoAng(Armature, Armature.Ferri.TipoFerro(i).str(), i);
}

bool SbalzoAng::ComandoModificaFerri(const std::string& parola) {
    if (!parola.starts_with("Long_") && !parola.starts_with("Staf_")) return false;
    if (!Calcolo.CalcoloEseguito()) return false;
    GeometriaComandiSbalzoAng g;
    g.XInizioTrave = telaio_.XInizioTrave;
    g.YSommitaTrave = telaio_.YSommitaTrave;
    g.LunghezzaTraveContrappeso = risultati_.LunghezzaTraveContrappeso;
    g.BaseTraveContrappeso = risultati_.BaseTraveContrappeso;
    g.AltezzaSolaio = dati_.AltezzaSolaio;
    g.Copriferro = dati_.Copriferro;
    g.ProlungamentoFerriTrave = telaio_.ProlungamentoFerriTrave;
    g.XOrigineFeSbalzo = telaio_.XOrigineFeSbalzo;
    LimitiComandiSbalzoAng lim;
    if (OpzioniModulo.FiMinPrinc > 0) lim.FiMinPrinc = static_cast<int>(DiametroMinimoDelProgramma(OpzioniModulo.FiMinPrinc));
    if (OpzioniModulo.FiMinStaf > 0) lim.FiMinStaf = static_cast<int>(DiametroMinimoDelProgramma(OpzioniModulo.FiMinStaf));
    if (OpzioniModulo.PassoMinStaf > 0) lim.PassoMinStaf = OpzioniModulo.PassoMinStaf;
    lim.DiametroMassimo = risultati_.DiametroMassimo;
    // The group a duplication or a deletion changed, which alone is laid out again.
    GruppoModificato cambiato = GruppoModificato::Nessuno;
    AzioniComandiSbalzoAng azioni;
    azioni.DuplicaSel = [&] { return (cambiato = DuplicaSel()) != GruppoModificato::Nessuno; };
    azioni.EliminaSel = [&] { return (cambiato = EliminaSel()) != GruppoModificato::Nessuno; };
    azioni.AggiornaValori = [this](const std::string& tipo, int riga) { AggiornaValori(tipo, riga); };
    const RispostaComandoSbalzoAng r = EseguiComandoSbalzoAng(Armature, g, parola, lim, azioni);
    if (r.Esito == EsitoComandoSbalzoAng::Ignota) return false;
    SetTag("");
    // The bar dialog is not opened from this window: "Long_Modifica" gives it its position caption
    // only, "Staf_Modifica" nothing; both put the pointer back.
    if (r.Esito == EsitoComandoSbalzoAng::Didascalia) frmFerriLong().LabelPos.SetCaption(r.Didascalia);
    if (r.Esito == EsitoComandoSbalzoAng::Nessuna || r.Esito == EsitoComandoSbalzoAng::Didascalia) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        return true;
    }
    RiconfiguraFerri(cambiato);
    PaginaArmatura.VistaPianta();
    PaginaArmatura.VistaSezione();
    PaginaArmatura.RidisegnaFerri();
    if (r.VistaStaffa) PaginaArmatura.VistaStaffa();
    return true;
}

void SbalzoAng::evidenzia_selezione() {
    const std::string_view sel = SelezioneInUso(Armature);
    if (sel.empty() || !PicArm5.Visible()) return;
    const int nB = RigheTraveSbalzoAng(Armature).ultimo;
    // A block lies on the beam's view; a bar on its own.
    const bool trave = sel == "Staf" || Armature.FerroSel <= nB;
    platform::PictureBox& pic = trave ? PicArm6 : PicArm5;
    pic.set_auto_redraw(false);
    pic.set_draw_width(1);
    EvidenziaVertici(pic, sel, trave ? telaio_.ScalaPicArm6 : telaio_.ScalaPicArm5);
}

void SbalzoAng::BarraArmature_ButtonClick(int indice) {
    if (!Calcolo.CalcoloEseguito()) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const int nB = RigheTraveSbalzoAng(Armature).ultimo;
    const EffettoPulsante e = EffettoPulsanteBarraSbalzoAng(indice, Armature.TipoSelezione, Armature.FerroSel, nB);
    rt::run_trapped("03-BA.BC, case: " + std::to_string(indice), [&](int&) {
        switch (e.azione) {
            case AzioneBarra::Carica: CaricaArmatura(); break;
            case AzioneBarra::Salva: SalvaArmatura(); break;
            case AzioneBarra::Parola:
                SetTag(e.parola);
                CosaFare();
                break;
            case AzioneBarra::AggiornaCalcoli:
                SetTag("Aggiorna Calcoli");
                CosaFare();
                break;
            default: break;
        }
    });
    PicArm5.set_auto_redraw(false);
    PicArm6.set_auto_redraw(false);
    PicArm5.set_draw_width(1);
    PicArm6.set_draw_width(1);
    evidenzia_selezione();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void SbalzoAng::crea_barra_armature() {
    // The cantilevers' strip: buttons 1 to 25, 26 "Duplica ferro selezionato", a separator, 28 "Aggiorna Calcoli".
    CreaBarraArmature(BarraArmature, {"Momento Resistente", "Taglio Resistente"}, true);
    BarraArmature.ButtonClick = [this](platform::ToolbarButton& b) { BarraArmature_ButtonClick(b.Index()); };
    chkSnap.SetCaption("Snap");
    AvviaPuntatore(chkSnap, txt_snap, 5, true);
}

}  // namespace dunor
