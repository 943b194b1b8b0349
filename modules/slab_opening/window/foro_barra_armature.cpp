// The reinforcement toolbar over the slab opening's four bar views (BarraArmature on PicArm3):
// its 28 buttons, what a click does with the selection (EffettoPulsanteBarraForo), the buttons a
// pick leaves usable, deleting and duplicating the selected bar, the steel rim beams' profile
// chooser NewComboProf, the snap controls and the question about edited bars before a close.
#include <string>

#include "common/bars/barra_armature.h"
#include "common/bars/impronta_armature.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/snap.h"
#include "common/finestra_calcolo.h"
#include "common/stato_mouse.h"
#include "modules/slab_opening/reinforcement/foro_elimina_duplica.h"
#include "modules/slab_opening/reinforcement/foro_selezione.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

void Foro::crea_barra_armature() {
    // Buttons 1 … 25 as every editor has them, 26 duplicates, 28 checks again.
    CreaBarraArmature(BarraArmature, {"Momento Resistente", "Taglio Resistente"}, true);
    // Button 9 moves a bar's ends to the beam's ends (there are no columns here).
    BarraArmature.Buttons(9).SetToolTipText("Allinea gli estremi");
    // The strip as tall as the layout makes it until a run places it.
    PicArm3.set_geometry_twips(0, 0, 11800, 345);
    BarraArmature.set_geometry_twips(0, 0, 11800, 345);
    // The selection's buttons wait for a pick.
    for (int b : {3, 8, 9, 10, 12, 13, 15, 16, 18, 19}) BarraArmature.Buttons(b).SetEnabled(false);
    chkSnap.SetCaption("Snap");
    colloca_snap();
}

void Foro::colloca_snap() {
    if (BarraArmature.ButtonCount() < 28) return;
    const platform::ToolbarButton& b = BarraArmature.Buttons(28);
    const double x = BarraArmature.left_twips() + b.Left() + b.Width() + 120;
    // Within the strip's 23 pixels.
    chkSnap.set_geometry_twips(x, 30, 750, 285);
    txt_snap.set_geometry_twips(x + 780, 15, 600, 300);
}

void Foro::collega_barra_armature() {
    BarraArmature.ButtonClick = [this](platform::ToolbarButton& b) { BarraArmature_ButtonClick(b.Index()); };
    NewComboProf.Click = [this] { NewComboProf_Click(); };
    NewComboProf.LostFocus = [this] { NewComboProf_LostFocus(); };
    chkSnap.Click = [this] { chkSnap_Click(); };
    txt_snap.KeyPress = [this](int& k) { txt_snap_KeyPress(k); };
    Pagine.EliminaSel = [this] { EliminaSel(); };
    Pagine.DuplicaSel = [this] { DuplicaSel(); };
}

void Foro::AbilitaPulsantiSelezione() {
    if (BarraArmature.ButtonCount() < 28) return;
    for (int b : kPulsantiPressioneForo) BarraArmature.Buttons(b).SetEnabled(false);
    // A selection that names a row no longer in use (after a load or a deletion) enables nothing.
    for (int b : PulsantiSelezioneForo(SelezioneInUso(Armature))) BarraArmature.Buttons(b).SetEnabled(true);
}

std::string Foro::impronta_armature() const {
    // The sheet writes its group labels into the bars' rows whenever it is drawn (button 28,
    // the drawings): no edit of the user's, so they are left out of the comparison.
    const auto etichette = Armature.Ferri.EtichettaFe2;
    for (long i = 1; i <= Armature.NumFerri && i <= etichette.ubound(); ++i) Armature.Ferri.EtichettaFe2(i) = Testo30{};
    std::string s = ImprontaArmature(Armature);
    Armature.Ferri.EtichettaFe2 = etichette;
    for (int p : profili_) s += "|" + std::to_string(p);
    return s;
}

bool Foro::ArmatureDaSalvare() const {
    // Edited bars of the last run are the user's work also after the data changed.
    return risultati_ && !ImprontaFileArmatura_.empty() && impronta_armature() != ImprontaFileArmatura_;
}

bool Foro::ChiediSalvataggioFinestra() {
    if (!ArmatureDaSalvare()) return true;
    return ChiediSalvataggioArmatura(*this, [this] { return SalvaArmatura(); });
}

void Foro::BarraArmature_ButtonClick(int indice) {
    // The bars belong to the run in force: once the data changed they stand for nothing.
    if (!Risultati()) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const EffettoPulsante effetto = EffettoPulsanteBarraForo(indice, SelezioneInUso(Armature));
    trappa("05-BA.BC, case: " + std::to_string(indice), [&] {
        switch (effetto.azione) {
            case AzioneBarra::Carica:
                if (CaricaArmatura()) AbilitaPulsantiSelezione();
                break;
            case AzioneBarra::Salva:
                // Only the ".arm" is written: the project's own unsaved changes stay to be asked
                // about at close. A failed save has said why and leaves button 1 as it was.
                if (SalvaArmatura()) BarraArmature.Buttons(1).SetEnabled(true);
                break;
            case AzioneBarra::Parola: Invia(effetto.parola); break;
            case AzioneBarra::AggiornaCalcoli:
                // The views follow the results checked: a profile chosen shows from now on.
                if (AggiornaCalcoli()) PaginaArmatura.RidisegnaFerri();
                break;
            default: break;
        }
    });
    // The selection marked again on the view of the beam last worked on.
    const int v = Comandi.Profili.PicArmCorrente;
    if (v >= 5 && v <= 8 && Risultati())
        trappa("05-BA.BC, case: " + std::to_string(indice), [&] {
            platform::PictureBox& p = PaginaArmatura.Vista(v);
            const double scala = v == 5 || v == 7 ? PaginaArmatura.Cornici.ScalaFeTraOriz : PaginaArmatura.Cornici.ScalaFeTraVert;
            p.set_auto_redraw(false);
            EvidenziaVertici(p, Armature.TipoSelezione, scala);
        });
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void Foro::EliminaSel() {
    EsitoModificaFerroForo e;
    trappa("05-ES ", [&] { e = EliminaSelForo(Armature, conteggi_ferri_); });
    if (e.vista) Comandi.Profili.PicArmCorrente = e.vista;
    if (!e.messaggio.empty()) platform::MsgBox(e.messaggio, platform::vbExclamation, Caption());
    if (e.fatto) PaginaArmatura.RidisegnaFerri();
}

void Foro::DuplicaSel() {
    EsitoModificaFerroForo e;
    trappa("05-DSe ", [&] { e = DuplicaSelForo(Armature, conteggi_ferri_); });
    if (e.vista) Comandi.Profili.PicArmCorrente = e.vista;
    if (!e.messaggio.empty()) platform::MsgBox(e.messaggio, platform::vbExclamation, Caption());
    if (e.fatto) PaginaArmatura.RidisegnaFerri();
}

void Foro::ScegliProfilo(int vista) {
    // Profiles are chosen for a current run of steel rim beams only.
    const RisultatiForo* r = Risultati();
    if (!r || !r->Riuscito || dati_analisi_.MaterialeAcciaio != 1 || vista < 5 || vista > 8) return;
    SceltaProfiloForo& s = Comandi.Profili;
    s.PicArmCorrente = vista;
    // The chooser opens on each beam's profile as it stands now.
    for (int t = 0; t < 4; ++t) {
        s.Indici[t] = profili_[t];
        s.Nomi[t] = profili_[t] >= 0 && profili_[t] < cmbProfilo.ListCount() ? cmbProfilo.List(profili_[t]) : "";
    }
    Invia("ModificaProfilato");
}

void Foro::NewComboProf_Click() {
    SceltaProfiloForo& s = Comandi.Profili;
    trappa("05-NCP.C, case: " + std::to_string(s.PicArmCorrente), [&] {
        if (s.ComboProfPronto != 1) return;
        const int t = s.PicArmCorrente - 5;
        const int i = NewComboProf.ListIndex();
        // The beam takes the profile at once; the views, checks and report follow at the next
        // "Aggiorna Calcoli".
        if (t >= 0 && t <= 3 && i >= 0 && i < kNumeroProfiliForo) {
            profili_[static_cast<std::size_t>(t)] = i;
            s.Indici[static_cast<std::size_t>(t)] = i;
            s.Nomi[static_cast<std::size_t>(t)] = NewComboProf.List(i);
        }
        NewComboProf.SetVisible(false);
    });
    // The click the chooser's own selection of the current profile raises only arms it.
    s.ComboProfPronto = 1;
}

void Foro::NewComboProf_LostFocus() { NewComboProf.SetVisible(false); }

void Foro::chkSnap_Click() {
    const bool on = chkSnap.Value() == platform::vbChecked;
    txt_snap.SetEnabled(on);
    txt_snap.SetBackColor(on ? platform::vbWindowBackground : kGrigioForo);
    Mouse.StatoSnap = on ? "SNAP ON" : "SNAP OFF";
    ScriviPannello(5, Mouse.StatoSnap);
}

void Foro::txt_snap_KeyPress(int& KeyAscii) {
    const int tasto = KeyAscii;
    // A failing filter refuses the key.
    KeyAscii = 0;
    trappa("05-T.S.KP, case: ",
           [&] { KeyAscii = FiltroTastoSnap(txt_snap.Text(), txt_snap.SelStart(), tasto, rt::decimal_separator()); });
}

}  // namespace dunor
