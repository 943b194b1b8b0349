#pragma once
// The wall window's reinforcement page: its panes, the toolbar BarraArmature on the strip, the
// automatic layout after a run, the ".arm" save and restore of buttons 2 and 1, and the bar
// editor's events (editor_ferri_muro.cpp): the stem and foundation views, the distribution-bar
// view, the two shape toolbars on PicArm2, the snap box and the two scroll bars.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/bars/editor_mouse.h"
#include "common/bars/impronta_armature.h"
#include "common/finestra_calcolo.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/reinforcement/editor_mouse.h"
#include "modules/retaining_wall/drawings/sezione_muro.h"
#include "modules/retaining_wall/drawings/vista_ripartitori.h"
#include "modules/retaining_wall/reinforcement/file_armatura.h"
#include "modules/retaining_wall/reinforcement/muro_armature.h"
#include "modules/retaining_wall/reinforcement/pagina_armatura.h"
#include "platform/ui/bars.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace dunor {

class PannelloArmaturaMuro {
public:
    explicit PannelloArmaturaMuro(platform::Form& w);

    platform::PictureBox PicArm0, PicArm1, PicArm2, PicArm3, PicArm4, PicArm5, PicArm6, Pic1, Pic2;
    platform::HScrollBar HScroll2;
    platform::VScrollBar VScroll5;
    platform::Toolbar BarraArmature;
    // The shape toolbars on PicArm2: the foundation's two shapes, the stem's four.
    platform::Toolbar Toolbar1, Toolbar2;
    // Never shown: what the bar painter draws beside the construction sheet, whose bars stand in
    // the sheet's frame and would spoil the bar views.
    platform::PictureBox PicArmTavola;

    // The window's hooks: a command word for the dispatcher, the wall kind, whether the
    // global-stability check has run, the checks again on the bars as they lie.
    std::function<void(const std::string&)> InviaParola;
    std::function<std::string()> TipoMuro;
    std::function<bool()> PendioVerificato;
    std::function<void()> RiEseguiCalcoli;
    // The section redrawn with the selection or the picked distribution zone (Vista_SezioneMuro).
    std::function<void()> RidisegnaSezione;

    // The panes for the window's inner size and the wall (Muro.PredisposizioneBarraArmature).
    void Predisponi(const DatiMuro& d);
    // After a successful run: the bars of the design when `inserisci`, and the distribution texts.
    void Avvia(const RisultatiMuro& r, bool inserisci);
    // After a failed run or a change: no bars that look current.
    void Svuota();
    // Every bar repainted on the stem and foundation panes and the four bitmaps written
    // (Muro.RidisegnaFerri); false when a bitmap could not be written (logged).
    bool Ridisegna();
    // The panes a run paints: the strip, the foundation, distribution and shapes views, then the
    // section with its bars and the stem view.
    void VisteCalcolo();
    // The section with its dots, ties and bars (Muro.Vista_SezioneMuro); the counts are kept in
    // RipartitoriContati for the report.
    void Sezione();
    // The distribution-bar pane with the texts in force and the label picked.
    void Ripartizione();
    ConteggiRipartitoriMuro RipartitoriContati;
    // A click on button `indice` of BarraArmature.
    void Clic(int indice);

    // The editor (editor_ferri_muro.cpp). EliminaSel and DuplicaSel redraw and say whether the
    // table changed; a full table's duplicate shows kFerriEsauriti.
    bool EliminaSel();
    bool DuplicaSel();
    // The bar dialog on bar i, its caption set by the caller; true when closed with OK.
    bool Invoca_frmFerriLong(int i);
    void AggiornaValori(const std::string& tipo, int i);
    // The events the window's controls fire, public for the tests (x, y in the picture's units).
    void Vista_MouseMove(int vista, int Button, float X, float Y);  // vista 3 … 6: PicArm3 … PicArm6
    void Vista_MouseDown(int vista, int Button, float X, float Y);
    void Vista_MouseUp(int vista, int Button, float X, float Y);
    void Vista_Click(int vista);
    void Vista_DblClick(int vista);
    void Vista_KeyDown(int vista, int& KeyCode);
    // The machines of the stem (4) and foundation (5) views.
    EditorMouse* Editor(int vista);
    // The picked distribution-bar zone (0 none … 4) and the four labels' places on PicArm6 as the
    // view draws them (picture units, Y downwards).
    int ZonaRipartitori = 0;
    std::array<std::pair<double, double>, 4> PosizioniRipartitori{};

    // The ".arm" of the project written (button 2).
    bool SalvaArmatura();
    // The bars and the distribution texts as a run laid them out or as last loaded or saved:
    // an edit since is asked about before the window closes ("Salvare le modifiche
    // all'armatura?"), written on Sì. Dimentica: no bars stand.
    void RicordaArmatura();
    void DimenticaArmatura() { ricordata_.Dimentica(), coda_ricordata_.clear(); }
    bool ArmatureDaSalvare() const;
    bool ChiediSalvataggio(FinestraCalcolo& w);

    const PaginaArmaturaMuro& Pagina() const { return pagina_; }
    const ArmaturaMuro& Armatura() const { return armatura_; }
    CodaArmaturaMuro Coda;

private:
    void CollegaEditor();
    void AvviaEditor();
    platform::PictureBox& vista(int v);
    double rapporto(int v);
    void imposta_puntatore(EditorMouse& m);
    void traccia_puntatore(int v, float X, float Y);
    void inserisci_sagoma(int v, float Y);
    void abilita_pulsanti();
    void popup(int v, float X, float Y, bool ripartitori);
    void evidenzia_perno(int v);
    void rilascia_sagome();
    void Toolbar_MouseDown(int toolbar, float X, float Y);
    void DisponiSagome();
    double scala_sagome_ = 1;

    platform::Form& w_;
    PaginaArmaturaMuro pagina_;
    ArmaturaMuro armatura_;
    EditorMuro e4_, e5_;
    std::unique_ptr<EditorMouse> m4_, m5_;
    SezioneMuroIngresso sezione_;  // the last run's wall, angles and spacings
    EtichetteRipartitoriMuro etichette_{};
    ArmaturaRicordata ricordata_;
    std::string coda_ricordata_;
    std::string testo_coda() const;
};

}  // namespace dunor
