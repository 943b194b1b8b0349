#pragma once
// The result views of the continuous-beam window: the diagrams after a run with their read-outs
// and their redraw on a resize, the resisting views over the bar editor, "Aggiorna Calcoli"
// (re-check, construction drawing, report), and the construction drawing in Picture1 (its mouse,
// scroll bars, zooms, DXF and printout). The window owns them, keeps their controls and routes
// their events here; whether the last run still stands for the input is the window's to say.
#include <array>
#include <functional>
#include <string>

#include "common/finestra_calcolo.h"
#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"
#include "modules/continuous_beam/drawings/diagrammi_resistenti.h"
#include "modules/continuous_beam/drawings/disegno_esecutivo.h"
#include "modules/continuous_beam/drawings/letture_diagrammi.h"
#include "modules/continuous_beam/drawings/schema_carichi.h"
#include "common/drawing/storia_zoom.h"
#include "modules/continuous_beam/reinforcement/cursore_diagramma.h"
#include "modules/continuous_beam/window/pagina_armatura.h"
#include "platform/ui/bars.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

// The window's controls the views work on.
struct ControlliViste {
    platform::PictureBox& Picture1;  // the construction drawing
    platform::HScrollBar& HScroll1;
    platform::VScrollBar& VScroll1;
    platform::RichTextBox& RTBox;  // the report and its rulers
    platform::PictureBox& PicTop;
    platform::PictureBox& PicLef;
    platform::PictureBox& Pic1;  // load conditions, moment, shear
    platform::PictureBox& Pic2;
    platform::PictureBox& Pic3;
    platform::PictureBox& picMom;  // the report's bitmaps of the two diagrams
    platform::PictureBox& picTag;
    platform::ComboBox& Combo1;  // the steel as the report names it
    // Of the reinforcement page: the resisting diagrams, the editor, its toolbar and snap box.
    platform::PictureBox& PicArm5;
    platform::PictureBox& PicArm6;
    platform::Toolbar& BarraArmature;
    platform::CheckBox& chkSnap;
    platform::TextBox& txt_snap;
};

// The window's answer on its last run, asked first by every view that shows a number of it.
struct CalcoloCorrente {
    std::function<bool()> correnti;  // the results stand for the input (the first time not: marked)
    std::function<bool()> rifiuta;   // with results that do not: told to the user, true
    std::function<bool()> superati;  // they were found not to
};

// The controls are the window's; the views reach them by the names they have there.
class VisteRisultati : private ControlliViste {
public:
    VisteRisultati(FinestraCalcolo& finestra, const DatiTrave& dati, const RisultatiTrave& risultati,
                   PaginaArmatura& armatura, const ControlliViste& controlli, CalcoloCorrente calcolo);

    // The pictures' and the drawing's events.
    void Collega();

    // What the views of the last good run left for their read-outs.
    SchemaCarichi SchemaPic1;
    ImpostazioneDiagramma ImpPic2, ImpPic3;
    StatoPicArm5 StatoArm5;
    // The bars the resisting view on PicArm5 was drawn for ("" none).
    std::string& impronta_arm5() { return impronta_arm5_; }
    // The zoom history of Picture1 ("Zoom Piu", "Zoom Meno", "Zoom Precedente").
    StoriaZoom ZoomPicture1;
    // The last "Aggiorna Calcoli": its results (what the sheet and the report show), whether the
    // sheet stands for them, what its last pass found, and the page the last printout wrote.
    const RisultatiTrave& risultati_verifica() const { return risultati_verifica_; }
    bool TavolaPronta() const { return tavola_pronta_; }
    bool DiagrammiPronti() const { return diagrammi_pronti_; }
    // Whether the report of the last "Aggiorna Calcoli" no longer stands for the bars or the run
    // (a bar edited, a new run): it is shown marked as not current until the next one.
    bool RelazioneSuperata() const { return relazione_superata_; }
    // After an edit of the bars: when they are no longer those of the last "Aggiorna Calcoli",
    // its sheet is taken away and its report marked as not current.
    void ControllaArmatureCambiate();
    EsitoTavola esito_tavola_;
    std::string UltimaStampaTavola;
    // The context of the views: units, "\Img", the pictures resized through their controls.
    ContestoViste contesto_viste();

    // After a good run: the three diagrams with the report's bitmaps.
    void disegna_diagrammi();
    // A new size of the window: the diagrams drawn again for it.
    void ridimensiona_viste();
    // "Mostra Diagrammi" (the results asked for first by the window).
    void MostraDiagrammi();
    // The resisting views of the toolbar's menu (1 moment, 2 shear, 3 stirrup schedule) and its
    // refresh; "Aggiorna Calcoli".
    void finestra_grafici(int voce);
    void aggiorna_finestra_grafici();
    void aggiorna_calcoli();
    // After a redraw of the bars: the resisting view follows them.
    void SeguiArmature();
    // After the pointer moved over the editor: its abscissa on the resisting diagram.
    void SeguiCursore();
    // The drawing words of CosaFare; false when the word is none of them.
    bool comando_disegno(const std::string& parola);
    // Without a sheet that stands for the input and the bars as they are, "Disegno", "DXF" and
    // "Stampa Disegno" are refused: true, the user told why.
    bool TavolaRifiutata();
    // Whether the last drawing word keeps its word in the window's Tag (asked once).
    bool TieniParola();
    void Esegui_Dis_e_Dxf();
    // A new run or "Nuovo": nothing of the last run's views stays.
    void Svuota();
    // The results no longer stand for the input: the views emptied, the sheet taken away (its
    // report stays readable, marked as not current).
    void RisultatiSuperati();

private:
    void disegna_viste_diagrammi(bool con_immagini);
    void disegna_arm5(int vista);
    void distinta_staffe();
    // What the pointer's move shows on the resisting diagram: its abscissa and, under allowable
    // stresses with the shear diagram, the concrete's shear in the span under it.
    CursoreDiagramma cursore_diagramma() const;
    TavolaTrave tavola();
    void settaggio_tavola();
    void invalida_tavola();
    bool RisultatiCorrenti() { return calcolo_.correnti(); }
    bool rifiuta_risultati_superati() { return calcolo_.rifiuta(); }

    FinestraCalcolo& w_;
    const DatiTrave& dati_;
    const RisultatiTrave& risultati_;
    PaginaArmatura& armatura_;
    const TraveArmature& trave_arm_;
    CalcoloCorrente calcolo_;

    std::array<double, 2> dimensioni_diagrammi_{};  // the inner area the diagrams were laid out for [px]
    std::string impronta_arm5_;
    RisultatiTrave risultati_verifica_;
    bool tavola_pronta_ = false;
    std::array<double, 4> estensioni_tavola_{};  // XMinDis, XMaxDis, YMinDis, YMaxDis of the sheet
    bool diagrammi_pronti_ = false;
    std::string impronta_verifica_;    // the bars the sheet and report were made from ("" none)
    bool armature_cambiate_ = false;   // the sheet went because the bars were edited
    bool relazione_corrente_ = false;  // the report stands for the bars and the run
    bool relazione_superata_ = false;
    bool tieni_tag_ = false;           // the word stays in Tag ("Zoom Precedente" at level 0)
};

}  // namespace dunor
