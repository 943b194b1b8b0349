#pragma once
// The wall window's reinforcement page: its panes, the toolbar BarraArmature on the strip, the
// automatic layout after a run, and the ".arm" save and restore of buttons 2 and 1.
#include <functional>
#include <string>

#include "modules/retaining_wall/analysis/muro_risultati.h"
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

    // The window's hooks: a command word for the dispatcher, the wall kind, whether the
    // global-stability check has run, the checks again on the bars as they lie.
    std::function<void(const std::string&)> InviaParola;
    std::function<std::string()> TipoMuro;
    std::function<bool()> PendioVerificato;
    std::function<void()> RiEseguiCalcoli;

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

    const PaginaArmaturaMuro& Pagina() const { return pagina_; }
    const ArmaturaMuro& Armatura() const { return armatura_; }
    CodaArmaturaMuro Coda;

private:
    platform::Form& w_;
    PaginaArmaturaMuro pagina_;
    ArmaturaMuro armatura_;
    SezioneMuroIngresso sezione_;  // the last run's wall, angles and spacings
    EtichetteRipartitoriMuro etichette_{};
};

}  // namespace dunor
